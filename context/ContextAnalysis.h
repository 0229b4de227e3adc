#pragma once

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
  // The rule that read it, its key word, and its subject and opponent as the rule weighed them.
  GameExplanation explanation;
};

using ContextResultSink = std::function<void(const ContextResult&)>;

// The context analysis: every sentence of the text, every score in it that reports a result,
// read by the rules for its two sides and its winner. A sentence whose score names no two
// sides gives nothing.
void ReadResults(std::string_view text, const SideList& sides, const ContextResultSink& onResult);
