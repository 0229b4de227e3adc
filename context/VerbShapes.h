#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "context/Relation.h"
#include "context/WordLists.h"

// The verb shapes: results told by a verb near the score whose sides are its subject and the
// side after a preposition, one row each of data/context/verb-shapes.dat.

// A word that sets a shape off: a word of `list`, followed by one of `particles` if given
// ("went down").
struct VerbTrigger {
  WordList list;
  std::optional<WordList> particles;
};

// What rules a trigger out, from a fixed set: nothing; a trigger that stands as a noun ("a 5-0
// beating"); no opponent named and the score not right after the verb ("were swept 4-0" leaves
// the opponent to the article, "were crushed at home 5-1" does not).
enum class ShapeGuard { None, NotANoun, OpponentOrScore };

// Where the opponent's preposition is looked for: after the verb or after the score.
enum class OpponentFrom { Verb, Score };

struct VerbShape {
  std::string name;
  int priority = 0;
  std::vector<VerbTrigger> triggers;
  WordListSet triggerLists;  // the triggers' first lists, to pass most words over at once
  // Without `last`, the trigger is the nearest of the words before the score in its clause;
  // with it, the word right before the score is of `last` and the trigger stands at most
  // `reach` words before the score ("took the Test series 2-0").
  std::optional<WordList> last;
  std::size_t reach = 0;
  WordList opponents = WordList::WinPrepositions;
  OpponentFrom from = OpponentFrom::Verb;
  Relation relation = Relation::SubjectWon;
  ShapeGuard guard = ShapeGuard::None;
};

struct VerbShapesRead {
  std::vector<VerbShape> shapes;  // empty when the file was refused
  std::optional<WordListFault> fault;
};

// Reads a verb-shape file: each line a row of eight fields apart by blanks: name, priority,
// triggers ("loss-verbs|going-down-verbs+going-down-particles"), words between ("clause", or
// "3:series-words"), opponent prepositions (a list), where they follow ("verb" or "score"),
// relation ("won", "lost", "drew") and guard ("none", "not-a-noun", "opponent-or-score"). Lines
// that are empty or start with '#' are skipped. Names are given once. The first fault by line
// refuses the whole file.
VerbShapesRead ReadVerbShapes(std::string_view text);
