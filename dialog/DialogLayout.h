#pragma once

// The two dialogs' templates, one list for both systems: the resource script builds the Windows
// dialogs from these lines, the Qt dialogs place their widgets by them, and the layout tests of
// both read them. Plain #define lines, as a resource compiler reads no C++: a place is x, y,
// width, height in dialog units, a size width, height; the texts are shown as they stand.
// The control ids are in Resource.h.

// The main dialog, IDD_MAIN_DIALOG; its controls in template order, which is the tab order.
#define MAIN_DIALOG_SIZE 286, 200
#define MAIN_DIALOG_CAPTION "Resultor"
#define DOCUMENT_EDIT_PLACE 44, 7, 166, 14
#define BROWSE_BUTTON_PLACE 220, 7, 50, 14
#define BROWSE_BUTTON_TEXT "Browse"
#define DOCUMENT_LABEL_PLACE 7, 10, 36, 8
#define DOCUMENT_LABEL_TEXT "Document:"
#define GET_RESULT_BUTTON_PLACE 31, 30, 210, 14
#define GET_RESULT_BUTTON_TEXT "Get the result!"
#define RESULT_EDIT_PLACE 7, 52, 272, 141

// The About box, IDD_ABOUT_DIALOG. Its icon control takes the icon's own size, whatever the
// size here says.
#define ABOUT_DIALOG_SIZE 235, 55
#define ABOUT_DIALOG_CAPTION "About Resultor"
#define ABOUT_ICON_PLACE 11, 17, 20, 20
#define ABOUT_VERSION_PLACE 40, 10, 119, 8
#define ABOUT_VERSION_TEXT "Resultor Version 1.0"
#define ABOUT_COPYRIGHT_PLACE 40, 25, 119, 8
#define ABOUT_COPYRIGHT_TEXT "Copyright (C) 2026"
#define ABOUT_OK_PLACE 178, 7, 50, 14
#define ABOUT_OK_TEXT "OK"
