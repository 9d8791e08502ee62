// "CALCOLA  >>" in the summary section: what a completed run shows, and where a failed
// check takes the person.
#include <functional>

#include "einvoice/FattureXMLFixture.h"

namespace {

class RiepilogoFormTest : public FattureXMLFixture {
protected:
  // Filling the invoice in the constructor means every test starts from one that passes every
  // check, and changes only the fields its case needs.
  RiepilogoFormTest() {
    drive::activate(&f);
    completa();
  }

  // An invoice every check passes: line 1 of two at 10,00 and 22%.
  void completa() {
    // Each of these header fields just needs non-blank text. The "three blanks" case below shows
    // that whitespace alone fails check 2.
    for (Edit *field : {f.txtNumero, f.txtDenominazioneDitta, f.txtCognomeDitta, f.txtIdCodiceDitta,
                        f.txtCodFiscDitta, f.txtIndirizzoDitta, f.txtComuneDitta, f.txtCapDitta, f.txtProvDitta,
                        f.txtDenominazioneCliente, f.txtIdCodiceCliente, f.txtPecDest, f.txtIndirizzoCliente,
                        f.txtComuneCliente, f.txtCapCliente})
      field->setText("x");
    f.txtData->setText("04/05/2026");
    // With the register office blank, neither the REA number nor the liquidation state is
    // required. Setting it to "RM" in cases 14 and 15 makes each of them fail in turn.
    f.txtUfficioDitta->setText("");  // the issuer's fields outlive a blank invoice
    riga(1, "2", "10", "22,00");
  }
  // Writes only these four texts of line n. The description defaults to "Olio", so a line fails
  // the description check only when "" is passed.
  void riga(int n, const char *quant, const char *prezzo, const char *iva, const char *descrizione = "Olio") {
    f.linea(n).txtQuant->setText(quant);
    f.linea(n).txtPrezzoUni->setText(prezzo);
    f.linea(n).txtPercIva->setText(iva);
    f.linea(n).txtDescBene->setText(descrizione);
  }
  // Entering section 4 first clears any earlier summary (see
  // EnteringTheSectionAgainClearsAStoppedSummary), so each run starts from empty cells.
  void calcola() {
    drive::click(f.btnSezioneBlu[3]);
    drive::click(f.btnRiepilogo);
  }
};

TEST_F(RiepilogoFormTest, ACompletedRunShowsTheSummaryAndNothingElse) {
  riga(2, "1", "5", "", "Bollo");
  f.linea(2).txtEsenz->setText("N1");
  calcola();
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_TRUE(sezioneMostrata(4));
  EXPECT_EQ(focused(), f.btnRiepilogo);
  // A completed run leaves Timer1 stopped. Re-entering the section starts it again, as checked
  // further down.
  EXPECT_FALSE(f.Timer1->isActive());
  EXPECT_TRUE(f.icoControlloDati->isVisible());
  // Collects the cells in a fixed order: the three totals, then each rate row as rate, taxable,
  // tax, then every nature cell.
  const auto riepilogo = [this] {
    QStringList cells{f.txtTotImponibile->text(), f.txtTotImposta->text(), f.txtTotDocumento->text()};
    for (std::size_t r = 0; r < 3; ++r)
      cells << f.repIva[r]->text() << f.repImponibileAliquota[r]->text() << f.repImpostaAliquota[r]->text();
    for (Edit *cell : f.repImponibileNatura) cells << cell->text();
    return cells;
  };
  const QStringList first = riepilogo();
  EXPECT_EQ(first.mid(0, 12), (QStringList{"25,00", "4,40", "29,40", "22,00", "20,00", "4,40", "10,00", "", "", "5,00",
                                           "", ""}));
  EXPECT_EQ(first[12], "5,00");  // N1
  EXPECT_EQ(first.mid(13).join(""), "");
  // A second click must give the same cells, so nothing accumulates across runs.
  drive::click(f.btnRiepilogo);
  EXPECT_EQ(riepilogo(), first);
}

TEST_F(RiepilogoFormTest, AStopAtTheFirstCheckLeavesRatesAndDocumentTotal) {
  f.txtTipoDocumento->setText(" ");
  calcola();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, QString::fromUtf8("Attenzione: è obbligatorio indicare la tipologia di documento."));
  EXPECT_TRUE(sezioneMostrata(4));
  EXPECT_EQ(focused(), f.txtTipoDocumento);
  EXPECT_EQ(f.txtTotDocumento->text(), "24,40");
  EXPECT_EQ(f.txtTotImponibile->text(), "---");
  EXPECT_EQ(f.txtTotImposta->text(), "---");
  EXPECT_EQ(f.repIva[2]->text(), "5,00");
  EXPECT_EQ(f.repImponibileAliquota[0]->text(), "");
}

