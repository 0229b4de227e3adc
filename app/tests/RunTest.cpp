// The main dialog during and after long analyses: progress, Cancel, the input it refuses, big
// reports, running out of memory and the message box for a very long path.

#include <sys/resource.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QProgressDialog>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>
#include <fstream>
#include <string>

#include "app/StringTable.h"
#include "app/tests/RecordingDlg.h"

namespace {

constexpr char kDenseGame[] = "Ab 1-0 Cd. ";

// A document of `megabytes` of one short game after another, the densest report there is.
QString WriteDenseDocument(const QTemporaryDir& dir, int megabytes) {
  const QString path = dir.filePath(QString("dense-%1M.txt").arg(megabytes));
  if (QFile::exists(path)) return path;
  QByteArray block = QByteArray(kDenseGame).repeated(95'325);  // about a mebibyte
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) {
    for (int i = 0; i < megabytes; ++i) file.write(block);
  }
  return path;
}

QProgressDialog* ProgressOf(QWidget& dialog) {
  for (auto* progress : dialog.findChildren<QProgressDialog*>()) {
    if (progress->isVisible()) return progress;
  }
  return nullptr;
}

// The names of the main dialog's controls as the focus comes to them, in order.
class FocusRecorder : public QObject {
 public:
  explicit FocusRecorder(QWidget& dialog) : m_dialog(dialog) { qApp->installEventFilter(this); }
  ~FocusRecorder() override { qApp->removeEventFilter(this); }
  QStringList seen;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(object);
    if (event->type() == QEvent::FocusIn && widget && !widget->isWindow() &&
        widget->parentWidget() == &m_dialog) {
      seen << widget->objectName();
    }
    return false;
  }

 private:
  QWidget& m_dialog;
};

QString AccessibleNameOf(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible ? accessible->text(QAccessible::Name) : QString();
}

// The address space in use now, in bytes; unused where the sanitizer skips the one test.
[[maybe_unused]] long long AddressSpaceInUse() {
  std::ifstream statm("/proc/self/statm");
  long long pages = 0;
  statm >> pages;
  return pages * 4096;
}

}  // namespace

class RunTest : public QObject {
  Q_OBJECT

  QTemporaryDir m_dir;

 private slots:
  void initTestCase() {
    RegisterApplicationStrings();
    QVERIFY(m_dir.isValid());
  }

  // As in a program of one thread, a short run has put its report or its message in place when
  // the click returns, and the dialog takes input again.
  void shortRunEndsWithinTheClick() {
    RecordingDlg dialog;
    ShowAndActivate(dialog);
    dialog.PathBox()->setText(WriteFixture(m_dir, "weekend.txt", kWeekend));
    dialog.Button("IDC_GET_RESULT_BUTTON")->click();
    QVERIFY(!dialog.IsAnalysing());
    QCOMPARE(dialog.ResultBox()->toPlainText(), Displayed(kWeekendReport));
    QVERIFY(dialog.Button("IDC_GET_RESULT_BUTTON")->isEnabled());
    QVERIFY(!QApplication::overrideCursor());
    dialog.PathBox()->setText(m_dir.filePath("missing.txt"));
    dialog.Button("IDC_GET_RESULT_BUTTON")->click();
    QVERIFY(!dialog.IsAnalysing());
    QCOMPARE(dialog.messages.size(), std::size_t{1});
    QCOMPARE(dialog.messages[0].caption, QStringLiteral("File Open Failed"));
    QVERIFY(dialog.ResultBox()->toPlainText().isEmpty());
  }

