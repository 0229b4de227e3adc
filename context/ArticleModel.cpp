#include "context/ArticleModel.h"

#include <algorithm>
#include <functional>

#include "context/HostSides.h"
#include "context/Sentences.h"
#include "context/Vocabulary.h"

namespace {

// The first line of `text` at or after `from` that holds a letter, and where it ends.
std::string_view LineWithWords(std::string_view text, std::size_t& from) {
  while (from < text.size()) {
    std::size_t end = from;
    while (end < text.size() && !IsLineEnd(text[end])) ++end;
    const std::string_view line = text.substr(from, end - from);
    from = end + 1;
    for (const char c : line) {
      if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return line;
    }
  }
  return {};
}

// The longest piece read for the opening: a headline or an opening sentence is short, and
// either stands near the start of the text.
constexpr std::size_t kOpeningReach = 1024;
constexpr std::size_t kOpeningStart = 64 * 1024;

// How likely a name of the opening is one of the article's sides: a known side first, then an
// unknown name, a person last ("Boss Ian Hale", whose surname the headline gave alone).
int Rank(SideKind kind) {
  switch (kind) {
    case SideKind::Listed:
      return 0;
    case SideKind::Unknown:
      return 1;
    case SideKind::Person:
    case SideKind::NotASide:
      break;
  }
  return 2;
}

// "in Memphis", "at Melbourne Park", "Dubai Open": where the match was played or the event's
// name, which headlines and openings name as often as the sides. A known side is one only
// after "in".
bool NamesAPlace(const SentenceModel& model, const Span& span, SideKind kind) {
  // A name that opens the sentence has no word before it.
  const std::size_t before = span.begin == 0 ? model.Size() : span.begin - 1;
  const bool in = model.WordIn(before, WordList::PlacePrepositions);
  // "won 24-18 in Cardiff" names a city; "a 2-1 win at Leeds" is against Leeds.
  if (kind == SideKind::Listed) return in;
  if (model.WordIn(span.end, WordList::CompetitionOrGroundWords)) return true;
  return in || model.WordIn(before, WordList::VenuePrepositions);
}

// A name's last word, which every shorter form of it ends with: "Ian Hale" is "Hale" later.
std::string_view LastWordOf(std::string_view name) {
  const std::size_t space = name.rfind(' ');
  return space == std::string_view::npos ? name : name.substr(space + 1);
}

// Marks a kept text that lies beside the article, not in it: an article is shorter than 2 GiB.
constexpr std::uint32_t kElsewhere = 1u << 31;

// The traits by name, as the second text of a description's key.
constexpr std::string_view kTraitNames = "01234";
static_assert(kTraitNames.size() == kTraitCount);
std::string_view TraitName(Trait trait) {
  return kTraitNames.substr(static_cast<std::size_t>(trait), 1);
}

// What the article model may keep: an eighth of the article's size and 24 MiB, in two
// generations of records; a record costs up to twice its size (an array grown by doubling) and
// four slots of the table that finds it. An article of real text keeps all it reads: it holds a
// result in every few hundred bytes.
constexpr std::size_t kKeptRoom = 24u << 20;
template <class Record>
std::size_t RecordsInGeneration(std::size_t textSize, std::size_t share) {
  const std::size_t room = (kKeptRoom + textSize / 8) / share / 2;
  return std::max<std::size_t>(room / (2 * sizeof(Record) + 4 * sizeof(std::uint32_t)), 1024);
}

}  // namespace

ArticleModel::ArticleModel(const SideList& sides)
    : m_sides(sides),
      m_played(RecordsInGeneration<Played>(0, 2)),
      m_sideOfPerson(RecordsInGeneration<PersonSide>(0, 8)),
      m_described(RecordsInGeneration<DescribedSides>(0, 8)),
      m_traitsOf(RecordsInGeneration<TraitsOf>(0, 4)) {}

ArticleModel::Kept ArticleModel::Keep(std::string_view text) {
  if (text.empty()) return {};
  // The pointers of unrelated texts have an order only through std::less.
  const std::less<const char*> before;
  const char* end = m_text.data() + m_text.size();
  if (!m_text.empty() && !before(text.data(), m_text.data()) &&
      !before(end, text.data() + text.size())) {
    const auto offset = static_cast<std::size_t>(text.data() - m_text.data());
    if (offset + text.size() < kElsewhere) {
      return {static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(text.size())};
    }
  }
  const auto [known, added] = m_elsewhereAt.try_emplace(
      std::string(text), static_cast<std::uint32_t>(m_elsewhere.size()) | kElsewhere);
  if (added) m_elsewhere += text;
  return {known->second, static_cast<std::uint32_t>(text.size())};
}

