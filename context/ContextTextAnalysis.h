#pragma once

#include <memory>

#include "context/SideList.h"
#include "engine/ResultorEngine.h"

// The context analysis as the engine runs a document's text: each result becomes a game entry
// whose statement is its sentence, printed by every format as the statement analysis's are.
CResultorEngine::TextAnalysis MakeContextAnalysis(std::shared_ptr<const SideList> sides);
