#pragma once

#include <string>

#include "app/Resource.h"
#include "app/windows/Dialog.h"
#include "engine/ResultorEngine.h"

// The main dialog, template IDD_MAIN_DIALOG: path box, "Browse", "Get the result!" and the
// result box. It owns the analysis, so ProcessDocument fills its result box and its messages
// come up over it.
class CResultorDlg : public CDialog, private CResultOwner, public CResultorEngine {
 public:
  CResultorDlg();
  ~CResultorDlg() override;

 protected:
  BOOL OnInitDialog() override;
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;

  // Each answers whether it handled the message; what it leaves gets the default processing.
  bool OnSysCommand(UINT id);
  bool OnPaint();
  HICON OnQueryDragIcon() const { return m_hIcon; }
  void OnBrowse();
  void OnGetResult();

  // The nested modal loops that ask the user, kept apart so that tests can answer them.
  virtual int ShowMessageBox(const std::wstring& text, const std::wstring& caption, UINT type);
  // The chosen file's full path, or the empty text when the user cancels.
  virtual std::wstring GetOpenFileName();

  HWND m_editDocument = nullptr;
  HWND m_editResult = nullptr;
  HICON m_hIcon = nullptr;
  HICON m_hSmallIcon = nullptr;

 private:
  void SetResultText(const CString& text) override;
  void ShowMessage(const CString& text, const CString& caption, MessageIcon icon) override;
  CString GetModuleFileName() const override;
  CString GetApplicationName() const override;

  void DoDataExchange();
  void AppendAboutItem();
};