std::string_view ArticleModel::View(const Kept& kept) const {
  if (kept.size == 0) return {};
  if ((kept.at & kElsewhere) != 0) {
    return std::string_view(m_elsewhere).substr(kept.at & ~kElsewhere, kept.size);
  }
  return m_text.substr(kept.at, kept.size);
}

ArticleModel::KeptSide ArticleModel::Keep(const Side& side) {
  return {Keep(side.name), side.listedAs, side.kind, side.pair};
}

Side ArticleModel::View(const KeptSide& side) const {
  return {View(side.name), side.kind, side.listedAs, {}, side.pair};
}

TextKey ArticleModel::KeyOf(const Played& played) const {
  return {View(played.score),
          LastWordOf(View(played.bySecond ? played.second.name : played.first.name))};
}

TextKey ArticleModel::KeyOf(const PersonSide& person) const { return {View(person.person), {}}; }

TextKey ArticleModel::KeyOf(const DescribedSides& described) const {
  return {View(described.key), TraitName(described.trait)};
}

TextKey ArticleModel::KeyOf(const TraitsOf& traits) const { return {View(traits.side), {}}; }

bool SameSide(std::string_view a, std::string_view b) {
  if (a.size() < b.size()) std::swap(a, b);
  if (b.empty() || !a.ends_with(b)) return false;
  return a.size() == b.size() || a[a.size() - b.size() - 1] == ' ';
}

void ArticleModel::ReadOpening(std::string_view text) {
  m_text = text;
  m_played.SetLimit(RecordsInGeneration<Played>(text.size(), 2));
  m_sideOfPerson.SetLimit(RecordsInGeneration<PersonSide>(text.size(), 8));
  m_described.SetLimit(RecordsInGeneration<DescribedSides>(text.size(), 8));
  m_traitsOf.SetLimit(RecordsInGeneration<TraitsOf>(text.size(), 4));
  struct Named {
    Side side;
    bool inHeadline = false;
    bool inOpening = false;
    // Named in both first, then in the opening sentence: a headline's other names are as often
    // places and events.
    int Order() const { return inHeadline && inOpening ? 0 : inOpening ? 1 : 2; }
  };
  std::vector<Named> named;
  std::optional<std::string_view> host;
  SentenceModel model(m_sides);
  std::size_t from = 0;
  for (int piece = 0; piece < 2; ++piece) {
    const std::string_view line =
        LineWithWords(text.substr(0, kOpeningStart), from).substr(0, kOpeningReach);
    const std::vector<std::string_view> sentences = SplitSentences(line);
    if (sentences.empty()) break;
    model.Read(sentences.front());
    Learn(model, static_cast<std::size_t>(sentences.front().data() - text.data()));
    if (!host) host = HostNamed(model);
    for (std::size_t i = 0; i < model.Size(); ++i) {
      const auto span = model.SpanAt(i);
      if (!span || span->begin != i) continue;
      const Side side = model.SideOf(*span);
      if (side.kind == SideKind::NotASide || side.name.empty() ||
          NamesAPlace(model, *span, side.kind)) {
        continue;
      }
      auto known = std::find_if(named.begin(), named.end(), [&](const Named& other) {
        return SameSide(other.side.name, side.name);
      });
      if (known == named.end()) {
        known = named.insert(named.end(), Named{side});
      } else if (Rank(side.kind) > Rank(known->side.kind)) {
        known->side.kind = side.kind;
      }
      (piece == 0 ? known->inHeadline : known->inOpening) = true;
    }
  }
  std::stable_sort(named.begin(), named.end(), [](const Named& a, const Named& b) {
    if (Rank(a.side.kind) != Rank(b.side.kind)) return Rank(a.side.kind) < Rank(b.side.kind);
    return a.Order() < b.Order();
  });
  m_main.clear();
  for (std::size_t i = 0; i < named.size() && i < kMainSides; ++i) m_main.push_back(named[i].side);
  // A known side's opponent is known too: beside one, an unknown name is as likely a
  // competition, a body or a player.
  if (m_main.size() == kMainSides && m_main[0].kind == SideKind::Listed &&
      m_main[1].kind != SideKind::Listed) {
    m_main.resize(1);
  }
  m_host.reset();
  for (std::size_t i = 0; host && i < m_main.size(); ++i) {
    if (SameSide(m_main[i].name, *host)) m_host = i;
  }
}

std::optional<Side> ArticleModel::Host() const {
  if (!m_host || m_main.size() != kMainSides) return std::nullopt;
  return m_main[*m_host];
}

