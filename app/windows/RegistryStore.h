#pragma once

#include "dialog/RememberedChoices.h"

// The user's own part of the registry, HKEY_CURRENT_USER\Software\Resultor, one text value for
// each choice; nothing is written anywhere else.
class CRegistryStore : public CSettingsStore {
 public:
  std::optional<CString> Read(std::string_view name) const override;
  bool Write(std::string_view name, const CString& value) override;
};
