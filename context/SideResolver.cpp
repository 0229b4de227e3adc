#include "context/SideResolver.h"

#include <algorithm>

#include "context/Clauses.h"
#include "context/Descriptions.h"
#include "context/HostSides.h"
#include "context/Vocabulary.h"

namespace {

// The verbs before the score, nearest first, within reach and not across a clause mark that
// starts something new. Every verb rule asks this of the same score: the model keeps the answer.
bool StopsNearbyWords(const Token& mark) {
  return mark.text.size() == 1 &&
         (mark.text[0] == ';' || mark.text[0] == '(' || mark.text[0] == '"');
}

// The token at which `side`, a name of the sentence, starts.
std::optional<std::size_t> TokenOf(const SentenceModel& model, const Side& side) {
  const auto at = static_cast<std::size_t>(side.name.data() - model.Text().data());
  const auto& tokens = model.Tokens();
  const auto found =
      std::lower_bound(tokens.begin(), tokens.end(), at,
                       [](const Token& token, std::size_t a) { return token.at < a; });
  if (found == tokens.end() || found->at != at) return std::nullopt;
  return static_cast<std::size_t>(found - tokens.begin());
}

// "the defeat to India, where they lost": a side after a result's preposition is the one the
// sentence's side played.
bool StandsAsOpponent(const SentenceModel& model, const Side& side) {
  const auto at = TokenOf(model, side);
  if (!at || *at == 0) return false;
  std::size_t before = *at - 1;
  if (model.WordIn(before, WordList::DefiniteArticles) && before > 0) --before;
  // "at City" is as often where a player was as whom a side played.
  if (model.WordIn(before, WordList::VenuePrepositions)) return false;
  return model.WordIn(before, WordList::LossPrepositions) ||
         model.WordIn(before, WordList::WinNounPrepositions);
}

// What a pronoun stands for: a side named earlier in the sentence, or else the one the
// sentence before was about; never `other`, the side it plays against. A side named as an
// opponent in the sentence stands for none: the pronoun is the side that played it, which the
// article may name.
std::optional<Side> ResolveAnyPronoun(const SentenceModel& model, std::size_t before,
                                      const ReadingContext& context, std::string_view other) {
  if (auto topic = model.Topic(before, other)) {
    if (!StandsAsOpponent(model, *topic)) return topic;
    if (!context.article) return std::nullopt;
    auto opponent = context.article->OpponentOf(topic->name);
    if (opponent && SameSide(opponent->name, other)) return std::nullopt;
    return Tagged(opponent, article_rule::kOpponent);
  }
  if (const auto& previous = context.PreviousTopic(); previous && previous->name != other) {
    return previous;
  }
  return std::nullopt;
}

// Whether the pronoun meant at `word` says one player: the word itself, the owner right before
// it ("his side"), or the one that opens the sentence ("She went on to finish a 6-3 winner").
bool SaysOnePlayer(const SentenceModel& model, std::size_t word) {
  return model.WordIn(word, WordList::SingularPronouns) ||
         (word > 0 && model.WordIn(word - 1, WordList::SingularPronouns)) ||
         model.WordIn(0, WordList::SingularPronouns);
}

// The side the article last described as the words at `word` describe it, or none: a
// description that the article gives no name for is left unresolved, never guessed.
std::optional<Side> ResolveDescription(const Description& description,
                                       const ReadingContext& context, std::string_view other,
                                       std::string_view source) {
  if (!context.article) return std::nullopt;
  // Asking for the side before has the article read, and learn, the sentences up to it that
  // hold no score: "playing Switzerland" there is what "the Swiss" here stand for.
  context.PreviousTopic();
  return Tagged(context.article->Described(description, other), source);
}

// The side the article says `player` is of ("Leeds boss Ian Morgan"), unless it is `other`.
std::optional<Side> SideOfPlayer(const Side& player, std::string_view other,
                                 const ReadingContext& context) {
  if (!context.article) return std::nullopt;
  auto side = context.article->SideOfPerson(player.name);
  if (side && SameSide(side->name, other)) return std::nullopt;
  return Tagged(side, article_rule::kPersonSide);
}

// Whether the sentence's `side` stands as the owner of a team: "Morgan's side".
bool OwnsTeam(const SentenceModel& model, const Side& side) {
  const auto at = TokenOf(model, side);
  if (!at) return false;
  const auto span = model.SpanAt(*at);
  return span && IsOwnedTeam(model, span->end);
}

// "Ruiz, who beat Soto", "the sixth seed from Spain, who beat Soto": the subject of the clause
// that the relative pronoun at `pronoun` opens is the phrase before its comma, a name or a
// description ("from Spain" tells the nation where no seed does).
std::optional<Side> RelativeSubject(const SentenceModel& model, std::size_t pronoun,
                                    const ReadingContext& context) {
  if (pronoun < 2 || !model.IsMark(pronoun - 1, ",")) return std::nullopt;
  const std::size_t last = pronoun - 2;
  const auto span = model.SpanAt(last);
  const bool ofPlace =
      span && span->begin > 0 && model.WordIn(span->begin - 1, WordList::OriginPrepositions);
  if (span && !ofPlace && !model.NamesNoOne(*span)) {
    return Tagged(model.SideOf(*span), article_rule::kRelativeClause);
  }
  constexpr std::size_t kPhraseReach = 6;
  std::optional<Description> nation;
  for (std::size_t i = last + 1; i > 0 && last + 1 - i < kPhraseReach; --i) {
    if (model.Tokens()[i - 1].kind == Token::Kind::Mark) break;
    if (const auto description = DescriptionAt(model, i - 1)) {
      return ResolveDescription(*description, context, {}, article_rule::kRelativeClause);
    }
    if (const auto place = model.SpanAt(i - 1); place && !nation) {
      const std::string_view key = NationOf(model, *place);
      if (!key.empty()) nation = Description{Trait::Nation, key};
    }
  }
  if (nation) return ResolveDescription(*nation, context, {}, article_rule::kRelativeClause);
  return std::nullopt;
}

// "He", "The Swiss", "the 22-year-old", "the top seed": words that stand for a side named
// before.
bool StandsForNamedSide(const SentenceModel& model, std::size_t word) {
  if (const auto span = model.SpanAt(word)) return model.NamesNoOne(*span);
  // "the world number one"
  const bool rank = word > 0 && model.WordIn(word - 1, WordList::RankNouns);
  return model.WordIn(word, WordList::Pronouns) || model.WordIn(word, WordList::RoleWords) ||
         rank || model.WordIn(word, WordList::AgeEndings) || DescriptionAt(model, word).has_value();
}

// Where a clause's subject shows: a helper verb right after a name, or one that opens the
// sentence (whose subject is then unnamed).
bool IsHelperAfterSubject(const SentenceModel& model, std::size_t i) {
  if (!model.WordIn(i, WordList::ClauseHelpers)) return false;
  if (i == 0) return true;
  const auto span = model.SpanAt(i - 1);
  return span && !model.NamesNoOne(*span);
}

// The subject of a clause that a participle continues ("Burnley have had two outings,
// drawing 1-1 at Derby and losing 1-0 at Preston"): the nearest name before a helper verb.
std::optional<Side> ClauseSubject(const SentenceModel& model, std::size_t participle) {
  const auto helper = model.LastBefore(participle, IsHelperAfterSubject);
  if (!helper || *helper == 0) return std::nullopt;
  return model.SideOf(*model.SpanAt(*helper - 1));
}

bool IsDash(const SentenceModel& model, std::size_t i) { return model.IsMark(i, "-"); }

bool SkippableBeforeVerb(const SentenceModel& model, std::size_t i) {
  return !model.Word(i).empty() && !model.Tokens()[i].capitalised && IsVerbHelper(model, i);
}

// "Despite losing 28-17, Italy ...", "Having lost 2-1, Leeds ...": a participle that opens the
// sentence is said of the name after the comma that ends its clause.
std::optional<Side> OpeningClauseSubject(const SentenceModel& model, std::size_t verb) {
  const bool opens = verb == 0 || (verb == 1 && model.WordIn(0, WordList::ClauseOpeners));
  if (!opens) return std::nullopt;
  constexpr std::size_t kClauseReach = 12;
  for (std::size_t i = verb + 1; i < model.Size() && i <= verb + kClauseReach; ++i) {
    if (!model.IsMark(i, ",")) continue;
    const auto span = model.SpanAt(i + 1);
    if (span && span->begin == i + 1 && !model.NamesNoOne(*span)) return model.SideOf(*span);
    return std::nullopt;
  }
  return std::nullopt;
}

// What the words that open the sentence stand for, when they stand for a side named before:
// "The Swiss", "He", "The defending champion".
std::optional<Side> OpeningSide(const SentenceModel& model, const ReadingContext& context,
                                std::string_view other) {
  const auto opening = OpeningReference(model);
  if (!opening) return std::nullopt;
  return ResolveReference(model, *opening, context, other);
}

// Whether the sentence names two sides or more that may stand in a result. The sentence's
// topics are worked out once for all its scores.
bool NamesTwoSides(const SentenceModel& model) {
  const auto first = model.Topic(model.Size());
  return first && model.Topic(model.Size(), first->name);
}

// "lost 1-0 at Anfield": a known ground stands for its home side, when the sentence names one
// side only and the article's main sides hold the home side or are fewer than two. A match
// between two sides the sentence names is not the home side's.
std::optional<Side> HomeSideOf(const SentenceModel& model, const Side& ground,
                               const ReadingContext& context) {
  // Where grounds are places (tennis), a match is played at one, never at the opponent's.
  if (model.Conventions().GroundsArePlaces()) return std::nullopt;
  const auto home = vocabulary::HomeSideOf(ground.name);
  if (!home || NamesTwoSides(model)) return std::nullopt;
  const bool mainSide = context.article && context.article->OpponentOf(*home);
  if (!mainSide && context.article &&
      context.article->MainSides().size() == ArticleModel::kMainSides) {
    return std::nullopt;
  }
  // A national stadium hosts clubs' finals too: it is the home nation's only in a report of
  // that nation's match.
  if (!mainSide && !vocabulary::English().KeyOf(WordList::NationForms, *home).empty()) {
    return std::nullopt;
  }
  return Tagged(model.NamedSide(*home), article_rule::kGround);
}

// Whether a leg word stands among the words before the score or within a few after it: "won
// the first leg 3-1", "2-1 in the first leg".
bool LegAround(const SentenceModel& model, std::size_t score) {
  for (const std::size_t word : WordsBefore(model, score)) {
    if (model.WordIn(word, WordList::LegWords)) return true;
  }
  return LegAfter(model, score);
}

}  // namespace

