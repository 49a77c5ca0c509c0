/*
 * Turns the command line into run options in two passes. SplitCommandLine sorts the raw words into
 * options and PATHs, looking up each option in the table the toolkit's parser also uses, so that
 * an option's value is not taken for a PATH. ParseCommandLine then lets the parser read the
 * options, checks how they combine and takes the PATHs from a list of their own. Both passes must
 * agree on where a value begins, which is why ReadOption follows the parser's rules. Help, version
 * and usage errors are printed here, and the result tells the caller whether to go on.
 */
#include "clioptions.h"

#include "programversion.h"

#include "files/filenamebytes.h"

#include <wx/cmdline.h>
#include <wx/filefn.h>
#include <wx/intl.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <wx/translation.h>

namespace {

// wxTRANSLATE only marks the text for the catalogue; HelpText looks the translation up when it
// prints.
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

/// The options, in the form the toolkit's parser takes them.
const wxCmdLineEntryDesc* OptionEntries()
{
    constexpr auto none = wxCMD_LINE_VAL_NONE;
    constexpr auto text = wxCMD_LINE_VAL_STRING;
    // Static, because FindOption hands out pointers into the table. The wxCMD_LINE_NONE entry must
    // stay last: FindOption has no other end mark.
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
    return entries;
}

void SetUpParser(wxCmdLineParser& parser)
{
    parser.SetDesc(OptionEntries());
    parser.SetLogo(wxString(kProgramNameVersion) + ": " +
                   _("EXIF summaries of JPEG and MPO photos."));
    // With "-" as the one switch character, a word such as "/photos" is not read as an option on
    // any platform.
    parser.SetSwitchChars("-");
}

/// The option of this short or long name; nullptr when there is none.
const wxCmdLineEntryDesc* FindOption(const std::string& name, bool isLong)
{
    for (const wxCmdLineEntryDesc* entry = OptionEntries(); entry->kind != wxCMD_LINE_NONE;
         ++entry) {
        const char* entryName = isLong ? entry->longName : entry->shortName;
        // The PATH entry is no option, and options without a short name hold a null pointer there,
        // which must not reach the comparison.
        if (entry->kind != wxCMD_LINE_PARAM && entryName && name == entryName)
            return entry;
    }
    return nullptr;
}

/// What an option argument means for the arguments after it.
enum class AfterOption
{
    // Also the answer for an unknown name and for a value that sits in the same word.
    Nothing,
    NextIsValue,  ///< the next argument is the option's value
    EndsOptions   ///< the parser reads it as switches and "--"
};

/// Reads an argument that begins with "-" as the toolkit's parser does: a
/// long name ends at a character other than a letter, digit, "-", "_" or
/// "?" (an "=", ":" or anything else there starts its value); short names
/// may be put together ("-rq", "-rj4", "-rj 4"), and a "-" after a switch
/// becomes a "--" of its own. Unknown names are left to the parser to report.
AfterOption ReadOption(const char* word)
{
    if (word[1] == '-') {
        const char* name = word + 2;
        const char* end = name;
        while (std::isalnum(static_cast<unsigned char>(*end)) ||
               (*end != '\0' && std::strchr("-_?", *end)))
            ++end;
        // "--csv=a.csv" stops at the "=", so the value is already in this word and the next
        // argument stands for itself.
        if (*end != '\0' || end == name)
            return AfterOption::Nothing;
        // The name runs to the end of the word here: "--jobs" claims the next argument, "--quiet"
        // does not.
        const wxCmdLineEntryDesc* option = FindOption(name, true);
        return option && option->kind == wxCMD_LINE_OPTION ? AfterOption::NextIsValue
                                                           : AfterOption::Nothing;
    }
    // Walks the letters while they are switches. "-rj" ends on an option, so the next argument is
    // its value; in "-rj4" the rest of the word is.
    for (const char* p = word + 1; *p != '\0'; ++p) {
        const wxCmdLineEntryDesc* option = FindOption(std::string(1, *p), false);
        // In "-r-" the last "-" follows a known switch and ends the options; in "-r-x" it is just
        // an unknown name.
        if (!option)
            return p > word + 1 && *p == '-' && p[1] == '\0' ? AfterOption::EndsOptions
                                                             : AfterOption::Nothing;
        if (option->kind == wxCMD_LINE_OPTION)
            return p[1] == '\0' ? AfterOption::NextIsValue : AfterOption::Nothing;
    }
    return AfterOption::Nothing;
}

// Writes to standard error, which keeps the message out of summaries or a spreadsheet piped from
// standard output, and returns the result so that a failed check can end in one statement.
CommandLineResult UsageError(const wxString& message)
{
    std::fprintf(stderr, "vantrell-cli: %s\n%s\n", static_cast<const char*>(message.utf8_str()),
                 static_cast<const char*>(_("Try 'vantrell-cli --help'.").utf8_str()));
    return CommandLineResult::UsageError;
}

// Accepts the exact lower-case words only. On any other text it returns false and leaves mode as
// it was.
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
    // This parser gets no arguments; it serves only to format the usage text from the same option
    // table.
    wxCmdLineParser parser;
    SetUpParser(parser);
    return parser.GetUsageString() + wxGetTranslation(kExamples);
}

