// The program's UTF-8 text files on disk: byte order mark and CR LF line ends.
#include "files/crlftextfile.h"
#include "tempdir.h"

#include <gtest/gtest.h>

namespace {

TEST(WriteTextWithCrLf, EveryLineFeedBecomesCrLfOtherBytesUnchanged)
{
    TempDir dir;
    // The path is declared outside the inner scope because the file is read back only after
    // wxFFile has gone out of scope, closed the file and flushed its buffer.
    const wxString path = dir.File("lines.txt");
    {
        wxFFile file(path, "w");
        ASSERT_TRUE(file.IsOpened());
        EXPECT_TRUE(WriteUtf8ByteOrderMark(file));
        EXPECT_TRUE(WriteTextWithCrLf(file, wxString('=', 80) + "\n"));
        EXPECT_TRUE(WriteTextWithCrLf(file, L"Caf\u00E9 \u20AC\ttab"));
        EXPECT_TRUE(WriteTextWithCrLf(file, "\f\n"));
        EXPECT_TRUE(WriteTextWithCrLf(file, ""));
        EXPECT_TRUE(WriteTextWithCrLf(file, "\n\n"));
    }
    // Of the three CR LF pairs at the end, one comes from "\f\n" and two from "\n\n".
    EXPECT_EQ(ReadFileBytes(path), "\xEF\xBB\xBF" + std::string(80, '=') +
                                       "\r\nCaf\xC3\xA9 \xE2\x82\xAC\ttab\f\r\n\r\n\r\n");
}

}  // namespace
