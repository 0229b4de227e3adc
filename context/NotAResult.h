#pragma once

#include "context/SentenceModel.h"

// Whether the score-like figure at token `score` is no game's result: a year range or season
// ("2004-05"), a cricket innings ("253-6"), a date ("5-6 March"), an age or time span ("18-21
// years"), odds ("5-2 favourite"), an even chance ("50-50"), a running score ("made it 2-0", "2-1
// down", "a 12-2 run"), one that has not happened ("if we lose 2-0"), or a part of a game or a
// statistic ("31-18 in the third", "(9-12 FG)").
bool IsNotAResult(const SentenceModel& model, std::size_t score);
