// The e-invoice editor: issuer settings, the blank invoice, the record it saves byte
// for byte, the eight required fields, rewrite or append, numbering of a new invoice,
// the amounts it computes and "Crea file XML" falling back to disabled.
#include <QApplication>
#include <QFile>
#include <functional>

#include "app/TfrmAvvio.h"
#include "common/Clock.h"
#include "common/CommonFixtures.h"
#include "common/FatturaRecord.h"
#include "common/IniFile.h"
#include "common/NumberFit.h"
#include "einvoice/FattureXMLFixture.h"
#include "registries/RegistryFixtures.h"
#include "support/Didascalie.h"
#include "support/Tabulazione.h"
#include "support/Contrasto.h"

namespace {

using F = FatturaFields;
// The settings file is looked up in the program folder by this name; every settings test writes
// and reads it through imposta and impostazione.
const QString kIni = QStringLiteral("Zazaredadari_Vudazaruduz_U2V.ini");
const QString kErroreArchivio = ArchiveFailureMessage;
const QString kInserita = QString::fromUtf8("La scheda corrente è stata inserita in archivio.");
const QString kSalvata = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
// Bytes in one stored invoice, so an archive of n invoices is n × 23390 bytes, for example 13 ×
// 23390 = 304070 for thirteen.
constexpr int kSize = 23390;

class FattureXMLTest : public FattureXMLFixture {
protected:
  FattureXMLTest() {
    // A fixed clock makes the date that New writes the same on every run.
    Clock::setForTests([] { return QDateTime(QDate(2026, 5, 4), QTime(10, 0)); });
  }
  // Writes one key of the settings file and asserts that the write succeeded; keys written before
  // apri take effect when the editor opens.
  void imposta(const char *section, const char *key, const QString &value) {
    ASSERT_TRUE(IniFile(programFile(kIni)).WriteString(QString::fromUtf8(section), QString::fromUtf8(key), value));
  }
  QString impostazione(const char *section, const char *key) const {
    return IniFile(programFile(kIni)).ReadString(QString::fromUtf8(section), QString::fromUtf8(key), "<none>");
  }
  // Opens the editor as the user would, so the opening code that reads the settings runs before
  // any control is checked.
  void apri() { drive::activate(&f); }
  // The whole archive as raw bytes, compared to see that a failed save leaves every record
  // untouched.
  QByteArray bytes() const { return FileBytes(archivio()); }
  bool primaPagina() const {
    return !f.panLinee[0]->isHidden() && f.panLinee[1]->isHidden() && f.panLinee[4]->isHidden() &&
           !f.btnIndietro->isEnabled() && f.btnAvanti->isEnabled() &&
           f.lblScorri->text() == "-----  Linee da 1 a 10  -----";
  }
};

// --- settings --------------------------------------------------------------------------

TEST_F(FattureXMLTest, WithoutSettingsTheIssuerIsEmptyAndTheRatesTakeTheirDefaults) {
  // No settings key has been written, so every value below comes from the editor's own defaults.
  apri();
  EXPECT_EQ(f.txtDenominazioneDitta->text(), "");
  EXPECT_EQ(f.txtEmailDitta->text(), "");
  EXPECT_TRUE(f.optCognomeDitta->isChecked());
  EXPECT_FALSE(f.optDenominazioneDitta->isChecked());
  EXPECT_EQ(f.memIva01->text(), "22,00");
  EXPECT_EQ(f.memIva02->text(), "10,00");
  EXPECT_EQ(f.memIva03->text(), "5,00");
  for (int n : {1, 50}) {
    ComboEdit *rate = f.linea(n).txtPercIva;
    ASSERT_EQ(rate->count(), 3);
    EXPECT_EQ(rate->itemText(0), "22,00");
    EXPECT_EQ(rate->itemText(2), "5,00");
    EXPECT_EQ(rate->text(), "");
  }
  // The blank invoice.
  EXPECT_EQ(f.txtTipoDocumento->text(), "TD01 - Fattura");
  EXPECT_EQ(f.txtDivisa->text(), "EUR - Euro");
  EXPECT_EQ(f.txtRegimeFiscaleDitta->text(), "RF01 - Regime Ordinario");
  EXPECT_EQ(f.txtPaeseCliente->text(), "IT - Italia");
  EXPECT_EQ(f.lblTotFattura->text(), "---");
  EXPECT_TRUE(f.chkDenominazioneCliente->isChecked() && f.chkPecDest->isChecked());
  EXPECT_FALSE(f.chkCognomeCliente->isChecked() || f.chkCodiceDest->isChecked());
  // The blank invoice opens on section 1 with the cursor in the issuer's name.
  EXPECT_TRUE(sezioneMostrata(1));
  EXPECT_EQ(focused(), f.txtDenominazioneDitta);
  EXPECT_EQ(f.windowTitle(), " Velmora - Gestione Fatture XML");
}

TEST_F(FattureXMLTest, SettingsChooseTheIssuerOptionAndTheRates) {
  struct Case {
    const char *inserimento;
    bool perDenominazione;
  };
  // Only "Affermativo" with any surrounding spaces chooses the company name; the comparison is
  // case-sensitive, so "affermativo" falls to the surname option like "Negativo".
  const Case cases[] = {{"Affermativo", true}, {"  Affermativo ", true}, {"affermativo", false}, {"Negativo", false}};
  // Rate 1 stored as "0,00" and rate 2 stored as blanks fall back to 22,00 and 10,00, while "0"
  // for rate 3 is kept as written.
  imposta("Aliquote IVA", "Aliquota 1", "0,00");
  imposta("Aliquote IVA", "Aliquota 2", "   ");
  imposta("Aliquote IVA", "Aliquota 3", "0");
  imposta("Ditta Emittente", "Denominazione Ditta", "Officina Rossi");
  imposta("Ditta Emittente", "Regime Fiscale", "RF02 - Contribuenti minimi");
  for (const Case &c : cases) {
    imposta("Ditta Emittente", "Inserimento Xml", QString::fromUtf8(c.inserimento));
    apri();
    EXPECT_EQ(f.optDenominazioneDitta->isChecked(), c.perDenominazione) << c.inserimento;
    EXPECT_EQ(f.optCognomeDitta->isChecked(), !c.perDenominazione) << c.inserimento;
    // Hiding the editor lets the next apri open it again, so each case reads the setting afresh.
    f.hide();
  }
  EXPECT_EQ(f.memIva01->text(), "22,00");
  EXPECT_EQ(f.memIva02->text(), "10,00");
  EXPECT_EQ(f.memIva03->text(), "0");  // only "0,00" and blanks take the default
  EXPECT_EQ(f.linea(7).txtPercIva->itemText(2), "0");
  EXPECT_EQ(f.txtDenominazioneDitta->text(), "Officina Rossi");
  EXPECT_EQ(f.txtRegimeFiscaleDitta->text(), "RF02 - Contribuenti minimi");  // a chosen regime stays
}

// The settings file is parsed once when the editor opens (issuer, option and the three
// rates) and once more when it closes (one rewrite); a value longer than a line edit would
// keep goes back whole.
TEST_F(FattureXMLTest, SettingsAreParsedOnceAndALongValueGoesBackWhole) {
  // One hundred thousand characters, far more than the issuer's field would let a user type.
  const QString lunga(100000, 'x');
  imposta("Ditta Emittente", "Denominazione Ditta", lunga);
  imposta("Aliquote IVA", "Aliquota 1", "4,00");
  // parseCount keeps rising across the test, so only the difference measured around opening and
  // around closing counts.
  const long long primaDiAprire = IniFile::parseCount();
  apri();
  EXPECT_EQ(IniFile::parseCount() - primaDiAprire, 1);
  EXPECT_EQ(f.txtDenominazioneDitta->text(), lunga);
  EXPECT_EQ(f.memIva01->text(), "4,00");
  const long long primaDiChiudere = IniFile::parseCount();
  f.close();
  EXPECT_EQ(IniFile::parseCount() - primaDiChiudere, 1);
  EXPECT_EQ(impostazione("Ditta Emittente", "Denominazione Ditta"), lunga);
}

TEST_F(FattureXMLTest, ClosingStoresTheTrimmedIssuerAndShowsTheMenu) {
  apri();
  // The surrounding spaces are dropped when the value is stored, as the check below shows.
  f.txtDenominazioneDitta->setText("  Officina Rossi  ");
  // The settings file keeps all 150 characters, although the invoice record keeps only 120 of
  // them.
  f.txtEmailDitta->setText(QString(150, 'e'));
  f.optDenominazioneDitta->setChecked(true);
  f.close();
  EXPECT_EQ(impostazione("Ditta Emittente", "Denominazione Ditta"), "Officina Rossi");
  EXPECT_EQ(impostazione("Ditta Emittente", "Email Preferenziale"), QString(150, 'e'));
  // The company-name option is stored as "Affermativo" and the surname option as "Negativo", the
  // same words the editor reads back when it opens.
  EXPECT_EQ(impostazione("Ditta Emittente", "Inserimento Xml"), "Affermativo");
  EXPECT_EQ(impostazione("Ditta Emittente", "Stato Liquidazione"), "");
  EXPECT_TRUE(forms().frmAvvio->isVisible());
  EXPECT_FALSE(f.isVisible());

  apri();
  f.optCognomeDitta->setChecked(true);
  f.close();
  EXPECT_EQ(impostazione("Ditta Emittente", "Inserimento Xml"), "Negativo");
}

TEST_F(FattureXMLTest, ClosingWithAnUnwritableSettingsFileWarnsAndStillShowsTheMenu) {
  apri();
  f.txtDenominazioneDitta->setText("Officina Rossi");
  {
    // Disk writes fail only inside this block, so the settings rewrite that closing performs fails
    // while the rest of the test runs normally.
    FileWritesFail diskFull;
    f.close();
  }
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
  // The warning names the settings file, and the editor still closes and hands over to the menu.
  EXPECT_TRUE(messages.shown[0].text.contains(kIni));
  EXPECT_TRUE(forms().frmAvvio->isVisible());
  EXPECT_FALSE(f.isVisible());
}

// --- the record ------------------------------------------------------------------------

TEST_F(FattureXMLTest, ASavedInvoiceIsStoredByteForByte) {
  apri();
  compila();
  f.txtEmailDitta->setText(QString(150, 'e'));
  f.txtProvCliente->setText("MI");
  f.linea(50).txtQuant->setText("3");
  // Element 3 of RepRifeNatura is the reference for nature N3.1; its padding is trimmed on save,
  // leaving "Art. 8" at offset 20045.
  f.RepRifeNatura[3]->setText("  Art. 8  ");  // nature N3.1
  f.chkSaldata->setChecked(true);
  f.optDenominazioneDitta->setChecked(true);
  // With both customer boxes cleared, the stored pair follows chkDenominazioneCliente alone, as
  // the flags at 21869 and 21872 show.
  f.chkDenominazioneCliente->setChecked(false);  // both customer boxes off
  f.chkCognomeCliente->setChecked(false);
  f.chkPecDest->setChecked(false);
  f.lblDesc03->setText("Foto del danno");
  drive::click(f.cmdSalva);
  // Saving to an archive that does not exist yet shows only the "inserted" notice.
  ASSERT_EQ(shownTexts(), std::vector<QString>{kInserita});

  const QByteArray record = bytes();
  ASSERT_EQ(record.size(), kSize);
  // Cuts `length` bytes at `offset` out of the single stored record.
  const auto at = [&](int offset, int length) { return record.mid(offset, length); };
  // The two three-byte values a stored flag takes; consecutive flags sit three bytes apart, from
  // 21863 up to 21881.
  const QByteArray si("\x02\x53\xEC", 3), no("\x02No", 3);
  // Each field takes one byte more than the width passed to Memorizzato: 15 bytes for a width of
  // 14 here, 121 for 120 below.
  EXPECT_EQ(at(0, 15), Memorizzato("TD01 - Fattura", 14));
  EXPECT_EQ(at(809, 121), Memorizzato(QByteArray(120, 'e'), 120));  // 150 characters keep 120
  // The province field is three bytes: one leading byte, then the two letters.
  EXPECT_EQ(at(1867, 3), QByteArray("\x02MI"));
  EXPECT_EQ(at(3279, 9), Memorizzato("3", 8));  // Quant50
  EXPECT_EQ(at(3288, 12), Memorizzato("Olio motore", 11));
  EXPECT_EQ(at(19222, 16), Memorizzato("0,00", 15));  // PrezzoTot50: line 50 was computed
  EXPECT_EQ(at(17088, 16), Memorizzato("20,00", 15));  // Imponibile01
  // 20,00 plus 22 % tax, 4,40, gives 24,40.
  EXPECT_EQ(at(19270, 16), Memorizzato("24,40", 15));  // TotFattura
  EXPECT_EQ(at(20045, 101), Memorizzato("Art. 8", 100));
  EXPECT_EQ(at(21863, 3), si);  // issuer by company name ...
  EXPECT_EQ(at(21866, 3), no);
  EXPECT_EQ(at(21869, 3), no);  // ... the customer's pair from chkDenominazioneCliente alone
  EXPECT_EQ(at(21872, 3), si);
  EXPECT_EQ(at(21875, 3), no);  // chkCodiceDest off: by PEC, whatever chkPecDest shows
  EXPECT_EQ(at(21878, 3), si);
  EXPECT_EQ(at(21881, 3), si);
  // The caption of the third attachment is stored last, in the final 251 bytes of the record, from
  // 23139 to 23389.
  EXPECT_EQ(at(23139, 251), Memorizzato("Foto del danno", 250));
}

TEST_F(FattureXMLTest, AStoredInvoiceLoadsBackIntoEveryControl) {
  apri();
  compila();
  f.linea(12).txtEsenz->setText("N2.1");
  f.RepEsigibilita[1]->setText(QString::fromUtf8("I - Esigibilità immediata"));
  f.chkSaldata->setChecked(true);
  f.chkCodiceDest->setChecked(true);
  f.chkPecDest->setChecked(false);
  f.lblFile02->setText("foto.jpg");
  drive::click(f.cmdSalva);
  TFattura saved;
  // Fills a record from the controls exactly as a save would, giving the reference bytes for the
  // round trip.
  f.RiempiRecord(saved);

  // New blanks the form first, so whatever shows after the load comes from the stored record and
  // not from what was left on screen.
  drive::click(f.cmdNuovo);
  f.CaricaRecord(LeggiScheda<TFattura>(ArchivioFatture, 1));
  TFattura reloaded;
  f.RiempiRecord(reloaded);
  // Loading and filling back gives the same bytes, so no field is lost or changed on the way
  // through the controls.
  EXPECT_EQ(reloaded.bytes(), saved.bytes());
  // A load recomputes the line and invoice totals as well, instead of leaving "---".
  EXPECT_EQ(f.linea(1).txtPrezzoTot->text(), "24,40");
  EXPECT_EQ(f.lblTotFattura->text(), "24,40");
  EXPECT_TRUE(f.chkCodiceDest->isChecked());
  EXPECT_FALSE(f.chkPecDest->isChecked());

  // A stored flag that is neither "Sì" nor "No" shows both boxes of its pair clear.
  TFattura odd = saved;
  // A value that matches neither stored flag value.
  odd.ScriviCampo(F::FlagDenominazioneCliente, "??");
  f.CaricaRecord(odd);
  EXPECT_FALSE(f.chkDenominazioneCliente->isChecked() || f.chkCognomeCliente->isChecked());
}

// --- layout ------------------------------------------------------------------------------

TEST_F(FattureXMLTest, TabFollowsTheOrderOfEachSectionThenTheDocumentStrip) {
  // Section 3's stops are the eight columns of each of the ten lines of page 1, named with a
  // two-digit line number: txtQuant01 through txtPrezzoTot10, eighty stops in all.
  std::vector<QString> linee;
  for (int n = 1; n <= 10; ++n)
    for (const char *column : {"txtQuant", "txtDescBene", "txtPrezzoUni", "txtPercSconto", "txtImponibile",
                               "txtPercIva", "txtEsenz", "txtPrezzoTot"})
      linee.push_back(QStringLiteral("%1%2").arg(QString::fromLatin1(column)).arg(n, 2, 10, QLatin1Char('0')));
  // Then the page's buttons; "Indietro" is skipped because it is disabled on page 1.
  linee.insert(linee.end(), {"btnAvanti", "btnCalcolaTotFattura"});  // "<< Indietro" is off on page 1
  std::vector<QString> riepilogo;
  // The summary's order: the three rate rows with five columns each, then a taxable amount and a
  // reference for each nature code, then its button.
  for (const char *r : {"01", "02", "03"})
    for (const char *column : {"repIva", "repImponibile", "repImposta", "RepEsigibilita", "RepRife"})
      riepilogo.push_back(QString::fromLatin1(column) + r);
  for (const QString &code : TfrmFattureXML::kSuffissiNature)
    riepilogo.insert(riepilogo.end(), {"repImponibile" + code, "RepRife" + code});
  riepilogo.push_back("btnRiepilogo");

  struct Case {
    int section;
    std::vector<QString> order;
  };
  const Case cases[] = {
      {1, {"txtDenominazioneDitta", "optDenominazioneDitta", "txtCognomeDitta", "txtNomeDitta", "optCognomeDitta",
           "txtIdCodiceDitta", "txtCodFiscDitta", "txtRegimeFiscaleDitta", "txtIndirizzoDitta", "txtComuneDitta",
           "txtCapDitta", "txtProvDitta", "txtTelefonoDitta", "txtEmailDitta", "txtUfficioDitta", "txtNumeroREADitta",
           "txtCapitaleSociale", "txtSocioUnico", "txtStatoLiquidazioneDitta"}},
      {2, {"txtDenominazioneCliente", "chkDenominazioneCliente", "txtCognomeCliente", "txtNomeCliente",
           "chkCognomeCliente", "txtIdCodiceCliente", "txtCodFiscCliente", "txtPaeseCliente", "txtCodiceDest",
           "chkCodiceDest", "txtPecDest", "chkPecDest", "txtIndirizzoCliente", "txtComuneCliente", "txtCapCliente",
           "txtProvCliente", "txtNazioneCliente"}},
      {3, linee},
      {4, riepilogo},
      {5, {"txtCodFiscTra", "txtProgressivo", "btnControlloDati", "btnVisualizzaXML"}},  // "Crea file XML" is off
      {6, {"txtCausale", "txtImportoBollo", "txtBeneficiario", "txtCondizioniPagamento", "txtModalitaPagamento",
           "txtImportoPagamento", "txtIBAN", "txtNumeroDDT", "txtDataDDT", "txtAnnotazioni"}},
  };
  // The header strip shared by every section, reached by Tab after the section's last stop.
  const std::vector<QString> strip = {"txtTipoDocumento", "txtNumero", "txtData", "txtDivisa", "chkSaldata"};
  apri();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.section);
    f.mostraSezione(c.section);
    if (c.section == 3) f.mostraPaginaLinee(1);
    QWidget *first = f.findChild<QWidget *>(c.order.front());
    ASSERT_NE(first, nullptr);
    // After the section's last stop Tab goes round to the document strip, then back into the section.
    std::vector<QString> expected = c.order;
    expected.insert(expected.end(), strip.begin(), strip.end());
    expected.push_back(c.order.front());
    // Tabulazione walks that many stops from the first; for section 5 that is 4 + 5 + 1 = 10
    // names, ending back at txtCodFiscTra.
    EXPECT_EQ(Tabulazione(first, expected.size()), expected);
  }
}

