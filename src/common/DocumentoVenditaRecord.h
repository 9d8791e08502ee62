#pragma once
// The record of the 50-line sales documents: 437 fields, 20710 bytes. The sales quotes
// (Archivio_Preventivi.pro) and the transport documents (Archivio_DDT.pro) share it; ten
// header slots carry other names in a transport document, declared below as aliases of
// the same fields, so a reader written for one archive reads the other. The header comes
// first, then the fifty goods lines (the shared column table), then the three totals.
#include "common/Archive.h"
#include "common/LineeDocumento.h"

inline constexpr char ArchivioPreventivi[] = "Archivio_Preventivi.pro";
inline constexpr char ArchivioDDT[] = "Archivio_DDT.pro";

struct DocumentoVenditaCampi : LineeDocumento {
  enum Campo {
    Numero, Data, Venditore, IndirizzoVen, TelVen,
    Cognome, Nome, Ditta, Recapito, IndirizzoRes, ProvRes, ComuneRes, CapRes, CodFisc,
    Oggetto, Note, Termine, Luogo, Interno, Piano, Scala, Pagamento, Prezzo, Acconto, Saldo, Vettore,
    Garanzie, Esclusi, Trasporto, Assistenza, Orari, Montaggio, Persona, Scadenza,
    PrimaLinea,  // the first field of the line columns: CampoLinea gives each one
    AllImponibile = PrimaLinea + NumeroColonne * Linee, AllImposta, TotFattura,
    NumeroCampi,

    // The transport document's names of the same slots.
    Aspetto = Oggetto, Colli = Termine, Causale = Garanzie, Riferimenti = Esclusi, Peso = Trasporto,
    Porto = Assistenza, Cura = Orari, Bordo = Montaggio, Inizio = Persona, Consegna = Scadenza,
  };

  // The field of line `linea` (1 to 50) in column `colonna`.
  static constexpr Campo CampoLinea(Colonna colonna, int linea) {
    return Campo(IndiceLinea(PrimaLinea, colonna, linea));
  }

  static constexpr int kCapacitaTestata[PrimaLinea] = {
      30, 10, 120, 120, 120,                          // Numero .. TelVen
      50, 50, 50, 50, 50, 2, 50, 5, 16,               // Cognome .. CodFisc
      250, 250, 120, 250, 30, 30, 30, 250, 15, 15, 15, 250,  // Oggetto .. Vettore
      250, 250, 250, 250, 250, 250, 250, 250,         // Garanzie .. Scadenza
  };

  static constexpr int Capacita(int campo) {
    if (campo < PrimaLinea) return kCapacitaTestata[campo];
    if (campo < AllImponibile) return kCapacitaColonne[(campo - PrimaLinea) / Linee];
    return 15;
  }
  // The agreed price, down payment, balance, the line numbers and the totals.
  static constexpr bool Numerico(int campo) {
    if (campo == Prezzo || campo == Acconto || campo == Saldo) return true;
    if (campo >= PrimaLinea && campo < AllImponibile) return ColonnaNumerica((campo - PrimaLinea) / Linee);
    return campo >= AllImponibile;
  }
};

inline constexpr SpecsDaRegole<DocumentoVenditaCampi> kDocumentoVenditaSpecs{};

struct DocumentoVenditaFields : DocumentoVenditaCampi {
  static constexpr int Size = 20710;
  static constexpr RecordLayout<NumeroCampi> Layout{kDocumentoVenditaSpecs.specs};
};
static_assert(DocumentoVenditaFields::NumeroCampi == 437);
static_assert(DocumentoVenditaFields::Layout[DocumentoVenditaFields::PrimaLinea].offset == 4262);

using TDocumentoVendita = Record<DocumentoVenditaFields>;
