#pragma once
// The numbering start of the thirty-line documents: "Inizio" of [Numerazione DDT Brevi]
// ("ddt_pb") or [Numerazione Preventivi Brevi] ("preventivi_pb") in Numerazione.ini, the
// settings file that also keeps their issuer data. The documents' numbering dialog on
// that file; the editors' New reads the same keys.
#include "dialogs/TfrmNumerazioneDoc.h"

namespace Numerazione {
inline const QString kFileBrevi = QStringLiteral("Numerazione.ini");
// The two series of Numerazione.ini.
const FileSerie &DocumentiBrevi();
}  // namespace Numerazione

class TfrmNumerazione_PB : public TfrmNumerazioneDoc {
  Q_OBJECT
public:
  explicit TfrmNumerazione_PB(QWidget *owner = nullptr);
  // The dialog for an editor's tag, with that series' caption, shown modally and freed.
  static void Apri(QWidget *owner, const QString &tag);

  static const QString kNonSalvato;
  // The warning of the thirty-line editors when closing cannot write their issuer data.
  static const QString kDittaNonSalvata;
};
