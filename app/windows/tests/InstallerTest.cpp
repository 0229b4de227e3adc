// The installer as a user meets it, when check-packages.sh names it in RESULTOR_INSTALLER:
// the program's name and version at the foot of its pages; after the welcome page comes the
// licence page, which shows the project's licence; Cancel there leaves without installing.

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Each WaitFor polls this long, every 50 ms, before it gives up and returns an empty result; the
// closing wait for the process has its own 20000 ms.
constexpr auto kPatience = 20s;
// The buttons of NSIS's outer window.
constexpr int kNextButton = 1;
constexpr int kCancelButton = 2;
// The text at the foot of every page, where NSIS names itself unless told otherwise.
constexpr int kBrandingText = 1028;

// The words of a text, one space between each, so that line breaks and their CRs do not count.
std::wstring Words(const std::wstring& text) {
  std::wstring words;
  // A run of whitespace becomes one space, and none is put at the start: "\r\n a\r\n\r\nb " gives
  // "a b".
  for (wchar_t c : text) {
    if (std::iswspace(c)) {
      if (!words.empty() && words.back() != L' ') words += L' ';
    } else {
      words += c;
    }
  }
  // A text ending in whitespace leaves one trailing space, dropped here.
  if (!words.empty() && words.back() == L' ') words.pop_back();
  return words;
}

std::wstring LicenceWords() {
  // Read as binary, so CR bytes stay in and Words folds them with the LF, as it does for the rich
  // edit's text.
  std::ifstream file(RESULTOR_LICENSE_FILE, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return Words(std::wstring(bytes.begin(), bytes.end()));  // the licence is ASCII
}

// Carries the wanted process into an enumeration callback through its LPARAM and the match back
// out; found stays null when nothing matches.
struct Search {
  DWORD process;
  HWND found;
};

HWND FindTopWindow(DWORD process) {
  Search search{process, nullptr};
  ::EnumWindows(
      [](HWND window, LPARAM data) -> BOOL {
        auto& s = *reinterpret_cast<Search*>(data);
        DWORD owner = 0;
        ::GetWindowThreadProcessId(window, &owner);
        // Windows of other processes, hidden ones and any without a Next button are passed over;
        // returning FALSE stops the enumeration at the first match.
        if (owner != s.process || !::IsWindowVisible(window) ||
            !::GetDlgItem(window, kNextButton)) {
          return TRUE;
        }
        s.found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND FindRichEdit(HWND top) {
  // The process field is not read by this search, only found.
  Search search{0, nullptr};
  ::EnumChildWindows(
      top,
      [](HWND window, LPARAM data) -> BOOL {
        wchar_t name[32] = {};
        ::GetClassNameW(window, name, 32);
        // Only the first eight characters are compared, so any RichEdit class name, such as
        // RichEdit20W, matches.
        if (std::wcsncmp(name, L"RichEdit", 8) != 0) return TRUE;
        reinterpret_cast<Search*>(data)->found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::wstring TextOf(HWND window) {
  const auto length = ::SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
  // One more than the length leaves room for the NUL that WM_GETTEXT writes; the resize keeps only
  // the characters it reports copied.
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      ::SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
  return text;
}

template <typename Found>
auto WaitFor(Found found) -> decltype(found()) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (std::chrono::steady_clock::now() < deadline) {
    // A result equal to its value-initialised value, a null HWND or an empty string, counts as not
    // found yet.
    if (auto result = found(); result != decltype(result){}) return result;
    std::this_thread::sleep_for(50ms);
  }
  return {};
}

TEST(Installer, ShowsTheLicenceAfterTheWelcomePage) {
  const char* installer = std::getenv("RESULTOR_INSTALLER");
  if (!installer) GTEST_SKIP() << "packaging/windows/check-packages.sh names the installer";
  std::wstring command =
      L"\"" + std::wstring(installer, installer + std::strlen(installer)) + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  ASSERT_TRUE(::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &startup, &process));

  // The installer's window appears some time after CreateProcessW returns, so it is polled for.
  const HWND top = WaitFor([&] { return FindTopWindow(process.dwProcessId); });
  EXPECT_NE(top, nullptr) << "the installer's window";
  if (top) {
    EXPECT_EQ(FindRichEdit(top), nullptr) << "the welcome page shows no licence";
    const std::wstring branding = L"Resultor " + std::to_wstring(RESULTOR_VERSION_MAJOR) + L"." +
                                  std::to_wstring(RESULTOR_VERSION_MINOR);
    EXPECT_EQ(TextOf(::GetDlgItem(top, kBrandingText)), branding);
    ::PostMessageW(top, WM_COMMAND, MAKEWPARAM(kNextButton, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(top, kNextButton)));
    // Next is posted rather than sent, so the installer handles it on its own; the licence page's
    // control is then polled for.
    const HWND licence = WaitFor([&] { return FindRichEdit(top); });
    ASSERT_NE(licence, nullptr) << "the licence page";
    // The control can be found before its text is filled in, so the wait goes on until the text is
    // not empty.
    const std::wstring shown = WaitFor([&] { return Words(TextOf(licence)); });
    EXPECT_EQ(shown, LicenceWords());
    ::PostMessageW(top, WM_COMMAND, MAKEWPARAM(kCancelButton, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(top, kCancelButton)));
  }
  const bool ended = ::WaitForSingleObject(process.hProcess, 20000) == WAIT_OBJECT_0;
  EXPECT_TRUE(ended) << "Cancel ends the installer";
  // A process still running after the wait is ended here, so a failed test does not leave the
  // installer open.
  if (!ended) ::TerminateProcess(process.hProcess, 1);
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
}

}  // namespace