TEST_F(FattureXMLTest, TheIssuerOptionsStayOneChoice) {
  apri();
  ASSERT_TRUE(f.optCognomeDitta->isChecked());
  // Choosing one issuer option clears the other, so exactly one stays checked.
  drive::click(f.optDenominazioneDitta);
  EXPECT_TRUE(f.optDenominazioneDitta->isChecked());
  EXPECT_FALSE(f.optCognomeDitta->isChecked());
  drive::click(f.optDenominazioneDitta);  // clicking the chosen one keeps it
  EXPECT_TRUE(f.optDenominazioneDitta->isChecked());
  // The keyboard selects an option too: Space on the focused surname option moves the choice back
  // to it.
  drive::focus(f.optCognomeDitta);
  drive::press(f.optCognomeDitta, Qt::Key_Space);
  EXPECT_TRUE(f.optCognomeDitta->isChecked());
  EXPECT_FALSE(f.optDenominazioneDitta->isChecked());
}

TEST_F(FattureXMLTest, TheTopBarKeepsItsGroupsAndTheHintBarItsPlace) {
  apri();
  struct Case {
    const char *name;
    QRect box;
  };
  // Each box is x, y, width, height in pixels, relative to the control's parent.
  const Case cases[] = {
      {"shpPulsanti01", {16, 16, 210, 57}},  {"shpPulsanti04", {508, 16, 280, 57}}, {"shpPulsanti05", {793, 16, 90, 57}},
      {"shpPulsanti06", {888, 16, 90, 57}},  {"cmdNuovo", {20, 26, 37, 39}},        {"cmdSalva", {61, 26, 37, 39}},
      {"cmdNumerazione", {838, 26, 37, 39}}, {"cmdEsci", {933, 26, 37, 39}},        {"shpInfo", {16, 642, 873, 32}},
      {"panSezione01", {20, 170, 946, 426}}, {"panLinee03", {8, 8, 930, 360}},
  };
  for (const Case &c : cases) {
    const QWidget *control = f.findChild<QWidget *>(c.name);
    ASSERT_NE(control, nullptr) << c.name;
    EXPECT_EQ(control->geometry(), c.box) << c.name;
  }
  // The hint text sits inside its bar: shpInfo starts at 16, 642, and panInfo at 22, 650, six
  // pixels right and eight down.
  EXPECT_EQ(f.panInfo->pos(), QPoint(22, 650));
  EXPECT_TRUE(f.findChild<QWidget *>("shpPulsanti04")->geometry().contains(f.lblPosizione->geometry()));
  // Tabs from the left: 01 02 03 06 04 05.
  const int order[] = {1, 2, 3, 6, 4, 5};
  for (int i = 1; i < 6; ++i)
    EXPECT_LT(f.btnSezioneBlu[std::size_t(order[i - 1] - 1)]->x(), f.btnSezioneBlu[std::size_t(order[i] - 1)]->x());
  EXPECT_EQ(f.btnSezioneBlu[3]->size(), QSize(154, 28));
  // The red tab of a section covers exactly the place of its blue tab, so switching sections swaps
  // them without any shift.
  EXPECT_EQ(f.btnSezioneRed[0]->geometry(), f.btnSezioneBlu[0]->geometry());
  // The panel stays centred in the maximised window.
  f.resize(1200, 800);
  QApplication::processEvents();
  EXPECT_EQ(f.findChild<QWidget *>("panContainer")->geometry(), QRect(102, 54, 995, 692));
  // Hovering a button writes its hint into the bar, and the next hover replaces it.
  drive::hover(f.cmdNumerazione);
  EXPECT_EQ(f.panInfo->text(), "Imposta il numero iniziale per la numerazione automatica delle fatture.");
  drive::hover(f.cmdSalva);
  EXPECT_EQ(f.panInfo->text(), "Salva in archivio la fattura corrente.");
}

