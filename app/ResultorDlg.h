#pragma once

#include <QDialog>
#include <QIcon>
#include <QMessageBox>
#include <memory>

#include "app/ResultorEngine.h"
#include "context/SideList.h"
#include "engine/Messages.h"

class QAction;
class QLineEdit;
class QMenu;
class QPlainTextEdit;

// The main dialog, template IDD_MAIN_DIALOG: path box, "Browse", "Get the result!" and the
// result box. It holds the analysis, whose report fills its result box and whose messages
// come up over it.
class CResultorDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CResultorDlg(QWidget* parent = nullptr);

  const CResultorEngine& Engine() const { return m_engine; }

  // Initialises the dialog (OnInitDialog) the first time it is shown.
  void setVisible(bool visible) override;

 protected:
  // The nested modal loops (message boxes, the open-file dialog, the window menu), kept
  // separate so that tests can answer them without a user.
  virtual void ShowMessageBox(const QString& text, const QString& caption, QMessageBox::Icon icon);
  // The chosen file's full path, or the empty text when the user cancels.
  virtual QString GetOpenFileName();
  // The chosen entry, or nullptr when the menu is dismissed.
  virtual QAction* ExecSystemMenu(QMenu& menu, const QPoint& globalPosition);

  void DoDataExchange();
  void OnInitDialog();
  void OnSysCommand(unsigned id);
  void OnBrowse();
  void OnGetResult();
  // The "Read the whole sentence" item: the context analysis instead of the clause analysis.
  void OnReadWholeSentence(bool checked);
  // The dialog's window menu, created on first use with the entry "Close".
  QMenu* GetSystemMenu();

  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void SetResultText(const CString& text);
  // An empty caption is the application's name.
  void ShowMessage(const Message& message);
  CString GetApplicationName() const;

  void CreateControls();

  CResultorEngine m_engine;
  QLineEdit* m_editDocument = nullptr;
  QPlainTextEdit* m_editResult = nullptr;
  QIcon m_hIcon;
  QMenu* m_systemMenu = nullptr;
  // Loaded the first time the item is checked, then kept while the dialog lives.
  std::shared_ptr<const SideList> m_sides;
  bool m_initialised = false;
};
