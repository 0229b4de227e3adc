// Keys in the main dialog: Enter, Escape, Space and Tab, and the close box.

#include <QApplication>
#include <QtTest>

#include "app/StringTable.h"
#include "app/tests/RecordingDlg.h"

namespace {

enum class Outcome { Accepted, Rejected, StaysOpen };

// Turns an outcome into readable text so that a failed QCOMPARE prints names rather than enum
// numbers; "?" covers a value outside the three cases.
const char* NameOf(Outcome outcome) {
  switch (outcome) {
    case Outcome::Accepted:
      return "ends with OK";
    case Outcome::Rejected:
      return "ends with Cancel";
    case Outcome::StaysOpen:
      return "stays open";
  }
  return "?";
}

// A visible dialog counts as still open whatever its result says; once hidden, only
// QDialog::Accepted means OK and any other result is taken as Cancel.
Outcome OutcomeOf(const QDialog& dialog) {
  if (dialog.isVisible()) return Outcome::StaysOpen;
  return dialog.result() == QDialog::Accepted ? Outcome::Accepted : Outcome::Rejected;
}

}  // namespace

// Needed so that Outcome can be a column type for QTest::addColumn and be read back by QFETCH.
Q_DECLARE_METATYPE(Outcome)

class KeyboardTest : public QObject {
  Q_OBJECT

  QTemporaryDir m_dir;
  // Path of the weekend fixture, written once into m_dir, which lives as long as the test object.
  QString m_weekend;

 private slots:
  void initTestCase() {
    RegisterApplicationStrings();
    QVERIFY(m_dir.isValid());
    m_weekend = WriteFixture(m_dir, "weekend.txt", kWeekend);
  }

  // Each row gives the focused control, the key and its modifiers, how the dialog must end up,
  // whether the result box must hold the report, and how often the open-file dialog must have run.
  void keysEndOrClick_data() {
    QTest::addColumn<QString>("focus");  // the control that has the focus
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<bool>("analysed");  // the result box shows the report
    QTest::addColumn<int>("fileDialogRuns");
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    QTest::newRow("Enter in path box")
        << "IDC_DOCUMENT_EDIT" << Qt::Key_Return << none << Outcome::Accepted << false << 0;
    QTest::newRow("keypad Enter in path box")
        << "IDC_DOCUMENT_EDIT" << Qt::Key_Enter << keypad << Outcome::Accepted << false << 0;
    QTest::newRow("Escape in path box")
        << "IDC_DOCUMENT_EDIT" << Qt::Key_Escape << none << Outcome::Rejected << false << 0;
    // Enter and Space on a push button click that button instead of ending the dialog, so the
    // analysis runs and the dialog stays open.
    QTest::newRow("Enter on Get the result!")
        << "IDC_GET_RESULT_BUTTON" << Qt::Key_Return << none << Outcome::StaysOpen << true << 0;
    QTest::newRow("Space on Get the result!")
        << "IDC_GET_RESULT_BUTTON" << Qt::Key_Space << none << Outcome::StaysOpen << true << 0;
    QTest::newRow("Escape on Get the result!")
        << "IDC_GET_RESULT_BUTTON" << Qt::Key_Escape << none << Outcome::Rejected << false << 0;
    // Browse runs the file dialog once; with fileToChoose left empty it is cancelled, so the path
    // and the result box stay unchanged.
    QTest::newRow("Enter on Browse")
        << "IDC_BROWSE_BUTTON" << Qt::Key_Return << none << Outcome::StaysOpen << false << 1;
    QTest::newRow("Space on Browse")
        << "IDC_BROWSE_BUTTON" << Qt::Key_Space << none << Outcome::StaysOpen << false << 1;
    // A multi-line box that does not take Enter passes it to the dialog: OK.
    QTest::newRow("Enter in result box")
        << "IDC_RESULT_EDIT" << Qt::Key_Return << none << Outcome::Accepted << false << 0;
    QTest::newRow("Escape in result box")
        << "IDC_RESULT_EDIT" << Qt::Key_Escape << none << Outcome::Rejected << false << 0;
  }

  void keysEndOrClick() {
    QFETCH(QString, focus);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(Outcome, outcome);
    QFETCH(bool, analysed);
    QFETCH(int, fileDialogRuns);
    RecordingDlg dialog;
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // Set in every row, so that the rows that click "Get the result!" have a file to analyse.
    dialog.PathBox()->setText(m_weekend);
    auto* control = dialog.findChild<QWidget*>(focus);
    QVERIFY(control);
    control->setFocus();
    // Confirms that the focus really moved, since otherwise the key would reach another control
    // and the row would test the wrong thing.
    QCOMPARE(QApplication::focusWidget(), control);

    QTest::keyClick(control, key, modifiers);
    // Also true at once when no analysis was started.
    QVERIFY(dialog.WaitForAnalysis());

    QCOMPARE(NameOf(OutcomeOf(dialog)), NameOf(outcome));
    // The report holds CR LF pairs, which the box shows as single line breaks; rows without an
    // analysis expect an empty box.
    QCOMPARE(dialog.ResultBox()->toPlainText(), analysed ? Displayed(kWeekendReport) : "");
    QCOMPARE(dialog.fileDialogRuns, fileDialogRuns);
    QVERIFY(dialog.messages.empty());
  }

  void closeBoxEndsWithCancel() {
    RecordingDlg dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // close() on a shown dialog rejects it, so the close box counts as Cancel.
    dialog.close();
    QCOMPARE(OutcomeOf(dialog), Outcome::Rejected);
  }

  void tabFollowsTemplateOrder() {
    RecordingDlg dialog;
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // Five names for four Tab presses: the last one wraps from the result box back to the path
    // box, which has the focus when the dialog opens.
    const QStringList expected = {"IDC_DOCUMENT_EDIT", "IDC_BROWSE_BUTTON", "IDC_GET_RESULT_BUTTON",
                                  "IDC_RESULT_EDIT", "IDC_DOCUMENT_EDIT"};
    QStringList forward = {QApplication::focusWidget()->objectName()};
    for (int i = 1; i < expected.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      forward << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(forward, expected);

    QStringList backward = {QApplication::focusWidget()->objectName()};
    for (int i = 1; i < expected.size(); ++i) {
      // Shift+Tab walks the same ring in reverse, so starting from the path box the names read
      // document edit, result edit, get result, browse, document edit.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
      backward << QApplication::focusWidget()->objectName();
    }
    QStringList reversed(expected.rbegin(), expected.rend());
    QCOMPARE(backward, reversed);
  }
};

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
