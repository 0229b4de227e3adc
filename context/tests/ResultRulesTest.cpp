#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "context/ResultNounRules.h"
#include "context/ResultRules.h"
#include "context/VerbRules.h"

namespace {

using Rule =
    std::function<std::optional<Reading>(const SentenceModel&, std::size_t, const ReadingContext&)>;

// The rule of the table called `name`, as a function or a verb shape reads it.
Rule RuleNamed(std::string_view name) {
  const auto rules = ResultRules();
  const auto rule = std::find_if(rules.begin(), rules.end(),
                                 [&](const ResultRule& each) { return each.name == name; });
  if (rule == rules.end()) {
    ADD_FAILURE() << "no rule is called " << name;
    return [](const SentenceModel&, std::size_t, const ReadingContext&) { return std::nullopt; };
  }
  return [rule](const SentenceModel& model, std::size_t score, const ReadingContext& context) {
    return ReadBy(*rule, model, score, context);
  };
}

// A rule's reading of one sentence: subject, other and relation, or "-" for none.
struct RuleCase {
  std::string sentence;
  std::string subject;
  std::string other;
  Relation relation = Relation::InOrder;
};

const char* NameOf(Relation relation) {
  switch (relation) {
    case Relation::InOrder:
      return "in order";
    case Relation::SubjectWon:
      return "subject won";
    case Relation::SubjectLost:
      return "subject lost";
    case Relation::Drawn:
      return "drawn";
  }
  return "?";
}

SideList TestSides() {
  SideList sides;
  sides.AddLines("Hullbury\nOxley Town\nArdens\nWessex\nTarn Rovers\n");
  return sides;
}

// The rule's reading of the score at `score` as "subject | other | relation", or "-".
std::string ReadingAt(const Rule& rule, const SentenceModel& model, std::size_t score,
                      const ReadingContext& context) {
  const auto reading = rule(model, score, context);
  if (!reading) return "-";
  return std::string(reading->subject.name) + " | " + std::string(reading->other.name) + " | " +
         NameOf(reading->relation);
}

std::string Read(const Rule& rule, const std::string& sentence, const SideList& sides,
                 std::string_view previous = {}) {
  const SentenceModel model(sentence, sides);
  const ReadingContext context(
      previous.empty() ? std::nullopt : std::optional<Side>(Side{previous, SideKind::Unknown, {}}),
      nullptr);
  for (std::size_t i = 0; i < model.Size(); ++i) {
    if (model.IsScore(i)) return ReadingAt(rule, model, i, context);
  }
  return "no score";
}

void ExpectReadings(const Rule& rule, std::initializer_list<RuleCase> cases) {
  const SideList sides = TestSides();
  for (const RuleCase& c : cases) {
    const std::string expected =
        c.subject == "-" ? "-" : c.subject + " | " + c.other + " | " + NameOf(c.relation);
    EXPECT_EQ(Read(rule, c.sentence, sides, "Dunmore"), expected) << c.sentence;
  }
}

TEST(ReadBareForm, TakesTheNamesRightBeforeAndAfterTheScore) {
  ExpectReadings(ReadBareForm,
                 {
                     {"Hullbury 2-1 Oxley Town", "Hullbury", "Oxley Town", Relation::InOrder},
                     {"Kelso Athletic 0-3 Brora Rangers", "Kelso Athletic", "Brora Rangers",
                      Relation::InOrder},
                     {"Late on Sunday: Ardens 1-1 Wessex", "Ardens", "Wessex", Relation::InOrder},
                     {"Hullbury's 2-1 win over Ardens", "-", "", Relation::InOrder},
                     {"Hullbury won 2-1 at home", "-", "", Relation::InOrder},
                 });
}

TEST(ReadWinVerb, TheSubjectBeatTheObject) {
  ExpectReadings(
      ReadWinVerb,
      {
          {"Hullbury beat Oxley Town 3-0 on Saturday.", "Hullbury", "Oxley Town",
           Relation::SubjectWon},
          {"Wessex have thrashed Tarn Rovers 41-3.", "Wessex", "Tarn Rovers", Relation::SubjectWon},
          {"Ardens saw off a spirited Wessex side 2-1.", "Ardens", "Wessex", Relation::SubjectWon},
          // A possessive country gives way to the club or player it owns.
          {"Kelso overcame Norway's Brann Vik 4-2.", "Kelso", "Brann Vik", Relation::SubjectWon},
          // An aside between commas or dashes, and helpers, stand between subject and verb.
          {"Tarn Rovers, from the league below, eventually beat Ardens 2-1.", "Tarn Rovers",
           "Ardens", Relation::SubjectWon},
          {"Oxley Town - then bottom - defeated Hullbury 1-0.", "Oxley Town", "Hullbury",
           Relation::SubjectWon},
          // "He" stands for the side the sentence before was about; a description only for one
          // the article describes so, and there is no article here.
          {"He beat Marco Reyes 6-3 6-2.", "Dunmore", "Marco Reyes", Relation::SubjectWon},
          {"The Swiss beat Marco Reyes 6-4 6-4.", "-", "", Relation::SubjectWon},
          // So does it before an infinitive.
          {"He needed an hour to beat Marco Reyes 6-3 6-2.", "Dunmore", "Marco Reyes",
           Relation::SubjectWon},
          {"It took an hour to beat Marco Reyes 6-3 6-2.", "-", "", Relation::SubjectWon},
          {"The world number one beat Marco Reyes 6-2 6-1.", "-", "", Relation::SubjectWon},
          // "them" is the side named before, other than the subject.
          {"Wessex beat them 2-0 last year.", "Wessex", "Dunmore", Relation::SubjectWon},
          {"Tarn Rovers stunned Hullbury 2-0 at home.", "Tarn Rovers", "Hullbury",
           Relation::SubjectWon},
          // "they" is the sentence's listed side before an unknown name, and never a side that
          // a "former" coach has left.
          {"Hale left Kelso for Hullbury, and they beat Ardens 3-1.", "Hullbury", "Ardens",
           Relation::SubjectWon},
          {"Kelso's former Wessex coach said they beat Ardens 2-1.", "Kelso", "Ardens",
           Relation::SubjectWon},
          // A noun, and a passive, are not this rule's.
          {"It was a 5-0 beating for Ardens.", "-", "", Relation::InOrder},
          {"Ardens were beaten 2-1 by Wessex.", "-", "", Relation::InOrder},
      });
}

TEST(ReadPassiveVerb, TheSideAfterByWon) {
  ExpectReadings(
      RuleNamed("passive-verb"),
      {
          {"Ardens were beaten 2-1 by Wessex.", "Ardens", "Wessex", Relation::SubjectLost},
          {"Tarn Rovers, beaten 5-1 by Hullbury last week, play again.", "Tarn Rovers", "Hullbury",
           Relation::SubjectLost},
          {"Oxley Town were crushed by Ardens 30-6.", "Oxley Town", "Ardens",
           Relation::SubjectLost},
          // No side by whom: only the article can say who won.
          {"Oxley Town were crushed 5-1 at Whitmoor Park.", "-", "", Relation::InOrder},
          {"The Oxley Town side crushed 5-1 at home.", "-", "", Relation::InOrder},
      });
}

TEST(ReadLossVerb, TheSideAfterToOrAtWon) {
  ExpectReadings(
      RuleNamed("loss-verb"),
      {
          {"Hullbury lost 11-9 to Wessex.", "Hullbury", "Wessex", Relation::SubjectLost},
          {"Ardens went down 3-1 to Tarn Rovers.", "Ardens", "Tarn Rovers", Relation::SubjectLost},
          {"They fell to a 2-0 defeat at home to Wessex.", "Dunmore", "Wessex",
           Relation::SubjectLost},
          {"Ardens lost 1-0 at Oxley Town.", "Ardens", "Oxley Town", Relation::SubjectLost},
          // A tennis match is played at a place, not at the opponent's.
          {"Marco Reyes lost 6-4 6-4 at Kelso.", "-", "", Relation::InOrder},
          // A ground is no side.
          {"Ardens lost 1-0 at Whitmoor Park.", "-", "", Relation::InOrder},
          // A participle is said of the clause's subject.
          {"Hullbury have had a bad week, losing 2-1 to Wessex.", "Hullbury", "Wessex",
           Relation::SubjectLost},
          // "went" is a loss only as "went down" or "went out".
          {"Hullbury went to Ardens and won 2-1.", "-", "", Relation::InOrder},
          // An adverb stands between a subject and its verb; a noun is no verb.
          {"Ardens agonisingly lost 1-0 to Wessex.", "Ardens", "Wessex", Relation::SubjectLost},
          {"Wessex's fall 2-0 to Ardens surprised Hullbury.", "-", "", Relation::InOrder},
      });
}

TEST(ReadDrawVerb, BothSidesDrew) {
  ExpectReadings(
      ReadDrawVerb,
      {
          {"Hullbury drew 1-1 with Oxley Town.", "Hullbury", "Oxley Town", Relation::Drawn},
          {"Ardens and Wessex drew 2-2 in the rain.", "Ardens", "Wessex", Relation::Drawn},
          {"Tarn Rovers were held 0-0 by Kelso.", "Tarn Rovers", "Kelso", Relation::Drawn},
          {"Ardens held Hullbury to a 1-1 draw.", "Ardens", "Hullbury", Relation::Drawn},
          {"Hullbury have played twice, drawing 0-0 with Ardens.", "Hullbury", "Ardens",
           Relation::Drawn},
          {"They came back to draw 1-1.", "-", "", Relation::InOrder},
      });
}

TEST(ReadWonVerb, TheSubjectWonAgainstTheSideThatFollows) {
  ExpectReadings(
      RuleNamed("won-verb"),
      {
          {"Wessex won 24-19 against Tarn Rovers.", "Wessex", "Tarn Rovers", Relation::SubjectWon},
          {"Hullbury won 3-2 at Ardens on Tuesday.", "Hullbury", "Ardens", Relation::SubjectWon},
          {"Hullbury won 4-2 on penalties.", "-", "", Relation::InOrder},
      });
}

TEST(ReadSeriesVerb, TheSubjectTookTheSeriesOrTie) {
  ExpectReadings(
      RuleNamed("series-verb"),
      {
          {"Hullbury took the series 2-0 against Ardens", "Hullbury", "Ardens",
           Relation::SubjectWon},
          {"Wessex clinched the Test series 3-1 against Ardens", "Wessex", "Ardens",
           Relation::SubjectWon},
          {"Ardens sealed the tie 3-2 over Oxley Town", "Ardens", "Oxley Town",
           Relation::SubjectWon},
          // The side of the sentence before stands for a pronoun.
          {"They took the series 4-1 against Wessex", "Dunmore", "Wessex", Relation::SubjectWon},
          // A series still going or a lead taken is none of these.
          {"Hullbury took a 2-0 lead against Ardens", "-", "", Relation::SubjectWon},
          {"Hullbury took the series opener 2-0 against Ardens", "-", "", Relation::SubjectWon},
          {"Hullbury lead the series 2-0 against Ardens", "-", "", Relation::SubjectWon},
      });
}

TEST(ReadMeetingClause, AParticipleWithNoSideOfItsOwnEndsTheMeetingBeforeIt) {
  ExpectReadings(
      ReadMeetingClause,
      {
          {"Hullbury met Ardens in the cup final, losing 2-0.", "Hullbury", "Ardens",
           Relation::SubjectLost},
          {"Wessex face Tarn Rovers on Sunday having won 3-1 in the first leg.", "Wessex",
           "Tarn Rovers", Relation::SubjectWon},
          // Before a meeting to come, a result of no first leg may be against anyone.
          {"Wessex face Tarn Rovers on Sunday having won 3-1 at home last week.", "-", "",
           Relation::InOrder},
          {"Ardens played Oxley Town in May, drawing 1-1 at home.", "Ardens", "Oxley Town",
           Relation::Drawn},
          // A win verb names whom its subject played as well; "them" is that side again.
          {"Hullbury outplayed Wessex last year, beating them 2-1.", "Hullbury", "Wessex",
           Relation::SubjectWon},
          // A participle that names its own opponent reports another match.
          {"Hullbury met Ardens on Sunday, having lost 2-0 to Wessex.", "-", "", Relation::InOrder},
          {"Hullbury faced Ardens, beating Wessex 2-1 first.", "-", "", Relation::InOrder},
          // No clause of meeting before it, or a participle of no result.
          {"Hullbury signed Ian Hale after losing 2-0.", "-", "", Relation::InOrder},
          {"Hullbury met Ardens, leading 2-0 at the break.", "-", "", Relation::InOrder},
      });
}

// The reading of the last score of the sentence, as Read gives it for the first.
std::string ReadLastScore(Rule rule, const std::string& sentence) {
  const SideList sides = TestSides();
  const SentenceModel model(sentence, sides);
  for (std::size_t i = model.Size(); i > 0; --i) {
    if (model.IsScore(i - 1)) return ReadingAt(rule, model, i - 1, ReadingContext{});
  }
  return "no score";
}

TEST(ReadCoordinatedScore, AScoreAfterAndIsAnotherResultOfTheSidesBefore) {
  const struct {
    std::string sentence;
    std::string reading;
  } cases[] = {
      {"Hullbury beat Ardens 2-1 in the first Test and 3-0 in the second.",
       "Hullbury | Ardens | subject won"},
      {"Wessex lost 2-1 to Ardens at home and 1-0 away.", "Wessex | Ardens | subject lost"},
      {"Hullbury drew 1-1 with Ardens in May and 2-2 in June.", "Hullbury | Ardens | drawn"},
      // Another side between the two scores, or a clause of its own, makes the second another
      // match.
      {"Hullbury beat Ardens 2-1 in May as Wessex lost and 3-0 in June.", "-"},
      {"Hullbury beat Ardens 2-1, Wessex beat them and 3-0 was the other score.", "-"},
      // Nothing to restate: the score before is no result, or reads no two sides.
      {"Hullbury beat Ardens after being 2-0 up and 3-1 down.", "-"},
      {"Hullbury lost 2-1 and 3-0.", "-"},
      // Only right after "and".
      {"Hullbury beat Ardens 2-1 and then 3-0.", "-"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadLastScore(ReadCoordinatedScore, c.sentence), c.reading) << c.sentence;
  }
}

TEST(ReadWinningMargin, TheOwnerOfTheMarginWon) {
  ExpectReadings(
      ReadWinningMargin,
      {
          {"Reyes cut Ardens' winning margin to 3-2 against Wessex.", "Ardens", "Wessex",
           Relation::SubjectWon},
          {"Their victory margin of 4-1 over Wessex was a record.", "Dunmore", "Wessex",
           Relation::SubjectWon},
          // No owner, or no margin.
          {"A winning margin of 3-2 over Wessex was enough.", "-", "", Relation::InOrder},
          {"Reyes cut Ardens' lead to 3-2 against Wessex.", "-", "", Relation::InOrder},
      });
}

TEST(ReadResultNoun, TheOwnerOfAWinOrDefeatAndItsOpponent) {
  ExpectReadings(
      ReadResultNoun,
      {
          {"Tarn Rovers' 11-9 win over Wessex was deserved.", "Tarn Rovers", "Wessex",
           Relation::SubjectWon},
          {"Hullbury's 2-1 defeat by Ardens ends the run.", "Hullbury", "Ardens",
           Relation::SubjectLost},
          {"Hullbury's 3-1 loss to Oxley Town hurt.", "Hullbury", "Oxley Town",
           Relation::SubjectLost},
          {"Wessex's 35-3 hammering of Ardens was a record.", "Wessex", "Ardens",
           Relation::SubjectWon},
          {"The 0-0 draw with Wessex left Ardens top.", "Dunmore", "Wessex", Relation::Drawn},
          // The owner is the side the sentence is about when a possessive pronoun stands there.
          {"Ardens boss Ian Hale praised his side's 2-0 cup win over Kelso.", "Ardens", "Kelso",
           Relation::SubjectWon},
          {"Oxley Town claimed a 24-18 victory over a tired Hullbury side.", "Oxley Town",
           "Hullbury", Relation::SubjectWon},
          // An object pronoun before it owns it, as the side the sentence before was about.
          {"A late Ian Hale goal earned them a 2-1 win over Wessex.", "Dunmore", "Wessex",
           Relation::SubjectWon},
          // A series is played in the home of one of its sides, a known one.
          {"Hullbury's 2-1 Test series win in Wessex was deserved.", "Hullbury", "Wessex",
           Relation::SubjectWon},
          {"Hullbury's 2-1 win in Wessex was deserved.", "-", "", Relation::InOrder},
          {"Hullbury's 2-1 series win in Durban was deserved.", "-", "", Relation::InOrder},
          // A ground after "at" is no opponent.
          {"Ardens' 1-0 defeat at Whitmoor Park was their third.", "-", "", Relation::InOrder},
          // The side right after "for" owns it.
          {"It was a 6-1 6-1 win for Tim Cole over Ivo Ruiz.", "Tim Cole", "Ivo Ruiz",
           Relation::SubjectWon},
          {"It ended in a 6-2 6-2 defeat for the Hale sisters against Ruiz and Soto.",
           "Hale sisters", "Ruiz and Soto", Relation::SubjectLost},
          {"It was a 2-1 win for once against Wessex.", "Dunmore", "Wessex", Relation::SubjectWon},
      });
}

// The whole table's reading.
std::optional<Reading> ByTable(const SentenceModel& model, std::size_t score,
                               const ReadingContext& context) {
  return ReadResult(model, score, context);
}

TEST(ReadResult, PrefersTheReadingNearestTheScoreAndRejectsNonSides) {
  ExpectReadings(ByTable,
                 {
                     // The passive is nearer than "beat".
                     {"Ardens, who beat Kelso last week, were beaten 2-1 by Wessex.", "Ardens",
                      "Wessex", Relation::SubjectLost},
                     // "defeated ... by" reads as a win verb and as a passive at one key word:
                     // the passive wins the tie.
                     {"Ardens, defeated by Wessex 2-1 in the final, are out.", "Ardens", "Wessex",
                      Relation::SubjectLost},
                     // A competition or a coach is no side.
                     {"Hullbury beat the Premier Cup holders 2-1.", "-", "", Relation::InOrder},
                     {"Hullbury beat coach Ian Hale 2-1.", "-", "", Relation::InOrder},
                     // In tennis the players are the sides.
                     {"Top seed Marco Reyes beat Norway's Lars Berg 6-4 7-5.", "Marco Reyes",
                      "Lars Berg", Relation::SubjectWon},
                 });
}

TEST(ReadResult, AKnownGroundAfterAtStandsForItsHomeSide) {
  ExpectReadings(
      ByTable,
      {
          {"Ardens lost 1-0 at Anfield.", "Ardens", "Liverpool", Relation::SubjectLost},
          {"Ardens' 2-1 defeat at the Nou Camp was their third.", "Ardens", "Barcelona",
           Relation::SubjectLost},
          {"Hullbury drew 1-1 at Stamford Bridge.", "Hullbury", "Chelsea", Relation::Drawn},
          // A national stadium stands for its nation only in a report of the nation's match.
          {"Wessex won 24-19 at Murrayfield.", "-", "", Relation::InOrder},
          // A known ground after "to" is where the match was.
          {"Ardens won their trip to Anfield 2-0.", "Ardens", "Liverpool", Relation::SubjectWon},
          {"Ardens won their trip to Whitmoor Park 2-0.", "-", "", Relation::InOrder},
          // A tennis match is played at a place, never at the opponent's.
          {"Ana Ruiz won 6-3 6-2 on her trip to Stamford Bridge.", "-", "", Relation::InOrder},
          // A side named beside the ground is the one played there.
          {"Ardens lost 1-0 at Anfield to Wessex.", "Ardens", "Wessex", Relation::SubjectLost},
          {"Ardens beat Wessex 1-0 at Anfield.", "Ardens", "Wessex", Relation::SubjectWon},
          // A ground nobody's home, or one unknown, stands for no one.
          {"Ardens lost 1-0 at Wembley.", "-", "", Relation::InOrder},
          {"Ardens lost 1-0 at Whitmoor Park.", "-", "", Relation::InOrder},
      });
  // Two sides named: a neutral ground, whoever's home it is.
  ExpectReadings(ReadResultNoun,
                 {
                     {"Ardens beat Wessex on penalties after a 0-0 draw at Anfield.", "-", "",
                      Relation::InOrder},
                 });
  // The home side itself, named as the side the sentence is about, played someone else there.
  SideList sides = TestSides();
  sides.AddLines("Liverpool\n  Reds of Merseyside\n");
  EXPECT_EQ(Read(ByTable, "Liverpool lost 1-0 at Anfield.", sides), "-");
  EXPECT_EQ(Read(ByTable, "Reds of Merseyside lost 1-0 at Anfield.", sides), "-");
}

// The winning reading as "rule: key word, subject | other", or "-".
std::string Explained(const std::string& sentence, std::span<const ResultRule> rules) {
  const SideList sides = TestSides();
  const SentenceModel model(sentence, sides);
  for (std::size_t i = 0; i < model.Size(); ++i) {
    if (!model.IsScore(i)) continue;
    const auto reading = ReadResult(model, i, ReadingContext{}, rules);
    if (!reading) return "-";
    return std::string(reading->rule->name) + ": " + std::string(reading->keyWord) + ", " +
           std::string(reading->subject.name) + " | " + std::string(reading->other.name);
  }
  return "no score";
}

struct ExplainedCase {
  std::string sentence;
  std::string reading;
};

TEST(ReadResult, NamesTheRuleAndKeyWordAndSettlesTiesByPriorityWhateverTheOrder) {
  const ExplainedCase cases[] = {
      {"Hullbury 2-1 Oxley Town", "bare-form: 2-1, Hullbury | Oxley Town"},
      // The win verb reads the same word the other way round; the passive has the priority.
      {"Oxley Town, defeated 2-1 by Ardens, are out.",
       "passive-verb: defeated, Oxley Town | Ardens"},
      {"Hullbury lost 11-9 to Wessex.", "loss-verb: lost, Hullbury | Wessex"},
      {"Ardens saw off Wessex 2-1.", "win-verb: saw, Ardens | Wessex"},
      {"Hullbury drew 1-1 with Oxley Town.", "draw-verb: drew, Hullbury | Oxley Town"},
      {"Wessex won 24-19 against Tarn Rovers.", "won-verb: won, Wessex | Tarn Rovers"},
      {"Tarn Rovers' 11-9 win over Wessex was deserved.", "result-noun: win, Tarn Rovers | Wessex"},
      {"Ardens, who beat Kelso last week, were beaten 2-1 by Wessex.",
       "passive-verb: beaten, Ardens | Wessex"},
  };
  const std::vector<ResultRule> reversed(ResultRules().rbegin(), ResultRules().rend());
  for (const ExplainedCase& c : cases) {
    EXPECT_EQ(Explained(c.sentence, ResultRules()), c.reading) << c.sentence;
    EXPECT_EQ(Explained(c.sentence, reversed), c.reading) << c.sentence;
  }
  const auto winVerb = std::find_if(ResultRules().begin(), ResultRules().end(),
                                    [](const ResultRule& rule) { return rule.name == "win-verb"; });
  ASSERT_NE(winVerb, ResultRules().end());
  EXPECT_EQ(Explained("Oxley Town, defeated 2-1 by Ardens, are out.", {&*winVerb, 1}),
            "win-verb: defeated, Oxley Town | Ardens");
}

TEST(ResultRules, EachHasANameAndAPriorityOfItsOwn) {
  std::set<std::string_view> names;
  std::set<int> priorities;
  for (const ResultRule& rule : ResultRules()) {
    EXPECT_FALSE(rule.name.empty());
    EXPECT_TRUE(rule.read != nullptr || rule.shape != nullptr) << rule.name;
    names.insert(rule.name);
    priorities.insert(rule.priority);
  }
  EXPECT_EQ(names.size(), ResultRules().size());
  EXPECT_EQ(priorities.size(), ResultRules().size());
}

}  // namespace
