// The result box inside its own process: what it is to a program that sends it an edit
// control's messages, to the keyboard and the mouse, and to a screen reader.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/windows/ReportAccessible.h"
#include "app/windows/ReportView.h"
#include "app/windows/tests/AccessibleQuestions.h"

namespace {

// "Leeds 2-1 Hull" and the rest in UTF-8, with an é (one unit) and a trophy (two).
const std::string kReport =
    "Leeds 2-1 Hull, Caf\xC3\xA9 \xF0\x9F\x8F\x86 won\r\nWinner: Leeds\r\n\r\nYork";
const std::wstring kText = L"Leeds 2-1 Hull, Caf\u00e9 \U0001F3C6 won\r\nWinner: Leeds\r\n\r\nYork";

// A result box of its own, at the dialog's size, with the dialog's font.
class ReportBox {
 public:
  explicit ReportBox(const std::string& report = kReport) {
    CReportView::Register();
    m_window = ::CreateWindowExW(WS_EX_CLIENTEDGE, kReportViewClass, L"",
                                 WS_POPUP | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY, 0,
                                 0, 412, 233, nullptr, nullptr, nullptr, nullptr);
    ::SendMessageW(m_window, WM_SETFONT,
                   reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    View().SetReport(CReportBuffer(report));
  }
  ~ReportBox() {
    ::DestroyWindow(m_window);
    SetKeys({});
  }
  ReportBox(const ReportBox&) = delete;
  ReportBox& operator=(const ReportBox&) = delete;

  HWND Window() const { return m_window; }
  CReportView& View() const { return *CReportView::FromHandle(m_window); }
  LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
    return ::SendMessageW(m_window, message, wParam, lParam);
  }
  std::wstring Text() const {
    std::wstring text(static_cast<std::size_t>(Send(WM_GETTEXTLENGTH)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        Send(WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    return text;
  }
  std::pair<DWORD, DWORD> Selection() const {
    DWORD start = 0;
    DWORD end = 0;
    Send(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
  }
  // The keys held down for what follows, as GetKeyState sees them.
  static void SetKeys(const std::vector<int>& held) {
    BYTE keys[256] = {};
    for (int key : held) keys[key] = 0x80;
    ::SetKeyboardState(keys);
  }
  void Press(int key, const std::vector<int>& held = {}) const {
    SetKeys(held);
    Send(WM_KEYDOWN, static_cast<WPARAM>(key), 1);
    Send(WM_KEYUP, static_cast<WPARAM>(key), 0xC0000001);
    SetKeys({});
  }
  int ScrollPosition() const { return ::GetScrollPos(m_window, SB_VERT); }

 private:
  HWND m_window = nullptr;
};

std::string ManyLines(int count) {
  std::string report;
  for (int i = 0; i < count; ++i)
    report += "Related Statement: Leeds " + std::to_string(i) + "-1 Hull\r\n";
  return report;
}

std::wstring ClipboardText(HWND owner) {
  std::wstring text;
  if (!::OpenClipboard(owner)) return L"(no clipboard)";
  if (HANDLE data = ::GetClipboardData(CF_UNICODETEXT)) {
    text = static_cast<const wchar_t*>(::GlobalLock(data));
    ::GlobalUnlock(data);
  }
  ::CloseClipboard();
  return text;
}

TEST(WindowsReportView, TextMessagesAsAnEditControl) {
  const ReportBox box;
  EXPECT_EQ(box.Send(WM_GETTEXTLENGTH), static_cast<LRESULT>(kText.size()));
  EXPECT_EQ(box.Text(), kText);
  // A buffer too small gets what fits, ended by NUL.
  wchar_t start[6] = {L'x', L'x', L'x', L'x', L'x', L'x'};
  EXPECT_EQ(box.Send(WM_GETTEXT, 6, reinterpret_cast<LPARAM>(start)), 5);
  EXPECT_STREQ(start, L"Leeds");
  EXPECT_EQ(box.Send(EM_GETLINECOUNT), 4);
  const LONG style = ::GetWindowLongW(box.Window(), GWL_STYLE);
  EXPECT_EQ(style & (ES_MULTILINE | ES_READONLY | WS_VSCROLL),
            ES_MULTILINE | ES_READONLY | WS_VSCROLL);
  EXPECT_EQ(box.Send(WM_GETDLGCODE) & (DLGC_WANTARROWS | DLGC_HASSETSEL),
            DLGC_WANTARROWS | DLGC_HASSETSEL);
}

// EM_SETSEL as an edit control takes it, in text positions (the trophy is two of them).
TEST(WindowsReportView, SelectionMessagesInTextPositions) {
  const int length = static_cast<int>(kText.size());
  const struct {
    const char* name;
    int start;
    int end;
    std::pair<DWORD, DWORD> selection;
    std::wstring copied;
  } cases[] = {
      {"all", 0, -1, {0, DWORD(length)}, kText},
      {"backwards", 9, 6, {6, 9}, L"2-1"},
      {"past the end", 46, 4000, {46, DWORD(length)}, L"York"},
      {"over the trophy", 15, 24, {15, 24}, L" Caf\u00e9 \U0001F3C6 "},
      {"inside the trophy: its start", 22, 22, {21, 21}, L""},
      {"an empty one", 3, 3, {3, 3}, L""},
  };
  const ReportBox box;
  for (const auto& c : cases) {
    box.Send(EM_SETSEL, static_cast<WPARAM>(c.start), static_cast<LPARAM>(c.end));
    EXPECT_EQ(box.Selection(), c.selection) << c.name;
    EXPECT_EQ(box.Send(EM_GETSEL), MAKELRESULT(c.selection.first, c.selection.second)) << c.name;
    ::OpenClipboard(box.Window());
    ::EmptyClipboard();
    ::CloseClipboard();
    box.Send(WM_COPY);
    EXPECT_EQ(ClipboardText(box.Window()), c.copied) << c.name;
  }
  // A start of -1 keeps the caret, at the end given last.
  box.Send(EM_SETSEL, 2, 7);
  box.Send(EM_SETSEL, static_cast<WPARAM>(-1), 0);
  EXPECT_EQ(box.Selection(), std::make_pair(DWORD(7), DWORD(7)));
}

TEST(WindowsReportView, ScrollMessages) {
  const ReportBox box(ManyLines(2000));
  EXPECT_EQ(box.ScrollPosition(), 0);
  EXPECT_EQ(box.Send(EM_LINESCROLL, 0, 40), TRUE);
  const int down = box.ScrollPosition();
  EXPECT_GT(down, 0);
  box.Send(EM_LINESCROLL, 0, -30);
  EXPECT_GT(box.ScrollPosition(), 0);
  EXPECT_LT(box.ScrollPosition(), down);
  // EM_SETSEL moves no view; EM_SCROLLCARET brings the caret into it.
  box.Send(EM_SETSEL, 0, -1);
  EXPECT_LT(box.ScrollPosition(), down);
  box.Send(EM_SCROLLCARET);
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  ::GetScrollInfo(box.Window(), SB_VERT, &info);
  EXPECT_EQ(info.nPos, info.nMax - static_cast<int>(info.nPage) + 1) << "the end at the bottom";
  box.Send(EM_SETSEL, 0, 0);
  box.Send(EM_SCROLLCARET);
  EXPECT_EQ(box.ScrollPosition(), 0);
}

// The keys of a read-only edit control, from a caret or selection set by EM_SETSEL.
TEST(WindowsReportView, KeyboardSelection) {
  // "Leeds 2-1 Hull, Café 🏆 won\r\nWinner: Leeds\r\n\r\nYork": the trophy at 21 and 22, the
  // first line ends at 27, the second runs from 29 to 42, the empty third is at 44, "York" at 46
  // to 50.
  const struct {
    const char* name;
    int anchor;
    int caret;
    int key;
    std::vector<int> held;
    std::pair<DWORD, DWORD> selection;
  } cases[] = {
      {"Shift+Right", 0, 0, VK_RIGHT, {VK_SHIFT}, {0, 1}},
      {"Shift+Right over a pair", 21, 21, VK_RIGHT, {VK_SHIFT}, {21, 23}},
      {"Shift+Left over CR LF", 29, 29, VK_LEFT, {VK_SHIFT}, {27, 29}},
      {"Right ends a selection", 0, 6, VK_RIGHT, {}, {6, 6}},
      {"Left ends it at its start", 0, 6, VK_LEFT, {}, {0, 0}},
      {"Ctrl+Shift+Right: a word", 0, 0, VK_RIGHT, {VK_CONTROL, VK_SHIFT}, {0, 6}},
      {"Ctrl+Right: punctuation is a word", 6, 6, VK_RIGHT, {VK_CONTROL}, {7, 7}},
      {"Ctrl+Shift+Left", 14, 14, VK_LEFT, {VK_CONTROL, VK_SHIFT}, {10, 14}},
      {"Shift+End", 3, 3, VK_END, {VK_SHIFT}, {3, 27}},
      {"Shift+Home", 33, 33, VK_HOME, {VK_SHIFT}, {29, 33}},
      {"Ctrl+Shift+End", 3, 3, VK_END, {VK_CONTROL, VK_SHIFT}, {3, 50}},
      {"Ctrl+Home", 40, 40, VK_HOME, {VK_CONTROL}, {0, 0}},
      {"Shift+Down to the empty line", 29, 29, VK_DOWN, {VK_SHIFT}, {29, 44}},
      {"Shift+Up from it", 44, 44, VK_UP, {VK_SHIFT}, {29, 44}},
      {"Shift+Page Down: as far as it goes", 0, 0, VK_NEXT, {VK_SHIFT}, {0, 46}},
      {"Shift+Page Up", 46, 46, VK_PRIOR, {VK_SHIFT}, {0, 46}},
      {"Ctrl+A", 3, 3, 'A', {VK_CONTROL}, {0, 50}},
  };
  const ReportBox box;
  for (const auto& c : cases) {
    box.Send(EM_SETSEL, static_cast<WPARAM>(c.anchor), static_cast<LPARAM>(c.caret));
    box.Press(c.key, c.held);
    EXPECT_EQ(box.Selection(), c.selection) << c.name;
  }
}

TEST(WindowsReportView, DoubleClickSelectsAWordAndATripleClickAll) {
  const ReportBox box;
  const LPARAM onLeeds = MAKELPARAM(8, 6);
  box.Send(WM_LBUTTONDOWN, MK_LBUTTON, onLeeds);
  box.Send(WM_LBUTTONUP, 0, onLeeds);
  EXPECT_EQ(box.Selection().first, box.Selection().second) << "one click: a caret";
  box.Send(WM_LBUTTONDBLCLK, MK_LBUTTON, onLeeds);
  box.Send(WM_LBUTTONUP, 0, onLeeds);
  EXPECT_EQ(box.Selection(), std::make_pair(DWORD(0), DWORD(5)));
  box.Send(WM_LBUTTONDOWN, MK_LBUTTON, onLeeds);
  box.Send(WM_LBUTTONUP, 0, onLeeds);
  EXPECT_EQ(box.Selection(), std::make_pair(DWORD(0), DWORD(kText.size())));
}

TEST(WindowsReportView, ContextMenuHasCopySelectAllAndSave) {
  const ReportBox box;
  const auto itemsOf = [](HMENU menu) {
    std::vector<std::pair<std::wstring, bool>> items;  // text, enabled
    for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
      wchar_t text[64] = {};
      ::GetMenuStringW(menu, static_cast<UINT>(i), text, 64, MF_BYPOSITION);
      const UINT state = ::GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
      items.emplace_back(text, (state & MF_SEPARATOR) || !(state & (MF_GRAYED | MF_DISABLED)));
    }
    ::DestroyMenu(menu);
    return items;
  };
  using Items = std::vector<std::pair<std::wstring, bool>>;
  const std::pair<std::wstring, bool> save{L"Save Report As...\tCtrl+S", true};
  EXPECT_EQ(itemsOf(box.View().MakeContextMenu()),
            Items({{L"&Copy", false}, {L"", true}, {L"Select &All", true}, {L"", true}, save}));
  box.Send(EM_SETSEL, 0, 5);
  EXPECT_EQ(itemsOf(box.View().MakeContextMenu()),
            Items({{L"&Copy", true}, {L"", true}, {L"Select &All", true}, {L"", true}, save}));
  // An empty box, as a run or a message leaves it, has nothing to save.
  box.Send(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
  EXPECT_EQ(itemsOf(box.View().MakeContextMenu()), Items({{L"&Copy", false},
                                                          {L"", true},
                                                          {L"Select &All", false},
                                                          {L"", true},
                                                          {L"Save Report As...\tCtrl+S", false}}));
}

// With nothing to select or save, Select All and Save Report As... are greyed as Copy is.
TEST(WindowsReportView, ContextMenuOfAnEmptyReportOffersNothing) {
  const ReportBox box("");
  HMENU menu = box.View().MakeContextMenu();
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(::GetMenuItemCount(menu), 5);
  for (const UINT item : {0u, 2u, 4u}) {
    EXPECT_TRUE(::GetMenuState(menu, item, MF_BYPOSITION) & MF_GRAYED) << "item " << item;
  }
  ::DestroyMenu(menu);
}

// The caret shows where the selection goes on, and only while the box has the focus.
TEST(WindowsReportView, CaretWhileFocused) {
  const ReportBox box;
  const auto caret = [] {
    GUITHREADINFO gui{};
    gui.cbSize = sizeof gui;
    ::GetGUIThreadInfo(::GetCurrentThreadId(), &gui);
    return gui;
  };
  ::SetFocus(box.Window());
  ASSERT_EQ(::GetFocus(), box.Window());
  const GUITHREADINFO atStart = caret();
  EXPECT_EQ(atStart.hwndCaret, box.Window());
  EXPECT_GT(atStart.rcCaret.bottom, atStart.rcCaret.top);
  box.Send(EM_SETSEL, 0, 5);
  const GUITHREADINFO afterLeeds = caret();
  EXPECT_GT(afterLeeds.rcCaret.left, atStart.rcCaret.left);
  EXPECT_EQ(afterLeeds.rcCaret.top, atStart.rcCaret.top);
  box.Send(EM_SETSEL, 29, 29);
  EXPECT_GT(caret().rcCaret.top, atStart.rcCaret.top) << "on the second line";
  ::SetFocus(nullptr);
  EXPECT_EQ(caret().hwndCaret, nullptr);
}

// What WM_GETOBJECT hands out, asked in this process: a read-only text whose value is the report.
// The driver's tests ask it as a screen reader does, from another process through oleacc.
TEST(WindowsReportView, AccessibleAsReadOnlyText) {
  const ReportBox box;
  EXPECT_NE(box.Send(WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT)), 0);
  EXPECT_EQ(box.Send(WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CARET)), 0);

  IAccessible* accessible = NewReportAccessible(box.Window());
  ASSERT_NE(accessible, nullptr);
  const VARIANT self = SelfChild();
  EXPECT_EQ(RoleOf(accessible), ROLE_SYSTEM_TEXT);
  ::SetFocus(box.Window());
  const LONG readOnlyFocused =
      STATE_SYSTEM_READONLY | STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED;
  EXPECT_EQ(StateOf(accessible) & readOnlyFocused, readOnlyFocused);
  EXPECT_EQ(NameOf(accessible), L"Result");
  EXPECT_EQ(ValueOf(accessible), kText);
  BSTR changed = ::SysAllocString(L"Sorry");
  EXPECT_NE(accessible->put_accValue(self, changed), S_OK);
  ::SysFreeString(changed);
  EXPECT_EQ(box.Text(), kText);
  LONG left = 0, top = 0, width = 0, height = 0;
  ASSERT_EQ(accessible->accLocation(&left, &top, &width, &height, self), S_OK);
  EXPECT_EQ(width, 412);
  EXPECT_EQ(height, 233);
  IUnknown* unknown = nullptr;
  EXPECT_EQ(accessible->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&unknown)), S_OK);
  if (unknown) unknown->Release();
  accessible->Release();
}

}  // namespace
