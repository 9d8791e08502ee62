/*
 * Lists, for each registry's dialogs, the forms that can ask for a record and what each of them
 * receives. A form's own editor takes the whole record. Another form gets chosen fields copied
 * into its named controls, some of them two fields joined. The attachment list holds only the
 * three callers.
 */
#include "registries/ChiamantiAnagrafiche.h"

#include "common/AutomezzoRecord.h"
#include "common/ClienteRecord.h"
#include "registries/FormeAnagrafiche.h"

namespace {
QWidget *Clienti() { return formeAnagrafiche().frmClienti.form(); }
QWidget *Flotta() { return formeAnagrafiche().frmFlotta.form(); }
QWidget *Fornitori() { return formeAnagrafiche().frmFornitori.form(); }
}  // namespace

RigheChiamanti ChiamantiAnagrafiche() {
  using C = ClienteFields;
  using A = AutomezzoFields;
  const Caller clienti{"clienti", "frmClienti", Clienti}, flotta{"flotta", "frmFlotta", Flotta},
      fornitori{"fornitori", "frmFornitori", Fornitori};
  RigheChiamanti righe;
  // Each archive's own editor takes the whole card.
  righe.clienti = {
      {clienti, {}},
      {flotta, {{"txtConducente", Joined(C::Cognome, C::Nome)}, {"txtCodFisc", {C::CodFisc}}, {"txtRecapito", {C::Recapito}}}},
  };
  // For a fleet record, the fleet editor shows the whole card, while the customer editor gets the
  // vehicle's fields copied into its own controls.
  righe.flotta = {
      {flotta, {}},
      {clienti,
       {{"txtVeicolo", {A::Veicolo}},
        {"txtMarca", Joined(A::Marca, A::Modello)},
        {"txtColore", {A::Telaio}},  // the customer card's chassis number field
        {"txtImmatricolazione", {A::Immatricolazione}},
        {"txtAlimentazione", {A::Alimentazione}},
        {"txtTarga", {A::Targa}}}},
  };
  righe.fornitori = {{fornitori, {}}};
  righe.allegati = {clienti, flotta, fornitori};
  return righe;
}
