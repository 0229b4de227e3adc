// The main dialog as a user meets it: start-up, Browse, "Get the result!", its messages, the
// About entry, a file given on the command line or dropped, and the result box.

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QScrollBar>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include "app/AboutDlg.h"
#include "app/StringTable.h"
#include "app/tests/RecordingDlg.h"
#include "dialog/Resource.h"

namespace {

// The caption of messages that have none of their own: this executable's name.
constexpr char kApplicationName[] = "app_dialog_tests";

// Counts the lines of the stopwords.dat file beside the test executable, one per readLine, so a
// final line without a newline still counts. Returns -1 when the file cannot be opened.
int StopWordFileLines() {
  QFile file(QCoreApplication::applicationDirPath() + "/stopwords.dat");
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return -1;
  int lines = 0;
  while (!file.atEnd()) {
    file.readLine();
    ++lines;
  }
  return lines;
}

}  // namespace

// Every test builds its own RecordingDlg. m_dir holds the fixture files for the whole run, and
// init, run before each test function, calls ForgetKeptChoices so that each test starts with
// nothing kept.
class DialogTest : public QObject {
  Q_OBJECT

  QTemporaryDir m_dir;
  // Path of weekend.txt, written once in initTestCase; tests use it as the document whose report
  // is known.
  QString m_weekend;

 private slots:
  void initTestCase() {
    // Registered before any dialog is made, so the About entry's text is available when a dialog
    // reads it.
    RegisterApplicationStrings();
    QVERIFY(m_dir.isValid());
    m_weekend = WriteFixture(m_dir, "weekend.txt", kWeekend);
  }
  void init() { ForgetKeptChoices(); }

