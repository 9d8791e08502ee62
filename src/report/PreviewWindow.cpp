/*
 * Builds the modal preview window: a QPrintPreviewWidget on the window's own high-resolution
 * printer, set to the report's page layout and redrawn through printOn, a column of page
 * thumbnails made by pageImage, and a toolbar of actions. goToPage and pageShown keep the view,
 * the page label, the navigation actions and the selected thumbnail in step; the view's
 * previewChanged also calls pageShown. The window keeps its own copy of the prepared report, which
 * the view repaints from whenever it asks.
 */
#include "report/PreviewWindow.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "report/Output.h"
#include "report/Paint.h"

namespace report {

namespace {
// A 210 × 297 mm sheet becomes 126 × 178 pixels, which the 140-pixel icon size then shows at its
// own scale.
constexpr double kThumbnailDotsPerMm = 0.6;
// Each zoom in or zoom out multiplies or divides the current zoom by 1.25.
constexpr double kZoomStep = 1.25;
// The size the window takes when the user restores it from maximised, made smaller on a
// screen whose free area (less the task bar) cannot hold it with its frame.
constexpr QSize kWindowSize(1000, 760), kFrameAllowance(16, 40);
}  // namespace

// printer_ is a member, so the pointer the view keeps stays valid for the whole life of the
// window.
PreviewWindow::PreviewWindow(QWidget *owner, const PreparedReport &prepared)
    : QDialog(owner), prepared_(prepared), printer_(QPrinter::HighResolution) {
  setWindowTitle(QStringLiteral("Anteprima di stampa - ") + prepared.name);
  setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
  const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
  // On a free area of 1280 × 720, subtracting 16 × 40 gives 1264 × 680, and boundedTo turns 1000 ×
  // 760 into 1000 × 680; with no screen at all the fixed size is used.
  resize(screen ? kWindowSize.boundedTo(screen->availableSize() - kFrameAllowance) : kWindowSize);
  // The size is set before maximising, so it becomes the size the window returns to when restored.
  setWindowState(windowState() | Qt::WindowMaximized);  // opens over the screen's free area
  printer_.setPageLayout(prepared.page.pageLayout());

  view = new QPrintPreviewWidget(&printer_, this);
  view->setObjectName(QStringLiteral("view"));
  // This printer has no page range chosen, so printOn draws every page for the view.
  connect(view, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter *printer) {
    printOn(*printer, prepared_);
  });

  thumbnails = new QListWidget(this);
  thumbnails->setObjectName(QStringLiteral("thumbnails"));
  thumbnails->setViewMode(QListView::IconMode);
  thumbnails->setFlow(QListView::TopToBottom);
  thumbnails->setMovement(QListView::Static);
  thumbnails->setIconSize(QSize(140, 140));
  thumbnails->setFixedWidth(180);
  // One thumbnail per page, made once when the window opens and labelled from 1.
  for (int page = 0; page < prepared.pageCount(); ++page)
    thumbnails->addItem(new QListWidgetItem(QPixmap::fromImage(pageImage(prepared, page, kThumbnailDotsPerMm)),
                                            QString::number(page + 1)));
  connect(thumbnails, &QListWidget::currentRowChanged, this, [this](int row) {
    // The list reports -1 when nothing is selected, which is ignored; row 0 means page 1.
    if (row >= 0)
      goToPage(row + 1);
  });

  auto *tools = new QToolBar(this);
  // Creates a toolbar action with its shortcut and handler and returns it, so it can be kept in
  // the public members.
  const auto add = [this, tools](const QString &text, QKeySequence shortcut, auto handler) {
    QAction *action = tools->addAction(text);
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, handler);
    return action;
  };
  // Printing goes through the print dialog with this window as its owner; the preview stays open
  // afterwards.
  actPrint = add(QStringLiteral("Stampa"), QKeySequence::Print, [this] { report::print(this, prepared_); });
  tools->addSeparator();
  actZoomIn = add(QStringLiteral("Zoom +"), QKeySequence::ZoomIn, [this] { view->zoomIn(kZoomStep); });
  actZoomOut = add(QStringLiteral("Zoom -"), QKeySequence::ZoomOut, [this] { view->zoomOut(kZoomStep); });
  actActualSize = add(QStringLiteral("100 %"), QKeySequence(), [this] { view->setZoomFactor(1.0); });
  actWholePage = add(QStringLiteral("Pagina intera"), QKeySequence(), [this] { view->fitInView(); });
  // XOR switches only the full-screen flag, leaving the maximised flag as it was.
  actFullScreen = add(QStringLiteral("Schermo intero"), QKeySequence::FullScreen,
                      [this] { setWindowState(windowState() ^ Qt::WindowFullScreen); });  // back maximised
  actThumbnails = add(QStringLiteral("Miniature"), QKeySequence(),
                      [this] { thumbnails->setVisible(!thumbnails->isVisible()); });
  tools->addSeparator();
  actFirst = add(QStringLiteral("Prima"), QKeySequence(Qt::CTRL | Qt::Key_Home), [this] { goToPage(1); });
  // Previous and Next count from the view's current page; goToPage clamps, so at either end
  // nothing moves.
  actPrevious = add(QStringLiteral("Precedente"), QKeySequence(Qt::Key_PageUp),
                    [this] { goToPage(view->currentPage() - 1); });
  actNext = add(QStringLiteral("Successiva"), QKeySequence(Qt::Key_PageDown),
                [this] { goToPage(view->currentPage() + 1); });
  actLast = add(QStringLiteral("Ultima"), QKeySequence(Qt::CTRL | Qt::Key_End),
                [this] { goToPage(prepared_.pageCount()); });
  pageLabel = new QLabel(this);
  pageLabel->setContentsMargins(8, 0, 8, 0);
  tools->addWidget(pageLabel);
  tools->addSeparator();
  actClose = add(QStringLiteral("Chiudi"), QKeySequence(Qt::Key_Escape), [this] { close(); });

  auto *pages = new QHBoxLayout;
  pages->addWidget(thumbnails);
  pages->addWidget(view, 1);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setMenuBar(tools);
  layout->addLayout(pages);

  // pageShown is also called directly below, so the label and actions are set even before the view
  // reports a change.
  connect(view, &QPrintPreviewWidget::previewChanged, this, &PreviewWindow::pageShown);
  // A custom zoom at factor 1.0 opens the pages at 100 %.
  view->setZoomMode(QPrintPreviewWidget::CustomZoom);
  view->setZoomFactor(1.0);
  view->updatePreview();
  pageShown();
}

void PreviewWindow::goToPage(int page) {
  // The page is clamped to 1 .. pageCount: 0 becomes 1, and pageCount + 1 becomes pageCount.
  view->setCurrentPage(std::clamp(page, 1, prepared_.pageCount()));
  pageShown();
}

void PreviewWindow::pageShown() {
  // The page is read back from the view rather than taken from the caller.
  const int page = view->currentPage();
  pageLabel->setText(QStringLiteral("Pagina %1 di %2").arg(page).arg(prepared_.pageCount()));
  // Page 1 disables First and Previous, and the last page disables Next and Last; a single-page
  // report disables all four.
  actFirst->setEnabled(page > 1);
  actPrevious->setEnabled(page > 1);
  actNext->setEnabled(page < prepared_.pageCount());
  actLast->setEnabled(page < prepared_.pageCount());
  if (thumbnails->currentRow() != page - 1) {
    // The blocker stops setCurrentRow from emitting currentRowChanged, which would call goToPage
    // again.
    const QSignalBlocker quiet(thumbnails);
    thumbnails->setCurrentRow(page - 1);
  }
}

}  // namespace report
