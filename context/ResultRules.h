#pragma once

#include <optional>
#include <span>
#include <vector>

#include "context/Reading.h"

// Every rule, each with a priority of its own: the rule functions and the verb shapes.
std::span<const ResultRule> ResultRules();

// The reading of `rule` alone, as a function or as its verb shape says.
std::optional<Reading> ReadBy(const ResultRule& rule, const SentenceModel& model, std::size_t score,
                              const ReadingContext& context);

// The reading of the winning rule among those that name two different sides.
std::optional<Reading> ReadResult(const SentenceModel& model, std::size_t score,
                                  const ReadingContext& context);
// Why a reading lost, as an explained report lists it: the chosen reading's key word stands
// nearer the score, or as near and its rule has the higher priority; or a guard refused the
// reading, because a side of it cannot be a side or both name one side.
enum class LossReason { NearerKeyWord, Priority, NotASide, OneSide };
struct LostReading {
  Reading reading;  // its rule and key word set
  LossReason reason = LossReason::Priority;
};

// The same among `rules` alone; with `lost`, also every other reading a rule gave, in the order
// of `rules`. Without it, nothing of them is kept.
std::optional<Reading> ReadResult(const SentenceModel& model, std::size_t score,
                                  const ReadingContext& context, std::span<const ResultRule> rules,
                                  std::vector<LostReading>* lost = nullptr);

// "beat Hull 2-1 at home and 3-0 away": a score right after "and" that follows a read one,
// with no side between them, is another result of the same two sides. It reads the score before
// by the table's other rules.
std::optional<Reading> ReadCoordinatedScore(const SentenceModel& model, std::size_t score,
                                            const ReadingContext& context);
