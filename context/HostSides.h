#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "context/Reading.h"

// Which side of a match played at home, for the words that name a side by it: "the hosts",
// "the visitors", "the tourists".

// The name of the side the sentence says played at home: the home side of a known ground it
// names ("at Twickenham"), the subject of a hosting verb ("Wales hosted Fiji"), the object of a
// visiting one ("Fiji visited Wales"), or else the first of two sides a meeting verb or "v" sets
// against each other, as fixtures are written ("Wales met Fiji", "Wales v Fiji").
std::optional<std::string_view> HostNamed(const SentenceModel& model);

// What a host or visitor word at `word` ("the hosts", "the home side") stands for: the article's
// home side or the other of its two main sides; none where the article does not say which played at
// home.
std::optional<Side> HostOrVisitor(const SentenceModel& model, std::size_t word,
                                  const ReadingContext& context);
