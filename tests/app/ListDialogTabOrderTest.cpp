// The tab order of the list dialogs, pressed as a person presses Tab: on the filter page
// of a find dialog, then on its list page after "Cerca", or on the page a list shows at once.
#include <QApplication>
#include <functional>
#include <memory>

#include "einvoice/ListeFatture.h"
#include "einvoice/TfrmImpCodici.h"
#include "registries/TfrmTrovaClienti.h"
#include "support/AppTest.h"
#include "support/Tabulazione.h"
#include "tyres/ListeRicevutePne.h"
#include "tyres/TfrmImportaMagazzinoPne.h"
#include "worksheets/ListeLavoro.h"
#include "worksheets/TfrmLavoro.h"

namespace {

// Fixture with two helpers whose results are compared with EXPECT_EQ: tabRound gives the names met
// by pressing Tab, and round gives the order a case expects, so both lists must have the same
// length.
class ListDialogTabOrderTest : public AppTest {
protected:
  // Tab from the control the dialog focuses, once per control and once more: round to it.
  static std::vector<QString> tabRound(std::size_t controls) {
    // Asking for one name more than there are controls lets the round close: for 5 controls, 6
    // names come back, and the last must be the first again.
    return Tabulazione(QApplication::focusWidget(), controls + 1);
  }
  // Turns an order into a closed round, so {"a","b","c"} becomes {"a","b","c","a"}. The order must
  // not be empty, since front() is read; the filter list is only passed when non-empty, and every
  // list order here has entries.
  static std::vector<QString> round(const std::vector<const char *> &order) {
    std::vector<QString> names(order.begin(), order.end());
    names.push_back(names.front());
    return names;
  }
};

TEST_F(ListDialogTabOrderTest, EachListDialogHasItsOwnTabOrder) {
  // Points the work sheet form at a file in the test's program folder before any dialog of the
  // table is built.
  forms().frmLavoro->lblFile->setText(programFile("2027.lav"));
  // Each filter page has 12 controls ending with btnAnnulla then btnCerca, so 13 presses of Tab
  // are asked for.
  const std::vector<const char *> filtriRicevute = {
      "txtNumFatt",   "txtData",      "txtCliente",        "txtViaCliente",  "txtCittaCliente", "txtPagamento",
      "txtIvaCliente", "txtCodFiscCliente", "txtRiferimenti", "txtNote",     "btnAnnulla",      "btnCerca"};
  const std::vector<const char *> filtriLavoro = {
      "txtNumScheda", "txtData",     "txtCliente", "txtIndirizzoRes", "txtMarca",   "txtTarga",
      "txtMeccanico", "txtStato",    "txtLavori",  "txtAnnotazioni",  "btnAnnulla", "btnCerca"};
  const std::vector<const char *> filtriArticoli = {
      "txtCodice",      "txtTipologia", "txtMarca",        "txtModello", "txtDescrizione", "txtAccessori",
      "txtFornitore",   "txtDocumento", "txtCollocazione", "txtNote",    "btnAnnulla",     "btnCerca"};
  // Each case builds a fresh dialog through crea, so its tab round starts from the focus the
  // dialog sets itself.
  const struct {
    const char *dialog;
    std::function<std::unique_ptr<ListDialog>()> crea;
    std::vector<const char *> filtri;  // the filter page; none for a list shown at once
    std::vector<const char *> lista;
  } casi[] = {
      {"pending tyre quotes", [] { return std::make_unique<TfrmSospeseRicPne>(); }, {},
       {"txtTrova", "lstRecords", "btnStampa", "btnTrova", "btnChiudi"}},
      {"tyre quote find", [] { return std::make_unique<TfrmTrovaRicevutePne>(); }, filtriRicevute,
       {"txtTrova", "btnTrova", "lstRecords", "btnStampa", "btnChiudi"}},
      {"work sheet find", [] { return std::make_unique<TfrmTrovaLavoro>(); }, filtriLavoro,
       {"txtTrova", "btnTrova", "lstRecords", "btnStampa", "btnChiudi"}},
      {"sheets not returned", [] { return std::make_unique<TfrmDaRiconsegnare>(); }, {},
       {"txtTrova", "lstRecords", "btnStampa", "btnTrova", "btnChiudi"}},
      {"tyre article picker", [] { return std::make_unique<TfrmImportaMagazzinoPne>(); }, filtriArticoli,
       {"txtTrova", "txtQuant", "btnAggiorna", "btnNonAggiornare", "btnStampa", "btnTrova", "lstRecords",
        "btnChiudi"}},
      {"customer find", [] { return std::make_unique<TfrmTrovaClienti>(); }, {},
       {"txtTrova", "btnTrova", "lstRecords", "btnStampa", "btnChiudi"}},
      {"unpaid invoices", [] { return std::make_unique<TfrmSospese>(); }, {},
       {"txtTrova", "btnTrova", "lstRecords", "btnStampa", "btnChiudi"}},
      {"document types", [] { return std::make_unique<TfrmImpTipoDocumento>(); }, {},
       {"txtTrova", "btnTrova", "lstRecords", "btnStampa", "btnChiudi"}},
  };
  for (const auto &caso : casi) {
    SCOPED_TRACE(caso.dialog);
    std::unique_ptr<ListDialog> dialog = caso.crea();
    drive::activate(dialog.get());
    // A dialog with a start page must pass through btnCerca to reach its list, even when no filter
    // order is given for it.
    if (dialog->panAvvio) {
      if (!caso.filtri.empty()) {
        EXPECT_EQ(tabRound(caso.filtri.size()), round(caso.filtri));
      }
      drive::click(dialog->btnCerca);
      // A fatal check: without the list page shown, the round below would test the wrong page, so
      // the whole test stops here, skipping any later case.
      ASSERT_TRUE(dialog->panContainer->isVisible());
    }
    EXPECT_EQ(tabRound(caso.lista.size()), round(caso.lista));
    dialog->close();
  }
}

}  // namespace
