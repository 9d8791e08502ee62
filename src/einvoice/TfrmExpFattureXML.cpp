/*
 * Exports the invoice archive to an Excel sheet, limited to a period of emission dates. The
 * constructor hands ExportDialog a row filter that reads the members inizio_ and fine_. Since
 * fillOnShow is false, the grid stays empty when shown. FormShow puts today in both date fields.
 * btnAvantiClick checks the two fields, stores the dates in those members and only then calls
 * fillGrid. Invoices whose date cannot be read are skipped and counted, and kDateNonValide reports
 * that count.
 */
#include "einvoice/TfrmExpFattureXML.h"

#include "common/Clock.h"
#include "common/Dates.h"
#include "common/FatturaRecord.h"
#include "common/Text.h"
#include "einvoice/GuidaFattureXML.h"
#include "ui/FieldTable.h"
#include "ui/Layout.h"
#include "ui/Services.h"

// %1 receives the record count that the export passes to notANumberNotice.
const QString TfrmExpFattureXML::kDateNonValide = QStringLiteral(
    "Attenzione: %1 fatture contengono una data o un importo non validi: gli importi sono stati contati come zero, "
    "le date non valide escluse.");

namespace {
using F = FatturaFields;
// Named so that the last argument of a column reads as a word rather than a bare true; columns
// without it omit that argument.
constexpr bool Modificabile = true;

const QString kDataValida = QString::fromUtf8(
    "\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare una data valida utilizzando il formato "
    "gg/mm/aaaa.");

// The period filter comes from the caller, because only the dialog can capture the members it
// reads. In colDDT, literal text and two fields are joined into one cell.
ExportConfig Esporta(const std::function<RowDecision(const RecordBuffer &)> &nelPeriodo) {
  ExportConfig config{
      " Esporta archivio fatture in Microsoft Excel",
      ArchiveType::Of<TFattura>(QString::fromLatin1(ArchivioFatture)),
      "Riepilogo_Fatture.xls",
      "Riepilogo Fatture",
      {
          {"colTipoDocumento", "Tipo documento", {F::TipoDocumento}, 200, 250},
          {"colNumero", "Numero documento", {F::Numero}, 180, 200},
          {"colData", "Data emissione", {F::Data}, 150, 150, Modificabile},
          {"colDivisa", "Divisa", {F::Divisa}, 200, 250},
          {"colDenominazioneCliente", "Denominazione Ditta cliente", {F::DenominazioneCliente}, 300, 250},
          {"colCognomeCliente", "Cognome", {F::CognomeCliente}, 250, 250},
          {"colNomeCliente", "Nome", {F::NomeCliente}, 250, 250},
          {"colIdCodiceCliente", "Partita IVA / ID fiscale estero", {F::IdCodiceCliente}, 250, 250},
          {"colCodFiscCliente", "Codice fiscale", {F::CodFiscCliente}, 200, 200},
          {"colCodiceDest", "Codice Destinatario", {F::CodiceDest}, 150, 180, Modificabile},
          {"colPecDest", "Indirizzo PEC Destinatario", {F::PecDest}, 250, 250, Modificabile},
          {"colIndirizzoCliente", "Indirizzo sede e numero civico", {F::IndirizzoCliente}, 280, 250},
          {"colComuneCliente", "Comune", {F::ComuneCliente}, 250, 250},
          {"colCapCliente", "CAP", {F::CapCliente}, 100, 150},
          {"colProvCliente", "Prov.", {F::ProvCliente}, 100, 120, Modificabile},
          {"colNazioneCliente", "Nazione", {F::NazioneCliente}, 250, 250, Modificabile},
          {"colDescBene01", "Descrizione bene o servizio (linea 1)", {F::CampoLinea(F::DescBene, 1)}, 400, 400,
           Modificabile},
          {"colPrezzoTot01", "Prezzo totale", {F::CampoLinea(F::PrezzoTot, 1)}, 150, 200, Modificabile},
          {"colCausale", "Causale fattura", {F::Causale}, 400, 400, Modificabile},
          {"colBeneficiario", "Beneficiario pagamento", {F::Beneficiario}, 400, 400, Modificabile},
          {"colDDT", "Estremi documento di trasporto", {"DDT n. ", F::NumeroDDT, " del ", F::DataDDT}, 300, 300,
           Modificabile},
          {"colAnnotazioni", "Annotazioni personali", {F::Annotazioni}, 400, 400, Modificabile},
          {"colAllImponibile", "Totale imponibile", {F::AllImponibile}, 200, 200, Modificabile},
          {"colAllImposta", "Totale imposta", {F::AllImposta}, 200, 200, Modificabile},
          {"colTotFattura", "TOTALE FATTURA", {F::TotFattura}, 200, 200, Modificabile},
      },
      GuidaFattureXML::kTitoloEsporta,
      GuidaFattureXML::Esporta()};
  config.listed = nelPeriodo;
  config.notANumberNotice = [](int records) { return TfrmExpFattureXML::kDateNonValide.arg(records); };
  // The grid is filled only by btnAvantiClick, after a period has been checked.
  config.fillOnShow = false;
  return config;
}
}  // namespace

