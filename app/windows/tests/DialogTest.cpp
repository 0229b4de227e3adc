// The dialogs inside their own process, for what Wine answers only there: the system menu, the
// icons, the font and the dialog-unit mapping; and the failures, with the message boxes
// answered by the test.

#include <gtest/gtest.h>
#include <shlobj.h>
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/windows/DpiLayout.h"
#include "app/windows/ReportView.h"
#include "app/windows/ResultorApp.h"
#include "app/windows/ResultorDlg.h"
#include "app/windows/WideText.h"
#include "dialog/DialogLayout.h"
#include "tests/support/TempDir.h"

namespace {

struct ShownMessage {
  std::wstring text;
  std::wstring caption;
  UINT type;
};

// The main dialog, run modally; `check` runs once it is up, then the dialog ends.
class CheckedDlg : public CResultorDlg {
 public:
  explicit CheckedDlg(std::function<void(CheckedDlg&)> check) : m_check(std::move(check)) {}

  using CResultorDlg::OnGetResult;
  HWND Item(int id) const { return ::GetDlgItem(GetSafeHwnd(), id); }
  HWND PathBox() const { return m_editDocument; }
  HWND ResultBox() const { return m_editResult; }
  HICON Icon() const { return m_hIcon; }

  std::vector<ShownMessage> m_messages;
  std::vector<std::wstring> m_browseFolders;  // where each open dialog would have opened
  std::wstring m_saveTo;                      // what the save dialog gives; empty: the user cancels
  std::size_t m_saveFormat = 0;
  int m_saveDialogs = 0;

 protected:
  std::wstring GetOpenFileName(const std::wstring& folder) override {
    m_browseFolders.push_back(folder);
    return std::wstring();  // the user cancels
  }
  BOOL OnInitDialog() override {
    const BOOL result = CResultorDlg::OnInitDialog();
    ::PostMessageW(GetSafeHwnd(), WM_APP, 0, 0);
    return result;
  }
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override {
    if (message != WM_APP) return CResultorDlg::OnMessage(message, wParam, lParam, result);
    m_check(*this);
    EndDialog(IDCANCEL);
    return true;
  }
  int ShowMessageBox(const std::wstring& text, const std::wstring& caption, UINT type) override {
    m_messages.push_back({text, caption, type});
    return IDOK;
  }
  std::wstring GetSaveFileName(std::size_t& format) override {
    ++m_saveDialogs;
    format = m_saveFormat;
    return m_saveTo;
  }

