#pragma once
// The preview window, opened maximised over the screen's free area (restored, it is
// 1000 x 760, or less on a screen that cannot hold that): the prepared pages at 100 %,
// with Print (through the print dialog), zoom, full screen, page thumbnails, page
// navigation and Close. Nothing on the pages can be edited.
#include <QDialog>
#include <QPrinter>

#include "report/Prepare.h"

class QAction;
class QLabel;
class QListWidget;
class QPrintPreviewWidget;

namespace report {

class PreviewWindow : public QDialog {
  Q_OBJECT
public:
  PreviewWindow(QWidget *owner, const PreparedReport &prepared);

  QPrintPreviewWidget *view = nullptr;
  QListWidget *thumbnails = nullptr;
  QLabel *pageLabel = nullptr;
  QAction *actPrint = nullptr, *actZoomIn = nullptr, *actZoomOut = nullptr, *actActualSize = nullptr,
          *actWholePage = nullptr, *actFullScreen = nullptr, *actThumbnails = nullptr, *actFirst = nullptr,
          *actPrevious = nullptr, *actNext = nullptr, *actLast = nullptr, *actClose = nullptr;

private:
  void goToPage(int page);  // 1-based
  void pageShown();

  PreparedReport prepared_;
  QPrinter printer_;
};

}  // namespace report
