#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "context/SentenceModel.h"

// What a report says of a player or a side that later words may stand for: "the Spaniard",
// "the sixth seed", "the 17-year-old", "the world number one", "the champion".
enum class Trait { Nation, Seed, Age, Rank, Champion };
inline constexpr std::size_t kTraitCount = static_cast<std::size_t>(Trait::Champion) + 1;

struct Description {
  Trait trait = Trait::Nation;
  std::string_view key;  // the nation's key form, the ordinal's, the age's digits
};

// The description whose last word is at `word`: "Spaniard", "American" (a nation's form), "seed"
// after an ordinal ("sixth seed", "number two seed"), "sixth-seeded", "17-year-old", "one" or
// "1" after "world number", "champion" or "holder".
std::optional<Description> DescriptionAt(const SentenceModel& model, std::size_t word);

// A word inside a description that is no description by itself: "sixth" of "sixth seed",
// "world number" of "world number one", "defending" of "defending champion".
bool IsDescriptionWord(const SentenceModel& model, std::size_t word);

// The key of the nation the span names ("Spain", "New Zealand"), or empty.
std::string_view NationOf(const SentenceModel& model, const Span& span);

// A description that takes the place of a name from `index` on, past "the" and lower-case words
// ("the in-form sixth seed"), and the index of its last word; none past `limit` or a name.
struct PlacedDescription {
  Description description;
  std::size_t at = 0;
};
std::optional<PlacedDescription> DescriptionFrom(const SentenceModel& model, std::size_t index,
                                                 std::size_t limit);

// The last word of the words that open the sentence when they stand for a side named before:
// "He", "The Swiss", "The defending champion", "The world number one"; none for "It".
std::optional<std::size_t> OpeningReference(const SentenceModel& model);
