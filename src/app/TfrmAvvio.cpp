/*
 * Builds the main menu on a fixed-size white panel that resizeEvent keeps centred in the window.
 * The panel holds a grid of ten applications taken from kApplicazioni, each drawn as an emblem
 * picture above a caption button. Corner pictures open the info, help and credits dialogs or exit,
 * and a banner opens the website. Clicking either control of an application shows the form its
 * target function returns and hides the menu; a null target leaves the menu as it is. Closing the
 * menu, by the exit picture or any other way, terminates the application.
 */
#include "app/TfrmAvvio.h"

#include <QResizeEvent>

#include "app/Forms.h"
#include "app/HelpTexts.h"
#include "dialogs/InfoDialogs.h"
#include "dialogs/Maker.h"
#include "ui/Application.h"
#include "ui/Layout.h"
#include "ui/Misc.h"
#include "ui/Pictures.h"
#include "ui/Services.h"

namespace {
// One entry of the menu: the object names of its picture and button, the caption text, the letter
// drawn in its emblem, and the function that fetches its form.
struct Applicazione {
  const char *picture;
  const char *button;
  const char *caption;
  const char *symbol;
  // The global instance shown; nothing while that application is not part of the program.
  Form *(*target)();
};

// Each accessor reads the shared forms() table when a click calls it, not when the menu is built.
Form *clienti() { return forms().frmClienti.form(); }
Form *flotta() { return forms().frmFlotta.form(); }
Form *fornitori() { return forms().frmFornitori.form(); }
Form *magazzino() { return forms().frmMagazzino.form(); }
Form *inventario() { return forms().frmMenuRiepilogo.form(); }
Form *lavoro() { return forms().frmMenuLavoro.form(); }
Form *scadenzario() { return forms().frmScadenzario.form(); }
Form *pneumatici() { return forms().frmMenuPneumatici.form(); }
Form *preventivi() { return forms().frmMenuPreventivi.form(); }
Form *fattureXml() { return forms().frmMenuFattureXML.form(); }

// Order fixes position: entry i goes to row i / 5 and column i % 5, so the ten entries fill two
// rows of five.
const Applicazione kApplicazioni[] = {
    {"imgClienti", "btnClienti", "CLIENTI", "C", clienti},
    {"imgAutomezzi", "btnAutomezzi", "AUTOMEZZI", "A", flotta},
    {"imgFornitori", "btnFornitori", "FORNITORI", "F", fornitori},
    {"imgAutoricambi", "btnAutoricambi", "AUTORICAMBI", "R", magazzino},
    {"imgInventario", "btnInventario", "INVENTARIO", "I", inventario},
    {"imgLavoro", "btnLavoro", "SCHEDE LAVORO", "L", lavoro},
    {"imgPneumatici", "btnPneumatici", "PNEUMATICI", "P", pneumatici},
    {"imgScadenzario", "btnScadenzario", "SCADENZARIO", "S", scadenzario},
    {"imgPreventivi", "btnPreventivi", "PREVENTIVI", "Q", preventivi},
    {"imgFatture", "btnFatture", "FATTURE XML", "X", fattureXml},
};

// The window's client area is 40 larger in each direction, leaving a 20 margin around the panel;
// the corner controls are placed relative to the panel's size.
constexpr QSize kPanel(995, 692);
constexpr QSize kPicture(150, 110);
constexpr QSize kButton(150, 36);
}  // namespace

