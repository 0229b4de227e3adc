// resultor.exe driven from another process, as a user would drive it: its window found by
// class and caption, text typed in with WM_SETTEXT, buttons clicked, keys posted, message boxes
// read and answered. Clicks that open a modal box are posted: a sent one would wait inside it.

#include <gtest/gtest.h>
#include <oleacc.h>
#include <windows.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/windows/tests/AccessibleQuestions.h"
#include "dialog/DialogLayout.h"
#include "dialog/Resource.h"
#include "engine/Messages.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"
#include "text/Utf8Text.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr auto kPatience = 15s;

std::wstring Widen(UINT codePage, const std::string& bytes) {
  std::wstring wide(bytes.size(), L'\0');
  wide.resize(static_cast<std::size_t>(
      ::MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), wide.data(),
                            static_cast<int>(wide.size()))));
  return wide;
}

std::string Narrow(UINT codePage, const std::wstring& wide) {
  std::string bytes(wide.size() * 3, '\0');
  bytes.resize(static_cast<std::size_t>(
      ::WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()), bytes.data(),
                            static_cast<int>(bytes.size()), nullptr, nullptr)));
  return bytes;
}

// Beside this test program, as the build puts every program in one folder.
fs::path BuildFolder() {
  wchar_t self[MAX_PATH];
  ::GetModuleFileNameW(nullptr, self, MAX_PATH);
  return fs::path(self).parent_path();
}

// Polls until `found` gives a window, or the patience runs out (then nullptr).
template <typename Find>
HWND WaitFor(Find found, std::chrono::milliseconds patience = kPatience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (std::chrono::steady_clock::now() < deadline) {
    if (HWND window = found()) return window;
    std::this_thread::sleep_for(20ms);
  }
  return nullptr;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  ::GetClassNameW(window, name, 64);
  return name;
}

std::wstring TextOf(HWND window) {
  DWORD_PTR length = 0;
  ::SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 10000, &length);
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  ::SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                        SMTO_ABORTIFHUNG, 10000, &copied);
  text.resize(copied);
  return text;
}

