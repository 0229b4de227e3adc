/*
 * Implements the result box's behaviour over a CReportBuffer. Keys, clicks, drags and wheel turns
 * all end in Select, MoveCaret or ScrollTo. These set m_selection and m_top and tell the view
 * through SelectionChanged or Scrolled. Screen lines come from the view's wrapping (RowsOf,
 * RowStart) and are walked with the ScreenLine helpers from a known line, such as the top or the
 * caret's line. Scroll-bar values are report offsets divided by m_scale.
 */
#include "dialog/ReportBox.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

// Scroll-bar steps for the whole report: half an int, so that a position plus a page never
// overflows in a toolkit's arithmetic.
constexpr long long kScrollSteps = INT_MAX / 2;

}  // namespace

CReportBuffer CReportBox::SetReport(CReportBuffer report) {
  CReportBuffer old = std::exchange(m_report, std::move(report));
  m_selection = CReportSelection();
  m_top = ScreenLine{m_report.FirstUnit(), 0};
  // Keeps every scroll value under kScrollSteps: a 3,000,000,000-byte report gives 3,000,000,000 /
  // 1,073,741,823 + 1 = 3, so its last offset maps to 1,000,000,000; any report shorter than
  // kScrollSteps gives 1.
  m_scale = m_report.GetLength() / kScrollSteps + 1;
  m_dragging = false;
  // Cleared so that a press in the new report is never taken for the third click of a double click
  // in the old one.
  m_afterDoubleClick = false;
  m_wheel = 0;
  return old;
}

void CReportBox::Select(CReportSelection selection) {
  const long long length = m_report.GetLength();
  // Both ends are clamped, so offsets from a view that lags behind the report still land inside
  // it.
  selection.anchor = std::clamp(selection.anchor, 0LL, length);
  selection.caret = std::clamp(selection.caret, 0LL, length);
  m_selection = selection;
  m_view.SelectionChanged();
}

void CReportBox::MoveCaret(long long offset, bool extend) {
  CReportSelection selection = m_selection;
  selection.MoveTo(offset, extend);
  Select(selection);
  // Uses the clamped caret, so the line brought into view is one the report has.
  EnsureVisible(m_selection.caret);
}

void CReportBox::OnKey(Key key, bool shift, bool control) {
  const long long caret = m_selection.caret;
  switch (key) {
    case Key::Left:
      if (control) return MoveCaret(PreviousWordStart(m_report, caret), shift);
      // Without Shift a selection gives way to its start, as in an edit control.
      if (!shift && !m_selection.IsEmpty()) return MoveCaret(m_selection.Start(), false);
      return MoveCaret(PreviousCharacter(m_report, caret), shift);
    case Key::Right:
      if (control) return MoveCaret(NextWordStart(m_report, caret), shift);
      if (!shift && !m_selection.IsEmpty()) return MoveCaret(m_selection.End(), false);
      return MoveCaret(NextCharacter(m_report, caret), shift);
    case Key::Up:
    case Key::Down:
      return MoveCaret(VerticalMove(key == Key::Up ? -1 : 1), shift);
    case Key::PageUp:
    case Key::PageDown: {
      // The page scrolls, and the caret goes as far on its column.
      const int rows = key == Key::PageUp ? -PageRows() : PageRows();
      // The target offset is taken before the page scrolls; MoveCaret then scrolls again only when
      // the caret still lies off screen, as it can near the report's ends, where ScrollTo stops at
      // LastTop.
      const long long to = VerticalMove(rows);
      ScrollRows(rows);
      return MoveCaret(to, shift);
    }
    case Key::Home:
      // With Control the caret goes to the report's start; otherwise to the start of its screen
      // row, not of its whole line.
      return MoveCaret(control ? 0 : RowStart(PlaceOf(caret)), shift);
    case Key::End:
      return MoveCaret(control ? m_report.GetLength() : RowEnd(PlaceOf(caret)), shift);
    case Key::SelectAll:
      return SelectAll();
  }
}

void CReportBox::Press(int x, int y, bool shift, long long time, const ClickRule& rule) {
  // A negative interval, an event time earlier than the double click, never makes a third click.
  const long long since = time - m_doubleClickTime;
  const bool third = m_afterDoubleClick && since >= 0 && since <= rule.interval &&
                     std::abs(x - m_doubleClickX) <= rule.slopX &&
                     std::abs(y - m_doubleClickY) <= rule.slopY;
  // Cleared on every press, so only the first press after a double click can be its third click.
  m_afterDoubleClick = false;
  if (third) return SelectAll();
  m_dragging = true;
  MoveCaret(m_view.OffsetAt(x, y), shift);
}

void CReportBox::DoubleClick(int x, int y, long long time) {
  m_dragging = false;
  m_afterDoubleClick = true;
  m_doubleClickTime = time;
  m_doubleClickX = x;
  m_doubleClickY = y;
  Select(WordAt(m_report, m_view.OffsetAt(x, y)));
}

void CReportBox::Drag(int x, int y) {
  // Moves with no press under way, after Release or after a double click, change nothing.
  if (!m_dragging) return;
  // Each drag event past an edge scrolls one row, then the caret follows the point while the
  // anchor stays.
  if (y < 0) ScrollRows(-1);
  if (y >= m_view.Height()) ScrollRows(1);
  Select({m_selection.anchor, m_view.OffsetAt(x, y)});
}

