// The command line split before the toolkit's parser sees it: the PATHs are
// taken exactly where the parser would take parameters, so that no option's
// value is read as a photo and no photo as an option.
#include <clioptions.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

struct SplitCase
{
    std::vector<std::string> arguments;  ///< after the program's name
    std::vector<std::string> options;    ///< after the program's name
    std::vector<std::string> paths;
};

std::vector<std::string> Words(const std::vector<const char*>& words)
{
    return {words.begin(), words.end()};
}

}  // namespace

TEST(CliSplit, PathsAreTakenWhereTheParserTakesParameters)
{
    const SplitCase cases[] = {
        {{"a.jpg", "b.jpg"}, {}, {"a.jpg", "b.jpg"}},
        {{"-r", "Photos", "-q"}, {"-r", "-q"}, {"Photos"}},
        // An option's value is the next argument unless it is joined to it.
        {{"--text", "all.txt", "a.jpg"}, {"--text", "all.txt"}, {"a.jpg"}},
        {{"--text=all.txt", "a.jpg"}, {"--text=all.txt"}, {"a.jpg"}},
        {{"--csv:all.csv", "a.jpg"}, {"--csv:all.csv"}, {"a.jpg"}},
        {{"--csv", "-", "a.jpg"}, {"--csv", "-"}, {"a.jpg"}},
        {{"--overwrite", "yes", "a.jpg"}, {"--overwrite", "yes"}, {"a.jpg"}},
        {{"-j", "2", "a.jpg"}, {"-j", "2"}, {"a.jpg"}},
        {{"-j2", "a.jpg"}, {"-j2"}, {"a.jpg"}},
        {{"-j", "-1", "a.jpg"}, {"-j", "-1"}, {"a.jpg"}},
        // Short switches put together, the last one taking a value.
        {{"-rq", "a.jpg"}, {"-rq"}, {"a.jpg"}},
        {{"-rj", "4", "a.jpg"}, {"-rj", "4"}, {"a.jpg"}},
        {{"-rj4", "a.jpg"}, {"-rj4"}, {"a.jpg"}},
        // Switches take no value: what follows them is a PATH.
        {{"--keep-date", "a.jpg", "--separate", "out"},
         {"--keep-date", "--separate", "out"},
         {"a.jpg"}},
        {{"--recursive", "2"}, {"--recursive"}, {"2"}},
        // "" and "-" are parameters; "--" ends the options.
        {{"", "-"}, {}, {"", "-"}},
        {{"--", "-r", "--text", "x"}, {}, {"-r", "--text", "x"}},
        {{"-r-", "-q"}, {"-r-"}, {"-q"}},
        // Unknown options stay with the parser, which reports them.
        {{"--unknown", "a.jpg"}, {"--unknown"}, {"a.jpg"}},
        {{"-x", "a.jpg"}, {"-x"}, {"a.jpg"}},
        // A value option at the end has no value: the parser says so.
        {{"a.jpg", "--pdf"}, {"--pdf"}, {"a.jpg"}},
    };
    for (const SplitCase& c : cases) {
        std::vector<std::string> storage{"vantrell-cli"};
        storage.insert(storage.end(), c.arguments.begin(), c.arguments.end());
        std::vector<char*> argv;
        for (std::string& word : storage)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        const CommandLineWords words =
            SplitCommandLine(static_cast<int>(storage.size()), argv.data());
        std::string shown;
        for (const std::string& argument : c.arguments)
            shown += "'" + argument + "' ";
        SCOPED_TRACE(shown);
        ASSERT_FALSE(words.options.empty());
        EXPECT_STREQ(words.options.front(), "vantrell-cli");
        const std::vector<const char*> options(words.options.begin() + 1, words.options.end());
        EXPECT_EQ(Words(options), c.options);
        EXPECT_EQ(Words(words.paths), c.paths);
    }
}