 private:
  std::function<void(CheckedDlg&)> m_check;
};

void RunChecked(const std::function<void(CheckedDlg&)>& check) {
  bool ran = false;
  CheckedDlg dialog([&](CheckedDlg& d) {
    ran = true;
    check(d);
  });
  dialog.DoModal();
  EXPECT_TRUE(ran) << "the dialog came up";
}

// The dialog's messages handled, as its modal loop would, until the run has ended.
void WaitForTheRun(CheckedDlg& dialog) {
  MSG message;
  while (dialog.IsAnalysing() && ::GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (!::IsDialogMessageW(dialog.GetSafeHwnd(), &message)) {
      ::TranslateMessage(&message);
      ::DispatchMessageW(&message);
    }
  }
}

std::wstring MenuText(HMENU menu, UINT position) {
  wchar_t text[128] = {};
  ::GetMenuStringW(menu, position, text, 128, MF_BYPOSITION);
  return text;
}

TEST(WindowsDialog, SystemMenuHasTheAboutItemAfterASeparator) {
  RunChecked([](CheckedDlg& dialog) {
    HMENU menu = ::GetSystemMenu(dialog.GetSafeHwnd(), FALSE);
    ASSERT_NE(menu, nullptr);
    const int count = ::GetMenuItemCount(menu);
    int about = -1;
    for (int i = 0; i < count; ++i) {
      if (::GetMenuItemID(menu, i) == ID_SYS_ABOUT) about = i;
    }
    ASSERT_GT(about, 0);
    EXPECT_EQ(MenuText(menu, about), L"&About Resultor...");
    EXPECT_TRUE(::GetMenuState(menu, about - 1, MF_BYPOSITION) & MF_SEPARATOR);
  });
}

std::wstring WindowText(HWND window) {
  std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      ::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// The check item comes after the About entry, off at start; choosing it switches the analysis
// to the whole sentence, which alone says who won here, and choosing it again switches back.
TEST(WindowsDialog, SystemMenuReadsTheWholeSentenceWhenChecked) {
  const TempDir dir;
  const std::string match = dir.Write(
      "match.txt", "Rain held up play. Tom Askew lost 6-4 6-2 to Lars Berg on Tuesday.\n");
  RunChecked([&](CheckedDlg& dialog) {
    HMENU menu = ::GetSystemMenu(dialog.GetSafeHwnd(), FALSE);
    ASSERT_NE(menu, nullptr);
    int about = -1;
    int item = -1;
    for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
      if (::GetMenuItemID(menu, i) == ID_SYS_ABOUT) about = i;
      if (::GetMenuItemID(menu, i) == ID_SYS_READ_SENTENCE) item = i;
    }
    ASSERT_GT(item, about);
    ASSERT_GT(about, 0);
    EXPECT_EQ(MenuText(menu, item), L"Read the whole sentence");
    const auto checked = [&] {
      return (::GetMenuState(menu, ID_SYS_READ_SENTENCE, MF_BYCOMMAND) & MF_CHECKED) != 0;
    };
    EXPECT_FALSE(checked());
    const auto report = [&] {
      ::SetWindowTextW(dialog.PathBox(), std::wstring(match.begin(), match.end()).c_str());
      dialog.OnGetResult();
      WaitForTheRun(dialog);
      return WindowText(dialog.ResultBox());
    };
    const std::wstring clause = report();
    EXPECT_EQ(clause.find(L"Winner: Lars Berg"), std::wstring::npos) << clause.size();

    ::SendMessageW(dialog.GetSafeHwnd(), WM_SYSCOMMAND, ID_SYS_READ_SENTENCE, 0);
    EXPECT_TRUE(checked());
    EXPECT_NE(report().find(L"Winner: Lars Berg"), std::wstring::npos);

    ::SendMessageW(dialog.GetSafeHwnd(), WM_SYSCOMMAND, ID_SYS_READ_SENTENCE, 0);
    EXPECT_FALSE(checked());
    EXPECT_EQ(report(), clause);
    EXPECT_TRUE(dialog.m_messages.empty());
  });
}

TEST(WindowsDialog, IconsFontAndDialogUnits) {
  RunChecked([](CheckedDlg& dialog) {
    const HWND window = dialog.GetSafeHwnd();
    const auto icon = [&](WPARAM kind) {
      return reinterpret_cast<HICON>(::SendMessageW(window, WM_GETICON, kind, 0));
    };
    EXPECT_EQ(icon(ICON_BIG), dialog.Icon());
    ICONINFO small{};
    ASSERT_TRUE(::GetIconInfo(icon(ICON_SMALL), &small));
    BITMAP bitmap{};
    ::GetObjectW(small.hbmColor, sizeof bitmap, &bitmap);
    EXPECT_EQ(bitmap.bmWidth, ::GetSystemMetrics(SM_CXSMICON)) << "the 16-pixel picture";
    ::DeleteObject(small.hbmColor);
    ::DeleteObject(small.hbmMask);
    EXPECT_EQ(reinterpret_cast<HICON>(::SendMessageW(window, WM_QUERYDRAGICON, 0, 0)),
              dialog.Icon());

    LOGFONTW font{};
    ::GetObjectW(reinterpret_cast<HFONT>(::SendMessageW(window, WM_GETFONT, 0, 0)), sizeof font,
                 &font);
    EXPECT_STREQ(font.lfFaceName, L"MS Shell Dlg");
    HDC screen = ::GetDC(nullptr);
    EXPECT_EQ(font.lfHeight, -::MulDiv(8, ::GetDeviceCaps(screen, LOGPIXELSY), 72));
    ::ReleaseDC(nullptr, screen);

    // The template's x, y, width and height: the dialog manager maps the place and the size
    // each on its own, so at 144 dpi an edge can lie 1 px from the mapped edge.
    const struct {
      int id;
      RECT units;
    } controls[] = {
        {IDC_DOCUMENT_EDIT, {DOCUMENT_EDIT_PLACE}},
        {IDC_BROWSE_BUTTON, {BROWSE_BUTTON_PLACE}},
        {IDC_GET_RESULT_BUTTON, {GET_RESULT_BUTTON_PLACE}},
        {IDC_RESULT_EDIT, {RESULT_EDIT_PLACE}},
    };
    for (const auto& control : controls) {
      RECT expected = control.units;
      ASSERT_TRUE(::MapDialogRect(window, &expected));
      RECT place;
      ::GetWindowRect(::GetDlgItem(window, control.id), &place);
      ::MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
      EXPECT_EQ(place.left, expected.left) << control.id;
      EXPECT_EQ(place.top, expected.top) << control.id;
      EXPECT_EQ(place.right - place.left, expected.right) << control.id;
      EXPECT_EQ(place.bottom - place.top, expected.bottom) << control.id;
    }
  });
}

RECT PlaceIn(HWND dialog, HWND control) {
  RECT place;
  ::GetWindowRect(control, &place);
  ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&place), 2);
  return place;
}

