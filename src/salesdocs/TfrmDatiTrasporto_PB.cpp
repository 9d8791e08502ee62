#include "salesdocs/TfrmDatiTrasporto_PB.h"

#include "app/Forms.h"
#include "common/Clock.h"
#include "common/Dates.h"
#include "common/Text.h"
#include "salesdocs/TfrmDDTBrevi.h"
#include "ui/ControlText.h"
#include "ui/FieldTable.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"
#include "ui/Services.h"

namespace {
using T = TfrmDatiTrasporto_PB;
const char kTag[] = "ddt";

// The fields in the order of the Enter ring, each with the editor's label it fills.
struct Campo {
  const char *nome, *etichetta, *label;
  QRect posto;
};
const Campo kCampi[] = {
    {"txtVettore", "Vettore:", "memVettore", {260, 70, 230, 30}},
    {"txtDestinazione", "Destinazione merce:", "memDestinazione", {510, 70, 230, 30}},
    {"txtCausale", "Causale del trasporto:", "memCausale", {260, 150, 230, 30}},
    {"txtAspetto", "Aspetto esteriore dei beni:", "memAspetto", {510, 150, 230, 30}},
    {"txtOraPartenza", "Ora e data inizio trasporto:", "memOraPartenza", {260, 230, 202, 30}},
    {"txtOraConsegna", "Ora e data consegna:", "memOraConsegna", {510, 230, 202, 30}},
    {"txtPorto", "Porto:", "memPorto", {24, 230, 200, 30}},
};

QString OraEData() {
  const QDateTime now = Clock::now();
  return QStringLiteral("Ore ") + now.toString(QStringLiteral("HH:mm")) + QStringLiteral(" del ") +
         FormatDate(now.date());
}
}  // namespace

TfrmDatiTrasporto_PB::TfrmDatiTrasporto_PB(QWidget *owner) : Form(owner) {
  setCaption(" Dati trasporto");
  setClientSize(766, 363);
  setPlacement(Placement::OwnerCentre);
  hideTitleButtons();
  setGradient(Qt::black, Qt::white);
  const QFont font = designFont("Verdana", 9);
  lblIstruzioni =
      placeLabel(this, "lblIstruzioni",
                 "Inserire i dati, fare clic su Applica e chiudi e poi sul pulsante Salva per salvare le modifiche.",
                 {0, 0, 766, 40}, font);
  lblIstruzioni->setAlignment(Qt::AlignCenter);
  lblIstruzioni->setStyleSheet(QStringLiteral("background: white;"));
  lblMemory = stateLabel(this, "lblMemory");
  placePicture(this, "imgCamion", Pictures::emblem(QString::fromUtf8("⛟"), Pictures::kBlue, {150, 130}), {50, 60});

  for (const Campo &c : kCampi) {
    placeLabel(this, (QByteArray("lbl") + (c.nome + 3)).constData(), QString::fromUtf8(c.etichetta),
               {c.posto.x(), c.posto.y() - 22, 230, 20}, font, QColor(0xFF00008B));
  }
  const auto campo = [this](const Campo &c) {
    Edit *edit = place(new Edit(this), c.nome, c.posto);
    edit->setFont(designFont("Verdana", 12, true));
    return edit;
  };
  txtVettore = campo(kCampi[0]);
  txtDestinazione = campo(kCampi[1]);
  txtCausale = campo(kCampi[2]);
  txtAspetto = campo(kCampi[3]);
  txtOraPartenza = campo(kCampi[4]);
  txtOraConsegna = campo(kCampi[5]);
  txtPorto = place(new ComboEdit(this), "txtPorto", kCampi[6].posto);
  txtPorto->setItems({QStringLiteral("Franco"), QStringLiteral("Assegnato")});
  txtPorto->setItemIndex(-1);
  txtPorto->edit()->setFont(designFont("Verdana", 12, true));
  configureFields({
      {.field = txtVettore, .capacity = 50, .successor = txtDestinazione},
      {.field = txtDestinazione, .capacity = 50, .successor = txtCausale},
      {.field = txtCausale, .capacity = 50, .successor = txtAspetto},
      {.field = txtAspetto, .capacity = 50, .successor = txtOraPartenza},
      {.field = txtOraPartenza, .capacity = 50, .successor = txtOraConsegna},
      {.field = txtOraConsegna, .capacity = 50, .successor = txtPorto},
      {.field = txtPorto->edit(), .capacity = 30, .successor = txtVettore},
  });
  const QSize piccolo(24, 24);
  impOraPartenza = place(new PictureButton(this, Pictures::emblem(QString::fromUtf8("◷"), Pictures::kBlue, piccolo)),
                         "impOraPartenza", {466, 233, 24, 24});
  impOraConsegna = place(new PictureButton(this, Pictures::emblem(QString::fromUtf8("◷"), Pictures::kBlue, piccolo)),
                         "impOraConsegna", {716, 233, 24, 24});

  btnAnnulla = place(new Button("Annulla", this), "btnAnnulla", {260, 315, 230, 34});
  btnApplica = place(new Button("Applica e chiudi", this), "btnApplica", {510, 315, 230, 34});
  connect(btnApplica, &QAbstractButton::clicked, this, &T::btnApplicaClick);
  connect(btnAnnulla, &QAbstractButton::clicked, this, &T::btnAnnullaClick);
  connect(impOraPartenza, &QAbstractButton::clicked, this, &T::impOraPartenzaClick);
  connect(impOraConsegna, &QAbstractButton::clicked, this, &T::impOraConsegnaClick);
}

void TfrmDatiTrasporto_PB::Apri(LineDocumentEditorTrenta &editor, const QString &tag) {
  TfrmDatiTrasporto_PB dialog(&editor);
  dialog.lblMemory->setText(tag);
  for (const Campo &c : kCampi)
    SetControlText(ControlOf(&dialog, c.nome), Trim(editor.mem(QString::fromLatin1(c.label))->text()));
  showModal(dialog);
}

void TfrmDatiTrasporto_PB::FormShow() {
  txtPorto->setItemIndex(-1);
  txtVettore->setFocus();
}

void TfrmDatiTrasporto_PB::impOraPartenzaClick() { txtOraPartenza->setText(OraEData()); }
void TfrmDatiTrasporto_PB::impOraConsegnaClick() { txtOraConsegna->setText(OraEData()); }

void TfrmDatiTrasporto_PB::btnApplicaClick() {
  commitFocusedField();
  if (Trim(lblMemory->text()) == QLatin1String(kTag))
    for (const Campo &c : kCampi)
      forms().frmDDTBrevi->mem(QString::fromLatin1(c.label))->setText(Trim(ControlText(ControlOf(this, c.nome))));
  close();
}
