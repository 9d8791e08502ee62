// The tyre quote editor: issuer data in the settings file, New and its numbering, the
// save (append then rewrite, what stops it) and browsing with what a load leaves on
// screen; the cases every thirty-line editor shares run here on this family
// (support/EditorTrentaCasi.h).
#include <QFile>

#include "app/TfrmAvvio.h"
#include "dialogs/TfrmNumerazioneDoc.h"
#include "support/EditorTrentaCasi.h"
#include "tyres/RicevutePneFixture.h"

namespace {

// Without a settings file, the issuer fields are empty. Closing writes every issuer key under
// "Ditta Emittente", with the name trimmed ("  Gomme Rossi " to "Gomme Rossi"). The "-" default in
// ReadString tells a missing key from an empty one.
TEST_F(RicevutePneTest, WithoutSettingsTheIssuerIsEmptyAndClosingCreatesTheThirteenKeys) {
  apri();
  EXPECT_EQ(f.windowTitle(), " Velmora - Archivio preventivi per pneumatici");
  for (const auto &k : ChiaviDitta<TfrmRicevutePne>()) EXPECT_EQ(k.shown(f), "") << k.key;
  EXPECT_TRUE(haFuoco(f.txtCliente));
  EXPECT_EQ(f.paginaVisibile(), 1);

  f.txtDitta->setText("  Gomme Rossi ");
  f.close();
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(forms().frmAvvio->isVisible());
  const IniFile ini(programFile(kIniPne));
  for (const auto &k : ChiaviDitta<TfrmRicevutePne>())  // "-" would tell a missing key
    EXPECT_EQ(ini.ReadString("Ditta Emittente", k.key, "-"), QString(k.key) == "Nome" ? "Gomme Rossi" : "") << k.key;
}

// Shown as stored; what a browsed quote brought into the issuer fields is what closing keeps.
TEST_F(RicevutePneTest, ShowReadsTheIssuerAndClosingAfterBrowsingStoresTheQuotesIssuer) {
  // Each key gets "v " plus its own name, so every field shows which key fed it.
  for (const auto &k : ChiaviDitta<TfrmRicevutePne>()) imposta("Ditta Emittente", k.key, QString("v ") + k.key);
  preventivi({{{Q::NumFatt, "1"}, {Q::Ditta, "Altra Ditta"}, {Q::ProvDitta, "mi"}, {Q::PercIva, "10"}}});
  apri();
  for (const auto &k : ChiaviDitta<TfrmRicevutePne>()) EXPECT_EQ(k.shown(f), QString("v ") + k.key);
  // "v Provincia" is not one of the combo's items, so the index is −1 even though the text shows.
  EXPECT_EQ(f.txtProvDitta->itemIndex(), -1);

  // Loading the first quote brings its issuer into the fields. Closing stores those, lower-case
  // "mi" and the empty IBAN included.
  drive::click(f.cmdPrimo);
  f.close();
  const IniFile ini(programFile(kIniPne));
  EXPECT_EQ(ini.ReadString("Ditta Emittente", "Nome", "-"), "Altra Ditta");
  EXPECT_EQ(ini.ReadString("Ditta Emittente", "Provincia", "-"), "mi");
  EXPECT_EQ(ini.ReadString("Ditta Emittente", "Aliquota Iva", "-"), "10");
  EXPECT_EQ(ini.ReadString("Ditta Emittente", "Iban", "-"), "") << "the quote's own empty IBAN";
}

TEST_F(RicevutePneTest, TheNumberingButtonOpensTheDialogOfTheTyreQuotes) {
  QString tag, caption;
  // Registered before the click that opens the modal numbering dialog.
  modal.script<TfrmNumerazioneDoc>([&](TfrmNumerazioneDoc &dialog) {
    tag = dialog.lblMemory->text();
    caption = dialog.windowTitle();
  });
  apri();
  drive::click(f.cmdNumerazione);
  EXPECT_EQ(tag, "preventivi_pneumatici");
  EXPECT_EQ(caption, " Impostazione inizio numerazione preventivi pneumatici");
}

// The first save appends at position 2, after the quote already stored. The second save rewrites
// position 2, and the count stays 2.
TEST_F(RicevutePneTest, SaveAppendsOnceThenRewritesWhatTheControlsShow) {
  preventivi({{{Q::NumFatt, "1"}}});
  apri();
  compila();
  f.txtCliente->setText(QString(60, 'C'));
  f.txtNumFatt->setText("  12 ");
  f.txtData->setText("29/02/2020");
  f.memVeicolo->setText("Autovettura");
  f.linea(7).txtPrezzo->setText("100,00");
  f.linea(7).chkEs->setChecked(true);
  f.linea(7).txtDesc->setText(QString(60, 'd'));
  f.mostraPagina(2);
  drive::click(f.cmdSalva);
  EXPECT_EQ(shownTexts(), std::vector<QString>{kInserita});
  EXPECT_EQ(f.lblPosizione->text(), "2");
  EXPECT_EQ(f.paginaVisibile(), 2) << "the page stays";
  // The screen keeps the untruncated text.
  EXPECT_EQ(f.txtCliente->text(), QString(60, 'C')) << "the screen keeps what it shows";

  const TPreventivoPne stored = preventivo(2);
  EXPECT_EQ(stored.LeggiCampo(Q::Cliente), QString(50, 'C'));
  EXPECT_EQ(stored.LeggiCampo(Q::NumFatt), "12");
  EXPECT_EQ(stored.LeggiCampo(Q::Data), "29/02/2020");
  EXPECT_EQ(stored.LeggiCampo(Q::Veicolo), "Autovettura");
  EXPECT_EQ(stored.LeggiCampo(Q::CampoLinea(Q::Quant, 7)), "1");
  EXPECT_EQ(stored.LeggiCampo(Q::CampoLinea(Q::Importo, 7)), "100,00");
  EXPECT_EQ(stored.LeggiCampo(Q::CampoLinea(Q::Desc, 7)), QString(55, 'd'));
  EXPECT_EQ(stored.LeggiCampo(Q::CampoLinea(Q::Es, 7)), QString::fromUtf8("Sì"));
  EXPECT_EQ(stored.LeggiCampo(Q::CampoLinea(Q::Es, 8)), "No");
  EXPECT_EQ(stored.LeggiCampo(Q::PercIva), "0");
  EXPECT_EQ(stored.LeggiCampo(Q::TotEsente), "100,00");
  EXPECT_EQ(stored.LeggiCampo(Q::TotImponibile), "0,00");
  EXPECT_EQ(stored.LeggiCampo(Q::Saldata), "No");
  // Skips record 1 to reach record 2. Each field is a length byte followed by its text, for
  // example 6 and then "100,00" at offset 4512. The exemption fields lie 3 bytes apart, so Es07 is
  // at 5316 + 6 × 3.
  const QByteArray bytes = FileBytes(archivio()).mid(TPreventivoPne::Size);
  EXPECT_EQ(bytes.mid(4512, 7), QByteArray("\x06" "100,00", 7)) << "Prezzo07";
  EXPECT_EQ(bytes.mid(5316, 3), QByteArray("\x02No", 3)) << "Es01";
  EXPECT_EQ(bytes.mid(5316 + 6 * 3, 3), QByteArray("\x02\x53\xEC", 3)) << "Es07";

  messages.shown.clear();
  f.chkSaldata->setChecked(true);
  drive::click(f.cmdSalva);
  EXPECT_EQ(shownTexts(), std::vector<QString>{kSalvata});
  EXPECT_EQ(preventiviInArchivio(), 2);
  EXPECT_EQ(f.lblPosizione->text(), "2");
  // After the box is ticked, the Saldata field at offset 5723 of record 2 holds the same bytes as
  // the ticked Es07.
  EXPECT_EQ(FileBytes(archivio()).mid(TPreventivoPne::Size + 5723, 3), QByteArray("\x02\x53\xEC", 3));
}

// A value that cannot be read, typed or from the settings file, stops the save where it
// is: the warning names it, its page is shown, it takes the focus; the totals stay empty.
TEST_F(RicevutePneTest, AValueThatIsNoNumberStopsTheSaveAtItsField) {
  struct Case {
    int line;  // 0: the rate
    const char *text, *named;
    int page;
  };
  const Case cases[] = {{0, "abc", "aliquota IVA", 1}, {14, "1,,2", "quantità nella linea 14", 3}};
  for (const Case &k : cases) {
    SCOPED_TRACE(k.text);
    // The rate comes from the settings file, as "22" when a line is under test.
    imposta("Ditta Emittente", "Aliquota Iva", k.line == 0 ? k.text : "22");
    apri();
    compila();
    f.linea(2).txtPrezzo->setText("5");
    if (k.line) {
      f.linea(k.line).txtQuant->setText(k.text);
      f.linea(k.line).txtPrezzo->setText("5");
    }
    messages.shown.clear();
    drive::click(f.cmdSalva);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
    EXPECT_TRUE(messages.shown[0].text.contains(k.named)) << messages.shown[0].text.toStdString();
    EXPECT_TRUE(messages.shown[0].text.contains(QString("\"%1\"").arg(k.text)));
    EXPECT_EQ(f.paginaVisibile(), k.page);
    QWidget *field = k.line ? static_cast<QWidget *>(f.linea(k.line).txtQuant) : f.txtPercIva;
    EXPECT_TRUE(haFuoco(field));
    EXPECT_EQ(f.linea(2).txtImporto->text(), "5,00") << "the lines before are computed";
    EXPECT_EQ(totali(), QStringList({"", "", "", "", ""}));
    EXPECT_FALSE(QFile::exists(archivio()));
    // Closing lets the next case open afresh and read its own settings.
    f.close();
  }
}

TEST_F(RicevutePneTest, BrowsingOverNoneOneAndThreeQuotes) {
  apri();
  // With an empty archive, each of the four arrows shows the same information message.
  for (PictureButton *arrow : {f.cmdPrimo, f.cmdIndietro, f.cmdAvanti, f.cmdUltimo}) drive::click(arrow);
  EXPECT_EQ(shownTexts(), std::vector<QString>(4, BrowseEditor::kArchivioVuoto));
  EXPECT_EQ(messages.shown[0].kind, MessageKind::Information);

  preventivi({{{Q::NumFatt, "1"}}});
  // Back from a new quote loads the first one and drops the typed text.
  f.txtCliente->setText("typed");
  drive::click(f.cmdIndietro);
  EXPECT_EQ(f.lblPosizione->text(), "1") << "previous from a new quote shows the first";
  EXPECT_EQ(f.txtCliente->text(), "");
  drive::click(f.cmdAvanti);
  EXPECT_EQ(f.lblPosizione->text(), "1");

  // The checks show that quote n carries the number n and the issuer "Ditta n".
  QFile::remove(archivio());
  numerati(3);
  messages.shown.clear();
  drive::click(f.cmdUltimo);
  EXPECT_EQ(f.txtNumFatt->text(), "3");
  drive::click(f.cmdIndietro);
  EXPECT_EQ(f.txtDitta->text(), "Ditta 2");
  EXPECT_EQ(f.lblPosizione->text(), "2");
  drive::click(f.cmdPrimo);
  // Back from the first quote stays on it without a message.
  drive::click(f.cmdIndietro);
  EXPECT_EQ(f.lblPosizione->text(), "1");
  EXPECT_TRUE(messages.shown.empty());
}

// A load shows the fields as stored: nothing recomputed or normalised, the page, the
// focus and the hint line kept; a yes/no text that is neither shows its box clear.
TEST_F(RicevutePneTest, ALoadShowsTheStoredTextsAndKeepsPageAndFocus) {
  preventivi({{{Q::NumFatt, " 9 "},
               {Q::CampoLinea(Q::Quant, 12), "2,00"},
               {Q::CampoLinea(Q::Prezzo, 12), "5,5"},
               {Q::CampoLinea(Q::Importo, 12), "1,00"},
               {Q::CampoLinea(Q::Es, 12), QString::fromUtf8("Sì")},
               {Q::CampoLinea(Q::Es, 13), "x"},
               {Q::TotFattura, "999,99"},
               {Q::Saldata, QString::fromUtf8("Sì")},
               {Q::Targa, "AB123CD"}}});
  apri();
  // The page, the focus and the hint are set before the load to show that the load leaves them
  // alone.
  f.mostraPagina(3);
  f.linea(13).chkEs->setChecked(true);
  drive::focus(f.linea(11).txtDesc);
  f.panInfo->setText("hint");
  drive::click(f.cmdPrimo);
  EXPECT_EQ(f.txtNumFatt->text(), "9");
  EXPECT_EQ(f.linea(12).txtQuant->text(), "2,00");
  EXPECT_EQ(f.linea(12).txtPrezzo->text(), "5,5");
  EXPECT_EQ(f.linea(12).txtImporto->text(), "1,00");
  EXPECT_TRUE(f.linea(12).chkEs->isChecked());
  EXPECT_FALSE(f.linea(13).chkEs->isChecked());
  EXPECT_EQ(f.txtTotFattura->text(), "999,99");
  EXPECT_TRUE(f.chkSaldata->isChecked());
  EXPECT_EQ(f.memTarga->text(), "AB123CD");
  EXPECT_EQ(f.paginaVisibile(), 3);
  EXPECT_TRUE(haFuoco(f.linea(11).txtDesc));
  EXPECT_EQ(f.panInfo->text(), "hint");
}

}  // namespace

// The cases every thirty-line editor shares, on this family.
INSTANTIATE_TYPED_TEST_SUITE_P(RicevutePne, EditorTrentaCasi, FamigliaRicevutePne);
// Both shared typed suites run on the tyre quote family.
INSTANTIATE_TYPED_TEST_SUITE_P(RicevutePne, EditorTrentaVista, FamigliaRicevutePne);
