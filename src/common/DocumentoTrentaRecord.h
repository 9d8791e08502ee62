#pragma once
// The building blocks of the one-page documents of thirty lines (the 30-line transport
// documents of DDT_30_Voci.pro and the 30-line quotes): the same header up to the IBAN,
// then a block of the family's own data (transport or vehicle), then seven line columns
// of thirty stored column by column, then the totals with the document's one VAT rate,
// the note and the yes/no flag `Saldata`. A family is `DocumentoTrentaFields<Blocco, size>`,
// its Blocco naming its own fields and their capacities.
#include "common/Archive.h"

// The header shared by every thirty-line family, in record order.
struct TestataTrenta {
  enum Testata {
    NumFatt, Data, Ditta, ViaDitta, CapDitta, CittaDitta, ProvDitta, IvaDitta, CodFiscDitta, Libero01, Libero02,
    Cliente, ViaCliente, CapCliente, CittaCliente, ProvCliente, IvaCliente, CodFiscCliente,
    Riferimenti, Pagamento, Banca, Iban,
    PrimoDelBlocco  // the family's block starts here
  };
};

namespace trenta {
using enum TestataTrenta::Testata;
inline constexpr int kCapacitaTestata[PrimoDelBlocco] = {
    30, 20, 50, 50, 12, 50, 2, 30, 30, 50, 50,  // NumFatt .. Libero02
    50, 50, 12, 50, 2, 30, 30,                  // Cliente .. CodFiscCliente
    50, 50, 50, 50,                             // Riferimenti .. Iban
};

enum Colonna { Quant, Codice, Desc, Prezzo, PercSconto, Importo, Es, NumeroColonne };
inline constexpr int kCapacitaColonne[NumeroColonne] = {6, 20, 55, 10, 6, 10, 2};

}  // namespace trenta

template <typename Blocco>
struct DocumentoTrentaCampi : TestataTrenta, Blocco {
  static constexpr int Linee = 30;
  using Colonna = trenta::Colonna;
  static constexpr int NumeroColonne = trenta::NumeroColonne;
  static constexpr int PrimoDelBlocco = trenta::PrimoDelBlocco;
  static constexpr int FineBlocco = PrimoDelBlocco + int(std::size(Blocco::kCapacita));

  // The fields after the block; every field is named by one of three enums (the shared
  // header, the family's block, these), so a field number is an int.
  using Campo = int;
  enum Coda {
    PrimaLinea = FineBlocco,  // CampoLinea gives each line field
    TotImponibile = PrimaLinea + trenta::NumeroColonne * Linee, PercIva, TotImposta, TotIva, TotEsente, TotFattura,
    Note, Saldata,
    NumeroCampi
  };

  // The field of line `linea` (1 to 30) in column `colonna`.
  static constexpr Coda CampoLinea(Colonna colonna, int linea) {
    return Coda(PrimaLinea + colonna * Linee + (linea - 1));
  }

  static constexpr int Capacita(int campo) {
    if (campo < PrimoDelBlocco) return trenta::kCapacitaTestata[campo];
    if (campo < PrimaLinea) return Blocco::kCapacita[campo - PrimoDelBlocco];
    if (campo < TotImponibile) return trenta::kCapacitaColonne[(campo - PrimaLinea) / Linee];
    if (campo <= TotFattura) return 10;
    return campo == Note ? 250 : 2;
  }
  // Quantities, prices, discounts, amounts, the rate and the totals: never cut when stored.
  static constexpr bool Numerico(int campo) {
    if (campo >= PrimaLinea && campo < TotImponibile) {
      const int colonna = (campo - PrimaLinea) / Linee;
      return colonna == trenta::Quant || colonna == trenta::Prezzo || colonna == trenta::PercSconto ||
             colonna == trenta::Importo;
    }
    return campo >= TotImponibile && campo <= TotFattura;
  }
};

// The record fields and layout of a family whose record is `size` bytes long.
template <typename Blocco, int size>
struct DocumentoTrentaFields : DocumentoTrentaCampi<Blocco> {
  using Campi = DocumentoTrentaCampi<Blocco>;
  static constexpr int Size = size;
  static constexpr SpecsDaRegole<Campi> kSpecs{};
  static constexpr RecordLayout<Campi::NumeroCampi> Layout{kSpecs.specs};
};
