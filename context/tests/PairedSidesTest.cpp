#include <gtest/gtest.h>

#include <string>

#include "context/PairedSides.h"

namespace {

struct PairedCase {
  std::string sentence;
  std::string paired;  // "first / second", "+" after them when told without a score; "-" for none
};

std::string Paired(const SideList& sides, const std::string& sentence) {
  SentenceModel model(sides);
  model.Read(sentence);
  const auto paired = PairedSidesOf(model);
  if (!paired) return "-";
  std::string text(paired->first.name);
  text += " / ";
  text += paired->second.name;
  if (paired->toldWithoutScore) text += " +";
  return text;
}

TEST(PairedSides, TheSubjectAndObjectOfTheFirstResultOrMeetingVerbWinnerFirst) {
  SideList sides;
  sides.AddLines("Hullbury\nArdens\n");
  const PairedCase cases[] = {
      {"Ana Ruiz beat Petra Vogel to reach the final of the Halden Open.",
       "Ana Ruiz / Petra Vogel +"},
      {"Tom Hart was knocked out by Ivo Marek.", "Ivo Marek / Tom Hart +"},
      {"Petra Vogel lost to Ana Ruiz in the final.", "Ana Ruiz / Petra Vogel +"},
      {"Hullbury went down to Ardens on Saturday.", "Ardens / Hullbury +"},
      {"Hullbury saw off Ardens.", "Hullbury / Ardens +"},
      // A score anywhere, or a meeting verb, sets the two against each other without a result.
      {"Ana Ruiz beat Petra Vogel 6-1 6-1.", "Ana Ruiz / Petra Vogel"},
      {"Hullbury beat Ardens, who had won 2-1 the week before.", "Hullbury / Ardens"},
      {"Ana Ruiz meets Petra Vogel next.", "Ana Ruiz / Petra Vogel"},
      // Not plain: two sides before the verb, a pair of players, none after the verb, none
      // before it, no verb.
      {"Hullbury, then Ardens, beat Tom Hart.", "-"},
      {"Mia and Ada Kuhn beat Eva Lund and Ida Holm in the doubles.", "-"},
      {"The Hale brothers beat Leo Ruiz.", "-"},
      {"Ana Ruiz beat Eva Lund and Ida Holm.", "-"},
      {"Ana Ruiz won again.", "-"},
      {"The Spaniard beat Petra Vogel.", "-"},
      {"Ana Ruiz and Petra Vogel are in form.", "-"},
  };
  for (const PairedCase& c : cases) EXPECT_EQ(Paired(sides, c.sentence), c.paired) << c.sentence;
}

}  // namespace
