/*
 * Lists, for the shared date and customer dialogs, the sales document forms that call them. Each
 * row pairs a caller tag and form name with a function returning the live form. Customer rows also
 * say which record fields go into which controls: the 50-line forms use ClienteInDocumento50, and
 * the short forms use ClienteInDocumentoTrenta.
 */
#include "salesdocs/ChiamantiDocumenti.h"

#include "common/ClienteRecord.h"
#include "engines/ClienteTrenta.h"
#include "salesdocs/FormeDocumenti.h"

namespace {
// Each accessor asks formeDocumenti() on every call, so a row reaches the form as it is when the
// dialog runs.
Form *Preventivi() { return formeDocumenti().frmPreventivi.form(); }
Form *DDT() { return formeDocumenti().frmDDT.form(); }
Form *PreventiviBrevi() { return formeDocumenti().frmPreventiviBrevi.form(); }
Form *DDTBrevi() { return formeDocumenti().frmDDTBrevi.form(); }

// The customer block of the 50-line documents: nine fields, each into the control of the
// same name.
std::vector<ControlWrite> ClienteInDocumento50() {
  using C = ClienteFields;
  return {
      {"txtCognome", {C::Cognome}},     {"txtNome", {C::Nome}},         {"txtDitta", {C::Ditta}},
      {"txtRecapito", {C::Recapito}},   {"txtIndirizzoRes", {C::IndirizzoRes}}, {"txtProvRes", {C::ProvRes}},
      {"txtComuneRes", {C::ComuneRes}}, {"txtCapRes", {C::CapRes}},     {"txtCodFisc", {C::CodFisc}},
  };
}
}  // namespace

RigheChiamanti ChiamantiDocumenti() {
  RigheChiamanti righe;
  // Three date rows each target txtData; frmPreventiviBrevi has no date row.
  righe.date = {{"preventivi_data", "frmPreventivi", "txtData", Preventivi},
                {"ddt_data", "frmDDT", "txtData", DDT},
                {"dataddt_pb", "frmDDTBrevi", "txtData", DDTBrevi}};
  righe.clienti = {
      {{"preventivi", "frmPreventivi", []() -> QWidget * { return Preventivi(); }}, ClienteInDocumento50()},
      {{"ddt", "frmDDT", []() -> QWidget * { return DDT(); }}, ClienteInDocumento50()},
      {{"preventivi_pb", "frmPreventiviBrevi", []() -> QWidget * { return PreventiviBrevi(); }},
       ClienteInDocumentoTrenta()},
      {{"ddt_pb", "frmDDTBrevi", []() -> QWidget * { return DDTBrevi(); }}, ClienteInDocumentoTrenta()},
  };
  return righe;
}
