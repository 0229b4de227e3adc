#pragma once

#include <memory>

#include "context/SideList.h"
#include "engine/GameAnalysis.h"

// The context analysis as a document's text analysis: each result becomes a game whose
// statement is its sentence, printed by every format as the statement analysis's games are.
GameAnalysis::TextAnalysis MakeContextAnalysis(std::shared_ptr<const SideList> sides);
