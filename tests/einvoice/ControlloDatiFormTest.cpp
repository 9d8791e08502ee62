// "Controlla dati inseriti" in the XML section: the summary stages of the data check, the
// transmitter, the conformity with the e-invoice file, and what a person then sees: the
// warning and the field in view, or the notice and "Crea file XML" enabled.
#include <functional>

#include "einvoice/DatiFattura.h"
#include "einvoice/FattureXMLFixture.h"

namespace {

// The exact text of the information message after a passed run; each test compares it through
// fromUtf8, so the accented and line-break characters must match byte for byte.
const char *const kSuccesso = "Controllo dati completato con successo.\n\r\n\rE' ora possibile creare il file XML.";
const char *const kCodiceTra = "Attenzione: il codice fiscale del soggetto trasmittente non è corretto.";
const char *const kProgressivo = "Attenzione: il Progressivo invio deve essere composto da 5 caratteri alfanumerici.";
const char *const kPagine[] = {"", "-----  Linee da 1 a 10  -----", "-----  Linee da 11 a 20  -----",
                               "-----  Linee da 21 a 30  -----", "-----  Linee da 31 a 40  -----",
                               "-----  Linee da 41 a 50  -----"};

// Every test starts from the form as valida leaves it: a valid invoice in the XML section with no
// messages recorded.
class ControlloDatiFormTest : public FattureXMLFixture {
protected:
  ControlloDatiFormTest() {
    // The form is activated before valida fills it, so the clicks inside valida act on the active
    // form.
    drive::activate(&f);
    valida();
  }

