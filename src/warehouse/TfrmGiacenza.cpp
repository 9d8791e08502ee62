/*
 * Implements the stock update dialog that the warehouse editor opens from its + and - buttons. The
 * dialog shows the current stock and takes a quantity. It computes the new stock on demand and, on
 * Applica e chiudi, writes it into the editor's txtGiacenza. The editor sets lblAggiunta to
 * kAggiungere or kSottrarre before showing it. calcolaTotale compares that label's trimmed text
 * with both constants to choose between adding and subtracting, so any other text leaves the total
 * untouched.
 */
#include "warehouse/TfrmGiacenza.h"

#include "common/Numbers.h"
#include "common/Text.h"
#include "ui/FieldTable.h"
#include "ui/Layout.h"
#include "ui/Services.h"
#include "warehouse/FormeMagazzino.h"
#include "warehouse/TfrmMagazzino.h"

// These captions double as the mode keys compared in calcolaTotale, so changing one also changes
// what the editor's buttons select.
const QString TfrmGiacenza::kAggiungere = QString::fromUtf8("Quantità da aggiungere:");
const QString TfrmGiacenza::kSottrarre = QString::fromUtf8("Quantità da sottrarre:");
// %1 receives the faulty field's label text without its trailing colon.
const QString TfrmGiacenza::kNonNumero = QString::fromUtf8(
    "Attenzione: il valore del campo \"%1\" non è un numero valido.\r\n\r\n"
    "Correggerlo prima di calcolare la nuova giacenza.");

namespace {
// A field already longer than 15 characters is emptied by the next key that writes.
void LimitaLunghezza(Edit *field) {
  field->onKeyDown = [field](KeyEvent &event) {
    // A key that an earlier filter already discarded leaves the text alone.
    if (event.discarded()) return;
    // Enter, Backspace, Delete and the left and right arrows never empty the field, so an
    // over-long value can still be shortened or moved through.
    for (quint16 passes : {vk::Enter, vk::Backspace, vk::Delete, vk::Left, vk::Right})
      if (event.key == passes) return;
    if (field->text().size() > 15) field->setText(QString());
  };
}

// Whole numbers on leaving; a stored value that is not a number stays as it is, so that
// the computation names it instead of counting a stock nobody typed as 0.
ExitFixUp InteroSeNumero() {
  return [](const QString &text) {
    // A blank or numeric text goes through FixInteroOnExit with "0" as its default; "12x" fails
    // ParseNumber and is returned untouched.
    return Trim(text).isEmpty() || ParseNumber(text) ? FixInteroOnExit(text, QStringLiteral("0")) : text;
  };
}
}  // namespace

TfrmGiacenza::TfrmGiacenza(QWidget *owner) : Form(owner) {
  setCaption(" Aggiornamento giacenza");
  setClientSize(360, 200);
  setPlacement(Placement::ScreenCentre);
  hideTitleButtons();
  const QFont font = designFont("Verdana", 10);
  QFont bold = font;
  bold.setBold(true);
  lblGiacenza = placeLabel(this, "lblGiacenza", "Giacenza attuale:", {20, 20, 190, 24}, font);
  txtGiacenza = place(new Edit(this), "txtGiacenza", {220, 18, 120, 28});
  lblAggiunta = placeLabel(this, "lblAggiunta", kAggiungere, {20, 60, 190, 24}, font);
  txtAggiunta = place(new Edit(this), "txtAggiunta", {220, 58, 120, 28});
  btnTotale = place(new Button("Calcola totale", this), "btnTotale", {20, 100, 190, 30});
  txtTotale = place(new Edit(this), "txtTotale", {220, 100, 120, 28});
  btnAggiorna = place(new Button("Applica e chiudi", this), "btnAggiorna", {20, 150, 155, 34});
  btnChiudi = place(new Button("Annulla", this), "btnChiudi", {185, 150, 155, 34});
  // All three fields start at "0"; the editor overwrites them before the show.
  for (Edit *field : {txtGiacenza, txtAggiunta, txtTotale}) {
    field->setFont(bold);
    field->setText("0");
  }
  // The total is output only, shown in crimson text.
  txtTotale->setReadOnly(true);
  QPalette crimson = txtTotale->palette();
  crimson.setColor(QPalette::Text, QColor(0xDC, 0x14, 0x3C));
  txtTotale->setPalette(crimson);

  // Only digit keys pass, and the successors chain stock to quantity to the Calcola totale button.
  configureFields({
      {.field = txtGiacenza, .filter = KeyFilter::Cifre, .successor = txtAggiunta, .fixUp = InteroSeNumero()},
      {.field = txtAggiunta, .filter = KeyFilter::Cifre, .successor = btnTotale, .fixUp = InteroSeNumero()},
  });
  LimitaLunghezza(txtGiacenza);
  LimitaLunghezza(txtAggiunta);

  connect(btnTotale, &QAbstractButton::clicked, this, &TfrmGiacenza::btnTotaleClick);
  connect(btnAggiorna, &QAbstractButton::clicked, this, &TfrmGiacenza::btnAggiornaClick);
  connect(btnChiudi, &QAbstractButton::clicked, this, &TfrmGiacenza::btnChiudiClick);
}

// The new stock is not rounded: 2,5 minus 1 gives 1,5; below zero is allowed. A stock or
// quantity that is not a number stops it with a warning naming its field: nothing changes.
bool TfrmGiacenza::calcolaTotale() {
  commitFocusedField();
  // Blank fields count as 0 and are shown as "0" before parsing, so an emptied field never raises
  // the warning.
  for (Edit *field : {txtGiacenza, txtAggiunta, txtTotale})
    if (Trim(field->text()).isEmpty()) field->setText("0");
  const std::pair<Edit *, QLabel *> valori[] = {{txtGiacenza, lblGiacenza}, {txtAggiunta, lblAggiunta}};
  for (const auto &[field, etichetta] : valori)
    if (!ParseNumber(field->text())) {
      // The warning names the field as the user sees it: "Giacenza attuale:" becomes "Giacenza
      // attuale".
      QString campo = Trim(etichetta->text());
      if (campo.endsWith(QLatin1Char(':'))) campo.chop(1);
      msg::warning(kNonNumero.arg(campo));
      return false;
    }
  const QString modo = Trim(lblAggiunta->text());
  // Both parses succeeded in the loop above, so dereferencing them is valid.
  const double s = double(*ParseNumber(txtGiacenza->text())), q = double(*ParseNumber(txtAggiunta->text()));
  // Stock 10 and quantity 3 give 13 with kAggiungere and 7 with kSottrarre; a label matching
  // neither writes nothing.
  if (modo == kAggiungere) txtTotale->setText(FormatNumber(s + q));
  if (modo == kSottrarre) txtTotale->setText(FormatNumber(s - q));
  return true;
}

void TfrmGiacenza::btnAggiornaClick() {
  // A value that is not a number keeps the dialog open and leaves the editor unchanged.
  if (!calcolaTotale()) return;
  // The trimmed total goes to the global editor's txtGiacenza, reached through formeMagazzino
  // rather than the owner.
  formeMagazzino().frmMagazzino->txtGiacenza->setText(Trim(txtTotale->text()));
  close();
}
