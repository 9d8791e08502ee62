/*
 * Builds the tyre data dialog: a wrapped instruction, six labelled fields laid out from one table,
 * and two buttons. The warehouse editor presets the fields before showing the dialog modally.
 * FormShow deselects the three combos' items and focuses the brand. Applica e chiudi copies the
 * six trimmed texts into the global editor.
 */
#include "warehouse/TfrmDatiPneumatici.h"

#include "common/Text.h"
#include "ui/FieldTable.h"
#include "ui/Layout.h"
#include "warehouse/FormeMagazzino.h"
#include "warehouse/TfrmMagazzino.h"

TfrmDatiPneumatici::TfrmDatiPneumatici(QWidget *owner) : Form(owner) {
  setCaption(" Dati pneumatici");
  setClientSize(520, 330);
  setPlacement(Placement::OwnerCentre);
  hideTitleButtons();
  const QFont font = designFont("Verdana", 9);
  placeLabel(this, "lblIstruzioni",
             "Inserire i dati, fare clic su Applica e chiudi e poi sul pulsante Salva per salvare le modifiche.",
             {20, 10, 480, 36}, font)
      ->setWordWrap(true);

  // The seven classes offered by both the consumption and the grip combos.
  const QStringList classi{"A", "B", "C", "D", "E", "F", "G"};
  struct Riga {
    const char *name, *label;
    QStringList items;  // none: a plain edit
    int y;
  };
  const Riga righe[] = {
      {"txtMarca", "Marca:", {}, 56},          {"txtModello", "Modello:", {}, 96},
      {"txtConsumo", "Consumo:", classi, 136}, {"txtAderenza", "Aderenza:", classi, 176},
      {"txtRumore", "Rumorosità:", {}, 216},   {"txtOnde", "Onde nere:", {"1", "2", "3"}, 256},
  };
  std::vector<Edit *> campi;
  for (const Riga &r : righe) {
    // Each label is named "lbl" plus the field name after its three-letter prefix, so txtMarca
    // gets lblMarca.
    placeLabel(this, (QByteArray("lbl") + (r.name + 3)).constData(), QString::fromUtf8(r.label), {20, r.y, 110, 26},
               font);
    if (r.items.isEmpty()) {
      // Plain edits are 360 wide, except the noise field at y 216, which is 100 wide to leave room
      // for the dB label.
      campi.push_back(place(new Edit(this), r.name, {140, r.y, r.y == 216 ? 100 : 360, 26}));
    } else {
      auto *combo = place(new ComboEdit(this), r.name, {140, r.y, 100, 26});
      combo->setItems(r.items);
      // Index -1 starts each combo with no item chosen.
      combo->setItemIndex(-1);
      // The combo's inner edit is stored so that campi keeps table order; indices 0, 1 and 4 are
      // the plain edits.
      campi.push_back(combo->edit());
    }
  }
  placeLabel(this, "lblDecibel", "dB", {246, 216, 30, 26}, font);
  txtMarca = campi[0];
  txtModello = campi[1];
  // The combos themselves are found again by the object names given in the table.
  txtConsumo = findChild<ComboEdit *>("txtConsumo");
  txtAderenza = findChild<ComboEdit *>("txtAderenza");
  txtRumore = campi[4];
  txtOnde = findChild<ComboEdit *>("txtOnde");

  // The successors chain the six fields and wrap from txtOnde back to txtMarca; brand and model
  // have capacity 250, the other four 12.
  configureFields({
      {.field = txtMarca, .capacity = 250, .successor = txtModello},
      {.field = txtModello, .capacity = 250, .successor = txtConsumo},
      {.field = txtConsumo->edit(), .capacity = 12, .successor = txtAderenza},
      {.field = txtAderenza->edit(), .capacity = 12, .successor = txtRumore},
      {.field = txtRumore, .capacity = 12, .successor = txtOnde},
      {.field = txtOnde->edit(), .capacity = 12, .successor = txtMarca},
  });

  btnApplica = place(new Button("Applica e chiudi", this), "btnApplica", {140, 292, 170, 30});
  btnAnnulla = place(new Button("Annulla", this), "btnAnnulla", {320, 292, 180, 30});
  connect(btnApplica, &QAbstractButton::clicked, this, &TfrmDatiPneumatici::btnApplicaClick);
  connect(btnAnnulla, &QAbstractButton::clicked, this, &TfrmDatiPneumatici::btnAnnullaClick);
}

void TfrmDatiPneumatici::FormShow() {
  for (ComboEdit *combo : {txtConsumo, txtAderenza, txtOnde}) combo->setItemIndex(-1);
  txtMarca->setFocus();
}

void TfrmDatiPneumatici::btnApplicaClick() {
  commitFocusedField();
  // The write goes to the global warehouse editor reached through formeMagazzino, not to the owner
  // passed to the constructor.
  TfrmMagazzino &editor = *formeMagazzino().frmMagazzino;
  editor.txtMarca->setText(Trim(txtMarca->text()));
  editor.txtModello->setText(Trim(txtModello->text()));
  editor.memConsumo->setText(Trim(txtConsumo->text()));
  editor.memAderenza->setText(Trim(txtAderenza->text()));
  editor.memRumore->setText(Trim(txtRumore->text()));
  editor.memOnde->setText(Trim(txtOnde->text()));
  close();
}