LONG FontHeight(HWND control) {
  LOGFONTW font{};
  ::GetObjectW(reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font,
               &font);
  return font.lfHeight;
}

// The width of the window's big or small icon.
int IconWidth(HWND window, WPARAM kind) {
  ICONINFO info{};
  if (!::GetIconInfo(reinterpret_cast<HICON>(::SendMessageW(window, WM_GETICON, kind, 0)), &info)) {
    return 0;
  }
  BITMAP bitmap{};
  ::GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
  ::DeleteObject(info.hbmColor);
  ::DeleteObject(info.hbmMask);
  return bitmap.bmWidth;
}

// Every control lies inside the client area, and each button's text fits between its edges.
void ExpectControlsFit(HWND dialog) {
  RECT client;
  ::GetClientRect(dialog, &client);
  for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    const RECT place = PlaceIn(dialog, child);
    EXPECT_GE(place.left, 0) << ::GetDlgCtrlID(child);
    EXPECT_GE(place.top, 0) << ::GetDlgCtrlID(child);
    EXPECT_LE(place.right, client.right) << ::GetDlgCtrlID(child);
    EXPECT_LE(place.bottom, client.bottom) << ::GetDlgCtrlID(child);
  }
  for (int id : {IDC_BROWSE_BUTTON, IDC_GET_RESULT_BUTTON}) {
    HWND button = ::GetDlgItem(dialog, id);
    const std::wstring text = WindowText(button);
    HDC dc = ::GetDC(button);
    HGDIOBJ old =
        ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageW(button, WM_GETFONT, 0, 0)));
    SIZE extent{};
    ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    ::SelectObject(dc, old);
    ::ReleaseDC(button, dc);
    RECT place;
    ::GetClientRect(button, &place);
    EXPECT_LT(extent.cx, place.right) << id;
    EXPECT_LT(extent.cy, place.bottom) << id;
  }
}

// The program is per-monitor aware by its manifest, so it sees the screen's real DPI: the one
// that a test run names in RESULTOR_EXPECTED_DPI (Wine's LogPixels), else the system's.
TEST(WindowsDialog, LayoutAtTheScreensDpi) {
  RunChecked([](CheckedDlg& dialog) {
    const HWND window = dialog.GetSafeHwnd();
    // Per monitor: Wine 8 knows no V2 and takes the manifest's second choice, PerMonitor.
    EXPECT_EQ(::GetAwarenessFromDpiAwarenessContext(::GetThreadDpiAwarenessContext()),
              DPI_AWARENESS_PER_MONITOR_AWARE);
    HDC screen = ::GetDC(nullptr);
    const UINT system = static_cast<UINT>(::GetDeviceCaps(screen, LOGPIXELSY));
    ::ReleaseDC(nullptr, screen);
    const char* expected = std::getenv("RESULTOR_EXPECTED_DPI");
    EXPECT_EQ(WindowDpi(window), expected ? static_cast<UINT>(std::atoi(expected)) : system);
    EXPECT_EQ(system, WindowDpi(window));
    ExpectControlsFit(window);
  });
}

