// The command line in the user's language: texts follow gettext's choice of
// language, the outputs stay byte-identical in every locale.
#include "clirunner.h"
#include "outsidetools.h"
#include "photos.h"
#include "tempdir.h"

#include <wx/filefn.h>

#include <gtest/gtest.h>

#include <clocale>
#include <regex>

namespace {

bool LocaleInstalled(const char* name)
{
    locale_t locale = newlocale(LC_ALL_MASK, name, nullptr);
    if (!locale)
        return false;
    freelocale(locale);
    return true;
}

// The environment of a user whose locale is locale: nothing inherited from
// the test's own C locale decides.
std::vector<std::string> UserLocale(const std::string& locale)
{
    return {"LC_ALL=", "LC_MESSAGES=", "LANGUAGE=", "LANG=" + locale};
}

// A PDF report holds the moment it was made; everything else must match.
std::string WithoutPdfDates(const std::string& pdf)
{
    static const std::regex date(R"(/(CreationDate|ModDate) \(D:[^)]*\))");
    return std::regex_replace(pdf, date, "/$1 ()");
}

struct LanguageCase
{
    std::vector<std::string> environment;
    const char* expected;  // a line of --help in the language expected
};

/// Every cell of a workbook with its type and number format, as a reader
/// sees it; the workbook's own bytes hold the time it was made.
std::string WorkbookCells(const wxString& workbook)
{
    const ToolResult cells =
        RunTool({"/usr/bin/python3", "-I", "-c",
                 "import openpyxl,sys\n"
                 "s=openpyxl.load_workbook(sys.argv[1]).active\n"
                 "for r in s.iter_rows():\n"
                 "    print([(c.value,c.data_type,c.number_format) for c in r])",
                 workbook});
    EXPECT_EQ(0, cells.exitCode) << cells.output;
    return cells.output;
}

}  // namespace

TEST(CliLanguage, HelpFollowsGettextsChoiceOfLanguage)
{
    const char* english = "show this help and exit";
    const char* german = "diese Hilfe anzeigen und beenden";
    const char* french = "afficher cette aide et quitter";
    const LanguageCase cases[] = {
        {{"LANG=fr_FR.UTF-8"}, french},
        {{"LANG=de_DE.UTF-8"}, german},
        // LC_ALL before LC_MESSAGES before LANG.
        {{"LC_ALL=de_DE.UTF-8", "LC_MESSAGES=fr_FR.UTF-8", "LANG=fr_FR.UTF-8"}, german},
        {{"LC_ALL=", "LC_MESSAGES=de_DE.UTF-8", "LANG=fr_FR.UTF-8"}, german},
        // Under C or POSIX the texts are English, whatever LANGUAGE says.
        {{"LC_ALL=C", "LANGUAGE=fr"}, english},
        {{"LC_ALL=", "LANG=C.UTF-8", "LANGUAGE=fr"}, english},
        {{"LC_ALL=", "LANG=POSIX", "LANGUAGE=de"}, english},
        {{"LC_ALL=", "LANG="}, english},
        // Otherwise LANGUAGE's list wins, its first language with a catalog.
        {{"LC_ALL=", "LANG=de_DE.UTF-8", "LANGUAGE=fr"}, french},
        {{"LC_ALL=", "LANG=en_US.UTF-8", "LANGUAGE=fr"}, french},
        {{"LC_ALL=", "LANG=fr_FR.UTF-8", "LANGUAGE=xx:de_AT:fr"}, german},
        {{"LC_ALL=", "LANG=fr_FR.UTF-8", "LANGUAGE=en:de"}, english},
        {{"LC_ALL=", "LANG=de_DE.UTF-8", "LANGUAGE="}, german},
        // A language without a catalog of ours still gets the toolkit's texts.
        {{"LC_ALL=", "LANG=es_ES.UTF-8"}, "Uso: vantrell-cli"},
    };
    for (const LanguageCase& test : cases) {
        std::vector<std::string> environment = {"LC_ALL=", "LC_MESSAGES=", "LANGUAGE=", "LANG="};
        environment.insert(environment.end(), test.environment.begin(), test.environment.end());
        const CliResult result = RunCli({"--help"}, "", {}, environment);
        std::string settings;
        for (const std::string& variable : test.environment)
            settings += variable + " ";
        EXPECT_EQ(result.status, 0) << settings;
        EXPECT_NE(result.out.find(test.expected), std::string::npos) << settings << "\n"
                                                                     << result.out;
    }
}

