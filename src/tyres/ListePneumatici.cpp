/*
 * Builds the settings of the deposit's three list dialogs over the tyre deposit archive: jobs due
 * or overdue, jobs overdue only, and a search across several fields. Every list lays out its rows
 * with RigaDeposito, and the loaders of all three target the deposit editor. The two job lists
 * give Lista one of the Interventi functions. That function decides for each record against the
 * date Clock::today() returns when the record is checked, and it flags records whose date or
 * notice days can't be read.
 */
#include "tyres/ListePneumatici.h"

#include "common/Clock.h"
#include "common/Dates.h"
#include "common/Text.h"
#include "engines/CallerTags.h"
#include "schedule/Scadenze.h"
#include "tyres/FormePneumatici.h"

namespace {
using P = PneumaticoFields;

QWidget *editor() { return formePneumatici().frmDepositoPne.form(); }

ArchiveType Archivio() { return ArchiveType::Of<TPneumaticoDeposito>(ArchivioPneumatici); }

// A list of the jobs still to do that `dovuto` chooses against today's date.
ListDialogConfig Lista(const char *caption, RowDecision (*dovuto)(const TPneumaticoDeposito &, const QDate &)) {
  // Captions start with a space, which the list's title drops.
  const QString title = QString::fromUtf8(caption).mid(1);
  const RowSelector listed = [dovuto](const RecordBuffer &record) {
    return dovuto(static_cast<const TPneumaticoDeposito &>(record), Clock::today());
  };
  ListDialogConfig config{QString::fromUtf8(caption), Archivio(), RigaDeposito(), {}, listed,
                          {},                         title,      LoaderIntoEditor(editor)};
  config.notANumberNotice = Scadenze::AvvisoSchedeIlleggibili;
  return config;
}

ListDialogConfig Trova() {
  const ArchiveType archive = Archivio();
  return {" Trova pneumatici in archivio",
          archive,
          RigaDeposito(),
          {{"txtMarca", "Marca pneumatico:", P::Marca},
           {"txtModello", "Modello pneumatico:", P::Modello},
           {"txtStagionalita", QString::fromUtf8("Stagionalità:"), P::Stagionalita},
           {"txtPosizione", "Posizione sul veicolo:", P::Posizione},
           {"txtTipoInt", "Tipo intervento:", P::TipoInt},
           {"txtProprietario", "Proprietario veicolo:", P::Proprietario},
           {"txtMarcaVeicolo", "Marca e modello veicolo:", P::MarcaVeicolo},
           {"txtTarga", "Targa veicolo:", P::Targa},
           {"txtUbicazione", "Ubicazione pneumatico in magazzino:", P::Ubicazione},
           {"txtNote", "Note:", P::Note}},
          {},
          "Il presente riepilogo contiene ",
          "Riepilogo pneumatici in archivio",
          LoaderFor(archive, {{{"depositopne", "frmDepositoPne", editor}, {}}})};
}
}  // namespace

// The strings between the field groups are fixed separators, and the due date closes the row.
RowFormat RigaDeposito() {
  return {{P::Marca, P::Modello, 25}, "  -  ",   {P::Proprietario, 25}, "  Mezzo: ", {P::MarcaVeicolo, 25},
          "  Targa: ",                {P::Targa, 10}, "  ",               {P::TipoInt, 24}, "  Scad. ",
          P::DataSca};
}

namespace Interventi {
namespace {
// Only "No" exactly is a job still to do; an empty or any other text counts as done.
bool DaFare(const TPneumaticoDeposito &scheda) { return scheda.LeggiCampo(P::Effettuata) == SiNo(false); }
}  // namespace

// Example: a due date of 20 June with a notice of 10 days is listed from 10 June on, and it stays
// listed after 20 June until its Effettuata field is no longer "No". An empty or non-digit notice
// counts as 0 days, so the job shows from its due date and the row is flagged as unreadable. An
// unreadable date is skipped and flagged.
RowDecision InScadenza(const TPneumaticoDeposito &scheda, const QDate &oggi) {
  if (!DaFare(scheda)) return RowChoice::Skip;
  const QString preavviso = scheda.LeggiCampo(P::Preavviso);
  const bool giorniLeggibili = !preavviso.isEmpty() && SoloCifre(preavviso);
  const std::optional<QDate> data = ParseDate(scheda.LeggiCampo(P::DataSca));
  const bool dovuto = data && data->addDays(-(giorniLeggibili ? preavviso.toInt() : 0)) <= oggi;
  return RowDecision(dovuto ? RowChoice::List : RowChoice::Skip, !giorniLeggibili || !data);
}

// The check is strictly after the due date: a job due on 20 June is listed from 21 June on. The
// notice days play no part here.
RowDecision Scaduto(const TPneumaticoDeposito &scheda, const QDate &oggi) {
  if (!DaFare(scheda)) return RowChoice::Skip;
  const std::optional<QDate> data = ParseDate(scheda.LeggiCampo(P::DataSca));
  return RowDecision(data && oggi > *data ? RowChoice::List : RowChoice::Skip, !data);
}
}  // namespace Interventi

TfrmScadenzePne::TfrmScadenzePne(QWidget *owner)
    : ListDialog(Lista(" Riepilogo interventi in scadenza o scaduti", Interventi::InScadenza), owner) {}

TfrmScadutiPne::TfrmScadutiPne(QWidget *owner)
    : ListDialog(Lista(" Riepilogo interventi scaduti e non assolti", Interventi::Scaduto), owner) {}

TfrmTrovaPneumatici::TfrmTrovaPneumatici(QWidget *owner) : ListDialog(Trova(), owner) {}