// Moved to a monitor of another DPI, the dialog takes the suggested rectangle, scales every
// control's place and font from the start's and shows the icon's images of the new sizes; moved
// back, it is exactly as it started.
TEST(WindowsDialog, LayoutScalesWhenTheDpiChanges) {
  RunChecked([](CheckedDlg& dialog) {
    const HWND window = dialog.GetSafeHwnd();
    const UINT start = WindowDpi(window);
    struct Placed {
      HWND control;
      RECT place;
      LONG fontHeight;
    };
    std::vector<Placed> controls;
    for (HWND child = ::GetWindow(window, GW_CHILD); child;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
      controls.push_back({child, PlaceIn(window, child), FontHeight(child)});
    }
    ASSERT_GE(controls.size(), 5u);
    RECT frame;
    ::GetWindowRect(window, &frame);
    const auto scaled = [&](LONG value, UINT dpi) {
      return static_cast<double>(value) * dpi / start;
    };
    for (const UINT dpi : {start * 3 / 2, start * 2, start * 5 / 4, start}) {
      SCOPED_TRACE(dpi);
      RECT suggested = frame;
      suggested.right = frame.left + static_cast<LONG>(scaled(frame.right - frame.left, dpi));
      suggested.bottom = frame.top + static_cast<LONG>(scaled(frame.bottom - frame.top, dpi));
      ::SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                     reinterpret_cast<LPARAM>(&suggested));
      RECT now;
      ::GetWindowRect(window, &now);
      EXPECT_TRUE(::EqualRect(&now, &suggested));
      for (const Placed& control : controls) {
        const RECT place = PlaceIn(window, control.control);
        const int id = ::GetDlgCtrlID(control.control);
        EXPECT_NEAR(place.left, scaled(control.place.left, dpi), 1) << id;
        EXPECT_NEAR(place.top, scaled(control.place.top, dpi), 1) << id;
        EXPECT_NEAR(place.right, scaled(control.place.right, dpi), 1) << id;
        EXPECT_NEAR(place.bottom, scaled(control.place.bottom, dpi), 1) << id;
        EXPECT_NEAR(FontHeight(control.control), scaled(control.fontHeight, dpi), 1) << id;
        if (dpi == start) {
          EXPECT_TRUE(::EqualRect(&place, &control.place)) << id;
          EXPECT_EQ(FontHeight(control.control), control.fontHeight) << id;
        }
      }
      ExpectControlsFit(window);
      EXPECT_EQ(IconWidth(window, ICON_SMALL), ::MulDiv(16, static_cast<int>(dpi), 96));
      EXPECT_EQ(IconWidth(window, ICON_BIG), ::MulDiv(32, static_cast<int>(dpi), 96));
    }
  });
}

TEST(WindowsDialog, StopWordsLoadedBeforeTheDialogShows) {
  RunChecked([](CheckedDlg& dialog) {
    EXPECT_GT(dialog.GetStopWordCount(), 100);
    EXPECT_TRUE(dialog.m_messages.empty());
  });
}

TEST(WindowsDialog, EmptyPathAsksForAFilenameAndChangesNothing) {
  RunChecked([](CheckedDlg& dialog) {
    ::SetWindowTextW(dialog.ResultBox(), L"earlier report");
    dialog.OnGetResult();
    ASSERT_EQ(dialog.m_messages.size(), 1u);
    EXPECT_EQ(dialog.m_messages[0].text, L"Enter a filename before trying it.");
    EXPECT_EQ(dialog.m_messages[0].caption, L"windows_dialog_tests");
    EXPECT_EQ(dialog.m_messages[0].type, static_cast<UINT>(MB_OK));
    wchar_t text[32] = {};
    ::GetWindowTextW(dialog.ResultBox(), text, 32);
    EXPECT_STREQ(text, L"earlier report");
  });
}

