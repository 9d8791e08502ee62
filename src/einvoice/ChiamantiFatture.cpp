/*
 * Builds the e-invoice editor's rows in the shared dialogs' caller tables, all aimed at
 * frmFattureXML. Two date fields take the date picker's result, the customer fields take a chosen
 * customer, the reason field takes a chosen vehicle, and one row serves the attachments.
 */
#include "einvoice/ChiamantiFatture.h"

#include "common/AutomezzoRecord.h"
#include "common/ClienteRecord.h"
#include "einvoice/FormeFatture.h"

namespace {
// The instance is looked up on each call, not when the rows are built.
Form *Fattura() { return formeFatture().frmFattureXML.form(); }
QWidget *FatturaWidget() { return Fattura(); }
}  // namespace

RigheChiamanti ChiamantiFatture() {
  using C = ClienteFields;
  using A = AutomezzoFields;
  RigheChiamanti righe;
  // The two tags name two date fields of the same form.
  righe.date = {{"fatturexml_data", "frmFattureXML", "txtData", Fattura},
                {"fatturexml_dataddt", "frmFattureXML", "txtDataDDT", Fattura}};
  righe.clienti = {{{"fatturexml", "frmFattureXML", FatturaWidget},
                    {{"txtDenominazioneCliente", {C::Ditta}},
                     {"txtCognomeCliente", {C::Cognome}},
                     {"txtNomeCliente", {C::Nome}},
                     {"txtIdCodiceCliente", {C::PartitaIva}},
                     {"txtCodFiscCliente", {C::CodFisc}},
                     {"txtCodiceDest", {C::CodiceDest}},
                     {"txtPecDest", {C::Pec}},
                     {"txtIndirizzoCliente", {C::IndirizzoRes}},
                     {"txtComuneCliente", {C::ComuneRes}},
                     {"txtCapCliente", {C::CapRes}},
                     {"txtProvCliente", {C::ProvRes}}}}};
  // The vehicle goes into the reason of the document.
  righe.flotta = {{{"fatturexml", "frmFattureXML", FatturaWidget},
                   {{"txtCausale", {{A::Marca, A::Modello, 0}, " - Targa: ", A::Targa, " - Telaio: ", A::Telaio}}}}};
  righe.allegati = {{"fattureXML", "frmFattureXML", FatturaWidget}};
  return righe;
}
