#pragma once

// Resource and command ids, one list for both dialogs: the Qt dialog names each control's object
// after its id, so that tests and tools find controls the way the resource script names them,
// and the Windows dialog's resource script reads the #define lines (a resource compiler reads
// no C++, and defines RC_INVOKED). None may share a name with a windows.h macro, so that a
// Windows dialog can include both.
#define IDD_ABOUT_DIALOG 100
#define IDS_ABOUT_ITEM 101
#define IDD_MAIN_DIALOG 102
#define IDI_MAIN_ICON 128
#define IDC_DOCUMENT_EDIT 1000
#define IDC_BROWSE_BUTTON 1001
#define IDC_GET_RESULT_BUTTON 1002
#define IDC_RESULT_EDIT 1003

// The Windows dialog's progress window, shown over the main dialog during a long run.
#define IDD_PROGRESS_DIALOG 103
#define IDC_PROGRESS_BAR 1004

// The window-menu entries. The low four bits of a command id are reserved for the system, so
// OnSysCommand compares `id & 0xFFF0`.
#define ID_SYS_ABOUT 0x0010
// The first analysis's check item ("Read the whole sentence"); any further one ID_SYS_ITEM_STEP on.
#define ID_SYS_READ_SENTENCE 0x0020
#define ID_SYS_ITEM_STEP 0x0010
// "Save Report As...", past the analyses' items.
#define ID_SYS_SAVE_REPORT 0x0100

#ifndef RC_INVOKED
// The About box's OK button, named "IDOK" as Windows has it (the resource script uses IDOK).
inline constexpr int IDC_OK_BUTTON = 1;

// The Qt dialog's own window-menu "Close" (the system's SC_CLOSE).
inline constexpr unsigned ID_SYS_CLOSE = 0xF060;

// The framework's Help command, raised by F1.
inline constexpr unsigned ID_HELP = 0xE146;
#endif
