/*
 * Drives the dialog through its runs. A click turns input off and starts the work in a
 * `CAnalysisRun`. The run is ended at once if it finishes within the quiet time; otherwise a later
 * run notice on the window's thread ends it. The work writes only `m_outcome`, which `EndRun`
 * reads after destroying the run and so waiting for its threads. The run's document and analysis
 * become the shown ones only when a report lands, and only then can the report be saved.
 */
#include "dialog/DialogBehaviour.h"

#include <new>
#include <utility>

#include "context/SideList.h"
#include "dialog/ReportSink.h"

CDialogBehaviour::CDialogBehaviour(CDialogView& view,
                                   std::shared_ptr<const DocumentAnalysis> analysis)
    : m_view(view), m_applicationName(view.GetApplicationName()) {
  if (analysis) m_engine.UseAnalysis(std::move(analysis));
}

CDialogBehaviour::~CDialogBehaviour() = default;

void CDialogBehaviour::OnInitDialog() {
  for (const Message& message : m_engine.LoadStopWords(m_view.GetModuleFileName())) {
    Show(message);
  }
}

void CDialogBehaviour::OnGetResult(const CString& path) {
  if (IsRunning()) return;
  if (path.IsEmpty()) {
    Show({kEnterFilenameText, CString(), MessageIcon::None});
    return;
  }
  m_view.EnableInput(false);
  // The old report and its analysis are cleared first, so a failed or cancelled run leaves nothing
  // that can be saved.
  m_view.SetResult(CReportBuffer());
  m_shownAnalysis = nullptr;
  m_runDocument = path;
  // Taken at the start, so the report, once shown, is paired with the analysis that made it.
  m_runAnalysis = m_engine.Analysis();
  StartRun([this, path](CRunControl& run) { Run(path, run); });
}

void CDialogBehaviour::OnSaveReport(const CString& target, const SaveFormat& format) {
  if (!CanSaveReport()) return;
  m_view.EnableInput(false);
  // The shown analysis and document are copied into the work, while `format` is captured by
  // reference and so must stay alive until the run ends.
  StartRun([this, target, &format, analysis = m_shownAnalysis,
            document = m_shownDocument](CRunControl& run) {
    std::optional<Message> failure =
        SaveReport(*analysis, document, format, target, ProgressOf(run));
    // `keepsResult` makes `EndRun` leave the result box and the shown report as they are.
    m_outcome.keepsResult = true;
    m_outcome.cancelled = run.IsCancelled();
    if (!m_outcome.cancelled) m_outcome.failure = std::move(failure);
  });
}

void CDialogBehaviour::StartRun(CAnalysisRun::Work work) {
  m_outcome = Outcome();
  m_progressShown = false;
  // The notice is posted from the run's threads; `OnRunNotice` then handles it on the window's
  // thread.
  m_run = std::make_unique<CAnalysisRun>(std::move(work), [this] { m_view.PostRunNotice(); });
  // As a one-thread program would, a short run puts its report or message in place before the
  // click returns; only a longer one goes back to the window's loop and shows its progress.
  if (m_run->WaitQuietTime()) EndRun();
}

void CDialogBehaviour::Cancel() {
  if (m_run) m_run->Cancel();
}

void CDialogBehaviour::OnRunNotice() {
  if (!m_run) return;
  if (m_run->HasEnded()) {
    EndRun();
    return;
  }
  if (!m_run->IsPastQuietTime()) return;
  if (!m_progressShown) {
    m_progressShown = true;
    m_view.ShowProgress();
  }
  m_view.UpdateProgress(m_run->Control().Done(), m_run->Control().Total());
}

void CDialogBehaviour::EndRun() {
  // Resetting waits for the run's threads, so `m_outcome` is no longer written once it is read
  // below; it also makes `IsRunning` false.
  m_run.reset();
  if (m_progressShown) m_view.HideProgress();
  Outcome outcome = std::move(m_outcome);
  m_outcome = Outcome();
  // A failure is shown instead of any report, and a cancelled run or a save changes nothing on
  // screen.
  if (outcome.failure) {
    Show(*outcome.failure);
  } else if (!outcome.cancelled && !outcome.keepsResult) {
    m_view.SetResult(std::move(outcome.report));
    m_shownDocument = m_runDocument;
    m_shownAnalysis = m_runAnalysis;
  }
  m_view.EnableInput(true);
}

void CDialogBehaviour::UseAnalysis(const RegisteredAnalysis& analysis) {
  try {
    // `operator[]` adds a null entry for an analysis seen for the first time, so a null `made`
    // means it must be made now.
    std::shared_ptr<const DocumentAnalysis> made = m_made[&analysis];
    if (!made) {
      MadeAnalysis fresh = analysis.make({m_engine.StopWords(), m_view.GetModuleFileName()});
      for (const Message& message : fresh.messages) Show(message);
      made = std::move(fresh.analysis);
      // Once memory ran out, the next switch reads the lists again.
      if (!fresh.outOfMemory) m_made[&analysis] = made;
    }
    // When making failed, the analysis in use stays as it was.
    if (made) m_engine.UseAnalysis(std::move(made));
  } catch (const std::bad_alloc&) {
    // The lists tell of their own loading; this is memory running out around it.
    Show({SideListMemoryText(SideListBeside(m_view.GetModuleFileName())), CString(),
          MessageIcon::Error});
  }
}

std::vector<const RegisteredAnalysis*> CDialogBehaviour::AnalysisItems() {
  std::vector<const RegisteredAnalysis*> items;
  for (const RegisteredAnalysis& analysis : Analyses()) {
    if (!analysis.dialogItem.empty()) items.push_back(&analysis);
  }
  return items;
}

void CDialogBehaviour::OnAnalysisItem(int item) {
  // Counted off the registry rather than through AnalysisItems(), which would allocate where
  // memory may have run out.
  for (const RegisteredAnalysis& analysis : Analyses()) {
    // The index counts down over items only. For example, `item` 1 skips the first item and picks
    // the second. With -1 no item ever matches, so the default below is used; any index past the
    // last item also ends there.
    if (!analysis.dialogItem.empty() && item-- == 0) {
      UseAnalysis(analysis);
      return;
    }
  }
  UseAnalysis(Analyses().front());
}

void CDialogBehaviour::Show(const Message& message) {
  m_view.ShowMessage(message.text, message.caption.IsEmpty() ? m_applicationName : message.caption,
                     message.icon);
}

// Answers false once the run is cancelled; otherwise it stores the progress, which `OnRunNotice`
// shows.
DocumentAnalysis::ProgressSink CDialogBehaviour::ProgressOf(CRunControl& run) {
  return [&run](long long done, long long total) {
    if (run.IsCancelled()) return false;
    run.SetProgress(done, total);
    return true;
  };
}

void CDialogBehaviour::Run(const CString& path, CRunControl& run) {
  CReportSink result(ProgressOf(run));
  m_engine.ProcessDocument(path, result);
  // A cancelled run keeps no failure and no part of its report.
  if (run.IsCancelled()) {
    m_outcome.cancelled = true;
    return;
  }
  // Both are kept: `EndRun` shows the failure when there is one, and the report otherwise.
  m_outcome.failure = std::move(result.Failure());
  m_outcome.report = result.TakeReport();
}
