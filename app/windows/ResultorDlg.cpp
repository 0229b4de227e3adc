/*
 * Runs the main dialog: a document path box, the result view, Browse and Get Result buttons, and a
 * system menu with About, a checkable list of analyses and Save Report. User actions go to
 * m_behaviour, which calls back through the dialog's view interface to show results, messages and
 * progress and to turn input on or off. A run's news comes from its own thread as posted
 * kRunNoticeMessage messages, which are handled on the window's thread. Ctrl+S is caught by a
 * thread message-filter hook, because the dialog manager otherwise consumes it. m_inputEnabled
 * gates every command while a run is going.
 */
#include "app/windows/ResultorDlg.h"

#include <commdlg.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "app/windows/AboutDlg.h"
#include "app/windows/ModulePath.h"
#include "app/windows/ProgressDlg.h"
#include "app/windows/ReportView.h"
#include "app/windows/WideText.h"
#include "dialog/ReportSave.h"

namespace {

// The filter is a list of NUL-separated pairs, and the literal's own terminating NUL supplies the
// double NUL that ends it.
constexpr wchar_t kOpenFilter[] = L"Text Files (*.txt)\0*.txt\0";
constexpr wchar_t kSaveReportItem[] = L"Save Report As...\tCtrl+S";
constexpr wchar_t kSaveReportTitle[] = L"Save Report As";
// Sent by the dialog to itself when the run has news: the run's thread may not touch windows.
constexpr UINT kRunNoticeMessage = WM_APP + 1;
// Sent by the dialog to itself once it shows, for the document it was given.
constexpr UINT kOpenGivenDocumentMessage = WM_APP + 2;
// Room for any path the system can open, far past MAX_PATH.
constexpr DWORD kOpenPathCapacity = 32768;

HICON LoadMainIconOfSize(int width, int height) {
  return static_cast<HICON>(::LoadImageW(::GetModuleHandleW(nullptr),
                                         MAKEINTRESOURCEW(IDI_MAIN_ICON), IMAGE_ICON, width, height,
                                         LR_DEFAULTCOLOR));
}

HICON LoadMainIcon(int sizeMetricX, int sizeMetricY) {
  return LoadMainIconOfSize(::GetSystemMetrics(sizeMetricX), ::GetSystemMetrics(sizeMetricY));
}

std::wstring WindowText(HWND window) {
  // One extra character leaves room for the terminating NUL. The string is then cut to the count
  // actually copied.
  std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      ::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// The command id of analysis item `item`.
UINT AnalysisItemId(std::size_t item) {
  // For example, item 2 gets ID_SYS_READ_SENTENCE + 2 * ID_SYS_ITEM_STEP. Because OnSysCommand
  // masks the low four bits, these ids reach it intact only while the base and the step keep those
  // bits clear.
  return ID_SYS_READ_SENTENCE + static_cast<UINT>(item) * ID_SYS_ITEM_STEP;
}

UINT MessageBoxIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information:
      return MB_ICONINFORMATION;
    case MessageIcon::Error:
      return MB_ICONERROR;
    // None adds no icon bits, so the box shows no icon.
    case MessageIcon::None:
      break;
  }
  return 0;
}

}  // namespace

CResultorDlg::CResultorDlg(std::wstring givenDocument)
    : CDialog(IDD_MAIN_DIALOG),
      m_hIcon(LoadMainIcon(SM_CXICON, SM_CYICON)),
      m_hSmallIcon(LoadMainIcon(SM_CXSMICON, SM_CYSMICON)),
      m_givenDocument(std::move(givenDocument)),
      m_behaviour(static_cast<CDialogView&>(*this)) {
  // The class must exist before the dialog template creates the result box during DoModal.
  CReportView::Register();
}

CResultorDlg::~CResultorDlg() {
  // The hook is removed before the icons go, and null handles are skipped.
  if (m_saveKeyFilter) ::UnhookWindowsHookEx(m_saveKeyFilter);
  if (m_hSmallIcon) ::DestroyIcon(m_hSmallIcon);
  if (m_hIcon) ::DestroyIcon(m_hIcon);
}

void CResultorDlg::DoDataExchange() {
  m_editResult = GetDlgItem(IDC_RESULT_EDIT);
  m_editDocument = GetDlgItem(IDC_DOCUMENT_EDIT);
}

