#pragma once

#include "app/windows/DpiLayout.h"
#include "app/windows/WinApi.h"

// A modal dialog made from a template in the program's resources. The one dialog procedure
// hands each message to the object that runs the dialog; what a dialog does not handle gets the
// dialog manager's default processing, and OK and Cancel end it. Moved to a monitor of another
// DPI, it scales its layout to it.
class CDialog {
 public:
  explicit CDialog(int templateId) : m_templateId(templateId) {}
  virtual ~CDialog() = default;
  CDialog(const CDialog&) = delete;
  CDialog& operator=(const CDialog&) = delete;

  // Runs the dialog over `parent` (none: centred on the screen) until it ends; its result.
  INT_PTR DoModal(HWND parent = nullptr);
  // Shows the dialog over `parent` without a loop of its own; false when it cannot be made.
  bool Create(HWND parent);
  // Ends a dialog made by Create.
  void DestroyWindow();
  HWND GetSafeHwnd() const { return m_hWnd; }

 protected:
  // FALSE when the handler has moved the focus itself.
  virtual BOOL OnInitDialog() { return TRUE; }
  // True when the message was handled; `result` is then the dialog procedure's answer.
  virtual bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result);
  void EndDialog(INT_PTR result);
  HWND GetDlgItem(int id) const { return ::GetDlgItem(m_hWnd, id); }

 private:
  static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void CenterWindow(HWND over);

  int m_templateId;
  HWND m_hWnd = nullptr;
  CDpiLayout m_layout;  // its font outlives the controls that use it
};
