#pragma once

#include <cstddef>
#include <optional>

#include "context/Relation.h"
#include "context/SentenceModel.h"

// What a result word says of its subject by its list alone: a loss verb that it lost, a win
// verb or "won" that it won, a draw verb that it drew; nothing for any other word.
std::optional<Relation> WordRelation(const SentenceModel& model, std::size_t word);

// How the result verb at `verb` says its subject ended the match, and the token after its
// words: a win phrase ("eased past") or a win verb that no helper makes passive, a verb of
// going down ("went out"), a passive win verb ("was beaten") or a loss verb. Draws are not
// told this way.
struct VerbSense {
  Relation relation = Relation::SubjectWon;
  std::size_t end = 0;
};
std::optional<VerbSense> ResultVerbAt(const SentenceModel& model, std::size_t verb);
