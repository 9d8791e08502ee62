/*
 * Maps customer fields to the named controls of a thirty-line document's customer panel, with
 * surname and first name joined into one.
 */
#include "engines/ClienteTrenta.h"

#include "common/ClienteRecord.h"

std::vector<ControlWrite> ClienteInDocumentoTrenta() {
  using C = ClienteFields;
  return {
      {"txtCliente", Joined(C::Cognome, C::Nome)}, {"txtViaCliente", {C::IndirizzoRes}},
      {"txtCapCliente", {C::CapRes}},              {"txtCittaCliente", {C::ComuneRes}},
      {"txtProvCliente", {C::ProvRes}},            {"txtCodFiscCliente", {C::CodFisc}},
      {"txtIvaCliente", {C::PartitaIva}},
  };
}
