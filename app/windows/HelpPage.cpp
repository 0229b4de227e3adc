/*
 * Opens the page that sits beside the executable with its .html extension through the shell. When
 * that page is missing, is a folder, or no program opens it, a message names the expected path,
 * titled with the executable's base name.
 */
#include "app/windows/HelpPage.h"

#include <shellapi.h>

#include "app/windows/ModulePath.h"
#include "app/windows/WideText.h"
#include "engine/Messages.h"

std::wstring HelpPagePath(const std::wstring& executable) {
  return WithExtension(executable, L".html");
}

void OnHelp(HWND owner) {
  const std::wstring executable = ModuleFileName();
  const std::wstring page = HelpPagePath(executable);
  // A directory with the page's name is not taken for the page.
  const DWORD attributes = ::GetFileAttributesW(page.c_str());
  const bool isFile =
      attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
  // ShellExecute answers above 32 when a program took the page.
  if (isFile && reinterpret_cast<INT_PTR>(::ShellExecuteW(owner, L"open", page.c_str(), nullptr,
                                                          nullptr, SW_SHOWNORMAL)) > 32) {
    return;
  }
  const std::wstring text = WidenUtf8(HelpPageNotShownText(Utf8Bytes(page)).View());
  ::MessageBoxW(owner, text.c_str(), BaseNameOf(executable).c_str(), MB_OK | MB_ICONINFORMATION);
}
