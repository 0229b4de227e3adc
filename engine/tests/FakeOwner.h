/*
 * Stands in for the engine's owner in tests. It keeps the last result text, a count of result sets
 * and every message, and returns a fixed module path and application name.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/ResultOwner.h"

// Records what the engine does to its owner instead of showing it.
class FakeOwner : public CResultOwner {
 public:
  struct Message {
    std::string text;
    std::string caption;
    MessageIcon icon;
  };

  void SetResultText(const CString& text) override {
    result = std::string(text.View());
    ++resultSets;
  }
  void ShowMessage(const CString& text, const CString& caption, MessageIcon icon) override {
    messages.push_back({std::string(text.View()), std::string(caption.View()), icon});
  }
  CString GetModuleFileName() const override { return CString(modulePath); }
  CString GetApplicationName() const override { return "Resultor"; }

  // Tests may change modulePath; "(untouched)" shows that the result was never set.
  std::string modulePath = "/opt/resultor/Resultor";
  std::string result = "(untouched)";
  int resultSets = 0;
  std::vector<Message> messages;
};
