#include "app/ReportView.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTextOption>
#include <algorithm>
#include <climits>
#include <new>

#include "app/ReportAccessible.h"
#include "text/Utf8Text.h"

namespace {

// As the multi-line edit control the box replaces: a small margin around the text.
constexpr int kMargin = 4;
// Laid-out units kept beyond a screenful before the cache starts afresh.
constexpr std::size_t kMaxLaidOut = 512;

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

bool IsAscii(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(),
                     [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

// The text without the CR of each CR LF, which shows as one line break.
std::string WithoutCarriageReturns(std::string bytes) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    bytes[kept++] = bytes[i];
  }
  bytes.resize(kept);
  return bytes;
}

}  // namespace

CReportView::CReportView(QWidget* parent) : QAbstractScrollArea(parent) {
  static const bool accessible = [] {
    QAccessible::installFactory(&CReportAccessible::Factory);
    return true;
  }();
  (void)accessible;
  setFocusPolicy(Qt::StrongFocus);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  viewport()->setCursor(Qt::IBeamCursor);
  viewport()->setBackgroundRole(QPalette::Base);
  connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, &CReportView::OnScrollAction);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CReportView::OnScrollValue);
  SetReport(CReportBuffer());
}

CReportView::~CReportView() = default;

void CReportView::SetReport(CReportBuffer report) {
  const CReportBuffer old = std::exchange(m_report, std::move(report));
  m_utf8 = m_report.IsUtf8();
  m_valueScale = std::max(1ll, m_report.GetLength() / (INT_MAX / 2) + 1);
  m_layouts.clear();
  m_selection = CReportSelection();
  m_caretUnitStart = 0;
  m_top = Place{m_report.FirstUnit(), 0};
  UpdateScrollRange();
  ScrollTo(m_top);
  CReportAccessible::NotifyReportReplaced(this, old);
}

void CReportView::setPlainText(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  SetReport(CReportBuffer(std::string_view(bytes.constData(), std::size_t(bytes.size()))));
}

