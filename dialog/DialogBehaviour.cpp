#include "dialog/DialogBehaviour.h"

#include <new>
#include <stdexcept>
#include <string>

#include "report/Formats.h"

namespace {

// Thrown through the analysis when the user has cancelled.
struct RunCancelled {};

// The printed games go to the report in blocks of about this size.
constexpr std::size_t kBlockBytes = 64 << 10;

}  // namespace

CDialogBehaviour::CDialogBehaviour(CDialogView& view, Analysis analysis)
    : m_view(view), m_applicationName(view.GetApplicationName()), m_analysis(std::move(analysis)) {}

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
  m_view.SetResult(CReportBuffer());
  m_outcome = Outcome();
  m_progressShown = false;
  m_run = std::make_unique<CAnalysisRun>([this, path](CRunControl& run) { Run(path, run); },
                                         [this] { m_view.PostRunNotice(); });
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
  m_run.reset();
  if (m_progressShown) m_view.HideProgress();
  Outcome outcome = std::move(m_outcome);
  m_outcome = Outcome();
  if (outcome.failure) {
    Show(*outcome.failure);
  } else if (!outcome.cancelled) {
    m_view.SetResult(std::move(outcome.report));
  }
  m_view.EnableInput(true);
}

void CDialogBehaviour::SetReadWholeSentence(bool on) {
  if (on && !m_sides) {
    auto sides = std::make_shared<SideList>();
    const CString path = SideListBeside(m_view.GetModuleFileName());
    // A missing list only takes evidence away; a list read in part is told of, and used.
    if (LoadSideList(path, *sides) == SideListLoad::Incomplete) {
      Show({IncompleteReadText(path), CString(), MessageIcon::Information});
    }
    m_sides = std::move(sides);
  }
  m_engine.UseContextAnalysis(on ? m_sides : nullptr);
}

void CDialogBehaviour::Show(const Message& message) {
  m_view.ShowMessage(message.text, message.caption.IsEmpty() ? m_applicationName : message.caption,
                     message.icon);
}

void CDialogBehaviour::Run(const CString& path, CRunControl& run) {
  try {
    const std::unique_ptr<GamePrinter> printer = MakePrinter("text", false);
    CReportBuffer report;
    std::string block;
    int games = 0;
    m_outcome.failure = AnalyseDocument(path, run, [&](const GameEntry& game) {
      printer->Game(block, std::string_view(), game);
      ++games;
      if (block.size() < kBlockBytes) return;
      report.Append(block);
      block.clear();
    });
    if (run.IsCancelled()) throw RunCancelled();
    if (!m_outcome.failure) {
      printer->EndDocument(block, std::string_view(), games, nullptr);  // "Sorry" after none
      report.Append(block);
      m_outcome.report = std::move(report);
    }
  } catch (const RunCancelled&) {
    m_outcome.failure.reset();
    m_outcome.cancelled = true;
  } catch (const std::bad_alloc&) {
    // The report is gone by now, which leaves room for the message.
    m_outcome.failure = Message{NotEnoughMemoryText(path), CString(), MessageIcon::Error};
  } catch (const std::length_error&) {
    m_outcome.failure = Message{NotEnoughMemoryText(path), CString(), MessageIcon::Error};
  }
}

std::optional<Message> CDialogBehaviour::AnalyseDocument(
    const CString& path, CRunControl& run, const GameAnalysis::GameSink& onGame) const {
  if (m_analysis) return m_analysis(path, run, onGame);
  return m_engine.AnalyseDocument(path, onGame, [&run](long long done, long long total) {
    if (run.IsCancelled()) throw RunCancelled();
    run.SetProgress(done, total);
  });
}
