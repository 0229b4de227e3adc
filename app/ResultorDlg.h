#pragma once

#include <QDialog>
#include <QIcon>
#include <QMessageBox>
#include <QPointer>
#include <memory>
#include <vector>

#include "app/SettingsStore.h"
#include "dialog/DialogBehaviour.h"
#include "dialog/DialogView.h"
#include "dialog/RememberedChoices.h"

class QAction;
class QLineEdit;
class QMenu;
class QProgressDialog;
class CReportView;

// The main dialog, template IDD_MAIN_DIALOG: path box, "Browse", "Get the result!" and the
// result box. A view over the dialog's behaviour, which holds the analysis: the behaviour
// decides, the dialog shows.
class CResultorDlg : public QDialog, private CDialogView {
  Q_OBJECT

 public:
  // `givenDocument`, when not empty, is put in the path box and analysed once the dialog shows
  // (a file named on the command line, as the desktop's "Open with" gives it).
  explicit CResultorDlg(QString givenDocument = QString(), QWidget* parent = nullptr);
  ~CResultorDlg() override;

  // Initialises the dialog (OnInitDialog) the first time it is shown.
  void setVisible(bool visible) override;

  const CResultorEngine& Engine() const { return m_behaviour.Engine(); }
  bool IsAnalysing() const { return m_behaviour.IsRunning(); }

 protected:
  // The nested modal loops (message boxes, the open-file dialog, the window menu), kept
  // separate so that tests can answer them without a user.
  virtual void ShowMessageBox(const QString& text, const QString& caption, QMessageBox::Icon icon);
  // The chosen file's full path, or the empty text when the user cancels; the dialog opens at
  // `folder`, or where the system likes when it is empty.
  virtual QString GetOpenFileName(const QString& folder);
  // The file to save the report in and the index of its type in SaveFormats(), or the empty
  // text when the user cancels.
  virtual QString GetSaveFileName(std::size_t& format);
  // The chosen entry, or nullptr when the menu is dismissed.
  virtual QAction* ExecSystemMenu(QMenu& menu, const QPoint& globalPosition);

  void DoDataExchange();
  void OnInitDialog();
  void OnSysCommand(unsigned id);
  void OnBrowse();
  void OnGetResult();
  // "Save Report As..." (Ctrl+S): the report on screen into a file the user names.
  void OnSaveReport();
  // An analysis's check item ("Read the whole sentence") was checked or unchecked.
  void OnAnalysisItem();
  // The dialog's window menu, created on first use with the entry "Close".
  QMenu* GetSystemMenu();

  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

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

  void CreateControls();
  void OpenMenuFromKeyboard();
  // Puts `path` in the path box and gets its result.
  void OpenDocument(const QString& path);

  QLineEdit* m_editDocument = nullptr;
  CReportView* m_editResult = nullptr;
  QIcon m_hIcon;
  QString m_givenDocument;
  QMenu* m_systemMenu = nullptr;
  std::vector<QAction*> m_analysisItems;  // as CDialogBehaviour::AnalysisItems() lists them
  QAction* m_saveItem = nullptr;
  bool m_initialised = false;
  bool m_inputEnabled = true;
  QPointer<QWidget> m_focusBeforeRun;
  QPointer<QProgressDialog> m_progress;
  CQtSettingsStore m_settings;
  CRememberedChoices m_choices{m_settings};
  CDialogBehaviour m_behaviour;  // last: its run ends before the controls go
};