std::optional<Side> ArticleModel::OpponentOf(std::string_view side) const {
  if (m_main.size() != kMainSides) return std::nullopt;
  // "the Wallabies" are Australia: forms of one listed side are one side. A nickname that
  // both main sides have ("the Blues" for Chelsea and Everton) is neither's.
  const auto same = [&](const Side& main) {
    return SameSide(main.name, side) || m_sides.HasForm(main.name, side);
  };
  const bool first = same(m_main[0]);
  const bool second = same(m_main[1]);
  if (first && !second) return m_main[1];
  if (second && !first) return m_main[0];
  return std::nullopt;
}

std::optional<Side> ArticleModel::SideOfPerson(std::string_view person) const {
  const PersonSide* found = m_sideOfPerson.Find(
      {LastWordOf(person), {}}, [&](const PersonSide& record) { return KeyOf(record); });
  if (!found) return std::nullopt;
  return View(found->side);
}

std::optional<Side> ArticleModel::PlayedWith(std::string_view side, std::string_view score) const {
  const Played* found =
      m_played.Find({score, LastWordOf(side)}, [&](const Played& record) { return KeyOf(record); });
  if (!found) return std::nullopt;
  if (SameSide(View(found->first.name), side)) return View(found->second);
  if (SameSide(View(found->second.name), side)) return View(found->first);
  return std::nullopt;
}

void ArticleModel::Reported(const Side& first, const Side& second, std::string_view score) {
  if (first.source.empty() && second.source.empty()) {
    const Played played{Keep(score), Keep(first), Keep(second)};
    const auto keyOf = [&](const Played& record) { return KeyOf(record); };
    m_played.Take({score, LastWordOf(first.name)}, keyOf, played) = played;
    Played bySecond = played;
    bySecond.bySecond = true;
    m_played.Take({score, LastWordOf(second.name)}, keyOf, bySecond) = bySecond;
  }
  if (m_mainScore) return;
  const auto main = [&](const Side& named, const Side& side) {
    return SameSide(named.name, side.name);
  };
  // "Hullbury are top. Hullbury beat Ardens 2-1.": the article's first result of its one main
  // side is its main match.
  if (m_main.size() == 1) {
    const Side& other = main(first, m_main[0]) ? second : first;
    const bool named = other.source.empty() && !main(other, m_main[0]);
    const bool sameKind = (other.kind == SideKind::Listed) == (m_main[0].kind == SideKind::Listed);
    if ((main(first, m_main[0]) || main(second, m_main[0])) && named && sameKind) {
      m_main.push_back(other);
      m_mainScore = std::string(score);
    }
    return;
  }
  if (m_main.size() != kMainSides) return;
  if ((main(first, m_main[0]) && main(second, m_main[1])) ||
      (main(first, m_main[1]) && main(second, m_main[0]))) {
    m_mainScore = std::string(score);
  }
}

void ArticleModel::Note(const Description& description, const Side& side, std::size_t at) {
  const std::string_view word = LastWordOf(side.name);
  const auto traitsKey = [&](const TraitsOf& record) { return KeyOf(record); };
  const TraitsOf fresh{Keep(word), {}};
  m_traitsOf.Take({word, {}}, traitsKey, fresh).keys[static_cast<std::size_t>(description.trait)] =
      Keep(description.key);
  const auto describedKey = [&](const DescribedSides& record) { return KeyOf(record); };
  const DescribedSides none{Keep(description.key), description.trait, {}};
  auto& latest =
      m_described.Take({description.key, TraitName(description.trait)}, describedKey, none).latest;
  const auto later = [&](const std::optional<Mention>& known) { return !known || known->at <= at; };
  const auto same = [&](const std::optional<Mention>& known) {
    return known && View(known->side.name) == side.name;
  };
  if (same(latest[0])) {
    latest[0]->at = std::max(latest[0]->at, at);
    return;
  }
  if (same(latest[1])) {
    latest[1]->at = std::max(latest[1]->at, at);
    if (later(latest[0])) std::swap(latest[0], latest[1]);
    return;
  }
  if (later(latest[0])) {
    latest[1] = latest[0];
    latest[0] = Mention{Keep(side), at};
  } else if (later(latest[1])) {
    latest[1] = Mention{Keep(side), at};
  }
}

std::optional<Side> ArticleModel::Described(const Description& description,
                                            std::string_view other) const {
  const DescribedSides* found =
      m_described.Find({description.key, TraitName(description.trait)},
                       [&](const DescribedSides& record) { return KeyOf(record); });
  if (!found) return std::nullopt;
  for (const auto& known : found->latest) {
    if (known && !SameSide(View(known->side.name), other)) return View(known->side);
  }
  return std::nullopt;
}

