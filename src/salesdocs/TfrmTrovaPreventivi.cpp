#include "salesdocs/TfrmTrovaPreventivi.h"

#include "app/Forms.h"
#include "common/DocumentoVenditaRecord.h"
#include "registries/CallerTags.h"
#include "salesdocs/TfrmPreventivi.h"

namespace {
using D = DocumentoVenditaFields;

QWidget *Editor() { return forms().frmPreventivi; }

ListDialogConfig Trova() {
  const ArchiveType archive = forms().frmPreventivi->archivioAperto();
  return {" Trova preventivi di vendita in archivio",
          archive,
          RigaPreventivo(),
          {{"txtNumero", "Preventivo n.", D::Numero},
           {"txtData", "Data emissione (gg/mm/aaaa):", D::Data},
           {"txtCognome", "Cognome:", D::Cognome},
           {"txtNome", "Nome:", D::Nome},
           {"txtDitta", "Denominazione Ditta:", D::Ditta},
           {"txtCodFisc", "Codice fiscale:", D::CodFisc},
           {"txtIndirizzoRes", "Via / Piazza e numero civico:", D::IndirizzoRes},
           {"txtComuneRes", "Comune di residenza:", D::ComuneRes},
           {"txtOggetto", "Oggetto del preventivo:", D::Oggetto},
           {"txtNote", "Note:", D::Note}},
          {},
          "Il presente riepilogo contiene ",
          "Riepilogo preventivi di vendita",
          LoaderFor(archive, {{{"preventivi", "frmPreventivi", Editor}, {}}})};
}
}  // namespace

RowFormat RigaPreventivo() {
  return {"N. ",        {D::Numero, 10},       "  Data: ",   {D::Data, 10},      "  ",
          {D::Oggetto, 34}, "  Cliente: ", {D::Cognome, D::Nome, 30}, "  CF: ", {D::CodFisc, 16},
          "  Tel. ",    D::Recapito};
}

TfrmTrovaPreventivi::TfrmTrovaPreventivi(QWidget *owner) : ListDialog(Trova(), owner) {}
