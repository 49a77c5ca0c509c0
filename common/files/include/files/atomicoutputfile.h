// An output file that appears under its name only once it is complete: it is
// written as a temporary file in the output's folder and then linked or
// renamed into place, so a reader, a crash or a kill finds the old file or
// the whole new one, never a part. Every output that writes a file uses it.
#pragma once

#include <wx/ffile.h>
#include <wx/string.h>

#include <ctime>
#include <optional>

class AtomicOutputFile
{
public:
    /// What Open does when the name holds something other than a regular
    /// file. A name the user gave may be a link: one whose chain of links ends
    /// at a regular file or at a name nothing is at (a dangling link) is
    /// followed, and the file is replaced or created there, in the target's
    /// own folder, the link kept.
    enum class OtherEntry
    {
        Refuse,              ///< logs "not a regular file" (a name the program made up)
        FollowLinkOrRefuse,  ///< follows such a link; refuses anything else (a file to seek in)
        WriteInPlace         ///< follows such a link; writes in place to anything else (a pipe)
    };
    /// Whether a regular file found at the name may be replaced.
    enum class Existing
    {
        Replace,      ///< the user agreed to replace what is there
        NeverReplace  ///< a new or numbered name: one taken is left alone
    };
    /// Whether Commit waits until the file and its name are on the disk.
    enum class Durability
    {
        Cached,  ///< left to the system's write-back
        Synced   ///< fdatasync of the file and of its folder
    };
    enum class Placed
    {
        Done,
        NameTaken,  ///< the new name was taken meanwhile: nothing replaced, try another
        Failed      ///< not placed; the old file, if any, is untouched
    };

    AtomicOutputFile() = default;
    /// Removes whatever was not placed.
    ~AtomicOutputFile() { Abandon(); }
    AtomicOutputFile(const AtomicOutputFile&) = delete;
    AtomicOutputFile& operator=(const AtomicOutputFile&) = delete;

    /// Opens the output to be written at path, judging the name with lstat:
    /// an absent name or a regular file gets a temporary file (a regular file
    /// is replaced when committed, if existing allows); a link is followed as
    /// otherEntry says; anything else is refused or written in place. False
    /// after logging why.
    bool Open(const wxString& path, OtherEntry otherEntry, Existing existing = Existing::Replace);
    /// Where the bytes go until Commit.
    wxFFile& File() { return m_file; }
    bool IsOpened() const { return m_file.IsOpened(); }
    /// The file written to is the name itself (not a temporary file).
    bool WritesInPlace() const { return m_inPlace; }

    /// Gives the file this modification time before it gets its name.
    void SetModificationTime(const timespec& modified) { m_modified = modified; }

    /// Checks that every byte was stored, then gives the file its name: over
    /// the regular file that was there at Open when it may be replaced (its
    /// permission bits kept), otherwise as a new name that is never taken
    /// from anything there.
    /// Failed leaves no temporary file behind; NameTaken keeps the finished
    /// file for TakeOtherName. Written in place: flushed and closed only.
    Placed Commit(Durability durability);
    /// After NameTaken: the next Commit names the file fullName instead (in
    /// the same folder), again without replacing anything.
    void TakeOtherName(const wxString& fullName);
    /// Drops the file unless it has been placed.
    void Abandon();

    /// Makes every later Open use a named temporary file, as on a file
    /// system without O_TMPFILE; for the tests of that path.
    static void UseNamedTemporaryFiles(bool named);

private:
    /// A temporary file in the folder of target, to be named target.
    bool OpenTemporary(const wxString& target);
    bool CreateNamedTemporary();
    bool Finish(Durability durability);
    Placed PlaceUnderName(Durability durability);
    bool LinkAnonymousFile();

    wxFFile m_file;
    wxString m_path;                ///< the output's name as given, for messages
    wxString m_name;                ///< the final name within the folder
    int m_folder = -1;              ///< the output's folder, where every name is made
    bool m_folderSyncable = false;  ///< opened for reading, not only as a path
    std::string m_hidden;           ///< the temporary file's name while it has one
    bool m_anonymous = false;       ///< an O_TMPFILE file not yet linked
    bool m_inPlace = false;
    bool m_replaces = false;  ///< a regular file was at the name when opened
    bool m_finished = false;  ///< written, checked and closed: only the naming is left
    std::optional<timespec> m_modified;
};