QString CReportView::Decode(std::string_view bytes) const {
  if (!m_utf8) return QString::fromStdString(Windows1252ToUtf8(bytes));
  // A byte order mark inside the report is a character like any other.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
  return utf8(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

QString CReportView::TextOf(long long start, long long end) const {
  return Decode(WithoutCarriageReturns(m_report.Bytes(start, end)));
}

QString CReportView::toPlainText() const { return TextOf(0, m_report.GetLength()); }

QString CReportView::selectedText() const { return TextOf(SelectionStart(), SelectionEnd()); }

void CReportView::selectAll() { SetSelection(0, m_report.GetLength()); }

void CReportView::copy() const {
  if (SelectionStart() == SelectionEnd()) return;
  try {
    QApplication::clipboard()->setText(selectedText());
  } catch (const std::bad_alloc&) {
    QApplication::beep();  // too much to copy: the clipboard keeps what it had
  }
}

void CReportView::SetSelection(long long anchor, long long position) {
  m_selection.anchor = std::clamp(anchor, 0ll, m_report.GetLength());
  m_selection.caret = std::clamp(position, 0ll, m_report.GetLength());
  m_caretUnitStart = m_report.UnitAt(m_selection.caret).start;
  viewport()->update();
  if (!QAccessible::isActive()) return;
  const int caret = int(std::min<long long>(m_report.TextIndexOf(m_selection.caret), INT_MAX));
  QAccessibleTextCursorEvent moved(this, caret);
  QAccessible::updateAccessibility(&moved);
  QAccessibleTextSelectionEvent selected(
      this, int(std::min<long long>(m_report.TextIndexOf(SelectionStart()), INT_MAX)),
      int(std::min<long long>(m_report.TextIndexOf(SelectionEnd()), INT_MAX)));
  QAccessible::updateAccessibility(&selected);
}

QRect CReportView::TextArea() const {
  return viewport()->rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
}

int CReportView::VisibleLines() const {
  return std::max(1, TextArea().height() / fontMetrics().lineSpacing());
}

CReportView::LaidOut& CReportView::LayoutOf(const CReportBuffer::Unit& unit) {
  auto found = m_layouts.find(unit.start);
  if (found != m_layouts.end()) return found->second;
  if (m_layouts.size() > kMaxLaidOut) m_layouts.clear();
  const std::string_view bytes = m_report.LineBytes(unit.start, unit.end);
  LaidOut laidOut;
  laidOut.oneBytePerIndex = !m_utf8 || IsAscii(bytes);
  laidOut.layout = std::make_unique<QTextLayout>(Decode(bytes), font());
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  laidOut.layout->setTextOption(option);
  laidOut.layout->setCacheEnabled(true);
  const int width = std::max(1, TextArea().width());
  const int spacing = fontMetrics().lineSpacing();
  laidOut.layout->beginLayout();
  for (int y = 0;; y += spacing) {
    QTextLine line = laidOut.layout->createLine();
    if (!line.isValid()) break;
    line.setLineWidth(width);
    line.setPosition(QPointF(0, y));
  }
  laidOut.layout->endLayout();
  return m_layouts.emplace(unit.start, std::move(laidOut)).first->second;
}

int CReportView::WrappedLineCount(long long offset) {
  return LayoutOf(m_report.UnitAt(offset)).layout->lineCount();
}

// Byte offsets and text indexes differ only for UTF-8 beyond ASCII: one index for each
// character of up to three bytes, two for one of four.
int CReportView::IndexOf(const CReportBuffer::Unit& unit, long long offset) {
  offset = std::clamp(offset, unit.start, unit.end);
  if (LayoutOf(unit).oneBytePerIndex) return int(offset - unit.start);
  int index = 0;
  for (char byte : m_report.LineBytes(unit.start, offset)) {
    if (!IsContinuation(byte)) index += static_cast<unsigned char>(byte) >= 0xF0 ? 2 : 1;
  }
  return index;
}

long long CReportView::OffsetOf(const CReportBuffer::Unit& unit, int index) {
  if (LayoutOf(unit).oneBytePerIndex) return std::min(unit.start + index, unit.end);
  const std::string_view bytes = m_report.LineBytes(unit.start, unit.end);
  int at = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (IsContinuation(bytes[i])) continue;
    if (at >= index) return unit.start + static_cast<long long>(i);
    at += static_cast<unsigned char>(bytes[i]) >= 0xF0 ? 2 : 1;
  }
  return unit.end;
}

CReportView::Place CReportView::PlaceOf(long long offset) {
  const CReportBuffer::Unit unit = m_report.UnitAt(offset);
  const QTextLine line = LayoutOf(unit).layout->lineForTextPosition(IndexOf(unit, offset));
  return Place{unit, line.isValid() ? line.lineNumber() : 0};
}

void CReportView::Relayout() {
  m_layouts.clear();
  m_top = Place{m_report.UnitAt(m_top.unit.start), 0};
  UpdateScrollRange();
  ScrollTo(m_top);
}

void CReportView::UpdateScrollRange() {
  m_lastTop = LastPageTop(m_report, VisibleLines(), RowsOf());
  QScrollBar* bar = verticalScrollBar();
  const QSignalBlocker blocker(bar);
  bar->setRange(0, ValueOf(m_lastTop.unit.start));
  // The slider shows about the share of the report on one screen.
  const long long perLine = std::max(1ll, m_report.GetLength() / 40 / std::max(1, VisibleLines()));
  bar->setPageStep(
      int(std::clamp(perLine * VisibleLines() / m_valueScale, 1ll, (long long)INT_MAX)));
  bar->setSingleStep(1);
}

int CReportView::ValueOf(long long offset) const { return int(offset / m_valueScale); }

long long CReportView::OffsetOfValue(int value) const { return value * m_valueScale; }

void CReportView::ScrollTo(Place top) {
  if (m_lastTop.IsBefore(top)) top = m_lastTop;
  m_top = top;
  m_topValue = ValueOf(m_top.unit.start);
  verticalScrollBar()->setValue(m_topValue);
  viewport()->update();
}

void CReportView::ScrollLines(int lines) {
  ScrollTo(MoveScreenLines(m_report, m_top, lines, RowsOf()));
}

void CReportView::OnScrollAction(int action) {
  const int page = std::max(1, VisibleLines() - 1);
  switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
      ScrollLines(1);
      break;
    case QAbstractSlider::SliderSingleStepSub:
      ScrollLines(-1);
      break;
    case QAbstractSlider::SliderPageStepAdd:
      ScrollLines(page);
      break;
    case QAbstractSlider::SliderPageStepSub:
      ScrollLines(-page);
      break;
    default:
      return;  // a move of the slider: its value says where
  }
  verticalScrollBar()->setSliderPosition(m_topValue);
}

void CReportView::OnScrollValue(int value) {
  if (value == m_topValue) return;
  ScrollTo(Place{m_report.UnitAt(OffsetOfValue(value)), 0});
}