std::span<const std::size_t> WordsBefore(const SentenceModel& model, std::size_t score) {
  const std::size_t reach = TrailsItsClause(model, score) ? kTrailingScoreReach : kVerbReach;
  return model.WordsBefore(score, reach, StopsNearbyWords);
}

std::optional<Side> ResolvePronoun(const SentenceModel& model, std::size_t before,
                                   const ReadingContext& context, std::string_view other) {
  // "She" after a sentence about a doubles pair is not plain about whom it means.
  auto resolved = ResolveAnyPronoun(model, before, context, other);
  if (resolved && resolved->pair && SaysOnePlayer(model, before)) return std::nullopt;
  return resolved;
}

bool IsOwnedTeam(const SentenceModel& model, std::size_t word) {
  if (!model.WordIn(word, WordList::TeamWords) || word == 0) return false;
  return model.Tokens()[word - 1].possessive || model.WordIn(word - 1, WordList::OwnerPronouns);
}

std::optional<Side> OwnedTeam(const SentenceModel& model, std::size_t word,
                              const ReadingContext& context, std::string_view other) {
  const auto owner = model.Tokens()[word - 1].possessive
                         ? SideAt(model, model.SpanAt(word - 1))
                         : ResolvePronoun(model, word, context, other);
  if (!owner) return std::nullopt;
  if (owner->kind == SideKind::Listed) return owner;
  return SideOfPlayer(*owner, other, context);
}

