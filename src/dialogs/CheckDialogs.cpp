/*
 * Four check dialogs share one base: a layout constant gives each its caption, prompt, field name,
 * capacity, key filter and case rules, and the base constructor builds the label, the field and
 * the two buttons from it. "Controlla" commits the focused field, asks the subclass's verifica for
 * an Esito, shows the Esito's text with its box function, and then either returns the focus to the
 * field (correggere set) or closes. The free functions at the end each create a dialog on the
 * stack with the editor as owner, put the trimmed value into its field and show it modally; the
 * tax-code entry point opens the VAT-number dialog instead when SembraPartitaIva accepts the
 * value.
 */
#include "dialogs/CheckDialogs.h"


#include "common/Checks.h"
#include "common/Text.h"
#include "ui/FieldTable.h"
#include "ui/Layout.h"
#include "ui/Services.h"

namespace {

const CheckDialogLayout kCodFisc = {
    " Controllo codice fiscale", "Immettere il codice fiscale e premere il pulsante di controllo.",
    "txtCodFisc", 16, KeyFilter::Free, CaseRule::MaiuscoloCodice, CaseTiming::AfterTypedChange};
const CheckDialogLayout kPartitaIva = {
    " Controllo partita IVA", "Immettere il numero di partita IVA e premere il pulsante di controllo.",
    "txtPartitaIva", 11, KeyFilter::Cifre, CaseRule::None, CaseTiming::AfterTypedChange};
// Capacity 30 has no length test behind it: TfrmCarta::verifica only refuses an empty value, and
// the length is left to CartaValida.
const CheckDialogLayout kCarta = {
    " Controllo carta di credito",
    "Immettere il numero di carta di credito e premere il pulsante di controllo.",
    "txtNumero", 30, KeyFilter::Cifre, CaseRule::MaiuscoloCodice, CaseTiming::AfterTypedChange};
// The only layout whose case rule runs after a key release rather than after a typed change;
// capacity 27 matches the length test in TfrmIban::verifica.
const CheckDialogLayout kIban = {
    " Controllo IBAN", "Immettere l'IBAN e premere il pulsante di controllo.",
    "txtIban", 27, KeyFilter::Free, CaseRule::MaiuscoloCodice, CaseTiming::AfterKeyRelease};

const QString kLunghezzaCodFisc =
    QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.");
const QString kCodFiscValido = QString::fromUtf8("Il codice fiscale digitato è VALIDO.");
const QString kCodFiscErrato = QString::fromUtf8("Attenzione: il codice fiscale digitato è ERRATO.");

const QString kLunghezzaPartitaIva =
    QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
// The text stops mid-sentence: TfrmPartitaIva::verifica appends the office name and a full stop.
const QString kPartitaIvaValida = QStringLiteral(
    "Il numero di partita IVA digitato risulta VALIDO.\r\n\r\nE' stato rilasciato dall'Ufficio IVA del Comune di ");
const QString kPartitaIvaErrata = QString::fromUtf8(
    "Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
    "Non è quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha rilasciato.");

const QString kCartaVuota = QStringLiteral(
    "Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo.");
const QString kCartaErrata = QString::fromUtf8(
    "Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
    "Non è quindi possibile fornire informazioni relative al tipo di carta di credito.");

const QString kLunghezzaIban =
    QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.");
const QString kIbanValido = QString::fromUtf8("L'IBAN digitato è VALIDO.");
const QString kIbanErrato = QString::fromUtf8("Attenzione: l'IBAN digitato è ERRATO!");

// The value is trimmed before it reaches the field and is written with setText, so the verifica
// that runs later sees it as written here.
template <class Dialog>
void apri(QWidget *owner, const QString &value) {
  Dialog dialog(owner);
  dialog.valueField()->setText(Trim(value));
  showModal(dialog);
}

}  // namespace

// The field is created in the initializer list, so valueField() already returns it when a subclass
// initializes txtCodFisc and the like, after this constructor has run.
CheckDialog::CheckDialog(QWidget *owner, const CheckDialogLayout &layout)
    : Form(owner), field(new Edit(this)) {
  setCaption(QString::fromUtf8(layout.caption));
  setClientSize(460, 160);
  setPlacement(Placement::OwnerCentre);
  const QFont verdana = designFont("Verdana", 10);
  lblTitolo = placeLabel(this, "lblTitolo", QString::fromUtf8(layout.title), {20, 16, 420, 20}, verdana);
  place(field, layout.fieldName, {20, 46, 420, 32});
  field->setFont(designFont("Verdana", 12));
  btnControlla = place(new Button("Controlla", this), "btnControlla", {110, 104, 110, 36});
  btnChiudi = place(new Button("Chiudi", this), "btnChiudi", {240, 104, 110, 36});
  btnControlla->setFont(verdana);
  btnChiudi->setFont(verdana);
  configureFields({{.field = field,
                    .capacity = layout.capacity,
                    .filter = layout.filter,
                    .caseRule = layout.caseRule,
                    .caseTiming = layout.caseTiming,
                    .successor = btnControlla}});
  connect(btnControlla, &QPushButton::clicked, this, &CheckDialog::btnControllaClick);
  connect(btnChiudi, &QPushButton::clicked, this, &CheckDialog::btnChiudiClick);
}

