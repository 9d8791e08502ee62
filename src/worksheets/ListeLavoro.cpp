/*
 * Builds the configurations of the editor's two sheet lists and hands them to the shared list
 * dialog. Both read the archive the editor has open at the moment the dialog is constructed.
 */
#include "worksheets/ListeLavoro.h"

#include "engines/CallerTags.h"
#include "engines/FollowUpList.h"
#include "worksheets/FormeLavoro.h"
#include "worksheets/RigaLavoro.h"
#include "worksheets/TfrmLavoro.h"

namespace {
using L = SchedaLavoroFields;

// Passed as a function, so the editor is looked up when a row is loaded and not when the list is
// built.
QWidget *editor() { return formeLavoro().frmLavoro.form(); }

// The find list uses the ten sheet filters with the customer captioned "Cliente:", and a loader
// that sends a chosen row to the editor under the tag "lavoro".
ListDialogConfig Trova() {
  const ArchiveType archive = formeLavoro().frmLavoro->archivioAperto();
  return {" Trova Schede di Lavoro in archivio",
          archive,
          RigaLavoro(),
          FiltriLavoro("Cliente:"),
          {},
          "Il presente elenco contiene ",
          "Riepilogo Schede di Lavoro emesse",
          LoaderFor(archive, {{{"lavoro", "frmLavoro", editor}, {}}})};
}

// The sheets whose Riconsegnato holds exactly "No", as the archive holds them.
ListDialogConfig DaRiconsegnare() {
  // FollowUpConfig keeps the sheets whose Riconsegnato equals SiNo(false), the text of an
  // unchecked box.
  ListDialogConfig config =
      FollowUpConfig({" Riepilogo veicoli non riconsegnati", formeLavoro().frmLavoro->archivioAperto(), RigaLavoro(),
                      L::Riconsegnato, "Riepilogo veicoli non riconsegnati", editor, SiNo(false)});
  // Rows stay in archive order instead of the follow-up's own order, and the dialog opens on the
  // summary tab.
  config.order = RowOrder::Archive;
  config.tabOrder = kTabRiepilogo;
  return config;
}
}  // namespace

// The residence caption goes through fromUtf8 for its accented letter; the other captions are
// plain ASCII.
std::vector<FilterField> FiltriLavoro(const QString &labelCliente) {
  return {{"txtNumScheda", "SCHEDA DI LAVORO N.", L::NumScheda},
          {"txtData", "Data emissione (gg/mm/aaaa):", L::Data},
          {"txtCliente", labelCliente, L::Cliente},
          {"txtIndirizzoRes", QString::fromUtf8("Indirizzo e città di residenza:"), L::IndirizzoRes},
          {"txtMarca", "Marca e modello veicolo:", L::Marca},
          {"txtTarga", "Targa:", L::Targa},
          {"txtMeccanico", "Meccanico esecutore:", L::Meccanico},
          {"txtStato", "Stato dei lavori:", L::Stato},
          {"txtLavori", "Lavori eseguiti:", L::Lavori},
          {"txtAnnotazioni", "Annotazioni:", L::Annotazioni}};
}

// Each dialog builds its configuration during construction, so the open archive is read from the
// editor at that time.
TfrmTrovaLavoro::TfrmTrovaLavoro(QWidget *owner) : ListDialog(Trova(), owner) {}

TfrmDaRiconsegnare::TfrmDaRiconsegnare(QWidget *owner) : ListDialog(DaRiconsegnare(), owner) {}