TEST_F(RiepilogoFormTest, EnteringTheSectionAgainClearsAStoppedSummary) {
  riga(2, "1", "5", "22,00", "");
  calcola();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(f.repImponibileAliquota[0]->text(), "");  // nothing of line 1, added before line 2 stopped
  EXPECT_EQ(f.repIva[0]->text(), "22,00");
  // Enabled by hand so the next step can show that re-entering the section disables it.
  f.btnCreaXML->setEnabled(true);
  drive::click(f.btnSezioneBlu[3]);
  EXPECT_EQ(f.repImponibileAliquota[0]->text(), "");
  EXPECT_EQ(f.repIva[0]->text(), "");
  EXPECT_EQ(f.txtTotDocumento->text(), "---");
  EXPECT_FALSE(f.btnCreaXML->isEnabled());
  EXPECT_TRUE(f.Timer1->isActive());
}

// Lines the invoice totals in range whose rate row only the exponent form could write:
// the summary stops with its warning and shows no partial sum, only the rates and the
// invoice total.
TEST_F(RiepilogoFormTest, AnAmountOutOfRangeLeavesNoPartialSum) {
  riga(1, "1", "600000000000000", "22,00");
  riga(2, "1", "600000000000000", "22,00");
  riga(3, "-1", "500000000000000", "10,00");
  calcola();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
  EXPECT_TRUE(messages.shown[0].text.contains(QString::fromUtf8("riepilogo IVA è troppo grande")));
  EXPECT_TRUE(sezioneMostrata(4));
  EXPECT_EQ(focused(), f.btnRiepilogo);
  // Lists every non-empty amount cell as "name=text", so a failure shows which partial sum was
  // left.
  QStringList pieni;
  for (std::size_t r = 0; r < 3; ++r)
    for (Edit *cell : {f.repImponibileAliquota[r], f.repImpostaAliquota[r]})
      if (!cell->text().isEmpty()) pieni << cell->objectName() + "=" + cell->text();
  for (Edit *cell : f.repImponibileNatura)
    if (!cell->text().isEmpty()) pieni << cell->objectName() + "=" + cell->text();
  EXPECT_EQ(pieni, QStringList());
  EXPECT_EQ(f.txtTotImponibile->text(), "---");
  EXPECT_EQ(f.txtTotImposta->text(), "---");
  EXPECT_EQ(f.txtTotDocumento->text(), f.lblTotFattura->text());
  EXPECT_EQ(f.repIva[0]->text(), "22,00");
}

