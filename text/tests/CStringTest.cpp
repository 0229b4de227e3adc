/*
 * Tests CString slicing, searching, editing, comparison and value behaviour, and CStringArray's
 * handling of its items, case by case. Texts go in through Bytes and come out through Text, and
 * both carry the length with them, so NULs and high bytes are compared like any other byte. Each
 * table loop prints the case name when an expectation fails.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "text/CString.h"
#include "text/CStringArray.h"

namespace {

using namespace std::string_literals;

// Embedded NULs and high bytes must survive, so texts are built from std::string, never from
// a NUL-terminated literal.
CString Bytes(const std::string& bytes) { return CString(std::string_view(bytes)); }

// Copies exactly the bytes View covers, so an embedded NUL and what follows it take part in every
// comparison.
std::string Text(const CString& text) { return std::string(text.View()); }

struct SliceCase {
  const char* name;
  std::string text;
  int first;  // unused by Left and Right
  int count;
  std::string expected;
};

// Left keeps the first count bytes. Any count at or below zero, down to INT_MIN, gives an empty
// text, and any count past the length, up to INT_MAX, gives the whole text.
TEST(CStringSlice, LeftClampsItsCount) {
  const SliceCase cases[] = {
      {"zero", "abc", 0, 0, ""},
      {"one", "abc", 0, 1, "a"},
      {"length", "abc", 0, 3, "abc"},
      {"past end", "abc", 0, 99, "abc"},
      {"negative", "abc", 0, -1, ""},
      {"most negative", "abc", 0, -2147483647 - 1, ""},
      {"largest", "abc", 0, 2147483647, "abc"},
      {"empty text", "", 0, 5, ""},
      {"keeps NUL", "a\0b"s, 0, 2, "a\0"s},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Text(Bytes(c.text).Left(c.count)), c.expected) << c.name;
  }
}

// Right mirrors Left from the end. For "a\0b", Right(2) keeps "\0b", so the NUL is counted as a
// byte rather than taken as an end.
TEST(CStringSlice, RightClampsItsCount) {
  const SliceCase cases[] = {
      {"zero", "abc", 0, 0, ""},
      {"one", "abc", 0, 1, "c"},
      {"length", "abc", 0, 3, "abc"},
      {"past end", "abc", 0, 99, "abc"},
      {"negative", "abc", 0, -1, ""},
      {"most negative", "abc", 0, -2147483647 - 1, ""},
      {"largest", "abc", 0, 2147483647, "abc"},
      {"empty text", "", 0, 5, ""},
      {"keeps NUL", "a\0b"s, 0, 2, "\0b"s},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Text(Bytes(c.text).Right(c.count)), c.expected) << c.name;
  }
}

// Mid(1, 2) on "AB Cd" starts at byte 1 and takes "B ". A first at or past the length gives an
// empty text, even for Mid(2147483647, 2147483647), whose first plus count exceeds INT_MAX.
TEST(CStringSlice, MidClampsFirstThenCount) {
  const SliceCase cases[] = {
      // A negative first does not shorten the count.
      {"first -2", "AB Cd", -2, 2, "AB"},
      {"first -3", "AB Cd", -3, 2, "AB"},
      {"first -1 count 0", "AB Cd", -1, 0, ""},
      {"count past end", "AB Cd", 3, 10, "Cd"},
      {"count to end", "AB Cd", 3, 2, "Cd"},
      {"inside", "AB Cd", 1, 2, "B "},
      {"negative count", "AB Cd", 1, -4, ""},
      {"first at length", "AB Cd", 5, 1, ""},
      {"first past length", "AB Cd", 6, 1, ""},
      {"first far past length", "AB Cd", 2147483647, 2147483647, ""},
      {"huge count", "AB Cd", 1, 2147483647, "B Cd"},
      {"negative first huge count", "AB Cd", -5, 2147483647, "AB Cd"},
      {"empty text", "", 0, 1, ""},
      {"NUL in the middle", "a\0bc"s, 1, 2, "\0b"s},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Text(Bytes(c.text).Mid(c.first, c.count)), c.expected)
        << c.name << ": Mid(" << c.first << ", " << c.count << ")";
  }
}

// Each slice is a new value, and the text it was taken from keeps all five bytes.
TEST(CStringSlice, LeavesTheSourceUnchanged) {
  const CString source("AB Cd");
  const CString left = source.Left(2);
  const CString right = source.Right(2);
  const CString mid = source.Mid(1, 3);
  EXPECT_EQ(Text(source), "AB Cd");
  EXPECT_EQ(Text(left) + "|" + Text(right) + "|" + Text(mid), "AB|Cd|B C");
}

struct FindCharCase {
  const char* name;
  std::string text;
  char ch;
  int start;
  int expected;
};

// Find(ch, start) gives the index of the first match at or after start, or -1 when start is at or
// past the length or there is no match. Bytes compare exactly, so NUL and 0xFF are found and 0xC8
// does not match its neighbour 0xC9.
TEST(CStringFind, CharFromStart) {
  const FindCharCase cases[] = {
      {"from 0", "a b ", ' ', 0, 1},
      {"from the hit", "a b ", ' ', 1, 1},
      {"from 2", "a b ", ' ', 2, 3},
      {"from the last byte", "a b ", ' ', 3, 3},
      {"start at length", "a b ", ' ', 4, -1},
      {"start past length", "a b ", ' ', 5, -1},
      {"start largest", "a b ", ' ', 2147483647, -1},
      {"empty text", "", ' ', 0, -1},
      {"absent", "abc", 'x', 0, -1},
      {"NUL byte", "ab\0c\0"s, '\0', 0, 2},
      {"NUL byte after start", "ab\0c\0"s, '\0', 3, 4},
      {"high byte", "a\xC9\xFF", '\xFF', 0, 2},
      {"high byte not its neighbour", "a\xC9\xFF", '\xC8', 0, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Bytes(c.text).Find(c.ch, c.start), c.expected) << c.name;
  }
}

TEST(CStringFind, ScanResumingOnePastEachHitEndsAtTheLength) {
  const CString text("a b ");
  std::string hits;
  // The first Find has no start and searches from 0. After the hit at 3 the next start is 4, the
  // length, which gives -1 and ends the loop.
  for (int at = text.Find(' '); at != -1; at = text.Find(' ', at + 1)) {
    hits += std::to_string(at) + ",";
  }
  EXPECT_EQ(hits, "1,3,");
}

struct FindTextCase {
  const char* name;
  std::string text;
  std::string wanted;
  int expected;
};

// Find with a CString returns where the whole needle first starts. An empty needle is found at 0,
// even in an empty text. Matching is case-sensitive, and NULs on either side are compared as
// bytes.
TEST(CStringFind, Text) {
  const FindTextCase cases[] = {
      {"empty in empty", "", "", 0},
      {"empty in text", "abc", "", 0},
      {"text in empty", "", "a", -1},
      {"first of two", "xabab", "ab", 1},
      {"whole", "abc", "abc", 0},
      {"longer than text", "ab", "abc", -1},
      {"case differs", "Leeds vs Hull", "hull", -1},
      {"separator", "Leeds vs Hull", " vs ", 5},
      {"past a NUL", "a\0b vs c"s, " vs ", 3},
      {"holding a NUL", "a\0b\0c"s, "b\0c"s, 2},
      {"high bytes", "x\xE9t\xE9", "\xE9", 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Bytes(c.text).Find(Bytes(c.wanted)), c.expected) << c.name;
  }
}

TEST(CStringFind, ReverseFindAndFindOneOf) {
  struct Case {
    const char* name;
    std::string text;
    int (*search)(const CString&);
    int expected;
  };
  // Both lambdas capture nothing, so they convert to the plain function pointer that Case stores.
  const auto lastBackslash = [](const CString& s) { return s.ReverseFind('\\'); };
  // FindOneOf returns the first byte of the text that belongs to the set. In "x1-" it stops at the
  // '1' at index 1 without needing the set's order.
  const auto scoreByte = [](const CString& s) { return s.FindOneOf("0123456789-"); };
  const Case cases[] = {
      {"ReverseFind: last of two", "a\\b\\c", lastBackslash, 3},
      {"ReverseFind: at the end", "dir\\", lastBackslash, 3},
      {"ReverseFind: none", "abc", lastBackslash, -1},
      {"ReverseFind: empty", "", lastBackslash, -1},
      {"ReverseFind: past a NUL", "\\\0\\x"s, lastBackslash, 2},
      {"FindOneOf: empty text", "", scoreByte, -1},
      {"FindOneOf: dash", "x-1", scoreByte, 1},
      {"FindOneOf: set, not substring", "x1-", scoreByte, 1},
      {"FindOneOf: none", "Leeds", scoreByte, -1},
      {"FindOneOf: past a NUL",
       "a\0"
       "7"s,
       scoreByte, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.search(Bytes(c.text)), c.expected) << c.name;
  }
  EXPECT_EQ(CString("abc").FindOneOf(""), -1) << "empty set";
  // The set here is a CString built with its length, so its NUL counts as a member.
  EXPECT_EQ(Bytes("ab\0"s).FindOneOf(Bytes("\0"s)), 2) << "NUL in the set";
  EXPECT_EQ(CString("a\x80\xFF").FindOneOf("\xFF\x80"), 1) << "high bytes in the set";
}

// Delete(index, count) removes count bytes starting at index. A count of zero or below leaves the
// text as it was.
TEST(CStringEdit, Delete) {
  struct Case {
    const char* name;
    std::string text;
    int index;
    int count;
    std::string expected;
  };
  const Case cases[] = {
      {"nothing", "abc", 0, 0, "abc"},   {"negative count", "abc", 1, -3, "abc"},
      {"first byte", "abc", 0, 1, "bc"}, {"middle", "abcde", 1, 3, "ae"},
      {"last byte", "abc", 2, 1, "ab"},  {"all", "abc", 0, 3, ""},
      {"empty text", "", 0, 0, ""},      {"a NUL", "a\0b"s, 1, 1, "ab"},
  };
  for (const auto& c : cases) {
    CString text = Bytes(c.text);
    text.Delete(c.index, c.count);
    EXPECT_EQ(Text(text), c.expected) << c.name;
  }
}

// TrimLeft and TrimRight drop bytes from their end while each belongs to the set, and stop at the
// first byte that does not. Set bytes further in stay: " : :X: " trims left to "X: ". A NUL in the
// text stops trimming, because the set is a NUL-terminated string that cannot hold one.
TEST(CStringEdit, TrimBySet) {
  struct Case {
    const char* name;
    std::string text;
    const char* set;
    std::string left;   // after TrimLeft
    std::string right;  // after TrimRight
  };
  const char* kSeparators = " :";
  const char* kLineEnds = " :\r\n";
  const Case cases[] = {
      {"keeps inner bytes", " : :X: ", kSeparators, "X: ", " : :X"},
      {"right of X", "X: : ", kSeparators, "X: : ", "X"},
      {"a:b:", "a:b:", kSeparators, "a:b:", "a:b"},
      {"only set bytes", ": :", kSeparators, "", ""},
      {"empty", "", kSeparators, "", ""},
      {"no set bytes", "Hull", kSeparators, "Hull", "Hull"},
      {"CR LF outside the set", "\r\n Leeds \r\n", kSeparators, "\r\n Leeds \r\n",
       "\r\n Leeds \r\n"},
      {"CR LF in the set", "\r\n: Leeds :\n\r", kLineEnds, "Leeds :\n\r", "\r\n: Leeds"},
      {"only line ends", "\n\r \n", kLineEnds, "", ""},
      {"tab is not in the set", "\t Leeds\t", kLineEnds, "\t Leeds\t", "\t Leeds\t"},
      {"NUL is not in the set", " \0 "s, kSeparators, "\0 "s, " \0"s},
      {"high bytes are not in the set", "\xA0:X:\xA0", kSeparators, "\xA0:X:\xA0", "\xA0:X:\xA0"},
  };
  for (const auto& c : cases) {
    CString left = Bytes(c.text);
    left.TrimLeft(c.set);
    EXPECT_EQ(Text(left), c.left) << c.name << " (TrimLeft)";
    CString right = Bytes(c.text);
    right.TrimRight(c.set);
    EXPECT_EQ(Text(right), c.right) << c.name << " (TrimRight)";
  }
}

// Equality needs the same length and the same bytes. So "a\0" differs from "a", and no case
// folding is done, high bytes included.
TEST(CStringCompare, EqualOnlyWithTheSameBytes) {
  struct Case {
    const char* name;
    std::string a;
    std::string b;
    bool equal;
  };
  const Case cases[] = {
      {"same", "abc", "abc", true},
      {"case", "Abc", "abc", false},
      {"both empty", "", "", true},
      {"prefix", "ab", "abc", false},
      {"after a NUL", "a\0b"s, "a\0c"s, false},
      {"NUL against end", "a\0"s, "a", false},
      {"high byte case", "\xC9toile", "\xE9toile", false},
      {"same high bytes", "\xC9toile", "\xC9toile", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Bytes(c.a) == Bytes(c.b), c.equal) << c.name;
  }
}

// Deleting from a copy, trimming an assigned text and appending to another all leave the original
// unchanged.
TEST(CStringValue, CopiesAreIndependent) {
  const CString original("Leeds United");
  CString copy = original;
  copy.Delete(0, 6);
  CString assigned;
  assigned = original;
  // Every trailing byte back to the 's' is in the set, so the space and the word after it go and
  // "Leeds" stays.
  assigned.TrimRight("detinU ");
  CString appended = original;
  appended += " FC";
  EXPECT_EQ(Text(original), "Leeds United");
  EXPECT_EQ(Text(copy), "United");
  EXPECT_EQ(Text(assigned), "Leeds");
  EXPECT_EQ(Text(appended), "Leeds United FC");

  // The parameter is taken by value, so emptying it inside the lambda does not reach the caller's
  // text.
  const auto takesACopy = [](CString text) {
    text.Delete(0, text.GetLength());
    return text.GetLength();
  };
  EXPECT_EQ(takesACopy(original), 0);
  EXPECT_EQ(Text(original), "Leeds United");
}

// Concatenation accepts a CString, a C string or a single char on either side. A '\0' char is
// appended as one byte, and appending a text to itself doubles it.
TEST(CStringValue, ConcatenationAndLength) {
  const CString leeds("Leeds");
  EXPECT_EQ(Text(leeds + " vs " + CString("Hull")), "Leeds vs Hull");
  EXPECT_EQ(Text("Winner: " + leeds), "Winner: Leeds");
  EXPECT_EQ(Text(leeds + '\0' + 'x'), "Leeds\0x"s);
  EXPECT_EQ(Text(leeds + '\xFF'), "Leeds\xFF");
  CString self = leeds;
  self += self;
  EXPECT_EQ(Text(self), "LeedsLeeds");

  EXPECT_TRUE(CString().IsEmpty());
  EXPECT_EQ(CString().GetLength(), 0);
  EXPECT_EQ(Bytes("a\0b\0"s).GetLength(), 4);
  EXPECT_FALSE(Bytes("\0"s).IsEmpty());
  // The pointer-and-length constructor takes exactly that many bytes, NUL included, and a negative
  // length gives an empty text.
  EXPECT_EQ(CString("a\0b", 3).GetLength(), 3);
  EXPECT_EQ(CString("abc", -1).GetLength(), 0);
}

// Add stores its own copy, so changing kept afterwards does not reach the array. RemoveAt(1, 1)
// drops the second word, then RemoveAt(0) drops the first, and later items shift down. operator[]
// gives an item that can be changed in place.
TEST(CStringArrayItems, AddIndexRemoveAt) {
  CStringArray words;
  for (const char* word : {"Monday", "Yesterday", "Sunday", "March"}) words.Add(word);
  CString kept("Kept");
  words.Add(kept);
  kept += "!";  // the array holds its own copy
  words.RemoveAt(1, 1);
  words.RemoveAt(0);
  std::string joined;
  for (int i = 0; i < words.GetSize(); ++i) joined += Text(words[i]) + ",";
  EXPECT_EQ(joined, "Sunday,March,Kept,");
  EXPECT_EQ(words.GetSize(), 3);
  words[0] += "s";
  EXPECT_EQ(Text(words[0]), "Sundays");
}

}  // namespace
