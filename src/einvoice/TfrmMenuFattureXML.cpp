/*
 * Lays out the e-invoice menu on an 820 × 520 panel inside a 20-pixel border and wires its
 * controls. The two large buttons and the charts link call SubMenu's vaiA with one of three tags
 * registered through setDestinazioni. Each tag maps to a function that returns the target form
 * from formeFatture(). The VAT link opens TfrmAliquoteIva modally, the question mark opens the
 * guide, and the cross closes the menu.
 */
#include "einvoice/TfrmMenuFattureXML.h"

#include <QFrame>

#include "einvoice/FormeFatture.h"
#include "einvoice/GuidaFattureXML.h"
#include "einvoice/TfrmAliquoteIva.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"
#include "ui/Services.h"

// Window caption, public so other forms can reuse it.
const QString TfrmMenuFattureXML::kCaption = QStringLiteral(" Velmora - Gestione Fatture XML");

namespace {
// Each destination is a function that returns the form when called, not a stored form.
Form *fatture() { return formeFatture().frmFattureXML.form(); }
Form *riepilogo() { return formeFatture().frmMenuRiepCosti.form(); }
Form *statistiche() { return formeFatture().frmStatistiche.form(); }

// Panel size. The client area adds 20 pixels on each side, giving 860 × 560.
constexpr QSize kPanel(820, 520);
}  // namespace

TfrmMenuFattureXML::TfrmMenuFattureXML(QWidget *owner) : SubMenu(owner) {
  setCaption(kCaption);
  setClientSize(kPanel.width() + 40, kPanel.height() + 40, false);
  setPlacement(Placement::Maximised);
  // Blue-to-white background gradient, the same as the charts form.
  setGradient(QColor(0xFF427AA8), Qt::white);

  // The panel starts 20 pixels in, matching the border added to the client size.
  panContainer = place(new QFrame(this), "panContainer", QRect(QPoint(20, 20), kPanel));
  lblIstruzioni = placeLabel(panContainer, "lblIstruzioni",
                             QString::fromUtf8("Premi il pulsante per emettere le fatture elettroniche o per "
                                               "visualizzare il riepilogo degli incassi percepiti."),
                             {20, 30, 780, 50}, designFont("Verdana", 12), Qt::white);
  // Wrapped and centred across the 780-pixel label.
  lblIstruzioni->setWordWrap(true);
  lblIstruzioni->setAlignment(Qt::AlignCenter);

  // Buttons are 600 pixels wide at x 110, so they are centred on the 820 panel (110 + 600 + 110).
  const auto pulsante = [this](const char *name, const char *caption, int y) {
    auto *button = place(new Button(QString::fromUtf8(caption), panContainer), name, {110, y, 600, 60});
    button->setFont(designFont("Verdana", 14));
    button->setCursor(Qt::PointingHandCursor);
    return button;
  };
  btnFatture = pulsante("btnFatture", "CREA / MODIFICA FATTURA ELETTRONICA", 110);
  btnRiepilogo = pulsante("btnRiepilogo", "MOSTRA RIEPILOGO INCASSI PERCEPITI", 200);

  // Each link with its icon to the left; pressing the icon colours the link's text.
  const QSize icona(40, 28);
  // Link text starts at x 300. Its 40 × 28 icon sits to the left with an 8-pixel gap, at x 300 −
  // 40 − 8 = 252, on the same y.
  const auto link = [&](const char *name, const char *text, int y, PictureButton *&picture, const char *pictureName,
                        const QString &symbol) {
    auto *lnk = place(new LinkText(QString::fromUtf8(text), panContainer), name, {300, y, 360, 30});
    picture = place(new PictureButton(panContainer, Pictures::emblem(symbol, Pictures::kBlue, icona)), pictureName,
                    QRect(QPoint(300 - icona.width() - 8, y), icona));
    // The pointing-hand cursor marks the icon as clickable like the link.
    picture->setCursor(Qt::PointingHandCursor);
    lnk->addPicture(picture);
    return lnk;
  };
  lnkWeb = link("lnkWeb", "Impostazione aliquote IVA", 300, imgEmail, "imgEmail", QStringLiteral("%"));
  lnkStatistiche = link("lnkStatistiche", "Grafici statistici fatturato", 345, imgStatistiche, "imgStatistiche",
                        QString::fromUtf8("▮"));

  const QSize corner(44, 44);
  // Corner icons sit 20 pixels inside the panel's bottom corners: the guide at (20, 456) and the
  // exit at (820 − 44 − 20, 456) = (756, 456).
  imgGuida = place(new PictureButton(panContainer, Pictures::emblem("?", Pictures::kBlue, corner)), "imgGuida",
                   QRect(QPoint(20, kPanel.height() - corner.height() - 20), corner));
  imgEsci = place(new PictureButton(panContainer, Pictures::emblem(QString::fromUtf8("✕"), QColor("crimson"), corner)),
                  "imgEsci", QRect(QPoint(kPanel.width() - corner.width() - 20, kPanel.height() - corner.height() - 20),
                                   corner));
  imgGuida->setCursor(Qt::PointingHandCursor);
  imgEsci->setCursor(Qt::PointingHandCursor);

  // The tags used by the three click handlers below.
  setDestinazioni({{"fatture", fatture},
                   {"riepilogo", riepilogo},
                   {"statistiche", statistiche}});
  connect(btnFatture, &QAbstractButton::clicked, this, &TfrmMenuFattureXML::btnFattureClick);
  connect(btnRiepilogo, &QAbstractButton::clicked, this, &TfrmMenuFattureXML::btnRiepilogoClick);
  connect(lnkStatistiche, &LinkText::clicked, this, &TfrmMenuFattureXML::lnkStatisticheClick);
  connect(lnkWeb, &LinkText::clicked, this, &TfrmMenuFattureXML::lnkWebClick);
  connect(imgGuida, &QAbstractButton::clicked, this, &TfrmMenuFattureXML::imgGuidaClick);
  // The exit icon closes the menu directly, with no handler of its own.
  connect(imgEsci, &QAbstractButton::clicked, this, &QWidget::close);
}

void TfrmMenuFattureXML::btnFattureClick() { vaiA("fatture"); }
void TfrmMenuFattureXML::btnRiepilogoClick() { vaiA("riepilogo"); }
void TfrmMenuFattureXML::lnkStatisticheClick() { vaiA("statistiche"); }

void TfrmMenuFattureXML::lnkWebClick() {
  // The dialog lives on the stack for the duration of the modal show and is destroyed on return.
  TfrmAliquoteIva aliquote(this);
  showModal(aliquote);
}

// The guide opens with the menu as its parent.
void TfrmMenuFattureXML::imgGuidaClick() { GuidaFattureXML::Apri(this); }
