#pragma once

#include "context/SentenceModel.h"

// Whether the score-like figure at token `score` tells a part of a game or a statistic, not
// how the game ended: a quarter or half ("31-18 in the third", "a 58-49
// halftime deficit", "won the third quarter 29-20", "outscored them 33-18"), a shooting figure
// ("(9-12 FG)") or a count ("the rebounding battle, 50-38").
bool IsGameFigure(const SentenceModel& model, std::size_t score);
