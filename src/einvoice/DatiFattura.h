#pragma once
// The invoice as the VAT summary, the data check and the XML file take it, without widgets,
// in one typed shape: every field of the invoice record by its number, as the editor shows
// it (untrimmed, before the record trims, encodes and cuts it); each yes/no box by its own
// state; the three configured rates; the summary's cells as the summary computes them; the
// two transmitter fields. The editor reads its controls into it once per run, and the file
// is written from the very value the data check passed.
#include <QString>
#include <array>

#include "common/Archive.h"
#include "common/FatturaRecord.h"

namespace RiepilogoIva {
inline constexpr int Aliquote = 3, Nature = 21, Linee = 50;
}

// The computed cells of the VAT summary, as texts. A default one is the cleared summary.
struct CelleRiepilogo {
  QString totImponibile = QStringLiteral("---"), totImposta = QStringLiteral("---"),
          totDocumento = QStringLiteral("---");
  std::array<QString, RiepilogoIva::Aliquote> iva, imponibile, imposta;
  std::array<QString, RiepilogoIva::Nature> natura;  // the nature rows' amounts, in code order
};

// Every value of the invoice by one number: the record's fields (FatturaCampi::Campo) first,
// then the values the record does not keep. A failed check names the value to show by it.
namespace VociFattura {
enum Voce : int {
  CodFiscTra = FatturaCampi::NumeroCampi,
  Progressivo,
  RepIva01,                                             // the rate of rate row 1, 2, 3
  RepImponibile01 = RepIva01 + RiepilogoIva::Aliquote,  // the taxable amount of rate row 1, 2, 3
  RepImposta01 = RepImponibile01 + RiepilogoIva::Aliquote,
  RepNatura01 = RepImposta01 + RiepilogoIva::Aliquote,  // the amount of the nature rows, in code order
  ComandoRiepilogo = RepNatura01 + RiepilogoIva::Nature,  // "CALCOLA  >>", where an amount out of range sends
  NumeroVoci
};
}  // namespace VociFattura

struct DatiFattura {
  using F = FatturaCampi;

  // The record's fields as shown; a yes/no field holds SiNo of its own box (the record
  // stores a pair's second field as the opposite of the first, the summary reads each box).
  std::array<QString, F::NumeroCampi> campi;
  std::array<QString, RiepilogoIva::Aliquote> aliquote;  // the configured rates, as the settings give them
  CelleRiepilogo riepilogo;
  QString codFiscTra, progressivo;

  // The text of any value but ComandoRiepilogo (which has none: an empty text).
  QString testo(int voce) const;
  // The text to write a value into; null for ComandoRiepilogo.
  QString *valore(int voce);
  QString linea(F::Colonna colonna, int n) const { return campi[std::size_t(F::CampoLinea(colonna, n))]; }
  bool spuntato(F::Campo casella) const { return campi[std::size_t(casella)] == SiNo(true); }
  void spunta(F::Campo casella, bool si) { campi[std::size_t(casella)] = SiNo(si); }
};
