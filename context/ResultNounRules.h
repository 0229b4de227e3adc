#pragma once

#include <optional>

#include "context/Reading.h"

// Results told by a noun near the score ("a 2-1 win over Hull", "the 1-1 draw"). Each reads the
// score at token `score` one way, or not at all, as the verb rules do.

std::optional<Reading> ReadResultNoun(const SentenceModel& model, std::size_t score,
                                      const ReadingContext& context);
// "cut Spain's winning margin to 3-2", "their winning margin of 4-1": the owner won by the
// score.
std::optional<Reading> ReadWinningMargin(const SentenceModel& model, std::size_t score,
                                         const ReadingContext& context);
// "The sides drew 1-1", "during the 1-1 draw": a draw whose sentence names no side is the
// match of the article's two main sides.
std::optional<Reading> ReadMainDraw(const SentenceModel& model, std::size_t score,
                                    const ReadingContext& context);
