/*
 * Builds the configurations of the schedule's list dialogs. Each constructor hands ListDialog a
 * config made here: the three filtered lists through Lista and FollowUpConfig, and the find dialog
 * through Trova. All of them read the archive of the year the editor has open, take their rows
 * from RigaScadenza and use the editor as the target of a double-click.
 */
#include "schedule/ListeScadenzario.h"

#include "common/ScadenzaRecord.h"
#include "engines/CallerTags.h"
#include "engines/FollowUpList.h"
#include "schedule/FormeScadenzario.h"
#include "schedule/Scadenze.h"
#include "schedule/TfrmScadenzario.h"

namespace {
using S = ScadenzaFields;

// Passed on as a function, not called here, so the editor form is looked up each time a list needs
// it.
QWidget *editor() { return formeScadenzario().frmScadenzario.form(); }

// The archive of the year open in the editor, as its lblFile names it now.
ArchiveType AnnoAperto() { return formeScadenzario().frmScadenzario->archivioAperto(); }

// The cards whose yes/no field holds exactly `value`.
ListDialogConfig Lista(const char *caption, S::Campo flag, const QString &value, const char *title) {
  // AnnoAperto is read while the dialog is being constructed, so the config holds the archive of
  // the year open at that moment.
  return FollowUpConfig({QString::fromUtf8(caption), AnnoAperto(), RigaScadenza(), flag, QString::fromUtf8(title),
                         editor, value});
}

ListDialogConfig Trova() {
  const ArchiveType archive = AnnoAperto();
  // The caller name "Scadenzario" given to LoaderFor is the tag cmdTrovaClick opens this dialog
  // with.
  return {" Trova scadenze manutenzioni in archivio",
          archive,
          RigaScadenza(),
          {{"txtData", "Data scadenza (gg/mm/aaaa):", S::Data},
           {"txtOra", "Ora appuntamento (hh:mm):", S::Ora},
           {"txtConducente", "Proprietario o responsabile:", S::Conducente},
           {"txtCodFisc", "Codice fiscale:", S::CodFisc},
           {"txtManutenzione", "Tipo manutenzione:", S::Manutenzione},
           {"txtTarga", "Targa veicolo:", S::Targa},
           {"txtMarca", "Marca:", S::Marca},
           {"txtModello", "Modello:", S::Modello},
           {"txtDettagli", "Dettagli intervento:", S::Dettagli},
           {"txtNote", "Note:", S::Note}},
          {},
          "Il presente elenco contiene ",
          "Riepilogo scadenze manutenzioni",
          LoaderFor(archive, {{{"Scadenzario", "frmScadenzario", editor}, {}}})};
}
}  // namespace

// Data takes 10 characters, enough for gg/mm/aaaa, and Ora takes 5 for hh:mm. Make and model share
// one 28-wide column, and Manutenzione, last, has no width.
RowFormat RigaScadenza() {
  return {{S::Marca, S::Modello, 28}, "  Targa: ", {S::Targa, 12}, "  Data: ", {S::Data, 10},  "  Ora: ",
          {S::Ora, 5},                "  ",        {S::Conducente, 28}, "  Tel. ", {S::Recapito, 14}, "  ",
          S::Manutenzione};
}

// Lists the cards whose Effettuata is no, that is the maintenance still to do;
// cmdDaEffettuareClick opens it.
TfrmConfermati::TfrmConfermati(QWidget *owner)
    : ListDialog(Lista(" Riepilogo manutenzioni da effettuare", S::Effettuata, SiNo(false),
                       "Riepilogo manutenzioni da effettuare"),
                 owner) {}

TfrmNonConfermati::TfrmNonConfermati(QWidget *owner)
    : ListDialog(Lista(" Riepilogo manutenzioni effettuate", S::Effettuata, SiNo(true),
                       "Riepilogo manutenzioni effettuate"),
                 owner) {}

TfrmDaConfermare::TfrmDaConfermare(QWidget *owner)
    : ListDialog(Lista(" Riepilogo appuntamenti da confermare", S::DaConfermare, SiNo(true),
                       "Riepilogo appuntamenti da confermare"),
                 owner) {}

TfrmTrovaScadenzario::TfrmTrovaScadenzario(QWidget *owner) : ListDialog(Trova(), owner) {}
