#include "einvoice/TfrmNumerazioneXML.h"

#include "einvoice/TfrmAliquoteIva.h"
#include "warehouse/Prezzi.h"

namespace {
// The invoice settings file, which keeps the VAT rates too.
const Numerazione::FileSerie &Fatture() {
  static const Numerazione::FileSerie fatture{
      QString::fromLatin1(kFileAliquote),
      {{"fatture", "Numerazione Fatture", " Impostazione inizio numerazione fatture"}},
      TfrmAliquoteIva::kNonSalvato};
  return fatture;
}
}  // namespace

TfrmNumerazioneXML::TfrmNumerazioneXML(QWidget *owner)
    : TfrmNumerazioneDoc(owner, Fatture(), QStringLiteral(" Impostazione inizio numerazione fatture")) {}
