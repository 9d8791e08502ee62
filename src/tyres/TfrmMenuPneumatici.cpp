/*
 * Builds the tyre submenu: a title picture, an instruction line, two wide buttons and two corner
 * picture buttons, at fixed places on a 900×460 client area shown maximised. The two wide buttons
 * go through SubMenu's destination table: setDestinazioni binds each tag to a function that
 * fetches its form, and each click calls vaiA with that tag. The "?" picture shows a modal guide
 * filled from GuidaPneumatici, and the cross closes the menu.
 */
#include "tyres/TfrmMenuPneumatici.h"

#include "dialogs/InfoDialogs.h"
#include "tyres/FormePneumatici.h"
#include "tyres/GuidaPneumatici.h"
#include "tyres/TfrmDepositoPne.h"
#include "tyres/TfrmRicevutePne.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"

const QString TfrmMenuPneumatici::kCaption = QStringLiteral(" Velmora - Vizozidu Rudezevozi");

namespace {
// Plain functions rather than form pointers, so each form is looked up through formePneumatici()
// only when its tag is followed.
Form *deposito() { return formePneumatici().frmDepositoPne.form(); }
Form *preventivi() { return formePneumatici().frmRicevutePne.form(); }
}  // namespace

TfrmMenuPneumatici::TfrmMenuPneumatici(QWidget *owner) : SubMenu(owner) {
  setCaption(kCaption);
  setClientSize(900, 460, false);
  setPlacement(Placement::Maximised);
  setGradient(QColor(0xFF427AA8), Qt::white);

  imgTitolo = placePicture(this, "imgTitolo",
                           Pictures::words("Vizozidu Rudezevozi", Qt::white, {820, 60}, 28), {40, 20});
  lblIstruzioni = placeLabel(this, "lblIstruzioni",
                             QStringLiteral("Premi il pulsante relativo al tipo di archivio da gestire."),
                             {40, 100, 820, 30}, designFont("Verdana", 12, true), Qt::white);
  lblIstruzioni->setAlignment(Qt::AlignCenter);
  // Both wide buttons share x 250, width 400 and height 60. At y 160 and 250 they leave a 30-pixel
  // gap, and the 250 to 650 span centres them in the 900-wide area.
  const auto pulsante = [this](const char *name, const char *caption, int y) {
    auto *button = place(new Button(QString::fromUtf8(caption), this), name, {250, y, 400, 60});
    button->setFont(designFont("Verdana", 14));
    return button;
  };
  btnDeposito = pulsante("btnDeposito", "Pneumatici in deposito", 160);
  btnPreventivi = pulsante("btnPreventivi", "Preventivi pneumatici", 250);

  // The guide sits at x 40. The exit button at x 816 ends at 860, which mirrors the guide's
  // 40-pixel margin from the right edge.
  const QSize corner(44, 44);
  imgGuida = place(new PictureButton(this, Pictures::emblem("?", Pictures::kBlue, corner)), "imgGuida",
                   QRect(QPoint(40, 380), corner));
  imgEsci = place(new PictureButton(this, Pictures::emblem(QString::fromUtf8("✕"), QColor("crimson"), corner)),
                  "imgEsci", QRect(QPoint(816, 380), corner));

  // These tags must match the strings that btnDepositoClick and btnPreventiviClick pass to vaiA.
  setDestinazioni({{"deposito", deposito}, {"preventivi", preventivi}});
  connect(btnDeposito, &QAbstractButton::clicked, this, &TfrmMenuPneumatici::btnDepositoClick);
  connect(btnPreventivi, &QAbstractButton::clicked, this, &TfrmMenuPneumatici::btnPreventiviClick);
  connect(imgGuida, &QAbstractButton::clicked, this, &TfrmMenuPneumatici::imgGuidaClick);
  connect(imgEsci, &QAbstractButton::clicked, this, &QWidget::close);
}

void TfrmMenuPneumatici::btnDepositoClick() { vaiA("deposito"); }
void TfrmMenuPneumatici::btnPreventiviClick() { vaiA("preventivi"); }

void TfrmMenuPneumatici::imgGuidaClick() {
  TfrmGuida guida(this);
  guida.lblTitolo->setText(GuidaPneumatici::kTitoloMenu);
  guida.txtGuida->setPlainText(GuidaPneumatici::Menu());
  showModal(guida);
}
