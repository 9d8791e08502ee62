// The hint line of the document editors under the pointer: a caption has no hint of its own,
// so it keeps the last hint, however the editor placed it (the column headings of the lines
// are unnamed); the form's backgrounds empty the line. The blue bar under the 50-line
// editors' hint line is no background of theirs, while the thirty-line editors count theirs
// as one.
#include <QLabel>
#include <functional>

#include "einvoice/TfrmFattureXML.h"
#include "salesdocs/TfrmDDT.h"
#include "salesdocs/TfrmPreventivi.h"
#include "salesdocs/TfrmPreventiviBrevi.h"
#include "support/AppTest.h"
#include "tyres/TfrmRicevutePne.h"

namespace {

// The caption of `panel` itself (not of a control inside it) that reads `text`.
QWidget *Didascalia(QWidget *panel, const char *text) {
  for (QLabel *label : panel->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
    if (label->text() == QString::fromUtf8(text)) return label;
  return nullptr;
}

class SuggerimentiEditoriTest : public AppTest {};

TEST_F(SuggerimentiEditoriTest, ACaptionKeepsTheLastHintABackgroundEmptiesIt) {
  TfrmFattureXML &fattura = *forms().frmFattureXML;
  TfrmRicevutePne &pneumatici = *forms().frmRicevutePne;
  TfrmPreventivi &preventivi = *forms().frmPreventivi;
  TfrmDDT &ddt = *forms().frmDDT;
  TfrmPreventiviBrevi &brevi = *forms().frmPreventiviBrevi;
  const auto sezione = [&fattura](int n) {
    return [&fattura, n] {
      fattura.mostraSezione(n);
      fattura.mostraPaginaLinee(1);
    };
  };
  const auto primaPagina = [](LineDocumentEditorTrenta &editor) { return [&editor] { editor.mostraPagina(1); }; };
  const char *const logo = "Carica il logo della Ditta emittente.";
  const char *const totale = "Calcola il totale degli importi in fattura IVA inclusa.";
  const char *const salva = "Salva in archivio il preventivo corrente.";
  const char *const salvaDdt = "Salva in archivio il DDT corrente.";
  const char *const calcolo = "Effettua il calcolo dei totali.";
  const auto resta = [] {};
  const auto barra = [](Form &editor) { return editor.findChild<QWidget *>("shpInfo"); };
  const struct {
    const char *cosa;
    Form *editor;
    std::function<void()> mostra;  // the section or page of the case
    QWidget *pulsante;
    const char *suggerimento;
    QWidget *sopra;
    bool tiene;
  } casi[] = {
      {"invoice: issuer caption", &fattura, sezione(1), fattura.btnLogo, logo,
       Didascalia(fattura.panSezione[0], "Denominazione Ditta emittente:"), true},
      {"invoice: issuer section", &fattura, sezione(1), fattura.btnLogo, logo, fattura.panSezione[0], false},
      {"invoice: line column head", &fattura, sezione(3), fattura.btnCalcolaTotFattura, totale,
       Didascalia(fattura.panLinee[0], "Quant."), true},
      {"invoice: goods section", &fattura, sezione(3), fattura.btnCalcolaTotFattura, totale, fattura.panSezione[2],
       false},
      {"50-line quote: header caption", &preventivi, resta, preventivi.cmdSalva, salva,
       Didascalia(preventivi.panIntestazione, "Data emissione:"), true},
      {"50-line quote: header panel", &preventivi, resta, preventivi.cmdSalva, salva, preventivi.panIntestazione,
       false},
      {"50-line quote: hint bar", &preventivi, resta, preventivi.cmdSalva, salva, barra(preventivi), true},
      {"50-line transport document: hint bar", &ddt, resta, ddt.cmdSalva, salvaDdt, barra(ddt), true},
      {"50-line transport document: header panel", &ddt, resta, ddt.cmdSalva, salvaDdt, ddt.panIntestazione,
       false},
      {"tyre quote: column head", &pneumatici, primaPagina(pneumatici), pneumatici.cmdCalcola, calcolo,
       Didascalia(pneumatici.grpPage[0], "Quant."), true},
      {"tyre quote: amount head", &pneumatici, primaPagina(pneumatici), pneumatici.cmdCalcola, calcolo,
       Didascalia(pneumatici.grpPage[0], "Importo tot."), true},
      {"tyre quote: page of lines", &pneumatici, primaPagina(pneumatici), pneumatici.cmdCalcola, calcolo,
       pneumatici.grpPage[0], false},
      {"30-line quote: column head", &brevi, primaPagina(brevi), brevi.cmdCalcola, calcolo,
       Didascalia(brevi.grpPage[0], "Codice articolo:"), true},
      {"30-line quote: page of lines", &brevi, primaPagina(brevi), brevi.cmdCalcola, calcolo, brevi.grpPage[0],
       false},
      {"30-line quote: hint bar", &brevi, primaPagina(brevi), brevi.cmdCalcola, calcolo, barra(brevi), false},
      {"tyre quote: hint bar", &pneumatici, primaPagina(pneumatici), pneumatici.cmdCalcola, calcolo,
       barra(pneumatici), false},
  };
  for (const auto &c : casi) {
    SCOPED_TRACE(c.cosa);
    ASSERT_NE(c.sopra, nullptr);
    drive::activate(c.editor);
    c.editor->setWindowState(Qt::WindowNoState);
    c.editor->resize(1200, 800);  // every control inside the window
    c.mostra();
    drive::hover(c.pulsante);
    ASSERT_EQ(c.editor->hintLine()->text(), QString::fromUtf8(c.suggerimento));
    drive::hover(c.sopra);
    EXPECT_EQ(c.editor->hintLine()->text(), c.tiene ? QString::fromUtf8(c.suggerimento) : QString());
  }
}

}  // namespace
