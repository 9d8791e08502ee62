/*
 * Builds the find dialogs of the 50-line quotes and transport documents from one configuration.
 * TrovaDocumento fills the ten filters, the row format, the printout title and the loader from a
 * FamigliaTrova. The local Trova gives it a loader built for a single editor target, while other
 * callers pass their own loader. Each dialog constructor reads the archive open in its editor
 * through formeDocumenti() while it is being built.
 */
#include "salesdocs/TfrmTrovaPreventivi.h"

#include "common/DocumentoVenditaRecord.h"
#include "engines/CallerTags.h"
#include "salesdocs/FormeDocumenti.h"
#include "salesdocs/TfrmDDT.h"
#include "salesdocs/TfrmPreventivi.h"

namespace {
using D = DocumentoVenditaFields;

// The fields, in FamigliaTrova's order, are: caption, number label, ninth filter, third row
// column, and printout title.
const FamigliaTrova kPreventivi = {" Trova preventivi di vendita in archivio", "Preventivo n.",
                                   {"txtOggetto", "Oggetto del preventivo:", D::Oggetto}, D::Oggetto,
                                   "Riepilogo preventivi di vendita"};
const FamigliaTrova kDDT = {" Trova DDT in archivio", "DDT n.",
                            {"txtAspetto", "Aspetto esteriore dei beni:", D::Aspetto}, D::Causale, "Riepilogo DDT"};

// The find dialog of an editor: only its own tag loads, into it.
ListDialogConfig Trova(const FamigliaTrova &famiglia, const ArchiveType &archive, const FindTarget &editor) {
  return TrovaDocumento(famiglia, archive, LoaderFor(archive, {editor}));
}
}  // namespace

ListDialogConfig TrovaDocumento(const FamigliaTrova &famiglia, const ArchiveType &archive, RecordLoader load) {
  // The loader is taken by value and moved into the configuration.
  ListDialogConfig config{famiglia.caption,
          archive,
          RigaDocumento(famiglia.colonnaRiga),
          {{"txtNumero", famiglia.etichettaNumero, D::Numero},
           {"txtData", "Data emissione (gg/mm/aaaa):", D::Data},
           {"txtCognome", "Cognome:", D::Cognome},
           {"txtNome", "Nome:", D::Nome},
           {"txtDitta", "Denominazione Ditta:", D::Ditta},
           {"txtCodFisc", "Codice fiscale:", D::CodFisc},
           {"txtIndirizzoRes", "Via / Piazza e numero civico:", D::IndirizzoRes},
           {"txtComuneRes", "Comune di residenza:", D::ComuneRes},
           famiglia.filtro9,
           {"txtNote", "Note:", D::Note}},
          {},
          "Il presente riepilogo contiene ",
          famiglia.titolo,
          std::move(load)};
  // Five rows of two: the ninth filter under the seventh, the notes under the eighth.
  config.filterLayout = FilterLayout::TwoColumns;
  return config;
}

RowFormat RigaDocumento(DocumentoVenditaCampi::Campo terzaColonna) {
  // Each {field, n} part is given n characters: number 10, date 10, the chosen column 34, surname
  // with name 30, tax code 16. The phone comes last and has no width.
  return {"N. ",        {D::Numero, 10},       "  Data: ",   {D::Data, 10},      "  ",
          {terzaColonna, 34}, "  Cliente: ", {D::Cognome, D::Nome, 30}, "  CF: ", {D::CodFisc, 16},
          "  Tel. ",    D::Recapito};
}

// The same row with the subject as the third column.
RowFormat RigaPreventivo() { return RigaDocumento(D::Oggetto); }

// The single target pairs the tag "preventivi" with the form name "frmPreventivi" and a function
// that returns that editor.
TfrmTrovaPreventivi::TfrmTrovaPreventivi(QWidget *owner)
    : ListDialog(Trova(kPreventivi, formeDocumenti().frmPreventivi->archivioAperto(),
                       {{"preventivi", "frmPreventivi", []() -> QWidget * { return formeDocumenti().frmPreventivi.form(); }}, {}}),
                 owner) {}

// Same as the quote dialog, with the transport document's family, archive and the tag "ddt".
TfrmTrovaDDT::TfrmTrovaDDT(QWidget *owner)
    : ListDialog(Trova(kDDT, formeDocumenti().frmDDT->archivioAperto(),
                       {{"ddt", "frmDDT", []() -> QWidget * { return formeDocumenti().frmDDT.form(); }}, {}}),
                 owner) {}
