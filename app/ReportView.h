#pragma once

#include <QAbstractScrollArea>
#include <QTextLayout>
#include <memory>
#include <unordered_map>

#include "dialog/ReportBuffer.h"
#include "dialog/ScreenLine.h"

// The result box: a read-only view of a report of any size. It lays out only the lines on
// screen (a long line in units of a few kilobytes, CReportBuffer), wraps them at its right edge
// and scrolls by the report's bytes, so that neither showing nor paging through a report of
// hundreds of megabytes costs more than a screenful. The user selects with the mouse and the
// keyboard and copies the selection, as in a read-only multi-line edit control.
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
  long long SelectionStart() const { return std::min(m_selectionAnchor, m_caret); }
  long long SelectionEnd() const { return std::max(m_selectionAnchor, m_caret); }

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

  long long OffsetAt(const QPoint& point);
  void MoveCaret(long long offset, bool select);
  void EnsureCaretVisible();
  long long NextCharacter(long long offset) const;
  long long PreviousCharacter(long long offset) const;
  long long VerticalMove(int lines);
  QString Decode(std::string_view bytes) const;
  QString TextOf(long long start, long long end) const;

  CReportBuffer m_report;
  bool m_utf8 = true;
  std::unordered_map<long long, LaidOut> m_layouts;  // by unit start, for the current width
  Place m_top;
  Place m_lastTop;  // the top line once the report's end is on screen
  int m_topValue = 0;
  long long m_valueScale = 1;
  long long m_selectionAnchor = 0;
  long long m_caret = 0;
  long long m_caretUnitStart = 0;  // the unit the caret is drawn in
  bool m_selecting = false;
  int m_wheelRemainder = 0;
};
