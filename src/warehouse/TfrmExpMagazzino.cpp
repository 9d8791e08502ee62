/*
 * Sets up the spreadsheet export of the article archive and hands the whole configuration to
 * ExportDialog. This covers the caption, the archive, the file name Magazzino.xls, a title, one
 * column per article field and the export help texts.
 */
#include "warehouse/TfrmExpMagazzino.h"

#include "common/ArticoloRecord.h"
#include "warehouse/WarehouseHelpTexts.h"

namespace {

// Passed only for the accessories column and the four tyre-label columns; every other column keeps
// the default, which colDocumento writes out as false.
constexpr bool Modificabile = true;

// Each column gives an object name, a caption, its article field and two numbers. Only
// colDocumento carries a second text, the longer wording the editor's own label uses, after an
// explicit false.
ExportConfig Magazzino() {
  using A = ArticoloFields;
  return {" Esporta magazzino autoricambi in Microsoft Excel",
          ArchiveType::Of<TArticolo>(ArchivioMagazzino),
          "Magazzino.xls",
          "Magazzino Autoricambi",
          {
              {"colCodice", "Codice articolo", {A::Codice}, 150, 250},
              {"colTipologia", "Tipologia", {A::Tipologia}, 150, 250},
              {"colMarca", "Marca", {A::Marca}, 150, 250},
              {"colModello", "Modello", {A::Modello}, 150, 250},
              {"colDescrizione", "Descrizione in fattura", {A::Descrizione}, 350, 400},
              {"colAccessori", "Accessori", {A::Accessori}, 350, 400, Modificabile},
              {"colFornitore", "Fornitore", {A::Fornitore}, 200, 250},
              {"colRecapiti", "Recapito preferenziale", {A::Recapiti}, 250, 250},
              {"colData", "Data acquisto", {A::Data}, 100, 200},
              {"colDocumento", "Estremi documento acquisto", {A::Documento}, 350, 350, false,
               "Estremi documento di acquisto"},
              {"colOrdine", "Modalità ordine merce", {A::Ordine}, 250, 350},
              {"colGiacenza", "Giacenza", {A::Giacenza}, 100, 200},
              {"colCosto", "Costo", {A::Costo}, 100, 200},
              {"colValore", "Valore", {A::Valore}, 100, 200},
              {"colPrezzo", "Prezzo senza IVA", {A::Prezzo}, 100, 200},
              {"colPercIva", "Perc. IVA", {A::PercIva}, 100, 150},
              {"colPrezzo_con_Iva", "Prezzo con IVA", {A::Prezzo_con_Iva}, 100, 200},
              {"colCollocazione", "Collocazione in magazzino", {A::Collocazione}, 300, 350},
              {"colConsumo", "Consumo pneumatici", {A::Consumo}, 200, 200, Modificabile},
              {"colAderenza", "Aderenza pneumatici", {A::Aderenza}, 200, 200, Modificabile},
              {"colRumore", "Rumorosità pneumatici", {A::Rumore}, 200, 200, Modificabile},
              {"colOnde", "Onde nere pneumatici", {A::Onde}, 200, 200, Modificabile},
              {"colNote", "Note", {A::Note}, 350, 400},
          },
          GuidaMagazzino::kTitoloEsportazione,
          GuidaMagazzino::Esportazione()};
}

}  // namespace

// A fresh configuration is built on every construction and passed to ExportDialog, which does all
// the work.
TfrmExpMagazzino::TfrmExpMagazzino(QWidget *owner) : ExportDialog(Magazzino(), owner) {}
