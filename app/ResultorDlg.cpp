#include "app/ResultorDlg.h"

#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QUrl>
#include <algorithm>
#include <array>

#include "app/AboutDlg.h"
#include "app/AccessibleNames.h"
#include "app/DialogUnits.h"
#include "app/MainIcon.h"
#include "app/MessageText.h"
#include "app/ReportText.h"
#include "app/ReportView.h"
#include "app/StringTable.h"
#include "dialog/DialogLayout.h"
#include "dialog/ProgressPerMille.h"
#include "dialog/ReportSave.h"
#include "dialog/Resource.h"

namespace {

constexpr char kOpenFilter[] = "Text Files (*.txt)";
constexpr char kClose[] = "Close";
constexpr char kCancel[] = "Cancel";
constexpr char kSaveReportItem[] = "Save Report As...";
constexpr char kSaveReportTitle[] = "Save Report As";

enum class ControlKind { PathBox, PushButton, StaticText, ResultBox };

struct ControlTemplate {
  ControlKind kind;
  const char* name;
  const char* text;
  QRect units;
};

// Template order, which is also the tab order.
constexpr std::array kControls = {
    ControlTemplate{ControlKind::PathBox, "IDC_DOCUMENT_EDIT", "", QRect(DOCUMENT_EDIT_PLACE)},
    ControlTemplate{ControlKind::PushButton, "IDC_BROWSE_BUTTON", BROWSE_BUTTON_TEXT,
                    QRect(BROWSE_BUTTON_PLACE)},
    ControlTemplate{ControlKind::StaticText, "IDC_STATIC", DOCUMENT_LABEL_TEXT,
                    QRect(DOCUMENT_LABEL_PLACE)},
    ControlTemplate{ControlKind::PushButton, "IDC_GET_RESULT_BUTTON", GET_RESULT_BUTTON_TEXT,
                    QRect(GET_RESULT_BUTTON_PLACE)},
    ControlTemplate{ControlKind::ResultBox, "IDC_RESULT_EDIT", "", QRect(RESULT_EDIT_PLACE)},
};

QWidget* CreateControl(const ControlTemplate& control, QWidget* parent) {
  const QString text = QString::fromLatin1(control.text);
  switch (control.kind) {
    case ControlKind::PathBox: {
      auto* edit = new QLineEdit(parent);
      edit->setAcceptDrops(false);  // a dropped file goes to the dialog, which takes its path
      return edit;
    }
    case ControlKind::PushButton: {
      // Not auto-default: the dialog has no default button, and Enter on a focused button is
      // handled by the dialog's key handling.
      auto* button = new QPushButton(text, parent);
      button->setAutoDefault(false);
      return button;
    }
    case ControlKind::StaticText: {
      auto* label = new QLabel(text, parent);
      label->setTextFormat(Qt::PlainText);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      return label;
    }
    case ControlKind::ResultBox: {
      auto* view = new CReportView(parent);
      view->setAcceptDrops(false);
      return view;
    }
  }
  return nullptr;
}

// The first local file among the dropped items, in the platform's notation; empty if none.
QString DroppedFilePath(const QMimeData* data) {
  if (!data || !data->hasUrls()) return QString();
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) return QDir::toNativeSeparators(url.toLocalFile());
  }
  return QString();
}