// As in a program of one thread, a short run has put its report or its message in place when
// the click returns, and the dialog takes input again.
TEST(WindowsDialog, ShortRunEndsWithinTheClick) {
  const TempDir dir;
  const std::string weekend = dir.Write("weekend.txt", "Leeds 2-1 Hull.\n");
  const std::string missing = (dir.Path() / "missing.txt").string();
  RunChecked([&](CheckedDlg& dialog) {
    ::SetWindowTextW(dialog.PathBox(), std::wstring(weekend.begin(), weekend.end()).c_str());
    dialog.OnGetResult();
    EXPECT_FALSE(dialog.IsAnalysing());
    EXPECT_TRUE(::IsWindowEnabled(dialog.Item(IDC_GET_RESULT_BUTTON)));
    EXPECT_EQ(WindowText(dialog.ResultBox()),
              L"Related Statement: Leeds 2-1 Hull\r\nTeams: Leeds vs Hull\r\nScore: 2-1\r\n"
              L"Winner: Leeds\r\n\r\n");
    ::SetWindowTextW(dialog.PathBox(), std::wstring(missing.begin(), missing.end()).c_str());
    dialog.OnGetResult();
    EXPECT_FALSE(dialog.IsAnalysing());
    ASSERT_EQ(dialog.m_messages.size(), 1u);
    EXPECT_EQ(dialog.m_messages[0].caption, L"File Open Failed");
    EXPECT_EQ(::GetWindowTextLengthW(dialog.ResultBox()), 0);
  });
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// "Save Report As...": greyed in the system menu until a report is shown; from the system menu,
// the result box's menu and Ctrl+S the report goes into the file named, in the type chosen; a
// failure is one message.
TEST(WindowsDialog, SaveReportAsFromTheMenusAndCtrlS) {
  const TempDir dir;
  const std::string weekend = dir.Write("weekend.txt", "Leeds 2-1 Hull.\n");
  RunChecked([&](CheckedDlg& dialog) {
    HMENU menu = ::GetSystemMenu(dialog.GetSafeHwnd(), FALSE);
    ASSERT_NE(menu, nullptr);
    const auto greyed = [&] {
      return (::GetMenuState(menu, ID_SYS_SAVE_REPORT, MF_BYCOMMAND) & MF_GRAYED) != 0;
    };
    wchar_t text[64] = {};
    ::GetMenuStringW(menu, ID_SYS_SAVE_REPORT, text, 64, MF_BYCOMMAND);
    EXPECT_EQ(std::wstring(text), L"Save Report As...\tCtrl+S");
    EXPECT_TRUE(greyed());
    dialog.m_saveTo = (dir.Path() / "saved.txt").wstring();
    ::SendMessageW(dialog.GetSafeHwnd(), WM_SYSCOMMAND, ID_SYS_SAVE_REPORT, 0);
    EXPECT_EQ(dialog.m_saveDialogs, 0) << "nothing to save yet";

    ::SetWindowTextW(dialog.PathBox(), std::wstring(weekend.begin(), weekend.end()).c_str());
    dialog.OnGetResult();
    WaitForTheRun(dialog);
    EXPECT_FALSE(greyed());
    ::SendMessageW(dialog.GetSafeHwnd(), WM_SYSCOMMAND, ID_SYS_SAVE_REPORT, 0);
    EXPECT_EQ(dialog.m_saveDialogs, 1);
    EXPECT_EQ(ReadFile(dir.Path() / "saved.txt"),
              "Related Statement: Leeds 2-1 Hull\r\nTeams: Leeds vs Hull\r\nScore: 2-1\r\n"
              "Winner: Leeds\r\n\r\n");

    // The result box's menu hands its command to the dialog.
    dialog.m_saveTo = (dir.Path() / "saved.csv").wstring();
    dialog.m_saveFormat = 1;
    ::SendMessageW(dialog.GetSafeHwnd(), WM_COMMAND, CReportView::kSaveReportCommand,
                   reinterpret_cast<LPARAM>(dialog.ResultBox()));
    EXPECT_EQ(ReadFile(dir.Path() / "saved.csv").rfind("document,statement,", 0), 0u);

    // Ctrl+S in the path box, through the dialog manager's loop.
    dialog.m_saveTo = (dir.Path() / "saved.jsonl").wstring();
    dialog.m_saveFormat = 2;
    BYTE keys[256];
    ::GetKeyboardState(keys);
    const BYTE control = keys[VK_CONTROL];
    keys[VK_CONTROL] = 0x80;
    ::SetKeyboardState(keys);
    ::PostMessageW(dialog.PathBox(), WM_KEYDOWN, 'S', 1);
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (!::IsDialogMessageW(dialog.GetSafeHwnd(), &message)) ::DispatchMessageW(&message);
    }
    keys[VK_CONTROL] = control;
    ::SetKeyboardState(keys);
    EXPECT_EQ(dialog.m_saveDialogs, 3);
    EXPECT_EQ(ReadFile(dir.Path() / "saved.jsonl").rfind("{\"document\":", 0), 0u);
    EXPECT_EQ(::GetWindowTextLengthW(dialog.PathBox()), static_cast<int>(weekend.size()))
        << "no S typed";

    dialog.m_saveTo = (dir.Path() / "no folder" / "saved.txt").wstring();
    ::SendMessageW(dialog.GetSafeHwnd(), WM_SYSCOMMAND, ID_SYS_SAVE_REPORT, 0);
    ASSERT_EQ(dialog.m_messages.size(), 1u);
    EXPECT_EQ(dialog.m_messages[0].text.rfind(L"The report could not be saved to ", 0), 0u)
        << Utf8Bytes(dialog.m_messages[0].text).View();
    EXPECT_EQ(dialog.m_messages[0].type, static_cast<UINT>(MB_OK | MB_ICONERROR));
  });
}

