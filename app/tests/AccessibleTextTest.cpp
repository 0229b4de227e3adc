// The result box's text interface as a screen reader asks it: a character, word, sentence,
// paragraph or screen line at, before or after an offset, in text positions; and the same
// questions on a report of 100 MB, each answered from the report's unit there.

#include <QAccessible>
#include <QElapsedTimer>
#include <QtTest>
#include <limits>
#include <string>

#include "app/ReportView.h"

namespace {

// Positions: "Café " 0-5, the trophy 5-7 (two UTF-16 units), " Leeds 2-1 Hull. " 7-24,
// "York won" 24-32, CR LF 32-34, "Winner: Leeds" 34-47.
const std::string kReport =
    "Caf\xC3\xA9 \xF0\x9F\x8F\x86 Leeds 2-1 Hull. York won\r\nWinner: Leeds";

enum class Side { Before, At, After };

QString Ask(QAccessibleTextInterface* texts, Side side, int offset,
            QAccessible::TextBoundaryType boundary, int* start, int* end) {
  switch (side) {
    case Side::Before:
      return texts->textBeforeOffset(offset, boundary, start, end);
    case Side::At:
      return texts->textAtOffset(offset, boundary, start, end);
    case Side::After:
      break;
  }
  return texts->textAfterOffset(offset, boundary, start, end);
}

QAccessibleTextInterface* TextsOf(CReportView& view) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&view);
  return accessible ? accessible->textInterface() : nullptr;
}

std::string EntryOf(int game) {
  return "Related Statement: Leeds " + std::to_string(game) +
         "-1 Hull\r\nTeams: Leeds vs Hull\r\nScore: " + std::to_string(game) +
         "-1\r\nWinner: Leeds\r\n\r\n";
}

}  // namespace

Q_DECLARE_METATYPE(Side)

class AccessibleTextTest : public QObject {
  Q_OBJECT

 private slots:
  void piecesByOffset_data() {
    QTest::addColumn<QAccessible::TextBoundaryType>("boundary");
    QTest::addColumn<Side>("side");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    const auto add = [](const char* name, QAccessible::TextBoundaryType boundary, Side side,
                        int offset, const char* text, int start, int end) {
      QTest::newRow(name) << boundary << side << offset << QString::fromUtf8(text) << start << end;
    };
    add("a character of two units", QAccessible::CharBoundary, Side::At, 5, "\xF0\x9F\x8F\x86", 5,
        7);
    add("the character after", QAccessible::CharBoundary, Side::After, 3, " ", 4, 5);
    add("a CR LF is one character", QAccessible::CharBoundary, Side::At, 32, "\r\n", 32, 34);
    add("no character at the end", QAccessible::CharBoundary, Side::At, 47, "", 47, 47);
    add("a word", QAccessible::WordBoundary, Side::At, 9, "Leeds", 8, 13);
    add("the blank before it", QAccessible::WordBoundary, Side::Before, 8, " ", 7, 8);
    add("the word after a blank", QAccessible::WordBoundary, Side::After, 13, "2", 14, 15);
    add("a sentence", QAccessible::SentenceBoundary, Side::At, 10,
        "Caf\xC3\xA9 \xF0\x9F\x8F\x86 Leeds 2-1 Hull. ", 0, 24);
    add("the sentence after, with its line end", QAccessible::SentenceBoundary, Side::After, 10,
        "York won\r\n", 24, 34);
    add("the sentence at the end", QAccessible::SentenceBoundary, Side::At, 47, "Winner: Leeds", 34,
        47);
    add("-1 is the end", QAccessible::SentenceBoundary, Side::At, -1, "Winner: Leeds", 34, 47);
    add("nothing after the end", QAccessible::SentenceBoundary, Side::After, 47, "", 47, 47);
    add("a paragraph is a line", QAccessible::ParagraphBoundary, Side::Before, 40,
        "Caf\xC3\xA9 \xF0\x9F\x8F\x86 Leeds 2-1 Hull. York won\r\n", 0, 34);
    add("a screen line", QAccessible::LineBoundary, Side::At, 40, "Winner: Leeds", 34, 47);
    add("the screen line before", QAccessible::LineBoundary, Side::Before, 40,
        "Caf\xC3\xA9 \xF0\x9F\x8F\x86 Leeds 2-1 Hull. York won\r\n", 0, 34);
    add("the whole text", QAccessible::NoBoundary, Side::At, 3,
        "Caf\xC3\xA9 \xF0\x9F\x8F\x86 Leeds 2-1 Hull. York won\r\nWinner: Leeds", 0, 47);
    add("past the end", QAccessible::WordBoundary, Side::At, 48, "", -1, -1);
  }

