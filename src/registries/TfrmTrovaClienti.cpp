#include "registries/TfrmTrovaClienti.h"

#include "app/Forms.h"
#include "common/ClienteRecord.h"

namespace {
using C = ClienteFields;

// The same nine fields, each into the control of the same name (sales quotes and
// transport documents of 50 lines).
const std::vector<ControlWrite> kDatiDocumento = {
    {"txtCognome", {C::Cognome}},     {"txtNome", {C::Nome}},         {"txtDitta", {C::Ditta}},
    {"txtRecapito", {C::Recapito}},   {"txtIndirizzoRes", {C::IndirizzoRes}}, {"txtProvRes", {C::ProvRes}},
    {"txtComuneRes", {C::ComuneRes}}, {"txtCapRes", {C::CapRes}},     {"txtCodFisc", {C::CodFisc}},
};

// The customer block of the tyre quote and of the 30-line documents.
const std::vector<ControlWrite> kDatiDocumentoBreve = {
    {"txtCliente", Joined(C::Cognome, C::Nome)}, {"txtViaCliente", {C::IndirizzoRes}},
    {"txtCapCliente", {C::CapRes}},              {"txtCittaCliente", {C::ComuneRes}},
    {"txtProvCliente", {C::ProvRes}},            {"txtCodFiscCliente", {C::CodFisc}},
    {"txtIvaCliente", {C::PartitaIva}},
};

// The first controls, then more.
std::vector<ControlWrite> Seguito(std::vector<ControlWrite> first, const std::vector<ControlWrite> &more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

// The callers, in the order the tags are tried. Each names its global instance as a plain
// form, whose controls are reached by name.
const std::vector<FindTarget> kChiamanti = {
    {{"clienti", "frmClienti", []() -> QWidget * { return forms().frmClienti.form(); }}, {}},
    {{"flotta", "frmFlotta", []() -> QWidget * { return forms().frmFlotta.form(); }},
     {{"txtConducente", Joined(C::Cognome, C::Nome)}, {"txtCodFisc", {C::CodFisc}}, {"txtRecapito", {C::Recapito}}}},
    {{"depositopne", "frmDepositoPne", []() -> QWidget * { return forms().frmDepositoPne.form(); }},
     {{"txtProprietario", Joined(C::Cognome, C::Nome)}, {"txtCodFisc", {C::CodFisc}}, {"txtRecapito", {C::Recapito}}}},
    {{"lavoro", "frmLavoro", []() -> QWidget * { return forms().frmLavoro.form(); }},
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
    {{"riepilogo", "frmMenuRiepLavoro", []() -> QWidget * { return forms().frmMenuRiepLavoro.form(); }},
     {{"txtCliente", Joined(C::Cognome, C::Nome)}, {"txtTarga", {C::Targa}}}},
    {{"ricevute_pneumatici", "frmRicevutePne", []() -> QWidget * { return forms().frmRicevutePne.form(); }},
     Seguito(kDatiDocumentoBreve, {{"memVeicolo", {C::Veicolo}},
                                   {"memMarca", {C::Marca}},
                                   {"memColore", {C::Telaio}},
                                   {"memImmatricolazione", {C::Immatricolazione}},
                                   {"memAlimentazione", {C::Alimentazione}},
                                   {"memTarga", {C::Targa}}})},
    {{"preventivi", "frmPreventivi", []() -> QWidget * { return forms().frmPreventivi.form(); }}, kDatiDocumento},
    {{"ddt", "frmDDT", []() -> QWidget * { return forms().frmDDT.form(); }}, kDatiDocumento},
    {{"fatturexml", "frmFattureXML", []() -> QWidget * { return forms().frmFattureXML.form(); }},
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
      {"txtProvCliente", {C::ProvRes}}}},
    {{"preventivi_pb", "frmPreventiviBrevi", [] () -> QWidget * { return forms().frmPreventiviBrevi.form(); }},
     kDatiDocumentoBreve},
    {{"ddt_pb", "frmDDTBrevi", [] () -> QWidget * { return forms().frmDDTBrevi.form(); }}, kDatiDocumentoBreve},
};

ListDialogConfig Configurazione() {
  const ArchiveType archive = ArchiveType::Of<TCliente>(ArchivioClienti);
  return {" Trova clienti in archivio",
          archive,
          {{C::Cognome, C::Nome, 30}, "  Tel. ", {C::Recapito, 16}, "  ", {C::Marca, 20}, "  Targa: ",
           {C::Targa, 10}, "  ", C::Note},
          {{"txtCognome", "Cognome Cliente:", C::Cognome},
           {"txtDitta", "Denominazione Ditta:", C::Ditta},
           {"txtPartitaIva", "Partita IVA:", C::PartitaIva},
           {"txtCodFisc", "Codice fiscale:", C::CodFisc},
           {"txtComuneRes", "Comune di residenza:", C::ComuneRes},
           {"txtMarca", "Marca e modello veicolo:", C::Marca},
           {"txtTarga", "Targa:", C::Targa},
           {"txtCodiceDest", "Codice Destinatario:", C::CodiceDest},
           {"txtQuestioni", "Questioni in sospeso:", C::Questioni},
           {"txtNote", "Note:", C::Note}},
          {},
          "Il presente riepilogo contiene ",
          "Riepilogo clienti",
          LoaderFor(archive, kChiamanti)};
}
}  // namespace

TfrmTrovaClienti::TfrmTrovaClienti(QWidget *owner) : ListDialog(Configurazione(), owner) {}

const std::vector<FindTarget> &TfrmTrovaClienti::Chiamanti() { return kChiamanti; }
