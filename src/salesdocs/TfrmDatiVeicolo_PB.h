#pragma once
// The vehicle of the 30-line quote: the tyre quotes' vehicle dialog for the caller
// "preventivi_pb", whose "Applica e chiudi" writes the six trimmed fields into the hidden
// vehicle labels of TfrmPreventiviBrevi.
#include "tyres/TfrmDatiVeicolo.h"

class TfrmDatiVeicolo_PB : public TfrmDatiVeicolo {
  Q_OBJECT
public:
  explicit TfrmDatiVeicolo_PB(QWidget *owner = nullptr);
  // What the quote's "Dati veicolo" does: the dialog with the tag and the editor's six
  // labels, shown modally.
  static void Apri(QWidget *owner, const QString &tag) { DatiBloccoDialog::Apri<TfrmDatiVeicolo_PB>(owner, tag); }
};
