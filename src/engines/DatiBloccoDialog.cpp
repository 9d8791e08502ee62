/*
 * Builds a data-entry dialog wholly from a ConfigBlocco: a captioned edit for each field, or a
 * combo edit when the field has items, with two buttons. The tag in lblMemory picks the calling
 * row. riempiDalChiamante copies the caller's controls into the fields, and Applica copies them
 * back, both trimmed, then closes.
 */
#include "engines/DatiBloccoDialog.h"

#include <QFrame>

#include "common/Text.h"
#include "ui/ControlText.h"
#include "ui/FieldTable.h"
#include "ui/Layout.h"
#include "ui/Services.h"

DatiBloccoDialog::DatiBloccoDialog(ConfigBlocco config, QWidget *owner) : Form(owner), config_(std::move(config)) {
  setCaption(config_.caption);
  setClientSize(config_.dimensioni.width(), config_.dimensioni.height());
  setPlacement(Placement::OwnerCentre);
  hideTitleButtons();
  setGradient(Qt::black, Qt::white);
  // The texts stand on white panels, the header bar and the fields' area, not on the dark
  // top of the window's black-to-white gradient.
  const auto panel = [this](const char *name, const QRect &geometry) {
    place(new QFrame(this), name, geometry)
        ->setStyleSheet(QStringLiteral("QFrame#%1 { background: white; }").arg(QLatin1String(name)));
  };
  // With a 600 by 400 client size the buttons stand at y 352 and the fields' panel is (12, 44,
  // 576, 300), leaving 8 pixels above the buttons.
  const int width = config_.dimensioni.width(), buttonsTop = config_.dimensioni.height() - 48;
  panel("shpIstruzioni", {0, 0, width, 40});
  panel("shpCampi", {12, 44, width - 24, buttonsTop - 8 - 44});
  const QFont font = designFont("Verdana", 9);
  lblIstruzioni =
      placeLabel(this, "lblIstruzioni",
                 "Inserire i dati, fare clic su Applica e chiudi e poi sul pulsante Salva per salvare le modifiche.",
                 {0, 0, width, 40}, font);
  lblIstruzioni->setAlignment(Qt::AlignCenter);
  lblMemory = stateLabel(this, "lblMemory");

  for (const CampoBlocco &c : config_.campi) {
    // The caption's name drops the first three characters of the field's name, so txtX gets lblX;
    // it stands 22 pixels above the field.
    placeLabel(this, (QByteArray("lbl") + (c.nome + 3)).constData(), QString::fromUtf8(c.etichetta),
               {c.posto.x(), c.posto.y() - 22, 230, 20}, font, QColor(0xFF00008B));
    if (c.voci.isEmpty()) {
      place(new Edit(this), c.nome, c.posto)->setFont(designFont("Verdana", 12, true));
      continue;
    }
    auto *combo = place(new ComboEdit(this), c.nome, c.posto);
    combo->setItems(c.voci);
    combo->setItemIndex(-1);
    combo->edit()->setFont(designFont("Verdana", 12, true));
  }
  // Enter goes round the fields, from the last back to the first.
  for (std::size_t i = 0; i < config_.campi.size(); ++i) {
    const CampoBlocco &c = config_.campi[i];
    // edit() resolves a combo edit to its inner edit, so capacity and case rule apply to the typed
    // text; the modulo makes the last field's successor the first.
    configureFields({{.field = edit(c.nome),
                      .capacity = c.capacita,
                      .caseRule = c.maiuscole,
                      .successor = campo(config_.campi[(i + 1) % config_.campi.size()].nome)}});
  }

  // With width 600, Annulla spans x 96 to 326 and Applica 346 to 576, leaving 24 pixels at the
  // right edge.
  const int destra = width - 254;
  btnAnnulla = place(new Button("Annulla", this), "btnAnnulla", {destra - 250, buttonsTop, 230, 34});
  btnApplica = place(new Button("Applica e chiudi", this), "btnApplica", {destra, buttonsTop, 230, 34});
  connect(btnApplica, &QAbstractButton::clicked, this, &DatiBloccoDialog::btnApplicaClick);
  connect(btnAnnulla, &QAbstractButton::clicked, this, &DatiBloccoDialog::btnAnnullaClick);
}

QWidget *DatiBloccoDialog::campo(const char *nome) const { return findChild<QWidget *>(QString::fromLatin1(nome)); }

Edit *DatiBloccoDialog::edit(const char *nome) const {
  QWidget *widget = campo(nome);
  if (auto *combo = qobject_cast<ComboEdit *>(widget)) return combo->edit();
  return qobject_cast<Edit *>(widget);
}

const ChiamanteBlocco *DatiBloccoDialog::chiamante() const {
  const QString tag = Trim(lblMemory->text());
  for (const ChiamanteBlocco &c : config_.chiamanti)
    if (tag == QString::fromUtf8(c.caller.tag) && c.caller.instance) return &c;
  return nullptr;
}

// Field i takes the caller control named by etichette[i], matched by index.
void DatiBloccoDialog::riempiDalChiamante() {
  if (const ChiamanteBlocco *c = chiamante())
    for (std::size_t i = 0; i < config_.campi.size(); ++i)
      SetControlText(campo(config_.campi[i].nome), Trim(ControlText(ControlOf(c->caller.instance(), c->etichette[i]))));
}

void DatiBloccoDialog::FormShow() {
  for (const CampoBlocco &c : config_.campi)
    if (auto *combo = qobject_cast<ComboEdit *>(campo(c.nome))) combo->setItemIndex(-1);
  // front() needs at least one configured field.
  campo(config_.campi.front().nome)->setFocus();
}

void DatiBloccoDialog::btnApplicaClick() {
  // Completes the focused edit first so its last text is copied; with no matching caller the
  // dialog just closes.
  commitFocusedField();
  if (const ChiamanteBlocco *c = chiamante())
    for (std::size_t i = 0; i < config_.campi.size(); ++i)
      SetControlText(ControlOf(c->caller.instance(), c->etichette[i]), Trim(ControlText(campo(config_.campi[i].nome))));
  close();
}
