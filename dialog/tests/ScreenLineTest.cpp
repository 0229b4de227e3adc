/*
 * Tests how the screen-line helpers step through a report buffer. Here each unit wraps into one
 * row per byte, and always at least one row. A ScreenLine is a unit paired with a row inside it.
 * NextScreenLine and PreviousScreenLine move one row and return false when they cannot move.
 * MoveScreenLines moves a count of rows but stops at either end of the report. LastPageTop finds
 * the top line of the last full page.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dialog/ScreenLine.h"

namespace {

// Lines of the report wrap into as many rows as their text is long, at least one.
int RowsOf(const CReportBuffer::Unit& unit) {
  // LineBytes gives "ab" for the first unit, so the line break is outside start..end; the empty
  // unit has length 0 and still takes one row.
  return std::max(1, static_cast<int>(unit.end - unit.start));
}

// Every screen line from the first on, as "line text:row".
std::vector<std::string> Walk(const CReportBuffer& report) {
  std::vector<std::string> lines;
  // The do-while records the starting line before the first step, so a report of one line still
  // yields one entry.
  ScreenLine line{report.FirstUnit(), 0};
  do {
    lines.push_back(std::string(report.LineBytes(line.unit.start, line.unit.end)) + ":" +
                    std::to_string(line.row));
  } while (NextScreenLine(report, line, RowsOf));
  return lines;
}

// The units start at offsets 0, 4, 6 and 9 and take 2, 1, 1 and 3 rows, which makes seven screen
// lines.
const CReportBuffer kReport("ab\r\n\r\nc\r\nxyz");

TEST(ScreenLine, StepsRowByRowThroughEveryUnit) {
  const std::vector<std::string> expected = {"ab:0",  "ab:1",  ":0",   "c:0",
                                             "xyz:0", "xyz:1", "xyz:2"};
  EXPECT_EQ(Walk(kReport), expected);

  // Back from the end gives the same lines in reverse, and stops at the first.
  ScreenLine line{kReport.LastUnit(), 2};
  std::vector<std::string> back;
  do {
    back.insert(back.begin(), std::string(kReport.LineBytes(line.unit.start, line.unit.end)) + ":" +
                                  std::to_string(line.row));
  } while (PreviousScreenLine(kReport, line, RowsOf));
  EXPECT_EQ(back, expected);
  EXPECT_EQ(line.unit, kReport.FirstUnit());
  EXPECT_EQ(line.row, 0);
}

TEST(ScreenLine, MovesAsFarAsTheReportGoes) {
  const ScreenLine first{kReport.FirstUnit(), 0};
  const struct {
    int count;
    long long unitStart;
    int row;
  } cases[] = {
      {0, 0, 0}, {1, 0, 1}, {3, 6, 0}, {6, 9, 2}, {1000, 9, 2}, {-1, 0, 0},
  };
  for (const auto& c : cases) {
    const ScreenLine moved = MoveScreenLines(kReport, first, c.count, RowsOf);
    EXPECT_EQ(moved.unit.start, c.unitStart) << c.count;
    EXPECT_EQ(moved.row, c.row) << c.count;
  }
  const ScreenLine last{kReport.LastUnit(), 2};
  // Going back six from "xyz":2 reaches "ab":0, and going back three reaches "c":0.
  EXPECT_EQ(MoveScreenLines(kReport, last, -6, RowsOf).unit.start, 0);
  EXPECT_EQ(MoveScreenLines(kReport, last, -3, RowsOf).unit.start, 6);
}

TEST(ScreenLine, LastPageTopPutsTheLastRowAtTheBottom) {
  const struct {
    int visibleRows;
    long long unitStart;
    int row;
  } cases[] = {
      {1, 9, 2}, {3, 9, 0}, {4, 6, 0}, {7, 0, 0}, {50, 0, 0}, {0, 9, 2},
  };
  for (const auto& c : cases) {
    const ScreenLine top = LastPageTop(kReport, c.visibleRows, RowsOf);
    EXPECT_EQ(top.unit.start, c.unitStart) << c.visibleRows;
    EXPECT_EQ(top.row, c.row) << c.visibleRows;
  }
  const CReportBuffer empty;
  EXPECT_EQ(LastPageTop(empty, 10, [](const CReportBuffer::Unit&) { return 1; }).unit.start, 0);
}

TEST(ScreenLine, OrderIsByUnitThenRow) {
  const ScreenLine a{kReport.FirstUnit(), 0};
  const ScreenLine b{kReport.FirstUnit(), 1};
  const ScreenLine c{kReport.LastUnit(), 0};
  EXPECT_TRUE(a.IsBefore(b));
  EXPECT_TRUE(b.IsBefore(c));
  EXPECT_FALSE(b.IsBefore(a));
  EXPECT_FALSE(a.IsBefore(a));
}

}  // namespace
