// The result box on reports of any size: what it lays out, how it scrolls, what the user
// selects and copies.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QtTest>
#include <string>

#include "app/ReportView.h"
#include "app/tests/RecordingDlg.h"

namespace {

std::string EntryOf(int game) {
  return "Related Statement: Leeds " + std::to_string(game) +
         "-1 Hull\r\nTeams: Leeds vs Hull\r\nScore: " + std::to_string(game) +
         "-1\r\nWinner: Leeds\r\n\r\n";
}

void ShowAtTemplateSize(CReportView& view) {
  view.resize(408, 229);  // the result box at 96 dpi
  view.show();
  QVERIFY(QTest::qWaitForWindowExposed(&view));
}

// Presses the left button at `from` and drags to `to`, in the viewport's coordinates.
void Drag(CReportView& view, QPoint from, QPoint to) {
  QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, from);
  QMouseEvent move(QEvent::MouseMove, QPointF(to), view.viewport()->mapToGlobal(QPointF(to)),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view.viewport(), &move);
  QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, to);
}

}  // namespace

class ReportViewTest : public QObject {
  Q_OBJECT

 private slots:
  void bigReportShowsAndScrolls() {
    CReportBuffer report;
    for (int game = 0; game < 200'000; ++game) report.Append(EntryOf(game));  // 18 MB
    const long long length = report.GetLength();
    CReportView view;
    ShowAtTemplateSize(view);
    view.SetReport(std::move(report));
    QApplication::processEvents();
    QVERIFY2(view.LaidOutUnitCount() < 100, qPrintable(QString::number(view.LaidOutUnitCount())));

    // The slider dragged half-way shows the games there, from the start of a line.
    QScrollBar* bar = view.verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum() / 2);
    const long long middle = view.FirstVisibleOffset();
    QVERIFY(middle > length * 4 / 10 && middle < length * 6 / 10);
    QCOMPARE(view.Report().Bytes(middle - 1, middle), std::string("\n"));

    // The arrow of the scroll bar moves one line on.
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    const std::string after = view.Report().Bytes(middle, middle + 200);
    QCOMPARE(view.FirstVisibleOffset(), middle + static_cast<long long>(after.find('\n')) + 1);

    // Ctrl+End goes to the end of the report, which is then on screen; Page Up goes back.
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(view.SelectionEnd(), length);
    QCOMPARE(bar->value(), bar->maximum());
    const long long lastPage = view.FirstVisibleOffset();
    QVERIFY(lastPage > length - 2000);
    QTest::keyClick(&view, Qt::Key_PageUp);
    QVERIFY(view.FirstVisibleOffset() < lastPage);
    QTest::keyClick(&view, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(view.FirstVisibleOffset(), 0ll);
    QCOMPARE(bar->value(), 0);
  }

  void longLineIsLaidOutInUnits() {
    std::string line = "Related Statement: ";
    while (line.size() < 5'000'000) line += "Name x ";
    CReportView view;
    ShowAtTemplateSize(view);
    view.SetReport(CReportBuffer(line + "\r\n"));
    QApplication::processEvents();
    QVERIFY(view.WrappedLineCount(0) > 1);
    QVERIFY(view.LaidOutUnitCount() < 20);
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum());
  }

