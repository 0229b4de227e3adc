#include "context/Descriptions.h"

#include <string>

#include "context/Vocabulary.h"
#include "text/CharacterClass.h"

namespace {

std::optional<Description> Of(Trait trait, std::string_view key) {
  if (key.empty()) return std::nullopt;
  return Description{trait, key};
}

// "sixth", and "Top" of "Top seed Ana Ruiz" at a sentence's start.
std::string_view OrdinalKey(const SentenceModel& model, std::size_t index) {
  if (index >= model.Size()) return {};
  const std::string_view text = model.Tokens()[index].text;
  if (model.WordIn(index, WordList::Ordinals) ||
      model.Tokens()[index].kind == Token::Kind::Number) {
    return vocabulary::English().KeyOf(WordList::Ordinals, text);
  }
  // A capital is grammar, not a word: the lists hold the lower-case ordinal.
  if (text.empty() || text[0] < 'A' || text[0] > 'Z') return {};
  std::string lower(text);
  lower[0] = static_cast<char>(lower[0] - 'A' + 'a');
  return vocabulary::English().KeyOf(WordList::Ordinals, lower);
}

// "number two", "No 2": the ordinal after it, when the words before `head` make one.
std::string_view NumberedKey(const SentenceModel& model, std::size_t number) {
  if (!model.WordIn(number, WordList::RankWords)) return {};
  return OrdinalKey(model, number + 1);
}

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (!IsDigit(c)) return false;
  }
  return true;
}

}  // namespace

std::string_view NationOf(const SentenceModel& model, const Span& span) {
  if (!model.WordIn(span.begin, WordList::NationForms)) return {};
  return vocabulary::English().KeyOf(WordList::NationForms, model.NameOf(span));
}

std::optional<Description> DescriptionAt(const SentenceModel& model, std::size_t word) {
  const std::string_view text = model.Word(word);
  if (text.empty()) {
    // "world No 1": the rank is a number token.
    if (word >= 2 && model.WordIn(word - 2, WordList::RankScopes)) {
      return Of(Trait::Rank, NumberedKey(model, word - 1));
    }
    return std::nullopt;
  }
  // The lists are looked at before the forms: most words are in none.
  if (model.WordIn(word, WordList::Nationalities) && model.WordIn(word, WordList::NationForms)) {
    return Of(Trait::Nation, vocabulary::English().KeyOf(WordList::NationForms, text));
  }
  if (model.WordIn(word, WordList::SeedWords) && word > 0) {
    if (auto key = OrdinalKey(model, word - 1); !key.empty()) return Of(Trait::Seed, key);
    if (word > 1) return Of(Trait::Seed, NumberedKey(model, word - 2));
    return std::nullopt;
  }
  if (model.WordIn(word, WordList::SeedingEndings)) {
    const std::string_view seeded = vocabulary::English().EndingOf(WordList::SeedingEndings, text);
    return Of(Trait::Seed, vocabulary::English().KeyOf(
                               WordList::Ordinals, text.substr(0, text.size() - seeded.size())));
  }
  if (model.WordIn(word, WordList::AgeEndings)) {
    const std::string_view aged = vocabulary::English().EndingOf(WordList::AgeEndings, text);
    const std::string_view age = text.substr(0, text.size() - aged.size());
    return AllDigits(age) ? Of(Trait::Age, age) : std::nullopt;
  }
  if (model.WordIn(word, WordList::ChampionWords)) return Of(Trait::Champion, "champion");
  if (word >= 2 && model.WordIn(word - 2, WordList::RankScopes)) {
    return Of(Trait::Rank, NumberedKey(model, word - 1));
  }
  return std::nullopt;
}

bool IsDescriptionWord(const SentenceModel& model, std::size_t word) {
  return model.WordIn(word, WordList::Ordinals) || model.WordIn(word, WordList::DescriptionWords) ||
         model.Tokens()[word].kind == Token::Kind::Number;
}

std::optional<PlacedDescription> DescriptionFrom(const SentenceModel& model, std::size_t index,
                                                 std::size_t limit) {
  constexpr std::size_t kReach = 5;
  for (std::size_t i = index; i < limit && i < model.Size() && i < index + kReach; ++i) {
    const auto span = model.SpanAt(i);
    if (span && !model.NamesNoOne(*span)) return std::nullopt;
    const Token::Kind kind = model.Tokens()[i].kind;
    if (kind != Token::Kind::Word && kind != Token::Kind::Number) return std::nullopt;
    // The last word of "the sixth seed" and of "the world number one" is the one that holds.
    const auto here = DescriptionAt(model, i);
    const auto next = DescriptionAt(model, i + 1);
    if (here && !(next && i + 1 < limit)) return PlacedDescription{*here, i};
  }
  return std::nullopt;
}

std::optional<std::size_t> OpeningReference(const SentenceModel& model) {
  // "It took an hour to beat Ruiz" says nothing of who did.
  if (model.WordIn(0, WordList::EmptySubjects)) return std::nullopt;
  const std::size_t first = model.WordIn(0, WordList::OpeningArticles) ? 1 : 0;
  if (model.OpensWithReference()) {
    const auto span = model.SpanAt(first);
    return span ? span->end - 1 : first;
  }
  if (first == 0) return std::nullopt;
  constexpr std::size_t kReach = 4;  // "The reigning world number one"
  for (std::size_t i = first; i < model.Size() && i <= first + kReach; ++i) {
    // "The visitors" stand for a side as a description does.
    const bool described = DescriptionAt(model, i).has_value() ||
                           model.WordIn(i, WordList::HostWords) ||
                           model.WordIn(i, WordList::VisitorWords);
    // "The sixth seed, Ada Roth, beat": the name after the comma is the one meant.
    if (described && !DescriptionAt(model, i + 1)) {
      if (model.IsMark(i + 1, ",") && model.SpanAt(i + 2)) return std::nullopt;
      return i;
    }
    if (!described && !IsDescriptionWord(model, i)) break;
  }
  return std::nullopt;
}
