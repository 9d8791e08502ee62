// The 30-line quote editor: what its family table makes of the thirty-line editor (captions,
// the issuer shared with the transport documents, the numbering of the quotes, the save's
// checks and warnings, the vehicle stored with the quote, free number and date, provinces
// upper-cased as typed, the openers with their tags, the article picker of a line, the
// customer finder and the hints).
#include "app/TfrmAvvio.h"
#include "common/ArticoloRecord.h"
#include "common/ClienteRecord.h"
#include "dialogs/TfrmCalendario.h"
#include "registries/TfrmTrovaClienti.h"
#include "registries/TrovaListeFixtures.h"
#include "salesdocs/PreventiviBreviFixture.h"
#include "salesdocs/TfrmDDTBrevi.h"
#include "salesdocs/TfrmImportaMagazzino_PB.h"
#include "salesdocs/TfrmMenuPreventivi.h"
#include "salesdocs/TfrmNumerazione_PB.h"

namespace {

// The save shows the first message for a new quote and the second for one already stored.
const QString kInserita = QString::fromUtf8("La scheda corrente è stata inserita in archivio.");
const QString kSalvata = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");

// The issuer written by the transport documents' editor is the quote editor's too.
TEST_F(PreventiviBreviTest, TheMenuOpensTheQuoteEditorWithTheIssuerOfBothEditors) {
  drive::activate(forms().frmDDTBrevi);
  forms().frmDDTBrevi->txtDitta->setText(" Officina Rossi ");
  forms().frmDDTBrevi->txtPercIva->setText("22");
  forms().frmDDTBrevi->close();
  drive::activate(forms().frmMenuPreventivi);
  drive::click(forms().frmMenuPreventivi->btnPreventiviBrevi);
  ASSERT_TRUE(f.isVisible());
  EXPECT_EQ(f.windowTitle(), " Velmora - Archivio Preventivi");
  EXPECT_EQ(f.txtDitta->text(), "Officina Rossi");
  EXPECT_EQ(f.txtPercIva->text(), "22");
  const std::pair<const char *, const char *> captions[] = {
      {"titNumFatt", "Preventivo n."}, {"titData", "Data emissione:"}, {"titTotFattura", "TOTALE PREVENTIVO:"}};
  for (const auto &[name, caption] : captions)
    EXPECT_EQ(f.findChild<QLabel *>(name)->text(), QString::fromUtf8(caption)) << name;
  EXPECT_EQ(f.chkSaldata->text(), "In sospeso");
  // The vehicle button keeps the object name "cmdDatiComputer" while its caption reads "Dati
  // veicolo".
  EXPECT_EQ(f.cmdDatiBlocco->objectName(), "cmdDatiComputer");
  EXPECT_EQ(f.cmdDatiBlocco->text(), "Dati veicolo");
  EXPECT_EQ(veicolo(), QStringList(6, QString()));
  EXPECT_EQ(f.txtNumFatt->text(), "");
  EXPECT_EQ(totali(), QStringList({"", "", "", "", ""}));
  f.close();
  // Closing the quote editor brings back the start window.
  EXPECT_TRUE(forms().frmAvvio->isVisible());
  EXPECT_EQ(IniFile(programFile(Numerazione::kFileBrevi)).ReadString("Ditta Emittente", "Nome", "-"), "Officina Rossi");
}

// [Numerazione Preventivi Brevi] + the stored quotes; the transport documents' start is not theirs.
TEST_F(PreventiviBreviTest, NewNumbersFromTheQuotesStartPlusTheStoredQuotes) {
  // Start 100 plus 4 stored quotes gives 104, and the transport documents' 500 plays no part. One
  // more save makes the next number 105.
  imposta("Numerazione Preventivi Brevi", "Inizio", "100");
  imposta("Numerazione DDT Brevi", "Inizio", "500");
  numerati(4);
  apri();
  f.mem("memTarga")->setText("AB123CD");
  drive::click(f.cmdNuovo);
  EXPECT_EQ(f.txtNumFatt->text(), "104");
  EXPECT_EQ(f.txtData->text(), "04/05/2026");
  // The plate typed before Nuovo is cleared.
  EXPECT_EQ(veicolo(), QStringList(6, QString())) << "a new quote has no vehicle";
  compila();
  drive::click(f.cmdSalva);
  drive::click(f.cmdNuovo);
  EXPECT_EQ(f.txtNumFatt->text(), "105");

  // A start that is not a number gives one message with "abc" in the family's text. Nuovo then
  // stops without clearing the form.
  imposta("Numerazione Preventivi Brevi", "Inizio", "abc");
  f.txtCliente->setText("Bianchi");
  messages.shown.clear();
  drive::click(f.cmdNuovo);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, TfrmPreventiviBrevi::Famiglia().inizioNonValido.arg("abc"));
  EXPECT_EQ(f.txtCliente->text(), "Bianchi") << "nothing cleared";
}