  void opensReadyWithCaretInPathBox() {
    RecordingDlg dialog;
    QCOMPARE(dialog.Engine().StopWords().GetSize(), 0);  // loaded as the dialog opens, not before
    ShowAndActivate(dialog);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Resultor"));
    QCOMPARE(QApplication::focusWidget(), dialog.PathBox());
    QVERIFY(dialog.PathBox()->text().isEmpty());
    QVERIFY(dialog.ResultBox()->toPlainText().isEmpty());
    // This check catches a missing or empty file, for which the next comparison could pass with
    // both counts at 0.
    QVERIFY(StopWordFileLines() > 0);
    QCOMPARE(dialog.Engine().StopWords().GetSize(), StopWordFileLines());
    QVERIFY(dialog.messages.empty());
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());  // fixed size
    QVERIFY(!dialog.windowIcon().isNull());
    // The icon must also yield a pixmap at 16 by 16, not merely be non-null.
    QVERIFY(!dialog.windowIcon().pixmap(16, 16).isNull());
  }

  void emptyPathOnlyShowsMessage() {
    RecordingDlg dialog;
    ShowAndActivate(dialog);
    dialog.PathBox()->setText(m_weekend);
    // A report is shown first so the empty-path press can be seen to leave it in place.
    QVERIFY(dialog.GetResult());
    const QString report = dialog.ResultBox()->toPlainText();
    QCOMPARE(report, Displayed(kWeekendReport));

    dialog.PathBox()->clear();
    dialog.Button("IDC_GET_RESULT_BUTTON")->click();
    QVERIFY(!dialog.IsAnalysing());
    QCOMPARE(dialog.messages.size(), std::size_t{1});
    QCOMPARE(dialog.messages[0].text, QStringLiteral("Enter a filename before trying it."));
    QCOMPARE(dialog.messages[0].caption, QString::fromLatin1(kApplicationName));
    QCOMPARE(dialog.messages[0].icon, QMessageBox::NoIcon);
    QCOMPARE(dialog.ResultBox()->toPlainText(), report);  // untouched
  }

  // Rows cover a document with games, one without any, the same names stored as UTF-8 and as
  // Windows-1252 bytes, and a non-ASCII file name. Both encodings must display identically.
  void getResultShowsReport_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("shown");
    QTest::newRow("two games") << "weekend.txt" << QByteArray(kWeekend)
                               << Displayed(kWeekendReport);
    QTest::newRow("no game") << "quiet.txt" << QByteArray("No games were played.\n")
                             << "Sorry, no info could be found.";
    // The literal is split after the escape so that the following "d", itself a hex digit, is not
    // read as part of the escape.
    QTest::newRow("UTF-8 names") << "utf8.txt"
                                 << QByteArray(
                                        "M\xC3\xA1laga 3-1 C\xC3\xA1"
                                        "diz")
                                 << QString::fromUtf8(
                                        "Related Statement: Málaga 3-1 Cádiz\n"
                                        "Teams: Málaga vs Cádiz\nScore: 3-1\n"
                                        "Winner: Málaga\n\n");
    // The same split as in the UTF-8 row, for the same reason; the expected text matches that
    // row's.
    QTest::newRow("Windows-1252 names")
        << "cp1252.txt"
        << QByteArray(
               "M\xE1laga 3-1 C\xE1"
               "diz")
        << QString::fromUtf8(
               "Related Statement: Málaga 3-1 Cádiz\nTeams: Málaga vs Cádiz\n"
               "Score: 3-1\nWinner: Málaga\n\n");
    // The typed path must reach the file system as the platform's file-name bytes.
    QTest::newRow("non-ASCII file name") << QString::fromUtf8("résultats été.txt")
                                         << QByteArray(kWeekend) << Displayed(kWeekendReport);
  }

  void getResultShowsReport() {
    QFETCH(QString, name);
    QFETCH(QByteArray, document);
    QFETCH(QString, shown);
    RecordingDlg dialog;
    ShowAndActivate(dialog);
    // Text placed in the box beforehand, so the check below shows the report replaced it.
    dialog.ResultBox()->setPlainText("previous report");
    dialog.PathBox()->setText(WriteFixture(m_dir, name, document));
    QVERIFY(dialog.GetResult());
    QCOMPARE(dialog.ResultBox()->toPlainText(), shown);
    QVERIFY(dialog.messages.empty());
    QVERIFY(dialog.isVisible());
    QVERIFY(!QApplication::overrideCursor());  // the busy cursor is gone again
  }

  // Three paths that cannot be read as a file: one that does not exist, a folder, and blanks that
  // are not empty.
  void unreadableDocumentShowsFileOpenFailed_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("missing file") << m_dir.filePath("missing.txt");
    QTest::newRow("a folder") << m_dir.path();
    QTest::newRow("blanks only") << "   ";  // not empty, so it is analysed as typed
  }

  void unreadableDocumentShowsFileOpenFailed() {
    QFETCH(QString, path);
    RecordingDlg dialog;
    ShowAndActivate(dialog);
    dialog.ResultBox()->setPlainText("previous report");
    dialog.PathBox()->setText(path);
    // GetResult passes even though a message follows, so the analysis finishing counts for it,
    // whether or not the analysis succeeded.
    QVERIFY(dialog.GetResult());
    QCOMPARE(dialog.messages.size(), std::size_t{1});
    QCOMPARE(dialog.messages[0].caption, QStringLiteral("File Open Failed"));
    QCOMPARE(dialog.messages[0].text, "The file " + path + " could not be opened for reading");
    QCOMPARE(dialog.messages[0].icon, QMessageBox::Critical);
    // The result box is emptied on failure rather than keeping the previous report.
    QVERIFY(dialog.ResultBox()->toPlainText().isEmpty());
  }

  void browseFillsPathBoxOnlyWhenConfirmed_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");  // empty: the user cancels
    QTest::addColumn<QString>("expected");
    QTest::newRow("file chosen") << "typed.txt" << m_weekend << m_weekend;
    QTest::newRow("file chosen, box empty") << "" << m_weekend << m_weekend;
    QTest::newRow("cancelled") << "typed.txt"
                               << ""
                               << "typed.txt";
  }

  void browseFillsPathBoxOnlyWhenConfirmed() {
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    QFETCH(QString, expected);
    RecordingDlg dialog;
    ShowAndActivate(dialog);
    dialog.PathBox()->setText(typed);
    // The recording dialog answers the file dialog with fileToChoose. fileDialogRuns shows it was
    // asked exactly once.
    dialog.fileToChoose = chosen;
    dialog.Button("IDC_BROWSE_BUTTON")->click();
    QCOMPARE(dialog.fileDialogRuns, 1);
    QCOMPARE(dialog.PathBox()->text(), expected);
    QVERIFY(dialog.ResultBox()->toPlainText().isEmpty());  // no analysis
    QVERIFY(dialog.messages.empty());
  }

  // Browse opens at the typed path's folder; without one there, at the folder of the document
  // last read, in this dialog or an earlier one.
  void browseOpensAtTheTypedFolderOrTheLastDocuments() {
    // Native separators, because the folder recorded for the file dialog is compared in that form.
    const QString weekend = QDir::toNativeSeparators(QFileInfo(m_weekend).absolutePath());
    QTemporaryDir other;
    QVERIFY(other.isValid());
    const QString typedFolder = QDir::toNativeSeparators(other.path());
    {
      RecordingDlg first;
      ShowAndActivate(first);
      first.Button("IDC_BROWSE_BUTTON")->click();
      QVERIFY(first.fileDialogFolder.isEmpty());  // nothing typed, nothing read: the system's
      first.PathBox()->setText(m_weekend);
      QVERIFY(first.GetResult());
    }
    RecordingDlg dialog;
    ShowAndActivate(dialog);
    // Worked cases. Nothing typed gives the weekend folder with "/" appended. A new name in an
    // existing folder gives that folder with "/". The existing folder itself gives it without "/".
    // A name under a missing subfolder, or a relative name, falls back to the weekend folder.
    const struct {
      QString typed;
      QString folder;
    } cases[] = {
        {QString(), weekend + "/"},
        {typedFolder + "/new.txt", typedFolder + "/"},
        {typedFolder, typedFolder},
        {typedFolder + "/gone/new.txt", weekend + "/"},
        {QStringLiteral("relative.txt"), weekend + "/"},
    };
    // All cases run in one dialog, one after the other. No analysis runs between them, so the
    // last-read folder stays the same throughout.
    for (const auto& c : cases) {
      dialog.PathBox()->setText(c.typed);
      dialog.Button("IDC_BROWSE_BUTTON")->click();
      QCOMPARE(dialog.fileDialogFolder, c.folder);
    }
    QVERIFY(dialog.messages.empty());
  }

  // Right-click on the background, on a button (which passes it on), and the Menu key.
  void contextMenuOffersCloseAndAbout_data() {
    // The menu-key row fires on the Get the result button, with the event's reason set to Keyboard
    // instead of Mouse.
    QTest::addColumn<QString>("target");  // the control's name; empty: the dialog itself
    QTest::addColumn<bool>("menuKey");
    QTest::newRow("background") << QString() << false;
    QTest::newRow("button") << "IDC_BROWSE_BUTTON" << false;
    QTest::newRow("menu key") << "IDC_GET_RESULT_BUTTON" << true;
  }

  void contextMenuOffersCloseAndAbout() {
    QFETCH(QString, target);
    QFETCH(bool, menuKey);
    RecordingDlg dialog;
    ShowAndActivate(dialog);
    // Controls are found by object name, and those names are the resource ids.
    QWidget* widget = target.isEmpty() ? &dialog : dialog.findChild<QWidget*>(target);
    QVERIFY(widget);
    QContextMenuEvent event(menuKey ? QContextMenuEvent::Keyboard : QContextMenuEvent::Mouse,
                            QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(widget, &event);
    // Separators are recorded as "-". The save entry is recorded in parentheses while greyed, and
    // without them once a report exists, as the save test below checks.
    QCOMPARE(dialog.menuEntries,
             QStringList({"Close", "-", "&About Resultor...", "-", "Read the whole sentence", "-",
                          "(Save Report As...)"}));
    QVERIFY(dialog.isVisible());  // dismissing the menu changes nothing
  }

  // Shift+F10 and the Menu key: the dialog's menu from a button, a text box's own edit menu from
  // a text box.
  void menuKeysOpenTheMenuOfTheFocus_data() {
    // Four controls for each of the two keys: the buttons expect the dialog's menu, and the two
    // text boxes expect their own edit popups.
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("dialogMenu");
    for (const auto& [name, key] :
         {std::pair{"Shift+F10", int(Qt::Key_F10)}, std::pair{"Menu key", int(Qt::Key_Menu)}}) {
      const QString keyName = QString::fromLatin1(name);
      QTest::newRow(qPrintable(keyName + " on Browse")) << "IDC_BROWSE_BUTTON" << key << true;
      QTest::newRow(qPrintable(keyName + " on Get the result!"))
          << "IDC_GET_RESULT_BUTTON" << key << true;
      QTest::newRow(qPrintable(keyName + " in the path box"))
          << "IDC_DOCUMENT_EDIT" << key << false;
      QTest::newRow(qPrintable(keyName + " in the result box"))
          << "IDC_RESULT_EDIT" << key << false;
    }
  }

  void menuKeysOpenTheMenuOfTheFocus() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, dialogMenu);
    RecordingDlg dialog;
    ShowAndActivate(dialog);
    QWidget* control = dialog.findChild<QWidget*>(focus);
    QVERIFY(control);
    control->setFocus();
    QCOMPARE(QApplication::focusWidget(), control);
    // A text box's menu is a real popup, which the path box's leaves open and the result box's
    // waits in: closed once it shows.
    bool popupShown = false;
    // Closes whichever popup is active and records that one appeared.
    const auto closePopup = [&popupShown] {
      if (QWidget* popup = QApplication::activePopupWidget()) {
        popupShown = true;
        popup->close();
      }
    };
    QTimer::singleShot(0, &dialog, closePopup);
    // Shift goes only with F10; the Menu key is sent alone.
    QTest::keyClick(control, Qt::Key(key), key == Qt::Key_F10 ? Qt::ShiftModifier : Qt::NoModifier);
    closePopup();
    // The two checks together require exactly one kind of menu: either the dialog's recorded
    // entries or a text box's popup, never both.
    QCOMPARE(!dialog.menuEntries.isEmpty(), dialogMenu);
    QCOMPARE(popupShown, !dialogMenu);
    QVERIFY(dialog.isVisible());
  }

  // "Save Report As...": greyed until a report is shown; from the menu or Ctrl+S, the file the
  // user names gets the report in the type chosen; a failure is one message.
  void saveReportAsFromTheMenuAndCtrlS() {
    QTemporaryDir dir;
    RecordingDlg dialog;
    ShowAndActivate(dialog);
    dialog.saveFileToChoose = dir.filePath("saved.txt");
    // Ctrl+S with no report yet shown must not open the save dialog at all.
    QTest::keyClick(&dialog, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(dialog.saveDialogRuns, 0);  // nothing to save yet

    dialog.PathBox()->setText(WriteFixture(dir, "weekend.txt", kWeekend));
    QVERIFY(dialog.GetResult());
    // menuChoice names the entry the recorded menu returns as picked.
    dialog.menuChoice = "Save Report As...";
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                            dialog.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&dialog, &event);
    QCOMPARE(dialog.menuEntries.last(), QStringLiteral("Save Report As..."));
    QCOMPARE(dialog.saveDialogRuns, 1);
    QFile saved(dir.filePath("saved.txt"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The saved file holds the report's own bytes, whereas the box is compared through Displayed.
    QCOMPARE(saved.readAll(), QByteArray(kWeekendReport));

    dialog.saveFileToChoose = dir.filePath("saved.csv");
    // Type 1 is the second in the list, CSV, as the filter list checked below shows.
    dialog.saveTypeToChoose = 1;
    dialog.PathBox()->setFocus();
    // Ctrl+S works with the focus in the path box too, not only on the dialog.
    QTest::keyClick(dialog.PathBox(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(dialog.saveDialogRuns, 2);
    QFile csv(dir.filePath("saved.csv"));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    QVERIFY(csv.readAll().startsWith("document,statement,team1,team2,score,winner\r\n"));

    // A folder that does not exist makes the save fail. That press comes from the result box and
    // must give a single Critical message.
    dialog.saveFileToChoose = dir.filePath("no folder/saved.txt");
    QTest::keyClick(dialog.ResultBox(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(dialog.messages.size(), std::size_t{1});
    QVERIFY2(dialog.messages[0].text.startsWith("The report could not be saved to "),
             qPrintable(dialog.messages[0].text));
    QCOMPARE(dialog.messages[0].icon, QMessageBox::Critical);
  }

  // The save dialog lists the three file types; a name typed without an extension gets the
  // chosen type's.
  void saveDialogOffersTheThreeTypes() {
    QTemporaryDir dir;
    RecordingDlg dialog;
    ShowAndActivate(dialog);
    QStringList types;
    QString title;
    // Runs once the modal file dialog's event loop has started. It reads the title and filters,
    // then fills the dialog in and accepts it as a user would.
    QTimer::singleShot(0, &dialog, [&] {
      auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!files) return;
      title = files->windowTitle();
      types = files->nameFilters();
      files->setDirectory(dir.path());
      files->selectFile(QStringLiteral("weekend"));
      files->selectNameFilter(types.value(1));
      // As the user's choice of the type in the dialog tells it.
      QMetaObject::invokeMethod(files, "filterSelected", Q_ARG(QString, types.value(1)));
      QMetaObject::invokeMethod(files, "accept");
    });
    // Starts at 99 so that the comparison with 1 below shows the call wrote the chosen type.
    std::size_t format = 99;
    const QString path = dialog.RealSaveFileName(format);
    QCOMPARE(title, QStringLiteral("Save Report As"));
    QCOMPARE(types,
             QStringList({"Report as shown (*.txt)", "CSV (*.csv)", "JSON Lines (*.jsonl)"}));
    QCOMPARE(format, std::size_t{1});
    // The name "weekend" was typed without an extension and gets the CSV type's extension.
    QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("weekend.csv"));
  }

  void aboutEntryOpensAboutBox() {
    RecordingDlg dialog;
    ShowAndActivate(dialog);
    dialog.PathBox()->setText("typed.txt");
    dialog.menuChoice = "&About Resultor...";

    QString caption;
    QStringList labels;
    bool ownedByDialog = false;
    bool okIsDefault = false;
    // Reads the About box while it runs modally, then closes it. That is why the checks below use
    // values captured inside the lambda.
    QTimer::singleShot(0, [&] {
      auto* about = qobject_cast<CAboutDlg*>(QApplication::activeModalWidget());
      if (!about) return;
      caption = about->windowTitle();
      for (QLabel* label : about->findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) labels << label->text();
      }
      ownedByDialog = about->parentWidget() == &dialog;
      auto* ok = about->findChild<QPushButton*>(QStringLiteral("IDOK"));
      okIsDefault = ok && ok->isDefault();
      if (ok) ok->click();
      about->accept();  // also when the button is missing, so that the test cannot hang
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                            dialog.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&dialog, &event);

    QCOMPARE(caption, QStringLiteral("About Resultor"));
    QVERIFY(labels.contains("Resultor Version 1.0"));
    QVERIFY(labels.filter("Copyright").size() == 1);
    QVERIFY(ownedByDialog);
    QVERIFY(okIsDefault);
    QVERIFY(dialog.isVisible());  // back to the main dialog, unchanged
    // The About box leaves the typed path as it was.
    QCOMPARE(dialog.PathBox()->text(), QStringLiteral("typed.txt"));
  }

  void closeEntryEndsDialogWithCancel() {
    RecordingDlg dialog;
    ShowAndActivate(dialog);
    dialog.menuChoice = "Close";
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                            dialog.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&dialog, &event);
    QVERIFY(!dialog.isVisible());
    // The Close entry hides the dialog and ends it as rejected.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
  }

  void noAboutEntryWithoutItsString() {
    // An empty About string makes LoadString report false, so the menu must leave the entry out.
    static constexpr StringResource kEmpty[] = {{IDS_ABOUT_ITEM, ""}};
    RegisterStringResources(kEmpty);
    RecordingDlg dialog;
    ShowAndActivate(dialog);
    // The real table is restored before the menu opens, yet the entry stays missing. This shows
    // the dialog takes the string while being built or shown, and it leaves later tests with the
    // full table.
    RegisterApplicationStrings();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                            dialog.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&dialog, &event);
    QCOMPARE(dialog.menuEntries,
             QStringList({"Close", "-", "Read the whole sentence", "-", "(Save Report As...)"}));
  }

  // A file named on the command line ("resultor FILE", the desktop entry's %f): its path in the
  // path box and its result, or its message, once the dialog shows, without a press.
  void givenDocumentIsAnalysedOnceShown_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("message");
    // A readable document shows its report with no message. A missing one shows only the
    // open-failure message and an empty box.
    QTest::newRow("a document") << m_weekend << Displayed(kWeekendReport) << "";
    const QString missing = m_dir.filePath("missing.txt");
    QTest::newRow("a missing file") << missing << ""
                                    << "The file " + missing + " could not be opened for reading";
  }

  void givenDocumentIsAnalysedOnceShown() {
    QFETCH(QString, path);
    QFETCH(QString, report);
    QFETCH(QString, message);
    // The path is given to the constructor, as a command-line argument would be.
    RecordingDlg dialog(path);
    ShowAndActivate(dialog);
    // Waits until either outcome appears, because the analysis starts only after the dialog shows.
    QVERIFY(QTest::qWaitFor(
        [&] { return !dialog.messages.empty() || !dialog.ResultBox()->toPlainText().isEmpty(); }));
    QVERIFY(dialog.WaitForAnalysis());
    QCOMPARE(dialog.PathBox()->text(), path);
    QCOMPARE(dialog.ResultBox()->toPlainText(), report);
    QCOMPARE(dialog.messages.size(), message.isEmpty() ? std::size_t{0} : std::size_t{1});
    if (!message.isEmpty()) QCOMPARE(dialog.messages[0].text, message);
  }

  void droppedFileIsAnalysedAtOnce_data() {
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("expected");
    // Only local files count. The first such URL is taken even after a web URL, and a drop with no
    // local file is refused, leaving the typed text.
    QTest::newRow("one file") << QList<QUrl>{QUrl::fromLocalFile(m_weekend)} << true << m_weekend;
    QTest::newRow("web page and file")
        << QList<QUrl>{QUrl("https://example.org/report.txt"), QUrl::fromLocalFile(m_weekend)}
        << true << m_weekend;
    QTest::newRow("web page only")
        << QList<QUrl>{QUrl("https://example.org/report.txt")} << false << "typed.txt";
  }

  void droppedFileIsAnalysedAtOnce() {
    QFETCH(QList<QUrl>, urls);
    QFETCH(bool, accepted);
    QFETCH(QString, expected);
    RecordingDlg dialog;
    ShowAndActivate(dialog);
    dialog.PathBox()->setText("typed.txt");
    QMimeData data;
    data.setUrls(urls);
    // Dropped on the path box, the drop is the dialog's, as anywhere else on it.
    const QPoint at = dialog.PathBox()->geometry().center();
    // The enter event goes to the dialog itself, at a point inside the path box.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &enter);
    QCOMPARE(enter.isAccepted(), accepted);
    // The drop follows only an accepted enter, as in a real drag.
    if (enter.isAccepted()) {
      QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(&dialog, &drop);
    }
    QCOMPARE(dialog.PathBox()->text(), expected);
    QVERIFY(dialog.WaitForAnalysis());
    // A refused drop starts no analysis, so the box stays empty.
    QCOMPARE(dialog.ResultBox()->toPlainText(), accepted ? Displayed(kWeekendReport) : "");
    QVERIFY(dialog.messages.empty());
    QVERIFY(!dialog.PathBox()->acceptDrops());
  }

  void resultBoxIsReadOnlyWrapsAndCopies() {
    RecordingDlg dialog;
    ShowAndActivate(dialog);
    // Thirty "Leeds " plus "2-1 Hull" make a clause of 188 characters, longer than the box is
    // wide.
    const QString longClause = QString("Leeds ").repeated(30) + "2-1 Hull";
    dialog.PathBox()->setText(WriteFixture(m_dir, "long.txt", longClause.toLatin1()));
    QVERIFY(dialog.GetResult());
    CReportView* result = dialog.ResultBox();
    const QString shown = result->toPlainText();
    QVERIFY(shown.startsWith("Related Statement: Leeds Leeds"));

    result->setFocus();
    // Typing and a backspace must leave the text unchanged, because the box is read-only.
    QTest::keyClicks(result, "xyz");
    QTest::keyClick(result, Qt::Key_Backspace);
    QCOMPARE(result->toPlainText(), shown);

    // The first line is wider than the box: it wraps instead of scrolling sideways.
    QVERIFY(result->WrappedLineCount(0) > 1);
    QVERIFY(!result->horizontalScrollBar()->isVisible());
    QVERIFY(result->verticalScrollBar()->isVisible());

    // Select-all then copy must put the whole shown report on the clipboard.
    QTest::keyClick(result, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), shown);
  }
};

// QTEST_MAIN creates the application object the dialogs need. The moc include supplies the
// Q_OBJECT code for a class defined in this .cpp file.
QTEST_MAIN(DialogTest)
#include "DialogTest.moc"
