#pragma once

#include <optional>

#include "context/SentenceModel.h"

// How the two sides of a reading stand to the score.
enum class Relation {
  InOrder,      // "Leeds 2-1 Hull": the first number is the subject's
  SubjectWon,   // "Leeds beat Hull 2-1", "Leeds' 2-1 win over Hull"
  SubjectLost,  // "Hull lost 2-1 to Leeds", "Hull were beaten 2-1 by Leeds"
  Drawn,        // "Leeds drew 1-1 with Hull"
};

struct Reading {
  Side subject;
  Side other;
  Relation relation = Relation::InOrder;
  std::size_t key = 0;  // the token that gave the reading away, for choosing the nearest
};

// What a rule may know beyond its sentence: the side the sentence before was about, which
// "He beat Hewitt 6-3 6-2" leaves unnamed.
struct ReadingContext {
  std::optional<Side> previousTopic;
};

// Each rule reads the score at token `score` one way, or not at all. A reading may still name
// something that is no side; the caller checks both sides.
std::optional<Reading> ReadBareForm(const SentenceModel& model, std::size_t score,
                                    const ReadingContext& context);
std::optional<Reading> ReadWinVerb(const SentenceModel& model, std::size_t score,
                                   const ReadingContext& context);
std::optional<Reading> ReadPassiveVerb(const SentenceModel& model, std::size_t score,
                                       const ReadingContext& context);
std::optional<Reading> ReadLossVerb(const SentenceModel& model, std::size_t score,
                                    const ReadingContext& context);
std::optional<Reading> ReadDrawVerb(const SentenceModel& model, std::size_t score,
                                    const ReadingContext& context);
std::optional<Reading> ReadWonVerb(const SentenceModel& model, std::size_t score,
                                   const ReadingContext& context);
std::optional<Reading> ReadResultNoun(const SentenceModel& model, std::size_t score,
                                      const ReadingContext& context);

// The reading of the rule whose key word stands nearest the score, among those that name two
// different sides.
std::optional<Reading> ReadResult(const SentenceModel& model, std::size_t score,
                                  const ReadingContext& context);
