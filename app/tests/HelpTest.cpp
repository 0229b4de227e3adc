// F1: the help page in the desktop's viewer, or in the program's own help window when the
// desktop cannot show it.

#include <QDesktopServices>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>
#include <optional>

#include "app/HelpPage.h"
#include "app/HelpWindow.h"
#include "app/ResultorApp.h"
#include "app/tests/RecordingDlg.h"

namespace {

// A page that cannot be taken for the one built into the program.
constexpr char kFixturePage[] =
    "<html><head><title>Fixture help</title></head><body><p>Fixture page</p></body></html>";

// What the help window showed while it was open; `opened` is false when none came up.
struct HelpSeen {
  bool opened = false;
  QWidget* owner = nullptr;
  QString title;
  QString text;
  bool secondWindow = false;  // F1 in the help window opened another one
  bool endedByEscape = false;
};

// Presses F1 in `focus` and answers the help window, if one comes up, the way a user would.
HelpSeen PressF1(QWidget* focus) {
  HelpSeen seen;
  const QObject scope;  // no answer is left pending once the key has been handled
  QTimer::singleShot(0, &scope, [&seen, focus] {
    QWidget* top = QApplication::activeModalWidget();
    auto* help = qobject_cast<CHelpWindow*>(top);
    if (!help) {
      if (top && top != focus->window()) top->close();  // some other window: no help
      return;
    }
    seen.opened = true;
    seen.owner = help->parentWidget();
    seen.title = help->windowTitle();
    auto* browser = help->findChild<QTextBrowser*>();
    if (browser) {
      seen.text = browser->toPlainText();
      QTimer::singleShot(0, help, [&seen, help] {
        QWidget* top = QApplication::activeModalWidget();
        if (top == help) return;
        seen.secondWindow = true;
        if (top) top->close();
      });
      QTest::keyClick(browser, Qt::Key_F1);
      QCoreApplication::processEvents();
      QTest::keyClick(browser, Qt::Key_Escape);
      seen.endedByEscape = !help->isVisible();
    }
    help->reject();  // also when the browser is missing, so that the test cannot hang
  });
  QTest::keyClick(focus, Qt::Key_F1);
  return seen;
}

}  // namespace

// Stands in for the desktop's viewer of local files while it exists.
class DesktopViewer : public QObject {
  Q_OBJECT

 public:
  DesktopViewer() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl"); }
  ~DesktopViewer() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

  QList<QUrl> opened;

 public slots:
  void openUrl(const QUrl& url) { opened << url; }
};

class HelpTest : public QObject {
  Q_OBJECT

  QString m_page;  // where F1 looks for the page of this executable

 private slots:
  void initTestCase() {
    m_page = HelpPagePath(QCoreApplication::applicationFilePath());
    QFile::remove(m_page);  // left over from a run that did not end
    QVERIFY2(!QFileInfo::exists(m_page), qPrintable(m_page));
  }

  void cleanup() { QFile::remove(m_page); }

  void f1AlwaysGivesHelp_data() {
    QTest::addColumn<bool>("pageBesideProgram");
    QTest::addColumn<bool>("desktopViewer");
    QTest::addColumn<bool>("ownWindow");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");  // a line of what the own window shows
    QTest::newRow("desktop shows the page") << true << true << false << QString() << QString();
    QTest::newRow("no viewer: the page in our window") << true << false << true << "Fixture help"
                                                       << "Fixture page";
    QTest::newRow("no page, no viewer: the built-in page")
        << false << false << true << "Resultor Help"
        << "Using the dialog";
    QTest::newRow("no page for the viewer: the built-in page")
        << false << true << true << "Resultor Help"
        << "Using the dialog";
  }

  void f1AlwaysGivesHelp() {
    QFETCH(bool, pageBesideProgram);
    QFETCH(bool, desktopViewer);
    QFETCH(bool, ownWindow);
    QFETCH(QString, title);
    QFETCH(QString, text);
    if (pageBesideProgram) {
      QFile file(m_page);
      QVERIFY(file.open(QIODevice::WriteOnly));
      QVERIFY(file.write(kFixturePage) > 0);
    }
    std::optional<DesktopViewer> viewer;
    if (desktopViewer) viewer.emplace();

    RecordingDlg dialog;
    dialog.setWindowModality(Qt::ApplicationModal);  // as while it runs
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    const HelpSeen seen = PressF1(dialog.PathBox());

    QCOMPARE(seen.opened, ownWindow);
    const QList<QUrl> shownByDesktop = viewer ? viewer->opened : QList<QUrl>();
    QCOMPARE(shownByDesktop.size(), desktopViewer && pageBesideProgram ? 1 : 0);
    if (!shownByDesktop.isEmpty()) QCOMPARE(shownByDesktop[0], QUrl::fromLocalFile(m_page));
    if (ownWindow) {
      QCOMPARE(seen.owner, &dialog);
      QCOMPARE(seen.title, title);
      QVERIFY2(seen.text.contains(text), qPrintable(seen.text));
      QVERIFY(!seen.secondWindow);
      QVERIFY(seen.endedByEscape);
    }
    QVERIFY(dialog.isVisible());  // back to the dialog, unchanged
    QVERIFY(dialog.messages.empty());
  }

  // The page is read as a file: a folder of its name counts as no page.
  void unreadablePageGivesTheBuiltInOne() {
    QTemporaryDir dir;
    const CHelpWindow help(dir.path());
    const auto* browser = help.findChild<QTextBrowser*>();
    QVERIFY(browser);
    QCOMPARE(help.windowTitle(), QStringLiteral("Resultor Help"));
    QVERIFY(browser->toPlainText().contains("Using the dialog"));
  }
};

// The application object answers F1, so the test runs under it.
int main(int argc, char** argv) {
  CResultorApp app(argc, argv);
  HelpTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "HelpTest.moc"
