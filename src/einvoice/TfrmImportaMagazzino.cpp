/*
 * Configures the shared ArticlePicker for the e-invoice. It supplies one target per editor line
 * named "linea01", "linea02" and so on, built once, and a callback that disables XML creation
 * after each import.
 */
#include "einvoice/TfrmImportaMagazzino.h"

#include "common/ArticoloRecord.h"
#include "common/LineeDocumento.h"
#include "einvoice/FormeFatture.h"
#include "einvoice/TfrmFattureXML.h"

namespace {
// "lineaNN" -> txtDescBeneNN := Descrizione, txtPrezzoUniNN := Prezzo, txtPercIvaNN := PercIva;
// the quantity taken off the stock into an empty txtQuantNN.
const std::vector<LineaArticolo> &LineeFattura() {
  using A = ArticoloFields;
  // Static, so the targets are built only on first use. The editor form is reached through a
  // lambda rather than stored.
  static const std::vector<LineaArticolo> linee =
      TargetsLinee("linea", "frmFattureXML", []() -> QWidget * { return formeFatture().frmFattureXML.form(); },
                   LineeDocumento::Linee,
                   {{"txtDescBene", A::Descrizione}, {"txtPrezzoUni", A::Prezzo}, {"txtPercIva", A::PercIva}},
                   "txtQuant");
  return linee;
}
}  // namespace

TfrmImportaMagazzino::TfrmImportaMagazzino(QWidget *owner)
    : ArticlePicker({" Importa articoli da magazzino", LineeFattura(), QStringLiteral("Descrizione in fattura:"),
                     [] { formeFatture().frmFattureXML->btnCreaXML->setEnabled(false); }},
                    owner) {}
