#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "dialog/ReportBuffer.h"
#include "dialog/ResultorEngine.h"
#include "engine/DocumentAnalysis.h"
#include "engine/Messages.h"

// What ProcessDocument gives the result box, held as the box will hold it: the report in its
// buffer, or the message to show instead.
class CReportSink : public CResultSink {
 public:
  // `onProgress`, when given, hears how far the analysis has come and may cancel it.
  explicit CReportSink(DocumentAnalysis::ProgressSink onProgress = {})
      : m_onProgress(std::move(onProgress)) {}

  void Clear() override {
    m_report = CReportBuffer();
    m_failure.reset();
    m_cleared = true;
  }
  void Append(std::string_view bytes) override { m_report.Append(bytes); }
  void Fail(Message message) override {
    m_report = CReportBuffer();
    m_failure = std::move(message);
  }
  bool Progress(long long done, long long total) override {
    return !m_onProgress || m_onProgress(done, total);
  }

  // False while ProcessDocument has left the result box alone.
  bool IsCleared() const { return m_cleared; }
  const CReportBuffer& Report() const { return m_report; }
  CReportBuffer TakeReport() { return std::exchange(m_report, CReportBuffer()); }
  std::optional<Message>& Failure() { return m_failure; }
  const std::optional<Message>& Failure() const { return m_failure; }

 private:
  DocumentAnalysis::ProgressSink m_onProgress;
  CReportBuffer m_report;
  std::optional<Message> m_failure;
  bool m_cleared = false;
};