// The window opens maximised, so the client size only matters until it is restored.
TfrmAvvio::TfrmAvvio(QWidget *owner) : Form(owner) {
  setCaption(" Velmora");
  setGradient(QColor(0xFF427AA8), Qt::white);
  setClientSize(kPanel.width() + 40, kPanel.height() + 40, false);
  setPlacement(Placement::Maximised);

  // shpSfondo covers the whole panel and draws its blue border; it is created before the other
  // children, so they stack above it.
  panContainer = place(new QFrame(this), "panContainer", QRect(QPoint(20, 20), kPanel));
  panContainer->setStyleSheet("QFrame#panContainer { background: white; }");
  auto *shpSfondo = place(new QFrame(panContainer), "shpSfondo", QRect(QPoint(0, 0), kPanel));
  shpSfondo->setStyleSheet("QFrame#shpSfondo { border: 2px solid #427AA8; }");

  // The emblem and the product name, centred together.
  imgTecnico = placePicture(panContainer, "imgTecnico", Pictures::emblem("V", Pictures::kOrange, {70, 70}),
                            {324, 24});
  // The emblem at x 324 (70 wide) and the logo at 410 (260 wide) span 324 to 670, leaving 324 on
  // the left and 325 on the right of the 995-wide panel.
  imgLogo = placePicture(panContainer, "imgLogo", Pictures::words("Velmora", Pictures::kBlue, {260, 70}, 36),
                         {410, 24});
  imgSottotitolo = placePicture(
      panContainer, "imgSottotitolo",
      Pictures::words("Il software per officine e gommisti: lavori sui veicoli, cambio gomme, "
                      "magazzino ricambi e scadenze",
                      Pictures::kBlue, {860, 40}, 12, false),
      {68, 100});

  // Two rows of five; blue and orange alternate like a chessboard, the top row
  // starting with orange.
  for (std::size_t i = 0; i < std::size(kApplicazioni); ++i) {
    const Applicazione &app = kApplicazioni[i];
    const int row = int(i / 5), column = int(i % 5);
    // Example: index 6 (PNEUMATICI) is row 1, column 1; (1 + 1) % 2 == 0 gives orange, placed at
    // (58 + 182, 186 + 224) = (240, 410).
    const QColor colour = (row + column) % 2 == 0 ? Pictures::kOrange : Pictures::kBlue;
    const QPoint at(58 + column * 182, 186 + row * 224);
    auto *picture = place(new PictureButton(panContainer, Pictures::emblem(app.symbol, colour, kPicture)),
                          app.picture, QRect(at, kPicture));
    // The caption button sits 8 below the 110-high picture, that is at the picture's y + 118.
    auto *button = place(new PictureButton(panContainer, Pictures::caption(app.caption, colour, kButton)),
                         app.button, QRect(at + QPoint(0, kPicture.height() + 8), kButton));
    // Kept in menu order, so applicationPictures[i] and applicationButtons[i] belong to
    // kApplicazioni[i].
    applicationPictures.push_back(picture);
    applicationButtons.push_back(button);
    // Both controls capture the same index, so either click opens the same application.
    for (PictureButton *control : {picture, button})
      connect(control, &QAbstractButton::clicked, this, [this, i] { apriApplicazione(i); });
  }

  const QSize corner(44, 44);
  imgInfo = place(new PictureButton(panContainer, Pictures::emblem("i", Pictures::kBlue, corner)), "imgInfo",
                  QRect(QPoint(14, 14), corner));
  // kPanel.width() - 58 leaves 14 to the right of the 44-wide picture, mirroring the 14 on the
  // left; the bottom row uses the same rule with the height.
  imgGuida = place(new PictureButton(panContainer, Pictures::emblem("?", Pictures::kBlue, corner)), "imgGuida",
                   QRect(QPoint(kPanel.width() - 58, 14), corner));
  imgCopyright = place(new PictureButton(panContainer, Pictures::emblem(QString::fromUtf8("©"), Pictures::kBlue, corner)),
                       "imgCopyright", QRect(QPoint(14, kPanel.height() - 58), corner));
  imgEsci = place(new PictureButton(panContainer, Pictures::emblem(QString::fromUtf8("✕"), QColor("crimson"), corner)),
                  "imgEsci", QRect(QPoint(kPanel.width() - 58, kPanel.height() - 58), corner));
  // At x 107 the 780-wide banner leaves 107 on the left and 108 on the right of the panel.
  imgSito = place(new PictureButton(panContainer,
                                    Pictures::words("Velmora  -  " + Maker::kSitoWeb, Qt::white, {780, 44}, 14,
                                                    true, Pictures::kBlue)),
                  "imgSito", QRect(QPoint(107, kPanel.height() - 58), QSize(780, 44)));

  connect(imgInfo, &QAbstractButton::clicked, this, &TfrmAvvio::imgInfoClick);
  connect(imgGuida, &QAbstractButton::clicked, this, &TfrmAvvio::imgGuidaClick);
  connect(imgCopyright, &QAbstractButton::clicked, this, &TfrmAvvio::imgCopyrightClick);
  connect(imgSito, &QAbstractButton::clicked, this, &TfrmAvvio::imgSitoClick);
  connect(imgEsci, &QAbstractButton::clicked, this, &TfrmAvvio::imgEsciClick);
}

// The index comes only from the constructor's loop, so it lies within kApplicazioni; the menu
// hides only after the target has been shown.
void TfrmAvvio::apriApplicazione(std::size_t index) {
  Form *target = kApplicazioni[index].target();
  // No form: the click does nothing and the menu stays visible.
  if (!target) return;
  target->show();
  hide();
}

void TfrmAvvio::imgInfoClick() {
  // The dialog lives on this handler's stack and is destroyed when the handler returns after
  // showModal.
  TfrmInfo dialog(this);
  showModal(dialog);
}

void TfrmAvvio::imgCopyrightClick() {
  TfrmSplash dialog(this);
  showModal(dialog);
}

void TfrmAvvio::imgGuidaClick() {
  TfrmGuida dialog(this);
  // The same title and text pair that forms the guide's first chapter.
  dialog.lblTitolo->setText(HelpTexts::kTitoloAvvio);
  dialog.txtGuida->setPlainText(HelpTexts::Avvio());
  showModal(dialog);
}

// Opens the same address that is written on the banner.
void TfrmAvvio::imgSitoClick() { TMisc::OpenOrWarn(Maker::kSitoWeb); }

void TfrmAvvio::imgEsciClick() { Application::Terminate(); }

// Whatever closed the window, closing the main menu ends the program.
void TfrmAvvio::FormClose() { Application::Terminate(); }

// The base handler runs first. The panel is then centred horizontally, and vertically only while
// the window is taller than the panel; otherwise it is pinned to the top. Example: a 1200x700
// window puts it at (102, 4), and a 1200x600 window at (102, 0).
void TfrmAvvio::resizeEvent(QResizeEvent *event) {
  Form::resizeEvent(event);
  panContainer->move((width() - kPanel.width()) / 2, qMax(0, (height() - kPanel.height()) / 2));
}