TEST_F(PreventiviBreviTest, TheNumberingButtonOpensTheQuotesSeries) {
  QString tag, caption;
  // The dialog gets the "preventivi_pb" tag, and Apply writes 40 as the quotes' start in the ini
  // file.
  modal.script<TfrmNumerazione_PB>([&](TfrmNumerazione_PB &dialog) {
    tag = dialog.lblMemory->text();
    caption = dialog.windowTitle();
    dialog.txtInizio->setText("40");
    drive::click(dialog.btnApplica);
  });
  apri();
  drive::click(f.cmdNumerazione);
  EXPECT_EQ(tag, "preventivi_pb");
  EXPECT_EQ(caption, " Impostazione inizio numerazione preventivi");
  EXPECT_EQ(IniFile(programFile(Numerazione::kFileBrevi)).ReadString("Numerazione Preventivi Brevi", "Inizio", "-"), "40");
}

// The computation runs first; then the quote's own warnings in order, each at its field.
TEST_F(PreventiviBreviTest, SaveRefusesAMissingCustomerNumberOrDateAndADateThatDoesNotExist) {
  const QString inesistente = QString::fromUtf8(
      "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è necessario indicare una data "
      "valida nel formato gg/mm/anno.");
  const struct {
    const char *cliente, *numero, *data;
    const char *warning;
    Edit *TfrmPreventiviBrevi::*focus;
  } cases[] = {
      {" ", "", "", "Attenzione: per salvare la scheda è necessario indicare il nome o la ragione sociale del cliente.",
       &TfrmPreventiviBrevi::txtCliente},
      {"Bianchi", "  ", "", "Attenzione: per salvare la scheda è necessario indicare il numero del preventivo.",
       &TfrmPreventiviBrevi::txtNumFatt},
      {"Bianchi", "7", "   ", "Attenzione: per salvare la scheda è necessario indicare la data del preventivo.",
       &TfrmPreventiviBrevi::txtData},
      {"Bianchi", "7", "31/02/2021", nullptr, &TfrmPreventiviBrevi::txtData},
      {"Bianchi", "7", "ieri", nullptr, &TfrmPreventiviBrevi::txtData},
  };
  apri();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.data);
    messages.shown.clear();
    f.txtCliente->setText(c.cliente);
    f.txtNumFatt->setText(c.numero);
    f.txtData->setText(c.data);
    f.linea(2).txtPrezzo->setText("10");
    f.txtPercIva->setText("22");
    drive::click(f.cmdSalva);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
    EXPECT_EQ(messages.shown[0].text, c.warning ? QString::fromUtf8(c.warning) : inesistente);
    // Focus goes to the field the warning names.
    EXPECT_TRUE(haFuoco(f.*c.focus));
    // The totals are computed before the refusal: price 10 at 22% shows 12,20 on each try.
    EXPECT_EQ(f.txtTotFattura->text(), "12,20");
  }
  // No refused save creates the archive.
  EXPECT_FALSE(QFile::exists(archivio()));
}