  void mouseAndKeysSelectWhatIsCopied() {
    CReportView view;
    ShowAtTemplateSize(view);
    view.SetReport(CReportBuffer(kWeekendReport));
    view.setFocus();
    const int spacing = view.fontMetrics().lineSpacing();
    const auto lineY = [&](int line) { return 4 + line * spacing + spacing / 2; };

    // From the left edge of the second line to beyond the right end of the third.
    Drag(view, QPoint(0, lineY(1)), QPoint(view.viewport()->width() - 1, lineY(2)));
    QCOMPARE(view.selectedText(), QStringLiteral("Teams: Leeds vs Hull\nScore: 2-1"));
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Teams: Leeds vs Hull\nScore: 2-1"));

    // Shift with the arrows and End extends from the caret.
    QTest::keyClick(&view, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&view, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(&view, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(&view, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(view.selectedText(),
             QStringLiteral("Related Statement: Leeds 2-1 Hull\nTeams: Leeds vs Hull\nS"));
    QTest::keyClick(&view, Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(view.selectedText(),
             QStringLiteral("Related Statement: Leeds 2-1 Hull\nTeams: Leeds vs Hull\n"));
  }

  // One character is one step of the caret, whichever encoding the report is shown in.
  void selectionStepsOverCharacters_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("UTF-8") << QByteArray(
        "M\xC3\xA1laga 3-1 C\xC3\xA1"
        "diz");
    QTest::newRow("Windows-1252") << QByteArray(
        "M\xE1laga 3-1 C\xE1"
        "diz");
    QTest::newRow("beyond the first plane") << QByteArray("\xF0\x9F\x98\x80laga 3-1 Hull");
  }

  void selectionStepsOverCharacters() {
    QFETCH(QByteArray, bytes);
    CReportView view;
    ShowAtTemplateSize(view);
    view.SetReport(CReportBuffer(std::string_view(bytes.constData(), std::size_t(bytes.size()))));
    view.setFocus();
    for (int step = 0; step < 3; ++step) QTest::keyClick(&view, Qt::Key_Right, Qt::ShiftModifier);
    const QString shown = view.toPlainText();
    QCOMPARE(view.selectedText(), shown.left(shown.startsWith(QChar(0xD83D)) ? 4 : 3));
    Drag(view, QPoint(0, 6), QPoint(view.viewport()->width() - 1, 6));
    QCOMPARE(view.selectedText(), shown);
  }

  // Ctrl with the arrows steps by word, as an edit control: to the next word's start, and back
  // to this one's; a selection gives way to its end or start without Shift.
  void wordStepsAndCollapse_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<long long>("caret");
    // From the caret at 23, before the "s" of "Leeds" in "Related Statement: Leeds 2-1 Hull".
    const int control = Qt::ControlModifier;
    const int shift = Qt::ShiftModifier;
    QTest::newRow("Ctrl+Shift+Right") << int(Qt::Key_Right) << (control | shift) << "s " << 25ll;
    QTest::newRow("Ctrl+Shift+Left") << int(Qt::Key_Left) << (control | shift) << "Leed" << 19ll;
    QTest::newRow("Ctrl+Right") << int(Qt::Key_Right) << control << "" << 25ll;
    QTest::newRow("Ctrl+Left") << int(Qt::Key_Left) << control << "" << 19ll;
  }

  void wordStepsAndCollapse() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, selected);
    QFETCH(long long, caret);
    CReportView view;
    ShowAtTemplateSize(view);
    view.SetReport(CReportBuffer(kWeekendReport));
    view.setFocus();
    view.SetSelection(22, 22);
    QTest::keyClick(&view, Qt::Key_Right);
    QTest::keyClick(&view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(view.selectedText(), selected);
    QCOMPARE(view.CaretOffset(), caret);

    view.SetSelection(19, 24);
    QTest::keyClick(&view, Qt::Key_Right);
    QCOMPARE(view.CaretOffset(), 24ll);
    QCOMPARE(view.SelectionStart(), view.SelectionEnd());
  }

  void doubleClickSelectsAWordAndATripleClickAll() {
    CReportView view;
    ShowAtTemplateSize(view);
    view.SetReport(CReportBuffer(kWeekendReport));
    const QPoint onRelated(12, 4 + view.fontMetrics().lineSpacing() / 2);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, onRelated);
    QCOMPARE(view.selectedText(), QStringLiteral("Related"));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, onRelated);
    QCOMPARE(view.selectedText(), view.toPlainText());
    // A click well after the double click places the caret again.
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, onRelated);
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, onRelated);
    QCOMPARE(view.selectedText(), QString());
  }

  // What a screen reader gets: a read-only text whose text interface reads the report, its
  // selection and caret in text positions (the trophy is two of them, a CR LF two).
  void accessibleAsReadOnlyText() {
    CReportView view;
    ShowAtTemplateSize(view);
    const std::string report = "Caf\xC3\xA9 \xF0\x9F\x8F\x86 Leeds 2-1 Hull\r\nWinner: Leeds";
    view.SetReport(CReportBuffer(report));
    const QString text = QString::fromUtf8(report.data(), qsizetype(report.size()));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&view);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QVERIFY(accessible->state().readOnly);
    QVERIFY(accessible->state().multiLine);
    QCOMPARE(accessible->text(QAccessible::Value), text);
    QAccessibleTextInterface* texts = accessible->textInterface();
    QVERIFY(texts);
    QCOMPARE(texts->characterCount(), int(text.size()));
    QCOMPARE(texts->text(0, texts->characterCount()), text);
    QCOMPARE(texts->text(8, 13), QStringLiteral("Leeds"));
    QCOMPARE(texts->selectionCount(), 0);

    view.SetSelection(11, 16);  // the bytes of "Leeds"
    QCOMPARE(texts->selectionCount(), 1);
    int start = -1;
    int end = -1;
    texts->selection(0, &start, &end);
    QCOMPARE(start, 8);  // é is one position of two bytes, the trophy two of four
    QCOMPARE(end, 13);
    QCOMPARE(texts->cursorPosition(), 13);
    texts->setSelection(0, 0, 4);
    QCOMPARE(view.selectedText(), QString::fromUtf8("Caf\xC3\xA9"));
    texts->setCursorPosition(int(text.indexOf(QStringLiteral("Winner"))));
    QCOMPARE(view.CaretOffset(), static_cast<long long>(report.find("Winner")));
    QCOMPARE(texts->selectionCount(), 0);
    for (const int position : {5, 8, 12}) {  // the trophy, the "L" and the "s" of "Leeds"
      const QRect character = texts->characterRect(position);
      QVERIFY(!character.isEmpty());
      QCOMPARE(texts->offsetAtPoint(character.center()), position);
    }
  }
};

QTEST_MAIN(ReportViewTest)
#include "ReportViewTest.moc"