QMessageBox::Icon MessageBoxIcon(CDialogView::MessageIcon icon) {
  switch (icon) {
    case CDialogView::MessageIcon::Information:
      return QMessageBox::Information;
    case CDialogView::MessageIcon::Error:
      return QMessageBox::Critical;
    case CDialogView::MessageIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

CResultorDlg::CResultorDlg(QString givenDocument, QWidget* parent)
    : QDialog(parent),
      m_hIcon(LoadMainIcon()),
      m_givenDocument(std::move(givenDocument)),
      m_behaviour(static_cast<CDialogView&>(*this)) {
  setObjectName(QStringLiteral("IDD_MAIN_DIALOG"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setWindowTitle(QString::fromLatin1(MAIN_DIALOG_CAPTION));
  setFont(DialogFont());
  setAcceptDrops(true);
  CreateControls();
  DoDataExchange();
  connect(findChild<QPushButton*>(QStringLiteral("IDC_BROWSE_BUTTON")), &QPushButton::clicked, this,
          &CResultorDlg::OnBrowse);
  connect(findChild<QPushButton*>(QStringLiteral("IDC_GET_RESULT_BUTTON")), &QPushButton::clicked,
          this, &CResultorDlg::OnGetResult);
}

void CResultorDlg::CreateControls() {
  const DialogBaseUnits base = BaseUnitsOf(font());
  setFixedSize(MapDialogSize(QSize(MAIN_DIALOG_SIZE), base));
  QWidget* previous = nullptr;
  for (const ControlTemplate& control : kControls) {
    QWidget* widget = CreateControl(control, this);
    widget->setObjectName(QString::fromLatin1(control.name));
    widget->setGeometry(MapDialogRect(control.units, base));
    if (previous && widget->focusPolicy() != Qt::NoFocus) setTabOrder(previous, widget);
    if (widget->focusPolicy() != Qt::NoFocus) previous = widget;
  }
  // The label names the path box to screen readers; without a "&" it gives it no mnemonic.
  findChild<QLabel*>()->setBuddy(findChild<QLineEdit*>(QStringLiteral("IDC_DOCUMENT_EDIT")));
}

CResultorDlg::~CResultorDlg() = default;

void CResultorDlg::DoDataExchange() {
  m_editResult = findChild<CReportView*>(QStringLiteral("IDC_RESULT_EDIT"));
  m_editDocument = findChild<QLineEdit*>(QStringLiteral("IDC_DOCUMENT_EDIT"));
}

void CResultorDlg::setVisible(bool visible) {
  if (visible && !m_initialised) {
    m_initialised = true;
    OnInitDialog();
  }
  QDialog::setVisible(visible);
}

void CResultorDlg::OnInitDialog() {
  if (QMenu* menu = GetSystemMenu()) {
    CString aboutItem;
    if (LoadString(aboutItem, IDS_ABOUT_ITEM)) {
      menu->addSeparator();
      menu->addAction(DecodeReportText(aboutItem))->setData(ID_SYS_ABOUT);
    }
    // At most one is checked: the one of the last run, once the lists are loaded.
    menu->addSeparator();
    auto* group = new QActionGroup(menu);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    unsigned id = ID_SYS_READ_SENTENCE;
    for (const RegisteredAnalysis* analysis : CDialogBehaviour::AnalysisItems()) {
      QAction* item = menu->addAction(QString::fromLatin1(
          analysis->dialogItem.data(), static_cast<qsizetype>(analysis->dialogItem.size())));
      item->setData(id);
      id += ID_SYS_ITEM_STEP;
      item->setCheckable(true);
      group->addAction(item);
      connect(item, &QAction::toggled, this, &CResultorDlg::OnAnalysisItem);
      m_analysisItems.push_back(item);
    }
    menu->addSeparator();
    m_saveItem = menu->addAction(QString::fromLatin1(kSaveReportItem));
    m_saveItem->setData(ID_SYS_SAVE_REPORT);
    // Shown in the menu; the dialog's own shortcut below is what takes the key.
    m_saveItem->setShortcut(QKeySequence::Save);
    m_saveItem->setShortcutContext(Qt::WidgetShortcut);
    m_saveItem->setEnabled(false);
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this,
            &CResultorDlg::OnSaveReport);
  }
  setWindowIcon(m_hIcon);
  m_editDocument->setFocus();
  // Last, so that a message about the list comes before the dialog appears.
  m_behaviour.OnInitDialog();
  const int kept = m_choices.AnalysisItem();
  if (kept >= 0 && static_cast<std::size_t>(kept) < m_analysisItems.size()) {
    m_analysisItems[static_cast<std::size_t>(kept)]->setChecked(true);
  }
  // The given document's run, with its progress or message, comes over the dialog shown.
  if (!m_givenDocument.isEmpty()) {
    QMetaObject::invokeMethod(
        this, [this] { OpenDocument(m_givenDocument); }, Qt::QueuedConnection);
  }
}

void CResultorDlg::OpenDocument(const QString& path) {
  m_editDocument->setText(path);
  OnGetResult();
}

QMenu* CResultorDlg::GetSystemMenu() {
  if (!m_systemMenu) {
    m_systemMenu = new QMenu(this);
    m_systemMenu->addAction(QString::fromLatin1(kClose))->setData(ID_SYS_CLOSE);
  }
  return m_systemMenu;
}

void CResultorDlg::OnSysCommand(unsigned id) {
  if ((id & 0xFFF0) == ID_SYS_ABOUT) {
    CAboutDlg about(this);
    about.exec();
  } else if ((id & 0xFFF0) == ID_SYS_SAVE_REPORT) {
    OnSaveReport();
  } else if ((id & 0xFFF0) == ID_SYS_CLOSE) {
    close();  // as the close box: the dialog ends with Cancel
  }
}

void CResultorDlg::OnBrowse() {
  const CString folder = m_choices.BrowseFolder(FileNameBytes(m_editDocument->text()));
  const QString path = GetOpenFileName(FileNameText(folder));
  if (!path.isEmpty()) m_editDocument->setText(path);
}

void CResultorDlg::OnGetResult() {
  const CString path = FileNameBytes(m_editDocument->text());
  if (!m_behaviour.IsRunning()) m_choices.KeepDocument(path);
  m_behaviour.OnGetResult(path);
}

void CResultorDlg::OnSaveReport() {
  if (!m_inputEnabled || !m_behaviour.CanSaveReport()) return;
  std::size_t format = 0;
  const QString path = GetSaveFileName(format);
  if (path.isEmpty() || format >= SaveFormats().size()) return;
  m_behaviour.OnSaveReport(FileNameBytes(path), SaveFormats()[format]);
}

// While the group moves the check from one item to another, each step is told; the last leaves
// the one checked.
void CResultorDlg::OnAnalysisItem() {
  int checked = -1;
  for (std::size_t i = 0; i < m_analysisItems.size(); ++i) {
    if (m_analysisItems[i]->isChecked()) checked = static_cast<int>(i);
  }
  m_behaviour.OnAnalysisItem(checked);
  m_choices.KeepAnalysisItem(checked);
}

void CResultorDlg::keyPressEvent(QKeyEvent* event) {
  if (!m_inputEnabled) {
    // During a run Escape is the progress's Cancel, and nothing else ends the dialog.
    if (event->key() == Qt::Key_Escape) m_behaviour.Cancel();
    return;
  }
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const bool plain = !event->modifiers() ||
                     (event->modifiers() == Qt::KeypadModifier && event->key() == Qt::Key_Enter);
  const bool menuKey = (event->key() == Qt::Key_Menu && !event->modifiers()) ||
                       (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
  if (menuKey) {
    OpenMenuFromKeyboard();
    return;
  }
  if (enter && plain) {
    // Enter clicks a focused push button; anywhere else it is the OK command.
    if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
      button->click();
    } else {
      accept();
    }
    return;
  }
  QDialog::keyPressEvent(event);  // Escape: Cancel
}

void CResultorDlg::closeEvent(QCloseEvent* event) {
  if (m_inputEnabled) {
    QDialog::closeEvent(event);
    return;
  }
  // The close box during a run cancels the run; the dialog stays, as it takes no other input.
  event->ignore();
  m_behaviour.Cancel();
}

// The window manager owns the title bar's window menu, so the dialog's own entries live in
// its context menu.
void CResultorDlg::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = GetSystemMenu();
  if (!menu || !m_inputEnabled) return;
  if (m_saveItem) m_saveItem->setEnabled(m_behaviour.CanSaveReport());
  if (QAction* chosen = ExecSystemMenu(*menu, event->globalPos())) {
    OnSysCommand(chosen->data().toUInt());
  }
}

// Shift+F10 and the Menu key: a text box's own edit menu where the focus is in one, else the
// dialog's menu, over the focused control.
void CResultorDlg::OpenMenuFromKeyboard() {
  QWidget* focus = focusWidget() ? focusWidget() : this;
  const QPoint local = focus->rect().center();
  QContextMenuEvent event(QContextMenuEvent::Keyboard, local, focus->mapToGlobal(local));
  if (focus == m_editDocument || focus == m_editResult) {
    QApplication::sendEvent(focus, &event);
    return;
  }
  contextMenuEvent(&event);
}

void CResultorDlg::dragEnterEvent(QDragEnterEvent* event) {
  if (m_inputEnabled && !DroppedFilePath(event->mimeData()).isEmpty()) {
    event->acceptProposedAction();
  }
}

void CResultorDlg::dropEvent(QDropEvent* event) {
  const QString path = DroppedFilePath(event->mimeData());
  if (!m_inputEnabled || path.isEmpty()) return;
  event->acceptProposedAction();
  OpenDocument(path);
}

void CResultorDlg::ShowMessageBox(const QString& text, const QString& caption,
                                  QMessageBox::Icon icon) {
  QMessageBox box(icon, caption, QString(), QMessageBox::Ok, this);
  box.setTextFormat(Qt::PlainText);
  // Half the screen leaves room for the icon, the margins and the box's own frame.
  const int width = (screen() ? screen()->availableGeometry().width() : 640) / 2;
  box.setText(FitMessageToWidth(text, QFontMetrics(box.font()), width));
  box.exec();
}

QString CResultorDlg::GetOpenFileName(const QString& folder) {
  const QString path =
      QFileDialog::getOpenFileName(this, QString(), folder, QString::fromLatin1(kOpenFilter));
  return QDir::toNativeSeparators(path);
}

QString CResultorDlg::GetSaveFileName(std::size_t& format) {
  QFileDialog dialog(this, QString::fromLatin1(kSaveReportTitle));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  QStringList types;
  for (const SaveFormat& save : SaveFormats()) {
    types << QString::fromLatin1(save.fileType.data(), qsizetype(save.fileType.size()));
  }
  dialog.setNameFilters(types);
  // A name typed without an extension gets the chosen type's.
  const auto useType = [&dialog, types](const QString& type) {
    const auto index = std::size_t(std::max<qsizetype>(0, types.indexOf(type)));
    const std::string_view extension = SaveFormats()[index].extension;
    dialog.setDefaultSuffix(QString::fromLatin1(extension.data(), qsizetype(extension.size())));
  };
  useType(types.front());
  connect(&dialog, &QFileDialog::filterSelected, &dialog, useType);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  format = std::size_t(std::max<qsizetype>(0, types.indexOf(dialog.selectedNameFilter())));
  return QDir::toNativeSeparators(dialog.selectedFiles().front());
}

QAction* CResultorDlg::ExecSystemMenu(QMenu& menu, const QPoint& globalPosition) {
  return menu.exec(globalPosition);
}

void CResultorDlg::SetResult(CReportBuffer report) { m_editResult->SetReport(std::move(report)); }

void CResultorDlg::ShowMessage(const CString& text, const CString& caption, MessageIcon icon) {
  // A message during an analysis must not show the busy cursor.
  const bool busy = QApplication::overrideCursor() != nullptr;
  if (busy) QApplication::setOverrideCursor(Qt::ArrowCursor);
  ShowMessageBox(DecodeReportText(text), DecodeReportText(caption), MessageBoxIcon(icon));
  if (busy) QApplication::restoreOverrideCursor();
}

void CResultorDlg::ShowProgress() {
  // Window-modal: while it shows, the dialog takes no input but its Cancel.
  m_progress = new QProgressDialog(QString(), QString::fromLatin1(kCancel), 0, 0, this);
  m_progress->setWindowTitle(QString::fromLatin1(MAIN_DIALOG_CAPTION));
  m_progress->setWindowModality(Qt::WindowModal);
  m_progress->setAutoReset(false);
  m_progress->setAutoClose(false);
  m_progress->setMinimumDuration(0);
  auto* bar = new QProgressBar(m_progress);
  bar->setAccessibleName(QString::fromLatin1(kProgressBarName));
  m_progress->setBar(bar);
  auto* message = new QLabel(m_progress);
  message->setAccessibleName(QString::fromLatin1(kProgressMessageName));
  m_progress->setLabel(message);
  connect(m_progress, &QProgressDialog::canceled, this, [this] { m_behaviour.Cancel(); });
  m_progress->show();
}

void CResultorDlg::UpdateProgress(long long done, long long total) {
  if (!m_progress) return;
  const int perMille = ProgressPerMille(done, total);
  if (perMille < 0) return;
  m_progress->setRange(0, 1000);
  m_progress->setValue(perMille);
}

void CResultorDlg::HideProgress() {
  if (!m_progress) return;
  m_progress->hide();
  m_progress->deleteLater();
  m_progress = nullptr;
}

void CResultorDlg::EnableInput(bool enabled) {
  if (enabled == m_inputEnabled) return;
  m_inputEnabled = enabled;
  const std::array<QWidget*, 3> controls = {
      m_editDocument, findChild<QWidget*>(QStringLiteral("IDC_BROWSE_BUTTON")),
      findChild<QWidget*>(QStringLiteral("IDC_GET_RESULT_BUTTON"))};
  if (!enabled) {
    m_focusBeforeRun = focusWidget();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Straight to the one control left enabled: a disabled control would hand the focus on to
    // the next one, and each step would be a focus event for a screen reader.
    if (std::find(controls.begin(), controls.end(), focusWidget()) != controls.end()) {
      m_editResult->setFocus(Qt::OtherFocusReason);
    }
  }
  for (QWidget* control : controls) control->setEnabled(enabled);
  if (enabled) {
    QApplication::restoreOverrideCursor();
    if (m_focusBeforeRun) m_focusBeforeRun->setFocus();
  }
}

// On the run's thread: the notice is queued to the dialog's own thread.
void CResultorDlg::PostRunNotice() {
  QMetaObject::invokeMethod(
      this, [this] { m_behaviour.OnRunNotice(); }, Qt::QueuedConnection);
}

CString CResultorDlg::GetModuleFileName() const {
  return FileNameBytes(QCoreApplication::applicationFilePath());
}

CString CResultorDlg::GetApplicationName() const {
  return FileNameBytes(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
}