TEST_F(PreventiviBreviTest, SaveStoresTheQuoteWithItsVehicleThenRewritesIt) {
  // One stored quote means the new one is written as record 2. The checks read the bytes after the
  // first record.
  numerati(1);
  apri();
  compila();
  // The number is free text and is stored as typed, with its length byte 0x10 = 16.
  f.txtNumFatt->setText("preventivo 7 bis");
  const char *const valori[] = {"Autovettura", "Fiat Panda", "ZFA31200000123456", "01/03/2019", "Benzina", "AB123CD"};
  for (std::size_t i = 0; i < 6; ++i) f.mem(TfrmDatiVeicolo::kEtichette[i])->setText(valori[i]);
  f.linea(7).txtQuant->setText("2");
  f.linea(7).txtPrezzo->setText("10");
  f.linea(7).chkEs->setChecked(true);
  f.chkSaldata->setChecked(true);
  drive::click(f.cmdSalva);
  EXPECT_EQ(shownTexts(), std::vector<QString>{kInserita});
  EXPECT_EQ(f.lblPosizione->text(), "2");
  const QByteArray bytes = FileBytes(archivio()).mid(TPreventivoBreve::Size);
  ASSERT_EQ(bytes.size(), 4886);
  EXPECT_EQ(bytes.mid(0, 17), QByteArray("\x10" "preventivo 7 bis"));
  EXPECT_EQ(bytes.mid(820, 12), QByteArray("\x0b" "Autovettura"));
  EXPECT_EQ(bytes.mid(871, 11), QByteArray("\x0a" "Fiat Panda"));
  EXPECT_EQ(bytes.mid(922, 18), QByteArray("\x11" "ZFA31200000123456"));
  EXPECT_EQ(bytes.mid(973, 11), QByteArray("\x0a" "01/03/2019"));
  EXPECT_EQ(bytes.mid(1004, 8), QByteArray("\x07" "Benzina"));
  EXPECT_EQ(bytes.mid(1055, 8), QByteArray("\x07" "AB123CD"));
  EXPECT_EQ(bytes.mid(1086 + 6 * 7, 2), QByteArray("\x01" "2")) << "Quant07";
  // Quantity 2 × price 10 stores "20,00". The exempt line adds no VAT, so the total stored at 4621
  // is also "20,00".
  EXPECT_EQ(bytes.mid(4146 + 6 * 11, 6), QByteArray("\x05" "20,00")) << "Importo07";
  // The exemption box and the pending box are both stored as the same three bytes when checked.
  EXPECT_EQ(bytes.mid(4494, 3), QByteArray("\x02\x53\xEC")) << "Es07";
  EXPECT_EQ(bytes.mid(4621, 6), QByteArray("\x05" "20,00")) << "TotFattura";
  EXPECT_EQ(bytes.mid(4883, 3), QByteArray("\x02\x53\xEC")) << "Saldata";

  messages.shown.clear();
  f.mem("memTarga")->setText("XY987ZW");
  f.chkSaldata->setChecked(false);
  // Saving again rewrites record 2 in place: the "saved" message appears, the count stays 2, the
  // new plate and "No" are stored, and record 1 is untouched.
  drive::click(f.cmdSalva);
  EXPECT_EQ(shownTexts(), std::vector<QString>{kSalvata});
  EXPECT_EQ(schedeInArchivio(), 2);
  const TPreventivoBreve stored = scheda(2);
  EXPECT_EQ(stored.LeggiCampo(P::Targa), "XY987ZW");
  EXPECT_EQ(stored.LeggiCampo(P::Saldata), "No");
  EXPECT_EQ(scheda(1).LeggiCampo(P::NumFatt), "1");
}

