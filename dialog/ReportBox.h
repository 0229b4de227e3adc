#pragma once

#include <utility>

#include "dialog/ReportBoxView.h"
#include "dialog/ReportBuffer.h"
#include "dialog/ReportSelection.h"
#include "dialog/ScreenLine.h"

// The result box's behaviour, whatever toolkit draws it: where each key, click, drag and turn
// of the wheel leaves the selection and the top line, and what its menu offers. A box turns its
// toolkit's events into these calls and draws what Selection() and Top() say; how it wraps and
// measures text it tells through CReportBoxView.
class CReportBox {
 public:
  enum class Key { Left, Right, Up, Down, PageUp, PageDown, Home, End, SelectAll };
  // When two clicks make a double click, as the system says: a press within `interval`
  // milliseconds of the double click, and as close as the slops, is a third click.
  struct ClickRule {
    long long interval = 500;
    int slopX = 4;
    int slopY = 4;
  };
  // The wheel's unit: one notch.
  static constexpr int kWheelNotch = 120;

  explicit CReportBox(CReportBoxView& view) : m_view(view) {}
  CReportBox(const CReportBox&) = delete;
  CReportBox& operator=(const CReportBox&) = delete;

  // A new report from its start, nothing selected; the view then draws everything anew. Gives
  // back the report it replaces.
  CReportBuffer SetReport(CReportBuffer report);
  const CReportBuffer& Report() const { return m_report; }
  const CReportSelection& Selection() const { return m_selection; }
  const ScreenLine& Top() const { return m_top; }

  // The selection clamped to the report, without scrolling.
  void Select(CReportSelection selection);
  void SelectAll() { Select(WholeReport(m_report)); }
  // The caret at `offset`, the anchor kept with `extend`, and the caret in view.
  void MoveCaret(long long offset, bool extend);
  void OnKey(Key key, bool shift, bool control);

  // The mouse. A press places the caret (extends with Shift) and starts a drag, unless it is a
  // double click's third click, which selects all; a double click selects the word there.
  // `time` is the event's, in milliseconds.
  void Press(int x, int y, bool shift, long long time, const ClickRule& rule);
  void DoubleClick(int x, int y, long long time);
  // A drag past the top or bottom edge scrolls on by a row.
  void Drag(int x, int y);
  void Release() { m_dragging = false; }
  // Wheel turns of `delta` (kWheelNotch a notch, up when positive), kept until they make a notch.
  void Wheel(int delta, int rowsPerNotch);

  // What the box's menu offers: Copy with a selection, Select All with a report.
  bool CanCopy() const { return !m_selection.IsEmpty(); }
  bool CanSelectAll() const { return !m_report.IsEmpty(); }

  // Scrolling. Nothing goes past the top line that shows the report's last line at the bottom.
  void ScrollTo(ScreenLine top);
  void ScrollRows(int rows);
  // The rows a page key or click moves: a screenful less one, as an edit control.
  int PageRows() const;
  // What a scroll bar's arrows and track do: a row, or a page of PageRows, up or down.
  enum class Step { RowUp, RowDown, PageUp, PageDown };
  void Scroll(Step step);
  ScreenLine LastTop();
  // After the view's width or font changed: the top line's unit stays on top.
  void Relaid() { ScrollTo(ScreenLine{m_report.UnitAt(m_top.unit.start), 0}); }
  // Scrolls, when needed, until the line that holds `offset` is on screen.
  void EnsureVisible(long long offset);

  // A scroll bar's position of an offset and back: the report's bytes scaled to fit an int
  // with room to spare for a toolkit's page arithmetic.
  int ValueOf(long long offset) const { return static_cast<int>(offset / m_scale); }
  void ScrollToValue(int value);
  // The bar's last position, the last page's top line; and its page, about the share of the
  // report one screen shows, reckoned from the report's length alone so that it costs no layout.
  int LastValue() { return ValueOf(LastTop().unit.start); }
  int PageValue() const;

  // The screen line that holds `offset` (at a wrap, the line it starts); its row on screen,
  // the top one 0, or -1 when off screen; and the line `row` rows below the top.
  ScreenLine PlaceOf(long long offset);
  int ScreenRowOf(const ScreenLine& line);
  ScreenLine LineAtRow(int row);
  // Where the character at `offset` is drawn: its screen row (-1 when off screen) and how far
  // from the left its left and right edges stand.
  struct CharacterPlace {
    int row = -1;
    double left = 0;
    double right = 0;
  };
  CharacterPlace PlaceOfCharacter(long long offset);
  // Where Home and End go: a wrapped line ends before the space where it wraps.
  long long RowStart(const ScreenLine& line) { return m_view.RowStart(line); }
  long long RowEnd(const ScreenLine& line);
  // The bytes [start, end) of the screen line that holds `offset`, a line's last row with its
  // line end: what a screen reader reads as a line.
  std::pair<long long, long long> RowSpanAt(long long offset);

 private:
  auto RowsOf() {
    return [this](const CReportBuffer::Unit& unit) { return m_view.RowsOf(unit); };
  }
  long long VerticalMove(int rows);

  CReportBoxView& m_view;
  CReportBuffer m_report;
  CReportSelection m_selection;
  ScreenLine m_top;
  long long m_scale = 1;  // report bytes per scroll-bar step
  bool m_dragging = false;
  bool m_afterDoubleClick = false;
  long long m_doubleClickTime = 0;
  int m_doubleClickX = 0;
  int m_doubleClickY = 0;
  int m_wheel = 0;  // turns short of a notch
};
