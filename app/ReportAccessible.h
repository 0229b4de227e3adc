#pragma once

#include <QAccessibleInterface>
#include <QAccessibleWidget>

#include "dialog/ReportBuffer.h"

class CReportView;

// The result box as a screen reader meets it: a read-only multi-line text named "Result" (the
// editable-text role with the read-only state, as Qt's own read-only text boxes give) whose text
// interface reads the report, its selection and caret in text positions (CReportBuffer's: UTF-16
// units, a CR LF two of them). Every question by offset (a character, word, sentence, paragraph
// or screen line at, before or after one) is answered from the report's unit there, never from
// the whole text, so that it costs the same on a report of any size.
class CReportAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit CReportAccessible(CReportView* view);

  // For QAccessible::installFactory: the interface of a CReportView, nullptr for anything else.
  static QAccessibleInterface* Factory(const QString& className, QObject* object);
  // Installs Factory, once however many boxes ask.
  static void InstallFactory();

  QAccessible::State state() const override;
  QString text(QAccessible::Text kind) const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                           int* endOffset) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                          int* endOffset) const override;
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                       int* endOffset) const override;

  // Tells screen readers that `view` shows a new report in place of `old`.
  static void NotifyReportReplaced(CReportView* view, const CReportBuffer& old);
  // Tells screen readers where `view`'s caret and selection are now.
  static void NotifySelectionMoved(CReportView* view);

 private:
  CReportView* View() const;
  long long OffsetOf(int position) const;
  int PositionOf(long long offset) const;
  enum class Side { Before, At, After };
  // The piece by `boundaryType` on `side` of text position `offset`, with its positions.
  QString Piece(int offset, QAccessible::TextBoundaryType boundaryType, Side side, int* startOffset,
                int* endOffset) const;
};
