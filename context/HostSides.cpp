/*
 * Works out which side a sentence says played at home, and resolves host or visitor words through
 * the article's model. HostNamed scans from the second word and returns the first ground, hosting
 * verb or visiting verb it can resolve, and falls back to a meeting or fixture subject.
 * HostOrVisitor takes the article's host, or that host's opponent for visitor words.
 */
#include "context/HostSides.h"

#include "context/SideResolver.h"
#include "context/Vocabulary.h"

namespace {

std::optional<std::string_view> NameAt(const SentenceModel& model, std::optional<Span> span) {
  if (!span || model.NamesNoOne(*span)) return std::nullopt;
  const Side side = model.SideOf(*span);
  if (side.kind == SideKind::NotASide || side.name.empty()) return std::nullopt;
  return side.name;
}

std::optional<std::string_view> GroundHome(const SentenceModel& model, std::size_t i) {
  if (!model.WordIn(i, WordList::VenuePrepositions) &&
      !model.WordIn(i, WordList::PlacePrepositions)) {
    return std::nullopt;
  }
  const auto span = model.ObjectFrom(i + 1, model.Size());
  if (!span) return std::nullopt;
  return vocabulary::HomeSideOf(model.NameOf(*span));
}

}  // namespace

std::optional<std::string_view> HostNamed(const SentenceModel& model) {
  std::optional<std::string_view> fixture;
  for (std::size_t i = 1; i < model.Size(); ++i) {
    if (const auto home = GroundHome(model, i)) return home;
    if (model.WordIn(i, WordList::HostingVerbs)) {
      if (const auto host = NameAt(model, model.SpanAt(i - 1))) return host;
    } else if (model.WordIn(i, WordList::VisitingVerbs)) {
      if (const auto host = NameAt(model, model.ObjectFrom(i + 1, model.Size()))) return host;
    } else if (!fixture && (model.WordIn(i, WordList::MeetingVerbs) ||
                            model.WordIn(i, WordList::FixtureSeparators))) {
      // This is only a fallback: later words may still name a ground or a hosting verb. A fixture
      // whose name resolves to nothing lets the next one try.
      fixture = NameAt(model, model.SpanAt(i - 1));
    }
  }
  return fixture;
}

std::optional<Side> HostOrVisitor(const SentenceModel& model, std::size_t word,
                                  const ReadingContext& context) {
  // "the hosts", or "the home side": a team word after the word that says where it played.
  const std::size_t where = word > 0 && model.WordIn(word, WordList::TeamWords) ? word - 1 : word;
  const bool host = model.WordIn(where, WordList::HostWords);
  if (!context.article || !(host || model.WordIn(where, WordList::VisitorWords))) {
    return std::nullopt;
  }
  auto home = context.article->Host();
  if (!home) return std::nullopt;
  if (!host) home = context.article->OpponentOf(home->name);
  return Tagged(home, article_rule::kHost);
}
