/*
 * Builds the article-picker configuration for a 50-line editor and instantiates it for the quote
 * and DDT editors.
 */
#include "salesdocs/TfrmImportaMagazzinoPre.h"

#include "common/ArticoloRecord.h"
#include "common/DocumentoVenditaRecord.h"
#include "salesdocs/FormeDocumenti.h"

ArticlePickerConfig ArticoliPerLinea(const char *form, QWidget *(*editor)()) {
  using A = ArticoloFields;
  // The tag prefix "linea" is the one TfrmDDT's impLinea opener passes; form carries the editor's
  // name ("frmPreventivi" or "frmDDT") through to TargetsLinee.
  return {.caption = QStringLiteral(" Importa articoli da magazzino"),
          .linee = TargetsLinee("linea", form, editor, DocumentoVenditaCampi::Linee,
                                {{"txtDescBene", A::Descrizione}, {"txtPrezzoUni", A::Prezzo}, {"txtPercIva", A::PercIva}},
                                "txtQuant"),
          .labelDescrizione = QStringLiteral("Descrizione in fattura:"),
          .quantitaVuotaZero = true};
}

TfrmImportaMagazzinoPre::TfrmImportaMagazzinoPre(QWidget *owner)
    : ArticlePicker(ArticoliPerLinea("frmPreventivi", [] () -> QWidget * { return formeDocumenti().frmPreventivi.form(); }), owner) {}

TfrmImportaMagazzinoDDT::TfrmImportaMagazzinoDDT(QWidget *owner)
    : ArticlePicker(ArticoliPerLinea("frmDDT", [] () -> QWidget * { return formeDocumenti().frmDDT.form(); }), owner) {}
