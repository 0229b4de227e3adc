#pragma once

#include <system_error>

#include "text/CString.h"
#include "text/StdioFile.h"

// Every text with which a failure reaches the user, whether the dialog shows it in a message box
// or the command writes it to standard error.

enum class MessageIcon { None, Information, Error };

// One message for the user. An empty caption stands for the application's name, which only the
// program that shows the message knows. `reason` is the system's, when it gave one: the command
// tells it after the text, as grep does; a dialog's message box shows the text alone.
struct Message {
  CString text;
  CString caption;
  MessageIcon icon = MessageIcon::None;
  CString reason = CString();
};

inline constexpr char kEnterFilenameText[] = "Enter a filename before trying it.";
inline constexpr char kModulePathFailedText[] = "Failed to get module .exe path.";
inline constexpr char kFileOpenFailedCaption[] = "File Open Failed";

inline CString CannotOpenFileText(const CString& path) {
  return "The file " + path + " could not be opened for reading";
}
// Why a file could not be opened or read, in the words the C library uses where it has them.
inline CString FileErrorReason(const CFileException& error) {
  switch (error.GetCause()) {
    case CFileException::fileNotFound:
      return "No such file or directory";
    case CFileException::isFolder:
      return "Is a directory";
    case CFileException::sharingViolation:
      return "In use by another program";
    case CFileException::accessDenied:
      return "Permission denied";
    case CFileException::notRegularFile:
      return "Not a regular file";
    case CFileException::genericException:
      break;
  }
  if (error.GetOsError() == 0) return CString();
  return CString(std::generic_category().message(error.GetOsError()));
}
inline CString IncompleteReadText(const CString& path) {
  return "The file " + path + " could not be read completely";
}
inline CString TooLargeText(const CString& path) {
  return "The file " + path + " is too large to analyse";
}
inline CString NotEnoughMemoryText(const CString& path) {
  return "There is not enough memory to analyse the file " + path;
}
// The side list of the context analysis, larger than the 4 MiB that are read of it.
inline CString SideListTooLargeText(const CString& path) {
  return "The file " + path + " could not be read completely: only its first 4 MiB are read";
}
inline CString SideListMemoryText(const CString& path) {
  return "There is not enough memory to load the side list " + path;
}
inline CString HelpPageNotShownText(const CString& path) {
  return "The help page " + path + " could not be shown";
}
