#include <gtest/gtest.h>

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
  sides.AddLines("Hullbury\nArdens\nWessex\n");
  const TopicCase cases[] = {
      {"Kelso Vale and Hullbury met again", "", "", "Hullbury"},
      {"Kelso Vale and Hullbury met again", "", "Hullbury", "Kelso Vale"},
      {"Kelso Vale and Hullbury met again", "Hullbury", "", "Kelso Vale"},
      {"Kelso Vale and Hullbury met again", "Kelso", "", "-"},
      // Leaving a name out leaves out every span of it, not only the first.
      {"Hullbury and Hullbury and Ardens", "", "Hullbury", "Ardens"},
      {"Kelso Vale, Kelso Vale and Brora", "", "Kelso Vale", "Brora"},
      {"Kelso Vale, Kelso Vale and Brora", "Brora", "Kelso Vale", "-"},
      // A side someone used to work for, and a person, are not what the sentence is about.
      {"The former Hullbury striker joined Wessex", "", "", "Wessex"},
      {"The former Hullbury striker joined Wessex", "Wessex", "", "-"},
      {"Ardens striker Tom Reed scored", "", "Ardens", "-"},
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

}  // namespace
