#pragma once

#include <optional>
#include <span>

#include "context/Reading.h"

// Every rule, each with a priority of its own: the rule functions and the verb shapes.
std::span<const ResultRule> ResultRules();

// The reading of `rule` alone, as a function or as its verb shape says.
std::optional<Reading> ReadBy(const ResultRule& rule, const SentenceModel& model, std::size_t score,
                              const ReadingContext& context);

// The reading of the winning rule among those that name two different sides.
std::optional<Reading> ReadResult(const SentenceModel& model, std::size_t score,
                                  const ReadingContext& context);
// The same among `rules` alone.
std::optional<Reading> ReadResult(const SentenceModel& model, std::size_t score,
                                  const ReadingContext& context, std::span<const ResultRule> rules);

// "beat Hull 2-1 at home and 3-0 away": a score right after "and" that follows a read one,
// with no side between them, is another result of the same two sides. It reads the score before
// by the table's other rules.
std::optional<Reading> ReadCoordinatedScore(const SentenceModel& model, std::size_t score,
                                            const ReadingContext& context);
