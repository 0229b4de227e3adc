#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/LatestByKey.h"

namespace {

struct Entry {
  std::string name;
  std::string score;
  int value = 0;
};

TextKey KeyOf(const Entry& entry) { return {entry.name, entry.score}; }

// Puts `value` under the key, as an article model notes a result.
void Put(LatestByKey<Entry>& table, const std::string& name, const std::string& score, int value) {
  table.Take({name, score}, KeyOf, Entry{name, score, 0}).value = value;
}

int ValueOf(const LatestByKey<Entry>& table, const std::string& name, const std::string& score) {
  const Entry* found = table.Find({name, score}, KeyOf);
  return found ? found->value : -1;
}

TEST(LatestByKey, KeepsTheLatestRecordOfEachKey) {
  LatestByKey<Entry> table(1000000);
  // Enough keys that the table grows several times.
  for (int i = 0; i < 5000; ++i) Put(table, "Side" + std::to_string(i), "2-1", i);
  Put(table, "Side7", "2-1", 70);
  for (const auto& [name, score, value] : std::vector<Entry>{{"Side0", "2-1", 0},
                                                             {"Side4999", "2-1", 4999},
                                                             {"Side7", "2-1", 70},
                                                             {"Side7", "1-2", -1},
                                                             {"Side5000", "2-1", -1}}) {
    EXPECT_EQ(ValueOf(table, name, score), value) << name << " " << score;
  }
}

TEST(LatestByKey, ForgetsWhatWasMetLongestAgoOnceAGenerationIsFull) {
  LatestByKey<Entry> table(4);
  for (int i = 0; i < 4; ++i) Put(table, "Old" + std::to_string(i), "1-0", i);
  // The fifth record starts a generation; Old0 is taken into it, and so kept.
  Put(table, "New0", "1-0", 10);
  Put(table, "Old0", "1-0", 20);
  EXPECT_EQ(ValueOf(table, "Old1", "1-0"), 1);
  // New3 starts a third generation: the first is forgotten, but for what was taken out of it.
  for (int i = 1; i < 4; ++i) Put(table, "New" + std::to_string(i), "1-0", 10 + i);
  Put(table, "Newest", "1-0", 30);
  EXPECT_EQ(ValueOf(table, "Old1", "1-0"), -1);
  EXPECT_EQ(ValueOf(table, "Old0", "1-0"), 20);
  EXPECT_EQ(ValueOf(table, "New3", "1-0"), 13);
  EXPECT_EQ(ValueOf(table, "Newest", "1-0"), 30);
}

TEST(LatestByKey, TakesAnOlderGenerationsRecordWithWhatItHeld) {
  LatestByKey<Entry> table(1);
  Put(table, "Ruiz", "6-3", 5);
  // Full: a new generation starts, into which Ruiz's record comes as it was.
  Entry& taken = table.Take({"Ruiz", "6-3"}, KeyOf, Entry{"Ruiz", "6-3", 0});
  EXPECT_EQ(taken.value, 5);
}

}  // namespace
