#include "context/ArticleModel.h"

#include <algorithm>

#include "context/Sentences.h"
#include "context/Vocabulary.h"

namespace {

std::string KeyOf(const Description& description) {
  std::string key(1, static_cast<char>('0' + static_cast<int>(description.trait)));
  key += description.key;
  return key;
}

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
  const std::string_view before = span.begin == 0 ? std::string_view() : model.Word(span.begin - 1);
  // "won 24-18 in Cardiff" names a city; "a 2-1 win at Leeds" is against Leeds.
  if (kind == SideKind::Listed) return before == "in";
  if (model.WordIn(span.end, WordList::CompetitionOrGroundWords)) return true;
  return before == "in" || before == "at";
}

// A name's last word, which every shorter form of it ends with: "Ian Hale" is "Hale" later.
std::string_view LastWordOf(std::string_view name) {
  const std::size_t space = name.rfind(' ');
  return space == std::string_view::npos ? name : name.substr(space + 1);
}

// "6-3 6-2|Ruiz": a result's score and the last word of one side's name, which every shorter
// name of the side ends with.
std::string PlayedKey(std::string_view side, std::string_view score) {
  std::string key(score);
  key += '|';
  key += LastWordOf(side);
  return key;
}

}  // namespace

bool SameSide(std::string_view a, std::string_view b) {
  if (a.size() < b.size()) std::swap(a, b);
  if (b.empty() || !a.ends_with(b)) return false;
  return a.size() == b.size() || a[a.size() - b.size() - 1] == ' ';
}

void ArticleModel::ReadOpening(std::string_view text) {
  struct Named {
    Side side;
    bool inHeadline = false;
    bool inOpening = false;
    // Named in both first, then in the opening sentence: a headline's other names are as often
    // places and events.
    int Order() const { return inHeadline && inOpening ? 0 : inOpening ? 1 : 2; }
  };
  std::vector<Named> named;
  SentenceModel model(m_sides);
  std::size_t from = 0;
  for (int piece = 0; piece < 2; ++piece) {
    const std::string_view line =
        LineWithWords(text.substr(0, kOpeningStart), from).substr(0, kOpeningReach);
    const std::vector<std::string_view> sentences = SplitSentences(line);
    if (sentences.empty()) break;
    model.Read(sentences.front());
    Learn(model, static_cast<std::size_t>(sentences.front().data() - text.data()));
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
  const auto found = m_sideOfPerson.find(std::string(LastWordOf(person)));
  if (found == m_sideOfPerson.end()) return std::nullopt;
  return found->second;
}

std::optional<Side> ArticleModel::PlayedWith(std::string_view side, std::string_view score) const {
  const auto found = m_played.find(PlayedKey(side, score));
  if (found == m_played.end()) return std::nullopt;
  const auto& [first, second] = found->second;
  if (SameSide(first.name, side)) return second;
  if (SameSide(second.name, side)) return first;
  return std::nullopt;
}

void ArticleModel::Reported(const Side& first, const Side& second, std::string_view score) {
  if (first.source.empty() && second.source.empty()) {
    m_played[PlayedKey(first.name, score)] = {first, second};
    m_played[PlayedKey(second.name, score)] = {first, second};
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
  m_traitsOf[std::string(LastWordOf(side.name))][static_cast<std::size_t>(description.trait)] =
      description.key;
  auto& latest = m_described[KeyOf(description)];
  const auto later = [&](const std::optional<Mention>& known) { return !known || known->at <= at; };
  if (latest[0] && latest[0]->side.name == side.name) {
    latest[0]->at = std::max(latest[0]->at, at);
    return;
  }
  if (latest[1] && latest[1]->side.name == side.name) {
    latest[1]->at = std::max(latest[1]->at, at);
    if (later(latest[0])) std::swap(latest[0], latest[1]);
    return;
  }
  if (later(latest[0])) {
    latest[1] = latest[0];
    latest[0] = Mention{side, at};
  } else if (later(latest[1])) {
    latest[1] = Mention{side, at};
  }
}

std::optional<Side> ArticleModel::Described(const Description& description,
                                            std::string_view other) const {
  const auto found = m_described.find(KeyOf(description));
  if (found == m_described.end()) return std::nullopt;
  for (const auto& known : found->second) {
    if (known && !SameSide(known->side.name, other)) return known->side;
  }
  return std::nullopt;
}

bool ArticleModel::DescribedOtherwise(std::string_view side, const Description& description) const {
  const auto found = m_traitsOf.find(std::string(LastWordOf(side)));
  if (found == m_traitsOf.end()) return false;
  const std::string& key = found->second[static_cast<std::size_t>(description.trait)];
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
          m_sideOfPerson[std::string(LastWordOf(model.NameOf(*span)))] = side;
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
    if (span->end - span->begin > 2 && model.Word(span->end - 2) == "of") {
      const std::string_view nation = NationOf(model, Span{span->end - 1, span->end});
      if (!nation.empty()) note({Trait::Nation, nation});
    }
    // After it: "Ruiz of Spain", "Ruiz (Spain)", "Ruiz, the fifth seed,", "Ruiz, 17,".
    const std::size_t after = span->end;
    if ((model.Word(after) == "of" || model.IsMark(after, "(")) && after + 1 < model.Size()) {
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
      } else if (model.Word(after + 1) == "the") {
        if (const auto placed = DescriptionFrom(model, after + 1, model.Size())) {
          note(placed->description);
        }
      }
    }
  }
}
