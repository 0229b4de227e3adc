#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "context/Analyses.h"
#include "context/ResultRules.h"
#include "report/Formats.h"

namespace {

std::vector<std::string> LinesOf(const char* path) {
  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> FormatNamesList() {
  std::vector<std::string> names;
  for (const ReportFormat& format : ReportFormats()) names.emplace_back(format.name);
  return names;
}

std::vector<std::string> AnalysisNamesList() {
  std::vector<std::string> names;
  for (const RegisteredAnalysis& analysis : Analyses()) names.emplace_back(analysis.name);
  return names;
}

std::string Joined(const std::vector<std::string>& names, const std::string& before,
                   const std::string& after, const std::string& separator = "|") {
  std::string joined;
  for (const std::string& name : names) {
    if (!joined.empty()) joined += separator;
    joined += before + name + after;
  }
  return joined;
}

// The entries of section `section`, as the page lists them: its subsections (.SS), or with
// `tagged` its tagged paragraphs (.TP, whose tag is the next line's .B).
std::vector<std::string> EntriesOf(const std::vector<std::string>& lines,
                                   const std::string& section, bool tagged) {
  std::vector<std::string> entries;
  bool inSection = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.starts_with(".SH ")) inSection = line == ".SH " + section;
    if (!inSection) continue;
    if (!tagged && line.starts_with(".SS ") && line != ".SS Characters") {
      entries.push_back(line.substr(4));
    }
    if (tagged && line == ".TP" && i + 1 < lines.size() && lines[i + 1].starts_with(".B ")) {
      entries.push_back(lines[i + 1].substr(3));
    }
  }
  return entries;
}

// The page is written by hand, so it is held to the formats and the analyses the command
// accepts: in the synopsis, in the option's entry and as the entries of their section, in
// registration order.
TEST(ManPage, ListsExactlyTheRegisteredFormatsAndAnalyses) {
  const std::vector<std::string> lines = LinesOf(RESULTOR_REPORT_MAN_PAGE);
  ASSERT_FALSE(lines.empty()) << RESULTOR_REPORT_MAN_PAGE;
  const struct {
    const char* option;
    const char* section;
    bool tagged;
    std::vector<std::string> names;
  } cases[] = {
      {"format", "FORMATS", false, FormatNamesList()},
      {"analysis", "ANALYSES", true, AnalysisNamesList()},
  };
  for (const auto& c : cases) {
    const std::string option = c.option;
    const std::string synopsis = ".OP \\-\\-" + option + " " + Joined(c.names, "", "", "\\fR|\\fP");
    EXPECT_NE(std::find(lines.begin(), lines.end(), synopsis), lines.end()) << synopsis;
    const std::string entry =
        ".BR \\-\\-" + option + " \" " + Joined(c.names, "\\fB", "\\fP") + "\"";
    EXPECT_NE(std::find(lines.begin(), lines.end(), entry), lines.end()) << entry;
    EXPECT_EQ(EntriesOf(lines, c.section, c.tagged), c.names) << c.section;
  }
}

// The context analysis's rules, from the highest priority to the lowest, as both texts list
// them.
std::vector<std::string> RuleNamesByPriority() {
  std::vector<ResultRule> rules(ResultRules().begin(), ResultRules().end());
  std::sort(rules.begin(), rules.end(),
            [](const ResultRule& a, const ResultRule& b) { return a.priority > b.priority; });
  std::vector<std::string> names;
  for (const ResultRule& rule : rules) names.emplace_back(rule.name);
  return names;
}

// The man page's rules are the bold names between the line that opens their list and the one
// after it; docs/context-analysis.md's the names in backticks of the paragraph that lists them,
// past the file names.
TEST(ManPage, AndTheGuideListExactlyTheRulesByPriority) {
  const auto between = [](const std::vector<std::string>& lines, const std::string& first,
                          const std::string& last) {
    std::string text;
    bool in = false;
    for (const std::string& line : lines) {
      in = in || line.starts_with(first);
      if (in && line.starts_with(last)) break;
      if (in) text += line + "\n";
    }
    return text;
  };
  const auto names = [](const std::string& text, const std::string& open, char close) {
    std::vector<std::string> found;
    for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at)) {
      at += open.size();
      const std::size_t end = std::min(text.find(close, at), text.size());
      const std::string name = text.substr(at, end - at);
      if (name.find_first_not_of("abcdefghijklmnopqrstuvwxyz-") == std::string::npos) {
        found.push_back(name);
      }
      at = end + 1;
    }
    return found;
  };
  const std::string page = between(LinesOf(RESULTOR_REPORT_MAN_PAGE),
                                   "Each result comes from one of these rules", "Its key word is");
  ASSERT_FALSE(page.empty()) << RESULTOR_REPORT_MAN_PAGE;
  EXPECT_EQ(names(page, "\n.B ", '\n'), RuleNamesByPriority());
  const std::string guide =
      between(LinesOf(RESULTOR_CONTEXT_GUIDE), "Each rule has a name and a priority",
              "passive, not as Oxley beating Ardens");
  ASSERT_FALSE(guide.empty()) << RESULTOR_CONTEXT_GUIDE;
  EXPECT_EQ(names(guide, "`", '`'), RuleNamesByPriority());
}

}  // namespace
