/*
 * Finds the samples folder once and lists its files, leaving out the reference folder and the
 * notes.
 */
#include "samples.h"

#include <wx/dir.h>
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

wxArrayString SampleFiles()
{
    return SampleFiles(SamplesDir());
}

wxArrayString SampleFiles(const wxString& folder)
{
    wxArrayString samples;
    if (folder.empty() || !wxDirExists(folder))
        return samples;
    wxArrayString files;
    wxDir::GetAllFiles(folder, &files);
    for (const wxString& file : files) {
        wxString relative = file.Mid(folder.length());
        // Drops the slash that remains after cutting off the folder, so the next test sees
        // reference/ at the start.
        relative.StartsWith("/", &relative);
        if (!relative.StartsWith("reference/") && !relative.EndsWith(".md"))
            samples.push_back(file);
    }
    // The order in which a folder is walked is not fixed.
    samples.Sort();
    return samples;
}
