#pragma once

#include "text/CString.h"

// What the analysis needs of the window (or program) that runs it.
class CResultOwner {
 public:
  enum class MessageIcon { None, Information, Error };

  virtual ~CResultOwner() = default;

  // Replaces the whole text of the result box.
  virtual void SetResultText(const CString& text) = 0;
  // A modal message with its own caption; returns when the user has closed it.
  virtual void ShowMessage(const CString& text, const CString& caption, MessageIcon icon) = 0;
  // The running executable's full path, or the empty text when it cannot be fetched.
  virtual CString GetModuleFileName() const = 0;
  // The executable's file name without its extension: the caption of messages that have none.
  virtual CString GetApplicationName() const = 0;
  // Whether the documents and stop-word files that the user names may be pipes or devices,
  // whose reading waits for a writer: a window with one thread must not wait.
  virtual bool ReadsStreams() const { return false; }
};
