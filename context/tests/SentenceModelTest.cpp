#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "context/SentenceModel.h"

namespace {

struct TopicCase {
  std::string sentence;
  std::string before;  // the word the topic must stand before; empty for the whole sentence
  std::string other;   // the side to leave out
  std::string topic;   // "-" for none
};

TEST(SentenceModelTopic, TakesTheFirstListedSideElseTheFirstUnknownOneBeforeAPoint) {
  SideList sides;
  sides.AddLines("Hullbury\n  Hull\nArdens\nWessex\n");
  const TopicCase cases[] = {
      {"Kelso Vale and Hullbury met again", "", "", "Hullbury"},
      {"Kelso Vale and Hullbury met again", "", "Hullbury", "Kelso Vale"},
      {"Kelso Vale and Hullbury met again", "Hullbury", "", "Kelso Vale"},
      {"Kelso Vale and Hullbury met again", "Kelso", "", "-"},
      // Leaving a name out leaves out every span of it, not only the first.
      {"Hullbury and Hullbury and Ardens", "", "Hullbury", "Ardens"},
      {"Kelso Vale, Kelso Vale and Brora", "", "Kelso Vale", "Brora"},
      {"Kelso Vale, Kelso Vale and Brora", "Brora", "Kelso Vale", "-"},
      // Nor does another form of the name.
      {"Hull and Hullbury and Ardens", "", "Hullbury", "Ardens"},
      // A side someone used to work for, and a person, are not what the sentence is about.
      {"The former Hullbury striker joined Wessex", "", "", "Wessex"},
      {"The former Hullbury striker joined Wessex", "Wessex", "", "-"},
      {"Ardens striker Tom Reed scored", "", "Ardens", "-"},
      // In tennis a country before a player owns the player, who is the topic.
      {"Wessex's Tom Reed won in straight sets", "", "", "Tom Reed"},
      {"Wessex's Tom Reed scored twice", "", "", "Wessex"},
      // Around a set line a known name is as often a place: the player comes first.
      {"Tom Reed beat Ann Cole 6-3 6-4 in the Wessex final", "", "", "Tom Reed"},
      {"Ann Cole will face the seed from Wessex, who beat Eva Lund 6-3 7-5", "", "", "Ann Cole"},
      {"Wessex beat Ardens 6-3 6-4 in the final", "", "", "Wessex"},
      {"Tom Reed watched Wessex beat Ardens 3-1", "", "", "Wessex"},
  };
  for (const TopicCase& c : cases) {
    const SentenceModel model(c.sentence, sides);
    std::size_t before = model.Size();
    for (std::size_t i = 0; i < model.Size(); ++i) {
      if (!c.before.empty() && model.Word(i) == c.before) {
        before = i;
        break;
      }
    }
    const auto topic = model.Topic(before, c.other);
    EXPECT_EQ(topic ? std::string(topic->name) : "-", c.topic)
        << c.sentence << " | before " << c.before << " | other " << c.other;
  }
}

struct SpanCase {
  std::string sentence;
  std::string spans;  // the names of the sentence's spans, " | " between them
};

std::string SpansOf(const SentenceModel& model) {
  std::string out;
  for (std::size_t i = 0; i < model.Size();) {
    const auto span = model.SpanAt(i);
    if (!span) {
      ++i;
      continue;
    }
    if (!out.empty()) out += " | ";
    out.append(model.NameOf(*span));
    while (i < model.Size() && model.SpanAt(i) && model.SpanAt(i)->begin == span->begin) ++i;
  }
  return out;
}

TEST(SentenceModelSpans, LeaveOutWhatAReportWritesAroundAName) {
  SideList sides;
  sides.AddLines("Germany\nCzech Republic\nRepublic of Kelso\nHullbury\nArdens\n");
  const SpanCase cases[] = {
      // Nationalities in one word or two, and openers, before a player.
      {"Spanish fifth seed Ana Ruiz won", "Spanish | Ana Ruiz"},
      {"Tunisian Malek Jaziri won", "Malek Jaziri"},
      {"South African Kevin Dorn won", "Kevin Dorn"},
      {"Top-seeded Ana Ruiz won", "Ana Ruiz"},
      {"Qualifier Mia Stone won", "Mia Stone"},
      // A known side after "of" says where a player comes from, unless the whole is a side.
      {"beat Petra Vogel of Germany", "Petra Vogel"},
      {"beat Petra Vogel of the Czech Republic", "Petra Vogel"},
      {"beat the Republic of Kelso", "Republic of Kelso"},
      {"beat Queen of the South", "Queen of the South"},
      {"Piet van der Berg and Juan del Soto won", "Piet van der Berg | Juan del Soto"},
      {"Lee de Wit of Germany won", "Lee de Wit"},
      // Times and broadcasts are no side.
      {"Live on Television at 1400 GMT", "Live | Television | GMT"},
      {"Looking Hullbury in the eye", "Hullbury"},
  };
  for (const SpanCase& c : cases) {
    EXPECT_EQ(SpansOf(SentenceModel(c.sentence, sides)), c.spans) << c.sentence;
  }
}

TEST(SentenceModelSides, TimesBroadcastsAndVerbsThatOpenASentenceAreNoSide) {
  SideList sides;
  sides.AddLines("Hullbury\nWimbledon\nCrystal Palace\n");
  const struct {
    const char* sentence;
    const char* name;
    bool side;
  } cases[] = {
      {"Hullbury play at 1500 GMT", "GMT", false},
      {"Live on Oxley Television", "Oxley Television", false},
      {"The BBC said Hullbury won", "BBC", false},
      {"Looking back, Hullbury were poor", "Looking", false},
      {"Hullbury play at 1500 GMT", "Hullbury", true},
      {"Kelso Vale drew with Hullbury", "Kelso Vale", true},
      // A ground that a club is named after is no side in tennis.
      {"Wimbledon champion Ana Ruiz won in straight sets", "Wimbledon", false},
      {"Ruiz beat Soto 6-1 6-1 at Crystal Palace", "Crystal Palace", false},
      {"Crystal Palace beat Hullbury 2-1", "Crystal Palace", true},
  };
  for (const auto& c : cases) {
    const SentenceModel model(c.sentence, sides);
    std::optional<Side> found;
    for (std::size_t i = 0; i < model.Size() && !found; ++i) {
      const auto span = model.SpanAt(i);
      if (span && model.NameOf(*span) == c.name) found = model.SideOf(*span);
    }
    ASSERT_TRUE(found) << c.sentence;
    EXPECT_EQ(model.CanBeSide(*found), c.side) << c.sentence << " | " << c.name;
  }
}

TEST(SentenceModelSpans, WhatANameLeavesOutAfterItStillStandsWithIt) {
  SideList sides;
  sides.AddLines("Spain\n");
  const SentenceModel model("Ana Ruiz of Spain lost", sides);
  for (std::size_t i = 0; i < 4; ++i) {
    const auto span = model.SpanAt(i);
    ASSERT_TRUE(span) << i;
    EXPECT_EQ(model.NameOf(*span), "Ana Ruiz") << i;
  }
  EXPECT_FALSE(model.SpanAt(4));
}

struct ObjectCase {
  std::string sentence;
  std::string object;  // the name ObjectFrom gives after "beat", "-" for none
};

TEST(SentenceModelObject, PassesArticlesPossessorsAndDescriptionsToTheName) {
  SideList sides;
  sides.AddLines("Hullbury\nWessex\n");
  const ObjectCase cases[] = {
      {"Ardens beat a determined Hullbury side", "Hullbury"},
      {"Ruiz beat Wessex's Tom Reed 6-1 6-1", "Tom Reed"},
      {"Ruiz beat Russian qualifier Olga Petrova 6-1 6-1", "Olga Petrova"},
      {"Ruiz beat the Swiss 17-year-old Mia Stone 6-1 6-1", "Mia Stone"},
      {"Ruiz beat the Swiss world number one Mia Stone", "Mia Stone"},
      {"Ruiz beat the world number one Mia Stone", "Mia Stone"},
      {"Ruiz beat the very tired and sore Mia Stone", "-"},
      // A nationality that stands for a player named before stays what it is.
      {"Ruiz beat the Swiss in Hullbury", "Swiss"},
      {"Ruiz beat the American at Wessex 6-1 6-1", "American"},
      {"Ruiz then beat 6-1 6-1 the Hullbury side", "-"},
  };
  for (const ObjectCase& c : cases) {
    const SentenceModel model(c.sentence, sides);
    std::size_t verb = 0;
    while (verb < model.Size() && model.Word(verb) != "beat") ++verb;
    const auto object = model.ObjectFrom(verb + 1, model.Size());
    EXPECT_EQ(object ? std::string(model.NameOf(*object)) : "-", c.object) << c.sentence;
  }
}

TEST(SentenceModelSpans, JoinADoublesPairIntoOneSide) {
  SideList sides;
  sides.AddLines("Hullbury\nArdens\n");
  const SpanCase cases[] = {
      // Two pairs, or one with a word of doubles, in a tennis sentence.
      {"Tom and Ned Hale beat Ruiz and Soto 6-0 6-3", "Tom and Ned Hale | Ruiz and Soto"},
      {"In the doubles, Ruiz and Soto beat the Hales 6-4 6-4", "In | Ruiz and Soto | Hales"},
      {"Ruiz/Soto bt Kim/Lee 6-2 6-2", "Ruiz/Soto | Kim/Lee"},
      // One pair in singles, a pair outside tennis, and listed sides stay apart.
      {"Ruiz and Soto both won in straight sets", "Ruiz | Soto"},
      {"Tom and Ned Hale beat Ruiz 2-1", "Tom | Ned Hale | Ruiz"},
      {"In the doubles Hullbury and Ardens won 6-4 6-4", "In | Hullbury | Ardens"},
      // A player and the partner the sentence names after her; a family name for both.
      {"Ana Ruiz and her partner Mia Soto beat Ivo and Ada Kern 6-2 6-2",
       "Ana Ruiz and her partner Mia Soto | Ivo and Ada Kern"},
      {"The Hale brothers beat Ruiz and Soto 6-4 6-4", "Hale brothers | Ruiz and Soto"},
      {"The Hale sisters won 6-4 6-4", "Hale sisters"},
      {"Hullbury pair Tom Reed and Ann Cole won 6-4 6-4", "Hullbury | Tom Reed and Ann Cole"},
      {"Ana Ruiz and her coach Mia Soto beat Ivo Kern 6-2 6-2", "Ana Ruiz | Mia Soto | Ivo Kern"},
  };
  for (const SpanCase& c : cases) {
    EXPECT_EQ(SpansOf(SentenceModel(c.sentence, sides)), c.spans) << c.sentence;
  }
}

}  // namespace
