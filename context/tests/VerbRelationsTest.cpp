#include <gtest/gtest.h>

#include <string>

#include "context/VerbRelations.h"

namespace {

// The relation and the words a verb takes, as "won 1", "lost 2"; "-" for none.
std::string SenseOf(const std::string& sentence, std::size_t verb) {
  SideList sides;
  SentenceModel model(sides);
  model.Read(sentence);
  const auto sense = ResultVerbAt(model, verb);
  if (!sense) return "-";
  const std::string relation = sense->relation == Relation::SubjectWon    ? "won"
                               : sense->relation == Relation::SubjectLost ? "lost"
                                                                          : "other";
  return relation + " " + std::to_string(sense->end - verb);
}

TEST(VerbRelations, AResultVerbSaysHowItsSubjectEndedTheMatchPastAPassiveHelper) {
  const struct {
    std::string sentence;
    std::size_t verb;
    std::string sense;
  } cases[] = {
      {"Ardens beat Hullbury", 1, "won 1"},
      {"Ardens won it", 1, "won 1"},
      {"Ardens eased past Hullbury", 1, "won 2"},
      {"Ardens lost to Hullbury", 1, "lost 1"},
      {"Ardens went down to Hullbury", 1, "lost 2"},
      // A helper before a win verb makes its subject the loser, or says nothing of a result.
      {"Ardens were beaten by Hullbury", 2, "lost 1"},
      {"Ardens were knocked out by Hullbury", 2, "lost 1"},
      {"Ardens were defeated", 2, "lost 1"},
      {"Ardens were won over", 2, "-"},
      // A draw, a meeting and a going-down verb without its particle tell none.
      {"Ardens drew with Hullbury", 1, "-"},
      {"Ardens met Hullbury", 1, "-"},
      {"Ardens went home", 1, "-"},
  };
  for (const auto& c : cases) EXPECT_EQ(SenseOf(c.sentence, c.verb), c.sense) << c.sentence;
}

TEST(VerbRelations, AWordAloneTellsItsRelationByItsList) {
  SideList sides;
  SentenceModel model(sides);
  model.Read("lost beat won drew met");
  EXPECT_EQ(WordRelation(model, 0), Relation::SubjectLost);
  EXPECT_EQ(WordRelation(model, 1), Relation::SubjectWon);
  EXPECT_EQ(WordRelation(model, 2), Relation::SubjectWon);
  EXPECT_EQ(WordRelation(model, 3), Relation::Drawn);
  EXPECT_EQ(WordRelation(model, 4), std::nullopt);
}

}  // namespace
