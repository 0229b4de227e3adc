#include <gtest/gtest.h>

#include "context/SideList.h"
#include "tests/support/TempDir.h"

namespace {

TEST(SideList, TakesTrimmedNamesAndSkipsCommentsAndEmptyLines) {
  SideList sides;
  sides.AddLines("# clubs\n\n  Hullbury Town \r\nOxley\n#Dunmore\n");
  EXPECT_TRUE(sides.Contains("Hullbury Town"));
  EXPECT_TRUE(sides.Contains("Oxley"));
  EXPECT_FALSE(sides.Contains("Dunmore"));
  EXPECT_FALSE(sides.Contains("# clubs"));
  EXPECT_FALSE(sides.Contains(""));
  EXPECT_FALSE(sides.Contains("oxley"));  // with case
}

TEST(LoadSideList, ReadsAFileAndTellsAMissingOne) {
  TempDir dir;
  const std::string path = dir.Write("sides.dat", "# test\nArdens\n");
  SideList sides;
  EXPECT_EQ(LoadSideList(CString(path.c_str()), sides), SideListLoad::Loaded);
  EXPECT_TRUE(sides.Contains("Ardens"));
  SideList none;
  EXPECT_EQ(LoadSideList(CString((dir.Path() / "absent.dat").string().c_str()), none),
            SideListLoad::NotOpened);
  EXPECT_TRUE(none.IsEmpty());
}

TEST(LoadSideList, TheDeliveredListHoldsSidesOfEachSport) {
  SideList sides;
  ASSERT_EQ(LoadSideList(DELIVERED_SIDE_LIST, sides), SideListLoad::Loaded);
  for (const char* name : {"Manchester United", "Man Utd", "Celtic", "Wasps", "Leinster",
                           "New Zealand", "Wales", "Real Madrid", "Queen of the South"}) {
    EXPECT_TRUE(sides.Contains(name)) << name;
  }
  EXPECT_FALSE(sides.Contains("# National sides"));
}

TEST(SideListBeside, NamesTheFileInTheProgramsFolder) {
#ifdef _WIN32
  EXPECT_EQ(SideListBeside("C:\\apps\\resultor-report.exe").View(), "C:\\apps\\sides.dat");
#else
  EXPECT_EQ(SideListBeside("/usr/lib/resultor/resultor-report").View(),
            "/usr/lib/resultor/sides.dat");
#endif
  EXPECT_EQ(SideListBeside("").View(), "sides.dat");
}

}  // namespace
