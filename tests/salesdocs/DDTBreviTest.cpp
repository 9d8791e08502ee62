// The 30-line transport document editor: issuer data in Numerazione.ini, New and its
// numbering, Calcola, the save (append then rewrite, what stops it) and browsing; the
// cases every thirty-line editor shares run here on this family (support/EditorTrentaCasi.h).
#include <QFile>

#include "app/TfrmAvvio.h"
#include "salesdocs/TfrmMenuPreventivi.h"
#include "salesdocs/DDTBreviFixture.h"
#include "salesdocs/PreventiviBreviFixture.h"
#include "salesdocs/TfrmNumerazione_PB.h"
#include "support/EditorTrentaCasi.h"

namespace {

// Each issuer key gets a distinct value "v <key>", so a key shown in the wrong field fails.
// Provincia gets a real name, which shows as text while the list index stays -1.
TEST_F(DDTBreviTest, TheMenuOpensTheEditorOnABlankDocumentWithTheStoredIssuer) {
  for (const auto &k : ChiaviDitta<TfrmDDTBrevi>()) imposta("Ditta Emittente", k.key, QString("v ") + k.key);
  imposta("Ditta Emittente", "Provincia", "Milano");
  drive::activate(forms().frmMenuPreventivi);
  drive::click(forms().frmMenuPreventivi->btnDDTBrevi);
  ASSERT_TRUE(f.isVisible());
  EXPECT_EQ(f.windowTitle(), " Velmora - Archivio Documenti di Trasporto");
  for (const auto &k : ChiaviDitta<TfrmDDTBrevi>())
    EXPECT_EQ(k.shown(f), QString(k.key) == "Provincia" ? "Milano" : QString("v ") + k.key) << k.key;
  EXPECT_EQ(f.txtProvDitta->itemIndex(), -1);
  EXPECT_EQ(f.txtNumFatt->text(), "");
  EXPECT_EQ(f.txtData->text(), "");
  EXPECT_EQ(f.linea(1).txtImporto->text(), "") << "empty, not 0,00";
  EXPECT_EQ(totali(), QStringList({"", "", "", "", ""}));
  EXPECT_EQ(f.paginaVisibile(), 1);
}

// A freshly opened editor shows no issuer until a document is browsed. After that, closing writes
// the document's issuer name and VAT rate to Numerazione.ini, along with the bank typed
// afterwards, trimmed.
TEST_F(DDTBreviTest, ClosingWritesTheThirteenKeysTrimmedAfterBrowsingTheDocumentsIssuer) {
  documenti({{{D::NumFatt, "1"}, {D::Ditta, "Altra Ditta"}, {D::PercIva, "10"}}});
  apri();
  for (const auto &k : ChiaviDitta<TfrmDDTBrevi>()) EXPECT_EQ(k.shown(f), "") << k.key;
  drive::click(f.cmdPrimo);
  f.txtBanca->setText("  Banca Uno  ");
  f.close();
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(forms().frmAvvio->isVisible());
  const IniFile ini(programFile(kIniBrevi));
  EXPECT_EQ(ini.ReadString("Ditta Emittente", "Nome", "-"), "Altra Ditta");
  EXPECT_EQ(ini.ReadString("Ditta Emittente", "Aliquota Iva", "-"), "10");
  EXPECT_EQ(ini.ReadString("Ditta Emittente", "Banca Appoggio", "-"), "Banca Uno");
  // Every issuer key is present in the file after closing.
  for (const auto &k : ChiaviDitta<TfrmDDTBrevi>()) EXPECT_NE(ini.ReadString("Ditta Emittente", k.key, "-"), "-") << k.key;
}

// The numbering dialog of Numerazione.ini: the tag, the caption, the start shown and
// written under [Numerazione DDT Brevi]; the next New uses it.
TEST_F(DDTBreviTest, TheNumberingButtonSetsTheStartOfTheNextNew) {
  // The start of 50 is stored beforehand so the dialog has to read it, not a default.
  imposta("Numerazione DDT Brevi", "Inizio", "50");
  QString tag, caption, shown;
  modal.script<TfrmNumerazione_PB>([&](TfrmNumerazione_PB &dialog) {
    tag = dialog.lblMemory->text();
    caption = dialog.windowTitle();
    shown = dialog.txtInizio->text();
    dialog.txtInizio->setText(" 200 ");
    drive::click(dialog.btnApplica);
  });
  apri();
  drive::click(f.cmdNumerazione);
  EXPECT_EQ(tag, "ddt_pb");
  EXPECT_EQ(caption, " Impostazione inizio numerazione DDT");
  EXPECT_EQ(shown, "50");
  EXPECT_EQ(IniFile(programFile(kIniBrevi)).ReadString("Numerazione DDT Brevi", "Inizio", "-"), "200");
  EXPECT_EQ(f.txtNumFatt->text(), "") << "nothing on screen changes";
  // After numerati(2), New proposes 202, which is the new start 200 plus 2.
  numerati(2);
  drive::click(f.cmdNuovo);
  EXPECT_EQ(f.txtNumFatt->text(), "202");
}

// With the tag "preventivi_pb", the dialog drops " DDT" from its caption, shows 1 when the key is
// absent, and writes under [Numerazione Preventivi Brevi].
TEST_F(DDTBreviTest, TheNumberingDialogServesTheQuotesSeriesAndRefusesAFailedWrite) {
  TfrmNumerazione_PB dialog;
  dialog.lblMemory->setText("preventivi_pb");
  drive::activate(&dialog);
  EXPECT_EQ(dialog.windowTitle(), " Impostazione inizio numerazione");
  EXPECT_EQ(dialog.txtInizio->text(), "1");
  dialog.txtInizio->setText("7");
  {
    // The failure is scoped to the first click, so the second click on the still-open dialog
    // writes normally.
    const FileWritesFail fail;
    drive::click(dialog.btnApplica);
  }
  EXPECT_EQ(shownTexts(), std::vector<QString>{TfrmNumerazione_PB::kNonSalvato});
  EXPECT_TRUE(dialog.isVisible()) << "stays open";
  messages.shown.clear();
  drive::click(dialog.btnApplica);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(IniFile(programFile(kIniBrevi)).ReadString("Numerazione Preventivi Brevi", "Inizio", "-"), "7");
}

// With one document already stored, the save appends this one as record 2. A second save rewrites
// it in place and leaves the count at 2.
TEST_F(DDTBreviTest, SaveAppendsOnceThenRewritesEveryFieldAtItsOffset) {
  documenti({{{D::NumFatt, "1"}}});
  apri();
  compila();
  // The 60-character customer is stored as 50 characters, and the number "  12 " is stored
  // trimmed.
  f.txtCliente->setText(QString(60, 'C'));
  f.txtNumFatt->setText("  12 ");
  f.txtData->setText("29/02/2020");
  f.mem("memVettore")->setText("Corriere Espresso");
  f.mem("memPorto")->setText("Franco");
  f.txtPercIva->setText("22");
  f.linea(7).txtPrezzo->setText("100,00");
  f.linea(7).chkEs->setChecked(true);
  f.linea(30).txtQuant->setText("2");
  f.linea(30).txtPrezzo->setText("5");
  f.mostraPagina(2);
  drive::click(f.cmdSalva);
  EXPECT_EQ(shownTexts(), std::vector<QString>{kInserita});
  EXPECT_EQ(f.lblPosizione->text(), "2");
  EXPECT_EQ(f.paginaVisibile(), 2) << "the page stays";

  const TDDTBreve stored = documento(2);
  EXPECT_EQ(stored.LeggiCampo(D::Cliente), QString(50, 'C'));
  EXPECT_EQ(stored.LeggiCampo(D::NumFatt), "12");
  EXPECT_EQ(stored.LeggiCampo(D::Vettore), "Corriere Espresso");
  EXPECT_EQ(stored.LeggiCampo(D::CampoLinea(trenta::Importo, 7)), "100,00");
  EXPECT_EQ(stored.LeggiCampo(D::CampoLinea(trenta::Importo, 30)), "10,00");
  EXPECT_EQ(stored.LeggiCampo(D::TotImponibile), "10,00");
  EXPECT_EQ(stored.LeggiCampo(D::TotEsente), "100,00");
  EXPECT_EQ(stored.LeggiCampo(D::TotFattura), "112,20");
  // The second record starts after TDDTBreve::Size bytes and is 4957 bytes long. Saldata's 3 bytes
  // at 4954 close it.
  const QByteArray bytes = FileBytes(archivio()).mid(TDDTBreve::Size);
  ASSERT_EQ(bytes.size(), 4957);
  EXPECT_EQ(bytes.mid(820, 18), QByteArray("\x11" "Corriere Espresso", 18)) << "Vettore";
  EXPECT_EQ(bytes.mid(1126, 7), QByteArray("\x06" "Franco", 7)) << "Porto";
  EXPECT_EQ(bytes.mid(1157 + 29 * 7, 2), QByteArray("\x01" "2", 2)) << "Quant30";
  EXPECT_EQ(bytes.mid(3677 + 6 * 11, 7), QByteArray("\x06" "100,00", 7)) << "Prezzo07";
  EXPECT_EQ(bytes.mid(4547, 3), QByteArray("\x02No", 3)) << "Es01";
  EXPECT_EQ(bytes.mid(4565, 3), QByteArray("\x02\x53\xEC", 3)) << "Es07";
  EXPECT_EQ(bytes.mid(4648, 3), QByteArray("\x02" "22", 3)) << "PercIva";
  EXPECT_EQ(bytes.mid(4954, 3), QByteArray("\x02No", 3)) << "Saldata";

  messages.shown.clear();
  f.chkSaldata->setChecked(true);
  drive::click(f.cmdSalva);
  EXPECT_EQ(shownTexts(), std::vector<QString>{kSalvata});
  EXPECT_EQ(documentiInArchivio(), 2);
  EXPECT_EQ(FileBytes(archivio()).mid(TDDTBreve::Size + 4954, 3), QByteArray("\x02\x53\xEC", 3));
}

// A value that cannot be read stops Calcola and the save at its field: its page shown,
// the lines before computed, the totals empty, nothing written.
TEST_F(DDTBreviTest, AValueThatIsNoNumberStopsTheSaveAtItsLine) {
  apri();
  compila();
  f.txtPercIva->setText("22");
  f.linea(1).txtPrezzo->setText("10");
  f.linea(2).txtQuant->setText("2");
  f.linea(2).txtPrezzo->setText("5");
  f.linea(3).txtQuant->setText("1,,2");
  f.linea(3).txtPrezzo->setText("4");
  drive::click(f.cmdSalva);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
  EXPECT_TRUE(messages.shown[0].text.contains(QString::fromUtf8("quantità nella linea 3")))
      << messages.shown[0].text.toStdString();
  EXPECT_TRUE(haFuoco(f.linea(3).txtQuant));
  EXPECT_EQ(f.linea(1).txtImporto->text(), "10,00");
  EXPECT_EQ(f.linea(2).txtImporto->text(), "10,00");
  EXPECT_EQ(totali(), QStringList({"", "", "", "", ""}));
  EXPECT_FALSE(QFile::exists(archivio()));

  // Fixed on page 4 too: the field is shown where it is.
  f.linea(3).txtQuant->setText("1");
  f.linea(18).txtPercSconto->setText("x");
  f.linea(18).txtPrezzo->setText("1");
  messages.shown.clear();
  drive::click(f.cmdCalcola);
  EXPECT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(f.paginaVisibile(), 4);
  EXPECT_TRUE(haFuoco(f.linea(18).txtPercSconto));
}

// A line cleared after a computation adds nothing: its old amount is not summed.
TEST_F(DDTBreviTest, ASkippedLinesOldAmountIsNotSummed) {
  apri();
  // A rate of 0 makes the total equal the sum of the lines: 10 + 7 = 17,00.
  f.txtPercIva->setText("0");
  f.linea(1).txtPrezzo->setText("10");
  f.linea(2).txtPrezzo->setText("7");
  drive::click(f.cmdCalcola);
  EXPECT_EQ(f.txtTotFattura->text(), "17,00");
  f.linea(2).txtQuant->setText("");
  f.linea(2).txtPrezzo->setText("");
  // The amount left behind on a line with no quantity and no price is cleared by Calcola and not
  // added, so the total drops to 10,00.
  f.linea(2).txtImporto->setText("7,00");
  drive::click(f.cmdCalcola);
  EXPECT_EQ(f.linea(2).txtImporto->text(), "");
  EXPECT_EQ(f.txtTotFattura->text(), "10,00");
}

TEST_F(DDTBreviTest, BrowsingLoadsTheStoredTextsAndKeepsThePage) {
  apri();
  // On an empty archive, each arrow shows kArchivioVuoto once, four messages in all.
  for (PictureButton *arrow : {f.cmdPrimo, f.cmdIndietro, f.cmdAvanti, f.cmdUltimo}) drive::click(arrow);
  EXPECT_EQ(shownTexts(), std::vector<QString>(4, BrowseEditor::kArchivioVuoto));

  documenti({{{D::NumFatt, "1"}},
             {{D::NumFatt, " 2 "},
              {D::Porto, "Assegnato"},
              {D::CampoLinea(trenta::Quant, 12), "2,00"},
              {D::CampoLinea(trenta::Importo, 12), "1,00"},
              {D::CampoLinea(trenta::Es, 12), QString::fromUtf8("Sì")},
              {D::CampoLinea(trenta::Es, 13), "x"},
              {D::TotFattura, "999,99"},
              {D::Saldata, QString::fromUtf8("Sì")}}});
  messages.shown.clear();
  f.mostraPagina(3);
  f.linea(13).chkEs->setChecked(true);
  drive::click(f.cmdUltimo);
  EXPECT_EQ(f.lblPosizione->text(), "2");
  EXPECT_EQ(f.txtNumFatt->text(), "2");
  EXPECT_EQ(f.mem("memPorto")->text(), "Assegnato");
  EXPECT_EQ(f.linea(12).txtQuant->text(), "2,00");
  EXPECT_EQ(f.linea(12).txtImporto->text(), "1,00");
  EXPECT_TRUE(f.linea(12).chkEs->isChecked());
  EXPECT_FALSE(f.linea(13).chkEs->isChecked()) << "another text shows the box clear";
  EXPECT_EQ(f.txtTotFattura->text(), "999,99");
  EXPECT_TRUE(f.chkSaldata->isChecked());
  EXPECT_EQ(f.paginaVisibile(), 3);
  // Going back to record 1 also replaces the loaded "Assegnato" with that record's empty Porto. At
  // record 1, Indietro stays put without a message.
  drive::click(f.cmdIndietro);
  EXPECT_EQ(f.lblPosizione->text(), "1");
  EXPECT_EQ(f.mem("memPorto")->text(), "");
  drive::click(f.cmdIndietro);
  EXPECT_EQ(f.lblPosizione->text(), "1");
  EXPECT_TRUE(messages.shown.empty());
}

}  // namespace

// The cases every thirty-line editor shares, on this family.
INSTANTIATE_TYPED_TEST_SUITE_P(DDTBrevi, EditorTrentaCasi, FamigliaDDTBrevi);
// A second shared suite runs on the same family traits.
INSTANTIATE_TYPED_TEST_SUITE_P(DDTBrevi, EditorTrentaVista, FamigliaDDTBrevi);
// The 30-line quotes share this program: their cases run here, where the header is included.
INSTANTIATE_TYPED_TEST_SUITE_P(PreventiviBrevi, EditorTrentaVista, FamigliaPreventiviBrevi);