void CReportView::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  const QRect area = TextArea();
  const int spacing = fontMetrics().lineSpacing();
  QTextLayout::FormatRange selection;
  selection.format.setBackground(palette().brush(QPalette::Highlight));
  selection.format.setForeground(palette().brush(QPalette::HighlightedText));
  painter.setPen(palette().color(QPalette::Text));
  int y = area.top() - m_top.row * spacing;
  CReportBuffer::Unit unit = m_top.unit;
  do {
    LaidOut& laidOut = LayoutOf(unit);
    QList<QTextLayout::FormatRange> selections;
    if (SelectionStart() < unit.end && SelectionEnd() > unit.start) {
      selection.start = IndexOf(unit, SelectionStart());
      selection.length = IndexOf(unit, SelectionEnd()) - selection.start;
      selections.append(selection);
    }
    const QPointF origin(area.left(), y);
    laidOut.layout->draw(&painter, origin, selections);
    if (hasFocus() && unit.start == m_caretUnitStart) {
      laidOut.layout->drawCursor(&painter, origin, IndexOf(unit, m_selection.caret));
    }
    y += laidOut.layout->lineCount() * spacing;
  } while (y < area.bottom() && m_report.NextUnit(unit));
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
  const int spacing = fontMetrics().lineSpacing();
  Place place = m_top;
  for (int y = area.top(); y + spacing <= point.y() && NextScreenLine(m_report, place, RowsOf());
       y += spacing) {
  }
  const QTextLine line = LayoutOf(place.unit).layout->lineAt(place.row);
  return OffsetOf(place.unit, line.xToCursor(point.x() - area.left(), mode));
}

// The caret `lines` screen lines up or down, as near its column as the line allows.
long long CReportView::VerticalMove(int lines) {
  Place place = PlaceOf(m_selection.caret);
  const QTextLine from = LayoutOf(place.unit).layout->lineAt(place.row);
  const qreal x = from.cursorToX(IndexOf(place.unit, m_selection.caret));
  place = MoveScreenLines(m_report, place, lines, RowsOf());
  const QTextLine to = LayoutOf(place.unit).layout->lineAt(place.row);
  return OffsetOf(place.unit, to.xToCursor(x));
}

void CReportView::MoveCaret(long long offset, bool select) {
  SetSelection(select ? m_selection.anchor : offset, offset);
  EnsureCaretVisible();
}

void CReportView::EnsureVisible(long long offset) {
  const Place place = PlaceOf(offset);
  if (place.IsBefore(m_top)) {
    ScrollTo(place);
    return;
  }
  const Place bottom = MoveScreenLines(m_report, m_top, VisibleLines() - 1, RowsOf());
  if (!bottom.IsBefore(place)) return;
  ScrollTo(MoveScreenLines(m_report, place, 1 - VisibleLines(), RowsOf()));
}

int CReportView::ScreenRowOf(const Place& place) {
  if (place.IsBefore(m_top)) return -1;
  Place line = m_top;
  const int lines = VisibleLines();
  for (int row = 0; row <= lines; ++row) {
    if (line.unit.start == place.unit.start && line.row == place.row) return row;
    if (!NextScreenLine(m_report, line, RowsOf())) break;
  }
  return -1;
}

std::pair<long long, long long> CReportView::ScreenLineAt(long long offset) {
  const Place place = PlaceOf(offset);
  const QTextLayout& layout = *LayoutOf(place.unit).layout;
  const QTextLine line = layout.lineAt(place.row);
  if (!line.isValid()) return {place.unit.start, place.unit.end};
  const long long start = OffsetOf(place.unit, line.textStart());
  long long end = OffsetOf(place.unit, line.textStart() + line.textLength());
  if (place.row + 1 >= layout.lineCount() && place.unit.EndsLine()) {
    end = std::min(place.unit.nextLine, m_report.GetLength());
  }
  return {start, end};
}

QRect CReportView::CharacterRect(long long offset) {
  const Place place = PlaceOf(offset);
  const int row = ScreenRowOf(place);
  if (row < 0) return QRect();
  const QTextLine line = LayoutOf(place.unit).layout->lineAt(place.row);
  const int index = IndexOf(place.unit, offset);
  const qreal left = line.cursorToX(index);
  const qreal right = line.cursorToX(IndexOf(place.unit, NextCharacter(m_report, offset)));
  const QRect area = TextArea();
  const int spacing = fontMetrics().lineSpacing();
  return QRect(area.left() + int(left), area.top() + row * spacing, std::max(1, int(right - left)),
               spacing);
}

