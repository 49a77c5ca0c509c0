#include "samples.h"

#include <wx/filename.h>

wxString SamplesDir()
{
    static const wxString dir = [] {
        wxFileName folder = wxFileName::DirName(wxString::FromUTF8(VANTRELL_SAMPLES_DIR));
        folder.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
        return folder.DirExists() ? folder.GetPath() : wxString();
    }();
    return dir;
}

wxString SamplePath(const wxString& relative)
{
    return SamplesDir() + "/" + relative;
}
