#include "einvoice/TfrmNumerazioneXML.h"

#include "common/Prezzi.h"
#include "einvoice/TfrmAliquoteIva.h"

namespace Numerazione {
// The invoice settings file, which keeps the VAT rates too.
const FileSerie &Fatture() {
  static const FileSerie fatture{
      QString::fromLatin1(kFileAliquote),
      {{"fatture", "Numerazione Fatture", " Impostazione inizio numerazione fatture"}},
      TfrmAliquoteIva::kNonSalvato};
  return fatture;
}
}  // namespace Numerazione

TfrmNumerazioneXML::TfrmNumerazioneXML(QWidget *owner)
    : TfrmNumerazioneDoc(owner, Numerazione::Fatture(), QStringLiteral(" Impostazione inizio numerazione fatture")) {}
