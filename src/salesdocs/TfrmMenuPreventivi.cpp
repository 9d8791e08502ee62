#include "salesdocs/TfrmMenuPreventivi.h"

#include "app/Forms.h"
#include "salesdocs/GuidaPreventivi.h"
#include "salesdocs/TfrmDDT.h"
#include "salesdocs/TfrmDDTBrevi.h"
#include "salesdocs/TfrmPreventivi.h"
#include "salesdocs/TfrmPreventiviBrevi.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"

namespace {
Form *preventivi() { return forms().frmPreventivi; }
Form *ddt() { return forms().frmDDT; }
Form *ddtBrevi() { return forms().frmDDTBrevi; }
Form *preventiviBrevi() { return forms().frmPreventiviBrevi; }
}  // namespace

TfrmMenuPreventivi::TfrmMenuPreventivi(QWidget *owner) : SubMenu(owner) {
  setCaption(QStringLiteral(" Velmora - Preventivi e DDT"));
  setClientSize(995, 692, false);
  setPlacement(Placement::Maximised);
  setGradient(QColor(0xFF427AA8), Qt::white);

  lblIstruzioni = placeLabel(this, "lblIstruzioni",
                             QStringLiteral("Premi il pulsante relativo al tipo di documenti da gestire."),
                             {112, 208, 777, 20}, designFont("Verdana", 12), Qt::white);
  struct Pulsante {
    Button **member;
    const char *name, *caption, *tag;
    int y;
  };
  const Pulsante pulsanti[] = {
      {&btnPreventivi, "btnPreventivi", "Preventivi 50 voci (esportabili in fattura)", "preventivi", 250},
      {&btnPreventiviBrevi, "btnPreventiviBrevi", "Preventivi 30 voci", "preventivi_pb", 296},
      {&btnDDT, "btnDDT", "DDT 50 voci (esportabili in fattura)", "ddt", 362},
      {&btnDDTBrevi, "btnDDTBrevi", "DDT 30 voci", "ddt_pb", 408},
  };
  for (const Pulsante &p : pulsanti) {
    Button *button = *p.member = place(new Button(QString::fromUtf8(p.caption), this), p.name, {520, p.y, 350, 38});
    button->setFont(designFont("Verdana", 12));
    button->setCursor(Qt::PointingHandCursor);
    const QString tag = QString::fromLatin1(p.tag);
    connect(button, &QAbstractButton::clicked, this, [this, tag] {
      lblMemory->setText(tag);
      close();
    });
  }

  const QSize corner(140, 67);
  imgGuida = place(new PictureButton(this, Pictures::caption(QStringLiteral("Guida"), Pictures::kBlue, corner)),
                   "imgGuida", QRect(QPoint(26, 596), corner));
  imgEsci = place(new PictureButton(this, Pictures::caption(QStringLiteral("Esci"), Pictures::kBlue, corner)),
                  "imgEsci", QRect(QPoint(826, 596), corner));
  connect(imgGuida, &QAbstractButton::clicked, this, [this] { GuidaPreventivi::Apri(this); });
  connect(imgEsci, &QAbstractButton::clicked, this, &QWidget::close);

  setDestinazioni({{"preventivi", preventivi},
                   {"ddt", ddt},
                   {"preventivi_pb", preventiviBrevi},
                   {"ddt_pb", ddtBrevi}});
}
