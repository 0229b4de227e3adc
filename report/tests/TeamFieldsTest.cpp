#include <gtest/gtest.h>

#include <string>

#include "engine/ClauseAnalysis.h"
#include "report/Formats.h"
#include "tests/support/TempDir.h"

namespace {

// Every format of the games found in `document` with the stop-word list `stopWords`.
std::string Printed(const char* format, const std::string& document, const char* stopWord) {
  CStringArray stopWords;
  stopWords.Add(stopWord);
  const ClauseAnalysis analysis(stopWords);
  const TempDir dir;
  const std::string path = dir.Write("d.txt", document);
  const auto printer = MakePrinter(format, false);
  std::string out;
  printer->Begin(out);
  int games = 0;
  const auto failure = analysis.AnalyseDocument(CString(path), [&](const GameEntry& game) {
    printer->Game(out, "d.txt", game);
    ++games;
  });
  EXPECT_FALSE(failure.has_value());
  printer->EndDocument(out, "d.txt", games, nullptr);
  return out;
}

// The stop word cuts "D" out of "Dvs Efg", which leaves a first name that holds " vs ": the
// fields keep the names as chosen, winner included, while the text report's winner still splits
// the teams text.
TEST(TeamFields, HoldTheNamesAsChosenEvenWhenOneHoldsVs) {
  const std::string document = "Abc Dvs Efg 2-1 Hull\n";
  EXPECT_EQ(Printed("jsonl", document, "D"),
            R"({"document":"d.txt","statement":"Abc Dvs Efg 2-1 Hull","team1":"Abc vs Efg",)"
            R"("team2":"Hull","score":"2-1","winner":"Abc vs Efg"})"
            "\n");
  EXPECT_EQ(Printed("csv", document, "D"),
            "document,statement,team1,team2,score,winner\r\n"
            "d.txt,Abc Dvs Efg 2-1 Hull,Abc vs Efg,Hull,2-1,Abc vs Efg\r\n");
  EXPECT_EQ(Printed("text", document, "D"),
            "Related Statement: Abc Dvs Efg 2-1 Hull\r\nTeams: Abc vs Efg vs Hull\r\n"
            "Score: 2-1\r\nWinner: Abc\r\n\r\n");
}

// A first name that ends in " vs " less its last space ("Abc Dvs" without "D") puts the teams
// text's first " vs " before the one that joins the names: the winner line splits there too.
TEST(TeamFields, TheTextReportSplitsAtAVsThatEndsTheFirstName) {
  EXPECT_EQ(Printed("text", "Abc Dvs 1-2 Hull\nAbc Dvs 2-1 Hull\n", "D"),
            "Related Statement: Abc Dvs 1-2 Hull\r\nTeams: Abc vs vs Hull\r\n"
            "Score: 1-2\r\nWinner: vs Hull\r\n\r\n"
            "Related Statement: Abc Dvs 2-1 Hull\r\nTeams: Abc vs vs Hull\r\n"
            "Score: 2-1\r\nWinner: Abc\r\n\r\n");
}

}  // namespace
