/*
 * Maps each value number to the text that holds it through one template that keeps the invoice's
 * constness, so testo returns a copy and valore returns a writable pointer from the same ranges.
 */
#include "einvoice/DatiFattura.h"

namespace {

// The text that holds a value: const or not as the invoice is; null for ComandoRiepilogo.
template <class Dati>
auto Valore(Dati &dati, int voce) -> decltype(&dati.codFiscTra) {
  using namespace VociFattura;
  auto &celle = dati.riepilogo;
  if (voce >= 0 && voce < FatturaCampi::NumeroCampi) return &dati.campi[std::size_t(voce)];
  if (voce == CodFiscTra) return &dati.codFiscTra;
  if (voce == Progressivo) return &dati.progressivo;
  // Each summary block is a run of three or 21 numbers; RepImponibile01 + 1 gives imponibile[1],
  // and any number past the nature rows gives null.
  if (voce >= RepIva01 && voce < RepImponibile01) return &celle.iva[std::size_t(voce - RepIva01)];
  if (voce >= RepImponibile01 && voce < RepImposta01) return &celle.imponibile[std::size_t(voce - RepImponibile01)];
  if (voce >= RepImposta01 && voce < RepNatura01) return &celle.imposta[std::size_t(voce - RepImposta01)];
  if (voce >= RepNatura01 && voce < ComandoRiepilogo) return &celle.natura[std::size_t(voce - RepNatura01)];
  return nullptr;
}

}  // namespace

QString DatiFattura::testo(int voce) const {
  const QString *valore = Valore(*this, voce);
  return valore ? *valore : QString();
}

QString *DatiFattura::valore(int voce) { return Valore(*this, voce); }
