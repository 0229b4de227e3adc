// resultor-dialog-timing: the dialog's own cost on a document, without a display. Prints the
// median seconds from the click on "Get the result!" to the filled result box, and of paging
// through the report with the scroll bar, as "name seconds" lines.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/ReportView.h"
#include "app/ResultorDlg.h"
#include "bench/MedianSeconds.h"

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fputs("usage: resultor-dialog-timing DOCUMENT [REPEAT]\n", stderr);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const int repeat = argc == 3 ? std::max(1, std::atoi(argv[2])) : 5;
  CResultorDlg dialog;
  dialog.show();
  QApplication::processEvents();
  dialog.findChild<QLineEdit*>("IDC_DOCUMENT_EDIT")->setText(QString::fromLocal8Bit(argv[1]));
  auto* button = dialog.findChild<QPushButton*>("IDC_GET_RESULT_BUTTON");
  auto* result = dialog.findChild<CReportView*>("IDC_RESULT_EDIT");

  std::printf("click %.6f\n", MedianSeconds(repeat, [&] {
                button->click();
                // The run's notices come through the event loop, as for a user.
                while (dialog.IsAnalysing()) {
                  QApplication::processEvents(QEventLoop::WaitForMoreEvents);
                }
                QApplication::processEvents();  // the first paint of the filled box
              }));
  QScrollBar* bar = result->verticalScrollBar();
  constexpr int kPages = 100;
  std::printf("page %.6f\n", MedianSeconds(repeat, [&] {
                               for (int page = 0; page < kPages; ++page) {
                                 bar->setValue(bar->maximum() / kPages * page);
                                 result->viewport()->repaint();
                               }
                             }) / kPages);
  std::printf("report_bytes %lld\n", result->Report().GetLength());
  return 0;
}
