/*
 * The company logo dialog keeps one proposal image in logo_. Every way of changing it goes through
 * mostra: showing the dialog, browsing a file, the euro button for the default picture and the
 * erase button for a blank one. Only btnApplicaClick passes the proposal to Logo::Salva, and
 * Annulla closes with nothing written.
 */
#include "dialogs/TfrmLogo.h"

#include "dialogs/Logo.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"
#include "ui/Services.h"

namespace {
const QString kTitoloFile = QStringLiteral("Selezionare il logo della Ditta in formato Jpeg o Bitmap.");
const QString kFiltroFile =
    QStringLiteral("Immagine JPEG (*.jpg; *.jpeg)|*.jpg;*.jpeg|Immagine Bitmap (*.bmp)|*.bmp");
const QString kSalvataggioFallito =
    QString::fromUtf8("Attenzione: non è stato possibile salvare il logo della Ditta.\r\n\r\n");
// The box the preview is fitted into. It is the same 297 x 184 size the title asks the user's
// picture to have.
const QSize kRiquadro(297, 184);
}  // namespace

TfrmLogo::TfrmLogo(QWidget *owner) : Form(owner) {
  setCaption(" Impostazione logo Ditta");
  setClientSize(362, 371);
  setPlacement(Placement::OwnerCentre);
  hideTitleButtons();
  setGradient(QColor(0xFF708090), Qt::white);

  imgTitolo = placePicture(this, "imgTitolo",
                           Pictures::words("Logo della Ditta\nCaricare il logo in formato JPEG o Bitmap "
                                           "da 297 x 184 pixel",
                                           Pictures::kBlue, {330, 64}, 10, true, Qt::white),
                           {16, 12});
  shpTesto = place(new QFrame(this), "shpTesto", {16, 88, 330, 218});
  shpTesto->setStyleSheet("QFrame#shpTesto { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                          "stop:0 #3A4A5A, stop:1 #10181F); border-radius: 6px; }");
  imgLogo = place(new QLabel(shpTesto), "imgLogo", QRect(QPoint(16, 8), kRiquadro));
  imgLogo->setAlignment(Qt::AlignCenter);
  // Both small buttons sit in the strip under the preview inside shpTesto. The preview ends at y 8
  // + 184 = 192, and the buttons run from 194 to 216 in a frame 218 high.
  imgEuro = place(new PictureButton(shpTesto, Pictures::emblem(QString(QChar(0x20AC)), Pictures::kBlue, {22, 22})),
                  "imgEuro", {4, 194, 22, 22});
  btnCancLogo = place(new PictureButton(shpTesto, Pictures::emblem(QString(QChar(0x232B)), Pictures::kOrange,
                                                                     {22, 22})),
                      "btnCancLogo", {304, 194, 22, 22});
  setHint(imgEuro, "Ripristina il logo predefinito.");
  setHint(btnCancLogo, "Cancella il logo.");

  const QFont verdana = designFont("Verdana", 9);
  btnAnnulla = place(new Button("Annulla", this), "btnAnnulla", {16, 322, 96, 34});
  btnSfoglia = place(new Button("Sfoglia...", this), "btnSfoglia", {122, 322, 96, 34});
  btnApplica = place(new Button("Applica e chiudi", this), "btnApplica", {228, 322, 118, 34});
  for (Button *button : {btnAnnulla, btnSfoglia, btnApplica}) button->setFont(verdana);

  connect(btnSfoglia, &QPushButton::clicked, this, &TfrmLogo::btnSfogliaClick);
  connect(imgEuro, &QAbstractButton::clicked, this, &TfrmLogo::imgEuroClick);
  connect(btnCancLogo, &QAbstractButton::clicked, this, &TfrmLogo::btnCancLogoClick);
  connect(btnApplica, &QPushButton::clicked, this, &TfrmLogo::btnApplicaClick);
  connect(btnAnnulla, &QPushButton::clicked, this, &TfrmLogo::btnAnnullaClick);
}

// logo_ keeps the picture at its own size, so saving writes it unscaled. Only the label gets the
// fitted copy: for example, a 594 x 184 picture is shown as 297 x 92.
void TfrmLogo::mostra(const QImage &picture) {
  logo_ = picture;
  imgLogo->setPixmap(QPixmap::fromImage(
      picture.scaled(kRiquadro, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

// Each showing starts again from the logo in force, replacing any earlier proposal.
void TfrmLogo::FormShow() { mostra(Logo::Attuale()); }

void TfrmLogo::btnSfogliaClick() {
  // An empty path leaves the proposal as it is.
  const QString path = services().files->openFile(this, kTitoloFile, kFiltroFile);
  if (!path.isEmpty()) mostra(Logo::CaricaOPredefinito(path));
}

void TfrmLogo::imgEuroClick() { mostra(Logo::Predefinito()); }

void TfrmLogo::btnCancLogoClick() { mostra(Logo::Bianco()); }

// A logo that cannot be saved is reported; the dialog stays open with the proposal,
// and the file keeps the logo in force.
void TfrmLogo::btnApplicaClick() {
  QString error;
  // The reason Salva fills in is appended after the fixed warning and its blank line.
  if (!Logo::Salva(logo_, &error)) {
    msg::warning(kSalvataggioFallito + error);
    return;
  }
  // The dialog closes only after a successful save.
  close();
}

void TfrmLogo::btnAnnullaClick() { close(); }
