#include "registries/TfrmTrovaFlotta.h"

#include "app/Forms.h"
#include "common/AutomezzoRecord.h"
#include "einvoice/TfrmFattureXML.h"
#include "registries/TfrmClienti.h"
#include "registries/TfrmFlotta.h"
#include "schedule/TfrmScadenzario.h"
#include "tyres/TfrmDepositoPne.h"

namespace {
using A = AutomezzoFields;

// Callers whose form is not built yet have no instance; when the form lands, its entry
// returns it, e.g. []() -> QWidget * { return forms().frmScadenzario; }.
const std::vector<FindTarget> kChiamanti = {
    {{"flotta", "frmFlotta", []() -> QWidget * { return forms().frmFlotta; }}, {}},
    {{"clienti", "frmClienti", []() -> QWidget * { return forms().frmClienti; }},
     {{"txtVeicolo", {A::Veicolo}},
      {"txtMarca", Joined(A::Marca, A::Modello)},
      {"txtColore", {A::Telaio}},  // the customer card's chassis number field
      {"txtImmatricolazione", {A::Immatricolazione}},
      {"txtAlimentazione", {A::Alimentazione}},
      {"txtTarga", {A::Targa}}}},
    {{"depositopne", "frmDepositoPne", []() -> QWidget * { return forms().frmDepositoPne; }},
     {{"txtTipoVeicolo", {A::Veicolo}},
      {"txtMarcaVeicolo", Joined(A::Marca, A::Modello)},
      {"txtTelaio", {A::Telaio}},
      {"txtImmatricolazione", {A::Immatricolazione}},
      {"txtAlimentazione", {A::Alimentazione}},
      {"txtTarga", {A::Targa}},
      {"txtProprietario", {A::Conducente}},
      {"txtCodFisc", {A::CodFisc}},
      {"txtRecapito", {A::Recapito}}}},
    {{"scadenzario", "frmScadenzario", []() -> QWidget * { return forms().frmScadenzario; }},
     {{"txtVeicolo", {A::Veicolo}},
      {"txtMarca", {A::Marca}},
      {"txtModello", {A::Modello}},
      {"txtColore", {A::Colore}},
      {"txtAlimentazione", {A::Alimentazione}},
      {"txtTarga", {A::Targa}},
      {"txtConducente", {A::Conducente}},
      {"txtCodFisc", {A::CodFisc}},
      {"txtRecapito", {A::Recapito}}}},
    {{"fatturexml", "frmFattureXML", []() -> QWidget * { return forms().frmFattureXML; }},
     {{"txtCausale", {{A::Marca, A::Modello, 0}, " - Targa: ", A::Targa, " - Telaio: ", A::Telaio}}}},
};

ListDialogConfig Configurazione() {
  const ArchiveType archive = ArchiveType::Of<TAutomezzo>(ArchivioFlotta);
  return {" Trova automezzi in archivio",
          archive,
          {{A::Marca, A::Modello, 30}, "  Targa: ", {A::Targa, 12}, "  ", {A::Conducente, 25}, "  Tel. ",
           {A::Recapito, 15}, "  ", A::Note},
          {{"txtVeicolo", "Tipo veicolo:", A::Veicolo},
           {"txtAlimentazione", "Alimentazione:", A::Alimentazione},
           {"txtMarca", "Marca:", A::Marca},
           {"txtModello", "Modello:", A::Modello},
           {"txtTarga", "Targa:", A::Targa},
           {"txtTelaio", "Telaio:", A::Telaio},
           {"txtConducente", "Proprietario:", A::Conducente},
           {"txtCodFisc", "Codice fiscale:", A::CodFisc},
           {"txtIncidenti", "Incidenti subiti:", A::Incidenti},
           {"txtNote", "Note:", A::Note}},
          {},
          "Il presente riepilogo contiene ",
          "Riepilogo parco automezzi",
          LoaderFor(archive, kChiamanti)};
}
}  // namespace

TfrmTrovaFlotta::TfrmTrovaFlotta(QWidget *owner) : ListDialog(Configurazione(), owner) {}

const std::vector<FindTarget> &TfrmTrovaFlotta::Chiamanti() { return kChiamanti; }
