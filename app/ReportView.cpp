/*
 * Draws the result box and passes its input to m_box: key, mouse, wheel and scroll-bar steps all
 * become box calls. m_layout supplies the wrapped QTextLayouts that painting and hit-testing read,
 * one per unit. After a new report, a resize or a font change, the layouts and the scroll range
 * are rebuilt before anything is painted. Selection changes repaint the box and are passed on to
 * screen readers through CReportAccessible.
 */
#include "app/ReportView.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextOption>
#include <algorithm>
#include <chrono>
#include <new>

#include "app/ReportAccessible.h"
#include "app/ReportText.h"
#include "text/Utf8Text.h"

namespace {

// As the multi-line edit control the box replaces: a small margin around the text.
constexpr int kMargin = 4;

// For the third click of a triple click: a monotonic clock in milliseconds.
long long Now() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

CReportView::CReportView(QWidget* parent) : QAbstractScrollArea(parent) {
  // The factory goes in before Qt asks for this widget's accessible interface.
  CReportAccessible::InstallFactory();
  setFocusPolicy(Qt::StrongFocus);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // No horizontal scroll bar: lines wrap at the text area's width instead.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  viewport()->setCursor(Qt::IBeamCursor);
  viewport()->setBackgroundRole(QPalette::Base);
  connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, &CReportView::OnScrollAction);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CReportView::OnScrollValue);
  // The layout gets the box's font and width before SetReport, so the first layouts use them.
  m_layout.Reformat(font(), TextArea().width(), fontMetrics().lineSpacing());
  SetReport(CReportBuffer());
}

CReportView::~CReportView() = default;

void CReportView::SetReport(CReportBuffer report) {
  // The old report is kept until the notification, which reads text from both reports.
  const CReportBuffer old = m_box.SetReport(std::move(report));
  // Layouts of the old report are dropped before the scroll range and painting ask for any.
  m_layout.Restart();
  UpdateScrollRange();
  Scrolled();
  SelectionChanged();
  CReportAccessible::NotifyReportReplaced(this, old);
}

void CReportView::setPlainText(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  // The QString becomes UTF-8 bytes, which the buffer takes like any report's bytes.
  SetReport(CReportBuffer(std::string_view(bytes.constData(), std::size_t(bytes.size()))));
}

QString CReportView::toPlainText() const {
  return ReportRangeText(Report(), 0, Report().GetLength());
}

QString CReportView::selectedText() const {
  return ReportRangeText(Report(), SelectionStart(), SelectionEnd());
}

void CReportView::copy() const {
  if (!m_box.CanCopy()) return;
  try {
    QApplication::clipboard()->setText(selectedText());
  } catch (const std::bad_alloc&) {
    QApplication::beep();  // too much to copy: the clipboard keeps what it had
  }
}

void CReportView::SelectionChanged() {
  viewport()->update();
  CReportAccessible::NotifySelectionMoved(this);
}

void CReportView::Scrolled() {
  // The scroll bar follows the first visible offset, mapped to a bar value by the box.
  verticalScrollBar()->setValue(m_box.ValueOf(FirstVisibleOffset()));
  viewport()->update();
}

QRect CReportView::TextArea() const {
  return viewport()->rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
}

int CReportView::VisibleRows() const {
  // At least one row, even when the area is shorter than a line.
  return std::max(1, TextArea().height() / fontMetrics().lineSpacing());
}

void CReportView::Relayout() {
  m_layout.Reformat(font(), TextArea().width(), fontMetrics().lineSpacing());
  UpdateScrollRange();
  m_box.Relaid();
}

void CReportView::UpdateScrollRange() {
  QScrollBar* bar = verticalScrollBar();
  // Blocked so that setting the range emits no valueChanged, which OnScrollValue would take for a
  // scroll.
  const QSignalBlocker blocker(bar);
  bar->setRange(0, m_box.LastValue());
  bar->setPageStep(m_box.PageValue());
  bar->setSingleStep(1);
}

void CReportView::OnScrollAction(int action) {
  using Step = CReportBox::Step;
  static const std::pair<int, Step> kSteps[] = {
      {QAbstractSlider::SliderSingleStepSub, Step::RowUp},
      {QAbstractSlider::SliderSingleStepAdd, Step::RowDown},
      {QAbstractSlider::SliderPageStepSub, Step::PageUp},
      {QAbstractSlider::SliderPageStepAdd, Step::PageDown},
  };
  // A move of the slider is none of these: its value says where.
  for (const auto& [qtAction, step] : kSteps) {
    if (action != qtAction) continue;
    m_box.Scroll(step);
    // The slider is put where the box actually ended up after the step.
    verticalScrollBar()->setSliderPosition(m_box.ValueOf(FirstVisibleOffset()));
  }
}

void CReportView::OnScrollValue(int value) {
  // Values the box itself produced are skipped, so Scrolled's setValue does not loop back; any
  // other value, such as from dragging the slider, scrolls the box.
  if (value != m_box.ValueOf(FirstVisibleOffset())) m_box.ScrollToValue(value);
}