TfrmExpFattureXML::TfrmExpFattureXML(QWidget *owner)
    : ExportDialog(Esporta([this](const RecordBuffer &record) {
                     // An invoice whose date cannot be read is left out and counted.
                     const std::optional<QDate> data = 
                         ParseDate(Trim(static_cast<const TFattura &>(record).LeggiCampo(F::Data)));
                     if (!data) return RowDecision(RowChoice::Skip, true);
                     // Both bounds are inclusive: with 01/03/2024 to 31/03/2024, an invoice dated
                     // 31/03/2024 is listed. The filter reads the members at each call, so it
                     // always uses the period last confirmed.
                     return RowDecision(*data >= inizio_ && *data <= fine_ ? RowChoice::List : RowChoice::Skip);
                   }),
                   owner) {
  // The period bar between the command bar and the grid.
  setClientSize(953, 620);
  // The container and background are widened to the new client width of 953.
  panContainer->setGeometry(0, 0, 953, 620);
  shpSfondo->resize(953, shpSfondo->height());
  // The period bar sits at y 86 with height 56, and the grid is moved to y 146, just below it.
  panPeriodo = place(new QFrame(panContainer), "panPeriodo", {0, 86, 953, 56});
  // Places a 190-wide label and, right after it, a 130-wide edit; the label pointer is written
  // back through lbl.
  const auto data = [this](const char *label, const char *labelName, const char *name, int x, QLabel *&lbl) {
    lbl = placeLabel(panPeriodo, labelName, QString::fromUtf8(label), {x, 16, 190, 24}, designFont("Verdana", 11));
    auto *edit = place(new Edit(panPeriodo), name, {x + 190, 12, 130, 32});
    edit->setFont(designFont("Verdana", 12, true));
    edit->setAlignment(Qt::AlignCenter);
    return edit;
  };
  txtDataInizio = data("Data inizio intervallo:", "lblDataInizio", "txtDataInizio", 10, lblDataInizio);
  txtDataFine = data("Data fine intervallo:", "lblDataFine", "txtDataFine", 340, lblDataFine);
  btnAvanti = place(new Button(QStringLiteral(">>  Visualizza riepilogo"), panPeriodo), "btnAvanti",
                    {683, 10, 260, 36});
  btnAvanti->setFont(designFont("Verdana", 11));
  grdRecords->setGeometry(10, 146, 933, 416);
  shpInfo->setGeometry(0, 572, 953, 48);
  panInfo->resize(929, 48);
  // A capacity of 10 matches the gg/mm/aaaa length that btnAvantiClick requires.
  configureFieldRules({{.field = txtDataInizio, .capacity = 10, .filter = KeyFilter::Date},
                       {.field = txtDataFine, .capacity = 10, .filter = KeyFilter::Date}});
  setHint(btnAvanti, QStringLiteral("Visualizza il riepilogo delle fatture emesse nell'intervallo di tempo selezionato."));
  setHint(panPeriodo, QStringLiteral(""));
  connect(btnAvanti, &QAbstractButton::clicked, this, &TfrmExpFattureXML::btnAvantiClick);
}

void TfrmExpFattureXML::FormShow() {
  ExportDialog::FormShow();
  // Both fields start at today, a one-day period.
  const QString oggi = FormatDate(Clock::today());
  txtDataInizio->setText(oggi);
  txtDataFine->setText(oggi);
  txtDataInizio->setFocus();
}

void TfrmExpFattureXML::btnAvantiClick() {
  // Committing first makes the checks read the text as the focused field finally holds it.
  commitFocusedField();
  // The length is that of the text as it stands: "1/12/2024" is a format error.
  const struct {
    Edit *field;
    const char *formato, *estremo;
  } estremi[] = {
      {txtDataInizio, "Attenzione: indicare la data di inizio intervallo utilizzando il formato gg/mm/aaaa.",
       " di inizio intervallo non esiste."},
      {txtDataFine, "Attenzione: indicare la data di fine intervallo utilizzando il formato gg/mm/aaaa.",
       " di fine intervallo non esiste."},
  };
  // Both lengths are checked before either date is parsed. A format error in the end field is
  // therefore reported before a nonexistent start date. For example, "1/12/2024" has 9 characters
  // and gets the format message.
  for (const auto &e : estremi)
    if (e.field->text().size() != 10) {
      msg::warning(QString::fromUtf8(e.formato));
      e.field->setFocus();
      return;
    }
  std::optional<QDate> date[2];
  for (int i = 0; i < 2; ++i) {
    // The raw field text is parsed; only the message shows it trimmed.
    date[i] = ParseDate(estremi[i].field->text());
    if (!date[i]) {
      msg::plain("Attenzione: la data " + Trim(estremi[i].field->text()) + QString::fromUtf8(estremi[i].estremo) +
                 kDataValida);
      estremi[i].field->setFocus();
      return;
    }
  }
  // Only a start after the end is rejected; equal dates give a one-day period. Focus stays where
  // it was.
  if (*date[0] > *date[1]) {
    msg::plain("Attenzione: la data di fine intervallo (" + Trim(txtDataFine->text()) +
               QString::fromUtf8(") non può essere anteriore a quella di inizio intervallo (") +
               Trim(txtDataInizio->text()) +
               QString::fromUtf8(").\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare un intervallo "
                                 "di tempo valido."));
    return;
  }
  // The members change only after every check passes, so a rejected period leaves the last listed
  // one in force for the filter.
  inizio_ = *date[0];
  fine_ = *date[1];
  fillGrid();
}