void CheckDialog::FormShow() { field->setFocus(); }

void CheckDialog::btnControllaClick() {
  // The focused field is committed first, so the text read on the next line is the one the field
  // ends with.
  commitFocusedField();
  const Esito esito = verifica(field->text());
  esito.box(esito.text);
  // Only the length and empty-value outcomes set correggere; a value of the right length that
  // fails its check still closes the dialog after the message.
  if (esito.correggere)
    field->setFocus();
  else
    close();
}

TfrmCodFisc::TfrmCodFisc(QWidget *owner) : CheckDialog(owner, kCodFisc), txtCodFisc(valueField()) {}

// Only the length and the check letter are tested; the field trims itself as the user
// types, but a value written by the caller is judged as it is.
CheckDialog::Esito TfrmCodFisc::verifica(const QString &value) const {
  // The length is tested before the check letter, so a 15-character code gets the length warning
  // and the dialog stays open, while a wrong 16-character code gets the error and the dialog
  // closes.
  if (value.size() != 16) return {msg::warning, kLunghezzaCodFisc, true};
  if (CodiceFiscaleValido(value)) return {msg::information, kCodFiscValido};
  return {msg::warning, kCodFiscErrato};
}

TfrmPartitaIva::TfrmPartitaIva(QWidget *owner)
    : CheckDialog(owner, kPartitaIva), txtPartitaIva(valueField()) {}

CheckDialog::Esito TfrmPartitaIva::verifica(const QString &value) const {
  if (value.size() != 11) return {msg::warning, kLunghezzaPartitaIva, true};
  if (!PartitaIvaValida(value)) return {msg::warning, kPartitaIvaErrata};
  // mid(7, 3) passes the characters at indexes 7 to 9 to UfficioIva; for "12345678901" that is
  // "890".
  return {msg::information, kPartitaIvaValida + UfficioIva(value.mid(7, 3)) + '.'};
}

TfrmCarta::TfrmCarta(QWidget *owner) : CheckDialog(owner, kCarta), txtNumero(valueField()) {}

// A number that passes the check is valid whatever its first digits; the type is
// named only when they name one.
CheckDialog::Esito TfrmCarta::verifica(const QString &value) const {
  // The trimmed text is used only for the empty test and the notice; CartaValida and NomeTipoCarta
  // receive the value as the field holds it.
  const QString numero = Trim(value);
  if (numero.isEmpty()) return {msg::warning, kCartaVuota, true};
  if (!CartaValida(value)) return {msg::warning, kCartaErrata};
  QString notice = "Il numero di carta di credito " + numero + " risulta valido.";
  const QString tipo = NomeTipoCarta(value);
  if (!tipo.isEmpty()) notice += QString::fromUtf8("\r\n\r\nLa carta di credito è del tipo ") + tipo + '.';
  return {msg::information, notice};
}

TfrmIban::TfrmIban(QWidget *owner) : CheckDialog(owner, kIban), txtIban(valueField()) {}

CheckDialog::Esito TfrmIban::verifica(const QString &value) const {
  const QString iban = Trim(value);
  // Here the value is trimmed before its length is measured, so spaces around a 27-character IBAN
  // do not make it fail.
  if (iban.size() != 27) return {msg::warning, kLunghezzaIban, true};
  if (IbanValido(iban)) return {msg::information, kIbanValido};
  return {msg::warning, kIbanErrato};
}

void ControllaCodiceFiscale(QWidget *owner, const QString &value) {
  if (SembraPartitaIva(value))
    apri<TfrmPartitaIva>(owner, value);
  else
    apri<TfrmCodFisc>(owner, value);
}

void ControllaPartitaIva(QWidget *owner, const QString &value) { apri<TfrmPartitaIva>(owner, value); }
void ControllaCarta(QWidget *owner, const QString &value) { apri<TfrmCarta>(owner, value); }
void ControllaIban(QWidget *owner, const QString &value) { apri<TfrmIban>(owner, value); }
