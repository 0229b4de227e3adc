#pragma once

#include <bitset>
#include <cstddef>

// The closed word lists the rules read a sentence by, one section each of a word-list file
// (data/context/en.dat for English).
enum class WordList {
  // "beat", "thrashed", "overcame": the subject won against the object.
  WinVerbs,
  // Two-word forms of the same: "saw off", "knocked out".
  WinPhrases,
  // "lost", "fell", "slumped": the subject lost, to whoever follows "to".
  LossVerbs,
  // "went", "crashed": a loss verb when "down" or "out" follows it.
  GoingDownVerbs,
  GoingDownParticles,
  DrawVerbs,
  // "beaten", "defeated": in "X were beaten 2-1 by Y" the side after "by" won.
  PassiveWinVerbs,
  // "were", "got": a win verb after it is passive
  PassiveHelpers,
  // "won", "win": the subject won, the score follows
  WonVerbs,
  WinNouns,
  LossNouns,
  DrawNouns,
  // "a", "their": a result word after it is a noun ("a 5-0 beating").
  NounDeterminers,
  PassivePrepositions,
  LossPrepositions,
  DrawPrepositions,
  WinPrepositions,
  WinNounPrepositions,
  LossNounPrepositions,
  DrawNounPrepositions,
  // Words that stand between a subject and its verb: "have", "were", "eventually".
  Auxiliaries,
  // "have", "were": a participle is said of the name before them.
  ClauseHelpers,
  // "he", "They", "side": a subject that names no side itself.
  Pronouns,
  // "them", "him", "her"
  ObjectPronouns,
  // Capitalised words that never name a side: sentence openers, pronouns, weekdays, titles.
  SentenceWords,
  // "Swiss", "American": before a player's name
  Nationalities,
  // "South African", "New Zealander": the same in two words
  NationalityPhrases,
  // "GMT", "Television", "Looking": capitalised words that neither name a side nor stand for one.
  NoSideWords,
  // "doubles", "partner": players joined by "and" in the sentence are one side
  DoublesWords,
  // "retired", "quit": the player stopped and the other went on winning
  RetirementWords,
  // "boss", "striker", "seed": the name after it is a person, the one before it a side.
  RoleWords,
  Months,
  // A last word that makes a name a competition or a ground: "Cup", "League", "Park".
  CompetitionOrGroundWords,
  // Grounds known by their name alone ("Anfield", "Old Trafford").
  Grounds,
  // "Stade", "Estadio": the name is a ground
  GroundOpeners,
  // "of", "&": inside a name
  NameConnectors,
  // "former": the name after it is not what the sentence is about.
  FormerWords,
  // "Mr", "St": a full stop after it ends no sentence.
  Titles,
  // Words around a score that make it no result: "18-21 years", "aged 18-21", "made it 2-0",
  // "2-1 down", "if we lose 2-0".
  MeasureUnitsAfter,
  MeasureWordsBefore,
  RunningScoreBefore,
  RunningScoreAfter,
  HypotheticalWords,
  // The forms of one nation, its adjective first: "Spanish, Spaniard, Spaniards, Spain".
  NationForms,
  // The forms of one ordinal, the key first: "sixth, 6th, six, 6".
  Ordinals,
  // "champion", "holder": "the champion" stands for the side the article calls so.
  ChampionWords,
  // "who", "which": a relative clause's subject is the phrase before its comma.
  RelativePronouns,
  // "world", "defending": words inside a description ("the defending champion").
  DescriptionWords,
  // "side", "team": after a possessive, a side named by its owner ("Morgan's side").
  TeamWords,
  // "his", "their": owners before a team word.
  OwnerPronouns,
  // "Despite", "Having": a participle after one at a sentence's start is said of the name after
  // its clause's comma; within a sentence ("happy after winning 3-1") it is said of what the
  // sentence is about.
  ClauseOpeners,
  // "came", "eased": before "through", which is then the verb that says who won.
  ThroughVerbs,
  // "took", "clinched": before "the series", the subject won the series or tie.
  SeriesWinVerbs,
  // "series", "tie": a competition of several matches between two sides.
  SeriesWords,
  // "met", "faced": the subject played the object, and a result participle after the clause
  // ("..., losing 2-0") tells how it ended.
  MeetingVerbs,
  // "winning margin": "cut Spain's winning margin to 3-2", the owner won the series or tie.
  WinningMargins,
  // "face", "meet": the subject will play the object again, after a first leg ("having lost
  // 2-1 in the first leg").
  ReturnMeetingVerbs,
  // "leg": one match of a tie of two.
  LegWords,
  // "she", "his": one player, never a doubles pair.
  SingularPronouns,
  // "brothers", "pair": after a name, the two players of a doubles side ("the Hale brothers").
  PairNouns,
  // "match finished", "score was": a score right after them is how the match ended.
  MatchEndPhrases,
  // "previous meeting": after "their", a result of the same two sides before this one.
  EarlierMeetings,
  // "having": before a result verb, a participle of a clause ("having lost 2-1 in the first leg").
  PerfectHelpers,
  // "held": the draw verb whose object is the other side ("Leeds held Hull to a 1-1 draw").
  HoldVerbs,
  // "run", "quarter", "halftime", "outscored", "rebounding": a score beside them tells a part of
  // a game or a statistic, not how it ended.
  GamePartWords,
  // "the": skipped before a name or a description ("the Hale brothers", "the fifth seed").
  DefiniteArticles,
  // "The": a sentence's first word that stands before what the sentence opens with.
  OpeningArticles,
  // "It": a sentence's subject that stands for no side ("It took an hour to beat Ruiz").
  EmptySubjects,
  // "and": joins two names, two verbs of one subject or two scores.
  Conjunctions,
  // "of", "from": the name after it says where the side before it comes from ("Ruiz of Spain").
  // Inside a name or right after one, only those that are name connectors count.
  OriginPrepositions,
  // "in": the name after it is where the match was ("won 24-18 in Cardiff").
  PlacePrepositions,
  // "at": the name after it may be the ground as well as the opponent ("a 2-1 win at Leeds").
  VenuePrepositions,
  // "in": before "the" and an ordinal, a part of the game ("31-18 in the third").
  GamePartPrepositions,
  // "of": after a day, a month follows ("5-6 of March").
  DatePrepositions,
  // "to", "of": before the score a winning margin was cut to ("cut Spain's winning margin to 3-2").
  MarginPrepositions,
  // "of": after a loss noun, the side that suffered it ("a 45-6 humiliation of Italy").
  SuffererPrepositions,
  // "to": before a verb, an infinitive said of the sentence's side ("came from behind to beat").
  InfinitiveMarkers,
  // "to": a known ground after it is where the match was ("won their trip to Turf Moor 2-0").
  DestinationPrepositions,
  // "to", "against": after a retirement, the side the player was playing.
  RetirementPrepositions,
  // "with": "with a 2-0 win" gives the result to the subject of its clause.
  InstrumentPrepositions,
  // "for": the side after it owns a result ("a win for Cole").
  BeneficiaryPrepositions,
  // "through": the verb of "came through", which says who won.
  ThroughParticles,
  // "their": before "previous meeting", the two sides' own earlier match.
  MeetingOwners,
  // "number", "No", "no": before an ordinal, a rank ("number two", "No 2").
  RankWords,
  // "number": "the world number one" stands for the ranked player.
  RankNouns,
  // "world": before a rank word, the rank is in a ranking ("world number one").
  RankScopes,
  // "seed": after an ordinal, a seeding ("sixth seed").
  SeedWords,
  // Lists of endings: a word that ends with an entry is in the list.
  // "ing": a participle ("losing", "winning").
  ParticipleEndings,
  // "ly": an adverb, which may stand between a subject and its verb ("eventually").
  AdverbEndings,
  // "-year-old": after a number, an age ("17-year-old").
  AgeEndings,
  // "-seeded": after an ordinal, a seeding ("sixth-seeded").
  SeedingEndings,
  // "hosts": the side that played at home.
  HostWords,
  // "visitors", "tourists": the side that played away.
  VisitorWords,
  // "hosted", "welcomed": the subject played the object at home.
  HostingVerbs,
  // "visited": the object played the subject at home.
  VisitingVerbs,
  // "suffered", "crashed": their subject owns the result noun after them ("suffered a 40-3
  // defeat", "crashed to a 40-3 defeat").
  SufferVerbs,
  // "v": between a fixture's two sides, the home side first ("Wales v Fiji").
  FixtureSeparators,
};
inline constexpr std::size_t kWordListCount =
    static_cast<std::size_t>(WordList::FixtureSeparators) + 1;
// The lists a word is in, one bit each (see WordLists::ListsOf): as wide as there are lists,
// so that a new list needs no other change.
using WordListSet = std::bitset<kWordListCount>;
inline WordListSet Bit(WordList list) { return WordListSet().set(static_cast<std::size_t>(list)); }
inline bool Holds(const WordListSet& lists, WordList list) {
  return lists[static_cast<std::size_t>(list)];
}
