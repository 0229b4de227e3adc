/*
 * Shows the help page inside the program in a QTextBrowser that fills the dialog with no margin;
 * the window takes the loaded page's title.
 */
#include "app/HelpWindow.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "app/DialogUnits.h"

namespace {

constexpr char kBuiltInPage[] = "qrc:/help/resultor.html";
constexpr QSize kWindowSize(300, 240);

}  // namespace

CHelpWindow::CHelpWindow(const QString& page, QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  auto* browser = new QTextBrowser(this);
  browser->setOpenExternalLinks(true);
  const QFileInfo file(page);
  // A missing or unreadable file falls back to the built-in page rather than leaving the browser
  // empty.
  browser->setSource(file.isFile() && file.isReadable() ? QUrl::fromLocalFile(page)
                                                        : QUrl(QString::fromLatin1(kBuiltInPage)));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser);
  setWindowTitle(browser->documentTitle());
  // The size is in dialog units, so it scales with the dialog font as the About box does.
  resize(MapDialogSize(kWindowSize, BaseUnitsOf(DialogFont())));
}
