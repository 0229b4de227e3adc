/*
 * Checks how word-list files are read: the delivered English file against the built-in lists, the
 * first bad line of a refused file and its fault text, how entries are trimmed, and how forms and
 * endings are looked up. It also checks shared words, and which English lists hold each sample
 * word. Most cases go through `FileOf`, so that a file missing a section does not hide the fault a
 * case is about.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/Vocabulary.h"
#include "context/WordLists.h"
#include "tests/support/FileText.h"

namespace {

// The path comes from the `ENGLISH_WORD_LISTS` macro, which must name the delivered English file.
std::string DeliveredFile() { return FileText(ENGLISH_WORD_LISTS); }

// `lines`, then an empty section for every list they leave out.
std::string FileOf(const std::string& lines) {
  std::string text = lines;
  // For example, `"[win-verbs]\nbeat\n"` gets `"[win-phrases]\n"` and every other absent header
  // appended after its own lines. The appended lines therefore come after any bad line and leave
  // its number unchanged.
  for (const WordListSchema& schema : WordListSchemas()) {
    std::string header = "[";
    header += schema.section;
    header += "]";
    // A plain substring search: a header already present anywhere in `lines` is not added a second
    // time.
    if (lines.find(header) == std::string::npos) text += header + "\n";
  }
  return text;
}

// The delivered file must give every list at least one entry, and each list the same size as the
// built-in English one, so the built-in lists are this file.
TEST(ReadWordLists, TheDeliveredFileLoadsWholeAndIsTheOneBuiltIn) {
  const std::string text = DeliveredFile();
  ASSERT_FALSE(text.empty()) << ENGLISH_WORD_LISTS;
  const WordListsRead read = ReadWordLists(text);
  // The message after `<<` is built only on failure, so `read.fault` is dereferenced only when a
  // fault exists.
  ASSERT_FALSE(read.fault) << "line " << read.fault->line << ": " << read.fault->text;
  for (const WordListSchema& schema : WordListSchemas()) {
    EXPECT_GT(read.lists.Size(schema.list), 0u) << schema.section;
    EXPECT_EQ(vocabulary::English().Size(schema.list), read.lists.Size(schema.list))
        << schema.section;
  }
}

// `line` counts from 1 and includes comment and blank lines; `fault` is the exact text expected.
struct FaultCase {
  std::string text;
  std::size_t line;
  std::string fault;
};

TEST(ReadWordLists, RefusesAFileByTheNumberOfItsFirstBadLine) {
  // Entries are compared after trimming, so `"  beat "` repeats `"beat"`. Phrases need two words
  // one space apart, so a double space or one word is refused. Lists of names need single spaces
  // inside a name and exactly `", "` between names. An endings list refuses an entry holding a
  // space. In `[overlaps]`, a line needs two different lists, a colon and at least one word. Only
  // result-word lists may be declared, and a word may be declared only once, in either order of
  // the lists.
  const FaultCase cases[] = {
      {"# lists\nbeat\n[win-verbs]\n", 2, "an entry before the first section"},
      {"[win-verbs]\nbeat\n\n[win-verb]\n", 4, "no list is called [win-verb]"},
      {"[win-verbs]\nbeat\n[loss-verbs]\n[win-verbs]\n", 4, "[win-verbs] comes a second time"},
      {"[win-verbs]\nbeat\n  beat \n", 3, "\"beat\" comes a second time in [win-verbs]"},
      {"[win-verbs]\nsaw off\n", 2, "\"saw off\" is not one word"},
      {"[win-phrases]\nsaw off\nsaw\n", 3, "\"saw\" is not a phrase of two words"},
      {"[win-phrases]\nsaw  off\n", 2, "\"saw  off\" is not a phrase of two words"},
      {"[grounds]\nOld Trafford\nStade\tde France\n", 3,
       "\"Stade\tde France\" is not a name of words one space apart"},
      {"[ordinals]\nfirst, top\nsecond,, two\n", 3,
       "\"second,, two\" is not names one space apart with \", \" between them"},
      {"[ordinals]\nthird,three\n", 2,
       "\"third,three\" is not names one space apart with \", \" between them"},
      {"[age-endings]\n-year old\n", 2, "\"-year old\" is not one word's ending"},
      {"[nation-forms]\nKiwi, New  Zealand\n", 2,
       "\"Kiwi, New  Zealand\" is not names one space apart with \", \" between them"},
      // What only the whole file shows: the line of the later of two entries that clash, and
      // the line of a declaration that does not hold.
      {"[win-verbs]\nbeating\n[win-nouns]\nwin\n[loss-nouns]\nloss\nbeating\n", 7,
       "\"beating\" is in [win-verbs] and [loss-nouns] but not declared in [overlaps]"},
      {"[win-verbs]\nbeat\n[overlaps]\nwin-verbs loss-nouns: beat\n", 4,
       "\"beat\" is declared shared, but [loss-nouns] does not hold it"},
      {"[win-verbs]\nbeat\n[overlaps]\nwin-verbs loss-nouns beat\n", 4,
       "not two lists, \":\" and the words they share"},
      {"[overlaps]\nwin-verbs win-verbs: beat\n", 2,
       "not two lists, \":\" and the words they share"},
      {"[overlaps]\nwin-verbs loss-nouns:\n", 2, "not two lists, \":\" and the words they share"},
      {"[overlaps]\nmonths grounds: May\n", 2,
       "only lists of result words declare what they share"},
      {"[overlaps]\nwin-verbs loss-nouns: beating\nloss-nouns win-verbs: beating\n", 3,
       "\"beating\" is declared a second time"},
  };
  for (const FaultCase& c : cases) {
    // Each case's lines are completed with the sections it leaves out, so the only fault is the
    // one the case is about.
    const WordListsRead read = ReadWordLists(FileOf(c.text));
    ASSERT_TRUE(read.fault) << c.text;
    EXPECT_EQ(read.fault->line, c.line) << c.text;
    EXPECT_EQ(read.fault->text, c.fault) << c.text;
    // A refused file keeps nothing, not even `"beat"` read before the bad line in several cases.
    EXPECT_EQ(read.lists.Size(WordList::WinVerbs), 0u) << c.text;
  }
  const WordListsRead missing = ReadWordLists("[win-verbs]\nbeat\n");
  ASSERT_TRUE(missing.fault);
  EXPECT_EQ(missing.fault->line, 0u);
  EXPECT_EQ(missing.fault->text, "the section [win-phrases] is missing");
}

// One file mixes `"\r\n"` and `"\n"` endings, leading spaces and tabs, a trailing space and a
// comment line; all must read cleanly. The overlap is declared with its lists in the reverse order
// of the file's sections, which must also be accepted.
TEST(ReadWordLists, ReadsEntriesTrimmedAndSharedWordsAsDeclared) {
  const WordListsRead read = ReadWordLists(
      FileOf("# result words\r\n[win-verbs]\r\n  beat\r\n\tbeating \r\n[loss-nouns]\nbeating\n"
             "[win-phrases]\nsaw off\n[grounds]\nStade de France\n[overlaps]\n"
             "loss-nouns win-verbs: beating\n"));
  ASSERT_FALSE(read.fault) << read.fault->line << ": " << read.fault->text;
  EXPECT_TRUE(read.lists.Contains(WordList::WinVerbs, "beat"));
  EXPECT_TRUE(read.lists.Contains(WordList::WinVerbs, "beating"));
  EXPECT_TRUE(read.lists.Contains(WordList::LossNouns, "beating"));
  // Lookups are case-sensitive: `"Beat"` is not `"beat"`.
  EXPECT_FALSE(read.lists.Contains(WordList::WinVerbs, "Beat"));
  EXPECT_FALSE(read.lists.Contains(WordList::WinVerbs, ""));
  EXPECT_TRUE(read.lists.ContainsPhrase(WordList::WinPhrases, "saw", "off"));
  // A phrase matches only as both of its words; neither an empty second word nor the whole phrase
  // as the first word finds it.
  EXPECT_FALSE(read.lists.ContainsPhrase(WordList::WinPhrases, "saw", ""));
  EXPECT_FALSE(read.lists.ContainsPhrase(WordList::WinPhrases, "saw off", ""));
  // A ground's name keeps its inner spaces and is found whole.
  EXPECT_TRUE(read.lists.Contains(WordList::Grounds, "Stade de France"));
  // Each form of an entry of forms gives the entry's first.
  const WordListsRead forms =
      ReadWordLists(FileOf("[nation-forms]\nKiwi, Kiwis, New Zealand\nSwiss, Switzerland\n"));
  ASSERT_FALSE(forms.fault) << forms.fault->text;
  EXPECT_EQ(forms.lists.KeyOf(WordList::NationForms, "New Zealand"), "Kiwi");
  EXPECT_EQ(forms.lists.KeyOf(WordList::NationForms, "Kiwis"), "Kiwi");
  EXPECT_EQ(forms.lists.KeyOf(WordList::NationForms, "Kiwi"), "Kiwi");
  EXPECT_EQ(forms.lists.KeyOf(WordList::NationForms, "Switzerland"), "Swiss");
  // Only whole forms are keys: `"New"` is part of `"New Zealand"` and gives the empty string, as
  // does a form asked of a list that does not hold it.
  EXPECT_EQ(forms.lists.KeyOf(WordList::NationForms, "New"), "");
  EXPECT_EQ(forms.lists.KeyOf(WordList::Ordinals, "Swiss"), "");
  // A copy of the lists must answer form lookups as the original does.
  const WordLists copy = forms.lists;
  EXPECT_EQ(copy.KeyOf(WordList::NationForms, "Kiwis"), "Kiwi");
  // Words shared by lists that are not result words need no declaration.
  EXPECT_FALSE(ReadWordLists(FileOf("[months]\nMay\n[grounds]\nMay\n")).fault);
}

// A word and the lists it is in.
struct WordCase {
  // The word as asked of the lists, which may be a phrase with one space.
  std::string word;
  // The exact set of lists expected; an empty set means none holds it.
  std::vector<WordList> lists;
};

// A word is in a list of endings when it ends with one of its entries, the entry itself too.
TEST(ReadWordLists, PutsAWordInEveryListOfEndingsItEndsWith) {
  using enum WordList;
  // `"-year-old"` and `"-old"` both end `"17-year-old"`, so the longest-ending rule below has two
  // candidates.
  const WordListsRead read = ReadWordLists(
      FileOf("[participle-endings]\ning\n[adverb-endings]\nly\n[age-endings]\n-old\n-year-old\n"
             "[win-verbs]\nbeating\n"));
  ASSERT_FALSE(read.fault) << read.fault->text;
  // `"lyric"` holds `"ly"` but does not end with it, and `"in"` is shorter than `"ing"`, so
  // neither is in an endings list. `"beating"` is both a listed verb and a word ending in `"ing"`.
  const WordCase cases[] = {
      {"losing", {ParticipleEndings}},
      {"ing", {ParticipleEndings}},
      {"beating", {WinVerbs, ParticipleEndings}},
      {"eventually", {AdverbEndings}},
      {"17-year-old", {AgeEndings}},
      {"lyric", {}},
      {"in", {}},
      {"", {}},
  };
  for (const WordCase& c : cases) {
    WordListSet expected;
    // The expected lists are OR-ed into one set with `Bit`, so the comparison below is of whole
    // sets, not of one list at a time.
    for (const WordList list : c.lists) expected |= Bit(list);
    EXPECT_EQ(read.lists.ListsOf(c.word), expected) << c.word;
  }
  // The longest ending a word ends with is the one to take off it.
  EXPECT_EQ(read.lists.EndingOf(AgeEndings, "17-year-old"), "-year-old");
  // `"too-old"` ends with `"-old"` but not with `"-year-old"`, so the shorter ending is the one
  // given.
  EXPECT_EQ(read.lists.EndingOf(AgeEndings, "too-old"), "-old");
  EXPECT_EQ(read.lists.EndingOf(AgeEndings, "losing"), "");
  // An ending is looked for only in the list asked: `"17-year-old"` has no participle ending.
  EXPECT_EQ(read.lists.EndingOf(ParticipleEndings, "17-year-old"), "");
  // An ending is no word of its own to a list of words.
  EXPECT_FALSE(read.lists.Contains(WinVerbs, "ing"));
}

// Which lists of the English file hold a word. A word added to the file gets a row here.
TEST(EnglishWordLists, HoldEachWordInExactlyItsLists) {
  using enum WordList;
  // Phrases such as `"saw off"` are asked of `Contains` as one string. A row with an empty set,
  // like `"Leeds"`, asserts that no list holds the word.
  const WordCase cases[] = {
      {"beat", {WinVerbs}},
      {"overpowered", {WinVerbs}},
      {"beating", {WinVerbs, LossNouns}},
      {"defeats", {WinVerbs, LossNouns}},
      {"thrashing", {WinVerbs, WinNouns}},
      {"defeated", {WinVerbs, PassiveWinVerbs}},
      {"beaten", {PassiveWinVerbs}},
      {"saw off", {WinPhrases}},
      {"powered past", {WinPhrases}},
      {"lost", {LossVerbs}},
      {"went", {GoingDownVerbs}},
      {"down", {GoingDownParticles, RunningScoreAfter}},
      {"draw", {DrawVerbs, DrawNouns}},
      {"held", {DrawVerbs, HoldVerbs}},
      {"having", {PerfectHelpers}},
      {"win", {WonVerbs, WinNouns}},
      {"stalemate", {DrawNouns}},
      {"got", {PassiveHelpers}},
      {"at",
       {LossPrepositions, DrawPrepositions, WinPrepositions, WinNounPrepositions,
        LossNounPrepositions, DrawNounPrepositions, RunningScoreBefore, VenuePrepositions}},
      {"by", {PassivePrepositions, LossPrepositions, DrawPrepositions, LossNounPrepositions}},
      {"her", {NounDeterminers, Pronouns, ObjectPronouns, OwnerPronouns, SingularPronouns}},
      {"side", {Pronouns, TeamWords}},
      {"who", {Auxiliaries, RelativePronouns}},
      {"champion", {RoleWords, ChampionWords}},
      {"defending", {DescriptionWords}},
      {"He", {Pronouns, SentenceWords, SingularPronouns}},
      {"Swede", {SentenceWords, Nationalities}},
      {"Swiss", {Nationalities}},
      {"Tunisian", {Nationalities}},
      {"South African", {NationalityPhrases}},
      {"GMT", {NoSideWords}},
      {"Qualifier", {SentenceWords}},
      {"doubles", {DoublesWords}},
      {"partner", {DoublesWords}},
      {"retire", {RetirementWords}},
      {"bt", {WinVerbs}},
      {"van", {NameConnectors}},
      {"striker", {RoleWords}},
      {"seed", {RoleWords, SeedWords}},
      {"v", {Titles, FixtureSeparators}},
      {"Sept", {Months}},
      {"Oval", {CompetitionOrGroundWords, Grounds}},
      {"Flushing Meadows", {Grounds}},
      {"Estadio", {GroundOpeners}},
      {"former", {FormerWords}},
      {"St", {Titles}},
      {"of",
       {WinNounPrepositions, NameConnectors, MeasureWordsBefore, OriginPrepositions,
        DatePrepositions, MarginPrepositions, SuffererPrepositions}},
      {"favourite", {RoleWords, MeasureUnitsAfter}},
      {"Unless", {HypotheticalWords}},
      {"topped", {WinVerbs}},
      {"defeat", {WinVerbs, LossNouns}},
      {"survived", {WinVerbs}},
      {"blew past", {WinPhrases}},
      {"dropped", {LossVerbs}},
      {"blowout", {WinNouns}},
      {"out-rebounded", {GamePartWords}},
      {"took down", {WinPhrases}},
      {"score of", {MatchEndPhrases}},
      {"Center", {CompetitionOrGroundWords}},
      {"run", {RunningScoreAfter}},
      {"quarter", {GamePartWords}},
      {"outscored", {GamePartWords}},
      {"FG", {GamePartWords}},
      {"the", {NounDeterminers, NameConnectors, DefiniteArticles}},
      {"The", {SentenceWords, OpeningArticles}},
      {"It", {Pronouns, SentenceWords, EmptySubjects}},
      {"and", {Auxiliaries, Conjunctions}},
      {"from", {MeasureWordsBefore, OriginPrepositions}},
      {"in", {PlacePrepositions, GamePartPrepositions}},
      {"to",
       {LossPrepositions, LossNounPrepositions, Auxiliaries, RunningScoreBefore, MarginPrepositions,
        InfinitiveMarkers, DestinationPrepositions, RetirementPrepositions}},
      {"against",
       {LossPrepositions, DrawPrepositions, WinPrepositions, WinNounPrepositions,
        LossNounPrepositions, DrawNounPrepositions, RetirementPrepositions}},
      {"with", {DrawPrepositions, DrawNounPrepositions, InstrumentPrepositions}},
      {"for", {BeneficiaryPrepositions}},
      {"through", {WonVerbs, ThroughParticles}},
      {"their", {NounDeterminers, OwnerPronouns, MeetingOwners}},
      {"number", {RoleWords, DescriptionWords, RankWords, RankNouns}},
      {"No", {SentenceWords, Titles, DescriptionWords, RankWords}},
      {"no", {RankWords}},
      {"World", {SentenceWords, RankScopes}},
      {"ing", {ParticipleEndings}},
      {"ly", {AdverbEndings}},
      {"-year-old", {AgeEndings}},
      {"-seeded", {SeedingEndings}},
      {"Leeds", {}},
  };
  for (const WordCase& c : cases) {
    // Every word is checked against every list, so a word in a list its row leaves out fails, just
    // as a missing one does.
    for (const WordListSchema& schema : WordListSchemas()) {
      const bool listed = std::find(c.lists.begin(), c.lists.end(), schema.list) != c.lists.end();
      EXPECT_EQ(vocabulary::English().Contains(schema.list, c.word), listed)
          << c.word << " in " << schema.section;
    }
  }
}

}  // namespace