  // An invoice the file takes: line 1 of two at 10,00 and 22%, a customer reached by PEC;
  // then the XML section entered (transmitter code and progressive proposed).
  void valida() {
    f.txtNumero->setText("00001");
    f.txtData->setText("04/05/2026");
    f.txtDenominazioneDitta->setText("Officina Rossi & C.");
    f.optDenominazioneDitta->setChecked(true);
    f.txtIdCodiceDitta->setText("01234567890");
    f.txtCodFiscDitta->setText("RSSMRA80A01H501U");
    f.txtIndirizzoDitta->setText("Via Roma 1");
    f.txtComuneDitta->setText("Roma");
    f.txtCapDitta->setText("00121");
    f.txtProvDitta->setText("RM - Roma");
    f.txtUfficioDitta->setText("");
    f.txtDenominazioneCliente->setText("Bianchi Srl");
    f.txtIdCodiceCliente->setText("09876543210");
    f.txtPecDest->setText("fatture@pec.bianchi.it");
    f.txtIndirizzoCliente->setText("Corso Italia 2");
    f.txtComuneCliente->setText("Napoli");
    f.txtCapCliente->setText("80100");
    riga(1, "2", "10", "22,00", "Olio motore");
    // Entering the XML section may itself show messages; clearing them afterwards makes every test
    // count only the messages of its own run.
    drive::click(f.btnSezioneBlu[4]);
    messages.shown.clear();
  }
  // Fills one invoice line; the description goes through fromUtf8 so accented or dash characters
  // reach the field intact.
  void riga(int n, const char *quant, const char *prezzo, const char *iva, const char *descrizione) {
    f.linea(n).txtQuant->setText(quant);
    f.linea(n).txtPrezzoUni->setText(prezzo);
    f.linea(n).txtPercIva->setText(iva);
    f.linea(n).txtDescBene->setText(QString::fromUtf8(descrizione));
  }
  void controlla() { drive::click(f.btnControlloDati); }
  // Passed: the button on, and the invoice kept is the one the controls show.
  bool superato() const {
    // The kept invoice is compared with a fresh read of the controls, so a pass that kept stale
    // data, or any difference in fields, nature summary, taxable, transmitter code or progressive,
    // counts as a failure.
    const std::optional<DatiFattura> &kept = f.datiControllati();
    const DatiFattura shown = f.leggiDati();
    return f.btnCreaXML->isEnabled() && kept && kept->campi == shown.campi && kept->riepilogo.natura == shown.riepilogo.natura &&
           kept->riepilogo.imponibile == shown.riepilogo.imponibile && kept->codFiscTra == shown.codFiscTra &&
           kept->progressivo == shown.progressivo;
  }
  // Flattens the summary: the document total, then rate, taxable and tax for each of three rate
  // rows, then every nature taxable cell; mid(0, 10) is therefore the total plus the three rate
  // rows.
  QStringList riepilogo() const {
    QStringList cells{f.txtTotDocumento->text()};
    for (std::size_t r = 0; r < 3; ++r)
      cells << f.repIva[r]->text() << f.repImponibileAliquota[r]->text() << f.repImpostaAliquota[r]->text();
    for (Edit *cell : f.repImponibileNatura) cells << cell->text();
    return cells;
  }
};

// A passed run leaves the grand totals, the collectability and the reference exactly as typed
// below. The recipient code is filled with seven zeros because the customer is reached only by
// PEC. The timer stops, the section stays at 5 and the focus returns to the button.
TEST_F(ControlloDatiFormTest, APassedRunSaysSoThenEnablesTheXmlButtonAndKeepsTheInvoice) {
  f.txtTotImponibile->setText("1,00");
  f.txtTotImposta->setText("2,00");
  f.RepEsigibilita[0]->setText(QString::fromUtf8("I - Esigibilità immediata"));
  f.RepRifeAliquota[1]->setText("Art. 1");
  bool abilitatoDuranteAvviso = true;
  // The hook records the button while the notice is open; starting from true, the check below also
  // fails if no message ever runs the hook, so it proves the button is enabled only after the
  // notice.
  messages.whileShown = [&](const ShownMessage &) { abilitatoDuranteAvviso = f.btnCreaXML->isEnabled(); };
  controlla();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].kind, MessageKind::Information);
  EXPECT_EQ(messages.shown[0].text, QString::fromUtf8(kSuccesso));
  EXPECT_FALSE(abilitatoDuranteAvviso);
  EXPECT_TRUE(superato());
  EXPECT_EQ(riepilogo().mid(0, 10), (QStringList{"24,40", "22,00", "20,00", "4,40", "10,00", "", "", "5,00", "", ""}));
  EXPECT_EQ(f.txtTotImponibile->text(), "1,00");
  EXPECT_EQ(f.txtTotImposta->text(), "2,00");
  EXPECT_EQ(f.RepEsigibilita[0]->text(), QString::fromUtf8("I - Esigibilità immediata"));
  EXPECT_EQ(f.RepRifeAliquota[1]->text(), "Art. 1");
  EXPECT_EQ(f.txtCodiceDest->text(), "0000000");
  EXPECT_FALSE(f.Timer1->isActive());
  EXPECT_FALSE(f.icoControlloDati->isHidden());  // shown, no longer blinking
  EXPECT_TRUE(sezioneMostrata(5));
  EXPECT_EQ(focused(), f.btnControlloDati);

  // Another progressive keeps the checked invoice; a checked field changed does not.
  f.txtProgressivo->setText("00002");
  EXPECT_TRUE(f.datiControllati().has_value());
  drive::click(f.btnControlloDati);
  ASSERT_TRUE(f.btnCreaXML->isEnabled());
  drive::click(f.btnSezioneBlu[5]);
  drive::type(f.txtCausale, "Tagliando");
  EXPECT_FALSE(f.btnCreaXML->isEnabled());
  EXPECT_FALSE(f.datiControllati().has_value());
}

// After a pass, a four-character progressive fails: the warning, the button off, the kept invoice
// discarded and the focus on the progressive.
TEST_F(ControlloDatiFormTest, AFailingRunAfterAPassedOneLeavesTheButtonOffAndTheDataForgotten) {
  controlla();
  ASSERT_TRUE(superato());
  f.txtProgressivo->setText("0001");
  controlla();
  EXPECT_EQ(shownTexts().back(), QString::fromUtf8(kProgressivo));
  EXPECT_FALSE(f.btnCreaXML->isEnabled());
  EXPECT_FALSE(f.datiControllati().has_value());
  EXPECT_EQ(focused(), f.txtProgressivo);
}