TEST(CliLanguage, UsageErrorsAndCountAreInTheUsersLanguage)
{
    const CliResult usage = RunCli({"--jobs", "0", "x.jpg"}, "", {}, UserLocale("fr_FR.UTF-8"));
    EXPECT_EQ(usage.status, 2);
    EXPECT_EQ(usage.err,
              "vantrell-cli: --jobs accepte un nombre sup\xC3\xA9rieur ou \xC3\xA9gal \xC3\xA0 "
              "1, pas \xC2\xAB 0 \xC2\xBB\nEssayez \xC2\xAB vantrell-cli --help \xC2\xBB.\n");

    const TempDir dir;
    const wxString photo = dir.Write("a.jpg", PhotoOf("Canon"));
    const CliResult run =
        RunCli({"--text", dir.File("all.txt"), photo}, "", {}, UserLocale("de_DE.UTF-8"));
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.err.find("EXIF aus 1 von 1 Dateien extrahiert."), std::string::npos) << run.err;
}

TEST(CliLanguage, OutputsAreIdenticalInEveryLocale)
{
    for (const char* locale : {"de_DE.UTF-8", "fr_FR.UTF-8"}) {
        if (!LocaleInstalled(locale))
            GTEST_SKIP() << locale
                         << " is not installed (add it to /etc/locale.gen, run locale-gen)";
    }
    const TempDir dir;
    wxMkdir(dir.File("in"));
    // Exposure 1/125 s (0.008), F5.6 and the focal length have decimals that
    // a German or French number format would write with a comma.
    const std::vector<wxString> inputs = {
        dir.Write("in/camera.jpg", ExifJpeg(CameraBlock(ByteOrder::Intel))),
        dir.Write("in/other.jpg", PhotoOf("Nikon", "D3"))};
    struct Output
    {
        const char* option;
        const char* name;
    };
    const Output outputs[] = {{nullptr, nullptr},        {"--text", "all.txt"},
                              {"--pdf", "report.pdf"},   {"--csv", "photos.csv"},
                              {"--xlsx", "photos.xlsx"}, {"--separate", "separate"}};
    for (const Output& output : outputs) {
        std::string inC;
        for (const char* locale : {"C", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
            const wxString target =
                dir.File(wxString(locale) + "-" + (output.name ? output.name : ""));
            std::vector<wxString> args = {"-j", "2"};
            if (output.option) {
                if (wxString(output.option) == "--separate")
                    wxMkdir(target);
                args.push_back(output.option);
                args.push_back(target);
            }
            args.insert(args.end(), inputs.begin(), inputs.end());
            const CliResult result = RunCli(args, "", {}, UserLocale(locale));
            ASSERT_EQ(result.status, 0) << locale << " " << result.err;
            std::string written = result.out;
            if (output.option && wxString(output.option) == "--separate")
                written = ReadFileBytes(target + "/camera.jpg.exifdata.txt") +
                          ReadFileBytes(target + "/other.jpg.exifdata.txt");
            else if (output.option && wxString(output.option) == "--xlsx")
                written = WorkbookCells(target);
            else if (output.option)
                written = WithoutPdfDates(ReadFileBytes(target));
            ASSERT_FALSE(written.empty()) << locale << " " << (output.option ? output.option : "");
            if (inC.empty())
                inC = written;
            else
                EXPECT_EQ(written, inC)
                    << locale << " " << (output.option ? output.option : "stdout");
        }
    }
}