// The texts of the issuer's and of the other data's sections: the logo's caption, the two
// headings and their notes.
TEST_F(FattureXMLTest, TheSectionsReadTheirHeadingsAndNotes) {
  apri();
  // The logo's caption in section 1, then the headings and notes of section 6.
  ExpectDidascalie(f.panSezione[0], {{"lblLogo", "Premi questo pulsante per caricare il logo della Ditta:"}});
  ExpectDidascalie(
      f.panSezione[5],
      {{"lblTitPagamento", "DETTAGLI PAGAMENTO"},
       {"lblInfoIBAN", "<<  Indicare il codice IBAN di 27 caratteri nel caso di pagamento mediante bonifico bancario."},
       {"lblTitDDT", "DATI DEL DOCUMENTO DI TRASPORTO"},
       {"lblInfoDDT", "Compilare i campi relativi al documento di trasporto se esso si riferisce a tutti i prodotti "
                      "indicati in fattura."}});
  // The logo's caption leads to its button; the IBAN's note points back at its field; each
  // heading stands above the fields it heads.
  const QRect logo = f.findChild<QLabel *>("lblLogo")->geometry();
  // The caption ends before the logo button starts and shares its vertical centre, so it reads as
  // the button's label.
  EXPECT_LE(logo.right(), f.btnLogo->geometry().left());
  EXPECT_EQ(logo.center().y(), f.btnLogo->geometry().center().y());
  const QRect iban = f.findChild<QLabel *>("lblInfoIBAN")->geometry();
  EXPECT_LE(f.btnIban->geometry().right(), iban.left());
  EXPECT_EQ(iban.top(), f.txtIBAN->geometry().top());
  // The payment heading ends more than 18 pixels above the beneficiary field and begins below the
  // reason field.
  EXPECT_LT(f.findChild<QLabel *>("lblTitPagamento")->geometry().bottom(), f.txtBeneficiario->geometry().top() - 18);
  EXPECT_GT(f.findChild<QLabel *>("lblTitPagamento")->geometry().top(), f.txtCausale->geometry().bottom());
  const QRect ddt = f.findChild<QLabel *>("lblTitDDT")->geometry();
  EXPECT_GT(ddt.top(), f.txtIBAN->geometry().bottom());
  EXPECT_LT(f.findChild<QLabel *>("lblInfoDDT")->geometry().bottom(), f.txtNumeroDDT->geometry().top() - 18);
  EXPECT_LT(f.txtDataDDT->geometry().bottom(), f.txtAnnotazioni->geometry().top() - 18);
}