void CReportBox::Wheel(int delta, int rowsPerNotch) {
  // Partial turns add up: two deltas of 60 make one notch and scroll up rowsPerNotch rows; -180
  // gives -1 notch (integer division truncates) and leaves -60 for the next turn.
  m_wheel += delta;
  const int notches = m_wheel / kWheelNotch;
  m_wheel -= notches * kWheelNotch;
  if (notches != 0) ScrollRows(-notches * rowsPerNotch);
}

ScreenLine CReportBox::LastTop() { return LastPageTop(m_report, m_view.VisibleRows(), RowsOf()); }

void CReportBox::ScrollTo(ScreenLine top) {
  const ScreenLine last = LastTop();
  // A top past the last page's top is pulled back to it.
  m_top = last.IsBefore(top) ? last : top;
  m_view.Scrolled();
}

void CReportBox::ScrollRows(int rows) {
  ScrollTo(MoveScreenLines(m_report, m_top, rows, RowsOf()));
}

// At least one row, so a box that shows a single row still moves by a page.
int CReportBox::PageRows() const { return std::max(1, m_view.VisibleRows() - 1); }

void CReportBox::Scroll(Step step) {
  switch (step) {
    case Step::RowUp:
      return ScrollRows(-1);
    case Step::RowDown:
      return ScrollRows(1);
    case Step::PageUp:
      return ScrollRows(-PageRows());
    case Step::PageDown:
      return ScrollRows(PageRows());
  }
}

int CReportBox::PageValue() const {
  const int rows = m_view.VisibleRows();
  // perRow * rows comes to about a fortieth of the report whatever the height: 4,000,000 bytes
  // over 20 rows gives 5,000 per row and a page of 100,000 bytes.
  const long long perRow = std::max(1LL, m_report.GetLength() / 40 / rows);
  return std::max(1, ValueOf(perRow * rows));
}

void CReportBox::ScrollToValue(int value) {
  // The value is turned back into bytes, and the top becomes the first row of the unit holding
  // them.
  ScrollTo(ScreenLine{m_report.UnitAt(static_cast<long long>(value) * m_scale), 0});
}

void CReportBox::EnsureVisible(long long offset) {
  const ScreenLine line = PlaceOf(offset);
  if (line.IsBefore(m_top)) return ScrollTo(line);
  const int rows = m_view.VisibleRows();
  // bottom is the last whole row on screen; a line below it is brought to that row by moving rows
  // - 1 lines up from it.
  const ScreenLine bottom = MoveScreenLines(m_report, m_top, rows - 1, RowsOf());
  if (bottom.IsBefore(line)) ScrollTo(MoveScreenLines(m_report, line, 1 - rows, RowsOf()));
}

ScreenLine CReportBox::PlaceOf(long long offset) {
  ScreenLine line{m_report.UnitAt(offset), 0};
  const int rows = m_view.RowsOf(line.unit);
  while (line.row + 1 < rows && m_view.RowStart({line.unit, line.row + 1}) <= offset) ++line.row;
  return line;
}

int CReportBox::ScreenRowOf(const ScreenLine& line) {
  if (line.IsBefore(m_top)) return -1;
  ScreenLine shown = m_top;
  // The row below the last whole one is partly on screen.
  for (int row = 0; row <= m_view.VisibleRows(); ++row) {
    if (shown.unit.start == line.unit.start && shown.row == line.row) return row;
    if (!NextScreenLine(m_report, shown, RowsOf())) break;
  }
  return -1;
}

ScreenLine CReportBox::LineAtRow(int row) {
  return MoveScreenLines(m_report, m_top, std::max(0, row), RowsOf());
}

CReportBox::CharacterPlace CReportBox::PlaceOfCharacter(long long offset) {
  const ScreenLine line = PlaceOf(offset);
  const int row = ScreenRowOf(line);
  // The default place, row -1, stands for a character off screen.
  if (row < 0) return CharacterPlace{};
  return CharacterPlace{row, m_view.XOf(line, offset),
                        m_view.XOf(line, NextCharacter(m_report, offset))};
}

long long CReportBox::RowEnd(const ScreenLine& line) {
  // The unit's last row ends at the unit's end; any other row ends one character before the next
  // row starts.
  if (line.row + 1 >= m_view.RowsOf(line.unit)) return line.unit.end;
  return PreviousCharacter(m_report, m_view.RowStart({line.unit, line.row + 1}));
}

std::pair<long long, long long> CReportBox::RowSpanAt(long long offset) {
  const ScreenLine line = PlaceOf(offset);
  const long long start = m_view.RowStart(line);
  if (line.row + 1 < m_view.RowsOf(line.unit)) {
    return {start, m_view.RowStart({line.unit, line.row + 1})};
  }
  // A unit that wraps on into another unit ends at its own end; a line's last unit takes its line
  // end too, and nextLine is clamped because the report's last line has nextLine past the length.
  if (!line.unit.EndsLine()) return {start, line.unit.end};
  return {start, std::min(line.unit.nextLine, m_report.GetLength())};
}

// The caret `rows` screen lines up or down, as near its column as the line there allows.
long long CReportBox::VerticalMove(int rows) {
  // The column is measured on the caret's own row and looked for again on the row `rows` away, so
  // a run of Up or Down keys drifts with each row's characters.
  const ScreenLine from = PlaceOf(m_selection.caret);
  const double x = m_view.XOf(from, m_selection.caret);
  return m_view.OffsetAtX(MoveScreenLines(m_report, from, rows, RowsOf()), x);
}