// A report far past an edit control's 32 K characters is shown whole: each game of a dense
// document adds as much to it as the second game does.
TEST(WindowsDialog, ShowsALongReportWhole) {
  const TempDir dir;
  constexpr int kGames = 20000;
  std::string document;
  for (int i = 0; i < kGames; ++i) document += "Ab 1-0 Cd. ";
  const std::string one = dir.Write("one.txt", "Ab 1-0 Cd. ");
  const std::string two = dir.Write("two.txt", "Ab 1-0 Cd. Ab 1-0 Cd. ");
  const std::string many = dir.Write("dense.txt", document);
  RunChecked([&](CheckedDlg& dialog) {
    const auto lengthFor = [&](const std::string& path) {
      ::SetWindowTextW(dialog.PathBox(), std::wstring(path.begin(), path.end()).c_str());
      dialog.OnGetResult();
      WaitForTheRun(dialog);
      return ::GetWindowTextLengthW(dialog.ResultBox());
    };
    const int oneGame = lengthFor(one);
    const int eachMore = lengthFor(two) - oneGame;
    EXPECT_GT(eachMore, 0);
    EXPECT_EQ(lengthFor(many), oneGame + eachMore * (kGames - 1));
    EXPECT_TRUE(dialog.m_messages.empty());
  });
}

// The progress window a long run shows over the dialog, or nullptr.
HWND ProgressWindow(HWND dialog) {
  for (HWND window = ::FindWindowExW(nullptr, nullptr, L"#32770", L"Resultor"); window;
       window = ::FindWindowExW(nullptr, window, L"#32770", L"Resultor")) {
    if (::GetWindow(window, GW_OWNER) == dialog && ::IsWindowVisible(window)) return window;
  }
  return nullptr;
}

