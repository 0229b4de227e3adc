#pragma once

#include <oleacc.h>
#include <windows.h>

#include <string>

// What a screen reader asks an accessible object about itself: its role and state (-1 when it
// does not answer), its name and value (empty when it does not answer).
inline VARIANT SelfChild() {
  VARIANT self;
  ::VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  return self;
}

inline LONG RoleOf(IAccessible* accessible) {
  VARIANT role;
  if (accessible->get_accRole(SelfChild(), &role) != S_OK || role.vt != VT_I4) return -1;
  return role.lVal;
}

inline LONG StateOf(IAccessible* accessible) {
  VARIANT state;
  if (accessible->get_accState(SelfChild(), &state) != S_OK || state.vt != VT_I4) return -1;
  return state.lVal;
}

inline std::wstring Taken(BSTR text) {
  std::wstring taken = text ? std::wstring(text, ::SysStringLen(text)) : std::wstring();
  ::SysFreeString(text);
  return taken;
}

inline std::wstring NameOf(IAccessible* accessible) {
  BSTR name = nullptr;
  return accessible->get_accName(SelfChild(), &name) == S_OK ? Taken(name) : std::wstring();
}

inline std::wstring ValueOf(IAccessible* accessible) {
  BSTR value = nullptr;
  return accessible->get_accValue(SelfChild(), &value) == S_OK ? Taken(value) : std::wstring();
}
