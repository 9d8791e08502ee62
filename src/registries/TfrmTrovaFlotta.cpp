#include "registries/TfrmTrovaFlotta.h"

#include "app/Forms.h"
#include "common/AutomezzoRecord.h"

namespace {
using A = AutomezzoFields;

// The callers, in the order the tags are tried. Each names its global instance as a plain
// form, whose controls are reached by name.
const std::vector<FindTarget> kChiamanti = {
    {{"flotta", "frmFlotta", []() -> QWidget * { return forms().frmFlotta.form(); }}, {}},
    {{"clienti", "frmClienti", []() -> QWidget * { return forms().frmClienti.form(); }},
     {{"txtVeicolo", {A::Veicolo}},
      {"txtMarca", Joined(A::Marca, A::Modello)},
      {"txtColore", {A::Telaio}},  // the customer card's chassis number field
      {"txtImmatricolazione", {A::Immatricolazione}},
      {"txtAlimentazione", {A::Alimentazione}},
      {"txtTarga", {A::Targa}}}},
    {{"depositopne", "frmDepositoPne", []() -> QWidget * { return forms().frmDepositoPne.form(); }},
     {{"txtTipoVeicolo", {A::Veicolo}},
      {"txtMarcaVeicolo", Joined(A::Marca, A::Modello)},
      {"txtTelaio", {A::Telaio}},
      {"txtImmatricolazione", {A::Immatricolazione}},
      {"txtAlimentazione", {A::Alimentazione}},
      {"txtTarga", {A::Targa}},
      {"txtProprietario", {A::Conducente}},
      {"txtCodFisc", {A::CodFisc}},
      {"txtRecapito", {A::Recapito}}}},
    {{"scadenzario", "frmScadenzario", []() -> QWidget * { return forms().frmScadenzario.form(); }},
     {{"txtVeicolo", {A::Veicolo}},
      {"txtMarca", {A::Marca}},
      {"txtModello", {A::Modello}},
      {"txtColore", {A::Colore}},
      {"txtAlimentazione", {A::Alimentazione}},
      {"txtTarga", {A::Targa}},
      {"txtConducente", {A::Conducente}},
      {"txtCodFisc", {A::CodFisc}},
      {"txtRecapito", {A::Recapito}}}},
    {{"fatturexml", "frmFattureXML", []() -> QWidget * { return forms().frmFattureXML.form(); }},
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
