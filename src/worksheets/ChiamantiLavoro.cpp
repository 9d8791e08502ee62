/*
 * Builds the work sheets' rows for the shared dialogs' caller tables: which controls of the editor
 * and of the summary menu receive which customer fields, and which form takes attachments.
 */
#include "worksheets/ChiamantiLavoro.h"

#include "common/ClienteRecord.h"
#include "worksheets/FormeLavoro.h"

RigheChiamanti ChiamantiLavoro() {
  using C = ClienteFields;
  const Caller lavoro{"lavoro", "frmLavoro", []() -> QWidget * { return formeLavoro().frmLavoro.form(); }};
  const Caller riepilogo{"riepilogo", "frmMenuRiepLavoro",
                         []() -> QWidget * { return formeLavoro().frmMenuRiepLavoro.form(); }};
  RigheChiamanti righe;
  // Each row pairs a caller with control-to-field mappings, and Joined fills one control from
  // several fields, such as txtCliente from Cognome then Nome. The editor's txtColore carries the
  // chassis, so it takes Telaio.
  righe.clienti = {
      {lavoro,
       {{"txtCliente", Joined(C::Cognome, C::Nome)},
        {"txtIndirizzoRes", Joined(C::IndirizzoRes, C::ComuneRes)},
        {"txtRecapito", {C::Recapito}},
        {"txtCodFisc", {C::CodFisc}},
        {"txtVeicolo", {C::Veicolo}},
        {"txtMarca", {C::Marca}},
        {"txtColore", {C::Telaio}},
        {"txtImmatricolazione", {C::Immatricolazione}},
        {"txtAlimentazione", {C::Alimentazione}},
        {"txtTarga", {C::Targa}}}},
      {riepilogo, {{"txtCliente", Joined(C::Cognome, C::Nome)}, {"txtTarga", {C::Targa}}}},
  };
  // Only the editor is listed for attachments; the summary menu takes customer data alone.
  righe.allegati = {lavoro};
  return righe;
}
