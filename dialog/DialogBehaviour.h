#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "context/Analyses.h"
#include "dialog/AnalysisRun.h"
#include "dialog/DialogView.h"
#include "dialog/ReportBuffer.h"
#include "dialog/ReportSave.h"
#include "dialog/ResultorEngine.h"
#include "engine/DocumentAnalysis.h"
#include "engine/Messages.h"
#include "text/CString.h"

// The main dialog's behaviour, whatever window shows it: start-up, "Get the result!" with its
// run off the window's thread, and every failure, each told to the view (DialogView.h). It
// holds the dialog's engine and so the stop-word list.
class CDialogBehaviour {
 public:
  // `analysis`, when given, stands in for the clause analysis, for tests that need a slow or
  // failing one.
  explicit CDialogBehaviour(CDialogView& view,
                            std::shared_ptr<const DocumentAnalysis> analysis = nullptr);
  // Cancels a run that is still active and waits for it.
  ~CDialogBehaviour();
  CDialogBehaviour(const CDialogBehaviour&) = delete;
  CDialogBehaviour& operator=(const CDialogBehaviour&) = delete;

  // The last step of the dialog's initialisation: loads the stop-word list beside the
  // executable, whose messages come before the dialog is shown.
  void OnInitDialog();
  // "Get the result!" with the path box's text, as the platform's file-name bytes. Ignored
  // while a run is active. Returns once the run has ended, or after CAnalysisRun::kQuietTime
  // with the run still active, taking no input meanwhile.
  void OnGetResult(const CString& path);
  // The progress's Cancel: the run stops soon and leaves the result box empty.
  void Cancel();
  // On the window's thread, after the view's PostRunNotice.
  void OnRunNotice();

  // An analysis of the registry (Analyses.h): "Get the result!" runs it from now on. Made the
  // first time, with the lists it reads beside the executable, whose messages are shown then;
  // kept for later. Not while a run is active, when the dialog takes no input.
  void UseAnalysis(const RegisteredAnalysis& analysis);
  // The analyses that the dialog's check items pick, in registry order; the default has none.
  static std::vector<const RegisteredAnalysis*> AnalysisItems();
  // Item `item` of AnalysisItems() checked, the others not; -1: none, the default analysis.
  void OnAnalysisItem(int item);

  // "Save Report As...": only while a run's report is shown (not a message) and no run is active.
  // Prints the shown report's document, as the analysis that made it reads it, in `format` to
  // `target`, as a run of its own: no input meanwhile, its progress and Cancel after half a
  // second, the result box left as it is; a failure is shown as one message. `format` is one of
  // SaveFormats().
  bool CanSaveReport() const { return !IsRunning() && m_shownAnalysis != nullptr; }
  void OnSaveReport(const CString& target, const SaveFormat& format);

  bool IsRunning() const { return m_run != nullptr; }
  const CResultorEngine& Engine() const { return m_engine; }

 private:
  struct Outcome {
    CReportBuffer report;
    std::optional<Message> failure;
    bool cancelled = false;
    bool keepsResult = false;  // a save: the report on screen stays
  };

  // Starts `work` beside the window, the input off, and waits for it up to the quiet time.
  void StartRun(CAnalysisRun::Work work);
  static DocumentAnalysis::ProgressSink ProgressOf(CRunControl& run);
  // The run's work: never throws, every failure ends in the outcome.
  void Run(const CString& path, CRunControl& run);
  void EndRun();
  // An empty caption is the application's name.
  void Show(const Message& message);

  CDialogView& m_view;
  CString m_applicationName;
  CResultorEngine m_engine;
  // Each made at its first use and kept, as the run may be using it.
  std::map<const RegisteredAnalysis*, std::shared_ptr<const DocumentAnalysis>> m_made;
  Outcome m_outcome;  // written by the run, read once it has ended
  bool m_progressShown = false;
  // The document and analysis of the run, and of the report on screen (none: null).
  CString m_runDocument;
  std::shared_ptr<const DocumentAnalysis> m_runAnalysis;
  CString m_shownDocument;
  std::shared_ptr<const DocumentAnalysis> m_shownAnalysis;
  std::unique_ptr<CAnalysisRun> m_run;  // last: destroyed, and so waited for, first
};
