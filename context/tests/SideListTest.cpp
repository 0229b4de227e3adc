/*
 * Checks how a SideList is built from text and from files. AddLines takes one trimmed name per
 * line and skips blank and '#' lines; an indented line adds a form to the last unindented side
 * above it, and SameSide, HasForm and SideOf answer from those forms. The LoadSideFile cases each
 * make one kind of file in a fresh TempDir and load it. They then compare the names read, and the
 * single Information message if any, with the expected Told value. Further tests read the
 * delivered list at DELIVERED_SIDE_LIST, and the last two check that the list is sought as
 * sides.dat in a program's folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "context/SideList.h"
#include "tests/support/TempDir.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The input mixes LF, CR LF and lone CR ends, and "#Dunmore" ends with a lone CR before "Ardens".
// A CR must therefore end a line, both for Ardens to be found and for the comment to cover only
// Dunmore.
TEST(SideList, TakesTrimmedNamesAndSkipsCommentsAndEmptyLines) {
  SideList sides;
  sides.AddLines("# clubs\n\n  Hullbury Town \r\nOxley\n#Dunmore\rArdens\r\rWessex");
  for (const char* name : {"Hullbury Town", "Oxley", "Ardens", "Wessex"}) {
    EXPECT_TRUE(sides.Contains(name)) << name;
  }
  EXPECT_FALSE(sides.Contains("Dunmore"));
  EXPECT_FALSE(sides.Contains("#Dunmore"));
  EXPECT_FALSE(sides.Contains("# clubs"));
  // An empty name is never held, so blank lines add nothing.
  EXPECT_FALSE(sides.Contains(""));
  EXPECT_FALSE(sides.Contains("oxley"));  // with case
  // Only whole names match: "Hullbury" is a word of a listed name but is not listed itself.
  EXPECT_FALSE(sides.Contains("Hullbury"));
  // A default-constructed list starts empty and holds nothing.
  EXPECT_TRUE(SideList().IsEmpty());
  EXPECT_FALSE(SideList().Contains("Oxley"));
}

// Each line indented by a space or tab becomes a form of the side above it, so a form and its
// side, or two forms of one side, compare as the same side.
TEST(SideList, KnowsTheIndentedFormsOfASideAsThatSide) {
  SideList sides;
  sides.AddLines(
      "  Dunmore\nHullbury Town\n  Hullbury\n\tThe Town\n# a comment\n  Hull T\nOxley\n"
      "  Oxley Rovers\nHullbury Town\n  Town\n");
  const struct {
    const char* first;
    const char* second;
    bool same;
  } cases[] = {
      {"Hullbury Town", "Hullbury", true},
      {"Hullbury", "The Town", true},
      {"Hull T", "Hullbury Town", true},  // a comment line does not end the forms
      {"Town", "Hullbury", true},         // a name listed again takes more forms
      {"Oxley", "Oxley Rovers", true},
      {"Oxley Rovers", "Hullbury", false},
      {"Dunmore", "Hullbury Town", false},  // an indented line with no side above it
      {"Dunmore", "Oxley", false},
      {"Wessex", "Wessex", true},  // one name is one side, listed or not
      {"Wessex", "Ardens", false},
      {"Hullbury", "hullbury", false},
  };
  // Each pair is checked both ways round, so SameSide must give the same answer in either argument
  // order.
  for (const auto& c : cases) {
    EXPECT_EQ(sides.SameSide(c.first, c.second), c.same) << c.first << " | " << c.second;
    EXPECT_EQ(sides.SameSide(c.second, c.first), c.same) << c.second << " | " << c.first;
  }
  // An indented form is itself a name the list contains, not only something SameSide knows.
  EXPECT_TRUE(sides.Contains("The Town"));
}

TEST(SideList, KnowsANicknameSeveralSidesShareAsAFormOfEach) {
  SideList sides;
  // Falcons is first a side of its own, then a form of Tarnby and of Dunmore; Kestrels is a form
  // of Tarnby alone.
  sides.AddLines("Falcons\nTarnby\n  Kestrels\n  Falcons\nDunmore\n  Falcons\nWessex\n");
  const struct {
    std::string side;
    std::string name;
    bool form;
  } cases[] = {
      {"Tarnby", "Falcons", true},    {"Dunmore", "Falcons", true}, {"Tarnby", "Kestrels", true},
      {"Kestrels", "Falcons", true},  {"Falcons", "Falcons", true}, {"Wessex", "Falcons", false},
      {"Dunmore", "Kestrels", false}, {"Falcons", "Tarnby", false}, {"Kelso", "Falcons", false},
  };
  // A form stands for its side here. Kestrels, a form of Tarnby, has Tarnby's form Falcons, while
  // Dunmore lacks Tarnby's Kestrels, and the unlisted Kelso has no forms.
  for (const auto& c : cases) {
    EXPECT_EQ(sides.HasForm(c.side, c.name), c.form) << c.side << " | " << c.name;
  }
  // Shared, the name stays the side it was first: neither of the sides it is a form of.
  EXPECT_FALSE(sides.SameSide("Tarnby", "Falcons"));
  // Sharing a form does not join the sides that share it.
  EXPECT_FALSE(sides.SameSide("Tarnby", "Dunmore"));
  // SideOf keeps the shared name apart from every side it is a form of.
  EXPECT_NE(sides.SideOf("Falcons"), sides.SideOf("Tarnby"));
}

TEST(SideList, KnowsAFormSharedByAnyNumberOfSidesAndByEachAddingOfLines) {
  // Ten thousand sides that share one form, and one that lists it twice, read in two parts so
  // that the table of shared forms grows while the names move.
  std::string first;
  std::string second;
  // Sides 0 to 4999 go into the first text and 5000 to 9999 into the second, each with Blues
  // indented under it.
  for (int i = 0; i < 10000; ++i) {
    (i < 5000 ? first : second) += "Side" + std::to_string(i) + "\n  Blues\n";
  }
  // Kelso lists Blues twice, which must still read as a form of Kelso; Wessex follows with no
  // forms at all.
  second += "Kelso\n  Blues\n  Blues\nWessex\n";
  SideList sides;
  // Blues is added as a side of its own before any side takes it as a form.
  sides.AddLines("Blues\n");
  sides.AddLines(first);
  sides.AddLines(second);
  // The first and last side of each half are checked, so the forms from both additions are seen.
  for (const int i : {0, 4999, 5000, 9999}) {
    EXPECT_TRUE(sides.HasForm("Side" + std::to_string(i), "Blues")) << i;
    // A name that only begins a form, as Blue begins Blues, is not that form.
    EXPECT_FALSE(sides.HasForm("Side" + std::to_string(i), "Blue")) << i;
  }
  EXPECT_TRUE(sides.HasForm("Kelso", "Blues"));
  EXPECT_FALSE(sides.HasForm("Wessex", "Blues"));
  // Side10000 was never listed, so it has no forms.
  EXPECT_FALSE(sides.HasForm("Side10000", "Blues"));
}

// Five thousand names, then one new line and one repeated line, check that every lookup still
// succeeds after the list grows.
TEST(SideList, HoldsManyNamesAndFindsEachAfterLaterAdditions) {
  SideList sides;
  std::string names;
  for (int i = 0; i < 5000; ++i) names += "Side " + std::to_string(i) + "\n";
  sides.AddLines(names);
  sides.AddLines("Side 5000\nSide 17\n");  // a name again is one name
  // ASSERT stops at the first name not found, so one fault does not produce thousands of failures.
  for (int i = 0; i <= 5000; ++i) ASSERT_TRUE(sides.Contains("Side " + std::to_string(i))) << i;
  EXPECT_FALSE(sides.Contains("Side 5001"));
  // Lookups are exact: neither a prefix nor a name with a trailing space matches, though AddLines
  // trims its lines.
  EXPECT_FALSE(sides.Contains("Side"));
  EXPECT_FALSE(sides.Contains("Side 1 "));
}

// The message a load must give: none, one for a file that cannot be opened, one for a file read
// only in part, or one for a file cut at the size limit.
enum class Told { Nothing, CannotOpen, ReadInPart, TooLarge };

// One file to load: how to make it, the names that must and must not be in the result, and which
// message must come.
struct LoadCase {
  const char* what;
  // Makes the list in the folder and returns its path.
  std::function<std::string(const TempDir&)> make;
  std::vector<std::string> listed;
  std::vector<std::string> unlisted;
  Told told;
};

// Writes the bytes as sides.dat in the folder and returns the path that TempDir::Write gives back.
std::string Written(const TempDir& dir, std::string_view bytes) {
  return dir.Write("sides.dat", bytes);
}

// Builds a list just over 4u << 20 = 4194304 bytes from 10-byte lines. Because 4194304 / 10 =
// 419430.4, the limit falls 4 bytes into a line, just after "Lars", which must then not be read as
// a name.
std::string OverTheLimit() {
  std::string list;
  while (list.size() <= (4u << 20)) list += "Lars Berg\n";
  return list;
}

std::vector<LoadCase> LoadCases() {
  // The length 14 is passed explicitly, so the seven characters, each followed by a zero byte, are
  // kept whole instead of ending at the first zero.
  const std::string utf16 = std::string("\xFF\xFE") + std::string("A\0r\0d\0e\0n\0s\0\n\0", 14);
  // A missing file is not a fault: the list comes back empty and no message is given.
  std::vector<LoadCase> cases = {
      {"missing",
       [](const TempDir& dir) { return (dir.Path() / "sides.dat").string(); },
       {},
       {"Ardens"},
       Told::Nothing},
      {"LF line ends",
       [](const TempDir& d) { return Written(d, "# test\nArdens\nWessex"); },
       {"Ardens", "Wessex"},
       {"# test"},
       Told::Nothing},
      {"CR LF line ends",
       [](const TempDir& d) { return Written(d, "Ardens\r\nWessex\r\n"); },
       {"Ardens", "Wessex"},
       {"Ardens\r"},
       Told::Nothing},
      {"CR line ends",
       [](const TempDir& d) { return Written(d, "Ardens\rWessex\r"); },
       {"Ardens", "Wessex"},
       {"Ardens\rWessex"},
       Told::Nothing},
      {"UTF-8 byte-order mark",
       [](const TempDir& d) {
         // The mark must be dropped, since the unlisted entry shows it must not stay on the first
         // name.
         return Written(d,
                        "\xEF\xBB\xBF"
                        "Ardens\nWessex\n");
       },
       {"Ardens", "Wessex"},
       {"\xEF\xBB\xBF"
        "Ardens"},
       Told::Nothing},
      {"Ctrl-Z as the last byte",
       [](const TempDir& d) { return Written(d, "Ardens\nWessex\n\x1A"); },
       {"Ardens", "Wessex"},
       {},
       Told::Nothing},
      {"Ctrl-Z inside",
       [](const TempDir& d) { return Written(d, "Ardens\n\x1AWessex\n"); },
       {"Ardens"},
       {"Wessex"},
       Told::ReadInPart},
      {"a NUL byte",
       [](const TempDir& d) { return Written(d, std::string("Ardens\nOx\0ley\nWessex\n", 20)); },
       {"Ardens"},
       {"Ox", "Wessex"},
       Told::ReadInPart},
      {"UTF-16",
       [utf16](const TempDir& d) { return Written(d, utf16); },
       {},
       {"Ardens",
        "\xFF\xFE"
        "A"},
       Told::ReadInPart},
      {"more than 4 MiB",
       [](const TempDir& d) { return Written(d, OverTheLimit()); },
       {"Lars Berg"},
       {"Lars", "Lars B"},  // the piece of a name at the limit is no name
       Told::TooLarge},
      {"a folder",
       [](const TempDir& d) {
         // A folder stands at the list's path; it exists but cannot be read as a list, so the load
         // reports that it could not be opened.
         std::filesystem::create_directory(d.Path() / "sides.dat");
         return (d.Path() / "sides.dat").string();
       },
       {},
       {},
       Told::CannotOpen},
  };
#ifndef _WIN32
  const std::vector<LoadCase> special = {
      // Opened to wait for a writer, it would keep the program waiting for ever.
      {"a FIFO nobody writes to",
       [](const TempDir& d) {
         const std::string path = (d.Path() / "sides.dat").string();
         // With owner read and write rights, the expected CannotOpen does not come from the FIFO's
         // permissions.
         mkfifo(path.c_str(), 0600);
         return path;
       },
       {},
       {},
       Told::CannotOpen},
      {"a device",
       [](const TempDir& d) {
         // The path is a symbolic link to a character device, which the load must report as not
         // opened rather than read.
         std::filesystem::create_symlink("/dev/zero", d.Path() / "sides.dat");
         return (d.Path() / "sides.dat").string();
       },
       {},
       {},
       Told::CannotOpen},
      // A regular file whose first read fails.
      {"a read error",
       [](const TempDir& d) {
         // Through the link the file opens, but its first read fails, so the expected message is
         // the one for a list read only in part.
         std::filesystem::create_symlink("/proc/self/mem", d.Path() / "sides.dat");
         return (d.Path() / "sides.dat").string();
       },
       {},
       {},
       Told::ReadInPart},
  };
  cases.insert(cases.end(), special.begin(), special.end());
  // The superuser reads a file without read permission.
  if (geteuid() != 0) {
    cases.push_back({"no read permission",
                     [](const TempDir& d) {
                       const std::string path = Written(d, "Ardens\n");
                       // Mode 0 leaves the owner no read right, so opening fails and Ardens must
                       // not be listed.
                       chmod(path.c_str(), 0);
                       return path;
                     },
                     {},
                     {"Ardens"},
                     Told::CannotOpen});
  }
#endif
  return cases;
}

// Each case gets its own TempDir, so every file sits at the same name, sides.dat, in a fresh
// folder.
TEST(LoadSideFile, TellsOnceOfAListThatExistsButCannotBeUsedWhole) {
  for (const LoadCase& c : LoadCases()) {
    const TempDir dir;
    const std::string path = c.make(dir);
    const LoadedSides loaded = LoadSideFile(CString(path));
    // Whatever went wrong, a list object must come back, and no case may report running out of
    // memory.
    ASSERT_TRUE(loaded.sides) << c.what;
    EXPECT_FALSE(loaded.outOfMemory) << c.what;
    for (const std::string& name : c.listed) EXPECT_TRUE(loaded.sides->Contains(name)) << c.what;
    for (const std::string& name : c.unlisted) {
      EXPECT_FALSE(loaded.sides->Contains(name)) << c.what;
    }
    // With no expected names the list must be wholly empty. This also holds for the UTF-16 file,
    // which is read only in part and yields nothing.
    if (c.listed.empty()) {
      EXPECT_TRUE(loaded.sides->IsEmpty()) << c.what;
    }
    // A case that expects no message ends here; every other case must give exactly one.
    if (c.told == Told::Nothing) {
      EXPECT_TRUE(loaded.messages.empty()) << c.what;
      continue;
    }
    ASSERT_EQ(loaded.messages.size(), 1u) << c.what;
    // The expected text joins the path to the wording for the failure, and names the 4 MiB limit
    // only for TooLarge.
    const std::string text =
        "The file " + path +
        (c.told == Told::CannotOpen ? " could not be opened for reading"
         : c.told == Told::TooLarge ? " could not be read completely: only its first 4 MiB are read"
                                    : " could not be read completely");
    EXPECT_EQ(loaded.messages[0].text.View(), text) << c.what;
    EXPECT_EQ(loaded.messages[0].caption.View(), "") << c.what;  // the application's name
    EXPECT_EQ(loaded.messages[0].icon, MessageIcon::Information) << c.what;
  }
}

// Loads the list delivered with the program and checks sides from several sports; no message may
// come.
TEST(LoadSideFile, TheDeliveredListHoldsSidesOfEachSport) {
  const LoadedSides loaded = LoadSideFile(DELIVERED_SIDE_LIST);
  ASSERT_TRUE(loaded.messages.empty());
  for (const char* name : {"Manchester United", "Man Utd", "Celtic", "Wasps", "Leinster",
                           "New Zealand", "Wales", "Real Madrid", "Queen of the South"}) {
    EXPECT_TRUE(loaded.sides->Contains(name)) << name;
  }
  // A comment line of the delivered file is not taken as a name.
  EXPECT_FALSE(loaded.sides->Contains("# National sides"));
  // Nicknames: one club's is a form of it, a shared one a form of each that has it.
  EXPECT_TRUE(loaded.sides->SameSide("Australia", "Wallabies"));
  EXPECT_TRUE(loaded.sides->SameSide("Arsenal", "Gunners"));
  EXPECT_TRUE(loaded.sides->HasForm("Tottenham Hotspur", "Spurs"));  // San Antonio's too
  EXPECT_TRUE(loaded.sides->HasForm("Chelsea", "Blues"));
  EXPECT_TRUE(loaded.sides->HasForm("Everton", "Blues"));
  // Sharing Blues does not make Chelsea and Everton one side.
  EXPECT_FALSE(loaded.sides->SameSide("Chelsea", "Everton"));
  EXPECT_FALSE(loaded.sides->HasForm("Arsenal", "Blues"));
}

TEST(LoadSideFile, TheDeliveredListKnowsTheMajorLeaguesAsPagesNameThem) {
  const LoadedSides loaded = LoadSideFile(DELIVERED_SIDE_LIST);
  ASSERT_TRUE(loaded.messages.empty());
  // A side and a form a page writes for it: a city, a nickname, a short form.
  const struct {
    const char* side;
    const char* form;
  } forms[] = {
      {"Toronto Raptors", "Raptors"},
      {"Philadelphia 76ers", "Sixers"},
      {"Portland Trail Blazers", "Blazers"},
      {"Oklahoma City Thunder", "OKC"},
      {"Boston Red Sox", "Red Sox"},
      {"St. Louis Cardinals", "St Louis"},
      {"New England Patriots", "Patriots"},
      {"Green Bay Packers", "Green Bay"},
      {"Montreal Canadiens", "Habs"},
      {"Brighton & Hove Albion", "Brighton"},
      {"Heart of Midlothian", "Hearts"},
      {"Atletico Madrid", "Atletico"},
      {"Borussia Monchengladbach", "Gladbach"},
      {"Paris Saint-Germain", "PSG"},
      {"Leeds Rhinos", "Rhinos"},
      {"South Sydney Rabbitohs", "Souths"},
      {"New Zealand", "Black Caps"},
      {"West Indies", "Windies"},
  };
  // Each of these forms belongs to one side only, so SameSide holds for the side and its form.
  for (const auto& c : forms) {
    EXPECT_TRUE(loaded.sides->SameSide(c.side, c.form)) << c.side << " / " << c.form;
  }
  // A city or nickname of several franchises is a form of each, never one side's alone.
  const struct {
    const char* form;
    const char* first;
    const char* second;
  } shared[] = {
      {"New York", "New York Knicks", "New York Yankees"},
      {"Los Angeles", "Los Angeles Lakers", "Los Angeles Clippers"},
      {"Kings", "Sacramento Kings", "Los Angeles Kings"},
      {"Rangers", "New York Rangers", "Texas Rangers"},
      {"Giants", "New York Giants", "San Francisco Giants"},
      {"Spurs", "San Antonio Spurs", "Tottenham Hotspur"},
  };
  // A shared form is a form of both sides, yet SameSide is false both between a side and the form
  // and between the two sides.
  for (const auto& c : shared) {
    EXPECT_TRUE(loaded.sides->HasForm(c.first, c.form)) << c.form;
    EXPECT_TRUE(loaded.sides->HasForm(c.second, c.form)) << c.form;
    EXPECT_FALSE(loaded.sides->SameSide(c.first, c.form)) << c.form;
    EXPECT_FALSE(loaded.sides->SameSide(c.first, c.second)) << c.form;
  }
}

// Parses the delivered file itself and collects in late every indented name that has two or more
// sides before it has had a line of its own.
TEST(LoadSideFile, EveryFormOfSeveralSidesInTheDeliveredListHasALineOfItsOwnBeforeThem) {
  const LoadedSides loaded = LoadSideFile(DELIVERED_SIDE_LIST);
  ASSERT_TRUE(loaded.messages.empty());
  std::ifstream file(DELIVERED_SIDE_LIST);
  std::map<std::string, std::set<std::string>> sidesOf;  // a name's sides, by their own name
  std::set<std::string> ownLines;                        // names on a line of their own so far
  std::set<std::string> late;                            // shared, but its own line came after
  std::string side;
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line[0] == '#') continue;
    // A line that starts with a space or tab is a form of the last side read; its name is the line
    // with the leading blanks cut off.
    const bool form = line[0] == ' ' || line[0] == '\t';
    const std::string name = line.substr(line.find_first_not_of(" \t"));
    if (!form) {
      side = name;
      ownLines.insert(name);
    }
    // An own line adds the name to its own sides too. So Blues on its own line, then under
    // Chelsea, has two sides but is in ownLines and is not late. A Falcons first indented under
    // Tarnby and then under Dunmore would become late at Dunmore.
    if (sidesOf[name].insert(side).second && sidesOf[name].size() > 1 && form &&
        !ownLines.contains(name)) {
      late.insert(name);
    }
  }
  // The streamed *late.begin() is evaluated only when the expectation fails, that is when late is
  // not empty, and it names the first late form.
  EXPECT_TRUE(late.empty()) << *late.begin();
}

// LoadSidesBeside is given a program path and reads sides.dat from the same folder; no file named
// resultor has to exist.
TEST(LoadSidesBeside, ReadsTheListInTheProgramsFolder) {
  const TempDir dir;
  dir.Write("sides.dat", "Ardens\n");
  const LoadedSides loaded = LoadSidesBeside(CString((dir.Path() / "resultor").string()));
  EXPECT_TRUE(loaded.messages.empty());
  EXPECT_TRUE(loaded.sides->Contains("Ardens"));
}

TEST(SideListBeside, NamesTheFileInTheProgramsFolder) {
#ifdef _WIN32
  EXPECT_EQ(SideListBeside("C:\\apps\\resultor-report.exe").View(), "C:\\apps\\sides.dat");
#else
  EXPECT_EQ(SideListBeside("/usr/lib/resultor/resultor-report").View(),
            "/usr/lib/resultor/sides.dat");
#endif
  // An empty program path gives the bare file name with no folder.
  EXPECT_EQ(SideListBeside("").View(), "sides.dat");
}

}  // namespace
