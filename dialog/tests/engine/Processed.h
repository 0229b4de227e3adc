#pragma once

#include <optional>
#include <string>
#include <utility>

#include "dialog/ReportSink.h"
#include "dialog/ResultorEngine.h"

// What one ProcessDocument call gave the result box.
struct Processed {
  int returned = 0;
  bool setsResult = false;  // false: the result box was left alone
  std::string resultText;
  std::optional<Message> failure;
};

inline Processed Process(const CResultorEngine& engine, CString path) {
  CReportSink sink;
  Processed processed;
  processed.returned = engine.ProcessDocument(std::move(path), sink);
  processed.setsResult = sink.IsCleared();
  processed.resultText = sink.Report().Bytes(0, sink.Report().GetLength());
  processed.failure = sink.Failure();
  return processed;
}