// A price of ten digits is shown with its cents and never cut by a key; the save refuses
// it by name instead of storing a cut number.
TEST_F(PreventiviBreviTest, ANumberTooLongForItsFieldIsNeverCut) {
  apri();
  compila();
  Edit *prezzo = f.linea(2).txtPrezzo;
  drive::focus(prezzo);
  drive::type(prezzo, "1234567890");
  drive::focus(f.txtNote);
  // Leaving the field adds the cents, giving 13 characters. The left arrow key does not cut them.
  EXPECT_EQ(prezzo->text(), "1234567890,00");
  drive::focus(prezzo);
  drive::press(prezzo, Qt::Key_Left);
  EXPECT_EQ(prezzo->text(), "1234567890,00");
  // Eleven integer digits cannot fit, so the save names the line's price and writes no file.
  prezzo->setText("12345678901,00");  // set by code: eleven digits in a field of ten
  drive::click(f.cmdSalva);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
  EXPECT_TRUE(messages.shown[0].text.contains("Prezzo della linea 2")) << messages.shown[0].text.toStdString();
  EXPECT_FALSE(QFile::exists(archivio()));

  // Without its decimal zeros the typed price fits, and is stored so.
  prezzo->setText("1234567890,00");
  messages.shown.clear();
  drive::click(f.cmdSalva);
  EXPECT_EQ(shownTexts(), std::vector<QString>{kInserita});
  // The number is stored without its decimal zeros and reloads as "1234567890".
  drive::click(f.cmdPrimo);
  EXPECT_EQ(prezzo->text(), "1234567890");
}

TEST_F(PreventiviBreviTest, BrowsingShowsTheStoredVehicle) {
  // The first quote's vehicle arrives trimmed and "No" leaves the box clear. The second quote has
  // no vehicle, so the labels are emptied rather than kept from the first.
  schede({{{P::NumFatt, "1"}, {P::Veicolo, " Furgone "}, {P::Targa, "AA000AA"}, {P::Saldata, "No"}},
             {{P::NumFatt, "2"}, {P::Saldata, QString::fromUtf8("Sì")}}});
  apri();
  drive::click(f.cmdPrimo);
  EXPECT_EQ(f.lblPosizione->text(), "1");
  EXPECT_EQ(veicolo(), (QStringList{"Furgone", "", "", "", "", "AA000AA"}));
  EXPECT_FALSE(f.chkSaldata->isChecked());
  drive::click(f.cmdAvanti);
  EXPECT_EQ(f.lblPosizione->text(), "2");
  EXPECT_EQ(veicolo(), QStringList(6, QString()));
  EXPECT_TRUE(f.chkSaldata->isChecked());
}

class PreventiviBreviCampiTest : public PreventiviBreviTest {
protected:
  PreventiviBreviCampiTest() { apri(); }
};

// The number and the date take any key (the date is checked when saved, no picker opens);
// tax codes, IBAN and provinces are upper-cased as typed.
TEST_F(PreventiviBreviCampiTest, NumberAndDateAreTypedFreelyCodesAndProvincesUpperCased) {
  int calendari = 0;
  // Counts calendar openings, which must stay at zero.
  modal.script<TfrmCalendario>([&](TfrmCalendario &) { ++calendari; });
  const struct {
    QWidget *field;
    QString typed, shown;
  } cases[] = {
      {f.txtNumFatt, "n. 12/b x", "n. 12/b x"},
      {f.txtNumFatt, QString(35, '7'), QString(30, '7')},
      {f.txtData, "ieri, 3/5", "ieri, 3/5"},
      {f.txtData, QString(25, '1'), QString(20, '1')},
      {f.txtProvCliente, "fc", "FC"},
      {f.txtProvDitta, "mix", "MI"},
      {f.txtCodFiscDitta, "rssmra ", "RSSMRA"},
      {f.txtIban, "it60x", "IT60X"},
      {f.txtIvaCliente, "12a,3", "123"},
      {f.linea(4).txtDesc, QString::fromUtf8("èà&/<>£ ok°"), QString::fromUtf8(" ok°")},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    // Combo fields are checked through their inner Edit, and the others are Edits themselves.
    Edit *edit = qobject_cast<ComboEdit *>(c.field) ? qobject_cast<ComboEdit *>(c.field)->edit()
                                                     : static_cast<Edit *>(c.field);
    edit->setText(QString());
    drive::focus(c.field);
    drive::type(c.field, c.typed);
    EXPECT_EQ(edit->text(), c.shown);
  }
  EXPECT_FALSE(f.txtData->isReadOnly());
  EXPECT_EQ(calendari, 0);
  // The today button writes the fixture clock's date.
  drive::click(f.impOggi);
  EXPECT_EQ(f.txtData->text(), "04/05/2026");
  // The customer's province is upper-cased when left too, the issuer's is not.
  f.txtProvCliente->setText("na");
  f.txtProvDitta->setText("mi");
  drive::focus(f.txtProvCliente);
  drive::focus(f.txtProvDitta);
  drive::focus(f.txtNote);
  EXPECT_EQ(f.txtProvCliente->text(), "NA");
  EXPECT_EQ(f.txtProvDitta->text(), "mi");
}