void CReportView::keyPressEvent(QKeyEvent* event) {
  if (event == QKeySequence::Copy) {
    copy();
    return;
  }
  if (event == QKeySequence::SelectAll) {
    selectAll();
    return;
  }
  const bool select = event->modifiers() & Qt::ShiftModifier;
  const bool control = event->modifiers() & Qt::ControlModifier;
  const int page = std::max(1, VisibleLines() - 1);
  switch (event->key()) {
    case Qt::Key_Right:
      if (control) {
        MoveCaret(NextWordStart(m_report, m_selection.caret), select);
      } else if (!select && !m_selection.IsEmpty()) {
        MoveCaret(SelectionEnd(), false);  // a selection gives way to its end, as in an edit
      } else {
        MoveCaret(NextCharacter(m_report, m_selection.caret), select);
      }
      return;
    case Qt::Key_Left:
      if (control) {
        MoveCaret(PreviousWordStart(m_report, m_selection.caret), select);
      } else if (!select && !m_selection.IsEmpty()) {
        MoveCaret(SelectionStart(), false);
      } else {
        MoveCaret(PreviousCharacter(m_report, m_selection.caret), select);
      }
      return;
    case Qt::Key_Down:
      MoveCaret(VerticalMove(1), select);
      return;
    case Qt::Key_Up:
      MoveCaret(VerticalMove(-1), select);
      return;
    case Qt::Key_PageDown:
      ScrollLines(page);
      MoveCaret(VerticalMove(page), select);
      return;
    case Qt::Key_PageUp:
      ScrollLines(-page);
      MoveCaret(VerticalMove(-page), select);
      return;
    case Qt::Key_Home:
    case Qt::Key_End: {
      const bool home = event->key() == Qt::Key_Home;
      if (control) {
        MoveCaret(home ? 0 : m_report.GetLength(), select);
        return;
      }
      const Place place = PlaceOf(m_selection.caret);
      const QTextLine line = LayoutOf(place.unit).layout->lineAt(place.row);
      const int index = home ? line.textStart() : line.textStart() + line.textLength();
      long long offset = OffsetOf(place.unit, index);
      // The end of a wrapped line is before the space where it wraps.
      if (!home && offset < place.unit.end && offset > place.unit.start) {
        offset = PreviousCharacter(m_report, offset);
      }
      MoveCaret(offset, select);
      return;
    }
    default:
      break;
  }
  // Enter, Escape and the rest are the dialog's.
  event->ignore();
}

void CReportView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  if (m_sinceDoubleClick.isValid() &&
      m_sinceDoubleClick.elapsed() <= QApplication::doubleClickInterval()) {
    m_sinceDoubleClick.invalidate();
    selectAll();  // the third click
    return;
  }
  const long long offset = OffsetAt(event->position().toPoint());
  SetSelection(event->modifiers() & Qt::ShiftModifier ? m_selection.anchor : offset, offset);
  m_selecting = true;
}

void CReportView::mouseMoveEvent(QMouseEvent* event) {
  if (!m_selecting || !(event->buttons() & Qt::LeftButton)) return;
  const QPoint point = event->position().toPoint();
  // Dragging past an edge scrolls on.
  if (point.y() < 0) ScrollLines(-1);
  if (point.y() > viewport()->height()) ScrollLines(1);
  SetSelection(m_selection.anchor, OffsetAt(point));
}

void CReportView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) m_selecting = false;
}

void CReportView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  m_selecting = false;
  const CReportSelection word = WordAt(m_report, OffsetAt(event->position().toPoint()));
  SetSelection(word.anchor, word.caret);
  m_sinceDoubleClick.start();
}

void CReportView::wheelEvent(QWheelEvent* event) {
  m_wheelRemainder += event->angleDelta().y();
  const int steps = m_wheelRemainder / QWheelEvent::DefaultDeltasPerStep;
  m_wheelRemainder -= steps * QWheelEvent::DefaultDeltasPerStep;
  ScrollLines(-steps * QApplication::wheelScrollLines());
  event->accept();
}

void CReportView::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  QAction* copyAction = menu.addAction(tr("&Copy"), this, &CReportView::copy);
  copyAction->setEnabled(SelectionStart() != SelectionEnd());
  menu.addSeparator();
  menu.addAction(tr("Select All"), this, &CReportView::selectAll);
  menu.exec(event->globalPos());
}

void CReportView::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  viewport()->update();
}

void CReportView::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  viewport()->update();
}
