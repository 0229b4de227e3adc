/*
 * Tests reading the sports file. ReadSports turns sections of words, score shapes and conventions
 * into a sports table or reports the first bad line. The table's RevealedBy and Everywhere give
 * the conventions that a word, a score shape or every sentence turns on. The first test holds the
 * delivered file equal to the built-in vocabulary::Sports() table. Later tests load small files
 * and build a SentenceModel from an empty SideList and the table read. They then read a sentence
 * and check how its conventions change the scores kept, a first name's kind and a retirement
 * reading.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/TennisRules.h"
#include "context/Vocabulary.h"
#include "tests/support/FileText.h"

namespace {

// The delivered file must parse without a fault and match the built-in table sport by sport, in
// the same order.
TEST(ReadSports, TheDeliveredFileLoadsWholeAndIsTheOneBuiltIn) {
  const std::string text = FileText(DELIVERED_SPORTS);
  ASSERT_FALSE(text.empty()) << DELIVERED_SPORTS;
  const SportsRead read = ReadSports(text);
  // The fault is streamed only when the assertion fails, which is exactly when it holds a value.
  ASSERT_FALSE(read.fault) << "line " << read.fault->line << ": " << read.fault->text;
  const auto built = vocabulary::Sports().Sports();
  ASSERT_EQ(read.sports.Sports().size(), built.size());
  for (std::size_t i = 0; i < built.size(); ++i) {
    EXPECT_EQ(read.sports.Sports()[i].name, built[i].name);
    EXPECT_EQ(read.sports.Sports()[i].words, built[i].words);
    EXPECT_EQ(read.sports.Sports()[i].conventions, built[i].conventions);
    EXPECT_EQ(read.sports.Sports()[i].everywhere, built[i].everywhere);
  }
  // Each sport the built-in file is shown by.
  EXPECT_TRUE(SportConventions(vocabulary::Sports().RevealedBy("tiebreak")).PlayersAreSides());
  EXPECT_TRUE(
      SportConventions(vocabulary::Sports().RevealedBy(ScoreShape::SetLine)).DoublesPairs());
  // InningsTotals and RecordsAfterSides hold in every sentence, not only in one that reveals a
  // sport.
  EXPECT_TRUE(SportConventions(vocabulary::Sports().Everywhere()).InningsTotals());
  EXPECT_TRUE(SportConventions(vocabulary::Sports().Everywhere()).RecordsAfterSides());
}

// Keys may carry blanks around their words, a line may end in CR LF, and a section may leave keys
// out; squash, for one, has no everywhere key.
TEST(ReadSports, ReadsEachKeyOfASection) {
  const SportsRead read = ReadSports(
      "# a comment\n\n"
      "[squash]\r\n"
      "  words: squash  let \n"
      "scores: set-line\n"
      "conventions: players-are-sides retirements\n"
      "[cricket]\n"
      "everywhere: innings-totals\n"
      "[bowls]\n"
      "words: rink let\n"
      "conventions: at-is-a-place\n");
  ASSERT_FALSE(read.fault) << read.fault->text;
  ASSERT_EQ(read.sports.Sports().size(), 3u);
  const Sport& squash = read.sports.Sports()[0];
  EXPECT_EQ(squash.name, "squash");
  EXPECT_EQ(squash.words, (std::vector<std::string>{"squash", "let"}));
  // scores is indexed by ScoreShape, so the bit at SetLine shows that the section named set-line.
  EXPECT_TRUE(squash.scores[static_cast<std::size_t>(ScoreShape::SetLine)]);
  EXPECT_EQ(squash.conventions, ConventionSet()
                                    .set(static_cast<std::size_t>(Convention::PlayersAreSides))
                                    .set(static_cast<std::size_t>(Convention::Retirements)));
  // Cricket's everywhere key reaches the table-wide Everywhere set, not a sport's own conventions.
  EXPECT_TRUE(squash.everywhere.none());
  EXPECT_EQ(read.sports.Everywhere(),
            ConventionSet().set(static_cast<std::size_t>(Convention::InningsTotals)));

  const struct {
    std::string word;
    std::vector<Convention> conventions;
  } words[] = {
      {"squash", {Convention::PlayersAreSides, Convention::Retirements}},
      // A word of two sports reveals both.
      {"let", {Convention::PlayersAreSides, Convention::Retirements, Convention::AtIsAPlace}},
      {"rink", {Convention::AtIsAPlace}},
      {"Squash", {}},  // with case
      {"innings", {}},
  };
  // RevealedBy for a word is the union over every sport that lists it. Since "let" is a word of
  // squash and of bowls, it gives all three conventions.
  for (const auto& c : words) {
    ConventionSet expected;
    for (const Convention convention : c.conventions) {
      expected.set(static_cast<std::size_t>(convention));
    }
    EXPECT_EQ(read.sports.RevealedBy(c.word), expected) << c.word;
  }
  // A score shape reveals sports the same way, and only squash names set-line here.
  EXPECT_EQ(read.sports.RevealedBy(ScoreShape::SetLine), squash.conventions);
}

// Each bad file gives one fault, at the line where reading stopped, and leaves no sports even when
// earlier sections were good.
TEST(ReadSports, RefusesAFileByTheNumberOfItsFirstBadLine) {
  const std::string good = "[tennis]\nwords: set\nconventions: doubles-pairs\n";
  const struct {
    std::string text;
    std::size_t line;
    std::string fault;
  } cases[] = {
      {"words: set\n", 1, "a line before the first sport"},
      {good + "scores set-line\n", 4, "a line is \"key: value value ...\""},
      {good + "scores:\n", 4, "the key \"scores\" has no value"},
      {good + "words: sets\n", 4, "the key \"words\" comes a second time in [tennis]"},
      {good + "players: two\n", 4,
       "no key is called \"players\": \"words\", \"scores\", \"conventions\" or \"everywhere\""},
      {good + "scores: set-lines\n", 4, "no score shape is called \"set-lines\""},
      {good + "everywhere: doubles-pair\n", 4, "no convention is called \"doubles-pair\""},
      {good + "everywhere: retirements retirements\n", 4, "\"retirements\" is given twice"},
      {"[tennis]\nwords: set sets set\n", 2, "\"set\" comes a second time in [tennis]"},
      {good + "\n[tennis]\n", 5, "[tennis] comes a second time"},
      {good + "[lawn tennis]\n", 4, "a sport's name is one word"},
      // Conventions nothing can turn on: at the next section, or at the file's last line.
      {"[darts]\nconventions: at-is-a-place\n[tennis]\n", 3,
       "the sport darts has conventions but no words or scores that reveal it"},
      {good + "[darts]\nconventions: at-is-a-place\n", 5,
       "the sport darts has conventions but no words or scores that reveal it"},
  };
  for (const auto& c : cases) {
    const SportsRead read = ReadSports(c.text);
    ASSERT_TRUE(read.fault) << c.text;
    EXPECT_EQ(read.fault->line, c.line) << c.text;
    EXPECT_EQ(read.fault->text, c.fault) << c.text;
    // A fault leaves the table empty rather than partly filled.
    EXPECT_TRUE(read.sports.Sports().empty()) << c.text;
  }
}

// The scores a sentence keeps, read by the sports of `file`.
std::vector<std::string> ScoresKept(const std::string& file, const std::string& sentence) {
  // Builds a SentenceModel on an empty side list and the sports read, then collects, in sentence
  // order, the text of each token that IsScore marks.
  const SportsRead read = ReadSports(file);
  // EXPECT is used because a gtest ASSERT cannot stand in a function that returns a value.
  EXPECT_FALSE(read.fault) << file;
  SideList sides;
  SentenceModel model(sides, read.sports);
  model.Read(sentence);
  std::vector<std::string> scores;
  for (std::size_t i = 0; i < model.Size(); ++i) {
    if (model.IsScore(i)) scores.emplace_back(model.Tokens()[i].text);
  }
  return scores;
}

// A record after a side is left out where its sport's section says so: in a sentence that
// reveals the sport, or in every sentence.
TEST(SportSection, RecordsAfterSidesGoWhereTheSectionTurnsThemOn) {
  // revealed turns the convention on only with a word such as halftime or rebounds, everywhere
  // turns it on in every sentence, and off never does.
  const std::string revealed =
      "[basketball]\nwords: halftime rebounds\nconventions: records-after-sides\n";
  const std::string everywhere = "[basketball]\nwords: halftime\neverywhere: records-after-sides\n";
  const std::string off = "[basketball]\nwords: halftime\n";
  const std::string atHalftime = "The Hull Hawks (30-12) led the Leeds Lions 50-40 at halftime.";
  const std::string noWord = "The Hull Hawks (30-12) beat the Leeds Lions 95-88.";
  const std::vector<std::string> both = {"30-12", "95-88"};
  const struct {
    std::string file;
    std::string sentence;
    std::vector<std::string> scores;
  } cases[] = {
      {revealed, atHalftime, {"50-40"}},
      {revealed, noWord, both},
      {revealed, "The Hull Hawks (30-12) had 50 rebounds in a 95-88 win.", {"95-88"}},
      {everywhere, atHalftime, {"50-40"}},
      {everywhere, noWord, {"95-88"}},
      {off, atHalftime, {"30-12", "50-40"}},
      {off, noWord, both},
  };
  // Where the convention is on, the bracketed 30-12 after the Hull Hawks is a record and is
  // dropped. Under revealed, noWord has no revealing word, so both of its scores stay.
  for (const auto& c : cases) {
    EXPECT_EQ(ScoresKept(c.file, c.sentence), c.scores) << c.file << " / " << c.sentence;
  }
}

// The side a sentence's first name is, read by the sports of `file`.
SideKind FirstNameKind(const std::string& file, const std::string& sentence) {
  const SportsRead read = ReadSports(file);
  EXPECT_FALSE(read.fault) << file;
  SideList sides;
  SentenceModel model(sides, read.sports);
  model.Read(sentence);
  // NotASide comes back both when no span starts at the first token and when that span is not a
  // side.
  const auto span = model.SpanAt(0);
  return span ? model.SideOf(*span).kind : SideKind::NotASide;
}

// A month that opens a longer name is a first name where the section turns that on; a month
// alone is never a side.
TEST(SportSection, AMonthOpensAFirstNameWhereTheSectionSaysSo) {
  // on reveals tennis only by a set line, so a month opens a first name only in a sentence with
  // one, such as 6-3 6-4.
  const std::string on = "[tennis]\nscores: set-line\nconventions: month-first-names\n";
  const std::string off = "[tennis]\nscores: set-line\n";
  const struct {
    std::string file;
    std::string sentence;
    SideKind kind;
  } cases[] = {
      {on, "Jan Hart beat Soto 6-3 6-4.", SideKind::Unknown},
      {on, "May Hart beat Soto 6-3 6-4.", SideKind::Unknown},
      {on, "Jan Hart beat Soto 2-1.", SideKind::NotASide},  // no set line: not tennis
      {on, "May beat Soto 6-3 6-4.", SideKind::NotASide},
      {off, "Jan Hart beat Soto 6-3 6-4.", SideKind::NotASide},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FirstNameKind(c.file, c.sentence), c.kind) << c.file << " / " << c.sentence;
  }
  // The built-in tennis section holds it.
  EXPECT_TRUE(
      SportConventions(vocabulary::Sports().RevealedBy(ScoreShape::SetLine)).MonthFirstNames());
}

// A new sport is one section: squash, revealed by its word, is read by tennis's retirement.
TEST(SportSection, ANewSportTurnsOnTheConventionsItNames) {
  // squash is revealed by its word alone, and retirements must be among its conventions for
  // ReadRetirement to give a reading.
  const std::string squash =
      "[squash]\nwords: squash\nconventions: players-are-sides retirements\n";
  const std::string sentence = "Ruiz retired hurt when 2-1 down to Lopez in the squash final.";
  const std::string withoutWord = "Ruiz retired hurt when 2-1 down to Lopez in the final.";
  const struct {
    std::string file;
    std::string sentence;
    std::string reading;  // "subject | other", "-" for none
  } cases[] = {
      {squash, sentence, "Ruiz | Lopez"},
      {squash, withoutWord, "-"},
      {"[squash]\nwords: squash\nconventions: players-are-sides\n", sentence, "-"},
  };
  for (const auto& c : cases) {
    const SportsRead read = ReadSports(c.file);
    ASSERT_FALSE(read.fault) << c.file;
    SideList sides;
    SentenceModel model(sides, read.sports);
    model.Read(c.sentence);
    // got stays "no score" if no token is a score, which no case expects.
    std::string got = "no score";
    // Only the first score token is read, with a default ReadingContext.
    for (std::size_t i = 0; i < model.Size(); ++i) {
      if (!model.IsScore(i)) continue;
      const auto reading = ReadRetirement(model, i, ReadingContext{});
      got = reading ? std::string(reading->subject.name) + " | " + std::string(reading->other.name)
                    : "-";
      break;
    }
    EXPECT_EQ(got, c.reading) << c.file << " / " << c.sentence;
  }
}

}  // namespace
