#pragma once

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

#include "app/ReportView.h"
#include "app/ResultorDlg.h"

// The main dialog with its nested modal loops answered by the test: message boxes are
// recorded, the open-file dialog returns `fileToChoose`, the window menu picks `menuChoice`
// (and triggers it, as the menu does).
class RecordingDlg : public CResultorDlg {
 public:
  using CResultorDlg::CResultorDlg;

  struct Message {
    QString text;
    QString caption;
    QMessageBox::Icon icon;
  };

  std::vector<Message> messages;
  QString fileToChoose;  // empty: the user cancels
  int fileDialogRuns = 0;
  QString fileDialogFolder;  // where the last one opened
  QString saveFileToChoose;  // empty: the user cancels the save dialog
  std::size_t saveTypeToChoose = 0;
  int saveDialogRuns = 0;
  QString menuChoice;       // the entry's text; empty: the menu is dismissed
  QStringList menuEntries;  // as last shown, a separator as "-", a greyed entry in brackets

  // The save dialog that the program itself shows.
  QString RealSaveFileName(std::size_t& format) { return CResultorDlg::GetSaveFileName(format); }
  QLineEdit* PathBox() { return findChild<QLineEdit*>(QStringLiteral("IDC_DOCUMENT_EDIT")); }
  CReportView* ResultBox() { return findChild<CReportView*>(QStringLiteral("IDC_RESULT_EDIT")); }
  QPushButton* Button(const char* name) {
    return findChild<QPushButton*>(QString::fromLatin1(name));
  }
  // Waits, with the event loop running, until an analysis that may have started has ended.
  bool WaitForAnalysis(int milliseconds = 30000) {
    return QTest::qWaitFor([this] { return !IsAnalysing(); }, milliseconds);
  }
  // Clicks "Get the result!" and waits for the analysis.
  bool GetResult() {
    Button("IDC_GET_RESULT_BUTTON")->click();
    return WaitForAnalysis();
  }

 protected:
  void ShowMessageBox(const QString& text, const QString& caption,
                      QMessageBox::Icon icon) override {
    messages.push_back({text, caption, icon});
  }
  QString GetOpenFileName(const QString& folder) override {
    ++fileDialogRuns;
    fileDialogFolder = folder;
    return fileToChoose;
  }
  QString GetSaveFileName(std::size_t& format) override {
    ++saveDialogRuns;
    format = saveTypeToChoose;
    return saveFileToChoose;
  }
  QAction* ExecSystemMenu(QMenu& menu, const QPoint&) override {
    menuEntries.clear();
    QAction* chosen = nullptr;
    for (QAction* action : menu.actions()) {
      // A greyed entry as "(text)".
      const QString text = action->isEnabled() ? action->text() : "(" + action->text() + ")";
      menuEntries << (action->isSeparator() ? QStringLiteral("-") : text);
      if (!action->isSeparator() && action->isEnabled() && action->text() == menuChoice) {
        chosen = action;
      }
    }
    // As the menu does: a chosen item is triggered, which toggles a checkable one.
    if (chosen) chosen->trigger();
    return chosen;
  }
};

// The choices kept by earlier dialogs forgotten, so that a test starts as a first run does; only
// in the test's own config folder (XDG_CONFIG_HOME as ctest sets it), never in the user's.
inline void ForgetKeptChoices() {
  if (qEnvironmentVariable("XDG_CONFIG_HOME") != QLatin1String(RESULTOR_TEST_CONFIG)) {
    QFAIL("run through ctest, which gives the test a config folder of its own");
  }
  QDir(QLatin1String(RESULTOR_TEST_CONFIG)).removeRecursively();
}

// Shows the dialog and waits until it is the active window.
inline void ShowAndActivate(QDialog& dialog) {
  dialog.show();
  dialog.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
}

// The report as the result box shows it: each CR LF is one line break.
inline QString Displayed(QString report) { return report.replace(QStringLiteral("\r\n"), "\n"); }

// Writes `bytes` exactly into `dir` and returns the file's path.
inline QString WriteFixture(const QTemporaryDir& dir, const QString& name,
                            const QByteArray& bytes) {
  const QString path = dir.filePath(name);
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
  return path;
}

inline constexpr char kWeekend[] = "Leeds 2-1 Hull.\nYork 0-0 Bury";
inline constexpr char kWeekendReport[] =
    "Related Statement: Leeds 2-1 Hull\r\nTeams: Leeds vs Hull\r\nScore: 2-1\r\nWinner: Leeds\r\n"
    "\r\nRelated Statement: York 0-0 Bury\r\nTeams: York vs Bury\r\nScore: 0-0\r\nWinner: "
    "Dogfall\r\n\r\n";
