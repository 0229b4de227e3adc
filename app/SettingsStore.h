#pragma once

#include "dialog/RememberedChoices.h"

// Qt's settings for the user, in the user's config folder ($XDG_CONFIG_HOME, by default
// ~/.config, then Resultor/Resultor.conf). Values are kept as bytes, so that a file name of
// any bytes comes back as it was.
class CQtSettingsStore : public CSettingsStore {
 public:
  std::optional<CString> Read(std::string_view name) const override;
  bool Write(std::string_view name, const CString& value) override;
};
