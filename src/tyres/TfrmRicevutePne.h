#pragma once
// The tyre quote editor of Preventivi_Pneumatici.pro: the thirty-line kind of the
// line-document engine with the tyre's EU label values on every line and the customer's
// vehicle as its hidden block. The issuer data live in [Ditta Emittente] of
// Zizezevo_Vivirerizid.ini; New numbers a quote from the start of the series
// "preventivi_pneumatici" there plus the stored quotes. Its dialogs (the customer finder,
// the date picker, the vehicle data, the article picker) write into the global instance;
// their tags are "ricevute_pneumatici" (customer finder, vehicle data, find dialog),
// "ricevutepne_data" (date picker) and "ric_pne_art_NN" (article picker).
#include "engines/LineDocumentEditorTrenta.h"

class TfrmRicevutePne : public LineDocumentEditorTrenta {
  Q_OBJECT
public:
  explicit TfrmRicevutePne(QWidget *owner = nullptr);
  static FamigliaTrenta Famiglia();

  // The vehicle of the quote, never shown: the customer finder and the vehicle dialog fill it.
  QLabel *memVeicolo, *memMarca, *memColore, *memImmatricolazione, *memAlimentazione, *memTarga;
  Button *cmdDatiComputer;  // "Dati veicolo"

  static const QString kCaption;
  static const QString kPronto;
  static const QString kInizioNonValido;
  static const QString kImpostazioniNonSalvate;
};
