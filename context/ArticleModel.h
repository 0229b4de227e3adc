#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "context/Descriptions.h"
#include "context/LatestByKey.h"
#include "context/SentenceModel.h"
#include "context/SideList.h"

// What the whole article tells of the sides and players it names, for the sentences that name
// a side only by a word standing for it ("the Spaniard", "the sixth seed") or not at all ("She
// won 6-2 6-3"). Its main sides are those of the headline and the opening sentence; what it
// says of each named side (nation, seed, age, rank, "champion") it learns from the sentences
// the analysis reads anyway, in text order, so a description stands for the latest side so
// described. Its room grows with the distinct results and descriptions, up to a share of the
// article's own size: past it, what the article said longest ago is forgotten.
class ArticleModel {
 public:
  explicit ArticleModel(const SideList& sides);

  // Reads the headline (the first line that holds a word) and the opening sentence (the first
  // of the line after it) for the article's main sides, and learns what they say of them.
  void ReadOpening(std::string_view text);
  // What `model`'s sentence, which starts at byte `at` of the article, says of the sides it
  // names. Sentences may come in any order: the one latest in the text counts as the latest.
  void Learn(const SentenceModel& model, std::size_t at);

  // The main sides, known ones first, then the first named; at most kMainSides, and one known
  // side is never paired with an unknown name.
  static constexpr std::size_t kMainSides = 2;
  const std::vector<Side>& MainSides() const { return m_main; }
  // The other of the two main sides, when `side` is one of them: what a result that names one
  // side plays against.
  std::optional<Side> OpponentOf(std::string_view side) const;
  // The main side that the headline or the opening sentence says played at home.
  std::optional<Side> Host() const;
  // A result read between `first` and `second` with `score`: the main match's, when they are
  // the main sides, or when the article's one main side played it against a side of its kind
  // that the sentence names, which becomes the other main side.
  void Reported(const Side& first, const Side& second, std::string_view score);
  // Whether a result with `score` that names one main side may be the main match: none read
  // yet, or one of the same score. A report names the other matches of its sides by their
  // opponents.
  bool MayBeMainMatch(std::string_view score) const {
    return !m_mainScore || *m_mainScore == score;
  }
  // The side that `side` last played a result of `score` against, as read before: "Ruiz won
  // 6-3 6-2" restates a match the article named both sides of.
  std::optional<Side> PlayedWith(std::string_view side, std::string_view score) const;

  // The side the article last said a person is of: "Leeds boss Ian Hale" makes Hale's side,
  // and "Hale's side", Leeds.
  std::optional<Side> SideOfPerson(std::string_view person) const;

  // The side last described so, never `other`.
  std::optional<Side> Described(const Description& description, std::string_view other) const;
  // Whether the article described `side` by another key of the description's trait: the
  // Spaniard is no Russian.
  bool DescribedOtherwise(std::string_view side, const Description& description) const;

 private:
  // A text the model keeps: a piece of the article, or of what it keeps beside it (a nation's
  // key form, or a name from elsewhere), by where it starts and its length. Most of what the
  // model keeps is names and scores of the article, whose bytes the article holds already.
  struct Kept {
    std::uint32_t at = 0;
    std::uint32_t size = 0;
  };
  struct KeptSide {
    Kept name;
    std::uint32_t listedAs = 0;
    SideKind kind = SideKind::NotASide;
    bool pair = false;
  };
  struct Mention {
    KeptSide side;
    std::size_t at = 0;
  };
  // The two sides of the latest result with a score that names a side with a last word: the
  // first's, or the second's.
  struct Played {
    Kept score;
    KeptSide first;
    KeptSide second;
    bool bySecond = false;
  };
  struct PersonSide {
    Kept person;  // the last word
    KeptSide side;
  };
  // The latest two sides described by a trait and key, the latest first.
  struct DescribedSides {
    Kept key;
    Trait trait = Trait::Nation;
    std::array<std::optional<Mention>, 2> latest;
  };
  // The latest key of each trait that a side with a last word was described by.
  struct TraitsOf {
    Kept side;
    std::array<Kept, kTraitCount> keys;
  };

  void Note(const Description& description, const Side& side, std::size_t at);
  Kept Keep(std::string_view text);
  std::string_view View(const Kept& kept) const;
  KeptSide Keep(const Side& side);
  Side View(const KeptSide& side) const;
  TextKey KeyOf(const Played& played) const;
  TextKey KeyOf(const PersonSide& person) const;
  TextKey KeyOf(const DescribedSides& described) const;
  TextKey KeyOf(const TraitsOf& traits) const;

  const SideList& m_sides;
  std::vector<Side> m_main;
  std::optional<std::string> m_mainScore;
  std::optional<std::size_t> m_host;  // in m_main
  // The article that ReadOpening read; what is kept of it is kept by place.
  std::string_view m_text;
  // Texts from elsewhere, each kept once.
  std::string m_elsewhere;
  std::unordered_map<std::string, std::uint32_t> m_elsewhereAt;
  LatestByKey<Played> m_played;
  LatestByKey<PersonSide> m_sideOfPerson;
  LatestByKey<DescribedSides> m_described;
  LatestByKey<TraitsOf> m_traitsOf;
};

// Whether two names of a side name the same one: equal, or one a word-bounded end of the other
// ("Manchester United" and "United").
bool SameSide(std::string_view a, std::string_view b);
