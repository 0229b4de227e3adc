#include "dialog/DialogBehaviour.h"

#include <new>
#include <stdexcept>

#include "engine/Messages.h"
#include "engine/TextReport.h"

namespace {

// Thrown through the analysis from the report's sink when the user has cancelled.
struct RunCancelled {};

CDialogView::MessageIcon ViewIcon(CResultOwner::MessageIcon icon) {
  switch (icon) {
    case CResultOwner::MessageIcon::Information:
      return CDialogView::MessageIcon::Information;
    case CResultOwner::MessageIcon::Error:
      return CDialogView::MessageIcon::Error;
    case CResultOwner::MessageIcon::None:
      break;
  }
  return CDialogView::MessageIcon::None;
}

}  // namespace

CDialogBehaviour::CDialogBehaviour(CDialogView& view)
    : m_view(view), m_applicationName(view.GetApplicationName()), m_engine(*this) {}

CDialogBehaviour::~CDialogBehaviour() = default;

void CDialogBehaviour::OnInitDialog() { m_engine.LoadStopWords(); }

void CDialogBehaviour::OnGetResult(const CString& path) {
  if (IsRunning()) return;
  if (path.IsEmpty()) {
    m_view.ShowMessage(kEnterFilenameText, m_applicationName, CDialogView::MessageIcon::None);
    return;
  }
  m_view.EnableInput(false);
  m_view.SetResult(CReportBuffer());
  m_outcome = Outcome();
  m_progressShown = false;
  m_run = std::make_unique<CAnalysisRun>([this, path](CRunControl& run) { Run(path, run); },
                                         [this] { m_view.PostRunNotice(); });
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
  m_run.reset();
  if (m_progressShown) m_view.HideProgress();
  Outcome outcome = std::move(m_outcome);
  m_outcome = Outcome();
  if (outcome.failure) {
    m_view.ShowMessage(outcome.failure->text, outcome.failure->caption,
                       CDialogView::MessageIcon::Error);
  } else if (!outcome.cancelled) {
    m_view.SetResult(std::move(outcome.report));
  }
  m_view.EnableInput(true);
}

void CDialogBehaviour::Run(const CString& path, CRunControl& run) {
  try {
    CReportBuffer report;
    CString entryText;
    m_outcome.failure = AnalyseDocument(path, run, [&](const GameEntry& entry) {
      if (run.IsCancelled()) throw RunCancelled();
      entryText = "";
      AppendReportEntry(entryText, entry);
      report.Append(entryText.View());
    });
    if (!m_outcome.failure) {
      m_outcome.report = report.IsEmpty() ? CReportBuffer(kNoInfo) : std::move(report);
    }
  } catch (const RunCancelled&) {
    m_outcome.cancelled = true;
  } catch (const std::bad_alloc&) {
    // The report is gone by now, which leaves room for the message.
    m_outcome.failure = Failure{NotEnoughMemoryText(path), m_applicationName};
  } catch (const std::length_error&) {
    m_outcome.failure = Failure{NotEnoughMemoryText(path), m_applicationName};
  }
}

std::optional<CDialogBehaviour::Failure> CDialogBehaviour::AnalyseDocument(
    const CString& path, CRunControl&, const CResultorEngine::GameEntrySink& onEntry) {
  return m_engine.AnalyseDocument(path, onEntry);
}

void CDialogBehaviour::SetResultText(const CString& text) {
  m_view.SetResult(CReportBuffer(text.View()));
}

void CDialogBehaviour::ShowMessage(const CString& text, const CString& caption, MessageIcon icon) {
  m_view.ShowMessage(text, caption, ViewIcon(icon));
}

CString CDialogBehaviour::GetModuleFileName() const { return m_view.GetModuleFileName(); }

CString CDialogBehaviour::GetApplicationName() const { return m_applicationName; }
