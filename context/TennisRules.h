#pragma once

#include <optional>

#include "context/Reading.h"

// Forms that only tennis reports write. Each reads the score at token `score` one way, or not
// at all, as the other result rules do.

// "Ruiz was forced to retire when 6-2 3-0 down to Lopez", "Lopez led 6-2 3-0 when Ruiz
// retired": the score when the match ended, won by the one who did not retire.
std::optional<Reading> ReadRetirement(const SentenceModel& model, std::size_t score,
                                      const ReadingContext& context);

// A line of a results list, where a player's country or seed stands in brackets after the
// name: "Ruiz (Spa) bt Soto (Ger) 6-3 6-4", "Ruiz (1) 6-3 6-4 Soto".
std::optional<Reading> ReadResultLine(const SentenceModel& model, std::size_t score,
                                      const ReadingContext& context);
