#include "app/ReportAccessible.h"

#include <algorithm>
#include <climits>

#include "app/ReportView.h"
#include "text/Utf8Text.h"

CReportAccessible::CReportAccessible(CReportView* view)
    : QAccessibleWidget(view, QAccessible::EditableText) {}

QAccessibleInterface* CReportAccessible::Factory(const QString& className, QObject* object) {
  if (className != QLatin1String("CReportView") || !object || !object->isWidgetType()) {
    return nullptr;
  }
  return new CReportAccessible(static_cast<CReportView*>(object));
}

CReportView* CReportAccessible::View() const { return static_cast<CReportView*>(widget()); }

QAccessible::State CReportAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.readOnly = true;
  state.editable = false;
  state.multiLine = true;
  state.selectableText = true;
  state.focusable = true;
  return state;
}

QString CReportAccessible::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Value) return text(0, characterCount());
  return QAccessibleWidget::text(kind);
}

void* CReportAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

long long CReportAccessible::OffsetOf(int position) const {
  return View()->Report().OffsetOfTextIndex(position);
}

int CReportAccessible::PositionOf(long long offset) const {
  return int(std::min<long long>(View()->Report().TextIndexOf(offset), INT_MAX));
}

void CReportAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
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
  if (selectionIndex == 0) View()->SetSelection(View()->CaretOffset(), View()->CaretOffset());
}

void CReportAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex == 0) View()->SetSelection(OffsetOf(startOffset), OffsetOf(endOffset));
}

int CReportAccessible::cursorPosition() const { return PositionOf(View()->CaretOffset()); }

void CReportAccessible::setCursorPosition(int position) {
  const long long offset = OffsetOf(position);
  View()->SetSelection(offset, offset);
  View()->EnsureVisible(offset);
}

QString CReportAccessible::text(int startOffset, int endOffset) const {
  const CReportBuffer& report = View()->Report();
  const std::string bytes = report.Bytes(OffsetOf(startOffset), OffsetOf(endOffset));
  if (!report.IsUtf8()) return QString::fromStdString(Windows1252ToUtf8(bytes));
  return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

int CReportAccessible::characterCount() const {
  return int(std::min<long long>(View()->Report().TextLength(), INT_MAX));
}

QRect CReportAccessible::characterRect(int offset) const {
  const QRect rect = View()->CharacterRect(OffsetOf(offset));
  if (rect.isEmpty()) return QRect();
  return QRect(View()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

int CReportAccessible::offsetAtPoint(const QPoint& point) const {
  const QPoint local = View()->viewport()->mapFromGlobal(point);
  if (!View()->viewport()->rect().contains(local)) return -1;
  return PositionOf(View()->CharacterAt(local));
}

void CReportAccessible::scrollToSubstring(int startIndex, int) {
  View()->EnsureVisible(OffsetOf(startIndex));
}

QString CReportAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  // No formats: the whole text is one run.
  *startOffset = offset < 0 || offset > characterCount() ? -1 : 0;
  *endOffset = *startOffset < 0 ? -1 : characterCount();
  return QString();
}
