// The checked-in regression inputs (tests/regression/inputs), each with the
// result written beside its name in tests/regression/expected.txt: the parse
// result's name,
// a few fields, and a full summary block. The fuzzer starts from the same
// files; an input it finds a fault with is added there with its line.
#include "exactparse.h"
#include "recordfields.h"

#include <casename.h>
#include <tempdir.h>

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

const std::string kFolder = VANTRELL_REGRESSION_DIR;

struct RegressionInput
{
    std::string file;
    std::string result;  ///< the name of the expected ParseResult
    FieldTexts fields;
    int line = 0;
    std::string error;  ///< what is wrong with the line, if anything
};

/// Splits a line into words at white space. A double-quoted part may hold
/// white space; \xNN is a byte, \" and \\ stand for themselves.
std::vector<std::string> Words(const std::string& line, std::string& error)
{
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (!quoted && (c == ' ' || c == '\t')) {
            if (inWord)
                words.push_back(word);
            word.clear();
            inWord = false;
            continue;
        }
        inWord = true;
        if (c == '"') {
            quoted = !quoted;
        } else if (c == '\\' && i + 3 < line.size() && line[i + 1] == 'x' &&
                   std::isxdigit(static_cast<unsigned char>(line[i + 2])) &&
                   std::isxdigit(static_cast<unsigned char>(line[i + 3]))) {
            word += static_cast<char>(std::stoi(line.substr(i + 2, 2), nullptr, 16));
            i += 3;
        } else if (c == '\\' && i + 1 < line.size()) {
            word += line[++i];
        } else {
            word += c;
        }
    }
    if (quoted)
        error = "a quote is not closed";
    if (inWord)
        words.push_back(word);
    return words;
}

RegressionInput ParseLine(const std::string& line, int number)
{
    RegressionInput input;
    input.line = number;
    const std::vector<std::string> words = Words(line, input.error);
    if (words.size() < 2) {
        input.error = "a line names a file and its result";
        return input;
    }
    input.file = words[0];
    input.result = words[1];
    for (size_t i = 2; i < words.size(); ++i) {
        const size_t equals = words[i].find('=');
        if (equals == std::string::npos)
            input.error = "a field is given as name=text: " + words[i];
        else
            input.fields.emplace_back(words[i].substr(0, equals), words[i].substr(equals + 1));
    }
    return input;
}

/// The lines of expected.txt that are neither empty nor comments.
std::vector<RegressionInput> ReadExpectations()
{
    std::vector<RegressionInput> inputs;
    std::ifstream in(kFolder + "/expected.txt");
    std::string line;
    for (int number = 1; std::getline(in, line); ++number)
        if (!line.empty() && line[0] != '#')
            inputs.push_back(ParseLine(line, number));
    return inputs;
}

void PrintTo(const RegressionInput& input, std::ostream* out)
{
    *out << input.file << " (expected.txt line " << input.line << ")";
}

class RegressionInputs : public testing::TestWithParam<RegressionInput>
{
};

TEST_P(RegressionInputs, GiveTheirExpectedResult)
{
    const RegressionInput& input = GetParam();
    ASSERT_EQ("", input.error) << "expected.txt line " << input.line;
    const std::string path = kFolder + "/inputs/" + input.file;
    ASSERT_TRUE(std::filesystem::is_regular_file(path)) << path << " is missing";
    const ParsedImage parsed = ParseExactCopy(ReadFileBytes(wxString::FromUTF8(path)));
    EXPECT_EQ(input.result, ParseResultName(parsed.result));
    EXPECT_EQ(input.fields, FieldsNamedIn(parsed.record, input.fields));
    EXPECT_TRUE(RendersFullBlock(parsed.record));
}

INSTANTIATE_TEST_SUITE_P(Files, RegressionInputs, testing::ValuesIn(ReadExpectations()),
                         [](const testing::TestParamInfo<RegressionInput>& info) {
                             return CaseName(info.param.file) + "Line" +
                                    std::to_string(info.param.line);
                         });

TEST(RegressionInputFolder, EveryInputHasItsLineOnce)
{
    std::multiset<std::string> named;
    for (const RegressionInput& input : ReadExpectations())
        named.insert(input.file);
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(kFolder + "/inputs"))
        files.insert(entry.path().filename().string());
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files)
        EXPECT_EQ(1u, named.count(file)) << file << " in inputs/ needs one line in expected.txt";
}

}  // namespace
