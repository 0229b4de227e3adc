#pragma once

#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QTextLayout>
#include <memory>
#include <unordered_map>
#include <utility>

#include "dialog/ReportBuffer.h"
#include "dialog/ReportSelection.h"
#include "dialog/ScreenLine.h"

// The result box: a read-only view of a report of any size. It lays out only the lines on
// screen (a long line in units of a few kilobytes, CReportBuffer), wraps them at its right edge
// and scrolls by the report's bytes, so that neither showing nor paging through a report of
// hundreds of megabytes costs more than a screenful. Otherwise it is a read-only multi-line text
// box: a caret while focused; selection with the mouse (a double click a word, a triple click
// all) and the keyboard (Shift with the arrows, Home, End, Page Up and Down, Ctrl+Home/End, Ctrl
// with the arrows by word, Ctrl+A); Ctrl+C and a menu of Copy and Select All; and to screen
// readers a read-only text (ReportAccessible.h).
class CReportView : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit CReportView(QWidget* parent = nullptr);
  ~CReportView() override;

  void SetReport(CReportBuffer report);
  const CReportBuffer& Report() const { return m_report; }

  // The whole text as shown, each line break as "\n"; and the same for the selection.
  QString toPlainText() const;
  QString selectedText() const;
  // The report made of `text` in UTF-8.
  void setPlainText(const QString& text);

  void selectAll();
  void copy() const;
  // The selection between two byte offsets of the report; the caret goes to `position`.
  void SetSelection(long long anchor, long long position);
  long long SelectionStart() const { return m_selection.Start(); }
  long long SelectionEnd() const { return m_selection.End(); }
  long long CaretOffset() const { return m_selection.caret; }

  // Where the character at byte `offset` is drawn, in the viewport's coordinates; empty when
  // it is not on screen. And the byte offset of the character under a point of the viewport.
  QRect CharacterRect(long long offset);
  long long CharacterAt(const QPoint& point) {
    return OffsetAt(point, QTextLine::CursorOnCharacter);
  }
  // The screen line that shows byte `offset`, as the byte offsets [start, end) of the report,
  // the line end included on a line's last screen line. Lays out that unit alone.
  std::pair<long long, long long> ScreenLineAt(long long offset);
  // Scrolls, when needed, until the line that holds `offset` is on screen.
  void EnsureVisible(long long offset);

  // Where the first line on screen starts in the report.
  long long FirstVisibleOffset() const { return m_top.unit.start; }
  // How many lines on screen the line (or long line's unit) at `offset` wraps into.
  int WrappedLineCount(long long offset);
  // How many units are laid out and kept for painting.
  int LaidOutUnitCount() const { return static_cast<int>(m_layouts.size()); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // A screen line: line `row` of the unit's layout.
  using Place = ScreenLine;
  struct LaidOut {
    std::unique_ptr<QTextLayout> layout;
    bool oneBytePerIndex = true;  // text indexes are byte offsets from the unit's start
  };

  LaidOut& LayoutOf(const CReportBuffer::Unit& unit);
  int IndexOf(const CReportBuffer::Unit& unit, long long offset);
  long long OffsetOf(const CReportBuffer::Unit& unit, int index);
  auto RowsOf() {
    return [this](const CReportBuffer::Unit& unit) { return LayoutOf(unit).layout->lineCount(); };
  }
  Place PlaceOf(long long offset);

  void Relayout();
  void UpdateScrollRange();
  void ScrollTo(Place top);
  void ScrollLines(int lines);
  void OnScrollAction(int action);
  void OnScrollValue(int value);
  int ValueOf(long long offset) const;
  long long OffsetOfValue(int value) const;
  int VisibleLines() const;
  QRect TextArea() const;

  // The character boundary nearest to `point`, or the start of the character under it.
  long long OffsetAt(const QPoint& point,
                     QTextLine::CursorPosition mode = QTextLine::CursorBetweenCharacters);
  void MoveCaret(long long offset, bool select);
  void EnsureCaretVisible() { EnsureVisible(m_selection.caret); }
  long long VerticalMove(int lines);
  // How many screen lines `place` lies below the top one, or -1 when it is off screen.
  int ScreenRowOf(const Place& place);
  QString Decode(std::string_view bytes) const;
  QString TextOf(long long start, long long end) const;

  CReportBuffer m_report;
  bool m_utf8 = true;
  std::unordered_map<long long, LaidOut> m_layouts;  // by unit start, for the current width
  Place m_top;
  Place m_lastTop;  // the top line once the report's end is on screen
  int m_topValue = 0;
  long long m_valueScale = 1;
  CReportSelection m_selection;
  long long m_caretUnitStart = 0;  // the unit the caret is drawn in
  bool m_selecting = false;
  QElapsedTimer m_sinceDoubleClick;  // a press soon after a double click selects all
  int m_wheelRemainder = 0;
};
