/*
 * Turns the printed output of pdftotext and pdfinfo into values a test can compare. ReadWords runs
 * pdftotext, counts page lines, takes each word's box and text, and sorts the words at the end.
 * PdfInfoField runs pdfinfo and hands its text to PdfInfoValue, which also works on output already
 * at hand. The remaining two functions strip from a text what a comparison should ignore.
 */
#include "pdftools.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <regex>
#include <sstream>
#include <tuple>

namespace {

// pdftotext writes the five XML entities in its bbox output.
std::string Unescaped(std::string text)
{
    // &amp; comes last so that no text is decoded twice: &amp;lt; ends as &lt;, not as <.
    static const std::pair<const char*, const char*> kEntities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : kEntities)
        for (size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
            text.replace(at, std::string(entity).size(), character);
    return text;
}

}  // namespace

std::vector<PlacedWord> ReadWords(const wxString& pdfPath)
{
    const ToolResult bbox = RunTool({"pdftotext", "-bbox", pdfPath, "-"});
    static const std::regex kPage(R"(<page width=)");
    static const std::regex kWord(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*?)</word>)re");
    std::vector<PlacedWord> words;
    int page = 0;
    std::istringstream lines(bbox.output);
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (std::regex_search(line, kPage))
            ++page;
        else if (std::regex_search(line, match, kWord))
            words.push_back({page, std::stod(match[1]) / kPointsPerMm,
                             std::stod(match[2]) / kPointsPerMm, std::stod(match[3]) / kPointsPerMm,
                             std::stod(match[4]) / kPointsPerMm, Unescaped(match[5])});
    }
    // pdftotext lists aligned columns one after the other: sort into lines.
    auto readingOrder = [](const PlacedWord& a, const PlacedWord& b) {
        // Tops are compared in whole tenths of a millimetre, so words at 10.02 and 10.04 mm both
        // count as 100 and go by xMin.
        return std::make_tuple(a.page, std::lround(a.yMin * 10), a.xMin) <
               std::make_tuple(b.page, std::lround(b.yMin * 10), b.xMin);
    };
    std::sort(words.begin(), words.end(), readingOrder);
    return words;
}

std::string PdfInfoValue(const std::string& info, const std::string& field)
{
    std::istringstream lines(info);
    // The colon is part of the match and the name must start the line, so asking for Page does not
    // find Pages.
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(field + ":", 0) == 0) {
            const size_t value = line.find_first_not_of(' ', field.size() + 1);
            return value == std::string::npos ? std::string() : line.substr(value);
        }
    return {};
}

std::string PdfInfoField(const wxString& pdfPath, const std::string& field)
{
    return PdfInfoValue(RunTool({"pdfinfo", "-isodates", pdfPath}).output, field);
}

std::string WithoutWhiteSpace(const std::string& text)
{
    std::string result;
    // isspace is undefined for negative values, which a plain char can hold for UTF-8 bytes.
    for (unsigned char c : text)
        if (!std::isspace(c))
            result += static_cast<char>(c);
    return result;
}

std::string WithoutDateAndId(const std::string& pdf)
{
    static const std::regex varying(R"(/CreationDate \(D:[^)]*\)|/ID \[[^\]]*\])");
    return std::regex_replace(pdf, varying, "");
}
