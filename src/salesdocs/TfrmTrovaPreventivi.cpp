#include "salesdocs/TfrmTrovaPreventivi.h"

#include "app/Forms.h"
#include "common/DocumentoVenditaRecord.h"
#include "registries/CallerTags.h"
#include "salesdocs/TfrmDDT.h"
#include "salesdocs/TfrmPreventivi.h"

namespace {
using D = DocumentoVenditaFields;

// What tells the families' find dialogs apart; the rest is one dialog.
struct Famiglia {
  const char *caption;
  const char *etichettaNumero;  // of the first filter
  FilterField filtro9;
  D::Campo colonnaRiga;  // the third part of a row (the filter and the row differ on purpose)
  const char *titolo;    // of the printout
  FindTarget editor;     // the only caller tag that loads, and its editor
};

const Famiglia kPreventivi = {" Trova preventivi di vendita in archivio",
                              "Preventivo n.",
                              {"txtOggetto", "Oggetto del preventivo:", D::Oggetto},
                              D::Oggetto,
                              "Riepilogo preventivi di vendita",
                              {{"preventivi", "frmPreventivi", []() -> QWidget * { return forms().frmPreventivi; }}, {}}};
const Famiglia kDDT = {" Trova DDT in archivio",
                       "DDT n.",
                       {"txtAspetto", QString::fromUtf8("Aspetto esteriore dei beni:"), D::Aspetto},
                       D::Causale,
                       "Riepilogo DDT",
                       {{"ddt", "frmDDT", []() -> QWidget * { return forms().frmDDT; }}, {}}};

ListDialogConfig Trova(const Famiglia &famiglia, const ArchiveType &archive) {
  return {famiglia.caption,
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
          LoaderFor(archive, {famiglia.editor})};
}
}  // namespace

RowFormat RigaDocumento(DocumentoVenditaCampi::Campo terzaColonna) {
  return {"N. ",        {D::Numero, 10},       "  Data: ",   {D::Data, 10},      "  ",
          {terzaColonna, 34}, "  Cliente: ", {D::Cognome, D::Nome, 30}, "  CF: ", {D::CodFisc, 16},
          "  Tel. ",    D::Recapito};
}

RowFormat RigaPreventivo() { return RigaDocumento(D::Oggetto); }

TfrmTrovaPreventivi::TfrmTrovaPreventivi(QWidget *owner)
    : ListDialog(Trova(kPreventivi, forms().frmPreventivi->archivioAperto()), owner) {}

TfrmTrovaDDT::TfrmTrovaDDT(QWidget *owner) : ListDialog(Trova(kDDT, forms().frmDDT->archivioAperto()), owner) {}