BOOL CResultorDlg::OnInitDialog() {
  // The control handles are read first, since every later step uses them.
  DoDataExchange();
  AppendSystemMenuItems();
  ::SendMessageW(GetSafeHwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
  // The 16-pixel picture of the same icon, which is sharper than the big one scaled down.
  ::SendMessageW(GetSafeHwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hSmallIcon));
  ::SetFocus(m_editDocument);
  ::DragAcceptFiles(GetSafeHwnd(), TRUE);
  // The hook is limited to this thread, so it sees the messages of every dialog box this thread
  // runs, not just this one.
  m_saveKeyFilter = ::SetWindowsHookExW(WH_MSGFILTER, &CResultorDlg::FilterSaveKey, nullptr,
                                        ::GetCurrentThreadId());
  // Last, so that a message about the list comes before the dialog appears.
  m_behaviour.OnInitDialog();
  // The analysis the last run was left with, once the lists are loaded.
  const int kept = m_choices.AnalysisItem();
  // Every analysis item starts unchecked, so the toggle in OnAnalysisItem checks the kept one.
  if (kept >= 0) OnAnalysisItem(static_cast<UINT>(kept));
  // The given document's run, with its progress or message, comes over the dialog shown.
  if (!m_givenDocument.empty()) ::PostMessageW(GetSafeHwnd(), kOpenGivenDocumentMessage, 0, 0);
  return FALSE;  // the focus is where it belongs
}

void CResultorDlg::AppendSystemMenuItems() {
  HMENU menu = ::GetSystemMenu(GetSafeHwnd(), FALSE);
  if (!menu) return;
  AppendAboutItem(menu);
  // Off until OnInitDialog checks the one the last run was left with.
  ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  const std::vector<const RegisteredAnalysis*> items = CDialogBehaviour::AnalysisItems();
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::wstring text(items[i]->dialogItem.begin(), items[i]->dialogItem.end());
    ::AppendMenuW(menu, MF_STRING | MF_UNCHECKED, AnalysisItemId(i), text.c_str());
  }
  ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  ::AppendMenuW(menu, MF_STRING | MF_GRAYED, ID_SYS_SAVE_REPORT, kSaveReportItem);
}

void CResultorDlg::UpdateSaveItem() {
  if (HMENU menu = ::GetSystemMenu(GetSafeHwnd(), FALSE)) {
    const bool enabled = m_inputEnabled && m_behaviour.CanSaveReport();
    ::EnableMenuItem(menu, ID_SYS_SAVE_REPORT, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
  }
}

// The dialog manager calls the filter (MSGF_DIALOGBOX) for each message of the dialog's loop.
LRESULT CALLBACK CResultorDlg::FilterSaveKey(int code, WPARAM wParam, LPARAM lParam) {
  const auto* message = reinterpret_cast<const MSG*>(lParam);
  // The key must be Ctrl+S without Alt.
  if (code == MSGF_DIALOGBOX && message->message == WM_KEYDOWN && message->wParam == 'S' &&
      ::GetKeyState(VK_CONTROL) < 0 && ::GetKeyState(VK_MENU) >= 0) {
    HWND dialog = ::GetAncestor(message->hwnd, GA_ROOT);
    // Only a root window holding both of this dialog's controls qualifies, so the About and
    // progress dialogs of the same thread keep their keys. Returning TRUE stops the dialog manager
    // from handling the key as well.
    if (dialog && ::GetDlgItem(dialog, IDC_RESULT_EDIT) &&
        ::GetDlgItem(dialog, IDC_DOCUMENT_EDIT)) {
      ::PostMessageW(dialog, WM_COMMAND, ID_SYS_SAVE_REPORT, 0);
      return TRUE;
    }
  }
  return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

void CResultorDlg::AppendAboutItem(HMENU menu) {
  const wchar_t* text = nullptr;
  // With a length of 0 the answer points into the resource itself, which is not NUL-terminated.
  const int length = ::LoadStringW(::GetModuleHandleW(nullptr), IDS_ABOUT_ITEM,
                                   reinterpret_cast<LPWSTR>(&text), 0);
  // If the string is missing or empty, no About item or separator is added.
  if (length <= 0) return;
  const std::wstring item(text, static_cast<std::size_t>(length));
  ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  ::AppendMenuW(menu, MF_STRING, ID_SYS_ABOUT, item.c_str());
}

// Returns true when the message is handled here, with result set where the message has an answer;
// everything else goes to CDialog.
bool CResultorDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
  switch (message) {
    case WM_SYSCOMMAND:
      return OnSysCommand(static_cast<UINT>(wParam));
    case WM_PAINT:
      return OnPaint();
    case WM_QUERYDRAGICON:
      result = reinterpret_cast<INT_PTR>(OnQueryDragIcon());
      return true;
    case WM_COMMAND:
      if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_BROWSE_BUTTON) {
        OnBrowse();
        return true;
      }
      if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_GET_RESULT_BUTTON) {
        OnGetResult();
        return true;
      }
      // From the result box's menu and Ctrl+S.
      if (LOWORD(wParam) == ID_SYS_SAVE_REPORT) {
        OnSaveReport();
        return true;
      }
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        OnOkOrCancel(LOWORD(wParam));
        return true;
      }
      break;
    case kRunNoticeMessage:
      m_behaviour.OnRunNotice();
      return true;
    case WM_DPICHANGED:
      OnDpiChanged(LOWORD(wParam));
      break;  // the dialog layer scales the layout
    case kOpenGivenDocumentMessage:
      OpenDocument(m_givenDocument);
      return true;
    case WM_DROPFILES:
      OnDropFiles(reinterpret_cast<HDROP>(wParam));
      return true;
  }
  return CDialog::OnMessage(message, wParam, lParam, result);
}

