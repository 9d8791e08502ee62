// The tax codes of the thirty-line editors (quotes, transport documents, tyre quotes) as a
// person reads them: a code of sixteen characters is shown whole, from its first letter,
// whether the customer finder wrote it or the person typed it.
#include "common/ClienteRecord.h"
#include "registries/RegistryFixtures.h"
#include "registries/TfrmTrovaClienti.h"
#include "salesdocs/TfrmDDTBrevi.h"
#include "salesdocs/TfrmPreventiviBrevi.h"
#include "support/AppTest.h"
#include "support/CampoMostrato.h"
#include "tyres/TfrmRicevutePne.h"

namespace {

class CodiceFiscaleTrentaTest : public AppTest {};

TEST_F(CodiceFiscaleTrentaTest, ASixteenCharacterCodeIsShownWhole) {
  using C = ClienteFields;
  AccodaSchede<TCliente>(ArchivioClienti, {{{C::Cognome, "Bianchi"}, {C::CodFisc, "BNCNCL75C12D704F"}}});
  const struct {
    const char *famiglia, *tagClienti;
    LineDocumentEditorTrenta *editor;
  } famiglie[] = {{"30-line quote", "preventivi_pb", &*forms().frmPreventiviBrevi},
                  {"30-line transport document", "ddt_pb", &*forms().frmDDTBrevi},
                  {"tyre quote", "ricevute_pneumatici", &*forms().frmRicevutePne}};
  for (const auto &famiglia : famiglie) {
    SCOPED_TRACE(famiglia.famiglia);
    LineDocumentEditorTrenta &f = *famiglia.editor;
    drive::activate(&f);
    modal.script<TfrmTrovaClienti>([&](TfrmTrovaClienti &dialog) {
      EXPECT_EQ(dialog.lblMemory->text(), famiglia.tagClienti);
      dialog.btnCercaClick();
      dialog.lstRecords->setCurrentRow(0);
      dialog.lstRecordsDblClick();
    });
    drive::click(f.impCliente);
    ASSERT_EQ(f.txtCodFiscCliente->text(), "BNCNCL75C12D704F");
    const CampoMostrato cliente{f.txtCodFiscCliente};
    EXPECT_TRUE(cliente.inizio());
    EXPECT_TRUE(cliente.intero());

    // The widest letters, typed in the issuer's and the customer's field, and left.
    for (Edit *campo : {f.txtCodFiscDitta, f.txtCodFiscCliente}) {
      SCOPED_TRACE(campo->objectName().toStdString());
      campo->setText(QString());
      drive::focus(campo);
      drive::type(campo, "wwwwww88m88w888w");
      drive::focus(f.txtRiferimenti);
      ASSERT_EQ(campo->text(), "WWWWWW88M88W888W");
      EXPECT_TRUE(CampoMostrato{campo}.intero());
    }
  }
}

}  // namespace
