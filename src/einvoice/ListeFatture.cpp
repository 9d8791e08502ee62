/*
 * Builds two list dialogs over the invoice archive: a search dialog with ten search fields, and a
 * list of unpaid invoices. Both share one archive description and the RigaFattura row format. A
 * double-click in either dialog goes through kCaricaFattura, which passes the clicked record and
 * its position to LoadInvoiceIntoEditor. The search dialog loads only through its "fattureXML"
 * tag. The unpaid list starts from FollowUpConfig and then replaces its loader and row order.
 */
#include "einvoice/ListeFatture.h"

#include "einvoice/FormeFatture.h"
#include "einvoice/RigaFattura.h"
#include "einvoice/TfrmFattureXML.h"
#include "engines/FollowUpList.h"

namespace {
using F = FatturaFields;

const ArchiveType &Archivio() {
  // Built once, on the first call, and shared by both dialogs; a function-local static also avoids
  // depending on the order in which other files' globals are initialised.
  static const ArchiveType archive = ArchiveType::Of<TFattura>(QString::fromLatin1(ArchivioFatture));
  return archive;
}

// The string argument is ignored: which callers reach this loader is decided by the search
// dialog's LoaderByTag map and by the unpaid list's own config.
const RecordLoader kCaricaFattura = ForRecord<TFattura>([](const TFattura &record, int position, const QString &) {
  LoadInvoiceIntoEditor(record, position);
});

ListDialogConfig Trova() {
  return {" Trova fatture in archivio",
          Archivio(),
          RigaFattura(),
          {{"txtNumero", "Numero documento:", F::Numero},
           {"txtData", "Data emissione (gg/mm/aaaa):", F::Data},
           {"txtDenominazioneCliente", "Denominazione Ditta cliente:", F::DenominazioneCliente},
           {"txtCodiceDest", "Codice Destinatario (attribuito da SdI):", F::CodiceDest},
           {"txtCognomeCliente", "Cognome cliente:", F::CognomeCliente},
           {"txtNomeCliente", "Nome cliente:", F::NomeCliente},
           {"txtIdCodiceCliente", "Partita IVA italiana / ID fiscale estero:", F::IdCodiceCliente},
           {"txtCodFiscCliente", "Codice fiscale:", F::CodFiscCliente},
           {"txtCausale", "Causale fattura:", F::Causale},
           {"txtAnnotazioni", "Annotazioni personali:", F::Annotazioni}},
          {},
          "Il presente riepilogo contiene ",
          "Riepilogo fatture in archivio",
          LoaderByTag({{QStringLiteral("fattureXML"), kCaricaFattura}})};
}

// The invoices whose FlagSaldata holds exactly "No", as the archive holds them; no tag.
ListDialogConfig Sospese() {
  ListDialogConfig config = FollowUpConfig({" Riepilogo fatture non saldate", Archivio(), RigaFattura(),
                                            F::FlagSaldata, "Riepilogo fatture non saldate", nullptr, SiNo(false)});
  // Replaces whatever loader and row order FollowUpConfig chose, so both lists load through the
  // same path and the unpaid rows keep archive order.
  config.load = kCaricaFattura;
  config.order = RowOrder::Archive;
  return config;
}
}  // namespace

void LoadInvoiceIntoEditor(const TFattura &record, int position) {
  TfrmFattureXML &editor = *formeFatture().frmFattureXML;
  editor.CaricaRecord(record, TfrmFattureXML::Richiamo::DaElenco);
  editor.svuotaRiepilogo();  // the summary shown was computed for another invoice
  editor.lblPosizione->setText(QString::number(position));
}

TfrmTrovaFattureXML::TfrmTrovaFattureXML(QWidget *owner) : ListDialog(Trova(), owner) {}

TfrmSospese::TfrmSospese(QWidget *owner) : ListDialog(Sospese(), owner) {}