std::optional<Side> ResolveReference(const SentenceModel& model, std::size_t word,
                                     const ReadingContext& context, std::string_view other) {
  if (auto side = HostOrVisitor(model, word, context)) return side;
  if (const auto description = DescriptionAt(model, word)) {
    return ResolveDescription(*description, context, other, article_rule::kDescription);
  }
  if (IsOwnedTeam(model, word)) return OwnedTeam(model, word, context, other);
  return ResolvePronoun(model, word, context, other);
}

std::optional<Side> ObjectOrDescribed(const SentenceModel& model, std::size_t index,
                                      std::size_t limit, const ReadingContext& context,
                                      std::string_view other) {
  const auto span = model.ObjectFrom(index, limit);
  if (span && !model.NamesNoOne(*span)) return model.SideOf(*span);
  if (const auto placed = DescriptionFrom(model, index, limit)) {
    return ResolveDescription(placed->description, context, other, article_rule::kDescription);
  }
  return std::nullopt;
}

std::optional<Side> SubjectOf(const SentenceModel& model, std::size_t verb,
                              const ReadingContext& context, std::string_view other) {
  const bool participle = model.WordIn(verb, WordList::ParticipleEndings);
  if (!participle) {
    if (auto shared = CoordinatedVerbSubject(model, verb)) return shared;
  }
  if (participle || model.WordIn(0, WordList::ClauseOpeners)) {
    if (auto subject = OpeningClauseSubject(model, verb)) return subject;
  }
  if (participle && verb > 0 &&
      (model.IsMark(verb - 1, ",") || model.WordIn(verb - 1, WordList::Conjunctions))) {
    return ClauseSubject(model, verb);
  }
  // "The Blues were happy after winning 3-1": said of what the sentence is about. Not where a
  // participle tells a set, as "lost to Ruiz after winning the first set 6-3" does in tennis.
  if (participle && verb > 1 && !model.Conventions().ParticiplesTellSets() &&
      model.WordIn(verb - 1, WordList::ClauseOpeners)) {
    if (auto topic = model.Topic(verb, other)) return topic;
    return OpeningSide(model, context, other);
  }
  constexpr std::size_t kAsideReach = 8;
  std::size_t i = verb;
  bool afterComma = false;
  while (i > 0) {
    --i;
    if (model.IsMark(i, ",")) {
      afterComma = true;
      continue;
    }
    if (model.IsMark(i, "-")) {
      const auto open = model.LastBefore(i, IsDash);
      if (!open) return std::nullopt;
      i = *open;
      continue;
    }
    if (model.WordIn(i, WordList::RelativePronouns)) return RelativeSubject(model, i, context);
    if (SkippableBeforeVerb(model, i)) continue;
    if (const auto before = afterComma ? NameBeforeResultAside(model, i) : std::nullopt) {
      i = *before;
    } else if (afterComma && !model.SpanAt(i)) {
      // "Rotherham, from the second level, beat them": past the aside to the name before it.
      for (std::size_t c = i; c > 1 && i - c < kAsideReach; --c) {
        if (model.IsMark(c - 1, ",") && model.SpanAt(c - 2)) {
          i = c - 2;
          break;
        }
      }
    }
    break;
  }
  // "the Leeds side crushed 5-1": a team word after a name is that side.
  if (model.WordIn(i, WordList::TeamWords) && i > 0 && !model.Tokens()[i - 1].possessive) {
    if (const auto named = model.SpanAt(i - 1); named && !model.NamesNoOne(*named)) {
      return model.SideOf(*named);
    }
  }
  if (StandsForNamedSide(model, i)) return ResolveReference(model, i, context, other);
  if (const auto span = model.SpanAt(i)) return model.SideOf(*span);
  // "Leeds came from behind to beat Hull 2-1": an infinitive is said of the sentence's side.
  if (model.WordIn(verb - 1, WordList::InfinitiveMarkers)) {
    const auto topic = model.Topic(verb);
    if (topic && OwnsTeam(model, *topic)) return std::nullopt;
    // "The Swiss needed an hour to beat Ruiz": the words that open the sentence stand for it.
    if (!topic) return OpeningSide(model, context, other);
    return topic;
  }
  return std::nullopt;
}

