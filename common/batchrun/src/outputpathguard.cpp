/*
 * Feeds each input path into m_inputs when the guard is constructed.
 */
#include "batchrun/outputpathguard.h"

OutputPathGuard::OutputPathGuard(const wxArrayString& inputFiles)
{
    for (const wxString& input : inputFiles)
        m_inputs.Add(input);
}
