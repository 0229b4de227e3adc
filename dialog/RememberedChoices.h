#pragma once

#include <optional>
#include <string_view>

#include "text/CString.h"

// Where the dialog keeps its choices between runs: Qt's settings on Linux, the registry on
// Windows. A store that cannot be read answers nothing; one that cannot be written says so,
// and neither raises.
class CSettingsStore {
 public:
  virtual ~CSettingsStore() = default;
  virtual std::optional<CString> Read(std::string_view name) const = 0;
  virtual bool Write(std::string_view name, const CString& value) = 0;
};

// The choices the dialog remembers: the analysis item checked and the folder of the last
// document read. A store that fails costs the choices, never the program, and tells no one:
// after its first failed write nothing more is tried.
class CRememberedChoices {
 public:
  explicit CRememberedChoices(CSettingsStore& store) : m_store(store) {}

  // The analysis item (CDialogBehaviour::AnalysisItems) checked last, or -1 for the default.
  int AnalysisItem() const;
  void KeepAnalysisItem(int item);
  // The document that "Get the result!" reads: its folder, when there is one, is kept.
  void KeepDocument(const CString& path);
  // Where Browse opens: the folder of the typed path, or the path itself when it is one; else
  // the folder last kept; the empty text, the system's choice, when neither is there.
  CString BrowseFolder(const CString& typedPath) const;

 private:
  void Keep(std::string_view name, const CString& value);

  CSettingsStore& m_store;
  bool m_writeFailed = false;
};