// A run long enough to show its progress: the dialog takes no input meanwhile, the progress's
// Cancel stops it, and the result box stays empty without a message.
TEST(WindowsDialog, LongRunShowsProgressAndCancels) {
  const TempDir dir;
  std::string document;
  for (int i = 0; i < 4'000'000; ++i) document += "Ab 1-0 Cd. ";
  const std::string path = dir.Write("dense.txt", document);
  RunChecked([&](CheckedDlg& dialog) {
    ::SetWindowTextW(dialog.PathBox(), std::wstring(path.begin(), path.end()).c_str());
    dialog.OnGetResult();
    EXPECT_FALSE(::IsWindowEnabled(dialog.Item(IDC_GET_RESULT_BUTTON)));
    EXPECT_FALSE(::IsWindowEnabled(dialog.PathBox()));
    HWND progress = nullptr;
    MSG message;
    while (dialog.IsAnalysing() && !(progress = ProgressWindow(dialog.GetSafeHwnd())) &&
           ::GetMessageW(&message, nullptr, 0, 0) > 0) {
      ::DispatchMessageW(&message);
    }
    ASSERT_NE(progress, nullptr) << "the run ended before its progress showed";
    wchar_t barClass[32] = {};
    ::GetClassNameW(::GetDlgItem(progress, IDC_PROGRESS_BAR), barClass, 32);
    EXPECT_STREQ(barClass, L"msctls_progress32");
    ::PostMessageW(progress, WM_COMMAND, IDCANCEL, 0);
    WaitForTheRun(dialog);
    EXPECT_FALSE(::IsWindow(progress));
    EXPECT_EQ(::GetWindowTextLengthW(dialog.ResultBox()), 0);
    EXPECT_TRUE(dialog.m_messages.empty());
    EXPECT_TRUE(::IsWindowEnabled(dialog.Item(IDC_GET_RESULT_BUTTON)));
  });
}

// What the shell hands a window that files are dropped on: DROPFILES, then the wide names,
// each ended by a NUL, and one more NUL. The receiver frees it (DragFinish).
HDROP DropOf(const std::vector<std::wstring>& files) {
  std::wstring names;
  for (const std::wstring& file : files) names += file + L'\0';
  names += L'\0';
  const std::size_t bytes = names.size() * sizeof(wchar_t);
  HGLOBAL memory = ::GlobalAlloc(GHND, sizeof(DROPFILES) + bytes);
  auto* drop = static_cast<DROPFILES*>(::GlobalLock(memory));
  drop->pFiles = sizeof(DROPFILES);
  drop->fWide = TRUE;
  std::memcpy(reinterpret_cast<char*>(drop) + sizeof(DROPFILES), names.data(), bytes);
  ::GlobalUnlock(memory);
  return static_cast<HDROP>(memory);
}

