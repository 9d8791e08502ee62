#include "einvoice/TfrmImportaMagazzino.h"

#include "app/Forms.h"
#include "common/ArticoloRecord.h"
#include "common/LineeDocumento.h"
#include "einvoice/TfrmFattureXML.h"

namespace {
QWidget *editor() { return forms().frmFattureXML; }

// "lineaNN" -> txtDescBeneNN := Descrizione, txtPrezzoUniNN := Prezzo, txtPercIvaNN := PercIva.
const std::vector<FindTarget> &LineeFattura() {
  using A = ArticoloFields;
  static const std::vector<FindTarget> targets = [] {
    std::vector<FindTarget> rows;
    for (int linea = 1; linea <= LineeDocumento::Linee; ++linea)
      rows.push_back({{NomeLinea("linea", linea), "frmFattureXML", editor},
                      {{NomeLinea("txtDescBene", linea), {A::Descrizione}},
                       {NomeLinea("txtPrezzoUni", linea), {A::Prezzo}},
                       {NomeLinea("txtPercIva", linea), {A::PercIva}}}});
    return rows;
  }();
  return targets;
}
}  // namespace

TfrmImportaMagazzino::TfrmImportaMagazzino(QWidget *owner)
    : ArticlePicker({" Importa articoli da magazzino", LineeFattura(), QStringLiteral("Descrizione in fattura:"),
                     [] { forms().frmFattureXML->btnCreaXML->setEnabled(false); }},
                    owner) {}
