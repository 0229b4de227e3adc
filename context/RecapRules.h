#pragma once

#include <optional>

#include "context/Reading.h"

// "The Hull Hawks picked up a road win over the Lions at the Arena, 95-88": a score that closes
// its clause is the result that a noun of it tells, owned by the side the sentence is about.
std::optional<Reading> ReadTrailingResultNoun(const SentenceModel& model, std::size_t score,
                                              const ReadingContext& context);
