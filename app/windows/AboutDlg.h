#pragma once

#include "app/windows/Dialog.h"
#include "dialog/Resource.h"

// The About box, template IDD_ABOUT_DIALOG: all of it is in the template.
class CAboutDlg : public CDialog {
 public:
  CAboutDlg() : CDialog(IDD_ABOUT_DIALOG) {}
};
