// The "Read the whole sentence" item of the dialog's context menu: off at a first start, the
// context analysis while checked, the clause analysis again when unchecked, and as the last run
// left it at the next start.

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QtTest>

#include "app/StringTable.h"
#include "app/tests/RecordingDlg.h"

namespace {

constexpr char kItem[] = "Read the whole sentence";

// Made so that the two analyses differ: the clause analysis counts the loser's number as the
// winner's, the sentence says who lost.
constexpr char kMatch[] = "Rain held up play. Tom Askew lost 6-4 6-2 to Lars Berg on Tuesday.\n";
constexpr char kClauseReport[] =
    "Related Statement:  Tom Askew lost 6-4 6-2 to Lars Berg on Tuesday\n"
    "Teams: Tom Askew vs Lars Berg\nScore: 6-4\nWinner: Tom Askew\n\n";
constexpr char kContextReport[] =
    "Related Statement: Tom Askew lost 6-4 6-2 to Lars Berg on Tuesday.\n"
    "Teams: Lars Berg vs Tom Askew\nScore: 6-4 6-2\nWinner: Lars Berg\n\n";

void ChooseFromMenu(RecordingDlg& dialog, const QString& entry) {
  dialog.menuChoice = entry;
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), dialog.mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(&dialog, &event);
}

QAction* Item(RecordingDlg& dialog) {
  for (QAction* action : dialog.findChildren<QAction*>()) {
    if (action->text() == QLatin1String(kItem)) return action;
  }
  return nullptr;
}

QString ResultFor(RecordingDlg& dialog, const QString& path) {
  dialog.PathBox()->setText(path);
  if (!dialog.GetResult()) return QStringLiteral("(the analysis did not end)");
  return dialog.ResultBox()->toPlainText();
}

}  // namespace

class ReadSentenceTest : public QObject {
  Q_OBJECT

  QTemporaryDir m_dir;
  QString m_match;

 private slots:
  void initTestCase() {
    RegisterApplicationStrings();
    QVERIFY(m_dir.isValid());
    m_match = WriteFixture(m_dir, "match.txt", kMatch);
  }
  void init() { ForgetKeptChoices(); }

  void isACheckItemOffAtStart() {
    RecordingDlg dialog;
    dialog.show();
    QAction* item = Item(dialog);
    QVERIFY(item);
    QVERIFY(item->isCheckable());
    QVERIFY(!item->isChecked());
    QCOMPARE(ResultFor(dialog, m_match), QString::fromLatin1(kClauseReport));
  }

  void switchesTheAnalysisEachTimeItIsChosen() {
    RecordingDlg dialog;
    dialog.show();
    ChooseFromMenu(dialog, kItem);
    QVERIFY(Item(dialog)->isChecked());
    QCOMPARE(ResultFor(dialog, m_match), QString::fromLatin1(kContextReport));
    ChooseFromMenu(dialog, kItem);
    QVERIFY(!Item(dialog)->isChecked());
    QCOMPARE(ResultFor(dialog, m_match), QString::fromLatin1(kClauseReport));
    QVERIFY(dialog.messages.empty());
    QVERIFY(dialog.isVisible());
  }

  void aNewDialogStartsAsTheLastOneEnded() {
    for (const bool checked : {true, false}) {
      {
        RecordingDlg first;
        first.show();
        if (Item(first)->isChecked() != checked) ChooseFromMenu(first, kItem);
        QCOMPARE(Item(first)->isChecked(), checked);
      }
      RecordingDlg second;
      second.show();
      QCOMPARE(Item(second)->isChecked(), checked);
      QCOMPARE(ResultFor(second, m_match),
               QString::fromLatin1(checked ? kContextReport : kClauseReport));
      QVERIFY(second.messages.empty());
    }
    // In the user's config folder, as Qt's settings keep them.
    QVERIFY(QFile::exists(QLatin1String(RESULTOR_TEST_CONFIG) + "/Resultor/Resultor.conf"));
  }

  // Settings that cannot be written (a file where their folder should be): the choice works for
  // this run, is not kept, and nothing is said.
  void aStoreThatCannotBeWrittenStopsNothing() {
    QVERIFY(QDir().mkpath(QLatin1String(RESULTOR_TEST_CONFIG)));
    QFile blocker(QLatin1String(RESULTOR_TEST_CONFIG) + "/Resultor");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    {
      RecordingDlg first;
      first.show();
      ChooseFromMenu(first, kItem);
      QVERIFY(Item(first)->isChecked());
      QCOMPARE(ResultFor(first, m_match), QString::fromLatin1(kContextReport));
      ChooseFromMenu(first, kItem);
      ChooseFromMenu(first, kItem);
      QVERIFY(first.messages.empty());
    }
    RecordingDlg second;
    second.show();
    QVERIFY(!Item(second)->isChecked());
    QCOMPARE(ResultFor(second, m_match), QString::fromLatin1(kClauseReport));
    QVERIFY(second.messages.empty());
  }
};

QTEST_MAIN(ReadSentenceTest)
#include "ReadSentenceTest.moc"