// The title bar's and the task switcher's pictures drawn at the new DPI from the icon's own image
// of that size, as Windows would pick them at start on that monitor.
void CResultorDlg::OnDpiChanged(UINT dpi) {
  // The sizes scale the standard 32- and 16-pixel icons. At 144 DPI these are 48 and 24.
  const int big = ::MulDiv(32, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
  const int small = ::MulDiv(16, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
  HICON newIcon = LoadMainIconOfSize(big, big);
  HICON newSmallIcon = LoadMainIconOfSize(small, small);
  // If either image fails to load, the icons already in use are kept and the new one that did load
  // is freed.
  if (!newIcon || !newSmallIcon) {
    if (newIcon) ::DestroyIcon(newIcon);
    if (newSmallIcon) ::DestroyIcon(newSmallIcon);
    return;
  }
  ::SendMessageW(GetSafeHwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(newIcon));
  ::SendMessageW(GetSafeHwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(newSmallIcon));
  ::DestroyIcon(m_hIcon);
  ::DestroyIcon(m_hSmallIcon);
  m_hIcon = newIcon;
  m_hSmallIcon = newSmallIcon;
}

void CResultorDlg::OnOkOrCancel(int id) {
  // While a run is going, Esc or closing cancels the run instead of ending the dialog, and Enter
  // does nothing.
  if (m_inputEnabled) {
    EndDialog(id);
  } else if (id == IDCANCEL) {
    m_behaviour.Cancel();
  }
}

bool CResultorDlg::OnSysCommand(UINT id) {
  // Moving, closing and the other standard commands go to the default processing.
  const UINT command = id & 0xFFF0;
  const std::size_t items = CDialogBehaviour::AnalysisItems().size();
  const bool analysisItem = command >= ID_SYS_READ_SENTENCE && command < AnalysisItemId(items);
  if (command != ID_SYS_ABOUT && command != ID_SYS_SAVE_REPORT && !analysisItem) return false;
  // While a run is going, the dialog's own items are taken as handled but ignored.
  if (!m_inputEnabled) return true;
  if (command == ID_SYS_SAVE_REPORT) {
    OnSaveReport();
    return true;
  }
  if (analysisItem) {
    // The analysis's index is recovered from its id, the inverse of AnalysisItemId.
    OnAnalysisItem((command - ID_SYS_READ_SENTENCE) / ID_SYS_ITEM_STEP);
    return true;
  }
  CAboutDlg about;
  about.DoModal(GetSafeHwnd());
  return true;
}

void CResultorDlg::OnAnalysisItem(UINT item) {
  HMENU menu = ::GetSystemMenu(GetSafeHwnd(), FALSE);
  if (!menu) return;
  // Choosing the checked item again unchecks every item, which passes -1 for no analysis. Choosing
  // another one moves the single check mark to it.
  const bool on = !(::GetMenuState(menu, AnalysisItemId(item), MF_BYCOMMAND) & MF_CHECKED);
  const std::size_t items = CDialogBehaviour::AnalysisItems().size();
  for (std::size_t i = 0; i < items; ++i) {
    const bool checked = on && i == item;
    ::CheckMenuItem(menu, AnalysisItemId(i), MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
  }
  m_behaviour.OnAnalysisItem(on ? static_cast<int>(item) : -1);
  // The choice is stored so that OnInitDialog can restore it on the next run.
  m_choices.KeepAnalysisItem(on ? static_cast<int>(item) : -1);
}

bool CResultorDlg::OnPaint() {
  // Only the minimized window is painted here; otherwise the default painting is used.
  if (!::IsIconic(GetSafeHwnd())) return false;
  PAINTSTRUCT paint;
  HDC dc = ::BeginPaint(GetSafeHwnd(), &paint);
  ::SendMessageW(GetSafeHwnd(), WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
  const int iconWidth = ::GetSystemMetrics(SM_CXICON);
  const int iconHeight = ::GetSystemMetrics(SM_CYICON);
  RECT client;
  ::GetClientRect(GetSafeHwnd(), &client);
  // The icon is centred with rounding. A 36-pixel-wide client and a 32-pixel icon give x = (36 -
  // 32 + 1) / 2 = 2.
  const int x = (client.right - client.left - iconWidth + 1) / 2;
  const int y = (client.bottom - client.top - iconHeight + 1) / 2;
  ::DrawIcon(dc, x, y, m_hIcon);
  ::EndPaint(GetSafeHwnd(), &paint);
  return true;
}

void CResultorDlg::OnBrowse() {
  // The starting folder is derived by m_choices from whatever path is typed in the box now.
  const CString folder = m_choices.BrowseFolder(Utf8Bytes(WindowText(m_editDocument)));
  const std::wstring path = GetOpenFileName(WidenUtf8(folder.View()));
  if (!path.empty()) ::SetWindowTextW(m_editDocument, path.c_str());
}

void CResultorDlg::OnGetResult() {
  const CString path = Utf8Bytes(WindowText(m_editDocument));
  // The path is remembered only when it starts a run, not when the behaviour is already running.
  if (!m_behaviour.IsRunning()) m_choices.KeepDocument(path);
  m_behaviour.OnGetResult(path);
}

void CResultorDlg::OnSaveReport() {
  // The check is repeated here because the Ctrl+S hook and the result box's menu post this command
  // without looking at the state.
  if (!m_inputEnabled || !m_behaviour.CanSaveReport()) return;
  std::size_t format = 0;
  const std::wstring path = GetSaveFileName(format);
  // A cancelled dialog or an out-of-range format saves nothing.
  if (path.empty() || format >= SaveFormats().size()) return;
  m_behaviour.OnSaveReport(Utf8Bytes(path), SaveFormats()[format]);
}

void CResultorDlg::OnDropFiles(HDROP drop) {
  std::wstring path;
  // During a run the dialog takes no input, a drop included.
  if (m_inputEnabled && ::DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0) > 0) {
    path.resize(::DragQueryFileW(drop, 0, nullptr, 0) + 1);
    path.resize(::DragQueryFileW(drop, 0, path.data(), static_cast<UINT>(path.size())));
  }
  ::DragFinish(drop);
  if (!path.empty()) OpenDocument(path);
}

void CResultorDlg::OpenDocument(const std::wstring& path) {
  ::SetWindowTextW(m_editDocument, path.c_str());
  OnGetResult();
}

int CResultorDlg::ShowMessageBox(const std::wstring& text, const std::wstring& caption, UINT type) {
  return ::MessageBoxW(GetSafeHwnd(), text.c_str(), caption.c_str(), type);
}

std::wstring CResultorDlg::GetOpenFileName(const std::wstring& folder) {
  std::wstring path(kOpenPathCapacity, L'\0');
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = GetSafeHwnd();
  dialog.lpstrFilter = kOpenFilter;
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = path.data();
  dialog.nMaxFile = kOpenPathCapacity;
  if (!folder.empty()) dialog.lpstrInitialDir = folder.c_str();
  // The overwrite prompt does nothing on an open dialog; the read-only box is of no use here.
  dialog.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER | OFN_ENABLESIZING;
  if (!::GetOpenFileNameW(&dialog)) return std::wstring();
  // The returned buffer is cut at the first NUL.
  path.resize(path.find(L'\0'));
  return path;
}

std::wstring CResultorDlg::GetSaveFileName(std::size_t& format) {
  std::wstring filter;
  for (const SaveFormat& save : SaveFormats()) {
    // Each pair is a type's description and its pattern. The NUL that c_str adds after the last
    // pair ends the list.
    filter.append(save.fileType.begin(), save.fileType.end()).push_back(L'\0');
    filter.append(save.pattern.begin(), save.pattern.end()).push_back(L'\0');
  }
  std::wstring path(kOpenPathCapacity, L'\0');
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = GetSafeHwnd();
  dialog.lpstrFilter = filter.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = path.data();
  dialog.nMaxFile = kOpenPathCapacity;
  dialog.lpstrTitle = kSaveReportTitle;
  dialog.Flags =
      OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_EXPLORER | OFN_ENABLESIZING;
  if (!::GetSaveFileNameW(&dialog)) return std::wstring();
  path.resize(path.find(L'\0'));
  // The filter index counts from 1, so 1 becomes format 0.
  format = dialog.nFilterIndex > 0 ? dialog.nFilterIndex - 1 : 0;
  // The type's extension for a name typed without one.
  const std::size_t name = path.find_last_of(L"\\/") + 1;
  if (format < SaveFormats().size() && path.find(L'.', name) == std::wstring::npos) {
    const std::string_view extension = SaveFormats()[format].extension;
    path += L'.';
    path.append(extension.begin(), extension.end());
  }
  return path;
}

void CResultorDlg::SetResult(CReportBuffer report) {
  CReportView::FromHandle(m_editResult)->SetReport(std::move(report));
}

void CResultorDlg::ShowMessage(const CString& text, const CString& caption, MessageIcon icon) {
  ShowMessageBox(ReportDisplayText(CReportBuffer(text.View())),
                 ReportDisplayText(CReportBuffer(caption.View())), MB_OK | MessageBoxIcon(icon));
}

void CResultorDlg::ShowProgress() {
  // The progress window's cancel button reaches the behaviour through this callback.
  m_progress = std::make_unique<CProgressDlg>([this] { m_behaviour.Cancel(); });
  // If the window cannot be created, no progress is shown and UpdateProgress and HideProgress do
  // nothing.
  if (!m_progress->Create(GetSafeHwnd())) m_progress.reset();
}

void CResultorDlg::UpdateProgress(long long done, long long total) {
  if (m_progress) m_progress->SetProgress(done, total);
}

void CResultorDlg::HideProgress() {
  if (!m_progress) return;
  m_progress->DestroyWindow();
  m_progress.reset();
}

void CResultorDlg::EnableInput(bool enabled) {
  // Repeated calls with the same state change nothing, so the focus saved at the start of a run is
  // not overwritten.
  if (enabled == m_inputEnabled) return;
  m_inputEnabled = enabled;
  // The focus is saved before the controls are disabled, since a disabled control loses it.
  if (!enabled) m_focusBeforeRun = ::GetFocus();
  for (HWND control :
       {m_editDocument, GetDlgItem(IDC_BROWSE_BUTTON), GetDlgItem(IDC_GET_RESULT_BUTTON)}) {
    ::EnableWindow(control, enabled);
  }
  if (HMENU menu = ::GetSystemMenu(GetSafeHwnd(), FALSE)) {
    const UINT state = MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED);
    ::EnableMenuItem(menu, ID_SYS_ABOUT, state);
    const std::size_t items = CDialogBehaviour::AnalysisItems().size();
    for (std::size_t i = 0; i < items; ++i) ::EnableMenuItem(menu, AnalysisItemId(i), state);
  }
  // The Save item is enabled only when input is enabled and the behaviour can save a report.
  if (enabled && m_focusBeforeRun) ::SetFocus(m_focusBeforeRun);
  UpdateSaveItem();
}

// On the run's thread: a posted message never waits for the window's thread.
void CResultorDlg::PostRunNotice() { ::PostMessageW(GetSafeHwnd(), kRunNoticeMessage, 0, 0); }

CString CResultorDlg::GetModuleFileName() const { return Utf8Bytes(ModuleFileName()); }

CString CResultorDlg::GetApplicationName() const { return Utf8Bytes(BaseNameOf(ModuleFileName())); }
