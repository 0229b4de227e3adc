/*
 * Checks the reading of verb-shape rows, and the use of one read shape on a sentence.
 * ReadVerbShapes turns text into VerbShape records, or into a fault that carries a line number and
 * a message and leaves no shapes at all. The delivered file must parse without fault and give the
 * same shape names, in the same order, as vocabulary::VerbShapes(). ReadVerbShape then applies one
 * parsed shape to a SentenceModel at a score token, together with a ReadingContext. It yields the
 * subject, the other side and the relation, or nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "context/VerbRules.h"
#include "context/Vocabulary.h"
#include "tests/support/FileText.h"

namespace {

// FileText reads the path that DELIVERED_VERB_SHAPES names. An unreadable or empty file is caught
// by the ASSERT_FALSE just below.
std::string DeliveredFile() { return FileText(DELIVERED_VERB_SHAPES); }

TEST(ReadVerbShapes, TheDeliveredFileLoadsWholeAndIsTheOneBuiltIn) {
  const std::string text = DeliveredFile();
  ASSERT_FALSE(text.empty()) << DELIVERED_VERB_SHAPES;
  const VerbShapesRead read = ReadVerbShapes(text);
  // gtest evaluates a streamed message only when its assertion fails, so fault is dereferenced
  // here only when it is set.
  ASSERT_FALSE(read.fault) << "line " << read.fault->line << ": " << read.fault->text;
  ASSERT_EQ(read.shapes.size(), vocabulary::VerbShapes().size());
  for (std::size_t i = 0; i < read.shapes.size(); ++i) {
    EXPECT_EQ(read.shapes[i].name, vocabulary::VerbShapes()[i].name);
  }
}

TEST(ReadVerbShapes, ReadsEachFieldOfARow) {
  // A row is eight whitespace-separated fields: name, priority, triggers, the words between, the
  // opponent list, where the opponent is found, the relation and the guard. Triggers are lists
  // joined by "|", each list optionally followed by "+" and its particles. Lines starting with "#"
  // and blank lines are skipped, runs of spaces separate fields as one, and a "\r\n" ending is
  // accepted.
  const VerbShapesRead read = ReadVerbShapes(
      "# a comment\n\n"
      "loss  50 loss-verbs|going-down-verbs+going-down-particles clause loss-prepositions verb "
      "lost not-a-noun\r\n"
      "series 5 series-win-verbs 4:series-words win-prepositions score won none\n");
  ASSERT_FALSE(read.fault) << read.fault->text;
  ASSERT_EQ(read.shapes.size(), 2u);
  const VerbShape& loss = read.shapes[0];
  EXPECT_EQ(loss.name, "loss");
  EXPECT_EQ(loss.priority, 50);
  ASSERT_EQ(loss.triggers.size(), 2u);
  EXPECT_EQ(loss.triggers[0].list, WordList::LossVerbs);
  EXPECT_FALSE(loss.triggers[0].particles);
  EXPECT_EQ(loss.triggers[1].list, WordList::GoingDownVerbs);
  EXPECT_EQ(loss.triggers[1].particles, WordList::GoingDownParticles);
  EXPECT_FALSE(loss.last);
  EXPECT_EQ(loss.opponents, WordList::LossPrepositions);
  EXPECT_EQ(loss.from, OpponentFrom::Verb);
  EXPECT_EQ(loss.relation, Relation::SubjectLost);
  EXPECT_EQ(loss.guard, ShapeGuard::NotANoun);
  const VerbShape& series = read.shapes[1];
  // "4:series-words" splits into a reach of 4 and the list SeriesWords, while "clause" in the loss
  // row leaves last empty.
  EXPECT_EQ(series.last, WordList::SeriesWords);
  EXPECT_EQ(series.reach, 4u);
  EXPECT_EQ(series.from, OpponentFrom::Score);
  EXPECT_EQ(series.relation, Relation::SubjectWon);
  EXPECT_EQ(series.guard, ShapeGuard::None);
}

TEST(ReadVerbShapes, RefusesAFileByTheNumberOfItsFirstBadRow) {
  const std::string good = "a 1 won-verbs clause win-prepositions verb won none\n";
  const struct {
    std::string text;
    std::size_t line;
    std::string fault;
  } cases[] = {
      {"a 1 won-verbs clause win-prepositions verb won\n", 1, "a row has eight fields"},
      {good + "b x won-verbs clause win-prepositions verb won none\n", 2,
       "the priority \"x\" is no number"},
      {"a 1 won-verb clause win-prepositions verb won none\n", 1, "no list is called [won-verb]"},
      {"a 1 won-verbs+x+y clause win-prepositions verb won none\n", 1,
       "a trigger is a list, or a list + its particles"},
      {"a 1 won-verbs near win-prepositions verb won none\n", 1,
       "the words between are \"clause\" or a number:list"},
      {"a 1 won-verbs 3:seriess win-prepositions verb won none\n", 1,
       "no list is called [seriess]"},
      {"a 1 won-verbs clause win-prepositions object won none\n", 1,
       "the opponent follows the \"verb\" or the \"score\""},
      {"a 1 won-verbs clause win-prepositions verb beat none\n", 1,
       "the relation is \"won\", \"lost\" or \"drew\""},
      {"a 1 won-verbs clause win-prepositions verb won always\n", 1,
       "no guard is called \"always\""},
      {good + "\n" + good, 3, "the shape a comes a second time"},
  };
  for (const auto& c : cases) {
    const VerbShapesRead read = ReadVerbShapes(c.text);
    ASSERT_TRUE(read.fault) << c.text;
    EXPECT_EQ(read.fault->line, c.line) << c.text;
    EXPECT_EQ(read.fault->text, c.fault) << c.text;
    // One bad row refuses the whole text, so the rows read before it are not kept either.
    EXPECT_TRUE(read.shapes.empty()) << c.text;
  }
}

// A row read as it stands: its triggers, its relation, its opponent's place and its guard.
TEST(ReadVerbShape, ARowReadsBySubjectTriggerAndOpponent) {
  SideList sides;
  // The sides are read one per line, so the team names in the sentences below are known to the
  // model.
  sides.AddLines("Hullbury\nArdens\nWessex\n");
  const struct {
    std::string row;
    std::string sentence;
    std::string reading;  // "subject | other", "-" for none
  } cases[] = {
      {"s 1 won-verbs clause win-prepositions verb won none", "Ardens won 2-1 against Wessex.",
       "Ardens | Wessex"},
      // The relation is the row's.
      {"s 1 won-verbs clause win-prepositions verb lost none", "Ardens won 2-1 against Wessex.",
       "Ardens | Wessex lost"},
      // A verb and its particle; the particle missing reads nothing.
      {"s 1 going-down-verbs+going-down-particles clause loss-prepositions verb lost none",
       "Ardens went down 2-1 to Wessex.", "Ardens | Wessex lost"},
      {"s 1 going-down-verbs+going-down-particles clause loss-prepositions verb lost none",
       "Ardens went 2-1 to Wessex.", "-"},
      // The guard: a noun is no trigger; without an opponent, the score must follow the verb.
      {"s 1 won-verbs clause win-prepositions verb won not-a-noun",
       "Ardens' win 2-1 against Wessex.", "-"},
      {"s 1 won-verbs clause win-prepositions verb won none", "Ardens' win 2-1 against Wessex.",
       "Ardens | Wessex"},
      {"s 1 passive-win-verbs clause passive-prepositions verb lost opponent-or-score",
       "Ardens were beaten at home 2-1.", "-"},
      // The word before the score, and the opponent after it.
      {"s 1 series-win-verbs 4:series-words win-prepositions score won none",
       "Hullbury took the series 2-0 against Ardens.", "Hullbury | Ardens"},
      {"s 1 series-win-verbs 2:series-words win-prepositions score won none",
       "Hullbury took the series 2-0 against Ardens.", "-"},
  };
  for (const auto& c : cases) {
    const VerbShapesRead read = ReadVerbShapes(c.row);
    ASSERT_FALSE(read.fault) << c.row << ": " << read.fault->text;
    const SentenceModel model(c.sentence, sides);
    std::string got = "no score";
    // Only the first score token of each sentence is read, after which the loop breaks. A sentence
    // without a score stays "no score".
    for (std::size_t i = 0; i < model.Size(); ++i) {
      if (!model.IsScore(i)) continue;
      // An empty ReadingContext gives the shape no earlier sentence to draw a side from.
      const auto reading = ReadVerbShape(read.shapes[0], model, i, ReadingContext{});
      // Only SubjectLost adds " lost" to the text, so a won relation and any other relation both
      // print as the bare "subject | other".
      got = !reading
                ? "-"
                : std::string(reading->subject.name) + " | " + std::string(reading->other.name) +
                      (reading->relation == Relation::SubjectLost ? " lost" : "");
      break;
    }
    EXPECT_EQ(got, c.reading) << c.row << " / " << c.sentence;
  }
}

}  // namespace