// A visible dialog-class window of `process`, with `owner` as its owner and `caption`.
HWND FindDialog(DWORD process, HWND owner, const std::wstring& caption) {
  struct Search {
    DWORD process;
    HWND owner;
    const std::wstring* caption;
    HWND found;
  } search{process, owner, &caption, nullptr};
  ::EnumWindows(
      [](HWND window, LPARAM data) -> BOOL {
        auto& s = *reinterpret_cast<Search*>(data);
        DWORD pid = 0;
        ::GetWindowThreadProcessId(window, &pid);
        if (pid != s.process || !::IsWindowVisible(window) || ClassOf(window) != L"#32770" ||
            ::GetWindow(window, GW_OWNER) != s.owner || TextOf(window) != *s.caption) {
          return TRUE;
        }
        s.found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The children of `parent` in z-order, which for a dialog is its template order.
std::vector<HWND> ChildrenOf(HWND parent) {
  std::vector<HWND> children;
  for (HWND child = ::GetWindow(parent, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    children.push_back(child);
  }
  return children;
}

// Dialog units in pixels, worked out as the dialog manager does for an 8-point "MS Shell Dlg".
struct BaseUnits {
  int cx;
  int cy;
};

BaseUnits DialogBaseUnits() {
  HDC screen = ::GetDC(nullptr);
  HFONT font =
      ::CreateFontW(-::MulDiv(8, ::GetDeviceCaps(screen, LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL,
                    FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, L"MS Shell Dlg");
  HGDIOBJ old = ::SelectObject(screen, font);
  TEXTMETRICW metrics;
  ::GetTextMetricsW(screen, &metrics);
  SIZE letters;
  const wchar_t alphabet[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  ::GetTextExtentPoint32W(screen, alphabet, 52, &letters);
  ::SelectObject(screen, old);
  ::DeleteObject(font);
  ::ReleaseDC(nullptr, screen);
  return {(letters.cx / 26 + 1) / 2, metrics.tmHeight};
}

// A template's place or size, x, y, width and height, as the edges of a rectangle.
RECT Edges(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }

RECT UnitsToPixels(RECT units, BaseUnits base) {
  return {::MulDiv(units.left, base.cx, 4), ::MulDiv(units.top, base.cy, 8),
          ::MulDiv(units.right, base.cx, 4), ::MulDiv(units.bottom, base.cy, 8)};
}

// Where a control lies in its dialog's client area.
RECT PlaceOf(HWND control, HWND dialog) {
  RECT place;
  ::GetWindowRect(control, &place);
  ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&place), 2);
  return place;
}

void ExpectNear(RECT actual, RECT units, const std::string& what) {
  const RECT expected = UnitsToPixels(units, DialogBaseUnits());
  EXPECT_NEAR(actual.left, expected.left, 2) << what;
  EXPECT_NEAR(actual.top, expected.top, 2) << what;
  EXPECT_NEAR(actual.right, expected.right, 2) << what;
  EXPECT_NEAR(actual.bottom, expected.bottom, 2) << what;
}

LONG StyleOf(HWND window) { return ::GetWindowLongW(window, GWL_STYLE); }
LONG ExStyleOf(HWND window) { return ::GetWindowLongW(window, GWL_EXSTYLE); }

// An edit control moves WS_BORDER into the sunken WS_EX_CLIENTEDGE when it is created.
bool HasBorder(HWND window) {
  return (StyleOf(window) & WS_BORDER) || (ExStyleOf(window) & WS_EX_CLIENTEDGE);
}

struct ControlTemplate {
  int id;
  const wchar_t* className;
  const wchar_t* text;
  RECT units;  // left, top, right, bottom
  LONG styles;
  LONG absent;
  bool border;
};

// A message box: its text, caption and buttons, and whether it shows an icon.
struct MessageBoxContent {
  std::wstring text;
  std::wstring caption;
  std::vector<std::wstring> buttons;
  bool icon = false;
};

MessageBoxContent ReadMessageBox(HWND box) {
  MessageBoxContent content{TextOf(::GetDlgItem(box, 0xFFFF)), TextOf(box), {}, false};
  for (HWND child : ChildrenOf(box)) {
    if (ClassOf(child) == L"Button" && ::IsWindowVisible(child)) {
      content.buttons.push_back(TextOf(child));
    }
    // A box without an icon may still hold an empty icon control.
    if (ClassOf(child) == L"Static" && (StyleOf(child) & SS_TYPEMASK) == SS_ICON &&
        ::SendMessageW(child, STM_GETICON, 0, 0) != 0) {
      content.icon = true;
    }
  }
  return content;
}

// resultor.exe running, started from `program`; ended at the end of the test if still running.
class RunningDialog {
 public:
  // `document`, when given, is the program's one argument.
  explicit RunningDialog(const std::wstring& program, const std::wstring& document = L"") {
    std::wstring commandLine = L"\"" + program + L"\"";
    if (!document.empty()) commandLine += L" \"" + document + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    m_started = ::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                                 nullptr, nullptr, &startup, &m_process);
    if (!m_started) return;
    m_window = WaitFor(
        [&] { return FindDialog(m_process.dwProcessId, nullptr, L"" MAIN_DIALOG_CAPTION); });
  }
  ~RunningDialog() {
    if (!m_started) return;
    if (::WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT) {
      ::TerminateProcess(m_process.hProcess, 1);
      ::WaitForSingleObject(m_process.hProcess, 10000);
    }
    ::CloseHandle(m_process.hThread);
    ::CloseHandle(m_process.hProcess);
  }
  RunningDialog(const RunningDialog&) = delete;
  RunningDialog& operator=(const RunningDialog&) = delete;

  HWND Window() const { return m_window; }
  HWND Item(int id) const { return ::GetDlgItem(m_window, id); }
  DWORD ProcessId() const { return m_process.dwProcessId; }

  // The box or dialog that the program shows over its main dialog.
  HWND WaitForBox(const std::wstring& caption) const {
    return WaitFor([&] { return FindDialog(m_process.dwProcessId, m_window, caption); });
  }

  void SetPath(const std::wstring& path) const {
    ::SendMessageW(Item(IDC_DOCUMENT_EDIT), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
  }

  // A click on "Get the result!" that yields a report, not a box. As in a program of one thread,
  // a short run is over when the click returns: the report is read at once.
  std::wstring GetResult(const std::wstring& path) const {
    SetPath(path);
    DWORD_PTR ignored = 0;
    ::SendMessageTimeoutW(Item(IDC_GET_RESULT_BUTTON), BM_CLICK, 0, 0, SMTO_NORMAL, 60000,
                          &ignored);
    EXPECT_TRUE(::IsWindowEnabled(Item(IDC_GET_RESULT_BUTTON))) << "the run over with the click";
    return TextOf(Item(IDC_RESULT_EDIT));
  }

  // The result box once the run of a document given on the command line has ended, which
  // starts once the dialog shows.
  std::wstring WaitForResult() const {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while ((!::IsWindowEnabled(Item(IDC_GET_RESULT_BUTTON)) ||
            TextOf(Item(IDC_RESULT_EDIT)).empty()) &&
           std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(20ms);
    }
    return TextOf(Item(IDC_RESULT_EDIT));
  }

  // The message box that "Get the result!" brings up for `path`, answered with its OK button.
  MessageBoxContent MessageFor(const std::wstring& path, const std::wstring& caption) const {
    SetPath(path);
    ::PostMessageW(Item(IDC_GET_RESULT_BUTTON), BM_CLICK, 0, 0);
    return Answer(WaitForBox(caption));
  }

  static MessageBoxContent Answer(HWND box) {
    if (!box) return {};
    MessageBoxContent content = ReadMessageBox(box);
    ::PostMessageW(box, WM_COMMAND, IDOK, 0);
    WaitFor([&] { return ::IsWindow(box) ? nullptr : box; });
    return content;
  }

  // A key as the keyboard gives it, to the dialog in front: F1 becomes WM_HELP only there.
  void PressKey(WORD key) const {
    ::SetForegroundWindow(m_window);
    INPUT input[2] = {};
    for (INPUT& event : input) {
      event.type = INPUT_KEYBOARD;
      event.ki.wVk = key;
    }
    input[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(2, input, sizeof(INPUT));
  }

  void PostKey(int id, WPARAM key) const {
    ::PostMessageW(Item(id), WM_KEYDOWN, key, 1);
    ::PostMessageW(Item(id), WM_KEYUP, key, 0xC0000001);
  }

  bool Ended() const { return ::WaitForSingleObject(m_process.hProcess, 15000) == WAIT_OBJECT_0; }

 private:
  PROCESS_INFORMATION m_process{};
  bool m_started = false;
  HWND m_window = nullptr;
};

// The report that resultor-report.exe writes for `document`, as the result box shows it.
std::wstring CommandReport(const fs::path& document) {
  const ProgramResult result =
      RunProgram(Utf8Of(BuildFolder() / "resultor-report.exe"), {Utf8Of(document)});
  EXPECT_EQ(result.status, 0) << result.err;
  return Widen(CP_UTF8, ToUtf8(result.out));
}

std::wstring Program() { return (BuildFolder() / "resultor.exe").wstring(); }

// Two games in a folder and under a name that hold Cyrillic and CJK letters.
fs::path WriteInAnyScript(const TempDir& dir) {
  const fs::path folder = dir.Path() / L"\u041e\u0442\u0447\u0451\u0442\u044b \u5831\u544a";
  fs::create_directory(folder);
  const fs::path document = folder / L"\u043c\u0430\u0442\u0447 \u8a66\u5408.txt";
  std::ofstream(document, std::ios::binary) << "Leeds 2-1 Hull.\r\nYork 0-0 Bury\r\n";
  return document;
}

fs::path SampleDocument() { return fs::path(RESULTOR_SAMPLE_DOCUMENT); }

TEST(WindowsDialogDriver, ControlsAsTheTemplateGivesThem) {
  const RunningDialog dialog(Program());
  ASSERT_NE(dialog.Window(), nullptr);
  const HWND window = dialog.Window();
  const LONG frame = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  EXPECT_EQ(StyleOf(window) & frame, frame);
  EXPECT_EQ(StyleOf(window) & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0);
  EXPECT_TRUE(ExStyleOf(window) & WS_EX_APPWINDOW);
  RECT client;
  ::GetClientRect(window, &client);
  ExpectNear(client, Edges(0, 0, MAIN_DIALOG_SIZE), "the dialog's client area");

  const ControlTemplate controls[] = {
      {IDC_DOCUMENT_EDIT, L"Edit", L"", Edges(DOCUMENT_EDIT_PLACE), WS_TABSTOP | ES_AUTOHSCROLL,
       ES_MULTILINE | ES_READONLY, true},
      {IDC_BROWSE_BUTTON, L"Button", L"" BROWSE_BUTTON_TEXT, Edges(BROWSE_BUTTON_PLACE), WS_TABSTOP,
       0, false},
      {-1, L"Static", L"" DOCUMENT_LABEL_TEXT, Edges(DOCUMENT_LABEL_PLACE), WS_GROUP, WS_TABSTOP,
       false},
      {IDC_GET_RESULT_BUTTON, L"Button", L"" GET_RESULT_BUTTON_TEXT, Edges(GET_RESULT_BUTTON_PLACE),
       WS_TABSTOP, 0, false},
      {IDC_RESULT_EDIT, L"ResultorReport", L"", Edges(RESULT_EDIT_PLACE),
       WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_READONLY, WS_HSCROLL | ES_AUTOHSCROLL, true},
  };
  const std::vector<HWND> children = ChildrenOf(window);
  ASSERT_EQ(children.size(), std::size(controls));
  for (std::size_t i = 0; i < children.size(); ++i) {
    const ControlTemplate& control = controls[i];
    const HWND child = children[i];
    const std::string what = Narrow(CP_UTF8, control.className) + " " +
                             Narrow(CP_UTF8, control.text) + " (" + std::to_string(control.id) +
                             ")";
    EXPECT_EQ(::GetDlgCtrlID(child), control.id) << what;
    EXPECT_EQ(ClassOf(child), control.className) << what;
    EXPECT_EQ(TextOf(child), control.text) << what;
    EXPECT_EQ(StyleOf(child) & control.styles, control.styles) << what;
    EXPECT_EQ(StyleOf(child) & control.absent, 0) << what;
    EXPECT_EQ(HasBorder(child), control.border) << what;
    ExpectNear(PlaceOf(child, window), control.units, what);
  }
  // Push buttons, none of them the default; the label is plain left-aligned text.
  for (int id : {IDC_BROWSE_BUTTON, IDC_GET_RESULT_BUTTON}) {
    EXPECT_EQ(StyleOf(dialog.Item(id)) & BS_TYPEMASK, BS_PUSHBUTTON) << id;
  }
  EXPECT_EQ(StyleOf(children[2]) & SS_TYPEMASK, SS_LEFT);

  GUITHREADINFO gui{};
  gui.cbSize = sizeof gui;
  ASSERT_TRUE(::GetGUIThreadInfo(::GetWindowThreadProcessId(window, nullptr), &gui));
  EXPECT_EQ(gui.hwndFocus, dialog.Item(IDC_DOCUMENT_EDIT)) << "the caret in the path box";

  dialog.PostKey(IDC_DOCUMENT_EDIT, VK_ESCAPE);
  EXPECT_TRUE(dialog.Ended()) << "Escape ends the program";
}

TEST(WindowsDialogDriver, FailuresComeAsMessageBoxesAndLeaveTheResultBox) {
  const RunningDialog dialog(Program());
  ASSERT_NE(dialog.Window(), nullptr);
  const TempDir dir;
  const std::wstring missing = (dir.Path() / "missing.txt").wstring();
  const std::wstring folder = dir.Path().wstring();
  const std::wstring missingInAnyScript =
      (WriteInAnyScript(dir).parent_path() / L"\u8a66\u5408 \u043c\u0430\u0442\u0447.txt")
          .wstring();
  // Past 2 GiB, and sparse, so that it costs no disk.
  const std::wstring huge = (dir.Path() / "huge.txt").wstring();
  {
    HANDLE file = ::CreateFileW(huge.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    LARGE_INTEGER size;
    size.QuadPart = (2LL << 30) + 1;
    ::SetFilePointerEx(file, size, nullptr, FILE_BEGIN);
    ::SetEndOfFile(file);
    ::CloseHandle(file);
  }
  const std::wstring applicationName = L"resultor";
  const struct {
    const char* name;
    std::wstring path;
    std::wstring text;
    std::wstring caption;
    bool icon;
  } cases[] = {
      {"an empty path", L"", Widen(CP_ACP, kEnterFilenameText), applicationName, false},
      {"a missing file", missing,
       Widen(CP_ACP,
             std::string(CannotOpenFileText(CString(Narrow(CP_ACP, missing).c_str())).View())),
       Widen(CP_ACP, kFileOpenFailedCaption), true},
      {"a folder", folder,
       Widen(CP_ACP,
             std::string(CannotOpenFileText(CString(Narrow(CP_ACP, folder).c_str())).View())),
       Widen(CP_ACP, kFileOpenFailedCaption), true},
      {"a file over 2 GiB", huge,
       Widen(CP_ACP, std::string(TooLargeText(CString(Narrow(CP_ACP, huge).c_str())).View())),
       applicationName, true},
      {"a missing file named in any script", missingInAnyScript,
       L"The file " + missingInAnyScript + L" could not be opened for reading",
       Widen(CP_ACP, kFileOpenFailedCaption), true},
  };
  const std::wstring before = L"the report of an earlier run";
  for (const auto& c : cases) {
    ::SendMessageW(dialog.Item(IDC_RESULT_EDIT), WM_SETTEXT, 0,
                   reinterpret_cast<LPARAM>(before.c_str()));
    const MessageBoxContent box = dialog.MessageFor(c.path, c.caption);
    EXPECT_EQ(box.caption, c.caption) << c.name;
    EXPECT_EQ(box.text, c.text) << c.name;
    EXPECT_EQ(box.buttons, std::vector<std::wstring>{L"OK"}) << c.name;
    EXPECT_EQ(box.icon, c.icon) << c.name;
    if (c.path.empty()) {
      EXPECT_EQ(TextOf(dialog.Item(IDC_RESULT_EDIT)), before) << "an empty path changes nothing";
    }
  }
}

TEST(WindowsDialogDriver, ReportsAsTheCommandAndEachRunReplacesTheLast) {
  const RunningDialog dialog(Program());
  ASSERT_NE(dialog.Window(), nullptr);
  EXPECT_EQ(dialog.GetResult(fs::absolute(SampleDocument()).wstring()),
            CommandReport(SampleDocument()));

  // A folder and a name outside the system code page open as Windows spells them, in the
  // dialog as in the command; the report is the second one alone.
  const TempDir dir;
  const fs::path document = WriteInAnyScript(dir);
  const std::wstring report = CommandReport(document);
  EXPECT_NE(report.find(L"Winner: Leeds"), std::wstring::npos) << Utf8Of(document);
  EXPECT_EQ(dialog.GetResult(document.wstring()), report);

  // Enter in the path box is the OK command, which ends the dialog.
  dialog.PostKey(IDC_DOCUMENT_EDIT, VK_RETURN);
  EXPECT_TRUE(dialog.Ended());
}

// What a program reads of the result box from outside, as of an edit control: its text and
// length, and the selection it sets and reads back.
TEST(WindowsDialogDriver, ResultBoxAnswersEditMessages) {
  const RunningDialog dialog(Program());
  ASSERT_NE(dialog.Window(), nullptr);
  const TempDir dir;
  const std::string games = dir.Write("games.txt", "Leeds 2-1 Hull.");
  const std::wstring report = dialog.GetResult(std::wstring(games.begin(), games.end()));
  ASSERT_EQ(report.substr(0, 19), L"Related Statement: ");
  const HWND box = dialog.Item(IDC_RESULT_EDIT);
  EXPECT_EQ(::SendMessageW(box, WM_GETTEXTLENGTH, 0, 0), static_cast<LRESULT>(report.size()));
  const struct {
    WPARAM start;
    LPARAM end;
    LRESULT selection;
  } cases[] = {
      {19, 24, MAKELRESULT(19, 24)},
      {24, 19, MAKELRESULT(19, 24)},
      {0, -1, MAKELRESULT(0, report.size())},
      {static_cast<WPARAM>(-1), 0, MAKELRESULT(report.size(), report.size())},
  };
  for (const auto& c : cases) {
    ::SendMessageW(box, EM_SETSEL, c.start, c.end);
    EXPECT_EQ(::SendMessageW(box, EM_GETSEL, 0, 0), c.selection) << c.start << ", " << c.end;
  }
  DWORD start = 7;
  DWORD end = 7;
  ::SendMessageW(box, EM_SETSEL, 19, 24);
  ::SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 19u);
  EXPECT_EQ(end, 24u);
}

// The events that a process of `process` raises, as a screen reader hooks them: out of context,
// delivered to this thread's queue while it pumps messages.
class WinEventRecorder {
 public:
  explicit WinEventRecorder(DWORD process) {
    s_recorder = this;
    m_hook = ::SetWinEventHook(EVENT_OBJECT_VALUECHANGE, EVENT_OBJECT_TEXTSELECTIONCHANGED, nullptr,
                               &WinEventRecorder::OnEvent, process, 0, WINEVENT_OUTOFCONTEXT);
  }
  ~WinEventRecorder() {
    if (m_hook) ::UnhookWinEvent(m_hook);
    s_recorder = nullptr;
  }
  WinEventRecorder(const WinEventRecorder&) = delete;
  WinEventRecorder& operator=(const WinEventRecorder&) = delete;

  bool Hooked() const { return m_hook != nullptr; }
  // Pumps messages until `window`'s client object has raised `event`, or the patience runs out.
  bool WaitFor(DWORD event, HWND window) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < deadline) {
      MSG message;
      while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&message);
      for (const Event& seen : m_events) {
        if (seen.event == event && seen.window == window) return true;
      }
      std::this_thread::sleep_for(10ms);
    }
    return false;
  }
  void Clear() { m_events.clear(); }

 private:
  struct Event {
    DWORD event;
    HWND window;
  };
  static void CALLBACK OnEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child,
                               DWORD, DWORD) {
    if (s_recorder && object == OBJID_CLIENT && child == CHILDID_SELF) {
      s_recorder->m_events.push_back({event, window});
    }
  }

  static inline WinEventRecorder* s_recorder = nullptr;
  HWINEVENTHOOK m_hook = nullptr;
  std::vector<Event> m_events;
};

// COM on this thread for as long as the object lives.
struct ComThread {
  ComThread() { ::CoInitialize(nullptr); }
  ~ComThread() { ::CoUninitialize(); }
};

// What a screen reader reaches of the result box from its own process, through oleacc as it
// asks: the object of WM_GETOBJECT (none comes across when the program hands out a wrong
// interface id), its role, state, name and value, and the events that tell of a new report and
// a moved selection.
TEST(WindowsDialogDriver, ResultBoxReachesScreenReaders) {
  const ComThread com;
  const RunningDialog dialog(Program());
  ASSERT_NE(dialog.Window(), nullptr);
  const HWND box = dialog.Item(IDC_RESULT_EDIT);
  WinEventRecorder events(dialog.ProcessId());
  ASSERT_TRUE(events.Hooked());
  const std::wstring report = dialog.GetResult(fs::absolute(SampleDocument()).wstring());
  EXPECT_TRUE(events.WaitFor(EVENT_OBJECT_VALUECHANGE, box)) << "a new report";

  IAccessible* accessible = nullptr;
  ASSERT_EQ(::AccessibleObjectFromWindow(box, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                         reinterpret_cast<void**>(&accessible)),
            S_OK);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(RoleOf(accessible), ROLE_SYSTEM_TEXT);
  const LONG readOnly = STATE_SYSTEM_READONLY | STATE_SYSTEM_FOCUSABLE;
  EXPECT_EQ(StateOf(accessible) & readOnly, readOnly);
  EXPECT_EQ(NameOf(accessible), L"Result");
  EXPECT_EQ(ValueOf(accessible), report);
  EXPECT_EQ(report, CommandReport(SampleDocument()));

  events.Clear();
  ::SendMessageW(box, EM_SETSEL, 19, 24);
  EXPECT_TRUE(events.WaitFor(EVENT_OBJECT_TEXTSELECTIONCHANGED, box)) << "a moved selection";
  accessible->Release();
}

TEST(WindowsDialogDriver, AboutBoxFromTheSystemMenuCommand) {
  const RunningDialog dialog(Program());
  ASSERT_NE(dialog.Window(), nullptr);
  ::PostMessageW(dialog.Window(), WM_SYSCOMMAND, ID_SYS_ABOUT, 0);
  const HWND about = dialog.WaitForBox(L"" ABOUT_DIALOG_CAPTION);
  ASSERT_NE(about, nullptr);
  EXPECT_FALSE(::IsWindowEnabled(dialog.Window())) << "the main dialog waits for the box";
  const LONG frame = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  EXPECT_EQ(StyleOf(about) & frame, frame);
  RECT client;
  ::GetClientRect(about, &client);
  ExpectNear(client, Edges(0, 0, ABOUT_DIALOG_SIZE), "the About box's client area");

  const ControlTemplate controls[] = {
      {-1, L"Static", L"", Edges(ABOUT_ICON_PLACE), SS_ICON, 0, false},
      {-1, L"Static", L"" ABOUT_VERSION_TEXT, Edges(ABOUT_VERSION_PLACE), WS_GROUP | SS_NOPREFIX, 0,
       false},
      {-1, L"Static", L"" ABOUT_COPYRIGHT_TEXT, Edges(ABOUT_COPYRIGHT_PLACE), WS_GROUP, 0, false},
      {IDOK, L"Button", L"" ABOUT_OK_TEXT, Edges(ABOUT_OK_PLACE),
       WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, false},
  };
  const std::vector<HWND> children = ChildrenOf(about);
  ASSERT_EQ(children.size(), std::size(controls));
  for (std::size_t i = 0; i < children.size(); ++i) {
    const ControlTemplate& control = controls[i];
    const std::string what = "About box control " + std::to_string(i);
    EXPECT_EQ(::GetDlgCtrlID(children[i]), control.id) << what;
    EXPECT_EQ(ClassOf(children[i]), control.className) << what;
    EXPECT_EQ(StyleOf(children[i]) & control.styles, control.styles) << what;
    const RECT place = PlaceOf(children[i], about);
    if (i == 0) {
      // The icon control takes the icon's own size.
      ExpectNear({place.left, place.top, 0, 0}, {control.units.left, control.units.top, 0, 0},
                 what);
      EXPECT_EQ(place.right - place.left, ::GetSystemMetrics(SM_CXICON)) << what;
      continue;
    }
    EXPECT_EQ(TextOf(children[i]), control.text) << what;
    ExpectNear(place, control.units, what);
  }

  ::PostMessageW(::GetDlgItem(about, IDOK), BM_CLICK, 0, 0);
  EXPECT_TRUE(WaitFor([&] { return ::IsWindow(about) ? nullptr : about; }));
  EXPECT_TRUE(::IsWindowEnabled(dialog.Window()));
  dialog.PostKey(IDC_DOCUMENT_EDIT, VK_ESCAPE);
  EXPECT_TRUE(dialog.Ended());
}

// Started by a path with forward slashes, from a folder of its own without a help page: the
// stop words are still found beside it, and F1 says where the page should be. (Wine hands the
// program its own path with backslashes, whichever the caller wrote.)
TEST(WindowsDialogDriver, StartedByAForwardSlashPath) {
  const TempDir dir;
  const fs::path folder = dir.Path() / "Resultor app";
  fs::create_directory(folder);
  fs::copy_file(Program(), folder / "resultor.exe");
  fs::copy_file(BuildFolder() / "stopwords.dat", folder / "stopwords.dat");
  const std::wstring program = (folder / "resultor.exe").generic_wstring();
  ASSERT_EQ(program.find(L'\\'), std::wstring::npos);

  const RunningDialog dialog(program);
  ASSERT_NE(dialog.Window(), nullptr);
  EXPECT_EQ(dialog.GetResult(fs::absolute(SampleDocument()).wstring()),
            CommandReport(SampleDocument()));

  dialog.PressKey(VK_F1);
  const MessageBoxContent help = RunningDialog::Answer(dialog.WaitForBox(L"resultor"));
  const std::wstring page = (folder / "resultor.html").make_preferred().wstring();
  EXPECT_EQ(
      help.text,
      Widen(CP_UTF8,
            std::string(HelpPageNotShownText(CString(Narrow(CP_UTF8, page).c_str())).View())));
  dialog.PostKey(IDC_DOCUMENT_EDIT, VK_ESCAPE);
  EXPECT_TRUE(dialog.Ended());
}

// "resultor.exe FILE", as "Open with" and a file dropped on its icon start it: the path in the
// path box and its report in the result box, without a press of "Get the result!".
TEST(WindowsDialogDriver, StartedWithADocumentShowsItsReport) {
  const TempDir dir;
  const fs::path document = WriteInAnyScript(dir);
  const RunningDialog dialog(Program(), document.wstring());
  ASSERT_NE(dialog.Window(), nullptr);
  EXPECT_EQ(dialog.WaitForResult(), CommandReport(document));
  EXPECT_EQ(TextOf(dialog.Item(IDC_DOCUMENT_EDIT)), document.wstring());
  dialog.PostKey(IDC_DOCUMENT_EDIT, VK_ESCAPE);
  EXPECT_TRUE(dialog.Ended());
}

// A run long enough to show its progress, stopped as a user stops it from the keyboard or with
// the close box: the progress goes at once (the whole run would take seconds more), the result
// box stays empty, no message comes, and the dialog takes input again.
TEST(WindowsDialogDriver, EscapeEnterAndTheCloseBoxCancelTheProgress) {
  const TempDir dir;
  std::string dense;
  for (int i = 0; i < 6'000'000; ++i) dense += "Ab 1-0 Cd. ";
  const std::string path = dir.Write("dense.txt", dense);
  const RunningDialog dialog(Program());
  ASSERT_NE(dialog.Window(), nullptr);
  const auto key = [](WPARAM key) {
    return [key](HWND progress) {
      // To the progress's focused button, as the keyboard gives it.
      const HWND cancel = ::GetDlgItem(progress, IDCANCEL);
      ::PostMessageW(cancel, WM_KEYDOWN, key, 1);
      ::PostMessageW(cancel, WM_KEYUP, key, 0xC0000001);
    };
  };
  const struct {
    const char* name;
    std::function<void(HWND)> stop;
  } cases[] = {
      {"Escape", key(VK_ESCAPE)},
      {"Enter", key(VK_RETURN)},
      {"the close box",
       [](HWND progress) { ::PostMessageW(progress, WM_SYSCOMMAND, SC_CLOSE, 0); }},
  };
  for (const auto& c : cases) {
    dialog.SetPath(std::wstring(path.begin(), path.end()));
    ::PostMessageW(dialog.Item(IDC_GET_RESULT_BUTTON), BM_CLICK, 0, 0);
    const HWND progress = dialog.WaitForBox(L"Resultor");
    ASSERT_NE(progress, nullptr) << c.name << ": no progress showed";
    EXPECT_TRUE(StyleOf(progress) & WS_SYSMENU) << c.name << ": a close box";
    c.stop(progress);
    EXPECT_TRUE(WaitFor([&] { return ::IsWindow(progress) ? nullptr : progress; }, 3s))
        << c.name << ": the run went on";
    EXPECT_TRUE(WaitFor([&] {
      return ::IsWindowEnabled(dialog.Item(IDC_GET_RESULT_BUTTON)) ? dialog.Window() : nullptr;
    })) << c.name;
    EXPECT_EQ(TextOf(dialog.Item(IDC_RESULT_EDIT)), L"") << c.name;
    EXPECT_EQ(FindDialog(dialog.ProcessId(), dialog.Window(), L"resultor"), nullptr) << c.name;
  }
  dialog.PostKey(IDC_DOCUMENT_EDIT, VK_ESCAPE);
  EXPECT_TRUE(dialog.Ended());
}

}  // namespace
