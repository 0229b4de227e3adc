#pragma once

#include <memory>
#include <string_view>

#include "context/SideList.h"
#include "engine/DocumentAnalysis.h"

// The context analysis as one of the document analyses: each result becomes a game whose
// statement is its sentence, printed by every format as the clause analysis's games are.
class ContextGameAnalysis : public DocumentAnalysis {
 public:
  explicit ContextGameAnalysis(std::shared_ptr<const SideList> sides);

  // Progress after each sentence and each line.
  void ReadText(std::string_view text, const GameSink& onGame,
                const TextProgress& onProgress) const override;

 private:
  std::shared_ptr<const SideList> m_sides;
};