// The hint and "Saldata" stand on the dark blue bar: both are read as white on blue.
TEST_F(FattureXMLTest, TheTextsOfTheHintBarStandOutFromIt) {
  apri();
  // Each text must reach a contrast ratio of at least 4.5 against the bar behind it.
  for (QWidget *text : std::initializer_list<QWidget *>{f.panInfo, f.chkSaldata})
    EXPECT_GE(ContrastoSulloSfondo(text), 4.5) << text->objectName().toStdString();
}

// --- save --------------------------------------------------------------------------------

TEST_F(FattureXMLTest, SaveChecksTheEightFieldsInOrderAndShowsWhereTheFirstIsMissing) {
  struct Case {
    // The field is picked through the form at run time, since the controls belong to f; section 0
    // marks a header field.
    std::function<Edit *(TfrmFattureXML &)> field;
    const char *warning;
    int section;  // 0: a header field, the shown section stays
  };
  const Case cases[] = {
      {[](TfrmFattureXML &x) { return x.txtTipoDocumento; }, "Attenzione: è obbligatorio indicare la tipologia di documento.", 0},
      {[](TfrmFattureXML &x) { return x.txtNumero; }, "Attenzione: è obbligatorio indicare il numero progressivo attribuito al documento.", 0},
      {[](TfrmFattureXML &x) { return x.txtData; }, "Attenzione: è obbligatorio indicare la data di emissione del documento.", 0},
      {[](TfrmFattureXML &x) { return x.txtDenominazioneDitta; },
       "Attenzione: è obbligatorio indicare la denominazione della Ditta emittente.\n\r\n\rSe tale denominazione non esiste, "
       "ripetere il cognome e nome del titolare nello stesso campo.", 1},
      {[](TfrmFattureXML &x) { return x.txtDenominazioneCliente; },
       "Attenzione: è obbligatorio indicare la denominazione della Ditta del cliente.\n\r\n\rSe tale denominazione non esiste, "
       "ripetere il cognome e nome del cliente nello stesso campo.", 2},
      {[](TfrmFattureXML &x) { return x.linea(1).txtQuant; },
       "Attenzione: è obbligatorio compilare il campo della quantità nella prima linea relativa ai beni e servizi forniti.", 3},
      {[](TfrmFattureXML &x) { return x.linea(1).txtDescBene; },
       "Attenzione: è obbligatorio compilare il campo della descrizione nella prima linea relativa ai beni e servizi forniti.", 3},
      {[](TfrmFattureXML &x) { return x.linea(1).txtPrezzoUni; },
       "Attenzione: è obbligatorio compilare il campo del prezzo unitario nella prima linea relativa ai beni e servizi forniti.", 3},
  };
  apri();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.warning);
    messages.shown.clear();
    // Each case starts from all eight fields filled and blanks just one, so that field is the
    // first and only one missing.
    compila();
    // compila does not set the document type, and the first case blanks it, so it is put back each
    // time.
    f.txtTipoDocumento->setText("TD01 - Fattura");
    c.field(f)->setText("   ");  // blanks count as empty
    // Section 5 and line page 3 are shown first, so any move the warning makes is visible.
    f.mostraSezione(5);
    f.mostraPaginaLinee(3);
    drive::click(f.cmdSalva);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
    EXPECT_EQ(messages.shown[0].text, QString::fromUtf8(c.warning));
    // A header field leaves section 5 on screen; any other field brings up its own section.
    EXPECT_TRUE(sezioneMostrata(c.section ? c.section : 5));
    if (c.section == 3) {
      EXPECT_TRUE(primaPagina());
    }
    EXPECT_EQ(focused(), c.field(f));
    // The checks run before any computing, so the total still reads "---".
    EXPECT_EQ(f.lblTotFattura->text(), "---") << "nothing is computed before the checks pass";
  }
  // No failed check creates the archive.
  EXPECT_FALSE(QFile::exists(archivio()));

  // Only the first failure is reported.
  messages.shown.clear();
  // Two fields are blank at once; the document type comes first in the order, so only its warning
  // is shown and the cursor goes to it.
  f.txtTipoDocumento->setText("");
  f.txtDenominazioneCliente->setText("");
  drive::click(f.cmdSalva);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(focused(), f.txtTipoDocumento);
}

