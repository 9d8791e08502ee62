#pragma once
// The number from which the electronic invoices are numbered: "Inizio" of [Numerazione
// Fatture] in the invoice settings file, set for the caller tag "fatture" only. The
// editor's New reads it. The numbering dialog of the documents, on the invoices' file.
#include "dialogs/TfrmNumerazioneDoc.h"

namespace Numerazione {
// The invoices' one series, "fatture", of the invoice settings file.
const FileSerie &Fatture();
}  // namespace Numerazione

class TfrmNumerazioneXML : public TfrmNumerazioneDoc {
  Q_OBJECT
public:
  explicit TfrmNumerazioneXML(QWidget *owner = nullptr);
};
