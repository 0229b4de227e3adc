/*
 * Checks that ReadGrounds turns text of "Side: Ground, Other Ground" lines into a GroundsRead
 * holding either a fault (line number and message) or a table answering HomeSideOf. The tests also
 * check that the delivered grounds file parses cleanly and matches the built-in vocabulary in
 * size. Finally they check that the vocabulary functions IsGround and HomeSideOf give known
 * grounds their sides.
 */
#include <gtest/gtest.h>

#include <string>

#include "context/Grounds.h"
#include "context/Vocabulary.h"
#include "tests/support/FileText.h"

namespace {

std::string DeliveredFile() { return FileText(DELIVERED_GROUNDS); }

TEST(ReadGrounds, TheDeliveredFileLoadsWholeAndIsTheOneBuiltIn) {
  const std::string text = DeliveredFile();
  // The message names the file that was expected, so an empty read points at the path rather than
  // at the parser.
  ASSERT_FALSE(text.empty()) << DELIVERED_GROUNDS;
  const GroundsRead read = ReadGrounds(text);
  // The streamed message is evaluated only when the assertion fails, which is exactly when fault
  // is set, so dereferencing it here is sound.
  ASSERT_FALSE(read.fault) << "line " << read.fault->line << ": " << read.fault->text;
  EXPECT_GT(read.grounds.Size(), 0u);
  EXPECT_EQ(vocabulary::Grounds().Size(), read.grounds.Size());
}

TEST(ReadGrounds, RefusesAFileByTheNumberOfItsFirstBadLine) {
  const struct {
    std::string text;
    std::size_t line;
    std::string fault;
  } cases[] = {
      {"# grounds\nArdens: Kelso Park\nArdens Kelso Park\n", 3,
       "a line is \"Side: Ground, Other Ground\""},
      {"Ardens:Kelso Park\n", 1, "a line is \"Side: Ground, Other Ground\""},
      {": Kelso Park\n", 1, "the side is a name of words one space apart"},
      {"Ardens: Kelso Park,\n", 1, "a ground is a name of words one space apart"},
      {"Ardens: Kelso Park, \n", 1, "a ground is a name of words one space apart"},
      {"Ardens: Kelso\tPark\n", 1, "a ground is a name of words one space apart"},
      {"Ardens: Kelso  Park\n", 1, "a ground is a name of words one space apart"},
      {"Ardens: Kelso Park\n\nWessex: Tarn Road, Kelso Park\n", 3,
       "the ground \"Kelso Park\" is given twice"},
  };
  for (const auto& c : cases) {
    const GroundsRead read = ReadGrounds(c.text);
    ASSERT_TRUE(read.fault) << c.text;
    EXPECT_EQ(read.fault->line, c.line) << c.text;
    EXPECT_EQ(read.fault->text, c.fault) << c.text;
    // A refused file yields an empty table, not the lines read before the fault.
    EXPECT_EQ(read.grounds.Size(), 0u) << c.text;
  }
}

TEST(ReadGrounds, GivesEachGroundItsHomeSide) {
  // The input mixes CRLF endings, leading and trailing spaces, a blank line and a '#' comment
  // line, none of which fault. A side's name may also be one of its own grounds, as with Wessex.
  const GroundsRead read = ReadGrounds(
      "# clubs\r\n  Ardens: Kelso Park, Kelso  \r\n\nTarn Rovers: The Mill\nWessex: Wessex\n");
  ASSERT_FALSE(read.fault) << read.fault->text;
  const struct {
    std::string ground;
    std::string home;  // empty for none
  } cases[] = {
      {"Kelso Park", "Ardens"},
      {"Kelso", "Ardens"},
      {"The Mill", "Tarn Rovers"},
      // A ground called as its side is still the side's.
      {"Wessex", "Wessex"},
      // Names are compared as written, and a side is no ground of its own.
      {"kelso park", ""},
      {"Kelso Park ", ""},
      {"Ardens", ""},
      {"Tarn Rovers", ""},
  };
  for (const auto& c : cases) {
    const auto home = read.grounds.HomeSideOf(c.ground);
    // An absent home side is turned into an empty string so it can be compared with the "none"
    // entries.
    EXPECT_EQ(home ? std::string(*home) : std::string(), c.home) << c.ground;
  }
  // Size counts grounds, not sides: Kelso Park, Kelso, The Mill and Wessex give 4.
  EXPECT_EQ(read.grounds.Size(), 4u);
}

TEST(Grounds, TheBuiltInOnesAreGroundsOfTheirHomeSides) {
  const struct {
    std::string ground;
    std::string home;
  } cases[] = {
      {"Anfield", "Liverpool"},        {"Stamford Bridge", "Chelsea"},
      {"Nou Camp", "Barcelona"},       {"Camp Nou", "Barcelona"},
      {"Twickenham", "England"},       {"Murrayfield", "Scotland"},
      {"Millennium Stadium", "Wales"}, {"Lansdowne Road", "Ireland"},
      {"Stade de France", "France"},
  };
  // Two spellings of one ground, as with Nou Camp and Camp Nou, both lead to the same side.
  for (const auto& c : cases) {
    EXPECT_TRUE(vocabulary::IsGround(c.ground)) << c.ground;
    const auto home = vocabulary::HomeSideOf(c.ground);
    EXPECT_EQ(home ? std::string(*home) : std::string(), c.home) << c.ground;
  }
  // A ground whose home is no one side, and a club, have none.
  EXPECT_TRUE(vocabulary::IsGround("Wembley"));
  EXPECT_FALSE(vocabulary::HomeSideOf("Wembley"));
  EXPECT_FALSE(vocabulary::IsGround("Liverpool"));
  EXPECT_FALSE(vocabulary::HomeSideOf("Liverpool"));
}

}  // namespace
