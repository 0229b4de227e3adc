#include <gtest/gtest.h>

#include <string>

#include "context/TennisRules.h"

namespace {

// A rule's reading of the first score of a sentence: "subject | other | won/lost/in order", or
// "-" for none. The sentence before was about "Kim".
std::string Read(RuleReader rule, const std::string& sentence) {
  SideList sides;
  sides.AddLines("Hullbury\nArdens\n");
  const SentenceModel model(sentence, sides);
  const ReadingContext context(std::optional<Side>(Side{"Kim", SideKind::Unknown}), nullptr);
  for (std::size_t i = 0; i < model.Size(); ++i) {
    if (!model.IsScore(i)) continue;
    const auto reading = rule(model, i, context);
    if (!reading) return "-";
    const char* relation = reading->relation == Relation::SubjectLost  ? "lost"
                           : reading->relation == Relation::SubjectWon ? "won"
                                                                       : "in order";
    return std::string(reading->subject.name) + " | " + std::string(reading->other.name) + " | " +
           relation;
  }
  return "no score";
}

struct TennisCase {
  std::string sentence;
  std::string reading;
};

TEST(ReadRetirement, TheOneWhoRetiredLostAtTheScoreWhenTheMatchStopped) {
  const TennisCase cases[] = {
      {"Ruiz was forced to retire when 6-2 3-0 down to Lopez.", "Ruiz | Lopez | lost"},
      {"Ruiz retired hurt trailing 2-6 0-3 against Lopez.", "Ruiz | Lopez | lost"},
      {"Lopez led 6-2 3-0 when Ruiz retired with a sore back.", "Ruiz | Lopez | lost"},
      {"Lopez was 6-4 2-1 up when Ruiz quit.", "Ruiz | Lopez | lost"},
      {"Ruiz retired hurt with Lopez leading 6-2 3-0.", "Ruiz | Lopez | lost"},
      {"Lopez won when Ruiz retired at 6-2 3-0.", "Ruiz | Lopez | lost"},
      {"Ruiz, seeded fifth, retired hurt at 5-7 1-2 against Lopez.", "Ruiz | Lopez | lost"},
      {"Lopez, 6-1 4-1 ahead, saw Ruiz retire.", "Ruiz | Lopez | lost"},
      {"In Rome, Lopez was 6-1 4-1 up when Ruiz retired.", "Ruiz | Lopez | lost"},
      // A pronoun stands for the player the sentence before was about.
      {"He retired at 3-6 1-4 down to Lopez.", "Kim | Lopez | lost"},
      // No retirement, no player it could be, or no tennis.
      {"Ruiz beat Lopez 6-2 6-3 and will retire next year.", "-"},
      {"Ruiz retired when 2-1 down to Lopez.", "-"},
      {"The umpire said they should retire 6-2 6-3.", "-"},
  };
  for (const TennisCase& c : cases) EXPECT_EQ(Read(ReadRetirement, c.sentence), c.reading);
}

TEST(ReadResultLine, ReadsAResultsListWithBracketsAfterTheNames) {
  const TennisCase cases[] = {
      {"Ana Ruiz (Spa) bt Mia Stone (Ger) 6-3 6-4", "Ana Ruiz | Mia Stone | won"},
      {"Ruiz (1) def Soto 7-6 (7/3) 6-1", "Ruiz | Soto | won"},
      {"Ruiz/Soto (Spa) bt Kim/Lee (Kor) 6-2 6-2", "Ruiz/Soto | Kim/Lee | won"},
      {"[1] Ruiz bt [5] Soto 6-3 6-4", "Ruiz | Soto | won"},
      {"Ruiz [1] bt Soto 6-3 6-4", "Ruiz | Soto | won"},
      {"Ruiz (Spa) 6-3 6-4 Soto (Ger)", "Ruiz | Soto | in order"},
      // Without brackets these are the bare form's and the win verb's; no score, no tennis.
      {"Ruiz 6-3 6-4 Soto", "-"},
      {"Ruiz bt Soto 6-3 6-4", "-"},
      {"Hullbury (home) beat Ardens (away) 2-1", "-"},
  };
  for (const TennisCase& c : cases) EXPECT_EQ(Read(ReadResultLine, c.sentence), c.reading);
}

}  // namespace
