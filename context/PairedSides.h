#pragma once

#include <optional>

#include "context/SentenceModel.h"

// The two sides a sentence sets against each other by its verb, "Ruiz beat Soto to reach the
// final", "Ruiz meets Soto next": what the sentence after it may go on about without naming
// them. When the verb tells a result and the sentence holds no score, `first` is the winner.
struct PairedSides {
  Side first;
  Side second;
  bool toldWithoutScore = false;
};

// The side named before the first result or meeting verb, and the first named after it; none
// when another side stands before the verb or nothing plain comes after it.
std::optional<PairedSides> PairedSidesOf(const SentenceModel& model);
