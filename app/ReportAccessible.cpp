/*
 * Answers a screen reader's questions about the result box in text positions, while the box itself
 * works in byte offsets. OffsetOf and PositionOf convert between the two through CReportBuffer.
 * Piece resolves every boundary query either from the unit around one offset through ReportTextAt,
 * or from the view's screen line. Factory gives Qt this interface only for CReportView widgets,
 * and InstallFactory registers it once. The two static Notify functions send events after a report
 * change or a caret move, and do nothing unless an accessibility client is active.
 */
#include "app/ReportAccessible.h"

#include <algorithm>
#include <climits>

#include "app/AccessibleNames.h"
#include "app/ReportText.h"
#include "app/ReportView.h"
#include "dialog/ReportTextSpans.h"
#include "text/Utf8Text.h"

namespace {

// What a text event carries of a report at most: the screen reader reads on through the text
// interface, and a whole report of hundreds of megabytes would not pass the session bus.
constexpr long long kEventTextBytes = 64 << 10;

// Decodes by the report's own encoding flag, so every text reply shows the bytes the way the box
// draws them.
QString DecodedBytes(const CReportBuffer& report, long long start, long long end) {
  return DecodeReportBytes(report.Bytes(start, end), report.IsUtf8());
}

// The report's start, up to kEventTextBytes and not into a character.
QString EventText(const CReportBuffer& report) {
  const long long length = report.GetLength();
  long long end = std::min(length, kEventTextBytes);
  // In UTF-8 the end steps back over continuation bytes so that the cut falls at a character's
  // start: with a longer report whose byte 65536 is a continuation byte, end moves back to that
  // character's lead byte, and the whole character is left out.
  const auto continues = [&](long long at) {
    return IsUtf8Continuation(report.Bytes(at, at + 1)[0]);
  };
  while (report.IsUtf8() && end > 0 && end < length && continues(end)) --end;
  return DecodedBytes(report, 0, end);
}

// A report's byte offset as a text position, the positions past an int's reach at its end.
int TextPosition(const CReportBuffer& report, long long offset) {
  // TextIndexOf gives a long long; positions beyond INT_MAX are clamped, so the whole tail of a
  // very large report reads as INT_MAX.
  return int(std::min<long long>(report.TextIndexOf(offset), INT_MAX));
}

}  // namespace

CReportAccessible::CReportAccessible(CReportView* view)
    : QAccessibleWidget(view, QAccessible::EditableText) {}

QAccessibleInterface* CReportAccessible::Factory(const QString& className, QObject* object) {
  // The class name and widget type are checked before the static_cast, because the factory is
  // asked about objects of any class.
  if (className != QLatin1String("CReportView") || !object || !object->isWidgetType()) {
    return nullptr;
  }
  return new CReportAccessible(static_cast<CReportView*>(object));
}

void CReportAccessible::InstallFactory() {
  // A function-local static runs its initializer once, so constructing more CReportViews installs
  // no second factory.
  static const bool installed = [] {
    QAccessible::installFactory(&CReportAccessible::Factory);
    return true;
  }();
  (void)installed;
}

CReportView* CReportAccessible::View() const { return static_cast<CReportView*>(widget()); }

QAccessible::State CReportAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  // Read-only and not editable, matching the editable-text role that Qt's own read-only text boxes
  // report.
  state.readOnly = true;
  state.editable = false;
  state.multiLine = true;
  state.selectableText = true;
  state.focusable = true;
  return state;
}

QString CReportAccessible::text(QAccessible::Text kind) const {
  // The Value is the whole report's text, decoded from position 0 to characterCount.
  if (kind == QAccessible::Value) return text(0, characterCount());
  const QString given = QAccessibleWidget::text(kind);
  // The box shows no label of its own, so an empty name falls back to kResultBoxName.
  if (kind == QAccessible::Name && given.isEmpty()) return QString::fromLatin1(kResultBoxName);
  return given;
}

void* CReportAccessible::interface_cast(QAccessible::InterfaceType type) {
  // Without this cast Qt would not find the text interface, which the class inherits alongside
  // QAccessibleWidget.
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

long long CReportAccessible::OffsetOf(int position) const {
  return View()->Report().OffsetOfTextIndex(position);
}

int CReportAccessible::PositionOf(long long offset) const {
  return TextPosition(View()->Report(), offset);
}

void CReportAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  // Index 0 exists only while the selection is not empty; in every other case both ends come back
  // as 0.
  const bool any = selectionIndex == 0 && View()->SelectionStart() != View()->SelectionEnd();
  *startOffset = any ? PositionOf(View()->SelectionStart()) : 0;
  *endOffset = any ? PositionOf(View()->SelectionEnd()) : 0;
}

int CReportAccessible::selectionCount() const {
  return View()->SelectionStart() != View()->SelectionEnd() ? 1 : 0;
}

// One selection at most, as in any text box.
void CReportAccessible::addSelection(int startOffset, int endOffset) {
  setSelection(0, startOffset, endOffset);
}

void CReportAccessible::removeSelection(int selectionIndex) {
  // Removing the selection collapses it onto the caret.
  if (selectionIndex == 0) View()->SetSelection(View()->CaretOffset(), View()->CaretOffset());
}

void CReportAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex == 0) View()->SetSelection(OffsetOf(startOffset), OffsetOf(endOffset));
}

int CReportAccessible::cursorPosition() const { return PositionOf(View()->CaretOffset()); }

void CReportAccessible::setCursorPosition(int position) {
  // Moving the cursor collapses the selection there and scrolls it into view.
  const long long offset = OffsetOf(position);
  View()->SetSelection(offset, offset);
  View()->EnsureVisible(offset);
}

QString CReportAccessible::text(int startOffset, int endOffset) const {
  return DecodedBytes(View()->Report(), OffsetOf(startOffset), OffsetOf(endOffset));
}

int CReportAccessible::characterCount() const {
  return int(std::min<long long>(View()->Report().TextLength(), INT_MAX));
}

QRect CReportAccessible::characterRect(int offset) const {
  const QRect rect = View()->CharacterRect(OffsetOf(offset));
  // An empty rect from the view means the character has no row on screen, and an empty QRect tells
  // Qt there is no answer.
  if (rect.isEmpty()) return QRect();
  return QRect(View()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

int CReportAccessible::offsetAtPoint(const QPoint& point) const {
  const QPoint local = View()->viewport()->mapFromGlobal(point);
  // Points outside the viewport answer -1, meaning no character.
  if (!View()->viewport()->rect().contains(local)) return -1;
  return PositionOf(View()->CharacterAt(local));
}

void CReportAccessible::scrollToSubstring(int startIndex, int) {
  // Only the start is brought into view; the end index is not used.
  View()->EnsureVisible(OffsetOf(startIndex));
}

QString CReportAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  // No formats: the whole text is one run.
  *startOffset = offset < 0 || offset > characterCount() ? -1 : 0;
  *endOffset = *startOffset < 0 ? -1 : characterCount();
  return QString();
}

QString CReportAccessible::Piece(int offset, QAccessible::TextBoundaryType boundaryType, Side side,
                                 int* startOffset, int* endOffset) const {
  const int count = characterCount();
  if (offset == -1) offset = count;  // the end, as Qt's own text boxes take it
  *startOffset = *endOffset = -1;
  // Out-of-range offsets return empty text with both positions left at -1.
  if (offset < 0 || offset > count) return QString();
  if (boundaryType == QAccessible::NoBoundary) {
    *startOffset = 0;
    *endOffset = count;
    return text(0, count);
  }
  CReportView* view = View();
  const CReportBuffer& report = view->Report();
  const auto pieceAt = [&](long long at) -> ReportTextSpan {
    switch (boundaryType) {
      case QAccessible::CharBoundary:
        return ReportTextAt(report, at, ReportTextKind::Character);
      case QAccessible::WordBoundary:
        return ReportTextAt(report, at, ReportTextKind::Word);
      case QAccessible::SentenceBoundary:
        return ReportTextAt(report, at, ReportTextKind::Sentence);
      case QAccessible::ParagraphBoundary:
        return ReportTextAt(report, at, ReportTextKind::Paragraph);
      // Lines are screen rows, so they follow the box's wrapping; the view's ScreenLineAt gives
      // the row's byte span.
      case QAccessible::LineBoundary:
      case QAccessible::NoBoundary:
        break;
    }
    const auto [start, end] = view->ScreenLineAt(at);
    return {start, end};
  };
  const long long at = OffsetOf(offset);
  // PieceBefore and PieceAfter step from at with the same pieceAt, so each side uses the same
  // boundary rule as the piece at the offset.
  const ReportTextSpan piece = side == Side::Before  ? PieceBefore(report, at, pieceAt)
                               : side == Side::After ? PieceAfter(report, at, pieceAt)
                                                     : pieceAt(at);
  *startOffset = PositionOf(piece.start);
  *endOffset = PositionOf(piece.end);
  return DecodedBytes(report, piece.start, piece.end);
}

QString CReportAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const {
  return Piece(offset, boundaryType, Side::Before, startOffset, endOffset);
}

QString CReportAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int* startOffset, int* endOffset) const {
  return Piece(offset, boundaryType, Side::After, startOffset, endOffset);
}

QString CReportAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int* startOffset, int* endOffset) const {
  return Piece(offset, boundaryType, Side::At, startOffset, endOffset);
}

void CReportAccessible::NotifyReportReplaced(CReportView* view, const CReportBuffer& old) {
  if (!QAccessible::isActive()) return;
  // Both the old and the new text are cut to kEventTextBytes, and the change is reported as
  // starting at position 0.
  QAccessibleTextUpdateEvent replaced(view, 0, EventText(old), EventText(view->Report()));
  replaced.setCursorPosition(0);  // a new report starts with the caret at its start
  QAccessible::updateAccessibility(&replaced);
}

void CReportAccessible::NotifySelectionMoved(CReportView* view) {
  if (!QAccessible::isActive()) return;
  const CReportBuffer& report = view->Report();
  // The cursor event is sent first, then the selection event, both in text positions.
  QAccessibleTextCursorEvent moved(view, TextPosition(report, view->CaretOffset()));
  QAccessible::updateAccessibility(&moved);
  QAccessibleTextSelectionEvent selected(view, TextPosition(report, view->SelectionStart()),
                                         TextPosition(report, view->SelectionEnd()));
  QAccessible::updateAccessibility(&selected);
}
