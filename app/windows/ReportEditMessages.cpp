#include <new>

#include "app/windows/ReportView.h"
#include "app/windows/WideText.h"

// What the result box is to a program: the messages of a read-only edit control, in text
// positions; and the copy to the clipboard that WM_COPY, Ctrl+C and the menu make.

LRESULT CReportView::OnEditMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  const CReportBuffer& report = Report();
  const CReportSelection& selection = Selection();
  switch (message) {
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(report.TextLength());
    case WM_GETTEXT: {
      if (wParam == 0 || lParam == 0) return 0;
      auto* buffer = reinterpret_cast<wchar_t*>(lParam);
      const long long copied =
          CopyReportText(report, 0, report.GetLength(), buffer, static_cast<long long>(wParam) - 1);
      buffer[copied] = L'\0';
      return static_cast<LRESULT>(copied);
    }
    case WM_SETTEXT: {
      const auto* text = reinterpret_cast<const wchar_t*>(lParam);
      SetReport(CReportBuffer(Utf8Bytes(text ? text : L"").View()));
      return TRUE;
    }
    case EM_GETSEL: {
      const long long start = report.TextIndexOf(selection.Start());
      const long long end = report.TextIndexOf(selection.End());
      if (wParam) *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(start);
      if (lParam) *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(end);
      return start > 0xFFFF || end > 0xFFFF ? -1 : MAKELRESULT(start, end);
    }
    case EM_SETSEL: {
      // As an edit control takes them: a start of -1 keeps only the caret, an end of -1 (or
      // any below 0) is the text's end; the caret goes to the end given.
      const auto start = static_cast<int>(wParam);
      const auto end = static_cast<int>(lParam);
      if (start == -1) {
        m_box.Select({selection.caret, selection.caret});
        return 0;
      }
      const long long caret = end < 0 ? report.GetLength() : report.OffsetOfTextIndex(end);
      m_box.Select({report.OffsetOfTextIndex(start), caret});
      return 0;
    }
    case WM_COPY:
      Copy();
      return 0;
    case EM_GETLINECOUNT:
      return static_cast<LRESULT>(report.LineCount());
    case EM_LINESCROLL:
      m_box.ScrollRows(static_cast<int>(lParam));
      return TRUE;
    case EM_SCROLLCARET:
      m_box.EnsureVisible(selection.caret);
      return TRUE;
    default:
      return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
  }
}

void CReportView::Copy() const {
  const long long from = Selection().Start();
  const long long to = Selection().End();
  if (from == to || !::OpenClipboard(m_hWnd)) return;
  ::EmptyClipboard();
  const CReportBuffer& report = Report();
  const long long units = report.TextIndexOf(to) - report.TextIndexOf(from);
  if (HGLOBAL memory =
          ::GlobalAlloc(GMEM_MOVEABLE, static_cast<SIZE_T>(units + 1) * sizeof(wchar_t))) {
    auto* text = static_cast<wchar_t*>(::GlobalLock(memory));
    bool copied = false;
    try {
      text[CopyReportText(report, from, to, text, units)] = L'\0';
      copied = true;
    } catch (const std::bad_alloc&) {
      // The clipboard stays empty.
    }
    ::GlobalUnlock(memory);
    if (!copied || !::SetClipboardData(CF_UNICODETEXT, memory)) ::GlobalFree(memory);
  }
  ::CloseClipboard();
}
