/*
 * Reads and writes string values under one key of HKEY_CURRENT_USER, converting names and values
 * between UTF-8 and UTF-16. Read asks for the size first, then fetches the value; either failure
 * gives nullopt. Write creates the key when it is absent.
 */
#include "app/windows/RegistryStore.h"

#include <windows.h>

#include <string>

#include "app/windows/WideText.h"

namespace {

constexpr wchar_t kKey[] = L"Software\\Resultor";

}  // namespace

std::optional<CString> CRegistryStore::Read(std::string_view name) const {
  const std::wstring value = WidenUtf8(name);
  DWORD size = 0;
  if (::RegGetValueW(HKEY_CURRENT_USER, kKey, value.c_str(), RRF_RT_REG_SZ, nullptr, nullptr,
                     &size) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  // Zero-filled and sized from the first call's byte count, in characters, plus one spare; the
  // resize below cuts at the first terminator, dropping the spare.
  std::wstring text(size / sizeof(wchar_t) + 1, L'\0');
  size = static_cast<DWORD>(text.size() * sizeof(wchar_t));
  if (::RegGetValueW(HKEY_CURRENT_USER, kKey, value.c_str(), RRF_RT_REG_SZ, nullptr, text.data(),
                     &size) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  text.resize(text.find(L'\0'));
  return Utf8Bytes(text);
}

bool CRegistryStore::Write(std::string_view name, const CString& value) {
  HKEY key = nullptr;
  if (::RegCreateKeyExW(HKEY_CURRENT_USER, kKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE,
                        nullptr, &key, nullptr) != ERROR_SUCCESS) {
    return false;
  }
  const std::wstring text = WidenUtf8(value.View());
  // The stored byte count includes the terminating null, as REG_SZ expects.
  const LSTATUS status = ::RegSetValueExW(key, WidenUtf8(name).c_str(), 0, REG_SZ,
                                          reinterpret_cast<const BYTE*>(text.c_str()),
                                          static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
  ::RegCloseKey(key);
  return status == ERROR_SUCCESS;
}
