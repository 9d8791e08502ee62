/*
 * Lays out the six vehicle fields of the block dialog and keeps a typed pointer to each field. The
 * public constructor supplies one caller: the quote form frmRicevutePne, tagged
 * "ricevute_pneumatici", with kEtichette as its six hidden labels.
 */
#include "tyres/TfrmDatiVeicolo.h"

#include "tyres/FormePneumatici.h"

namespace {
// Each control name here must match the name passed to edit() below, or that pointer is not found.
// Only the plate has a case rule.
std::vector<CampoBlocco> Campi() {
  return {
      {"txtVeicolo", "Tipo veicolo:", {150, 92, 230, 30}, 50},
      {"txtMarca", "Marca e modello:", {400, 92, 230, 30}, 50},
      {"txtColore", "Telaio:", {150, 172, 230, 30}, 50},
      {"txtImmatricolazione", "Data immatricolazione:", {400, 172, 230, 30}, 30},
      {"txtAlimentazione", "Alimentazione:", {150, 252, 230, 30}, 50},
      // Letters a-z upper-cased as the plate is typed; accents and blanks stay.
      {"txtTarga", "Targa:", {400, 252, 230, 30}, 30, CaseRule::Maiuscolo},
  };
}
}  // namespace

TfrmDatiVeicolo::TfrmDatiVeicolo(QWidget *owner)
    : TfrmDatiVeicolo(" Dati veicolo", {654, 363},
                      {{{"ricevute_pneumatici", "frmRicevutePne", []() -> QWidget * { return formePneumatici().frmRicevutePne.form(); }},
                        kEtichette}},
                      owner) {}

// The base class is built before the members, so the controls made from Campi() already exist when
// edit() fetches them.
TfrmDatiVeicolo::TfrmDatiVeicolo(const QString &caption, QSize size, std::vector<ChiamanteBlocco> chiamanti,
                                 QWidget *owner)
    : DatiBloccoDialog({caption, size, Campi(), std::move(chiamanti)}, owner),
      txtVeicolo(edit("txtVeicolo")),
      txtMarca(edit("txtMarca")),
      txtColore(edit("txtColore")),
      txtImmatricolazione(edit("txtImmatricolazione")),
      txtAlimentazione(edit("txtAlimentazione")),
      txtTarga(edit("txtTarga")) {}
