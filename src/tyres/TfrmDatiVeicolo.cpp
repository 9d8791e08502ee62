#include "tyres/TfrmDatiVeicolo.h"

#include "app/Forms.h"
#include "common/Text.h"
#include "tyres/TfrmRicevutePne.h"
#include "ui/FieldTable.h"
#include "ui/Layout.h"

namespace {
std::vector<ChiamanteVeicolo> Chiamanti() {
  return {{{"ricevute_pneumatici", "frmRicevutePne", []() -> QWidget * { return forms().frmRicevutePne; }},
           TfrmDatiVeicolo::kEtichette}};
}
}  // namespace

TfrmDatiVeicolo::TfrmDatiVeicolo(QWidget *owner) : TfrmDatiVeicolo(Chiamanti(), owner) {}

TfrmDatiVeicolo::TfrmDatiVeicolo(std::vector<ChiamanteVeicolo> chiamanti, QWidget *owner)
    : Form(owner), chiamanti_(std::move(chiamanti)) {
  setCaption(" Dati veicolo");
  setClientSize(654, 363);
  setPlacement(Placement::OwnerCentre);
  hideTitleButtons();
  setGradient(Qt::black, Qt::white);
  const QFont font = designFont("Verdana", 9);
  lblIstruzioni =
      placeLabel(this, "lblIstruzioni",
                 "Inserire i dati, fare clic su Applica e chiudi e poi sul pulsante Salva per salvare le modifiche.",
                 {0, 0, 654, 40}, font);
  lblIstruzioni->setAlignment(Qt::AlignCenter);
  lblIstruzioni->setStyleSheet(QStringLiteral("background: white;"));
  lblMemory = stateLabel(this, "lblMemory");

  struct Campo {
    Edit *TfrmDatiVeicolo::*field;
    const char *name, *label;
    int x, y;
  };
  const Campo tabella[] = {
      {&TfrmDatiVeicolo::txtVeicolo, "txtVeicolo", "Tipo veicolo:", 150, 70},
      {&TfrmDatiVeicolo::txtMarca, "txtMarca", "Marca e modello:", 400, 70},
      {&TfrmDatiVeicolo::txtColore, "txtColore", "Telaio:", 150, 150},
      {&TfrmDatiVeicolo::txtImmatricolazione, "txtImmatricolazione", "Data immatricolazione:", 400, 150},
      {&TfrmDatiVeicolo::txtAlimentazione, "txtAlimentazione", "Alimentazione:", 150, 230},
      {&TfrmDatiVeicolo::txtTarga, "txtTarga", "Targa:", 400, 230},
  };
  for (const Campo &c : tabella) {
    placeLabel(this, (QByteArray("lbl") + (c.name + 3)).constData(), QString::fromUtf8(c.label),
               {c.x, c.y, 230, 20}, font, QColor(0xFF00008B));
    this->*c.field = place(new Edit(this), c.name, {c.x, c.y + 22, 230, 30});
    (this->*c.field)->setFont(designFont("Verdana", 12, true));
  }
  configureFields({
      {.field = txtVeicolo, .capacity = 50, .successor = txtMarca},
      {.field = txtMarca, .capacity = 50, .successor = txtColore},
      {.field = txtColore, .capacity = 50, .successor = txtImmatricolazione},
      {.field = txtImmatricolazione, .capacity = 30, .successor = txtAlimentazione},
      {.field = txtAlimentazione, .capacity = 50, .successor = txtTarga},
      // Letters a-z upper-cased as the plate is typed; accents and blanks stay.
      {.field = txtTarga, .capacity = 30, .caseRule = CaseRule::Maiuscolo, .successor = txtVeicolo},
  });

  btnAnnulla = place(new Button("Annulla", this), "btnAnnulla", {150, 315, 230, 34});
  btnApplica = place(new Button("Applica e chiudi", this), "btnApplica", {400, 315, 230, 34});
  connect(btnApplica, &QAbstractButton::clicked, this, &TfrmDatiVeicolo::btnApplicaClick);
  connect(btnAnnulla, &QAbstractButton::clicked, this, &TfrmDatiVeicolo::btnAnnullaClick);
}

std::array<Edit *, 6> TfrmDatiVeicolo::campi() const {
  return {txtVeicolo, txtMarca, txtColore, txtImmatricolazione, txtAlimentazione, txtTarga};
}

const ChiamanteVeicolo *TfrmDatiVeicolo::chiamante() const {
  const QString tag = Trim(lblMemory->text());
  for (const ChiamanteVeicolo &c : chiamanti_)
    if (tag == QString::fromUtf8(c.caller.tag) && c.caller.instance) return &c;
  return nullptr;
}

void TfrmDatiVeicolo::Apri(QWidget *owner, const QString &tag) {
  TfrmDatiVeicolo dialog(owner);
  dialog.mostraPer(tag);
}

void TfrmDatiVeicolo::mostraPer(const QString &tag) {
  lblMemory->setText(tag);
  if (const ChiamanteVeicolo *c = chiamante())
    for (std::size_t i = 0; i < 6; ++i)
      campi()[i]->setText(Trim(ControlText(ControlOf(c->caller.instance(), c->etichette[i]))));
  showModal(*this);
}

void TfrmDatiVeicolo::FormShow() { txtVeicolo->setFocus(); }

void TfrmDatiVeicolo::btnApplicaClick() {
  commitFocusedField();
  if (const ChiamanteVeicolo *c = chiamante())
    for (std::size_t i = 0; i < 6; ++i)
      SetControlText(ControlOf(c->caller.instance(), c->etichette[i]), Trim(campi()[i]->text()));
  close();
}