std::optional<Side> OpponentAfter(const SentenceModel& model, std::size_t from, std::size_t until,
                                  WordList prepositions, const ReadingContext& context) {
  for (std::size_t i = from; i < until && i < model.Size(); ++i) {
    // "won their trip to Turf Moor 2-0": a known ground after "to" is where the match was.
    if (model.WordIn(i, WordList::DestinationPrepositions) && !model.WordIn(i, prepositions)) {
      if (const auto span = model.ObjectFrom(i + 1, model.Size())) {
        if (auto home = HomeSideOf(model, model.SideOf(*span), context)) return home;
      }
      continue;
    }
    if (!model.WordIn(i, prepositions)) continue;
    // A tennis match is played at a place, never at the opponent's.
    if (model.WordIn(i, WordList::VenuePrepositions) && model.Conventions().AtIsAPlace()) continue;
    const auto side = ObjectOrDescribed(model, i + 1, model.Size(), context);
    if (side && model.CanBeSide(*side)) return side;
    if (side && model.WordIn(i, WordList::VenuePrepositions)) {
      if (auto home = HomeSideOf(model, *side, context)) return home;
    }
  }
  return std::nullopt;
}

bool LegAfter(const SentenceModel& model, std::size_t score) {
  constexpr std::size_t kLegReach = 4;
  for (std::size_t i = score + 1; i < model.Size() && i <= score + kLegReach; ++i) {
    if (model.WordIn(i, WordList::LegWords)) return true;
  }
  return false;
}

