// The editor's side of the typed invoice: its controls read into it, and the control that
// shows each of its values.
#include <QAbstractButton>

#include "einvoice/DatiFattura.h"
#include "einvoice/TfrmFattureXML.h"
#include "engines/BrowseEditor.h"

// Reads the controls and changes nothing. Each bound field's text goes into dati.campi at that
// field's index; then come the flags, the three rates, the summary cells and the two transmitter
// fields.
DatiFattura TfrmFattureXML::leggiDati() const {
  DatiFattura dati;
  perOgniCampo([&dati](int campo, QWidget *control) { dati.campi[std::size_t(campo)] = testoDi(control); });
  for (const Bandiera &bandiera : bandiere_) {
    // Each flag sets its own item from its checkbox; a partner, when present, sets the opposite
    // item from the partner's own state.
    dati.spunta(bandiera.si, bandiera.source->isChecked());
    if (bandiera.partner) dati.spunta(bandiera.opposto, bandiera.partner->isChecked());
  }
  dati.aliquote = {memIva01->text(), memIva02->text(), memIva03->text()};
  CelleRiepilogo &celle = dati.riepilogo;
  celle.totImponibile = txtTotImponibile->text();
  celle.totImposta = txtTotImposta->text();
  celle.totDocumento = txtTotDocumento->text();
  // repIva's size drives the loop, so the rate arrays of imponibile and imposta, and the arrays of
  // the cells, must be at least that long.
  for (std::size_t r = 0; r < repIva.size(); ++r) {
    celle.iva[r] = repIva[r]->text();
    celle.imponibile[r] = repImponibileAliquota[r]->text();
    celle.imposta[r] = repImpostaAliquota[r]->text();
  }
  for (std::size_t k = 0; k < repImponibileNatura.size(); ++k) celle.natura[k] = repImponibileNatura[k]->text();
  dati.codFiscTra = txtCodFiscTra->text();
  dati.progressivo = txtProgressivo->text();
  return dati;
}

// Works the other way from leggiDati: bound fields first, then flags, then the transmitter and
// summary ranges by offset. It gives nullptr when no control matches.
QWidget *TfrmFattureXML::controlloDi(int voce) const {
  using namespace VociFattura;
  QWidget *legato = nullptr;
  perOgniCampo([voce, &legato](int campo, QWidget *control) {
    if (campo == voce) legato = control;
  });
  if (legato) return legato;
  for (const Bandiera &bandiera : bandiere_) {
    if (bandiera.si == voce) return bandiera.source;
    if (bandiera.partner && bandiera.opposto == voce) return bandiera.partner;
  }
  // Index from offset: voce RepImponibile01 + 2 gives repImponibileAliquota[2].
  const auto cella = [voce](const auto &celle, int prima) -> QWidget * { return celle[std::size_t(voce - prima)]; };
  if (voce == CodFiscTra) return txtCodFiscTra;
  if (voce == Progressivo) return txtProgressivo;
  // These ranges hold only while the enumerators keep the order RepIva01, RepImponibile01,
  // RepImposta01, RepNatura01, ComandoRiepilogo.
  if (voce >= RepIva01 && voce < RepImponibile01) return cella(repIva, RepIva01);
  if (voce >= RepImponibile01 && voce < RepImposta01) return cella(repImponibileAliquota, RepImponibile01);
  if (voce >= RepImposta01 && voce < RepNatura01) return cella(repImpostaAliquota, RepImposta01);
  if (voce >= RepNatura01 && voce < ComandoRiepilogo) return cella(repImponibileNatura, RepNatura01);
  if (voce == ComandoRiepilogo) return btnRiepilogo;
  return nullptr;
}