TEST_F(FattureXMLTest, SaveAppendsANewInvoiceAndRewritesAStoredOne) {
  apri();
  compila();
  drive::click(f.cmdSalva);  // no archive yet: created, record 1
  EXPECT_EQ(shownTexts(), std::vector<QString>{kInserita});
  // lblPosizione holds the record number of the invoice on screen; empty means not yet stored.
  EXPECT_EQ(f.lblPosizione->text(), "1");
  EXPECT_EQ(messages.shown[0].kind, MessageKind::Information);

  QFile::remove(archivio());
  // Twelve earlier invoices in a fresh archive, so the next save appends record 13.
  fatture(12);
  const QByteArray twelve = bytes();
  drive::click(f.cmdNuovo);
  compila();
  messages.shown.clear();
  drive::click(f.cmdSalva);
  EXPECT_EQ(shownTexts(), std::vector<QString>{kInserita});
  EXPECT_EQ(f.lblPosizione->text(), "13");
  // Appending adds one record and leaves the twelve before it unchanged byte for byte.
  EXPECT_EQ(bytes().size(), 13 * kSize);
  EXPECT_EQ(bytes().left(12 * kSize), twelve);

  messages.shown.clear();
  // With 13 in lblPosizione the next save rewrites record 13 in place and shows the "saved" notice
  // instead.
  f.txtDenominazioneCliente->setText("Verdi Spa");
  drive::click(f.cmdSalva);
  EXPECT_EQ(shownTexts(), std::vector<QString>{kSalvata});
  EXPECT_EQ(f.lblPosizione->text(), "13");
  EXPECT_EQ(bytes().size(), 13 * kSize);
  EXPECT_EQ(bytes().left(12 * kSize), twelve);
  EXPECT_EQ(LeggiScheda<TFattura>(ArchivioFatture, 13).LeggiCampo(F::DenominazioneCliente), "Verdi Spa");
}