// Lengths as the fields hold them (a blank counts); the tax code first, the progressive
// only after it; no section changes, the field takes the focus.
TEST_F(ControlloDatiFormTest, TheTransmitterCodeAndProgressive) {
  // annulla makes the next message answered with Cancel; the run still shows exactly one message.
  struct Case {
    const char *codice, *progressivo, *messaggio;  // messaggio nullptr: passed
    bool annulla = false;
  };
  // Codes of 10 characters fail and 11 to 16 pass, including "RSSMRA80A0 ", whose trailing blank
  // makes 11. With both fields wrong, only the code message appears, so the code is judged first.
  // "ABCDE" passes because letters are allowed in the progressive.
  const Case cases[] = {
      {"0123456789", "00001", kCodiceTra},       {"0123456789", "0001", kCodiceTra, true},
      {"", "", kCodiceTra},                      {"RSSMRA80A0 ", "00001", nullptr},
      {"01234567890", "00001", nullptr},         {"012345678901", "00001", nullptr},
      {"0123456789012", "00001", nullptr},       {"01234567890123", "00001", nullptr},
      {"012345678901234", "00001", nullptr},     {"RSSMRA80A01H501U", "00001", nullptr},
      {"RSSMRA80A01H501U", "0001", kProgressivo}, {"RSSMRA80A01H501U", "ABCDE", nullptr},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.codice) + "|" + c.progressivo);
    f.txtCodFiscTra->setText(c.codice);
    f.txtProgressivo->setText(c.progressivo);
    // Cleared on each pass so the size check counts this run's message alone.
    messages.shown.clear();
    if (c.annulla) messages.answerNext(MessageAnswer::Cancel);
    controlla();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(sezioneMostrata(5));
    // The summary is built before the transmitter stage, so 4,40 appears whether the case passes
    // or fails.
    EXPECT_EQ(f.repImpostaAliquota[0]->text(), "4,40");
    if (!c.messaggio) {
      EXPECT_EQ(messages.shown[0].text, QString::fromUtf8(kSuccesso));
      EXPECT_TRUE(superato());
      continue;
    }
    EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
    EXPECT_EQ(messages.shown[0].text, QString::fromUtf8(c.messaggio));
    EXPECT_FALSE(f.btnCreaXML->isEnabled());
    // The cast gives both arms of the conditional the same pointer type.
    EXPECT_EQ(focused(), c.messaggio == kCodiceTra ? static_cast<QWidget *>(f.txtCodFiscTra) : f.txtProgressivo);
  }
}

// The summary stages with the data check's parameters: the grand totals, collectability
// and references stay; a stop at line 07 leaves no partial sum of lines 01 to 06.
TEST_F(ControlloDatiFormTest, AStopAtLineSevenLeavesNoSumOfTheLinesBefore) {
  f.txtTotImponibile->setText("9,99");
  for (int n = 1; n <= 6; ++n) riga(n, "1", "0,10", "22,00", "Vite");
  riga(7, "1", "1", "22,00", "");
  f.RepRifeNatura[0]->setText("Art. 15");
  controlla();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text,
            QString::fromUtf8("Attenzione: è obbligatorio indicare la descrizione del bene o servizio fornito."));
  EXPECT_EQ(riepilogo().mid(0, 4), (QStringList{"1,95", "22,00", "", ""}));
  EXPECT_EQ(f.txtTotImponibile->text(), "9,99");
  EXPECT_EQ(f.RepRifeNatura[0]->text(), "Art. 15");
  EXPECT_TRUE(sezioneMostrata(3));
  EXPECT_EQ(paginaMostrata(), 1);
  EXPECT_EQ(focused(), f.linea(7).txtDescBene);
  EXPECT_FALSE(f.btnCreaXML->isEnabled());
}

// "1,,2" is no number: the run stops with a warning after the summary was reset, so the total
// reads "---" and the first rate cell is empty.
TEST_F(ControlloDatiFormTest, AValueThatIsNoNumberEndsTheRunAfterTheReset) {
  f.linea(1).txtQuant->setText("1,,2");
  controlla();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
  EXPECT_EQ(f.txtTotDocumento->text(), "---");
  EXPECT_EQ(f.repIva[0]->text(), "");
  EXPECT_FALSE(f.btnCreaXML->isEnabled());
}

