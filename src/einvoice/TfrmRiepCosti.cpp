/*
 * Adds the invoice parts to the shared period summary. The filter form, a MenuRiepilogo, gains a
 * tax-code field and a line-1 description field. The list, an ElencoRiepilogo, gets its captions,
 * help and print title. When the base form asks for data, leggi calls CaricaRiepilogo on the
 * invoice archive, using both filters, the issue date as the date field and the invoice total as
 * the amount. apriElenco then builds a TfrmRiepCosti, fills it and shows it modally. ultimaRicerca
 * is handed to each list by address, so the find text outlives the dialogs.
 */
#include "einvoice/TfrmRiepCosti.h"

#include "common/Clock.h"
#include "common/FatturaRecord.h"
#include "common/Text.h"
#include "einvoice/FormeFatture.h"
#include "einvoice/GuidaFattureXML.h"
#include "einvoice/RigaFattura.h"
#include "einvoice/TfrmExpFattureXML.h"
#include "ui/FieldTable.h"
#include "ui/Layout.h"
#include "ui/Services.h"

// Shared with the list, which takes the same caption.
const QString TfrmMenuRiepCosti::kCaption = QStringLiteral(" Velmora - Riepilogo incassi percepiti");

namespace {
using F = FatturaFields;

QString ultimaRicerca;  // the list's last find text, for the whole run
}  // namespace

// --- TfrmMenuRiepCosti ------------------------------------------------------------------

TfrmMenuRiepCosti::TfrmMenuRiepCosti(QWidget *owner)
    : MenuRiepilogo({.caption = kCaption, .giornoEMese = true}, owner) {
  // Labels sit 20 pixels above their fields. The tax code is on the left and the 540-pixel
  // description on the right.
  lblCodFiscCliente = placeText(this, "lblCodFiscCliente", "Codice fiscale cliente:", {40, 122, 260, 18}, 10, true);
  txtCodFiscCliente = place(new Edit(this), "txtCodFiscCliente", {40, 142, 260, 32});
  lblDescBene01 =
      placeText(this, "lblDescBene01", "Descrizione bene o servizio (linea 1):", {320, 122, 540, 18}, 10, true);
  txtDescBene01 = place(new Edit(this), "txtDescBene01", {320, 142, 540, 32});
  // The three instruction lines stack below the fields, with a gap before the interval line.
  lblRigo01 = placeText(this, "lblRigo01",
                    "Indicare l'anno solare di interesse, il codice fiscale del cliente e la descrizione del bene o "
                    "servizio riportato nella linea 1.",
                    {40, 184, 820, 20});
  lblRigo02 = placeText(this, "lblRigo02",
                    "Per ottenere il riepilogo di tutte le fatture emesse nell'intervallo di tempo, lasciare in "
                    "bianco i campi di testo.",
                    {40, 204, 820, 20});
  lblRigo03 = placeText(this, "lblRigo03",
                    "Indicare l'intervallo di tempo relativo al periodo da riepilogare in base alla data di emissione "
                    "delle fatture.",
                    {40, 236, 820, 20});
  // The two filter fields get the same bold font as the year field.
  for (Edit *field : {txtCodFiscCliente, txtDescBene01}) field->setFont(designFont("Verdana", 12, true));

  // The Enter chain runs year, tax code, description, then the first day of the interval. The tax
  // code holds at most 16 characters and the description at most 250.
  configureFields({
      {.field = txtAnno, .capacity = 4, .filter = KeyFilter::Cifre, .successor = txtCodFiscCliente},
      {.field = txtCodFiscCliente, .capacity = 16, .filter = KeyFilter::Codici, .caseRule = CaseRule::Maiuscolo,
       .successor = txtDescBene01},
      {.field = txtDescBene01, .capacity = 250, .successor = txtGiornoInizio},
  });
}

void TfrmMenuRiepCosti::FormShow() {
  // Filters are cleared before the base FormShow runs. The focus is set after it, so it lands on
  // the tax code rather than wherever the base leaves it.
  for (Edit *field : {txtCodFiscCliente, txtDescBene01}) field->setText(QString());
  // The current year as four digits.
  txtAnno->setText(Clock::today().toString(QStringLiteral("yyyy")));
  MenuRiepilogo::FormShow();
  txtCodFiscCliente->setFocus();
}

RiepilogoPeriodo TfrmMenuRiepCosti::leggi(const QDate &inizio, const QDate &fine) {
  // Both filters go through as typed; blank ones select every invoice, as the instruction line
  // says. Invoices whose total is blank are excluded.
  return CaricaRiepilogo({.archivio = ArchiveType::Of<TFattura>(QString::fromLatin1(ArchivioFatture)),
                          .riga = RigaFattura(),
                          .filtri = {{F::CodFiscCliente, txtCodFiscCliente->text()},
                                     {F::CampoLinea(F::DescBene, 1), txtDescBene01->text()}},
                          .campoData = F::Data,
                          .campoImporto = F::TotFattura,
                          .inizio = inizio,
                          .fine = fine,
                          .senzaImportoEscluso = true});
}

void TfrmMenuRiepCosti::apriElenco(const RiepilogoPeriodo &riepilogo) {
  // A new list is built each time, and it is filled before the modal show.
  TfrmRiepCosti dialog(this);
  dialog.mostra(riepilogo);
  showModal(dialog);
}

// --- TfrmRiepCosti ----------------------------------------------------------------------

TfrmRiepCosti::TfrmRiepCosti(QWidget *owner)
    : ElencoRiepilogo({.caption = TfrmMenuRiepCosti::kCaption,
                       .filtro = "Codice fiscale cliente:",
                       .istruzione = "Immettere una o più parole consecutive presenti nella fattura in elenco da "
                                     "cercare e premere il pulsante Trova.",
                       .totale = "Totale importi incassati:",
                       .rigaTotale = "TOTALE IMPORTI INCASSATI:  € ",
                       .piede = "Stampa eseguita in data [DATE] alle ore [TIME]",
                       .guidaTitolo = GuidaFattureXML::kTitoloRiepilogo,
                       .guida = GuidaFattureXML::Riepilogo,
                       .ultimaRicerca = &ultimaRicerca,
                       .menu = []() -> MenuRiepilogo * { return formeFatture().frmMenuRiepCosti; }},
                      owner) {}

void TfrmRiepCosti::mostra(const RiepilogoPeriodo &riepilogo) {
  // Unreadable amounts and dates are added into one count. For example, 2 amounts and 1 date give
  // a warning for 3 invoices; a count of 0 passes an empty warning.
  const int illeggibili = riepilogo.importiIlleggibili + riepilogo.dateIlleggibili;
  // The tax code shown above the list is read back from the filter form, the one the summary was
  // filtered by.
  ElencoRiepilogo::mostra(riepilogo, formeFatture().frmMenuRiepCosti->txtCodFiscCliente->text(),
                          illeggibili > 0 ? TfrmExpFattureXML::kDateNonValide.arg(illeggibili) : QString());
}

// The title printed on the list's printout.
QString TfrmRiepCosti::titoloStampa() const { return QStringLiteral("Riepilogo incassi percepiti"); }
