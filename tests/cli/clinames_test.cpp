// File names as bytes: every output of vantrell-cli under the C locale and
// under C.UTF-8, with names that are not ASCII, not valid UTF-8, or that
// carry a terminal escape sequence.
#include "batchfixtures.h"
#include "clirunner.h"
#include "pdftools.h"
#include "tempdir.h"

#include "files/filenamebytes.h"

#include <wx/filefn.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>

namespace {

const char* const kLocales[] = {"C", "C.UTF-8"};

/// A photo under the test folder, its name given as the bytes on disk.
struct NamedPhoto
{
    const char* path;        ///< relative to the test folder
    const char* filename;    ///< what the summary's Filename line shows
    const char* outputName;  ///< the name of its --separate file
    const char* why;
};

// In the order a run takes them: character codes of the full paths.
const NamedPhoto kPhotos[] = {
    {"in/a\xFF b.jpg", "a_ b.jpg", "a__b.jpg.exifdata.txt",
     "a byte that is not UTF-8 counts as one character"},
    {"in/caf\xC3\xA9 \xCE\xA9.jpg", "caf_ _.jpg", "caf___.jpg.exifdata.txt",
     "non-ASCII letters, one underscore each"},
    {"in/sub\xFE/x\xED\xA0\x80.jpg", "x___.jpg", "x___.jpg.exifdata.txt",
     "an encoded surrogate is three stray bytes, in a folder with one of its own"},
};

/// How the photos are named on the command line.
struct Naming
{
    std::vector<wxString> args;
    std::vector<size_t> photos;  ///< indexes into kPhotos, in run order
    const char* why;
};

wxString Name(const char* bytes)
{
    return FileNameFromBytes(bytes);
}

const Naming kNamings[] = {
    {{Name(kPhotos[2].path), Name(kPhotos[1].path), Name(kPhotos[0].path)},
     {0, 1, 2},
     "as arguments"},
    {{"in"}, {0, 1}, "through their folder"},
    {{"-r", "in"}, {0, 1, 2}, "through the folder tree"},
};

/// The values of the Filename lines of a text, in order; a line may start
/// with a byte order mark or a page's form feed.
std::vector<std::string> FilenameLines(const std::string& text)
{
    static const std::string label = "Filename             : ";
    std::vector<std::string> values;
    for (std::string line : Lines(text)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const size_t start = line.find(label);
        if (start != std::string::npos && start <= 3)
            values.push_back(line.substr(start + label.size()));
    }
    return values;
}

class NamesAsBytes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(wxMkdir(m_root.File("in")));
        ASSERT_TRUE(wxMkdir(m_root.File(Name("in/sub\xFE"))));
        ASSERT_TRUE(wxMkdir(m_root.File("out")));
        for (const NamedPhoto& photo : kPhotos) {
            m_root.Write(Name(photo.path), PhotoOf("Canon"));
            // The fixture must really hold these bytes, not some encoding of them.
            struct stat info;
            ASSERT_EQ(
                stat((FileNameBytes(m_root.Path()).data() + std::string("/") + photo.path).c_str(),
                     &info),
                0)
                << photo.why;
        }
    }

    CliResult Run(const char* locale, std::vector<wxString> options,
                  const std::vector<wxString>& args)
    {
        options.insert(options.end(), args.begin(), args.end());
        return RunCli(options, "", m_root.Path(), {std::string("LC_ALL=") + locale});
    }

    TempDir m_root;
};

TEST_F(NamesAsBytes, EveryOutputFindsTheFilesAndShowsTheirNamesInAsciiWhateverTheLocale)
{
    for (const char* locale : kLocales) {
        for (const Naming& naming : kNamings) {
            SCOPED_TRACE(std::string(locale) + ", " + naming.why);
            std::vector<std::string> filenames;
            std::vector<wxString> outputNames;
            std::string summaries;
            for (size_t index : naming.photos) {
                filenames.push_back(kPhotos[index].filename);
                outputNames.push_back(kPhotos[index].outputName);
                summaries += std::string(80, '=') + "\n" +
                             SummaryOf(m_root.File(Name(kPhotos[index].path))).utf8_string() + "\n";
            }
            std::sort(outputNames.begin(), outputNames.end());
            const std::string count = wxString::Format("Extracted EXIF from %d out of %d files.\n",
                                                       static_cast<int>(filenames.size()),
                                                       static_cast<int>(filenames.size()))
                                          .utf8_string();

            const CliResult standard = Run(locale, {}, naming.args);
            EXPECT_EQ(standard.err, count);
            EXPECT_EQ(FilenameLines(standard.out), filenames);
            EXPECT_EQ(standard.out, summaries);

            const CliResult separate =
                Run(locale, {"--separate", "out", "--overwrite=yes"}, naming.args);
            EXPECT_EQ(separate.err, count);
            EXPECT_EQ(FileNamesIn(m_root.File("out")), outputNames);
            for (size_t i = 0; i < naming.photos.size(); ++i) {
                const NamedPhoto& photo = kPhotos[naming.photos[i]];
                EXPECT_EQ(
                    FilenameLines(ReadFileBytes(m_root.File(wxString("out/") + photo.outputName))),
                    std::vector<std::string>{photo.filename})
                    << photo.why;
            }
            for (const wxString& name : outputNames)
                wxRemoveFile(m_root.File("out/" + name));

            const CliResult text =
                Run(locale, {"--text", "all.txt", "--overwrite=yes"}, naming.args);
            EXPECT_EQ(text.err, count);
            EXPECT_EQ(FilenameLines(ReadFileBytes(m_root.File("all.txt"))), filenames);

            const CliResult pdf = Run(locale, {"--pdf", "r.pdf", "--overwrite=yes"}, naming.args);
            EXPECT_EQ(pdf.err, count);
            const ToolResult report = RunTool({"pdftotext", "-layout", m_root.File("r.pdf"), "-"});
            EXPECT_EQ(FilenameLines(report.output), filenames);
        }
    }
}

