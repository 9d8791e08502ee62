// The editor side of DatiFattura: its texts and boxes read from the controls by name.
#include <QAbstractButton>

#include "einvoice/DatiFattura.h"
#include "einvoice/TfrmFattureXML.h"
#include "engines/BrowseEditor.h"

DatiFattura LeggiDatiFattura(const TfrmFattureXML &editor) {
  DatiFattura dati;
  for (const QString &campo : CampiFattura::Testi()) {
    const auto *control = editor.findChild<QWidget *>(campo);
    Q_ASSERT_X(control, "LeggiDatiFattura", qPrintable(campo));
    dati.testi.insert(campo, control ? BrowseEditor::testoDi(control) : QString());
  }
  for (const QString &casella : CampiFattura::Caselle())
    if (const auto *box = editor.findChild<QAbstractButton *>(casella); box && box->isChecked())
      dati.spuntati.insert(casella);
  return dati;
}
