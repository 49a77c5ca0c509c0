#include "clioptions.h"

#include "programversion.h"

#include "files/filenamebytes.h"

#include <wx/cmdline.h>
#include <wx/filefn.h>
#include <wx/intl.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <wx/translation.h>

namespace {

const char kExamples[] =
    wxTRANSLATE("\n"
                "Each PATH is a photo or a folder; a folder contributes its .jpg, .jpeg and\n"
                ".mpo files. Files are processed in character-code order of their full\n"
                "paths, each once.\n"
                "\n"
                "Examples:\n"
                "  vantrell-cli photo.jpg                     summaries on standard output\n"
                "  vantrell-cli -r Photos | less              a whole folder tree, paged\n"
                "  vantrell-cli --separate out --keep-date Photos\n"
                "                                             out/<name>.exifdata.txt per photo\n"
                "  vantrell-cli --text all.txt Photos         one text file for all photos\n"
                "  vantrell-cli --pdf report.pdf Photos       one PDF report, a page per photo\n"
                "  vantrell-cli --csv photos.csv -r Photos    one spreadsheet, a row per photo\n"
                "  vantrell-cli --csv - Photos | gzip >photos.csv.gz\n"
                "                                             the spreadsheet on standard output\n"
                "  vantrell-cli --xlsx photos.xlsx Photos     one workbook, numbers as numbers\n"
                "  vantrell-cli --separate out --overwrite=keep Photos\n"
                "                                             numbered versions beside old files\n"
                "  vantrell-cli -j 1 Photos                   read the photos one after another\n"
                "\n"
                "Exit status: 0 when every file was extracted, 1 when any failed or was\n"
                "skipped or a folder could not be read, 2 for a usage error. Ctrl-C (SIGINT),\n"
                "SIGTERM or SIGHUP stops the run after the photo in hand, finishes the\n"
                "outputs with the photos done and ends the program by that signal.\n");

void SetUpParser(wxCmdLineParser& parser)
{
    constexpr auto none = wxCMD_LINE_VAL_NONE;
    constexpr auto text = wxCMD_LINE_VAL_STRING;
    static const wxCmdLineEntryDesc entries[] = {
        {wxCMD_LINE_SWITCH, "h", "help", wxTRANSLATE("show this help and exit"), none,
         wxCMD_LINE_OPTION_HELP},
        {wxCMD_LINE_SWITCH, nullptr, "version", wxTRANSLATE("show the version and exit"), none, 0},
        {wxCMD_LINE_SWITCH, "r", "recursive", wxTRANSLATE("descend into the folders' subfolders"),
         none, 0},
        {wxCMD_LINE_OPTION, nullptr, "separate",
         wxTRANSLATE("write <photo name>.exifdata.txt per photo into this folder"), text, 0},
        {wxCMD_LINE_OPTION, nullptr, "text", wxTRANSLATE("write one text file for all photos"),
         text, 0},
        {wxCMD_LINE_OPTION, nullptr, "pdf",
         wxTRANSLATE("write one PDF report for all photos, a page per photo"), text, 0},
        {wxCMD_LINE_OPTION, nullptr, "csv",
         wxTRANSLATE(
             "write one CSV spreadsheet for all photos, a row per photo; - for standard output"),
         text, 0},
        {wxCMD_LINE_OPTION, nullptr, "xlsx",
         wxTRANSLATE(
             "write one spreadsheet workbook (.xlsx) for all photos, a row per photo; a regular file only"),
         text, 0},
        {wxCMD_LINE_SWITCH, nullptr, "keep-date",
         wxTRANSLATE("give each --separate file its photo's modification time"), none, 0},
        {wxCMD_LINE_OPTION, nullptr, "overwrite",
         wxTRANSLATE(
             "existing outputs: ask, yes, no or keep (numbered versions); default: ask when standard input is a terminal, else no"),
         text, 0},
        {wxCMD_LINE_SWITCH, "q", "quiet",
         wxTRANSLATE("no progress and no final count: errors only"), none, 0},
        {wxCMD_LINE_OPTION, "j", "jobs",
         wxTRANSLATE(
             "load the photos ahead in this many threads (1: each in turn, in the run's own thread); default: one per core, 1 on 2 cores or fewer; at most 4 per core (a larger number is taken as that)"),
         wxCMD_LINE_VAL_NUMBER, 0},
        {wxCMD_LINE_PARAM, nullptr, nullptr, "PATH", text,
         wxCMD_LINE_PARAM_OPTIONAL | wxCMD_LINE_PARAM_MULTIPLE},
        {wxCMD_LINE_NONE, nullptr, nullptr, nullptr, none, 0}};
    parser.SetDesc(entries);
    parser.SetLogo(wxString(kProgramNameVersion) + ": " +
                   _("EXIF summaries of JPEG and MPO photos."));
    parser.SetSwitchChars("-");
}

CommandLineResult UsageError(const wxString& message)
{
    std::fprintf(stderr, "vantrell-cli: %s\n%s\n", static_cast<const char*>(message.utf8_str()),
                 static_cast<const char*>(_("Try 'vantrell-cli --help'.").utf8_str()));
    return CommandLineResult::UsageError;
}

bool ParseOverwriteMode(const wxString& text, OverwriteMode& mode)
{
    static const struct
    {
        const char* name;
        OverwriteMode mode;
    } modes[] = {{"ask", OverwriteMode::Ask},
                 {"yes", OverwriteMode::Yes},
                 {"no", OverwriteMode::No},
                 {"keep", OverwriteMode::Keep}};
    for (const auto& known : modes)
        if (text == known.name) {
            mode = known.mode;
            return true;
        }
    return false;
}

}  // namespace

