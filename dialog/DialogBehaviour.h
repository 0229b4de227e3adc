#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/ResultorEngine.h"
#include "context/SideList.h"
#include "dialog/AnalysisRun.h"
#include "dialog/DialogView.h"
#include "dialog/ReportBuffer.h"
#include "engine/GameAnalysis.h"
#include "engine/Messages.h"
#include "text/CString.h"

// The main dialog's behaviour, whatever window shows it: start-up, "Get the result!" with its
// run off the window's thread, and every failure, each told to the view (DialogView.h). It
// holds the dialog's engine and so the stop-word list.
class CDialogBehaviour {
 public:
  // One document's analysis, on the run's thread: each game to the sink, or the failure.
  using Analysis = std::function<std::optional<Message>(const CString& path, CRunControl& run,
                                                        const GameAnalysis::GameSink& onGame)>;

  // `analysis` stands in for the engine's, for tests that need a slow or failing one.
  explicit CDialogBehaviour(CDialogView& view, Analysis analysis = Analysis());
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

  // The "Read the whole sentence" item: on, the context analysis with the side list beside the
  // executable, read the first time (a list read in part is told of); off, the clause analysis
  // again. Not while a run is active, when the dialog takes no input.
  void SetReadWholeSentence(bool on);

  bool IsRunning() const { return m_run != nullptr; }
  const CResultorEngine& Engine() const { return m_engine; }

 private:
  struct Outcome {
    CReportBuffer report;
    std::optional<Message> failure;
    bool cancelled = false;
  };

  // The run's work: never throws, every failure ends in the outcome.
  void Run(const CString& path, CRunControl& run);
  void EndRun();
  // An empty caption is the application's name.
  void Show(const Message& message);
  std::optional<Message> AnalyseDocument(const CString& path, CRunControl& run,
                                         const GameAnalysis::GameSink& onGame) const;

  CDialogView& m_view;
  CString m_applicationName;
  CResultorEngine m_engine;
  std::shared_ptr<const SideList> m_sides;  // read at the item's first use, kept for the run
  Analysis m_analysis;
  Outcome m_outcome;  // written by the run, read once it has ended
  bool m_progressShown = false;
  std::unique_ptr<CAnalysisRun> m_run;  // last: destroyed, and so waited for, first
};
