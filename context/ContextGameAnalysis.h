#pragma once

#include <memory>
#include <string_view>

#include "context/SideList.h"
#include "engine/DocumentAnalysis.h"

// The context analysis as one of the document analyses: each result becomes a game whose
// statement is its sentence (cut around the score when long), printed by every format as the clause
// analysis's games are.
class ContextGameAnalysis : public DocumentAnalysis {
 public:
  // `traceLosers`: each game's explanation also lists the readings that lost.
  explicit ContextGameAnalysis(std::shared_ptr<const SideList> sides, bool traceLosers = false);

  // Progress as ReadResults tells it: after each sentence that may hold a score, and at least
  // every 64 KiB.
  void ReadText(std::string_view text, const GameSink& onGame,
                const TextProgress& onProgress) const override;

 private:
  std::shared_ptr<const SideList> m_sides;
  bool m_traceLosers;
};