// Each failed check: its warning, then its section (tabs included) and line page, then the
// field's focus. Section 06 stays hidden throughout.
TEST_F(RiepilogoFormTest, FailedChecksTakeThePersonToTheField) {
  struct Case {
    const char *nome;
    std::function<void(TfrmFattureXML &)> cambia;
    const char *messaggio;  // a fragment of the warning
    int sezione, pagina;    // pagina 0: not a line
    std::function<QWidget *(TfrmFattureXML &)> campo;
    // When true, the next message box is answered Cancel, and the run must still stop at the
    // field.
    bool annulla = false;
  };
  const Case cases[] = {
      {"check 2, three blanks", [](TfrmFattureXML &x) { x.txtNumero->setText("   "); }, "numero progressivo", 4, 0,
       [](TfrmFattureXML &x) { return x.txtNumero; }},
      {"check 5, company name chosen",
       [](TfrmFattureXML &x) {
         x.optDenominazioneDitta->setChecked(true);
         x.txtDenominazioneDitta->setText("");
       },
       "denominazione della Ditta emittente", 1, 0, [](TfrmFattureXML &x) { return x.txtDenominazioneDitta; }},
      {"check 5 passes with the holder chosen, check 6 fails",
       [](TfrmFattureXML &x) {
         // With the holder chosen, an empty company name passes check 5, so the empty surname is
         // what stops the run.
         x.optCognomeDitta->setChecked(true);
         x.txtDenominazioneDitta->setText("");
         x.txtCognomeDitta->setText("");
       },
       "cognome e nome del titolare", 1, 0, [](TfrmFattureXML &x) { return x.txtCognomeDitta; }},
      {"check 14",
       [](TfrmFattureXML &x) { x.txtUfficioDitta->setText("RM"); }, "Numero REA", 1, 0,
       [](TfrmFattureXML &x) { return x.txtNumeroREADitta; }},
      {"check 15",
       [](TfrmFattureXML &x) {
         // Setting the office and REA number lets check 14 pass, so the empty liquidation state
         // trips check 15.
         x.txtUfficioDitta->setText("RM");
         x.txtNumeroREADitta->setText("123");
       },
       "Stato di Liquidazione", 1, 0, [](TfrmFattureXML &x) { return x.txtStatoLiquidazioneDitta; }},
      {"check 18", [](TfrmFattureXML &x) { x.txtIdCodiceCliente->setText(""); }, "partita IVA e/o il codice fiscale",
       2, 0, [](TfrmFattureXML &x) { return x.txtIdCodiceCliente; }},
      {"check 20 with the PEC filled", [](TfrmFattureXML &x) { x.chkCodiceDest->setChecked(true); },
       "Codice Destinatario", 2, 0, [](TfrmFattureXML &x) { return x.txtCodiceDest; }},
      {"check 25, answered Cancel", [](TfrmFattureXML &x) { x.txtNazioneCliente->setText(""); },
       "nazione in cui risiede", 2, 0, [](TfrmFattureXML &x) { return x.txtNazioneCliente; }, true},
      {"first-line rule",
       [](TfrmFattureXML &x) {
         x.linea(1).txtQuant->setText("");
         x.linea(1).txtPrezzoUni->setText("");
       },
       "compilare la prima linea", 3, 1, [](TfrmFattureXML &x) { return x.linea(1).txtQuant; }},
      {"line 10 without rate or nature",
       [](TfrmFattureXML &x) {
         // Quantity and description with neither rate nor nature: focus lands on the nature field.
         x.linea(10).txtQuant->setText("1");
         x.linea(10).txtDescBene->setText("Olio");
       },
       "natura della non imponibilit", 3, 1, [](TfrmFattureXML &x) { return x.linea(10).txtEsenz; }},
      {"line 11 without description",
       [](TfrmFattureXML &x) {
         x.linea(11).txtQuant->setText("1");
         x.linea(11).txtPercIva->setText("10,00");
       },
       "descrizione del bene", 3, 2, [](TfrmFattureXML &x) { return x.linea(11).txtDescBene; }},
      {"line 23 without description",
       [](TfrmFattureXML &x) {
         x.linea(23).txtPrezzoUni->setText("4");
         x.linea(23).txtPercIva->setText("5,00");
       },
       "descrizione del bene", 3, 3, [](TfrmFattureXML &x) { return x.linea(23).txtDescBene; }},
      {"line 50 without description",
       [](TfrmFattureXML &x) {
         x.linea(50).txtQuant->setText("1");
         x.linea(50).txtEsenz->setText("N4");
       },
       "descrizione del bene", 3, 5, [](TfrmFattureXML &x) { return x.linea(50).txtDescBene; }},
      {"rate and nature", [](TfrmFattureXML &x) { x.linea(1).txtEsenz->setText("N4"); }, "non entrambe", 3, 1,
       [](TfrmFattureXML &x) { return x.linea(1).txtEsenz; }},
      {"rate not configured", [](TfrmFattureXML &x) { x.linea(1).txtPercIva->setText("21,00"); },
       "non corrisponde a nessuna", 3, 1, [](TfrmFattureXML &x) { return x.linea(1).txtPercIva; }},
      {"unknown nature",
       [](TfrmFattureXML &x) {
         // The rate is cleared so that only the unknown nature code can fail, not the
         // rate-and-nature check.
         x.linea(1).txtPercIva->setText("");
         x.linea(1).txtEsenz->setText("N9");
       },
       "della linea non è valida", 3, 1, [](TfrmFattureXML &x) { return x.linea(1).txtEsenz; }},
  };
  // Indexed by page number. Index 0 is never read, since pagina 0 marks a header field.
  const char *const pagine[] = {"", "-----  Linee da 1 a 10  -----", "-----  Linee da 11 a 20  -----",
                                "-----  Linee da 21 a 30  -----", "-----  Linee da 31 a 40  -----",
                                "-----  Linee da 41 a 50  -----"};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.nome);
    // Resets and refills each case, because cases change different fields.
    f.AzzeraScheda();
    completa();
    drive::click(f.btnSezioneBlu[2]);
    f.btnAvantiClick();  // page 2 in view before the run
    c.cambia(f);
    // Drops messages from earlier cases, so exactly one warning is counted per run.
    messages.shown.clear();
    if (c.annulla) messages.answerNext(MessageAnswer::Cancel);
    calcola();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
    EXPECT_TRUE(messages.shown[0].text.contains(QString::fromUtf8(c.messaggio))) << messages.shown[0].text.toStdString();
    EXPECT_TRUE(sezioneMostrata(c.sezione));
    EXPECT_TRUE(f.panSezione[5]->isHidden());
    if (c.pagina) {
      EXPECT_EQ(paginaMostrata(), c.pagina);
      // Back is enabled only past page 1, and forward only before page 5.
      EXPECT_EQ(f.btnIndietro->isEnabled(), c.pagina > 1);
      EXPECT_EQ(f.btnAvanti->isEnabled(), c.pagina < 5);
      EXPECT_EQ(f.lblScorri->text(), pagine[c.pagina]);
    }
    EXPECT_EQ(focused(), c.campo(f));
  }
}

// The recipient code for delivery by PEC stays after a later check stops the run.
TEST_F(RiepilogoFormTest, PecCodeKeptAfterALaterStop) {
  f.txtCodiceDest->setText("ABC1234");
  f.txtIndirizzoCliente->setText("");
  calcola();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text,
            QString::fromUtf8("Attenzione: è obbligatorio indicare l'indirizzo e numero civico del cliente."));
  EXPECT_EQ(focused(), f.txtIndirizzoCliente);
  // The PEC address filled by completa makes the recipient code "0000000". That code is written
  // before the address check stops the run, and it stays.
  EXPECT_EQ(f.txtCodiceDest->text(), "0000000");
}

}  // namespace
