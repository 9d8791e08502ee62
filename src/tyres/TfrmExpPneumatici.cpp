/*
 * Describes the spreadsheet export of the tyre deposit archive as one ExportConfig: the caption,
 * archive, file and sheet names, one entry per grid column, and the help title and text. Each
 * column gives a control name, a heading, the record fields it shows, two widths and, for some, an
 * editable flag. The tyre's make and model share one column through Joined. Some card fields have
 * no column, for example the notice days, chassis, registration, fuel and the owner's tax code.
 */
#include "tyres/TfrmExpPneumatici.h"

#include "common/PneumaticoRecord.h"
#include "engines/CallerTags.h"
#include "tyres/GuidaPneumatici.h"

namespace {
using P = PneumaticoFields;
// Names the editable argument. Columns that leave it out take the column type's default.
constexpr bool Modificabile = true;

// The two numbers in each column are its grid width and then its sheet width, matching the
// gridWidth and sheetWidth parameters of ExportColumn. Example: Stagionalità is 180 in the grid
// and 250 in the sheet.
ExportConfig Configurazione() {
  return {" Esporta pneumatici in deposito in Microsoft Excel",
          ArchiveType::Of<TPneumaticoDeposito>(ArchivioPneumatici),
          "Pneumatici_in_Deposito.xls",
          "Pneumatici in Deposito",
          {
              {"colPneumatico", "Marca e modello pneumatico", Joined(P::Marca, P::Modello), 250, 280},
              {"colStagionalita", QString::fromUtf8("Stagionalità"), {P::Stagionalita}, 180, 250},
              {"colConsumo", "Consumo", {P::Consumo}, 120, 200},
              {"colAderenza", "Aderenza", {P::Aderenza}, 120, 200, Modificabile},
              {"colRumore", QString::fromUtf8("Rumorosità"), {P::Rumore}, 120, 200},
              {"colOnde", "Onde nere", {P::Onde}, 120, 200, Modificabile},
              {"colPosizione", "Posizione sul veicolo", {P::Posizione}, 200, 250},
              {"colMisure", "Misure", {P::Misure}, 200, 250},
              {"colBattistrada", "Battistrada", {P::Battistrada}, 200, 250},
              {"colCerchio", "Cerchio", {P::Cerchio}, 200, 250},
              {"colUbicazione", "Ubicazione in magazzino", {P::Ubicazione}, 250, 300},
              {"colDOT", "DOT", {P::DOT}, 150, 200},
              {"colSezione", "Sezione", {P::Sezione}, 150, 200},
              {"colSerie", "Serie", {P::Serie}, 150, 200},
              {"colCarico", "Carico", {P::Carico}, 150, 200},
              {"colVelocita", QString::fromUtf8("Velocità"), {P::Velocita}, 150, 200, Modificabile},
              {"colDataSca", "Data prossimo intervento", {P::DataSca}, 200, 200},
              {"colTipoInt", "Tipo intervento", {P::TipoInt}, 250, 250, Modificabile},
              {"colTipoVeicolo", "Tipo veicolo", {P::TipoVeicolo}, 200, 250, Modificabile},
              {"colMarcaVeicolo", "Marca e modello veicolo", {P::MarcaVeicolo}, 250, 250, Modificabile},
              {"colTarga", "Targa", {P::Targa}, 120, 200, Modificabile},
              {"colProprietario", "Proprietario veicolo", {P::Proprietario}, 250, 250, Modificabile},
              {"colRecapito", "Tel. preferenziale", {P::Recapito}, 120, 200, Modificabile},
              {"colNote", "Note", {P::Note}, 300, 300, Modificabile},
              {"colDeposito", "Stato attuale", {P::Deposito}, 120, 200, Modificabile},
          },
          GuidaPneumatici::kTitoloEsporta,
          GuidaPneumatici::Esporta()};
}
}  // namespace

TfrmExpPneumatici::TfrmExpPneumatici(QWidget *owner) : ExportDialog(Configurazione(), owner) {}
