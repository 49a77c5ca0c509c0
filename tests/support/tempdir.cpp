#include "tempdir.h"

#include <filenamebytes.h>

#include <wx/filefn.h>
#include <wx/filename.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

TempDir::TempDir()
{
    wxString base = wxFileName::GetTempDir() + "/vantrell-test-XXXXXX";
    std::string buffer = FileNameBytes(base).data();
    if (mkdtemp(buffer.data()))
        m_path = FileNameFromBytes(buffer.c_str());
}

TempDir::~TempDir()
{
    if (!m_path.empty())
        wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE);
}

wxString TempDir::File(const wxString& name) const
{
    return m_path + "/" + name;
}

wxString TempDir::Write(const wxString& name, const std::string& bytes) const
{
    wxString path = File(name);
    WriteFileBytes(path, bytes);
    return path;
}

std::string ReadFileBytes(const wxString& path)
{
    std::ifstream in(FileNameBytes(path).data(), std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

bool WriteFileBytes(const wxString& path, const std::string& bytes)
{
    std::ofstream out(FileNameBytes(path).data(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}
