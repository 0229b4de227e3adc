// Keys in the main dialog: Enter, Escape, Space and Tab, and the close box.

#include <QApplication>
#include <QtTest>
#include <array>

#include "RecordingDlg.h"
#include "StringTable.h"

namespace {

enum class Outcome { Accepted, Rejected, StaysOpen };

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

Outcome OutcomeOf(const QDialog& dialog) {
  if (dialog.isVisible()) return Outcome::StaysOpen;
  return dialog.result() == QDialog::Accepted ? Outcome::Accepted : Outcome::Rejected;
}

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT

  QTemporaryDir m_dir;
  QString m_weekend;

 private slots:
  void initTestCase() {
    RegisterApplicationStrings();
    QVERIFY(m_dir.isValid());
    m_weekend = WriteFixture(m_dir, "weekend.txt", kWeekend);
  }

  void keysEndOrClick() {
    struct Case {
      const char* name;
      const char* focus;  // the control that has the focus
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
      Outcome outcome;
      bool analysed;  // the result box shows the report
      int fileDialogRuns;
    };
    const std::array cases = {
        Case{"Enter in path box", "IDC_DOCUMENT_EDIT", Qt::Key_Return, Qt::NoModifier,
             Outcome::Accepted, false, 0},
        Case{"keypad Enter in path box", "IDC_DOCUMENT_EDIT", Qt::Key_Enter, Qt::KeypadModifier,
             Outcome::Accepted, false, 0},
        Case{"Escape in path box", "IDC_DOCUMENT_EDIT", Qt::Key_Escape, Qt::NoModifier,
             Outcome::Rejected, false, 0},
        Case{"Enter on Get the result!", "IDC_GET_RESULT_BUTTON", Qt::Key_Return, Qt::NoModifier,
             Outcome::StaysOpen, true, 0},
        Case{"Space on Get the result!", "IDC_GET_RESULT_BUTTON", Qt::Key_Space, Qt::NoModifier,
             Outcome::StaysOpen, true, 0},
        Case{"Escape on Get the result!", "IDC_GET_RESULT_BUTTON", Qt::Key_Escape, Qt::NoModifier,
             Outcome::Rejected, false, 0},
        Case{"Enter on Browse", "IDC_BROWSE_BUTTON", Qt::Key_Return, Qt::NoModifier,
             Outcome::StaysOpen, false, 1},
        Case{"Space on Browse", "IDC_BROWSE_BUTTON", Qt::Key_Space, Qt::NoModifier,
             Outcome::StaysOpen, false, 1},
        // A multi-line box that does not take Enter passes it to the dialog: OK.
        Case{"Enter in result box", "IDC_RESULT_EDIT", Qt::Key_Return, Qt::NoModifier,
             Outcome::Accepted, false, 0},
        Case{"Escape in result box", "IDC_RESULT_EDIT", Qt::Key_Escape, Qt::NoModifier,
             Outcome::Rejected, false, 0},
    };
    for (const Case& c : cases) {
      RecordingDlg dialog;
      dialog.show();
      dialog.activateWindow();
      QVERIFY2(QTest::qWaitForWindowActive(&dialog), c.name);
      dialog.PathBox()->setText(m_weekend);
      auto* focus = dialog.findChild<QWidget*>(QString::fromLatin1(c.focus));
      focus->setFocus();
      QVERIFY2(QApplication::focusWidget() == focus, c.name);

      QTest::keyClick(focus, c.key, c.modifiers);

      const Outcome outcome = OutcomeOf(dialog);
      QVERIFY2(outcome == c.outcome, qPrintable(QString("%1: %2").arg(c.name, NameOf(outcome))));
      QVERIFY2(dialog.ResultBox()->toPlainText() == (c.analysed ? Displayed(kWeekendReport) : ""),
               c.name);
      QVERIFY2(dialog.fileDialogRuns == c.fileDialogRuns, c.name);
      QVERIFY2(dialog.messages.empty(), c.name);
    }
  }

  void closeBoxEndsWithCancel() {
    RecordingDlg dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.close();
    QCOMPARE(OutcomeOf(dialog), Outcome::Rejected);
  }

  void tabFollowsTemplateOrder() {
    RecordingDlg dialog;
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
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
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
      backward << QApplication::focusWidget()->objectName();
    }
    QStringList reversed(expected.rbegin(), expected.rend());
    QCOMPARE(backward, reversed);
  }
};

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
