/*
 * Keeps the dialog's remembered choices in a CSettingsStore under two names: the checked analysis,
 * kept by name, and the folder of the last document read. AnalysisItem turns the stored name back
 * into a position among CDialogBehaviour::AnalysisItems. Every write goes through Keep, which
 * skips a value the store already holds and stops writing for good after the first failed write.
 */
#include "dialog/RememberedChoices.h"

#include <vector>

#include "context/Analyses.h"
#include "dialog/DialogBehaviour.h"
#include "text/FilePath.h"

namespace {

// The analysis is kept by its name, which stays when items are added or reordered.
constexpr std::string_view kAnalysisName = "Analysis";
constexpr std::string_view kFolderName = "LastFolder";

}  // namespace

// Gives -1 both when nothing is stored and when the stored name matches no current item, so the
// dialog then falls back to its default.
int CRememberedChoices::AnalysisItem() const {
  const std::optional<CString> name = m_store.Read(kAnalysisName);
  if (!name) return -1;
  const std::vector<const RegisteredAnalysis*> items = CDialogBehaviour::AnalysisItems();
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i]->name == name->View()) return static_cast<int>(i);
  }
  return -1;
}

void CRememberedChoices::KeepAnalysisItem(int item) {
  const std::vector<const RegisteredAnalysis*> items = CDialogBehaviour::AnalysisItems();
  const bool known = item >= 0 && static_cast<std::size_t>(item) < items.size();
  const RegisteredAnalysis& analysis =
      known ? *items[static_cast<std::size_t>(item)] : Analyses().front();
  Keep(kAnalysisName, CString(analysis.name));
}

void CRememberedChoices::KeepDocument(const CString& path) {
  const CString folder = FolderOf(path);
  // A path whose folder IsFolder rejects leaves the kept folder as it was.
  if (IsFolder(folder)) Keep(kFolderName, folder);
}

CString CRememberedChoices::BrowseFolder(const CString& typedPath) const {
  // The typed path is tried first as a folder, then its folder, then the kept one; a kept folder
  // that IsFolder no longer accepts gives the empty text.
  if (IsFolder(typedPath)) return typedPath;
  const CString typedFolder = FolderOf(typedPath);
  if (IsFolder(typedFolder)) return typedFolder;
  const std::optional<CString> kept = m_store.Read(kFolderName);
  return kept && IsFolder(*kept) ? *kept : CString();
}

void CRememberedChoices::Keep(std::string_view name, const CString& value) {
  if (m_writeFailed) return;
  // Reading first spares the store a write when the value has not changed.
  if (m_store.Read(name) == value) return;  // nothing to write
  if (!m_store.Write(name, value)) m_writeFailed = true;
}
