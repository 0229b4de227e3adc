#pragma once

#include <optional>

#include "context/ResultRules.h"

// Pieces of the result rules that rule families in files of their own read sentences with.

// The side after the first of the words of `prepositions` in [from, until), past grounds, or
// the home side a known ground after "at" or "to" stands for ("at Anfield").
std::optional<Side> OpponentAfterWord(const SentenceModel& model, std::size_t from,
                                      std::size_t until, WordList prepositions,
                                      const ReadingContext& context);

// A reading of both sides; where the sentence names one, the other as the article says, if it
// does.
std::optional<Reading> ResultReading(const SentenceModel& model, std::size_t score,
                                     std::optional<Side> subject, std::optional<Side> other,
                                     Relation relation, std::size_t key,
                                     const ReadingContext& context);