TEST_F(FattureXMLTest, AFailedWriteShowsTheErrorBoxAndKeepsBytesAndPosition) {
  fatture(3);
  const QByteArray before = bytes();
  apri();
  compila();
  // An empty position takes the append path, "2" takes the rewrite of record 2; both must fail the
  // same way.
  for (const char *position : {"", "2"}) {
    messages.shown.clear();
    f.lblPosizione->setText(QString::fromLatin1(position));
    {
      // Every write fails only while diskFull exists, so the click runs with a full disk.
      FileWritesFail diskFull;
      drive::click(f.cmdSalva);
    }
    ASSERT_EQ(messages.shown.size(), 1u) << position;
    EXPECT_EQ(messages.shown[0].kind, MessageKind::Error);
    EXPECT_EQ(messages.shown[0].text, kErroreArchivio);
    // No record number is assigned or lost: an empty position stays empty and "2" stays "2".
    EXPECT_EQ(f.lblPosizione->text(), QString::fromLatin1(position));
    EXPECT_EQ(bytes(), before);
  }
}

TEST_F(FattureXMLTest, AReadOnlyFolderOrArchiveShowsTheErrorBoxAndLosesNothing) {
  using P = QFileDevice;
  // Read-only for the archive; the folder also keeps execute, so its files can be reached and read
  // but none created.
  const P::Permissions readOnly = P::ReadOwner | P::ReadGroup | P::ReadOther;
  const P::Permissions readOnlyFolder = readOnly | P::ExeOwner | P::ExeGroup | P::ExeOther;
  const P::Permissions everyone = readOnlyFolder | P::WriteOwner | P::WriteGroup | P::WriteOther;
  struct Case {
    const char *what;
    P::Permissions folderMode, archiveMode;
  };
  const Case cases[] = {{"read-only folder", readOnlyFolder, everyone}, {"read-only archive", everyone, readOnly}};
  fatture(3);
  const QByteArray before = bytes();
  apri();
  compila();
  for (const Case &c : cases)
    for (const char *position : {"", "2"}) {
      SCOPED_TRACE(std::string(c.what) + " at \"" + position + "\"");
      messages.shown.clear();
      f.lblPosizione->setText(QString::fromLatin1(position));
      // The archive is set before the folder, and both are restored before any assertion, so a
      // stopped assertion never leaves the folder locked for other tests.
      ASSERT_TRUE(QFile::setPermissions(archivio(), c.archiveMode));
      ASSERT_TRUE(QFile::setPermissions(folder.path(), c.folderMode));
      {
        AsOrdinaryUser user;
        // A superuser ignores file permissions, so the case is skipped when the test cannot act as
        // an ordinary user.
        if (!user.ok()) GTEST_SKIP() << "cannot act as an ordinary user";
        drive::click(f.cmdSalva);
      }
      ASSERT_TRUE(QFile::setPermissions(folder.path(), everyone));
      ASSERT_TRUE(QFile::setPermissions(archivio(), everyone));
      ASSERT_EQ(messages.shown.size(), 1u);
      EXPECT_EQ(messages.shown[0].kind, MessageKind::Error);
      EXPECT_EQ(messages.shown[0].text, kErroreArchivio);
      EXPECT_EQ(f.lblPosizione->text(), QString::fromLatin1(position));
      EXPECT_EQ(bytes(), before);
    }
}

TEST_F(FattureXMLTest, AValueThatIsNoNumberStopsTheSaveAtItsLine) {
  apri();
  compila();
  f.linea(2).txtQuant->setText("1");
  f.linea(2).txtPrezzoUni->setText("5");
  f.linea(13).txtQuant->setText("1,5,0");
  f.linea(13).txtPrezzoUni->setText("4");
  // A stale total, which the failed save must reset to "---".
  f.lblTotFattura->setText("99,00");
  drive::click(f.cmdSalva);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
  EXPECT_EQ(messages.shown[0].text,
            QString::fromUtf8("Attenzione: il valore \"1,5,0\" del campo quantità nella linea 13 non è un numero valido."
                              "\n\r\n\rCorreggere il valore prima di proseguire."));
  EXPECT_TRUE(sezioneMostrata(3));
  EXPECT_FALSE(f.panLinee[1]->isHidden());
  EXPECT_EQ(f.lblScorri->text(), "-----  Linee da 11 a 20  -----");
  EXPECT_EQ(focused(), f.linea(13).txtQuant);
  EXPECT_EQ(f.lblTotFattura->text(), "---");
  EXPECT_EQ(f.linea(2).txtPrezzoTot->text(), "5,00");
  EXPECT_FALSE(QFile::exists(archivio()));
  // Nothing is stored, so the editor shows no record number.
  EXPECT_EQ(f.lblPosizione->text(), "");
}

