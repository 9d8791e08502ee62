/*
 * Builds the settings of the schedule's four export dialogs and passes each to ExportDialog in
 * that dialog's constructor. Colonne gives the grid columns. Vista wraps one year's archive with a
 * row selector and sorts on the computed key column. Imminenti, Giornaliere and Mensili choose
 * rows by today's date or by the date selected in the editor's calendar, read while the settings
 * are built. AnnoAperto exports the archive that the editor reports as open. The calendar and the
 * open archive are both read through formeScadenzario().frmScadenzario, so that form must exist
 * before any of these dialogs is built.
 */
#include "schedule/VisteScadenzario.h"

#include "common/Clock.h"
#include "common/Dates.h"
#include "common/ScadenzaRecord.h"
#include "common/Text.h"
#include "schedule/FormeScadenzario.h"
#include "schedule/GuidaScadenzario.h"
#include "schedule/Scadenze.h"
#include "schedule/TfrmScadenzario.h"

namespace {
using S = ScadenzaFields;
// Names the flag passed after the two numbers of a column entry; only the five columns from
// Ricambi sostituiti to Manutenzione effettuata, and the key column, set it.
constexpr bool Modificabile = true;

// The columns of the schedule grid; the views add the sort key as their last column.
std::vector<ExportColumn> Colonne(bool chiave) {
  std::vector<ExportColumn> columns = {
      {"colData", "Data scadenza", {S::Data}, 150, 150},
      {"colOraApp", "Ora appuntamento", {S::Ora}, 150, 150},
      {"colConducente", "Proprietario o responsabile", {S::Conducente}, 250, 250},
      {"colCodFisc", "Codice fiscale", {S::CodFisc}, 180, 200},
      {"colRecapito", "Recapito preferenziale", {S::Recapito}, 250, 250},
      {"colVeicolo", "Tipo veicolo", {S::Veicolo}, 250, 250},
      {"colMarca", "Marca", {S::Marca}, 250, 250},
      {"colModello", "Modello", {S::Modello}, 250, 250},
      {"colColore", "Colore", {S::Colore}, 200, 200},
      {"colAlimentazione", "Alimentazione", {S::Alimentazione}, 200, 200},
      {"colTarga", "Targa", {S::Targa}, 200, 200},
      {"colManutenzione", "Tipo manutenzione", {S::Manutenzione}, 250, 250},
      {"colDettagli", "Dettagli intervento", {S::Dettagli}, 300, 300},
      {"colOfficina", "Ricambi sostituiti", {S::Officina}, 300, 300, Modificabile},
      {"colCosto", "Costo intervento", {S::Costo}, 180, 200, Modificabile},
      {"colContatto", "Meccanico esecutore", {S::Contatto}, 250, 250, Modificabile},
      {"colDaConfermare", "Appuntamento da confermare", {S::DaConfermare}, 200, 250, Modificabile},
      {"colEffettuata", "Manutenzione effettuata", {S::Effettuata}, 200, 250, Modificabile},
      {"colNote", "Note", {S::Note}, 300, 300},
  };
  // The key column has no stored field: its value is computed for each row by Scadenze::Chiave
  // after casting the record to TScadenza, so these columns fit only schedule archives.
  if (chiave)
    columns.push_back({"colCodice", "Codice univoco", {}, 150, 150, Modificabile, {}, XlsAlign::Left,
                       [](const RecordBuffer &record) { return Scadenze::Chiave(static_cast<const TScadenza &>(record)); }});
  return columns;
}

// A view of one year's archive, in date and time order.
ExportConfig Vista(const char *caption, const QString &anno, const char *fileName, const char *sheetName,
                   RowSelector listed) {
  ExportConfig config{QString::fromUtf8(caption),
                      Scadenze::Archivio(Scadenze::ArchivioAnno(anno)),
                      QString::fromUtf8(fileName),
                      QString::fromUtf8(sheetName),
                      Colonne(true),
                      GuidaScadenzario::kTitoloViste,
                      GuidaScadenzario::Viste()};
  config.listed = std::move(listed);
  // Sorting on the computed key is what gives the three views their row order.
  config.sortColumn = "colCodice";
  // Shown when a selector flags a record as unreadable; of the three views only Imminenti ever
  // raises that flag.
  config.notANumberNotice = Scadenze::AvvisoSchedeIlleggibili;
  return config;
}

const TScadenza &Scheda(const RecordBuffer &record) { return static_cast<const TScadenza &>(record); }

// The date chosen in the editor's calendar.
QDate DataScelta() { return formeScadenzario().frmScadenzario->calAppuntamenti->selectedDate(); }

ExportConfig Imminenti() {
  // Only the archive of today's year is read, so a deadline filed in next year's archive is never
  // listed here.
  const QDate oggi = Clock::today();
  return Vista(" Scadenze imminenti", oggi.toString("yyyy"), "Scadenze_Imminenti.xls", "Scadenze imminenti",
               [oggi](const RecordBuffer &record) {
                 const Scadenze::Valutazione esito = Scadenze::Valuta(Scheda(record), oggi);
                 return RowDecision(esito.imminente ? RowChoice::List : RowChoice::Skip, esito.illeggibile);
               });
}

ExportConfig Giornaliere() {
  // The stored date is compared as text with FormatDate's output, so a record matches only when
  // its Data field is written in exactly that format.
  const QString data = FormatDate(DataScelta());
  return Vista(" Scadenze del giorno", DataScelta().toString("yyyy"), "Scadenze_Giornaliere.xls",
               "Scadenze del giorno", [data](const RecordBuffer &record) {
                 return Scheda(record).LeggiCampo(S::Data) == data ? RowChoice::List : RowChoice::Skip;
               });
}

ExportConfig Mensili() {
  const QString anno = DataScelta().toString("yyyy");
  const QString mese = NomeMese(DataScelta().toString("MM"));
  return Vista(" Scadenze del mese", anno, "Scadenze_Mensili.xls", "Scadenze del mese",
               [anno, mese](const RecordBuffer &record) {
                 const TScadenza &scheda = Scheda(record);
                 // The month field is lowercased and compared with NomeMese's name for the
                 // calendar's month, and the year field must also equal the calendar's year.
                 const bool listed = LowerAscii(scheda.LeggiCampo(S::Mese)) == mese && scheda.LeggiCampo(S::Anno) == anno;
                 return listed ? RowChoice::List : RowChoice::Skip;
               });
}

ExportConfig AnnoAperto() {
  // Colonne(false) leaves out the key column, and no selector or sort column is set, so the open
  // year is exported in the order the archive stores it.
  return {" Esporta archivio scadenzario manutenzioni",
          formeScadenzario().frmScadenzario->archivioAperto(),
          "Scadenzario_Manutenzioni.xls",
          "Viduvuzozuv Uzavodovuzer",
          Colonne(false),
          GuidaScadenzario::kTitoloEsporta,
          GuidaScadenzario::Esporta()};
}
}  // namespace

TfrmExpScadenzario::TfrmExpScadenzario(QWidget *owner) : ExportDialog(AnnoAperto(), owner) {}
TfrmExpImminenti::TfrmExpImminenti(QWidget *owner) : ExportDialog(Imminenti(), owner) {}
TfrmExpGiornaliere::TfrmExpGiornaliere(QWidget *owner) : ExportDialog(Giornaliere(), owner) {}
TfrmExpMensili::TfrmExpMensili(QWidget *owner) : ExportDialog(Mensili(), owner) {}
