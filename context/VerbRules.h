#pragma once

#include <optional>

#include "context/Reading.h"
#include "context/VerbShapes.h"

// Results told by a verb near the score. Each reads the score at token `score` one way, or not
// at all. A reading may still name something that is no side; the rule table checks both.

// A verb shape's reading: the nearest trigger that its guard lets through, its subject before
// it and the opponent after the shape's preposition ("Hull lost 2-1 to Leeds").
std::optional<Reading> ReadVerbShape(const VerbShape& shape, const SentenceModel& model,
                                     std::size_t score, const ReadingContext& context);

// "Leeds 2-1 Hull": the first number is the first side's.
std::optional<Reading> ReadBareForm(const SentenceModel& model, std::size_t score,
                                    const ReadingContext& context);
std::optional<Reading> ReadWinVerb(const SentenceModel& model, std::size_t score,
                                   const ReadingContext& context);
std::optional<Reading> ReadDrawVerb(const SentenceModel& model, std::size_t score,
                                    const ReadingContext& context);
// "Leeds met Hull in the final, losing 2-0", "Leeds face Hull having lost 2-1 in the first
// leg": a result participle with no side of its own ends the meeting of the clause before it.
std::optional<Reading> ReadMeetingClause(const SentenceModel& model, std::size_t score,
                                         const ReadingContext& context);
