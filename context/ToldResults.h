#pragma once

#include <optional>

#include "context/Reading.h"

// Forms that give the score of a result the sentence before told without one ("Ruiz beat Soto
// to reach the final."), or that go back to an earlier meeting of the two sides it named. Each
// reads the score at token `score` one way, or not at all, as the other result rules do.

// "The giant Croat won 7-6 6-3", "The Belgian went down 6-4 6-2": a description the article
// ties to no one, said of no one else in its sentence, is the side of the result told before
// that its verb agrees with: the winner when it says its subject won, the loser when lost.
std::optional<Reading> ReadToldByDescription(const SentenceModel& model, std::size_t score,
                                             const ReadingContext& context);

// "Ruiz beat Soto to reach the final. She came through 6-4 6-2": the same for a pronoun that
// stands for the side the verb agrees with. The verb rules read it first where the article's
// main sides tell whom it was against.
std::optional<Reading> ReadToldByPronoun(const SentenceModel& model, std::size_t score,
                                         const ReadingContext& context);

// "The match finished 6-4 6-2", "It ended 7-5 6-3": how the main match told before ended.
std::optional<Reading> ReadToldMatchEnd(const SentenceModel& model, std::size_t score,
                                        const ReadingContext& context);

// "Ruiz had won their previous meeting 6-3 6-2": a result between the side the sentence names
// and the one the sentence before set against it.
std::optional<Reading> ReadEarlierMeeting(const SentenceModel& model, std::size_t score,
                                          const ReadingContext& context);