wxString HelpText()
{
    wxCmdLineParser parser;
    SetUpParser(parser);
    return parser.GetUsageString() + wxGetTranslation(kExamples);
}

CommandLineResult ParseCommandLine(int argc, wxChar** argv, bool stdinIsTerminal,
                                   CliOptions& options)
{
    wxCmdLineParser parser(argc, argv);
    SetUpParser(parser);
    const int parsed = parser.Parse(false);
    if (parsed == -1) {
        std::fputs(HelpText().utf8_str(), stdout);
        return CommandLineResult::Done;
    }
    if (parsed != 0)  // the parser has said what is wrong
        return UsageError(_("invalid command line"));
    if (parser.Found("version")) {
        std::printf("%s\n", kProgramNameVersion);
        return CommandLineResult::Done;
    }

    int outputs = 0;
    static const struct
    {
        const char* name;
        int type;
    } outputOptions[] = {{"separate", OUTPUT_SEPARATE_TEXT},
                         {"text", OUTPUT_SINGLE_TEXT},
                         {"pdf", OUTPUT_SINGLE_PDF},
                         {"csv", OUTPUT_SINGLE_CSV},
                         {"xlsx", OUTPUT_SINGLE_XLSX}};
    for (const auto& output : outputOptions)
        if (parser.Found(output.name, &options.outputPath)) {
            options.outputType = output.type;
            ++outputs;
        }
    if (outputs > 1)
        return UsageError(_("choose at most one of --separate, --text, --pdf, --csv and --xlsx"));
    if (options.outputPath.empty() && outputs == 1)
        return UsageError(_("the output name is empty"));
    // The workbook's library seeks in its file.
    if (options.outputType == OUTPUT_SINGLE_XLSX && options.outputPath == "-")
        return UsageError(_("--xlsx cannot write to standard output: name a file"));

    options.keepDate = parser.Found("keep-date");
    if (options.keepDate && options.outputType != OUTPUT_SEPARATE_TEXT)
        return UsageError(_("--keep-date applies to --separate only"));

    options.overwrite = stdinIsTerminal ? OverwriteMode::Ask : OverwriteMode::No;
    wxString mode;
    if (parser.Found("overwrite", &mode) && !ParseOverwriteMode(mode, options.overwrite))
        return UsageError(wxString::Format(_("--overwrite takes ask, yes, no or keep, not '%s'"),
                                           FileNameForMessage(mode)));

    options.jobs = DefaultJobCount();
    long jobs = 0;
    if (parser.Found("jobs", &jobs)) {
        if (jobs < 1 || jobs > std::numeric_limits<int>::max())
            return UsageError(
                wxString::Format(_("--jobs takes a number of 1 or more, not '%ld'"), jobs));
        options.jobs = static_cast<int>(std::min<long>(jobs, MaxJobCount()));
    }

    options.recursive = parser.Found("r");
    options.quiet = parser.Found("q");
    // An empty PATH would be the root folder: an unset variable in a
    // script must not make a run over the whole file system.
    for (size_t i = 0; i < parser.GetParamCount(); ++i) {
        if (parser.GetParam(i).empty())
            return UsageError(_("a PATH is empty"));
        options.paths.Add(parser.GetParam(i));
    }
    if (options.paths.empty())
        return UsageError(_("no PATH given"));
    return CommandLineResult::Run;
}