TEST_F(PreventiviBreviCampiTest, EnterRunsAlongALineToItsExemptionBoxAndStopsThere) {
  // Return walks the line from quantity to the exemption box. On the box it stays put and does not
  // tick it.
  f.mostraPagina(3);
  const LineaTrenta &l = f.linea(12);
  drive::focus(l.txtQuant);
  for (QWidget *next : std::initializer_list<QWidget *>{l.txtCodice, l.txtDesc, l.txtPrezzo, l.txtPercSconto, l.chkEs}) {
    drive::press(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(haFuoco(next)) << next->objectName().toStdString();
  }
  drive::press(l.chkEs, Qt::Key_Return);
  EXPECT_TRUE(haFuoco(l.chkEs));
  EXPECT_FALSE(l.chkEs->isChecked());
  // Outside the lines, Return jumps date to payment, IBAN to notes and notes to issuer.
  drive::focus(f.txtData);
  drive::press(f.txtData, Qt::Key_Return);
  EXPECT_TRUE(haFuoco(f.txtPagamento));
  drive::focus(f.txtIban);
  drive::press(f.txtIban, Qt::Key_Return);
  EXPECT_TRUE(haFuoco(f.txtNote));
  drive::press(f.txtNote, Qt::Key_Return);
  EXPECT_TRUE(haFuoco(f.txtDitta));
}

TEST_F(PreventiviBreviCampiTest, DialogButtonsOpenTheirDialogsWithTheirTags) {
  // Each button opens the named dialog with the tag shown, where an empty tag means none. A line's
  // article picker carries its two-digit line number.
  aperture({
      {f.cmdTrova, "preventivi_pb", "TfrmTrovaPreventivi_PB"},
      {f.cmdSospese, "", "TfrmSospesi_PB"},
      {f.cmdAnteprima, "", "TfrmAnteprimaPrev_PB"},
      {f.cmdStampa, "", "TfrmStampaPrev_PB"},
      {f.cmdPDF, "", "TfrmCrea_PDF_Prev_PB"},
      {f.cmdEsporta, "", "TfrmExpPreventivi_PB"},
      {f.cmdDatiBlocco, "preventivi_pb", "TfrmDatiVeicolo_PB"},
      {f.impCliente, "preventivi_pb", "TfrmTrovaClienti"},
      {f.linea(3).impMag, "pre_art_03", "TfrmImportaMagazzino_PB"},
      {f.btnLogo, "", "TfrmLogo"},
      {f.cmdGuida, "", "TfrmGuida"},
  });
}

// The article of line 7 with its quantity offered: code, description and price of that
// line only.
TEST_F(PreventiviBreviCampiTest, TheArticlePickerFillsOnlyItsLine) {
  using A = ArticoloFields;
  // One article with 10 in stock.
  Accoda(ArchivioMagazzino, std::vector<TArticolo>{Scheda<TArticolo>(
                                {{A::Codice, "FR-01"}, {A::Descrizione, "Pastiglie freno"}, {A::Prezzo, "45,50"},
                                 {A::Giacenza, "10"}, {A::Costo, "20"}, {A::Valore, "200"}})});
  QString tag, quantita;
  modal.script<TfrmImportaMagazzino_PB>([&](TfrmImportaMagazzino_PB &d) {
    tag = d.lblMemory->text();
    quantita = d.txtQuant->text();
    drive::click(d.btnCerca);
    d.lstRecords->setCurrentRow(0);
    d.lstRecordsClick();
    drive::click(d.btnAggiorna);
  });
  f.mostraPagina(2);
  f.linea(7).txtQuant->setText(" 3 ");
  f.linea(7).txtPercSconto->setText("5");
  drive::click(f.linea(7).impMag);
  EXPECT_EQ(tag, "pre_art_07");
  EXPECT_EQ(quantita, "3");
  EXPECT_EQ(QStringList({f.linea(7).txtCodice->text(), f.linea(7).txtDesc->text(), f.linea(7).txtPrezzo->text(),
                         f.linea(7).txtQuant->text(), f.linea(7).txtPercSconto->text()}),
            QStringList({"FR-01", "Pastiglie freno", "45,50", " 3 ", "5"}));
  EXPECT_EQ(f.linea(6).txtCodice->text(), "");
  EXPECT_EQ(LeggiScheda<TArticolo>(ArchivioMagazzino, 1).LeggiCampo(A::Giacenza), "7");
}

// Seven fields of the customer; the vehicle and the references stay as they are.
TEST_F(PreventiviBreviCampiTest, TheCustomerFinderFillsTheCustomerOnly) {
  using C = ClienteFields;
  // The empty first name still leaves a trailing blank after the surname. The customer's plate is
  // not copied.
  AccodaSchede<TCliente>(ArchivioClienti, {{{C::Cognome, "Rossi"},
                                            {C::Nome, ""},
                                            {C::ComuneRes, "Napoli"},
                                            {C::ProvRes, "na"},
                                            {C::PartitaIva, "01234567890"},
                                            {C::Targa, "ZZ999ZZ"}}});
  f.txtRiferimenti->setText("rif");
  f.txtViaCliente->setText("old");
  f.mem("memTarga")->setText("AB123CD");
  scegliPrimoCliente("preventivi_pb");
  // The street is overwritten with the customer's empty one, and the province is copied as stored,
  // lower case. References and plate keep the form's values.
  EXPECT_EQ(QStringList({f.txtCliente->text(), f.txtViaCliente->text(), f.txtCittaCliente->text(),
                         f.txtProvCliente->text(), f.txtIvaCliente->text(), f.txtRiferimenti->text(),
                         f.mem("memTarga")->text()}),
            QStringList({"Rossi ", "", "Napoli", "na", "01234567890", "rif", "AB123CD"}));
}

TEST_F(PreventiviBreviCampiTest, HintsSayWhatEachControlDoes) {
  // Each control's hint must equal the text paired with it.
  suggerimenti({
      {f.cmdNuovo, "Predispone la schermata per l'emissione di un nuovo preventivo."},
      {f.cmdSalva, "Salva o aggiorna il preventivo corrente."},
      {f.cmdTrova, "Trova un preventivo in archivio."},
      {f.cmdSospese, "Visualizza il riepilogo dei preventivi in sospeso."},
      {f.cmdAnteprima, "Visualizza l'anteprima di stampa del preventivo corrente."},
      {f.cmdStampa, "Stampa il preventivo corrente."},
      {f.cmdPDF, "Esporta il preventivo corrente in formato PDF."},
      {f.cmdPrimo, "Visualizza il primo preventivo in archivio."},
      {f.cmdIndietro, "Visualizza il preventivo precedente in archivio."},
      {f.cmdAvanti, "Visualizza il preventivo successivo in archivio."},
      {f.cmdUltimo, "Visualizza l'ultimo preventivo in archivio."},
      {f.cmdNumerazione, "Imposta il numero iniziale per la numerazione dei preventivi."},
      {f.cmdEsporta, "Esporta i preventivi in archivio in un file di Microsoft Excel."},
      {f.cmdDatiBlocco, "Apri la finestra per l'inserimento dei dati del veicolo."},
      {f.chkSaldata, "Contrassegna come preventivo in sospeso."},
      {f.impCliente, "Importa i dati del cliente e del veicolo dall'archivio anagrafico."},
      {f.linea(14).chkEs, "Contrassegna come articolo esente da IVA."},
  });
}

}  // namespace