TEST_F(NamesAsBytes, OutputFilesMayHaveAnyNameToo)
{
    // The single outputs are named on the command line, in a folder whose
    // name is not valid UTF-8 either.
    ASSERT_TRUE(wxMkdir(m_root.File(Name("caf\xC3\xA9\xFF"))));
    for (const char* locale : kLocales) {
        SCOPED_TRACE(locale);
        const wxString text = m_root.File(Name("caf\xC3\xA9\xFF/t\xE9.txt"));
        const wxString pdf = m_root.File(Name("caf\xC3\xA9\xFF/r\xE9.pdf"));
        EXPECT_EQ(Run(locale, {"--text", text, "--overwrite=yes"}, {Name(kPhotos[0].path)}).status,
                  0);
        EXPECT_EQ(FilenameLines(ReadFileBytes(text)),
                  std::vector<std::string>{kPhotos[0].filename});
        EXPECT_EQ(Run(locale, {"--pdf", pdf, "--overwrite=yes"}, {Name(kPhotos[0].path)}).status,
                  0);
        EXPECT_EQ(ReadFileBytes(pdf).rfind("%PDF-", 0), 0u);
    }
}

// A control character in a name is shown escaped, as messages show it: a
// line feed there would split the Filename line and shift every line after it.
TEST_F(NamesAsBytes, ControlCharactersInANameKeepTheSummaryToItsLines)
{
    const wxString photo = m_root.Write(Name("line\nfeed\x1B[2J.jpg"), PhotoOf("Canon"));
    const std::vector<std::string> shown{"line\\012feed\\033[2J.jpg"};
    const size_t summaryLines = 43 + 1;  // and the empty line after it
    for (const char* locale : kLocales) {
        SCOPED_TRACE(locale);
        const CliResult standard = Run(locale, {}, {photo});
        EXPECT_EQ(FilenameLines(standard.out), shown);
        EXPECT_EQ(Lines(standard.out).size(), summaryLines + 1);  // and the rule line

        ASSERT_EQ(Run(locale, {"--separate", "out", "--overwrite=yes"}, {photo}).status, 0);
        const std::vector<wxString> written = FileNamesIn(m_root.File("out"));
        ASSERT_EQ(written.size(), 1u);
        const std::string separate = ReadFileBytes(m_root.File("out/" + written[0]));
        EXPECT_EQ(FilenameLines(separate), shown);
        EXPECT_EQ(Lines(separate).size(), summaryLines);

        ASSERT_EQ(Run(locale, {"--text", "all.txt", "--overwrite=yes"}, {photo}).status, 0);
        const std::string text = ReadFileBytes(m_root.File("all.txt"));
        EXPECT_EQ(FilenameLines(text), shown);
        EXPECT_EQ(Lines(text).size(), summaryLines + 1);
    }
}

TEST_F(NamesAsBytes, MessagesShowNamesAsTheyAreWithControlCharactersEscaped)
{
    const std::string root = m_root.Path().utf8_string();
    struct Case
    {
        std::vector<wxString> args;
        std::string err;
        const char* why;
    };
    const Case cases[] = {
        {{Name("nope\x1B]0;title\x07.jpg")},
         "Error - File not found:\n" + root +
             "/nope\\033]0;title\\007.jpg\n"
             "Error on input file: " +
             root +
             "/nope\\033]0;title\\007.jpg\n"
             "Extracted EXIF from 0 out of 1 files.\n",
         "a terminal escape sequence in a name is shown, not sent"},
        {{Name("caf\xC3\xA9 \xCE\xA9.jpg")},
         "Error - File not found:\n" + root +
             "/caf\xC3\xA9 \xCE\xA9.jpg\n"
             "Error on input file: " +
             root +
             "/caf\xC3\xA9 \xCE\xA9.jpg\n"
             "Extracted EXIF from 0 out of 1 files.\n",
         "non-ASCII letters as UTF-8, whatever the locale"},
        {{Name("a\xFF\xC2\x9B\x7F.jpg")},
         "Error - File not found:\n" + root +
             "/a\\377\\302\\233\\177.jpg\n"
             "Error on input file: " +
             root +
             "/a\\377\\302\\233\\177.jpg\n"
             "Extracted EXIF from 0 out of 1 files.\n",
         "a stray byte, a C1 control character and DEL"},
        {{"--text", Name("no\nfolder/all.txt"), Name(kPhotos[0].path)},
         "Error - folder does not exist:\n" + root +
             "/no\\012folder/all.txt\n"
             "Extracted EXIF from 0 out of 1 files.\n",
         "a line feed cannot start a line of its own"},
    };
    for (const char* locale : kLocales) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(locale) + ", " + c.why);
            const CliResult result = Run(locale, {}, c.args);
            EXPECT_EQ(result.err, c.err);
            EXPECT_EQ(result.status, 1);
        }
    }
}

}  // namespace
