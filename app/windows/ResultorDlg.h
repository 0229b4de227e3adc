#pragma once

#include <memory>
#include <string>

#include "app/windows/Dialog.h"
#include "app/windows/RegistryStore.h"
#include "dialog/DialogBehaviour.h"
#include "dialog/RememberedChoices.h"
#include "dialog/Resource.h"

class CProgressDlg;

// The main dialog, template IDD_MAIN_DIALOG: path box, "Browse", "Get the result!" and the
// result box. A view over the dialog's behaviour, which holds the analysis: the behaviour
// decides what a press of "Get the result!" does and which message each failure gives.
class CResultorDlg : public CDialog, private CDialogView {
 public:
  // `givenDocument`, when not empty, is put in the path box and analysed once the dialog shows
  // (a file named on the command line: "Open with", a file dropped on the program's icon).
  explicit CResultorDlg(std::wstring givenDocument = std::wstring());
  ~CResultorDlg() override;

  int GetStopWordCount() const { return m_behaviour.Engine().StopWords().GetSize(); }
  bool IsAnalysing() const { return m_behaviour.IsRunning(); }

 protected:
  BOOL OnInitDialog() override;
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;

  // Each answers whether it handled the message; what it leaves gets the default processing.
  bool OnSysCommand(UINT id);
  bool OnPaint();
  HICON OnQueryDragIcon() const { return m_hIcon; }
  // The icons for a monitor of another DPI; the dialog layer scales the layout itself.
  void OnDpiChanged(UINT dpi);
  void OnBrowse();
  void OnGetResult();
  // A file dropped onto the dialog: the first one, as a file given on the command line.
  void OnDropFiles(HDROP drop);
  // Toggles analysis item `item`'s check mark, clears the others', and switches the behaviour's
  // analysis with them.
  void OnAnalysisItem(UINT item);

  // The nested modal loops that ask the user, kept apart so that tests can answer them.
  virtual int ShowMessageBox(const std::wstring& text, const std::wstring& caption, UINT type);
  // The chosen file's full path, or the empty text when the user cancels; the dialog opens at
  // `folder`, or where the system likes when it is empty.
  virtual std::wstring GetOpenFileName(const std::wstring& folder);
  // The file to save the report in, with its type's extension when the name has none, and the
  // index of that type in SaveFormats(); the empty text when the user cancels.
  virtual std::wstring GetSaveFileName(std::size_t& format);
  // "Save Report As..." (Ctrl+S, the system menu, the result box's menu): the report on screen
  // into a file the user names.
  void OnSaveReport();

  HWND m_editDocument = nullptr;
  HWND m_editResult = nullptr;
  HICON m_hIcon = nullptr;
  HICON m_hSmallIcon = nullptr;

 private:
  void SetResult(CReportBuffer report) override;
  void ShowMessage(const CString& text, const CString& caption, MessageIcon icon) override;
  void ShowProgress() override;
  void UpdateProgress(long long done, long long total) override;
  void HideProgress() override;
  void EnableInput(bool enabled) override;
  void PostRunNotice() override;
  CString GetModuleFileName() const override;
  CString GetApplicationName() const override;

  void DoDataExchange();
  // After the About entry, the analyses' check items ("Read the whole sentence"), as the Qt menu
  // orders them.
  void AppendSystemMenuItems();
  void AppendAboutItem(HMENU menu);
  // OK and Cancel: they end the dialog, except during a run, where Cancel stops the run.
  void OnOkOrCancel(int id);
  // Greys "Save Report As..." in the system menu unless there is a report to save.
  void UpdateSaveItem();
  // Ctrl+S anywhere in the dialog, which the dialog manager's loop would give to the control.
  static LRESULT CALLBACK FilterSaveKey(int code, WPARAM wParam, LPARAM lParam);
  // Puts `path` in the path box and gets its result.
  void OpenDocument(const std::wstring& path);

  std::wstring m_givenDocument;
  std::unique_ptr<CProgressDlg> m_progress;
  bool m_inputEnabled = true;
  HWND m_focusBeforeRun = nullptr;
  CRegistryStore m_settings;
  CRememberedChoices m_choices{m_settings};
  HHOOK m_saveKeyFilter = nullptr;
  CDialogBehaviour m_behaviour;  // last: a run still active is waited for first
};