std::optional<Reading> FilledReading(const SentenceModel& model, std::size_t score,
                                     std::optional<Side> subject, std::optional<Side> other,
                                     Relation relation, std::size_t key,
                                     const ReadingContext& context) {
  // "Leeds won 3-1 at Elland Road": at its own ground a side played someone else.
  if (subject && other && other->source == article_rule::kGround && OneSide(*subject, *other)) {
    other.reset();
  }
  if (context.article && subject.has_value() != other.has_value()) {
    const Side& named = subject ? *subject : *other;
    // A leg of a tie is against the same side as the tie's other leg, whatever its score.
    const bool mainMatch =
        context.article->MayBeMainMatch(model.Tokens()[score].text) || LegAround(model, score);
    const auto opponent = mainMatch ? context.article->OpponentOf(named.name) : std::nullopt;
    const auto third = model.Topic(model.Size(), named.name);
    // "the Clarets" are Burnley: a form of the opponent is no third side.
    const bool thirdIsOpponent =
        third && opponent && (SameSide(third->name, opponent->name) || OneSide(*third, *opponent));
    if (opponent && (!third || third->kind != SideKind::Listed || thirdIsOpponent)) {
      (subject ? other : subject) = Tagged(opponent, article_rule::kOpponent);
    } else if (const auto played =
                   context.article->PlayedWith(named.name, model.Tokens()[score].text)) {
      // The same side and score as a result read before: the same match again.
      (subject ? other : subject) = Tagged(played, article_rule::kRestated);
    }
  }
  if (!subject || !other) return std::nullopt;
  return Reading{*subject, *other, relation, key, nullptr, {}};
}

std::optional<Reading> VerbReading(const SentenceModel& model, std::size_t score, std::size_t verb,
                                   const std::optional<Side>& other, Relation relation,
                                   const ReadingContext& context) {
  return FilledReading(model, score, SubjectOf(model, verb, context, other ? other->name : ""),
                       other, relation, verb, context);
}

std::optional<Side> PlayerAsTeam(std::optional<Side> owner, const std::optional<Side>& other,
                                 const SentenceModel& model, const ReadingContext& context) {
  if (!owner || !other || other->kind != SideKind::Listed || owner->kind == SideKind::Listed ||
      !context.article || model.Conventions().PlayersAreSides()) {
    return owner;
  }
  const std::vector<Side>& main = context.article->MainSides();
  const auto known = [](const Side& side) { return side.kind == SideKind::Listed; };
  const auto same = [&](const Side& side) { return SameSide(side.name, owner->name); };
  if (std::none_of(main.begin(), main.end(), known) || std::any_of(main.begin(), main.end(), same))
    return owner;
  return SideOfPlayer(*owner, other->name, context);
}

bool IsVerbHelper(const SentenceModel& model, std::size_t i) {
  // "Ruiz came through 7-5 6-4": the verb of "came through" is "through".
  const bool beforeThrough =
      model.WordIn(i, WordList::ThroughVerbs) && model.WordIn(i + 1, WordList::ThroughParticles);
  return model.WordIn(i, WordList::Auxiliaries) || model.WordIn(i, WordList::PassiveHelpers) ||
         model.WordIn(i, WordList::AdverbEndings) || beforeThrough;
}

std::optional<Side> NamedSide(const SentenceModel& model, std::optional<Span> span) {
  if (!span || model.NamesNoOne(*span)) return std::nullopt;
  const Side side = model.SideOf(*span);
  if (!model.CanBeSide(side)) return std::nullopt;
  return side;
}
