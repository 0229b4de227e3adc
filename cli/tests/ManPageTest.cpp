#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "report/Formats.h"

namespace {

std::vector<std::string> ManPageLines() {
  std::ifstream file(RESULTOR_REPORT_MAN_PAGE);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

std::string Joined(const std::string& before, const std::string& after) {
  std::string joined;
  for (const ReportFormat& format : ReportFormats()) {
    if (!joined.empty()) joined += "|";
    joined += before + std::string(format.name) + after;
  }
  return joined;
}

// The page is written by hand, so it is held to the formats the command accepts: in the
// synopsis, in the option's entry and as the subsections of FORMATS, in registration order.
TEST(ManPage, ListsExactlyTheRegisteredFormats) {
  const std::vector<std::string> lines = ManPageLines();
  ASSERT_FALSE(lines.empty()) << RESULTOR_REPORT_MAN_PAGE;
  const std::string synopsis = FormatNames("\\fR|\\fP");
  EXPECT_NE(std::find(lines.begin(), lines.end(), ".OP \\-\\-format " + synopsis), lines.end())
      << synopsis;
  const std::string option = ".BR \\-\\-format \" " + Joined("\\fB", "\\fP") + "\"";
  EXPECT_NE(std::find(lines.begin(), lines.end(), option), lines.end()) << option;

  std::vector<std::string> sections;
  bool inFormats = false;
  for (const std::string& line : lines) {
    if (line.starts_with(".SH ")) inFormats = line == ".SH FORMATS";
    if (inFormats && line.starts_with(".SS ") && line != ".SS Characters") {
      sections.push_back(line.substr(4));
    }
  }
  std::vector<std::string> names;
  for (const ReportFormat& format : ReportFormats()) names.emplace_back(format.name);
  EXPECT_EQ(sections, names);
}

}  // namespace