  void longRunTakesNoInputButCancel() {
    RecordingDlg dialog;
    ShowAndActivate(dialog);
    const QString path = WriteDenseDocument(m_dir, 40);
    dialog.ResultBox()->setPlainText("previous report");
    dialog.PathBox()->setText(path);
    dialog.Button("IDC_GET_RESULT_BUTTON")->click();
    QVERIFY(dialog.IsAnalysing());
    QVERIFY(dialog.ResultBox()->toPlainText().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(ProgressOf(dialog), 10000);
    QVERIFY(dialog.IsAnalysing());

    // Typing, Browse, "Get the result!", Enter, the window menu and the close box do nothing.
    QTest::keyClicks(dialog.PathBox(), "typed");
    QCOMPARE(dialog.PathBox()->text(), path);
    dialog.Button("IDC_BROWSE_BUTTON")->click();
    QCOMPARE(dialog.fileDialogRuns, 0);
    dialog.Button("IDC_GET_RESULT_BUTTON")->click();
    QTest::keyClick(&dialog, Qt::Key_Return);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(2, 2),
                           dialog.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&dialog, &menu);
    QVERIFY(dialog.menuEntries.isEmpty());
    dialog.close();
    QVERIFY(dialog.isVisible());
    QVERIFY(QApplication::overrideCursor());  // busy

    // Closing cancelled the run, as the progress's own Cancel would.
    QVERIFY(dialog.WaitForAnalysis());
    QVERIFY(!ProgressOf(dialog));
    QVERIFY(dialog.ResultBox()->toPlainText().isEmpty());
    QVERIFY(dialog.messages.empty());
    QVERIFY(dialog.Button("IDC_GET_RESULT_BUTTON")->isEnabled());
    QVERIFY(dialog.PathBox()->isEnabled());
    QVERIFY(!QApplication::overrideCursor());
  }

  // The focus goes once to the result box, the one control a run leaves enabled, and comes back
  // after it: it never steps through the controls as they are disabled. The progress's bar and
  // message carry names for screen readers.
  void focusStaysPutAndTheProgressIsNamed_data() {
    QTest::addColumn<bool>("longRun");
    QTest::newRow("a short run") << false;
    QTest::newRow("a long run, cancelled") << true;
  }

  void focusStaysPutAndTheProgressIsNamed() {
    QFETCH(bool, longRun);
    RecordingDlg dialog;
    ShowAndActivate(dialog);
    dialog.PathBox()->setText(longRun ? WriteDenseDocument(m_dir, 40)
                                      : WriteFixture(m_dir, "weekend.txt", kWeekend));
    QCOMPARE(QApplication::focusWidget(), dialog.PathBox());
    const FocusRecorder focus(dialog);
    dialog.Button("IDC_GET_RESULT_BUTTON")->click();
    if (longRun) {
      QTRY_VERIFY_WITH_TIMEOUT(ProgressOf(dialog), 10000);
      QVERIFY2(focus.seen == QStringList({"IDC_RESULT_EDIT"}), qPrintable(focus.seen.join(", ")));
      QProgressDialog* progress = ProgressOf(dialog);
      QCOMPARE(AccessibleNameOf(progress->findChild<QProgressBar*>()), QStringLiteral("Progress"));
      QCOMPARE(AccessibleNameOf(progress->findChild<QLabel*>()),
               QStringLiteral("Analysing the document"));
      progress->cancel();
    }
    QVERIFY(dialog.WaitForAnalysis());
    QCOMPARE(dialog.focusWidget(), dialog.PathBox());
    // Once the progress has gone the focus comes back when the window is active again, which is
    // the platform's doing.
    if (!longRun) {
      QCOMPARE(focus.seen, QStringList({"IDC_RESULT_EDIT", "IDC_DOCUMENT_EDIT"}));
    }
    QVERIFY2(
        !focus.seen.contains("IDC_BROWSE_BUTTON") && !focus.seen.contains("IDC_GET_RESULT_BUTTON"),
        qPrintable(focus.seen.join(", ")));
  }