TEST_F(FattureXMLTest, ANumberLongerThanItsFieldStopsTheSave) {
  apri();
  compila();
  f.linea(4).txtQuant->setText("123456789");  // written by code: nine characters for a field of eight
  f.linea(4).txtPrezzoUni->setText("1");
  drive::click(f.cmdSalva);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
  // Nine characters cannot fit the quantity field of eight, so the save stops with the message
  // naming the line's quantity.
  EXPECT_EQ(messages.shown[0].text, MessaggioNumeroTroppoLungo("Quant. della linea 4"));
  EXPECT_TRUE(sezioneMostrata(3));
  EXPECT_EQ(focused(), f.linea(4).txtQuant);
  EXPECT_FALSE(QFile::exists(archivio()));

  // The share capital has no typing limit: a value longer than its field stops the save too.
  messages.shown.clear();
  f.linea(4).txtQuant->setText("1");
  // Sixteen characters for a field of fifteen.
  f.txtCapitaleSociale->setText("1234567890123,45");
  drive::click(f.cmdSalva);
  EXPECT_EQ(shownTexts(), std::vector<QString>{MessaggioNumeroTroppoLungo("Capitale sociale")});
  EXPECT_TRUE(sezioneMostrata(1));
  EXPECT_EQ(focused(), f.txtCapitaleSociale);
  EXPECT_FALSE(QFile::exists(archivio()));
}

// Each amount outside the lines that is too long for its field stops the save, named as
// the warning names it, in its own section whichever section was shown.
TEST_F(FattureXMLTest, AnAmountOutsideTheLinesTooLongStopsTheSaveInItsSection) {
  // A pointer to a member picks each amount's field on f, with the name its warning uses and its
  // section.
  const struct {
    Edit *TfrmFattureXML::*campo;
    const char *nome;
    int sezione;
  } casi[] = {{&TfrmFattureXML::txtCapitaleSociale, "Capitale sociale", 1},
              {&TfrmFattureXML::txtImportoBollo, "Importo bollo virtuale", 6},
              {&TfrmFattureXML::txtImportoPagamento, "Importo", 6}};
  apri();
  compila();
  for (const auto &c : casi) {
    SCOPED_TRACE(c.nome);
    Edit *campo = f.*c.campo;
    campo->setText("1234567890123,45");  // sixteen characters for a field of fifteen
    // Section 2 is shown first, so the move to section 1 or 6 is visible.
    f.mostraSezione(2);
    messages.shown.clear();
    drive::click(f.cmdSalva);
    EXPECT_EQ(shownTexts(), std::vector<QString>{MessaggioNumeroTroppoLungo(QString::fromUtf8(c.nome))});
    EXPECT_TRUE(sezioneMostrata(c.sezione));
    EXPECT_EQ(focused(), campo);
    // Clearing the amount again leaves only the next case's field too long.
    campo->setText(QString());
  }
  EXPECT_FALSE(QFile::exists(archivio()));
}

// --- totals on the form --------------------------------------------------------------------

TEST_F(FattureXMLTest, CalcolaWritesTheLinesAndTheTotals) {
  apri();
  compila();
  f.linea(7).txtImponibile->setText("abc");  // a skipped line's old results are emptied
  f.linea(7).txtPrezzoTot->setText("999,00");
  drive::click(f.btnCalcolaTotFattura);
  // A successful calculation shows no message.
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(f.linea(1).txtImponibile->text(), "20,00");
  EXPECT_EQ(f.linea(1).txtPrezzoTot->text(), "24,40");
  EXPECT_EQ(f.linea(7).txtImponibile->text(), "");
  EXPECT_EQ(f.linea(7).txtPrezzoTot->text(), "");
  EXPECT_EQ(f.lblTotFattura->text(), "24,40");
  // The invoice's taxable and tax totals add up the lines: 20,00 and 4,40.
  EXPECT_EQ(f.lblAllImponibile->text(), "20,00");
  EXPECT_EQ(f.lblAllImposta->text(), "4,40");
}

// --- new invoice -----------------------------------------------------------------------------

TEST_F(FattureXMLTest, NewNumbersFromTheStartPlusTheStoredInvoices) {
  struct Case {
    const char *start;  // null: no key
    int count;
    const char *number;
  };
  // The number is the start plus the stored invoices, padded to five digits: 1 + 41 = 42 gives
  // 00042, no key counts as 1, blanks count as 1, and 99999 + 1 shows 00000.
  const Case cases[] = {{nullptr, 0, "00001"}, {"1", 41, "00042"}, {"100", 0, "00100"},
                        {"99999", 1, "00000"}, {"   ", 2, "00003"}};
  apri();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.number);
    QFile::remove(archivio());
    if (c.start) imposta("Numerazione Fatture", "Inizio", QString::fromUtf8(c.start));
    fatture(c.count);
    // Leftovers from the previous case, which New must clear.
    f.txtDenominazioneCliente->setText("Old");
    f.lblPosizione->setText("7");
    drive::click(f.cmdNuovo);
    EXPECT_EQ(f.txtNumero->text(), QString::fromUtf8(c.number));
    EXPECT_EQ(f.txtData->text(), "04/05/2026");
    EXPECT_EQ(f.txtDenominazioneCliente->text(), "");
    EXPECT_EQ(f.lblPosizione->text(), "");
    EXPECT_EQ(focused(), f.txtDenominazioneDitta);
    EXPECT_TRUE(QFile::exists(archivio()));
  }
  EXPECT_TRUE(messages.shown.empty());

  // A partial tail is not counted.
  QFile::remove(archivio());
  imposta("Numerazione Fatture", "Inizio", "1");
  fatture(2);
  QFile file(archivio());
  ASSERT_TRUE(file.open(QIODevice::Append));
  file.write(QByteArray(100, 'x'));
  file.close();
  drive::click(f.cmdNuovo);
  EXPECT_EQ(f.txtNumero->text(), "00003");
}

TEST_F(FattureXMLTest, NewOnAStoredInvoiceLeavesItAndTheSaveAppends) {
  fatture(7);
  const QByteArray seven = bytes();
  apri();
  // Record 7 on screen as if loaded from the list; New must forget that position so the next save
  // appends record 8.
  f.CaricaRecord(LeggiScheda<TFattura>(ArchivioFatture, 7));
  f.lblPosizione->setText("7");
  drive::click(f.cmdNuovo);
  compila();
  drive::click(f.cmdSalva);
  EXPECT_EQ(f.lblPosizione->text(), "8");
  EXPECT_EQ(bytes().left(7 * kSize), seven);
}

