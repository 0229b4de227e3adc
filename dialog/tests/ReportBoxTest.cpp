/*
 * Tests CReportBox against FixedWidthBox, a view whose layout is plain arithmetic on byte offsets,
 * so every expected caret, selection, scroll position and drawn place can be worked out by hand
 * from kReport's eight wrapped rows. Most cases build a fresh view and set a starting state with
 * Select, ScrollTo or input calls. They then make one or a few calls and compare Selection, TopOf
 * or a returned value. The box asks the view's overrides for row counts, row starts and x
 * positions, so the wrapping in Wrap decides every expected number. The last test checks
 * CUnitLayouts, a cache of layouts kept by unit, on its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "dialog/ReportBox.h"
#include "dialog/UnitLayouts.h"

namespace {

// A box of fixed-width characters, one column each, rows 10 high, that wraps as an edit control
// does: after the last space that fits, else where the room ends.
class FixedWidthBox : public CReportBoxView {
 public:
  // Pixel height of one row: OffsetAt divides y by it and Height multiplies the row count by it,
  // so y 25 falls on screen row 2.
  static constexpr int kRowHeight = 10;

  // columns is the wrap width in characters; rows is how many whole rows the box shows.
  FixedWidthBox(const std::string& report, int columns, int rows)
      : m_columns(columns), m_rows(rows) {
    // Runs in the body, when m_columns and m_rows already hold the values that Wrap and
    // VisibleRows read.
    box.SetReport(CReportBuffer(report));
  }

  // Where each row of `unit` starts, and where its last one ends.
  std::vector<long long> Wrap(const CReportBuffer::Unit& unit) const {
    // Offsets inside the loop are relative to unit.start; each pushed boundary adds it back.
    const std::string_view text = box.Report().LineBytes(unit.start, unit.end);
    std::vector<long long> starts{unit.start};
    for (std::size_t start = 0; start < text.size();) {
      // A row takes at most m_columns bytes unless a space lets it break elsewhere.
      std::size_t end = std::min(text.size(), start + static_cast<std::size_t>(m_columns));
      if (end < text.size()) {
        // rfind searches from end itself, so a space just past the room still ends the row after
        // it: in kReport's first line the space at 10 gives the row 0..11, eleven bytes wide.
        const std::size_t space = text.rfind(' ', end);
        // space > start keeps a row from being empty; with no such space the row breaks hard, so a
        // 38-byte run of 'a' gives rows of 10, 10, 10 and 8.
        if (space != std::string_view::npos && space > start) end = space + 1;
      }
      starts.push_back(unit.start + static_cast<long long>(end));
      start = end;
    }
    // An empty unit never enters the loop; pushing its end still gives it one row, as the empty
    // line at 44 has.
    if (starts.size() == 1) starts.push_back(unit.end);
    return starts;
  }

  int RowsOf(const CReportBuffer::Unit& unit) override {
    // Wrap returns one boundary more than there are rows.
    return static_cast<int>(Wrap(unit).size()) - 1;
  }
  long long RowStart(const ScreenLine& line) override {
    // line.row must be below RowsOf(line.unit), since operator[] does no range check.
    return Wrap(line.unit)[static_cast<std::size_t>(line.row)];
  }
  double XOf(const ScreenLine& line, long long offset) override {
    // One column per byte, so offset 24 on the row starting at 20 has x 4.
    return static_cast<double>(offset - RowStart(line));
  }
  // A wrapped row's last character is the next row's start, as the toolkits leave it.
  long long OffsetAtX(const ScreenLine& line, double x) override {
    const std::vector<long long> starts = Wrap(line.unit);
    const long long start = starts[static_cast<std::size_t>(line.row)];
    const long long end = starts[static_cast<std::size_t>(line.row) + 1];
    // starts holds rows + 1 boundaries, so row + 2 < size means another row of this unit follows.
    const bool wrapped = line.row + 2 < static_cast<int>(starts.size());
    // x is rounded to the nearest boundary and clamped to the row. On row 0 (0..11), any x past
    // the end gives 10, the space, not 11, which is where the next row starts. Only a unit's last
    // row may reach its end.
    return std::clamp(start + static_cast<long long>(x + 0.5), start, wrapped ? end - 1 : end);
  }
  // y / kRowHeight picks the screen row, so y 15 lands on row 1 (start 11) and x 3 on offset 14.
  long long OffsetAt(int x, int y) override { return OffsetAtX(box.LineAtRow(y / kRowHeight), x); }
  int VisibleRows() const override { return m_rows; }
  int Height() const override { return m_rows * kRowHeight; }
  // Count the box's notifications.
  void SelectionChanged() override { ++selectionChanges; }
  void Scrolled() override { ++scrolls; }

  // The box under test; it is given this view to ask for layout and to notify.
  CReportBox box{*this};
  int selectionChanges = 0;
  int scrolls = 0;

 private:
  int m_columns;
  int m_rows;
};

// At ten columns the first line wraps into "Leeds beat |Hull 2-1 |at home" (rows at 0, 11 and
// 20), the second into "Winner: |Leeds" (29, 37), an empty line (44) and "York 0-0 |Bath" (46,
// 55): eight rows, of which a box of three shows the last from the empty line on.
const std::string kReport = "Leeds beat Hull 2-1 at home\r\nWinner: Leeds\r\n\r\nYork 0-0 Bath";
// Ten columns and three rows give the wrapping and paging traced above kReport.
constexpr int kColumns = 10;
constexpr int kRows = 3;

// The top row as a comparable pair: the start of the unit that holds it and the row within that
// unit.
std::pair<long long, int> TopOf(const CReportBox& box) {
  return {box.Top().unit.start, box.Top().row};
}

// Down from 8 keeps column 8 on the row 11..20, offset 19, the last one the clamp allows on a
// wrapped row. Down from 33 (row 29, column 4) reaches 41 on row 37, the fifth row, so the top
// moves to row 20, {0, 2}. Page Down moves the top by PageRows, two rows, and moves the caret by
// as many.
TEST(ReportBox, KeysMoveTheCaretAndTheSelection) {
  using Key = CReportBox::Key;
  const struct {
    const char* name;
    CReportSelection from;
    Key key;
    bool shift;
    bool control;
    CReportSelection selection;
    std::pair<long long, int> top;
  } cases[] = {
      {"Ctrl+Right: the next word", {0, 0}, Key::Right, false, true, {6, 6}, {0, 0}},
      {"Ctrl+Shift+Left: this word", {8, 8}, Key::Left, true, true, {8, 6}, {0, 0}},
      {"Right: to a selection's end", {5, 0}, Key::Right, false, false, {5, 5}, {0, 0}},
      {"Left: to its start", {0, 5}, Key::Left, false, false, {0, 0}, {0, 0}},
      {"Shift+Right", {0, 0}, Key::Right, true, false, {0, 1}, {0, 0}},
      {"Right: over a CR LF", {27, 27}, Key::Right, false, false, {29, 29}, {0, 1}},
      {"End: before a wrap's space", {2, 2}, Key::End, false, false, {10, 10}, {0, 0}},
      {"Shift+End", {2, 2}, Key::End, true, false, {2, 10}, {0, 0}},
      {"End: a line's last row", {22, 22}, Key::End, false, false, {27, 27}, {0, 0}},
      {"Home: a wrapped row's start", {15, 15}, Key::Home, false, false, {11, 11}, {0, 0}},
      {"Down: the same column", {2, 2}, Key::Down, false, false, {13, 13}, {0, 0}},
      {"Down: onto a shorter row", {8, 8}, Key::Down, false, false, {19, 19}, {0, 0}},
      {"Up: the first row stays", {3, 3}, Key::Up, false, false, {3, 3}, {0, 0}},
      {"Down: up to the bottom row", {33, 33}, Key::Down, false, false, {41, 41}, {0, 2}},
      {"Ctrl+End: on the last page", {3, 3}, Key::End, false, true, {59, 59}, {44, 0}},
      {"Ctrl+Shift+Home", {40, 40}, Key::Home, true, true, {40, 0}, {0, 0}},
      {"Page Down: caret and page", {2, 2}, Key::PageDown, false, false, {22, 22}, {0, 2}},
      {"Page Up: the first row stays", {2, 2}, Key::PageUp, false, false, {2, 2}, {0, 0}},
      {"Select All", {3, 3}, Key::SelectAll, false, false, {0, 59}, {0, 0}},
  };
  for (const auto& c : cases) {
    FixedWidthBox view(kReport, kColumns, kRows);
    // Select sets the starting selection without scrolling, so any change of top comes from OnKey
    // alone.
    view.box.Select(c.from);
    view.box.OnKey(c.key, c.shift, c.control);
    EXPECT_EQ(view.box.Selection(), c.selection) << c.name;
    EXPECT_EQ(TopOf(view.box), c.top) << c.name;
  }
}

// Rows start at 0, 11, 20, 29, 37, 44, 46 and 55. Caret 46 is on the seventh row; for it to be the
// bottom of three rows, the top must be the fifth row, 37, which is {29, 1}.
TEST(ReportBox, KeepsTheCaretOnScreen) {
  const struct {
    const char* name;
    long long top;  // the top line's start, its first row
    long long offset;
    std::pair<long long, int> shown;
  } cases[] = {
      {"below: it comes up to the bottom row", 0, 46, {29, 1}},
      {"above: it becomes the top row", 44, 0, {0, 0}},
      {"on screen: nothing moves", 29, 44, {29, 0}},
      {"a wrapped row below the top", 0, 22, {0, 0}},
  };
  for (const auto& c : cases) {
    FixedWidthBox view(kReport, kColumns, kRows);
    // The view starts at row 0 of the unit holding c.top, so EnsureVisible alone decides the
    // result.
    view.box.ScrollTo({view.box.Report().UnitAt(c.top), 0});
    view.box.EnsureVisible(c.offset);
    EXPECT_EQ(TopOf(view.box), c.shown) << c.name;
  }
  // A selection set from outside does not scroll; a caret moved does.
  FixedWidthBox view(kReport, kColumns, kRows);
  view.box.Select({59, 59});
  EXPECT_EQ(TopOf(view.box), std::make_pair(0LL, 0));
  // Moving the caret to 59 scrolls to the last page, whose top is the empty line at 44.
  view.box.MoveCaret(59, false);
  EXPECT_EQ(TopOf(view.box), std::make_pair(44LL, 0));
}

// With the top at 29, screen rows are 29, 37, 44 and 46, so 46 is row 3. An offset above the top,
// or on the row after that one, gives -1, as 40 on row 37 does with the top at 0.
TEST(ReportBox, TellsTheScreenRowOfALine) {
  const struct {
    long long top;
    long long offset;
    int row;
  } cases[] = {
      {0, 0, 0},   {0, 22, 2},  {0, 30, 3},  // the row below the last whole one shows in part
      {0, 40, -1}, {29, 0, -1}, {29, 46, 3}, {44, 58, 2},
  };
  for (const auto& c : cases) {
    FixedWidthBox view(kReport, kColumns, kRows);
    view.box.ScrollTo({view.box.Report().UnitAt(c.top), 0});
    EXPECT_EQ(view.box.ScreenRowOf(view.box.PlaceOf(c.offset)), c.row)
        << "top " << c.top << ", offset " << c.offset;
  }
}

// A unit's last row runs up to the next line's start, so it holds its CR LF; the empty line at 44
// spans only its own CR LF, 44..46.
TEST(ReportBox, TellsTheBytesOfTheScreenLineAtAnOffset) {
  const struct {
    const char* name;
    long long offset;
    std::pair<long long, long long> span;
  } cases[] = {
      {"a wrapped row, its space included", 3, {0, 11}},
      {"a row's first byte", 11, {11, 20}},
      {"a line's last row takes its CR LF", 22, {20, 29}},
      {"on the line end itself", 27, {20, 29}},
      {"an empty line is its line end", 44, {44, 46}},
      {"the last line has none", 50, {46, 55}},
      {"the report's end", 59, {55, 59}},
  };
  for (const auto& c : cases) {
    FixedWidthBox view(kReport, kColumns, kRows);
    EXPECT_EQ(view.box.RowSpanAt(c.offset), c.span) << c.name;
  }
}

// With three rows, the last top leaves rows 44, 46 and 55 on screen. ScrollRows clamps at it, and
// one row back from there is row 37, {29, 1}.
TEST(ReportBox, ScrollsNoFurtherThanTheLastPage) {
  FixedWidthBox view(kReport, kColumns, kRows);
  EXPECT_EQ(view.box.LastTop().unit.start, 44);
  view.box.ScrollRows(100);
  EXPECT_EQ(TopOf(view.box), std::make_pair(44LL, 0));
  view.box.ScrollRows(-1);
  EXPECT_EQ(TopOf(view.box), std::make_pair(29LL, 1));
  view.box.ScrollToValue(view.box.ValueOf(30));
  EXPECT_EQ(TopOf(view.box), std::make_pair(29LL, 0)) << "a value shows its line from its start";
  // A page is one less than the three visible rows.
  EXPECT_EQ(view.box.PageRows(), kRows - 1);

  // A report that fits stays where it is.
  FixedWidthBox small("Leeds 2-1\r\nHull", kColumns, kRows);
  // "Leeds 2-1" and "Hull" fill two of the three rows, so there is nothing to scroll.
  small.box.ScrollRows(1);
  EXPECT_EQ(TopOf(small.box), std::make_pair(0LL, 0));
}

// Page Up from row 29, the fourth row, goes two rows back to row 11, {0, 1}. Page Down from {29,
// 1}, the fifth row, would reach row 46 but stops at the last top, 44.
TEST(ReportBox, ScrollBarStepsMoveARowOrAPage) {
  using Step = CReportBox::Step;
  const struct {
    const char* name;
    std::pair<long long, int> from;
    Step step;
    std::pair<long long, int> top;
  } cases[] = {
      {"a row down, into a wrapped line", {0, 0}, Step::RowDown, {0, 1}},
      {"a row up", {0, 1}, Step::RowUp, {0, 0}},
      {"no row above the first", {0, 0}, Step::RowUp, {0, 0}},
      {"a page is a screenful less one", {0, 0}, Step::PageDown, {0, 2}},
      {"a page up, over a line's start", {29, 0}, Step::PageUp, {0, 1}},
      {"no page past the last", {29, 1}, Step::PageDown, {44, 0}},
  };
  for (const auto& c : cases) {
    FixedWidthBox view(kReport, kColumns, kRows);
    view.box.ScrollTo({view.box.Report().UnitAt(c.from.first), c.from.second});
    view.box.Scroll(c.step);
    EXPECT_EQ(TopOf(view.box), c.top) << c.name;
  }
}

TEST(ReportBox, TellsTheScrollBarsLastPositionAndPage) {
  // Hundred lines of 38 bytes and a CR LF, each wrapped into four rows.
  std::string hundredLines;
  // No 'a' run holds a space, so Wrap breaks each hard into four rows: 400 rows over 4000 bytes.
  // With four or three rows, the last page's top lies in the last line, which starts at 3960.
  for (int line = 0; line < 100; ++line) hundredLines += std::string(38, 'a') + "\r\n";
  const struct {
    const char* name;
    std::string report;
    int rows;
    int last;
    int page;
  } cases[] = {
      {"the last page's top", kReport, kRows, 44, 3},
      {"a report that fits", kReport, 10, 0, 10},
      {"a page, the report's share a screen shows", hundredLines, 4, 3960, 100},
      {"a page rounded down to whole rows", hundredLines, 3, 3960, 99},
  };
  for (const auto& c : cases) {
    FixedWidthBox view(c.report, kColumns, c.rows);
    // LastValue is the start of the unit holding the last top: 44 for kReport on three rows, 0
    // when ten rows fit the whole report.
    EXPECT_EQ(view.box.LastValue(), c.last) << c.name;
    EXPECT_EQ(view.box.PageValue(), c.page) << c.name;
  }
}

// left and right are columns on the character's screen row. The CR LF at 27 spans 7 to 9, as wide
// as its two bytes. Offsets off screen give row -1 and zero edges.
TEST(ReportBox, TellsWhereACharacterIsDrawn) {
  const struct {
    const char* name;
    long long top;
    long long offset;
    int row;
    double left;
    double right;
  } cases[] = {
      {"on the top row", 0, 2, 0, 2, 3},
      {"on a wrapped row", 0, 13, 1, 2, 3},
      {"a CR LF, as wide as its place", 0, 27, 2, 7, 9},
      {"below the screen", 0, 50, -1, 0, 0},
      {"above it", 29, 2, -1, 0, 0},
      {"on top once scrolled", 29, 30, 0, 1, 2},
  };
  for (const auto& c : cases) {
    FixedWidthBox view(kReport, kColumns, kRows);
    view.box.ScrollTo({view.box.Report().UnitAt(c.top), 0});
    const CReportBox::CharacterPlace place = view.box.PlaceOfCharacter(c.offset);
    EXPECT_EQ(place.row, c.row) << c.name;
    EXPECT_EQ(place.left, c.left) << c.name;
    EXPECT_EQ(place.right, c.right) << c.name;
  }
}

TEST(ReportBox, ClicksPlaceTheCaretDoubleClicksAWordTripleClicksAll) {
  // With this rule, a press 100 ms after the double click and 2 across selects all. At 600 ms, 5
  // across, or at a time earlier than the double click's, the press only places the caret.
  const CReportBox::ClickRule rule{500, 4, 4};
  const struct {
    const char* name;
    long long after;  // milliseconds between the double click and the next press
    int dx;
    bool all;
  } cases[] = {
      {"soon and close: a third click", 100, 2, true},
      {"too late", 600, 0, false},
      {"too far", 100, 5, false},
      {"earlier by the clock, as a wrapped one is", -100, 0, false},
  };
  for (const auto& c : cases) {
    FixedWidthBox view(kReport, kColumns, kRows);
    // x 1, y 5 is offset 1 on the top row, inside "Leeds", 0..5.
    view.box.DoubleClick(1, 5, 1000);
    EXPECT_EQ(view.box.Selection(), (CReportSelection{0, 5})) << c.name << ": the word";
    view.box.Press(1 + c.dx, 5, false, 1000 + c.after, rule);
    const CReportSelection expected =
        c.all ? CReportSelection{0, 59} : CReportSelection{1 + c.dx, 1 + c.dx};
    EXPECT_EQ(view.box.Selection(), expected) << c.name;
  }
  // A press on the second row, then Shift with a press on the first, extends from it.
  FixedWidthBox view(kReport, kColumns, kRows);
  // y 15 is screen row 1, the row starting at 11, so x 3 gives 14.
  view.box.Press(3, 15, false, 0, rule);
  EXPECT_EQ(view.box.Selection(), (CReportSelection{14, 14}));
  // Shift keeps 14 as the anchor and moves only the caret, to 5.
  view.box.Press(5, 5, true, 2000, rule);
  EXPECT_EQ(view.box.Selection(), (CReportSelection{14, 5}));
}

// y 25 is row 2 (start 20), so x 4 is 24. Dragging to y 30, just below the box, scrolls one row
// and lands on the fourth row from the new top, 37. Dragging to y -1 scrolls back and lands on 0.
TEST(ReportBox, DraggingSelectsAndScrollsPastAnEdge) {
  FixedWidthBox view(kReport, kColumns, kRows);
  const CReportBox::ClickRule rule;
  view.box.Press(0, 5, false, 0, rule);
  view.box.Drag(4, 25);
  EXPECT_EQ(view.box.Selection(), (CReportSelection{0, 24}));
  view.box.Drag(0, FixedWidthBox::kRowHeight * kRows);  // just below the box
  EXPECT_EQ(TopOf(view.box), std::make_pair(0LL, 1));
  EXPECT_EQ(view.box.Selection(), (CReportSelection{0, 37}));
  view.box.Drag(0, -1);
  EXPECT_EQ(TopOf(view.box), std::make_pair(0LL, 0));
  EXPECT_EQ(view.box.Selection(), (CReportSelection{0, 0}));
  view.box.Release();
  view.box.Drag(4, 25);
  EXPECT_EQ(view.box.Selection(), (CReportSelection{0, 0})) << "no drag after the release";
  view.box.DoubleClick(1, 5, 0);
  view.box.Drag(4, 25);
  EXPECT_EQ(view.box.Selection(), (CReportSelection{0, 5})) << "nor after a double click";
}

// The deltas treat 120 as one notch. In the last case, -100 is kept whole; the next -100 makes
// -200, one row down with -80 left over; the +80 then cancels that rest, so the top stays at {0,
// 1}.
TEST(ReportBox, TheWheelKeepsWhatFallsShortOfANotch) {
  const struct {
    const char* name;
    std::vector<int> deltas;
    int rowsPerNotch;
    std::pair<long long, int> top;
  } cases[] = {
      {"half a notch", {-60}, 1, {0, 0}},
      {"two halves", {-60, -60}, 1, {0, 1}},
      {"three notches of three rows, as far as it goes", {-120, -120, -120}, 3, {44, 0}},
      {"down two, up one", {-240, 120}, 1, {0, 1}},
      {"the rest kept across a turn back", {-100, -100, 80}, 1, {0, 1}},
  };
  for (const auto& c : cases) {
    FixedWidthBox view(kReport, kColumns, kRows);
    for (const int delta : c.deltas) view.box.Wheel(delta, c.rowsPerNotch);
    EXPECT_EQ(TopOf(view.box), c.top) << c.name;
  }
}

// Copy needs a non-empty selection; Select All needs a non-empty report, even with only a caret.
TEST(ReportBox, MenuOffersCopyWithASelectionAndSelectAllWithAReport) {
  const struct {
    const char* name;
    std::string report;
    CReportSelection selection;
    bool copy;
    bool selectAll;
  } cases[] = {
      {"an empty report", "", {0, 0}, false, false},
      {"a caret", kReport, {3, 3}, false, true},
      {"a selection", kReport, {3, 8}, true, true},
  };
  for (const auto& c : cases) {
    FixedWidthBox view(c.report, kColumns, kRows);
    view.box.Select(c.selection);
    EXPECT_EQ(view.box.CanCopy(), c.copy) << c.name;
    EXPECT_EQ(view.box.CanSelectAll(), c.selectAll) << c.name;
  }
}

// MoveCaret and a half notch leave a selection, a scrolled top and a wheel rest; SetReport must
// clear all three.
TEST(ReportBox, ANewReportStartsAtItsTopWithNothingSelected) {
  FixedWidthBox view(kReport, kColumns, kRows);
  view.box.MoveCaret(50, true);
  view.box.Wheel(-60, 1);
  view.box.SetReport(CReportBuffer(kReport));
  EXPECT_EQ(view.box.Selection(), CReportSelection{});
  EXPECT_EQ(TopOf(view.box), std::make_pair(0LL, 0));
  view.box.Wheel(-60, 1);
  EXPECT_EQ(TopOf(view.box), std::make_pair(0LL, 0)) << "no half notch left from before";
  EXPECT_EQ(view.box.ValueOf(59), 59) << "a small report scrolls by its bytes";
  const CReportBuffer old = view.box.SetReport(CReportBuffer("York 0-0 Bath"));
  EXPECT_EQ(old.Bytes(0, old.GetLength()), kReport) << "the replaced report comes back";
}

// Of calls layOut only for a unit it has not kept. The lambda counts those calls in made and
// returns the unit's start, so each result names its unit.
TEST(UnitLayouts, MakesEachUnitOnceAndKeepsAFewScreenfuls) {
  CUnitLayouts<int> layouts;
  int made = 0;
  const auto layOut = [&](const CReportBuffer::Unit& unit) {
    ++made;
    return static_cast<int>(unit.start);
  };
  const auto unitAt = [](long long start) { return CReportBuffer::Unit{start, start, start}; };
  EXPECT_EQ(layouts.Of(unitAt(7), layOut), 7);
  EXPECT_EQ(layouts.Of(unitAt(7), layOut), 7);
  EXPECT_EQ(made, 1);
  // New units from 100 on are added until the cache holds kMaxUnits, unit 7 among them, so made
  // reaches kMaxUnits.
  for (long long start = 100; layouts.Size() < CUnitLayouts<int>::kMaxUnits; ++start) {
    layouts.Of(unitAt(start), layOut);
  }
  EXPECT_EQ(layouts.Of(unitAt(7), layOut), 7);
  EXPECT_EQ(made, static_cast<int>(CUnitLayouts<int>::kMaxUnits)) << "still kept when full";
  // A new unit while the cache is full clears it before being stored, so unit 5000 is all that is
  // left.
  layouts.Of(unitAt(5000), layOut);
  EXPECT_EQ(layouts.Size(), 1u) << "one more starts afresh";
}

}  // namespace
