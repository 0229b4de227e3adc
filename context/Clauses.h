#pragma once

#include <optional>

#include "context/SentenceModel.h"

// How a sentence's clauses stand to each other, as every rule that looks for a subject reads
// them.

// "Leeds beat Hull 2-1 and lost 3-0 to York": a verb right after "and" shares the subject of
// the result verb of the clause before it, the name right before that verb (past its helpers).
std::optional<Side> CoordinatedVerbSubject(const SentenceModel& model, std::size_t verb);

// "Leeds, beaten 3-0 by York, beat Hull 2-1": an aside between commas that holds a score is a
// clause of its own. `last` is the token before the aside's closing comma; the answer is the
// token before its opening comma, when a name ends there.
std::optional<std::size_t> NameBeforeResultAside(const SentenceModel& model, std::size_t last);

// "as the Hull Hawks moved clear of Leeds with a 7-3 win": the subject of the clause that "with a"
// before the score at `score` ends, the name that opens it.
std::optional<Span> WithClauseSubject(const SentenceModel& model, std::size_t score);

// "gave the Hull Hawks a 6-4 victory", "handed Leeds a 3-0 defeat": the name between a verb and
// the article before the score at `score` receives the result that the noun after it tells.
std::optional<Span> ResultReceiver(const SentenceModel& model, std::size_t score);

// How far back a score that closes its clause (", 112-109") may find the words that tell its
// result, in tokens: a recap writes the day, the ground and the records first.
inline constexpr std::size_t kTrailingScoreReach = 24;

// "The Hull Hawks took down the Lions on Tuesday, 112-109.": a score after a comma or "a score
// of" that closes its clause, with no result noun after it and no other score within reach before
// it, is the result of the clause before it.
bool TrailsItsClause(const SentenceModel& model, std::size_t score);
