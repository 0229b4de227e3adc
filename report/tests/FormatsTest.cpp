/*
 * Checks that each format name in the table makes a printer and is listed in FormatNames.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "report/Formats.h"

namespace {

TEST(ReportFormats, EachNameMakesItsPrinterAndNoOtherNameDoes) {
  std::set<std::string_view> names;
  for (const ReportFormat& format : ReportFormats()) {
    EXPECT_TRUE(names.insert(format.name).second) << format.name << " twice";
    for (const bool several : {false, true}) EXPECT_NE(MakePrinter(format.name, several), nullptr);
  }
  EXPECT_EQ(ReportFormats().front().name, "text");  // the default
  // Matching is exact: an empty name, an unknown one, another case or a trailing space each give
  // null.
  for (const char* name : {"", "xml", "TEXT", "text "}) {
    EXPECT_EQ(MakePrinter(name, false), nullptr) << name;
  }
  EXPECT_EQ(FormatNames("|"), "text|jsonl|csv");
}

}  // namespace
