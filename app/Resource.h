#pragma once

// Resource and command ids. Each control's Qt object name is its id's name, so that tests and
// tools find controls the way the resource script names them. None may share a name with a
// windows.h macro, so that a Windows dialog can include both.
inline constexpr int IDC_OK_BUTTON =
    1;  // the About box's OK button, named "IDOK" as Windows has it
inline constexpr int IDD_ABOUT_DIALOG = 100;
inline constexpr unsigned IDS_ABOUT_ITEM = 101;
inline constexpr int IDD_MAIN_DIALOG = 102;
inline constexpr int IDI_MAIN_ICON = 128;
inline constexpr int IDC_DOCUMENT_EDIT = 1000;
inline constexpr int IDC_BROWSE_BUTTON = 1001;
inline constexpr int IDC_GET_RESULT_BUTTON = 1002;
inline constexpr int IDC_RESULT_EDIT = 1003;

// Window-menu commands. The low four bits of a command id are reserved for the system, so
// OnSysCommand compares `id & 0xFFF0`.
inline constexpr unsigned ID_SYS_ABOUT = 0x0010;
inline constexpr unsigned ID_SYS_READ_SENTENCE = 0x0020;
inline constexpr unsigned ID_SYS_CLOSE = 0xF060;  // the system's own Close command

// The framework's Help command, raised by F1.
inline constexpr unsigned ID_HELP = 0xE146;
