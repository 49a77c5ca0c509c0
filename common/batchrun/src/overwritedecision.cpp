/*
 * Decide settles what happens to an output, asking the host only about an existing file with no
 * standing answer; CarryOut then turns the choice into a name to write or a refusal.
 */
#include "overwritedecision.h"

#include "batchrun/batchrunhost.h"

#include "files/filechecks.h"
#include "files/filenamebytes.h"
#include "files/numberedname.h"

#include <wx/log.h>
#include <wx/translation.h>

OverwriteChoice OverwriteDecision::Decide(const wxFileName& outputFile, WriteCheck check)
{
    // Tested before the overload repeats it, so that a standing answer spares the look-up of the
    // file.
    if (m_forAllFiles)
        return m_choiceForAll;
    return Decide(outputFile, check, outputFile.FileExists());
}

OverwriteChoice OverwriteDecision::Decide(const wxFileName& outputFile, WriteCheck check,
                                          bool exists)
{
    if (m_forAllFiles)
        return m_choiceForAll;
    if (!exists)
        return OverwriteChoice::Yes;
    if (check == WriteCheck::BeforeAsking && !CanWriteFile(outputFile))
        return OverwriteChoice::No;

    const OverwriteAnswer answer = m_host.AskOverwrite(outputFile.GetFullPath());
    // Each answer is stored, but m_choiceForAll counts only while m_forAllFiles is true: a Yes for
    // one file leaves the next question open.
    m_forAllFiles = answer.forAllFiles;
    m_choiceForAll = answer.choice;
    return answer.choice;
}

bool OverwriteDecision::CarryOut(OverwriteChoice choice, wxFileName& outputFile)
{
    if (choice == OverwriteChoice::No)
        return false;
    if (choice == OverwriteChoice::KeepNumbered && !PickFreeNumberedName(outputFile)) {
        ReportNoNumberLeft(outputFile);
        return false;
    }
    return true;
}

void OverwriteDecision::ReportNoNumberLeft(const wxFileName& outputFile)
{
    wxLogError(_("Error saving to duplicate file name:\n%s"),
               FileNameForMessage(outputFile.GetFullPath()));
}