bool ArticleModel::DescribedOtherwise(std::string_view side, const Description& description) const {
  const TraitsOf* found = m_traitsOf.Find({LastWordOf(side), {}},
                                          [&](const TraitsOf& record) { return KeyOf(record); });
  if (!found) return false;
  const std::string_view key = View(found->keys[static_cast<std::size_t>(description.trait)]);
  return !key.empty() && key != description.key;
}

void ArticleModel::Learn(const SentenceModel& model, std::size_t at) {
  // The country of "Vogel (Germany)" tells of Vogel and is no side of its own there.
  std::size_t told = 0;
  for (std::size_t i = 0; i < model.Size(); ++i) {
    if (i < told) continue;
    const auto span = model.SpanAt(i);
    if (!span || span->begin != i || model.NamesNoOne(*span)) continue;
    // "Leeds boss Ian Hale": a known side, a role, then the person.
    if (span->begin >= 2 && model.WordIn(span->begin - 1, WordList::RoleWords)) {
      if (const auto team = model.SpanAt(span->begin - 2); team && !model.NamesNoOne(*team)) {
        if (const Side side = model.SideOf(*team); side.kind == SideKind::Listed) {
          const std::string_view person = LastWordOf(model.NameOf(*span));
          const PersonSide named{Keep(person), Keep(side)};
          m_sideOfPerson.Take(
              {person, {}}, [&](const PersonSide& record) { return KeyOf(record); }, named) = named;
        }
      }
    }
    // The side is worked out on its first description: most names have none.
    std::optional<Side> side;
    const auto note = [&](const Description& description) {
      if (!side) side = model.SideOf(*span);
      if (side->kind != SideKind::NotASide) Note(description, *side, at);
    };
    // A side called by its nation's name: "France" is what "the French" stand for.
    if (const std::string_view nation = NationOf(model, *span); !nation.empty()) {
      note({Trait::Nation, nation});
    }
    // Before the name, the words of its noun phrase: "Spanish fifth seed Ana Ruiz", "17-year-old
    // Ruiz", "Spain's Ruiz"; a verb or any other word ends them.
    constexpr std::size_t kReach = 5;
    for (std::size_t j = span->begin; j > 0 && span->begin - j < kReach; --j) {
      if (const auto owner = model.SpanAt(j - 1); owner && !model.NamesNoOne(*owner)) {
        if (!model.Tokens()[j - 1].possessive) break;
        const std::string_view nation = NationOf(model, *owner);
        if (!nation.empty()) note({Trait::Nation, nation});
        break;
      }
      if (const auto description = DescriptionAt(model, j - 1)) {
        note(*description);
      } else if (!IsDescriptionWord(model, j - 1)) {
        break;
      }
    }
    // "Republic of Ireland": a side named after its nation.
    if (span->end - span->begin > 2 && model.WordIn(span->end - 2, WordList::NameConnectors) &&
        model.WordIn(span->end - 2, WordList::OriginPrepositions)) {
      const std::string_view nation = NationOf(model, Span{span->end - 1, span->end});
      if (!nation.empty()) note({Trait::Nation, nation});
    }
    // After it: "Ruiz of Spain", "Ruiz (Spain)", "Ruiz, the fifth seed,", "Ruiz, 17,".
    const std::size_t after = span->end;
    const bool origin = model.WordIn(after, WordList::NameConnectors) &&
                        model.WordIn(after, WordList::OriginPrepositions);
    if ((origin || model.IsMark(after, "(")) && after + 1 < model.Size()) {
      if (auto country = model.SpanAt(after + 1)) {
        // "of Spain" is left out of the name it follows, whose span its words still give.
        if (country->begin == span->begin) {
          std::size_t end = after + 1;
          while (end < model.Size() && model.Tokens()[end].capitalised) {
            const auto holder = model.SpanAt(end);
            if (!holder || holder->begin != span->begin) break;
            ++end;
          }
          country = Span{after + 1, end};
        }
        const std::string_view nation = NationOf(model, *country);
        if (!nation.empty()) {
          note({Trait::Nation, nation});
          told = country->end;
        }
      }
    }
    if (model.IsMark(after, ",") && after + 1 < model.Size()) {
      const Token& next = model.Tokens()[after + 1];
      if (next.kind == Token::Kind::Number && model.IsMark(after + 2, ",")) {
        note({Trait::Age, next.text});
      } else if (model.WordIn(after + 1, WordList::DefiniteArticles)) {
        if (const auto placed = DescriptionFrom(model, after + 1, model.Size())) {
          note(placed->description);
        }
      }
    }
  }
}
