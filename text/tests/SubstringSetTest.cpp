/*
 * Tests SubstringSet's Add, GetLength and Scan against a plain search at each position of the
 * subject. AllOccurrences maps each id back to its member text, so results from both sides compare
 * as (member, position) pairs. The expected order is by position, and at one position shorter
 * members come first. Other cases cover thousands of members sharing starts, long members, and
 * running time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "text/SubstringSet.h"

namespace {

using namespace std::string_literals;
using Occurrences = std::vector<std::pair<std::string, std::size_t>>;

Occurrences AllOccurrences(const std::vector<std::string>& members, const std::string& subject) {
  SubstringSet set;
  std::vector<std::string> byId;
  for (const std::string& member : members) {
    // A new member must get the next id, counting from 0; a repeated member must get the id it got
    // the first time.
    const int id = set.Add(member);
    if (id == static_cast<int>(byId.size())) byId.push_back(member);
    EXPECT_EQ(byId[id], member);
    EXPECT_EQ(set.GetLength(id), static_cast<int>(member.size()));
  }
  Occurrences found;
  // Scan reports each occurrence as a member id and its begin offset in the subject.
  set.Scan(subject, [&](int id, std::size_t begin) { found.emplace_back(byId[id], begin); });
  return found;
}

// Every occurrence of every member, in order of position, found by a plain search at each place.
Occurrences Expected(const std::vector<std::string>& members, const std::string& subject) {
  Occurrences expected;
  for (std::size_t begin = 0; begin < subject.size(); ++begin) {
    // Duplicate members are listed once, matching the one id they share.
    std::vector<std::string> seen;
    for (const std::string& member : members) {
      // compare clamps the length to the subject's end, so a member that would run past it
      // compares unequal.
      if (subject.compare(begin, member.size(), member) != 0) continue;
      if (std::find(seen.begin(), seen.end(), member) != seen.end()) continue;
      seen.push_back(member);
    }
    // No two distinct members of one length can match at the same position, so ordering by size
    // gives one result even though std::sort is not stable.
    std::sort(seen.begin(), seen.end(),
              [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
    for (const std::string& member : seen) expected.emplace_back(member, begin);
  }
  return expected;
}

// For {"aa", "aaa"} in "aaaaa", positions 0 to 2 each give "aa" then "aaa", and position 3 gives
// "aa": seven pairs.
TEST(SubstringSet, FindsEveryOccurrenceOfEveryMember) {
  const struct {
    const char* name;
    std::vector<std::string> members;
    std::string subject;
  } cases[] = {
      {"none", {}, "Leeds"},
      {"empty subject", {"Leeds"}, ""},
      {"single bytes", {"a", "b"}, "abcab"},
      {"members inside members", {"Leeds", "Leeds United", "United", "eds"}, "Leeds United Leeds"},
      {"overlapping occurrences", {"aa", "aaa"}, "aaaaa"},
      {"duplicates share an id", {"FC", "FC", "Leeds"}, "FCLeedsFC"},
      {"member at the very end", {"Hull"}, "Leeds 2-1 Hull"},
      {"longer than the subject", {"Leeds United"}, "Leeds"},
      {"NUL and high bytes", {"a\0b"s, "\xC9t"}, "xa\0b\xC9toile"s},
      {"same first two bytes", {"Lee", "Leeds", "Leicester"}, "Leicester Leeds Lee"},
      {"a longer member's start not gone on with",
       {"Le", "Leeds Utd"},
       "Leeds Uxx Leeds Ut Leeds Utd"},
      {"many members",
       {"Ab", "Cd", "Ef",   "Gh",   "Ij",   "Kl",   "Mn",   "Op",   "Qr",   "St",  "Uv",
        "Wx", "Yz", "AbCd", "CdEf", "EfGh", "GhIj", "IjKl", "KlMn", "MnOp", "OpQr"},
       "AbCdEfGhIjKlMnOpQrStUvWxYz"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AllOccurrences(c.members, c.subject), Expected(c.members, c.subject)) << c.name;
  }
}

// Enough members that what the set keeps of their starts stands for many of them at once.
TEST(SubstringSet, FindsEveryOccurrenceAmongThousandsOfMembersSharingStarts) {
  std::vector<std::string> members;
  std::string subject;
  for (int i = 0; i < 20000; ++i) {
    // Members are Team0, Team7 and on up to Team139993.
    members.push_back("Team" + std::to_string(i * 7));
    // Every 97th i adds "Team" followed by i*5, then " Tea ", a start shared by every member that
    // never completes. For i = 679 that is "Team3395", which is a member, since 3395 is 7 * 485.
    if (i % 97 == 0) subject += "Team" + std::to_string(i * 5) + " Tea ";
  }
  EXPECT_EQ(AllOccurrences(members, subject), Expected(members, subject));
}

TEST(SubstringSet, LongMemberIsFoundOnlyWhole) {
  const std::string name = "L" + std::string(5000, 'e');
  // The subject is "L" and 4998 e's, a space, then the name. Only the whole name at offset 4999 +
  // 1 = 5000 counts; the near miss before it does not.
  EXPECT_EQ(AllOccurrences({name}, name.substr(0, 4999) + " " + name), (Occurrences{{name, 5000}}));
}

TEST(SubstringSet, LongMemberIsReportedAtItsFirstOccurrenceAfterTheShortOnes) {
  // A run one byte longer than kLongMember. The test expects it reported once, at offset 1, after
  // both "xe" occurrences, even though it also occurs at run.size() + 3.
  const std::string run(SubstringSet::kLongMember + 1, 'e');
  EXPECT_EQ(AllOccurrences({"xe", run}, "x" + run + "xe" + run),
            (Occurrences{{"xe", 0}, {"xe", run.size() + 1}, {run, 1}}));
}

// Each place of the subject was compared with the longest member: 100,000 e against a member of
// 100,000 bytes starting "ee" took 13 s.
TEST(SubstringSet, LongMemberCostsOnePassOverTheSubject) {
  const std::string member = "ee" + std::string(99998, 'x');
  const auto started = std::chrono::steady_clock::now();
  // Every position begins with "ee", yet neither member occurs, so the expected result is empty.
  EXPECT_EQ(AllOccurrences({member, "ex"}, std::string(100000, 'e')), Occurrences{});
  // A gross bound only.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
}

}  // namespace
