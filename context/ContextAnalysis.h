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
  std::string firstTeam;      // whose the score's first number is
  std::string secondTeam;
  std::string_view score;  // as written; a tennis set line whole
  GameOutcome outcome = GameOutcome::Draw;
};

using ContextResultSink = std::function<void(const ContextResult&)>;
// The bytes of the text done; false stops the reading at once.
using ContextProgress = std::function<bool(std::size_t done)>;

// The context analysis: every sentence of the text, every score in it that reports a result,
// read by the rules for its two sides and its winner. A sentence whose score names no two
// sides gives nothing. `onProgress`, when given, hears after every sentence and every line.
void ReadResults(std::string_view text, const SideList& sides, const ContextResultSink& onResult,
                 const ContextProgress& onProgress = {});
