// A fresh folder under the system's temporary folder, removed with all its
// content when the object goes out of scope.
#pragma once

#include <wx/string.h>

#include <string>

class TempDir
{
public:
    /// The folder's name is the prefix and six random characters.
    explicit TempDir(const char* prefix = "vantrell-test");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    /// The folder, without a trailing separator.
    const wxString& Path() const { return m_path; }
    /// Full path of an entry inside the folder.
    wxString File(const wxString& name) const;
    /// Writes bytes to an entry inside the folder and returns its full path.
    wxString Write(const wxString& name, const std::string& bytes) const;

private:
    wxString m_path;
};

/// The whole content of a file; empty when it cannot be read.
std::string ReadFileBytes(const wxString& path);
/// Writes bytes to a file, replacing it; false on failure.
bool WriteFileBytes(const wxString& path, const std::string& bytes);
