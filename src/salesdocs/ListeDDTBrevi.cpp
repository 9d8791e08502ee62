#include "salesdocs/ListeDDTBrevi.h"

#include "app/Forms.h"
#include "registries/CallerTags.h"
#include "registries/FollowUpList.h"
#include "salesdocs/TfrmDDTBrevi.h"

namespace {
using D = DDTBreveFields;

QWidget *editor() { return forms().frmDDTBrevi; }

ArchiveType Archivio() { return ArchiveType::Of<TDDTBreve>(QString::fromLatin1(ArchivioDDTBrevi)); }

// The documents whose Saldata holds exactly "No", as the archive holds them.
ListDialogConfig Sospesi() {
  ListDialogConfig config =
      FollowUpConfig({" Riepilogo carichi non consegnati", Archivio(), RigaDDT(), D::Saldata,
                      "Riepilogo DDT relativi a carichi non consegnati", editor, SiNo(false)});
  config.order = RowOrder::Archive;
  return config;
}

ListDialogConfig Trova() {
  const ArchiveType archive = Archivio();
  return {" Trova Documenti di Trasporto in archivio",
          archive,
          RigaDDT(),
          {{"txtNumFatt", "Documento di Trasporto n.", D::NumFatt},
           {"txtData", "Data emissione (gg/mm/aaaa):", D::Data},
           {"txtCliente", "Cognome e nome o ragione sociale cliente:", D::Cliente},
           {"txtViaCliente", "Via e numero civico:", D::ViaCliente},
           {"txtCittaCliente", QString::fromUtf8("Città:"), D::CittaCliente},
           {"txtPagamento", "Pagamento:", D::Pagamento},
           {"txtIvaCliente", "Partita IVA:", D::IvaCliente},
           {"txtCodFiscCliente", "Codice fiscale:", D::CodFiscCliente},
           {"txtRiferimenti", "Riferimenti:", D::Riferimenti},
           {"txtNote", "Note:", D::Note}},
          {},
          "Il presente elenco contiene ",
          "Riepilogo Documenti di Trasporto emessi",
          LoaderFor(archive, {{{"ddt", "frmDDTBrevi", editor}, {}}})};
}
}  // namespace

TfrmSospesiDDT_PB::TfrmSospesiDDT_PB(QWidget *owner) : ListDialog(Sospesi(), owner) {}

TfrmTrovaDDT_PB::TfrmTrovaDDT_PB(QWidget *owner) : ListDialog(Trova(), owner) {}
