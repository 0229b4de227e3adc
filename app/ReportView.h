#pragma once

#include <QAbstractScrollArea>
#include <QTextLayout>
#include <utility>

#include "app/ReportLayout.h"
#include "dialog/ReportBox.h"
#include "dialog/ReportBoxView.h"
#include "dialog/ReportBuffer.h"

// The result box: a read-only view of a report of any size. It lays out only the lines on
// screen (a long line in units of a few kilobytes, CReportBuffer), wraps them at its right edge
// and scrolls by the report's bytes, so that neither showing nor paging through a report of
// hundreds of megabytes costs more than a screenful. What keys, clicks and the wheel do is
// CReportBox's; this view turns Qt's events into its calls and paints. To the user it is a
// read-only multi-line text box with a caret while focused, Ctrl+C and a menu of Copy and
// Select All; and to screen readers a read-only text (ReportAccessible.h).
class CReportView : public QAbstractScrollArea, private CReportBoxView {
  Q_OBJECT

 public:
  explicit CReportView(QWidget* parent = nullptr);
  ~CReportView() override;

  void SetReport(CReportBuffer report);
  const CReportBuffer& Report() const { return m_box.Report(); }

  // The whole text as shown, each line break as "\n"; and the same for the selection.
  QString toPlainText() const;
  QString selectedText() const;
  // The report made of `text` in UTF-8.
  void setPlainText(const QString& text);

  void selectAll() { m_box.SelectAll(); }
  void copy() const;
  // The selection between two byte offsets of the report; the caret goes to `position`.
  void SetSelection(long long anchor, long long position) { m_box.Select({anchor, position}); }
  long long SelectionStart() const { return m_box.Selection().Start(); }
  long long SelectionEnd() const { return m_box.Selection().End(); }
  long long CaretOffset() const { return m_box.Selection().caret; }

  // Where the character at byte `offset` is drawn, in the viewport's coordinates; empty when
  // it is not on screen. And the byte offset of the character under a point of the viewport.
  QRect CharacterRect(long long offset);
  long long CharacterAt(const QPoint& point) {
    return OffsetAt(point, QTextLine::CursorOnCharacter);
  }
  // The screen line that shows byte `offset`, as the byte offsets [start, end) of the report,
  // the line end included on a line's last screen line. Lays out that unit alone.
  std::pair<long long, long long> ScreenLineAt(long long offset) { return m_box.RowSpanAt(offset); }
  // Scrolls, when needed, until the line that holds `offset` is on screen.
  void EnsureVisible(long long offset) { m_box.EnsureVisible(offset); }

  // Where the first line on screen starts in the report.
  long long FirstVisibleOffset() const { return m_box.Top().unit.start; }
  // How many lines on screen the line (or long line's unit) at `offset` wraps into.
  int WrappedLineCount(long long offset) { return m_layout.Rows(Report().UnitAt(offset)); }
  // How many units are laid out and kept for painting.
  int LaidOutUnitCount() const { return static_cast<int>(m_layout.Size()); }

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
  // CReportBoxView
  int RowsOf(const CReportBuffer::Unit& unit) override { return m_layout.Rows(unit); }
  long long RowStart(const ScreenLine& line) override { return m_layout.RowStart(line); }
  double XOf(const ScreenLine& line, long long offset) override {
    return m_layout.XOf(line, offset);
  }
  long long OffsetAtX(const ScreenLine& line, double x) override {
    return m_layout.OffsetAtX(line, x);
  }
  long long OffsetAt(int x, int y) override { return OffsetAt(QPoint(x, y)); }
  int VisibleRows() const override;
  int Height() const override { return viewport()->height(); }
  void SelectionChanged() override;
  void Scrolled() override;

  void Relayout();
  void UpdateScrollRange();
  void OnScrollAction(int action);
  void OnScrollValue(int value);
  QRect TextArea() const;

  // The character boundary nearest to `point`, or the start of the character under it.
  long long OffsetAt(const QPoint& point,
                     QTextLine::CursorPosition mode = QTextLine::CursorBetweenCharacters);

  CReportBox m_box{*this};
  CReportLayout m_layout{m_box.Report()};
};
