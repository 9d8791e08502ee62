#include "worksheets/ListeLavoro.h"

#include "app/Forms.h"
#include "engines/CallerTags.h"
#include "engines/FollowUpList.h"
#include "worksheets/RigaLavoro.h"
#include "worksheets/TfrmLavoro.h"

namespace {
using L = SchedaLavoroFields;

QWidget *editor() { return forms().frmLavoro.form(); }

// Tab goes through these controls in this order.
void OrdineTab(const std::vector<QWidget *> &controls) {
  for (std::size_t i = 1; i < controls.size(); ++i) QWidget::setTabOrder(controls[i - 1], controls[i]);
}

ListDialogConfig Trova() {
  const ArchiveType archive = forms().frmLavoro->archivioAperto();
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
  ListDialogConfig config =
      FollowUpConfig({" Riepilogo veicoli non riconsegnati", forms().frmLavoro->archivioAperto(), RigaLavoro(),
                      L::Riconsegnato, "Riepilogo veicoli non riconsegnati", editor, SiNo(false)});
  config.order = RowOrder::Archive;
  return config;
}
}  // namespace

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

TfrmTrovaLavoro::TfrmTrovaLavoro(QWidget *owner) : ListDialog(Trova(), owner) {
  std::vector<QWidget *> filtri(filterFields.begin(), filterFields.end());
  filtri.insert(filtri.end(), {btnAnnulla, btnCerca});
  OrdineTab(filtri);
  OrdineTab({txtTrova, btnTrova, lstRecords, btnStampa, btnChiudi});
}

TfrmDaRiconsegnare::TfrmDaRiconsegnare(QWidget *owner) : ListDialog(DaRiconsegnare(), owner) {
  OrdineTab({txtTrova, lstRecords, btnStampa, btnTrova, btnChiudi});
}
