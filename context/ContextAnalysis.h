#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "context/SideList.h"
#include "engine/GameEntry.h"

// One result as the whole sentence states it.
struct ContextResult {
  std::string_view sentence;  // into the analysed text
  // The sentence, cut around the score when it is too long to print whole (see
  // context/Statement.h); valid while the result is handed over.
  std::string_view statement;
  std::string firstTeam;  // whose the score's first number is
  std::string secondTeam;
  std::string_view score;  // as written; a tennis set line whole
  GameOutcome outcome = GameOutcome::Draw;
  // The rule that read it, its key word, and its subject and opponent as the rule weighed them.
  // Its rule is a view of `rule`: the rule's name, and after it how the article gave a side
  // ("win-verb+description").
  GameExplanation explanation;
  std::string rule;
};

using ContextResultSink = std::function<void(const ContextResult&)>;
// How far the reading has come, in bytes of the text; false stops it.
using ContextProgress = std::function<bool(std::size_t done)>;

// The context analysis: every sentence of the text, every score in it that reports a result,
// read by the rules for its two sides and its winner. A sentence whose score names no two
// sides gives nothing. `onProgress` hears the bytes done after every sentence of each line that
// holds a score's shape (the others are passed over unread), at least once every 64 KiB of
// text, and at the end; once it returns false, no more results come. With `traceLosers`, each
// result's explanation also lists the readings of its score that lost, valid while the result is
// handed over; without, none is kept.
void ReadResults(std::string_view text, const SideList& sides, const ContextResultSink& onResult,
                 const ContextProgress& onProgress = {}, bool traceLosers = false);
