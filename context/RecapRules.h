#pragma once

#include <optional>

#include "context/ResultRules.h"

// How far back a score that closes its clause (", 112-109") may find the words that tell its
// result, in tokens: a recap writes the day, the ground and the records first.
inline constexpr std::size_t kTrailingScoreReach = 24;

// "The Hull Hawks took down the Lions on Tuesday, 112-109.": a score after a comma or "a score
// of" that closes its clause, with no result noun after it and no other score within reach before
// it, is the result of the clause before it.
bool TrailsItsClause(const SentenceModel& model, std::size_t score);

// "The Hull Hawks picked up a road win over the Lions at the Arena, 95-88": a score that closes
// its clause is the result that a noun of it tells, owned by the side the sentence is about.
std::optional<Reading> ReadTrailingResultNoun(const SentenceModel& model, std::size_t score,
                                              const ReadingContext& context);
