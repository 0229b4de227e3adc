#pragma once

#include "dialog/ReportBuffer.h"
#include "engine/Messages.h"
#include "text/CString.h"

// What the main dialog's behaviour (CDialogBehaviour) needs of a window. Each toolkit's dialog
// implements it as a thin view; what happens at start-up, on "Get the result!" and on every
// failure is decided by the behaviour, never by a view.
//
// Threads: every call comes on the window's own thread, except PostRunNotice, which comes on
// the thread of a running analysis.
//
// A run, as a view sees it:
//   EnableInput(false), SetResult(empty)
//   [after about half a second] ShowProgress, UpdateProgress ... (Cancel -> behaviour.Cancel())
//   [the analysis ends] HideProgress (only if shown), then SetResult(report) or ShowMessage,
//   then EnableInput(true)
// A run that ends within that half second does all of it inside OnGetResult.
class CDialogView {
 public:
  using MessageIcon = ::MessageIcon;  // None, Information or Error

  virtual ~CDialogView() = default;

  // Replaces the whole text of the result box. The report is shown decoded as one text: as
  // UTF-8 when report.IsUtf8(), otherwise each byte as Windows-1252; each CR LF is one line
  // break. Moved in: the view keeps it as long as it shows it, without a copy.
  virtual void SetResult(CReportBuffer report) = 0;

  // A modal message box owned by the window, with a single OK button; returns when the user
  // has closed it. Texts are bytes as the report's (UTF-8, else Windows-1252); the caption is
  // never empty.
  virtual void ShowMessage(const CString& text, const CString& caption, MessageIcon icon) = 0;

  // Progress of a run that has lasted about half a second: shown once with a Cancel control
  // (which calls CDialogBehaviour::Cancel), updated with the bytes done out of `total`, and
  // hidden once when the run ends. `total` may be 0 while it is not yet known.
  virtual void ShowProgress() = 0;
  virtual void UpdateProgress(long long done, long long total) = 0;
  virtual void HideProgress() = 0;

  // While a run is active the dialog takes no input but the progress's Cancel: the path box,
  // "Browse", "Get the result!", the window menu and the keys that would end the dialog.
  virtual void EnableInput(bool enabled) = 0;

  // Called on the run's thread, and must not block: the view arranges for its own thread to
  // call CDialogBehaviour::OnRunNotice() soon (Qt: a queued call; Windows: PostMessage to
  // the dialog). Notices may be merged; one more call of OnRunNotice than needed is harmless.
  virtual void PostRunNotice() = 0;

  // The running executable's full path, or the empty text when it cannot be fetched: the
  // stop-word list lies beside it.
  virtual CString GetModuleFileName() const = 0;
  // The executable's file name without its extension: the caption of messages without one.
  virtual CString GetApplicationName() const = 0;
};