// Dropped files: the first one's path in the path box and its report at once, as for a file
// named on the command line.
TEST(WindowsDialog, DroppedFileIsAnalysedAtOnce) {
  const TempDir dir;
  const std::string first = dir.Write("first.txt", "Leeds 2-1 Hull.\n");
  const std::string second = dir.Write("second.txt", "York 0-3 Bury.\n");
  RunChecked([&](CheckedDlg& dialog) {
    EXPECT_TRUE(::GetWindowLongW(dialog.GetSafeHwnd(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
    ::SetWindowTextW(dialog.PathBox(), L"typed.txt");
    const std::wstring firstPath(first.begin(), first.end());
    ::SendMessageW(
        dialog.GetSafeHwnd(), WM_DROPFILES,
        reinterpret_cast<WPARAM>(DropOf({firstPath, std::wstring(second.begin(), second.end())})),
        0);
    EXPECT_EQ(WindowText(dialog.PathBox()), firstPath);
    WaitForTheRun(dialog);
    const std::wstring report = WindowText(dialog.ResultBox());
    EXPECT_NE(report.find(L"Winner: Leeds"), std::wstring::npos) << report.size();
    EXPECT_EQ(report.find(L"Bury"), std::wstring::npos);
    EXPECT_TRUE(dialog.m_messages.empty());
  });
}

TEST(WindowsDialog, GivenDocumentIsTheFirstArgument) {
  const struct {
    const wchar_t* commandLine;
    const wchar_t* document;
  } cases[] = {
      {L"resultor.exe", L""},
      {L"\"C:\\Program Files\\Resultor\\resultor.exe\"", L""},
      {L"resultor.exe report.txt", L"report.txt"},
      {L"\"C:\\Resultor\\resultor.exe\" \"C:\\\u041e\u0442\u0447\u0451\u0442\u044b\\week 1.txt\"",
       L"C:\\\u041e\u0442\u0447\u0451\u0442\u044b\\week 1.txt"},
      {L"resultor.exe first.txt second.txt", L"first.txt"},
  };
  for (const auto& c : cases) EXPECT_EQ(GivenDocument(c.commandLine), c.document) << c.commandLine;
}

}  // namespace

namespace {

// The choices kept by earlier tests forgotten: only in a Wine prefix, which the tests have to
// themselves, never in a Windows user's own registry.
void ForgetKeptChoices() {
  ASSERT_NE(::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version"), nullptr)
      << "run under Wine";
  ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Resultor");
}

std::wstring KeptValue(const wchar_t* name) {
  wchar_t value[1024] = {};
  DWORD size = sizeof value;
  if (::RegGetValueW(HKEY_CURRENT_USER, L"Software\\Resultor", name, RRF_RT_REG_SZ, nullptr, value,
                     &size) != ERROR_SUCCESS) {
    return L"(none)";
  }
  return value;
}

// The analysis item and the folder of the last document read, kept in the user's registry from
// one run to the next; Browse opens at the typed path's folder, else at that one.
TEST(WindowsDialog, ChoicesAreKeptInTheUsersRegistry) {
  ForgetKeptChoices();
  const TempDir dir;
  std::filesystem::create_directories(dir.Path() / "week1");
  std::filesystem::create_directories(dir.Path() / "week2");
  const std::string match = dir.Write(
      "week1/match.txt", "Rain held up play. Tom Askew lost 6-4 6-2 to Lars Berg on Tuesday.\n");
  const std::wstring week1 = WidenUtf8(match.substr(0, match.find_last_of("\\/") + 1));
  const std::wstring week2 = (dir.Path() / "week2").wstring();
  const auto checked = [](CheckedDlg& dialog) {
    HMENU menu = ::GetSystemMenu(dialog.GetSafeHwnd(), FALSE);
    return (::GetMenuState(menu, ID_SYS_READ_SENTENCE, MF_BYCOMMAND) & MF_CHECKED) != 0;
  };
  const auto report = [&](CheckedDlg& dialog) {
    ::SetWindowTextW(dialog.PathBox(), WidenUtf8(match).c_str());
    dialog.OnGetResult();
    WaitForTheRun(dialog);
    return WindowText(dialog.ResultBox());
  };
  const auto browse = [](CheckedDlg& dialog, const std::wstring& typed) {
    ::SetWindowTextW(dialog.PathBox(), typed.c_str());
    ::SendMessageW(dialog.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDC_BROWSE_BUTTON, BN_CLICKED),
                   reinterpret_cast<LPARAM>(dialog.Item(IDC_BROWSE_BUTTON)));
    return dialog.m_browseFolders.empty() ? L"(not opened)" : dialog.m_browseFolders.back();
  };
  RunChecked([&](CheckedDlg& dialog) {
    EXPECT_FALSE(checked(dialog)) << "a first run";
    EXPECT_EQ(browse(dialog, L""), L"") << "nothing typed, nothing read: the system's choice";
    ::SendMessageW(dialog.GetSafeHwnd(), WM_SYSCOMMAND, ID_SYS_READ_SENTENCE, 0);
    report(dialog);
  });
  EXPECT_EQ(KeptValue(L"Analysis"), L"context");
  EXPECT_EQ(KeptValue(L"LastFolder"), week1);
  RunChecked([&](CheckedDlg& dialog) {
    EXPECT_TRUE(checked(dialog)) << "as the last run left it";
    EXPECT_NE(report(dialog).find(L"Winner: Lars Berg"), std::wstring::npos);
    EXPECT_EQ(browse(dialog, L""), week1);
    EXPECT_EQ(browse(dialog, week2 + L"\\new.txt"), week2 + L"\\");
    EXPECT_EQ(browse(dialog, week2), week2);
    EXPECT_EQ(browse(dialog, week2 + L"\\gone\\new.txt"), week1);
    ::SendMessageW(dialog.GetSafeHwnd(), WM_SYSCOMMAND, ID_SYS_READ_SENTENCE, 0);
    EXPECT_TRUE(dialog.m_messages.empty());
  });
  EXPECT_EQ(KeptValue(L"Analysis"), L"clause");
  RunChecked([&](CheckedDlg& dialog) { EXPECT_FALSE(checked(dialog)); });
  ForgetKeptChoices();
}

}  // namespace
