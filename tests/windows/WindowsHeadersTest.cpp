// The project's headers after <windows.h>, as a Windows dialog includes them: none of their
// names may be taken over by one of its macros (IDOK, SC_CLOSE, LoadString and the like).
#include <windows.h>

// Generated: every header of text/, engine/ and report/, and the dialog's own.
#include <gtest/gtest.h>

#include "ProjectHeaders.h"

namespace {

TEST(WindowsHeaders, CommandIdsKeepTheValuesWindowsGivesThem) {
  EXPECT_EQ(IDC_OK_BUTTON, IDOK);
  EXPECT_EQ(ID_SYS_CLOSE, static_cast<unsigned>(SC_CLOSE));
}

}  // namespace