void CReportView::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  const QRect area = TextArea();
  const int spacing = fontMetrics().lineSpacing();
  QTextLayout::FormatRange selection;
  selection.format.setBackground(palette().brush(QPalette::Highlight));
  selection.format.setForeground(palette().brush(QPalette::HighlightedText));
  painter.setPen(palette().color(QPalette::Text));
  const long long caretUnit = Report().UnitAt(CaretOffset()).start;
  // Drawing starts above the area by the top unit's hidden rows: with row 2 and a spacing of 15, y
  // begins 30 pixels above the top.
  int y = area.top() - m_box.Top().row * spacing;
  CReportBuffer::Unit unit = m_box.Top().unit;
  do {
    CReportLayout::LaidOut& laidOut = m_layout.Of(unit);
    QList<QTextLayout::FormatRange> selections;
    // Only units the selection overlaps get a format range, its ends converted to this unit's
    // indexes, which IndexOf clamps to the unit.
    if (SelectionStart() < unit.end && SelectionEnd() > unit.start) {
      selection.start = m_layout.IndexOf(unit, SelectionStart());
      selection.length = m_layout.IndexOf(unit, SelectionEnd()) - selection.start;
      selections.append(selection);
    }
    const QPointF origin(area.left(), y);
    laidOut.layout->draw(&painter, origin, selections);
    // The caret is drawn only while the box has focus, in the unit whose start matches the caret's
    // unit.
    if (hasFocus() && unit.start == caretUnit) {
      laidOut.layout->drawCursor(&painter, origin, m_layout.IndexOf(unit, CaretOffset()));
    }
    // Each unit moves y down by its rows; the loop ends past the bottom or after the last unit.
    y += laidOut.layout->lineCount() * spacing;
  } while (y < area.bottom() && Report().NextUnit(unit));
}

void CReportView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  Relayout();
}

void CReportView::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  if (event->type() == QEvent::FontChange) Relayout();
}

long long CReportView::OffsetAt(const QPoint& point, QTextLine::CursorPosition mode) {
  const QRect area = TextArea();
  // Points above the text area take row 0; rows count down from the area's top.
  const int row =
      point.y() < area.top() ? 0 : (point.y() - area.top()) / fontMetrics().lineSpacing();
  const ScreenLine line = m_box.LineAtRow(row);
  return m_layout.OffsetAtX(line, point.x() - area.left(), mode);
}

QRect CReportView::CharacterRect(long long offset) {
  const CReportBox::CharacterPlace place = m_box.PlaceOfCharacter(offset);
  // A negative row means the character is not on screen.
  if (place.row < 0) return QRect();
  const QRect area = TextArea();
  const int spacing = fontMetrics().lineSpacing();
  // A zero-width character still gets a rect one pixel wide.
  return QRect(area.left() + int(place.left), area.top() + place.row * spacing,
               std::max(1, int(place.right - place.left)), spacing);
}

void CReportView::keyPressEvent(QKeyEvent* event) {
  // Copy and Select All are matched by key sequence before the plain key table.
  if (event == QKeySequence::Copy) {
    copy();
    return;
  }
  if (event == QKeySequence::SelectAll) {
    m_box.OnKey(CReportBox::Key::SelectAll, false, false);
    return;
  }
  using Key = CReportBox::Key;
  static const std::pair<int, Key> kKeys[] = {
      {Qt::Key_Left, Key::Left}, {Qt::Key_Right, Key::Right},   {Qt::Key_Up, Key::Up},
      {Qt::Key_Down, Key::Down}, {Qt::Key_PageUp, Key::PageUp}, {Qt::Key_PageDown, Key::PageDown},
      {Qt::Key_Home, Key::Home}, {Qt::Key_End, Key::End},
  };
  for (const auto& [qtKey, key] : kKeys) {
    if (event->key() != qtKey) continue;
    // Shift and Ctrl go to the box with the key.
    m_box.OnKey(key, event->modifiers() & Qt::ShiftModifier,
                event->modifiers() & Qt::ControlModifier);
    return;
  }
  // Enter, Escape and the rest are the dialog's.
  event->ignore();
}

void CReportView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const int slop = QApplication::styleHints()->mouseDoubleClickDistance();
  const QPoint point = event->position().toPoint();
  // The box gets the time, the double-click interval and the distance so that it can tell a third
  // click from a new one.
  m_box.Press(point.x(), point.y(), event->modifiers() & Qt::ShiftModifier, Now(),
              {QApplication::doubleClickInterval(), slop, slop});
}

void CReportView::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return;
  const QPoint point = event->position().toPoint();
  m_box.Drag(point.x(), point.y());
}

void CReportView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) m_box.Release();
}

void CReportView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint point = event->position().toPoint();
  m_box.DoubleClick(point.x(), point.y(), Now());
}

void CReportView::wheelEvent(QWheelEvent* event) {
  // The wheel's vertical angle and the system's lines per notch go to the box to scroll by.
  m_box.Wheel(event->angleDelta().y(), QApplication::wheelScrollLines());
  event->accept();
}

void CReportView::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  // Each menu entry is enabled only when the box says its action can run.
  menu.addAction(tr("&Copy"), this, &CReportView::copy)->setEnabled(m_box.CanCopy());
  menu.addSeparator();
  menu.addAction(tr("Select All"), this, &CReportView::selectAll)->setEnabled(m_box.CanSelectAll());
  menu.exec(event->globalPos());
}

void CReportView::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  // Repainted so that the caret appears; the same happens on losing focus.
  viewport()->update();
}

void CReportView::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  viewport()->update();
}