// Where a failed check takes the person: the section and line page of the field, never a
// tab click (the rate lists are not refilled, the timer stays off, section 06 hidden).
TEST_F(ControlloDatiFormTest, TheFieldOfAFailedCheckIsShown) {
  // pagina 0 marks a field outside the line pages; the page left in view, 3, must then stay.
  struct Case {
    const char *nome;
    std::function<void(TfrmFattureXML &)> cambia;
    int sezione, pagina;
    std::function<QWidget *(TfrmFattureXML &)> campo;
  };
  // The line gets quantity, price and a 10,00 rate but no description, so the check stops on that
  // line.
  const auto senzaDescrizione = [](int n) {
    return [n](TfrmFattureXML &x) {
      x.linea(n).txtQuant->setText("1");
      x.linea(n).txtPrezzoUni->setText("1");
      x.linea(n).txtPercIva->setText("10,00");
    };
  };
  const auto descrizione = [](int n) { return [n](TfrmFattureXML &x) { return x.linea(n).txtDescBene; }; };
  const Case cases[] = {
      {"line 10", senzaDescrizione(10), 3, 1, descrizione(10)},
      {"line 11", senzaDescrizione(11), 3, 2, descrizione(11)},
      {"line 23", senzaDescrizione(23), 3, 3, descrizione(23)},
      {"line 50", senzaDescrizione(50), 3, 5, descrizione(50)},
      {"issuer", [](TfrmFattureXML &x) { x.txtComuneDitta->setText(" "); }, 1, 0,
       [](TfrmFattureXML &x) { return x.txtComuneDitta; }},
      {"customer", [](TfrmFattureXML &x) { x.txtCapCliente->setText(""); }, 2, 0,
       [](TfrmFattureXML &x) { return x.txtCapCliente; }},
      {"document", [](TfrmFattureXML &x) { x.txtNumero->setText(""); }, 5, 0,
       [](TfrmFattureXML &x) { return x.txtNumero; }},
      {"transmitter", [](TfrmFattureXML &x) { x.txtCodFiscTra->setText("123"); }, 5, 0,
       [](TfrmFattureXML &x) { return x.txtCodFiscTra; }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.nome);
    // Each case starts from an empty form refilled by valida, so changes of one case cannot leak
    // into the next.
    f.AzzeraScheda();
    valida();
    drive::click(f.btnSezioneBlu[2]);
    // Two forward clicks from page 1 leave page 3 in view before returning to the XML section.
    f.btnAvantiClick();
    f.btnAvantiClick();  // page 3 left in view
    drive::click(f.btnSezioneBlu[4]);
    // Each rate list holds only "10,00", so a tab handler refilling it would show three items and
    // fail the count below.
    for (int n = 1; n <= 50; ++n) f.linea(n).txtPercIva->setItems({"10,00"});
    c.cambia(f);
    messages.shown.clear();
    controlla();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
    EXPECT_TRUE(sezioneMostrata(c.sezione));
    EXPECT_EQ(paginaMostrata(), c.pagina ? c.pagina : 3);
    if (c.pagina) {
      // Back is off on page 1 and forward off on page 5, the last one.
      EXPECT_EQ(f.btnIndietro->isEnabled(), c.pagina > 1);
      EXPECT_EQ(f.btnAvanti->isEnabled(), c.pagina < 5);
      EXPECT_EQ(f.lblScorri->text(), kPagine[c.pagina]);
    }
    EXPECT_EQ(focused(), c.campo(f));
    ComboEdit *aliquote = f.linea(c.pagina ? (c.pagina - 1) * 10 + 1 : 1).txtPercIva;
    ASSERT_EQ(aliquote->count(), 1);  // not refilled with the three rates
    EXPECT_EQ(aliquote->itemText(0), "10,00");
    EXPECT_FALSE(f.Timer1->isActive());
  }
}

