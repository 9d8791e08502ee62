#pragma once
// The tyre quote of Preventivi_Pneumatici.pro: 366 fields, 5726 bytes. Issuer, customer
// and vehicle first; then thirty lines stored column by column (all thirty quantities,
// then all thirty codes, ...), eleven columns declared once; then the totals, the VAT
// rate, the note and the pending flag. `Saldata` "Sì" means the quote is still pending.
#include "common/Archive.h"

inline constexpr char ArchivioPreventiviPne[] = "Preventivi_Pneumatici.pro";

struct PreventivoPneCampi {
  static constexpr int Linee = 30;

  enum Colonna {
    Quant, Codice, Desc, Consumo, Aderenza, Rumore, Onde, Prezzo, PercSconto, Importo, Es, NumeroColonne
  };
  static constexpr int kCapacitaColonne[NumeroColonne] = {6, 20, 55, 6, 6, 6, 6, 10, 6, 10, 2};

  enum Campo {
    NumFatt, Data, Ditta, ViaDitta, CapDitta, CittaDitta, ProvDitta, IvaDitta, CodFiscDitta, Libero01, Libero02,
    Cliente, ViaCliente, CapCliente, CittaCliente, ProvCliente, IvaCliente, CodFiscCliente,
    Riferimenti, Pagamento, Banca, Iban,
    Veicolo, Marca, Colore, Immatricolazione, Alimentazione, Targa,
    PrimaLinea,  // the first field of the line columns: CampoLinea gives each one
    TotImponibile = PrimaLinea + NumeroColonne * Linee, PercIva, TotImposta, TotIva, TotEsente, TotFattura,
    Note, Saldata,
    NumeroCampi
  };

  // The field of line `linea` (1 to 30) in column `colonna`.
  static constexpr Campo CampoLinea(Colonna colonna, int linea) {
    return Campo(PrimaLinea + colonna * Linee + (linea - 1));
  }

  static constexpr int kCapacitaTestata[PrimaLinea] = {
      30, 20, 50, 50, 12, 50, 2, 30, 30, 50, 50,  // NumFatt .. Libero02
      50, 50, 12, 50, 2, 30, 30,                  // Cliente .. CodFiscCliente
      50, 50, 50, 50,                             // Riferimenti .. Iban
      50, 50, 50, 30, 50, 30,                     // Veicolo .. Targa
  };

  static constexpr int Capacita(int campo) {
    if (campo < PrimaLinea) return kCapacitaTestata[campo];
    if (campo < TotImponibile) return kCapacitaColonne[(campo - PrimaLinea) / Linee];
    if (campo <= TotFattura) return 10;
    return campo == Note ? 250 : 2;
  }
  // Quantities, prices, discounts, amounts, the rate and the totals: never cut when stored.
  static constexpr bool Numerico(int campo) {
    if (campo >= PrimaLinea && campo < TotImponibile) {
      const int colonna = (campo - PrimaLinea) / Linee;
      return colonna == Quant || colonna == Prezzo || colonna == PercSconto || colonna == Importo;
    }
    return campo >= TotImponibile && campo <= TotFattura;
  }
};

inline constexpr SpecsDaRegole<PreventivoPneCampi> kPreventivoPneSpecs{};

struct PreventivoPneFields : PreventivoPneCampi {
  static constexpr int Size = 5726;
  static constexpr RecordLayout<NumeroCampi> Layout{kPreventivoPneSpecs.specs};
};
static_assert(PreventivoPneFields::NumeroCampi == 366);

using TPreventivoPne = Record<PreventivoPneFields>;