TEST_F(FattureXMLTest, NewWithAStartThatIsNoWholeNumberWarnsBeforeBlankingAnything) {
  apri();
  // Text, a negative number and zero are all refused as a start.
  for (const char *inizio : {"12a", "-5", "0"}) {
    SCOPED_TRACE(inizio);
    messages.shown.clear();
    imposta("Numerazione Fatture", "Inizio", inizio);
    f.txtDenominazioneCliente->setText("Bianchi Srl");
    f.lblPosizione->setText("3");
    drive::click(f.cmdNuovo);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
    // The warning quotes the refused start value.
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("\"%1\"").arg(inizio)));
    EXPECT_EQ(f.txtDenominazioneCliente->text(), "Bianchi Srl");
    // The warning comes before any blanking, so the customer and the position stay.
    EXPECT_EQ(f.lblPosizione->text(), "3");
  }
}

TEST_F(FattureXMLTest, NewBlanksTheInvoiceButKeepsIssuerSummaryAmountsAndLinePage) {
  // Rate 1 trims to 4,00, the same as rate 2, so the rate lists offer it once.
  imposta("Aliquote IVA", "Aliquota 1", " 4,00 ");
  imposta("Aliquote IVA", "Aliquota 2", "4,00");
  apri();
  compila();
  // A blank regime is reset to RF01 when the invoice is blanked.
  f.txtRegimeFiscaleDitta->setText("   ");
  f.txtCognomeDitta->setText("Rossi");
  f.txtCausale->setText("Tagliando");
  f.linea(50).txtEsenz->setText("N4");
  f.RepEsigibilita[2]->setText("S - Scissione dei pagamenti");
  f.RepRifeAliquota[0]->setText("Art. 1");
  f.lblFile01->setText("foto.jpg");
  f.repIva[0]->setText("22,00");
  f.txtTotDocumento->setText("24,40");
  f.txtCodFiscTra->setText("RSSMRA");
  f.chkCognomeCliente->setChecked(true);
  f.chkDenominazioneCliente->setChecked(false);
  f.chkCodiceDest->setChecked(true);
  f.chkPecDest->setChecked(false);
  f.mostraSezione(3);
  f.mostraPaginaLinee(4);
  f.lblPosizione->setText("5");
  // AzzeraScheda is called directly, without New's numbering or its reading of the start setting.
  f.AzzeraScheda();

  // Every one of these stored fields is emptied, including the edit inside each rate and
  // chargeability list.
  for (Edit *blank : {f.txtNumero, f.txtData, f.txtDenominazioneCliente, f.txtCausale, f.linea(1).txtQuant,
                      f.linea(1).txtPercIva->edit(), f.linea(50).txtEsenz, f.RepEsigibilita[2]->edit(), f.RepRifeAliquota[0]})
    EXPECT_EQ(blank->text(), "") << blank->objectName().toStdString();
  EXPECT_EQ(f.lblFile01->text(), "");
  EXPECT_EQ(f.lblPosizione->text(), "");
  // The issuer's other fields are kept, and the customer and destination boxes return to their
  // defaults.
  EXPECT_EQ(f.txtRegimeFiscaleDitta->text(), "RF01 - Regime Ordinario");
  EXPECT_EQ(f.txtCognomeDitta->text(), "Rossi");
  EXPECT_TRUE(f.chkDenominazioneCliente->isChecked() && f.chkPecDest->isChecked());
  EXPECT_FALSE(f.chkCognomeCliente->isChecked() || f.chkCodiceDest->isChecked());
  // Not stored, so left as they are: the summary amounts, section 05 and the line page.
  EXPECT_EQ(f.repIva[0]->text(), "22,00");
  EXPECT_EQ(f.txtTotDocumento->text(), "24,40");
  EXPECT_EQ(f.txtCodFiscTra->text(), "RSSMRA");
  EXPECT_EQ(f.lblScorri->text(), "-----  Linee da 31 a 40  -----");
  EXPECT_TRUE(sezioneMostrata(1));
  EXPECT_EQ(focused(), f.txtDenominazioneDitta);
  // The rate lists: the trimmed rates, a repeated one offered once.
  ComboEdit *rate = f.linea(9).txtPercIva;
  ASSERT_EQ(rate->count(), 2);
  EXPECT_EQ(rate->itemText(0), "4,00");
  EXPECT_EQ(rate->itemText(1), "5,00");
}

// --- "Crea file XML" -------------------------------------------------------------------------

TEST_F(FattureXMLTest, CreaXmlIsDisabledByAnyChangeNewAndLoad) {
  apri();
  struct Case {
    const char *what;
    std::function<void(TfrmFattureXML &)> change;
  };
  // Each case changes the invoice a different way: keys, a paste, a write from code, a rate, a
  // box, New and a load.
  const Case cases[] = {
      {"typing", [](TfrmFattureXML &x) { x.mostraSezione(6); drive::type(x.txtCausale, "Tagliando"); }},
      {"a paste", [](TfrmFattureXML &x) { x.mostraSezione(3); drive::paste(x.linea(3).txtDescBene, "Filtro"); }},
      {"a dialog write", [](TfrmFattureXML &x) { x.txtProvDitta->setText("MI - Milano"); }},
      {"a rate", [](TfrmFattureXML &x) { x.linea(5).txtPercIva->setText("10,00"); }},
      {"a check box", [](TfrmFattureXML &x) { x.chkSaldata->setChecked(!x.chkSaldata->isChecked()); }},
      {"New", [](TfrmFattureXML &x) { drive::click(x.cmdNuovo); }},
      {"a load", [](TfrmFattureXML &x) { x.CaricaRecord(TFattura()); }},
  };
  for (const Case &c : cases) {
    f.btnCreaXML->setEnabled(true);  // as the data check leaves it
    c.change(f);
    // Every change disables "Crea file XML" again, so a file is created only from data that passed
    // the check.
    EXPECT_FALSE(f.btnCreaXML->isEnabled()) << c.what;
  }
}

}  // namespace
