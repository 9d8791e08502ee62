/*
 * Builds the rows that the tyre forms add to the caller tables of the shared dialogs. For each
 * table, a row says which tyre form receives the chosen record and which of its widgets gets which
 * field. The deposit editor and the tyre quote form are the two callers, and the fleet, article
 * and attachment tables name only the deposit editor. The forms are looked up through
 * formePneumatici() when the stored functions are called, not when the tables are built.
 */
#include "tyres/ChiamantiPneumatici.h"

#include "common/ArticoloRecord.h"
#include "common/AutomezzoRecord.h"
#include "common/ClienteRecord.h"
#include "engines/ClienteTrenta.h"
#include "tyres/FormePneumatici.h"

namespace {
Form *Deposito() { return formePneumatici().frmDepositoPne.form(); }
Form *Ricevute() { return formePneumatici().frmRicevutePne.form(); }
}  // namespace

RigheChiamanti ChiamantiPneumatici() {
  using C = ClienteFields;
  using A = AutomezzoFields;
  using M = ArticoloFields;
  const Caller deposito{"depositopne", "frmDepositoPne", []() -> QWidget * { return Deposito(); }};
  const Caller ricevute{"ricevute_pneumatici", "frmRicevutePne", []() -> QWidget * { return Ricevute(); }};
  RigheChiamanti righe;
  righe.date = {{"ricevutepne_data", "frmRicevutePne", "txtData", Ricevute},
                {"depositopne_datasca", "frmDepositoPne", "txtDataSca", Deposito}};
  // Joined fills one widget with two fields together, here surname and name. The quote form's rows
  // are those of ClienteInDocumentoTrenta followed by its vehicle memo fields.
  righe.clienti = {
      {deposito,
       {{"txtProprietario", Joined(C::Cognome, C::Nome)}, {"txtCodFisc", {C::CodFisc}}, {"txtRecapito", {C::Recapito}}}},
      {ricevute, Seguito(ClienteInDocumentoTrenta(), {{"memVeicolo", {C::Veicolo}},
                                                      {"memMarca", {C::Marca}},
                                                      {"memColore", {C::Telaio}},
                                                      {"memImmatricolazione", {C::Immatricolazione}},
                                                      {"memAlimentazione", {C::Alimentazione}},
                                                      {"memTarga", {C::Targa}}})},
  };
  // The fleet row also fills the owner, tax code and contact widgets, the same three widgets that
  // the client table fills for this form.
  righe.flotta = {{deposito,
                   {{"txtTipoVeicolo", {A::Veicolo}},
                    {"txtMarcaVeicolo", Joined(A::Marca, A::Modello)},
                    {"txtTelaio", {A::Telaio}},
                    {"txtImmatricolazione", {A::Immatricolazione}},
                    {"txtAlimentazione", {A::Alimentazione}},
                    {"txtTarga", {A::Targa}},
                    {"txtProprietario", {A::Conducente}},
                    {"txtCodFisc", {A::CodFisc}},
                    {"txtRecapito", {A::Recapito}}}}};
  righe.articoli = {{deposito,
                     {{"txtMarca", {M::Marca}},
                      {"txtModello", {M::Modello}},
                      {"txtConsumo", {M::Consumo}},
                      {"txtAderenza", {M::Aderenza}},
                      {"txtRumore", {M::Rumore}},
                      {"txtOnde", {M::Onde}}}}};
  righe.allegati = {deposito};
  return righe;
}
