#pragma once
// The invoice record of Archivio_Fatture.sdi: 487 fields, 23390 bytes. The header,
// issuer, customer and payment fields come first; then the fifty goods lines stored
// column by column (all fifty quantities, then all fifty descriptions, ...); then the
// three totals, the stored parts of the VAT summary, seven yes/no flags and the three
// attachments. The line columns are the shared table of the 50-line documents.
#include "common/Archive.h"
#include "common/LineeDocumento.h"

inline constexpr char ArchivioFatture[] = "Archivio_Fatture.sdi";

struct FatturaCampi : LineeDocumento {
  enum Campo {
    TipoDocumento, Numero, Data, Divisa,
    DenominazioneDitta, CognomeDitta, NomeDitta, IdCodiceDitta, CodFiscDitta, RegimeFiscaleDitta,
    IndirizzoDitta, ComuneDitta, CapDitta, ProvDitta, TelefonoDitta, EmailDitta, UfficioDitta,
    NumeroREADitta, CapitaleSociale, SocioUnico, StatoLiquidazioneDitta,
    DenominazioneCliente, CognomeCliente, NomeCliente, IdCodiceCliente, CodFiscCliente, PaeseCliente,
    CodiceDest, PecDest, IndirizzoCliente, ComuneCliente, CapCliente, ProvCliente, NazioneCliente,
    Causale, ImportoBollo, Beneficiario, CondizioniPagamento, ModalitaPagamento, ImportoPagamento,
    IBAN, NumeroDDT, DataDDT, Annotazioni,
    PrimaLinea,  // the first field of the line columns: CampoLinea gives each one
    AllImponibile = PrimaLinea + NumeroColonne * Linee, AllImposta, TotFattura,
    RepEsigibilita01, RepEsigibilita02, RepEsigibilita03,
    RepRife01, RepRife02, RepRife03,
    RepRife00N1, RepRife0N21, RepRife0N22, RepRife0N31, RepRife0N32, RepRife0N33, RepRife0N34,
    RepRife0N35, RepRife0N36, RepRife00N4, RepRife00N5, RepRife0N61, RepRife0N62, RepRife0N63,
    RepRife0N64, RepRife0N65, RepRife0N66, RepRife0N67, RepRife0N68, RepRife0N69, RepRife00N7,
    FlagDenominazioneDitta, FlagCognomeDitta, FlagDenominazioneCliente, FlagCognomeCliente,
    FlagCodiceDest, FlagPecDest, FlagSaldata,
    File01, File02, File03, Desc01, Desc02, Desc03,
    NumeroCampi
  };

  // The field of line `linea` (1 to 50) in column `colonna`.
  static constexpr Campo CampoLinea(Colonna colonna, int linea) {
    return Campo(IndiceLinea(PrimaLinea, colonna, linea));
  }

  // Capacities: the header fields in order, then one per line column.
  static constexpr int kCapacitaTestata[PrimaLinea] = {
      250, 10, 10, 50,                                 // TipoDocumento .. Divisa
      80, 60, 60, 11, 16, 50, 60, 60, 5, 60, 12, 120,  // DenominazioneDitta .. EmailDitta
      60, 20, 15, 30, 120,                             // UfficioDitta .. StatoLiquidazioneDitta
      80, 60, 60, 28, 16, 50, 7, 250, 60, 60, 5, 2, 50,  // DenominazioneCliente .. NazioneCliente
      200, 15, 200, 50, 120, 15, 27, 20, 10, 250,      // Causale .. Annotazioni
  };

  static constexpr int Capacita(int campo) {
    if (campo < PrimaLinea) return kCapacitaTestata[campo];
    if (campo < AllImponibile) return kCapacitaColonne[(campo - PrimaLinea) / Linee];
    if (campo <= TotFattura) return 15;
    if (campo <= RepEsigibilita03) return 50;
    if (campo < FlagDenominazioneDitta) return 100;
    if (campo <= FlagSaldata) return 2;
    return 250;
  }
  // Amounts, quantities, percentages and totals: never cut when stored.
  static constexpr bool Numerico(int campo) {
    if (campo == CapitaleSociale || campo == ImportoBollo || campo == ImportoPagamento) return true;
    if (campo >= PrimaLinea && campo < AllImponibile) return ColonnaNumerica((campo - PrimaLinea) / Linee);
    return campo >= AllImponibile && campo <= TotFattura;
  }
};

inline constexpr SpecsDaRegole<FatturaCampi> kFatturaSpecs{};

struct FatturaFields : FatturaCampi {
  static constexpr int Size = 23390;
  static constexpr RecordLayout<NumeroCampi> Layout{kFatturaSpecs.specs};
};
static_assert(FatturaFields::Layout[FatturaFields::CampoLinea(FatturaCampi::DescBene, 1)].offset == 3288);
static_assert(FatturaFields::Layout[FatturaFields::AllImponibile].offset == 19238);
static_assert(FatturaFields::Layout[FatturaFields::FlagDenominazioneDitta].offset == 21863);
static_assert(FatturaFields::Layout[FatturaFields::CampoLinea(FatturaCampi::PercIva, 50)].kind == FieldKind::Numero);

using TFattura = Record<FatturaFields>;
