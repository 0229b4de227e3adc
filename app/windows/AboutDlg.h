#pragma once

#include "dialog/Resource.h"
#include "app/windows/Dialog.h"

// The About box, template IDD_ABOUT_DIALOG: all of it is in the template.
class CAboutDlg : public CDialog {
 public:
  CAboutDlg() : CDialog(IDD_ABOUT_DIALOG) {}
};
