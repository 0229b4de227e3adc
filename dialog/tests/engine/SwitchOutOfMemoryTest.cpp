// Memory running out at each allocation of checking "Read the whole sentence", which loads the
// side list: the dialog tells it in the memory message, nothing escapes, and the next check
// loads the list after all.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/Vocabulary.h"
#include "dialog/DialogBehaviour.h"
#include "dialog/tests/engine/FailingAllocation.h"
#include "tests/support/TempDir.h"

namespace {

// A window that keeps the texts of its messages, outside the count of allocations.
class MessageView : public CDialogView {
 public:
  std::vector<std::string> messages;
  std::string modulePath;

  void SetResult(CReportBuffer) override {}
  void ShowMessage(const CString& text, const CString&, MessageIcon) override {
    const AllocationPause pause;
    messages.emplace_back(text.View());
  }
  void ShowProgress() override {}
  void UpdateProgress(long long, long long) override {}
  void HideProgress() override {}
  void EnableInput(bool) override {}
  void PostRunNotice() override {}
  CString GetModuleFileName() const override {
    const AllocationPause pause;
    return CString(modulePath);
  }
  CString GetApplicationName() const override { return "Resultor"; }
};

TEST(OutOfMemory, AtAnyAllocationCheckingReadWholeSentenceGivesTheMessage) {
  const TempDir dir;
  const std::string list = dir.Write("sides.dat", "Ardens\nOxley Town\n");
  MessageView view;
  view.modulePath = (dir.Path() / "resultor").string();
  long allocations = 0;
  // The built-in word lists are read once in a program's life, the first time they are asked
  // for: read here, before the count, as every check of the item after the first finds them.
  ASSERT_FALSE(vocabulary::BuiltInFault());
  {
    CDialogBehaviour behaviour(view);
    const AllocationFailure counting(-1);
    behaviour.OnAnalysisItem(0);
    allocations = counting.Count();
  }
  ASSERT_TRUE(view.messages.empty());
  ASSERT_GT(allocations, 3);
  for (long index = 0; index < allocations; ++index) {
    view.messages.clear();
    CDialogBehaviour behaviour(view);
    bool escaped = false;
    bool fired = false;
    {
      const AllocationFailure failure(index);
      try {
        behaviour.OnAnalysisItem(0);
      } catch (...) {
        escaped = true;
      }
      fired = failure.Fired();
    }
    EXPECT_TRUE(fired) << "allocation " << index;
    EXPECT_FALSE(escaped) << "an exception escaped at allocation " << index;
    EXPECT_EQ(view.messages,
              std::vector<std::string>{"There is not enough memory to load the side list " + list})
        << "allocation " << index;
    // Checked again, the item finds the list.
    view.messages.clear();
    behaviour.OnAnalysisItem(-1);
    behaviour.OnAnalysisItem(0);
    EXPECT_TRUE(view.messages.empty()) << "allocation " << index;
    if (HasFailure()) break;
  }
}

}  // namespace