  void piecesByOffset() {
    QFETCH(QAccessible::TextBoundaryType, boundary);
    QFETCH(Side, side);
    QFETCH(int, offset);
    CReportView view;
    view.resize(408, 229);  // the result box at 96 dpi
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.SetReport(CReportBuffer(kReport));
    QAccessibleTextInterface* texts = TextsOf(view);
    QVERIFY(texts);
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, end);
    int from = -2;
    int to = -2;
    QCOMPARE(Ask(texts, side, offset, boundary, &from, &to), text);
    QCOMPARE(from, start);
    QCOMPARE(to, end);
  }

  // In a narrow box a line wraps: its screen lines, walked one after the other, are the text.
  void screenLinesOfAWrappedLine() {
    CReportView view;
    view.resize(120, 229);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.SetReport(CReportBuffer(kReport));
    QAccessibleTextInterface* texts = TextsOf(view);
    QVERIFY(texts);
    QString walked;
    int lines = 0;
    int start = 0;
    int end = 0;
    QString line = texts->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
    while (!line.isEmpty()) {
      QCOMPARE(start, walked.size());
      walked += line;
      ++lines;
      line = texts->textAfterOffset(start, QAccessible::LineBoundary, &start, &end);
    }
    QCOMPARE(walked, texts->text(0, texts->characterCount()));
    QVERIFY2(lines > 2, qPrintable(QString::number(lines)));
  }

  // A report of 100 MB, in lines and in one line: every question, at its start, middle and end,
  // is answered in what a unit costs. The report's text positions are counted once, before.
  void everyQuestionOnAHugeReportIsQuick_data() {
    QTest::addColumn<bool>("oneLine");
    QTest::newRow("entries") << false;
    QTest::newRow("one line") << true;
  }

  void everyQuestionOnAHugeReportIsQuick() {
    QFETCH(bool, oneLine);
    constexpr long long kBytes = 100'000'000;
#if RESULTOR_SANITIZED
    // The sanitizers make every call several times slower; what grows with the report still
    // shows at ten times the bound.
    constexpr qint64 kQuestionBound = 100'000'000;
#else
    constexpr qint64 kQuestionBound = 10'000'000;
#endif
    CReportBuffer report;
    for (int game = 0; report.GetLength() < kBytes; ++game) {
      report.Append(oneLine ? "Leeds beat Hull 2-1 and " : EntryOf(game));
    }
    CReportView view;
    view.resize(408, 229);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.SetReport(std::move(report));
    QAccessibleTextInterface* texts = TextsOf(view);
    QVERIFY(texts);
    const int count = texts->characterCount();
    QVERIFY(count >= kBytes);
    const struct {
      QAccessible::TextBoundaryType boundary;
      const char* name;
    } boundaries[] = {
        {QAccessible::CharBoundary, "character"},    {QAccessible::WordBoundary, "word"},
        {QAccessible::SentenceBoundary, "sentence"}, {QAccessible::ParagraphBoundary, "paragraph"},
        {QAccessible::LineBoundary, "line"},
    };
    for (const auto& b : boundaries) {
      qint64 slowest = 0;
      for (const Side side : {Side::Before, Side::At, Side::After}) {
        for (const int offset : {0, count / 2, count - 1, count, -1}) {
          int start = -2;
          int end = -2;
          QString text;
          // The best of three, so that a busy machine's pause is not taken for the question's
          // cost: one that grew with the report would be slow every time.
          qint64 taken = std::numeric_limits<qint64>::max();
          for (int attempt = 0; attempt < 3; ++attempt) {
            QElapsedTimer timer;
            timer.start();
            text = Ask(texts, side, offset, b.boundary, &start, &end);
            taken = std::min(taken, timer.nsecsElapsed());
          }
          slowest = std::max(slowest, taken);
          QVERIFY2(taken < kQuestionBound, qPrintable(QStringLiteral("%1 at %2: %3 ms")
                                                          .arg(QLatin1String(b.name))
                                                          .arg(offset)
                                                          .arg(double(taken) / 1e6)));
          QCOMPARE(end - start, int(text.size()));
          QVERIFY(start >= 0 && end <= count);
        }
      }
      qInfo("%s: slowest question %.3f ms", b.name, double(slowest) / 1e6);
    }
  }
};

QTEST_MAIN(AccessibleTextTest)
#include "AccessibleTextTest.moc"