// Sorts argv without judging it: "-r a.jpg --csv out.csv -- -b.jpg" gives the options "-r",
// "--csv" and "out.csv" after the program name, and the paths "a.jpg" and "-b.jpg".
CommandLineWords SplitCommandLine(int argc, char** argv)
{
    CommandLineWords words;
    // The toolkit's parser skips the first word as the program's name, so without it the first
    // real option would be lost.
    words.options.push_back(argv[0]);
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        char* word = argv[i];
        // As for the parser, "" and "-" are PATHs and "--" ends the options.
        if (optionsEnded || word[0] != '-' || word[1] == '\0') {
            words.paths.push_back(word);
            continue;
        }
        if (std::strcmp(word, "--") == 0) {
            // The "--" itself goes into neither list; from here on even a word like "-r" is a
            // PATH.
            optionsEnded = true;
            continue;
        }
        words.options.push_back(word);
        switch (ReadOption(word)) {
        case AfterOption::NextIsValue:
            // The value is taken whatever it looks like, so the "-" of "--csv -" does not become a
            // PATH. When the value is missing, the option goes on alone and the parser reports it.
            if (i + 1 < argc)
                words.options.push_back(argv[++i]);
            break;
        case AfterOption::EndsOptions:
            optionsEnded = true;
            break;
        case AfterOption::Nothing:
            break;
        }
    }
    return words;
}

// The options are complete only when the result is Run; the other results can leave them half
// filled. PATHs come from the paths argument alone: any that the parser meets in argv are not
// read.
CommandLineResult ParseCommandLine(int argc, wxChar** argv, std::vector<const char*> paths,
                                   bool stdinIsTerminal, CliOptions& options)
{
    wxCmdLineParser parser(argc, argv);
    SetUpParser(parser);
    // Parse returns -1 for the help option, 0 for success and a positive number for a syntax
    // error; false keeps it from showing the usage text itself.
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

    // Counts the different output options, since each one found overwrites the path and type of
    // the one before. With two of them the values are a mix of no use, and the count rejects them.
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
    // Without an output option an empty path is normal, so it is an error only when one was given,
    // as in --csv "".
    if (options.outputPath.empty() && outputs == 1)
        return UsageError(_("the output name is empty"));
    // The workbook's library seeks in its file.
    if (options.outputType == OUTPUT_SINGLE_XLSX && options.outputPath == "-")
        return UsageError(_("--xlsx cannot write to standard output: name a file"));

    options.keepDate = parser.Found("keep-date");
    // Must come after the search for the output options, which sets the type tested here.
    if (options.keepDate && options.outputType != OUTPUT_SEPARATE_TEXT)
        return UsageError(_("--keep-date applies to --separate only"));

    // The default goes in first; ParseOverwriteMode replaces it only when --overwrite names a
    // known mode.
    options.overwrite = stdinIsTerminal ? OverwriteMode::Ask : OverwriteMode::No;
    wxString mode;
    if (parser.Found("overwrite", &mode) && !ParseOverwriteMode(mode, options.overwrite))
        return UsageError(wxString::Format(_("--overwrite takes ask, yes, no or keep, not '%s'"),
                                           FileNameForMessage(mode)));

    options.jobs = DefaultJobCount();
    long jobs = 0;
    if (parser.Found("jobs", &jobs)) {
        // Checked while still a long, because a number beyond int would change its value in the
        // cast below.
        if (jobs < 1 || jobs > std::numeric_limits<int>::max())
            return UsageError(
                wxString::Format(_("--jobs takes a number of 1 or more, not '%ld'"), jobs));
        // A number above the limit is lowered without an error: if MaxJobCount gives 16, "-j 1000"
        // runs with 16 and "-j 3" with 3.
        options.jobs = static_cast<int>(std::min<long>(jobs, MaxJobCount()));
    }

    options.recursive = parser.Found("r");
    options.quiet = parser.Found("q");
    // An empty PATH would be the root folder: an unset variable in a
    // script must not make a run over the whole file system.
    for (const char* path : paths)
        if (*path == '\0')
            return UsageError(_("a PATH is empty"));
    // Moved only after the check above, which still reads the list; from here on options.paths is
    // the one to use.
    options.paths = std::move(paths);
    if (options.paths.empty())
        return UsageError(_("no PATH given"));
    return CommandLineResult::Run;
}