  void cancelOfTheProgressEndsTheRun() {
    RecordingDlg dialog;
    ShowAndActivate(dialog);
    dialog.PathBox()->setText(WriteDenseDocument(m_dir, 40));
    dialog.Button("IDC_GET_RESULT_BUTTON")->setFocus();
    dialog.Button("IDC_GET_RESULT_BUTTON")->click();
    QTRY_VERIFY_WITH_TIMEOUT(ProgressOf(dialog), 10000);
    QPushButton* cancel = ProgressOf(dialog)->findChild<QPushButton*>();
    QVERIFY(cancel);
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
    cancel->click();
    QVERIFY(dialog.WaitForAnalysis());
    QVERIFY(dialog.ResultBox()->toPlainText().isEmpty());
    QVERIFY(dialog.messages.empty());
    QCOMPARE(dialog.focusWidget(), dialog.Button("IDC_GET_RESULT_BUTTON"));
  }

  void bigReportIsShownAndScrolls() {
    RecordingDlg dialog;
    ShowAndActivate(dialog);
    dialog.PathBox()->setText(WriteDenseDocument(m_dir, 5));
    QVERIFY(dialog.GetResult());
    QVERIFY(dialog.messages.empty());
    CReportView* result = dialog.ResultBox();
    // 5 MB of games, 74 bytes of report each but the first, whose statement has no leading space.
    QCOMPARE(result->Report().GetLength(), 5 * 95'325 * 74ll - 1);
    QVERIFY(result->LaidOutUnitCount() < 100);
    QScrollBar* bar = result->verticalScrollBar();
    bar->setValue(bar->maximum());
    const long long length = result->Report().GetLength();
    QVERIFY(result->FirstVisibleOffset() > length - 1000);
    const std::string lastPage = result->Report().Bytes(result->FirstVisibleOffset(), length);
    QVERIFY(lastPage.ends_with("Score: 1-0\r\nWinner: Ab\r\n\r\n"));
  }

  // Under an address-space limit that leaves no room for the report: the memory message.
  void reportBeyondMemoryGivesTheMemoryMessage() {
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer reserves more address space than any limit leaves");
#else
    RecordingDlg dialog;
    ShowAndActivate(dialog);
    const QString path = WriteDenseDocument(m_dir, 40);  // a report of 300 MB
    dialog.PathBox()->setText(path);
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_AS, &saved), 0);
    rlimit limited = saved;
    limited.rlim_cur = static_cast<rlim_t>(AddressSpaceInUse() + (200ll << 20));
    QCOMPARE(setrlimit(RLIMIT_AS, &limited), 0);
    const bool ended = dialog.GetResult();
    setrlimit(RLIMIT_AS, &saved);
    QVERIFY(ended);
    QCOMPARE(dialog.messages.size(), std::size_t{1});
    QCOMPARE(dialog.messages[0].text, "There is not enough memory to analyse the file " + path);
    QCOMPARE(dialog.messages[0].caption, QStringLiteral("app_run_tests"));
    QCOMPARE(dialog.messages[0].icon, QMessageBox::Critical);
    QVERIFY(dialog.ResultBox()->toPlainText().isEmpty());
#endif
  }

  void messageForAVeryLongPathFitsTheScreen() {
    CResultorDlg dialog;  // its own message boxes
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QString path = m_dir.path() + "/" + QString(4000, QLatin1Char('a')) + ".txt";
    dialog.findChild<QLineEdit*>("IDC_DOCUMENT_EDIT")->setText(path);
    int width = 0;
    QString text;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      width = box->frameGeometry().width();
      text = box->text();
      box->accept();
    });
    poll.start(20);
    dialog.findChild<QPushButton*>("IDC_GET_RESULT_BUTTON")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!text.isEmpty(), 10000);
    QVERIFY2(width <= dialog.screen()->availableGeometry().width(),
             qPrintable(QString::number(width)));
    QVERIFY(text.startsWith("The file " + m_dir.path()));
    QVERIFY(text.endsWith("aaa.txt could not be opened for reading"));
    QVERIFY(text.contains(QChar(0x2026)));  // the middle of the path, elided
  }
};

QTEST_MAIN(RunTest)
#include "RunTest.moc"