// The conformity stage: a value the file could not take, with its exact message, its field
// in view (sections 04 and 06 without their tab handler: the summary stays) and the focus.
TEST_F(ControlloDatiFormTest, AValueTheFileCouldNotTakeIsShown) {
  // Builds the expected warning with the field caption in %1 and the rule in %2.
  const auto messaggio = [](const char *didascalia, const char *frase) {
    return QString::fromUtf8("Attenzione: il contenuto del campo \"%1\" non è accettato nella fattura elettronica: %2.")
        .arg(QString::fromUtf8(didascalia), QString::fromUtf8(frase));
  };
  struct Case {
    const char *nome;
    std::function<void(TfrmFattureXML &)> cambia;
    QString messaggio;
    int sezione, pagina;
    std::function<QWidget *(TfrmFattureXML &)> campo;
  };
  const Case cases[] = {
      {"an IBAN with a sign",
       [](TfrmFattureXML &x) {
         // Conditions, method and amount are filled so only the IBAN, which ends with "!", is
         // judged.
         x.txtCondizioniPagamento->setText("TP02 - Pagamento completo");
         x.txtModalitaPagamento->setText("MP05 - Bonifico");
         x.txtImportoPagamento->setText("24,40");
         x.txtIBAN->setText("IT60X054281110100000012345!");
       },
       messaggio("IBAN", "ammessi due lettere, due cifre, poi da 11 a 30 lettere o cifre"), 6, 0,
       [](TfrmFattureXML &x) { return x.txtIBAN; }},
      {"a euro sign in a nature row's reference",
       [](TfrmFattureXML &x) {
         x.linea(2).txtQuant->setText("1");
         x.linea(2).txtPrezzoUni->setText("5");
         x.linea(2).txtEsenz->setText("N3.1");
         x.linea(2).txtDescBene->setText("Trasporto");
         x.RepRifeNatura[3]->setText(QString::fromUtf8("Art. 8 €"));
       },
       messaggio("Riferimento normativo (N3.1)",
                 "ammessi da 1 a 100 caratteri dell'alfabeto latino (accentate sì; €, – e virgolette curve no)"),
       4, 0, [](TfrmFattureXML &x) { return x.RepRifeNatura[3]; }},
      {"first name empty with both radios cleared",
       [](TfrmFattureXML &x) {
         // With both radios cleared, a surname without a first name stops the run on the
         // first-name field.
         x.optDenominazioneDitta->setChecked(false);
         x.optCognomeDitta->setChecked(false);
         x.txtCognomeDitta->setText("Rossi");
         x.txtNomeDitta->setText("");
       },
       QString::fromUtf8("Attenzione: è obbligatorio indicare cognome e nome del titolare della Ditta emittente oppure "
                         "togliere il segno di spunta dalla corrispondente casella per l'inserimento nel file XML."),
       1, 0, [](TfrmFattureXML &x) { return x.txtNomeDitta; }},
      {"a PEC with a blank", [](TfrmFattureXML &x) { x.txtPecDest->setText("fatture @pec.it"); },
       messaggio("Indirizzo PEC Destinatario", "indicare un indirizzo di posta elettronica valido, senza spazi né accenti"),
       2, 0, [](TfrmFattureXML &x) { return x.txtPecDest; }},
      {"a en dash on line 23",
       [](TfrmFattureXML &x) {
         x.linea(23).txtQuant->setText("1");
         x.linea(23).txtPrezzoUni->setText("1");
         x.linea(23).txtPercIva->setText("22,00");
         x.linea(23).txtDescBene->setText(QString::fromUtf8("Olio – 5W30"));
       },
       messaggio("Descrizione bene o servizio (linea 23)",
                 "ammessi da 1 a 1000 caratteri dell'alfabeto latino (accentate sì; €, – e virgolette curve no)"),
       3, 3, [](TfrmFattureXML &x) { return x.linea(23).txtDescBene; }},
      {"no summary row", [](TfrmFattureXML &x) { x.linea(1).txtPrezzoUni->setText("0"); },
       QString::fromUtf8("Attenzione: il riepilogo IVA non contiene nessun importo: indicare almeno una linea con "
                         "imponibile diverso da zero."),
       3, 1, [](TfrmFattureXML &x) { return x.linea(1).txtQuant; }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.nome);
    // valida also re-enters the XML section, so each case runs from section 5 with no messages
    // recorded.
    f.AzzeraScheda();
    valida();
    c.cambia(f);
    controlla();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
    EXPECT_EQ(messages.shown[0].text, c.messaggio);
    EXPECT_TRUE(sezioneMostrata(c.sezione));
    if (c.pagina) {
      EXPECT_EQ(paginaMostrata(), c.pagina);
    }
    EXPECT_EQ(focused(), c.campo(f));
    EXPECT_FALSE(f.btnCreaXML->isEnabled());
    EXPECT_FALSE(f.datiControllati().has_value());
    EXPECT_FALSE(f.Timer1->isActive());
    EXPECT_EQ(f.repIva[0]->text(), "22,00");  // the summary is complete and stays
    if (c.sezione == 4) {
      EXPECT_EQ(f.repImponibileNatura[3]->text(), "5,00");
    }
  }
}

}  // namespace
