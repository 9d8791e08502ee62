// The 30-line transport document editor: issuer data in Numerazione.ini, New and its
// numbering, Calcola, the save (computation first, checks, append then rewrite) and
// browsing.
#include <QDir>

#include "app/TfrmAvvio.h"
#include "salesdocs/TfrmMenuPreventivi.h"
#include "salesdocs/DDTBreviFixture.h"
#include "salesdocs/TfrmNumerazione_PB.h"

namespace {

const QString kInserita = QString::fromUtf8("La scheda corrente è stata inserita in archivio.");
const QString kSalvata = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");

// The thirteen keys of [Ditta Emittente] and the control each fills.
struct Chiave {
  const char *key;
  QString (*shown)(const TfrmDDTBrevi &);
};
const Chiave kChiavi[] = {
    {"Nome", [](const TfrmDDTBrevi &f) { return f.txtDitta->text(); }},
    {"Indirizzo", [](const TfrmDDTBrevi &f) { return f.txtViaDitta->text(); }},
    {"CAP", [](const TfrmDDTBrevi &f) { return f.txtCapDitta->text(); }},
    {"Comune", [](const TfrmDDTBrevi &f) { return f.txtCittaDitta->text(); }},
    {"Provincia", [](const TfrmDDTBrevi &f) { return f.txtProvDitta->text(); }},
    {"Partita IVA", [](const TfrmDDTBrevi &f) { return f.txtIvaDitta->text(); }},
    {"Codice Fiscale", [](const TfrmDDTBrevi &f) { return f.txtCodFiscDitta->text(); }},
    {"Campo Libero 1", [](const TfrmDDTBrevi &f) { return f.txtLibero01->text(); }},
    {"Campo Libero 2", [](const TfrmDDTBrevi &f) { return f.txtLibero02->text(); }},
    {"Pagamento", [](const TfrmDDTBrevi &f) { return f.txtPagamento->text(); }},
    {"Banca Appoggio", [](const TfrmDDTBrevi &f) { return f.txtBanca->text(); }},
    {"Iban", [](const TfrmDDTBrevi &f) { return f.txtIban->text(); }},
    {"Aliquota Iva", [](const TfrmDDTBrevi &f) { return f.txtPercIva->text(); }},
};

TEST_F(DDTBreviTest, TheMenuOpensTheEditorOnABlankDocumentWithTheStoredIssuer) {
  for (const Chiave &k : kChiavi) imposta("Ditta Emittente", k.key, QString("v ") + k.key);
  imposta("Ditta Emittente", "Provincia", "Milano");
  drive::activate(forms().frmMenuPreventivi);
  drive::click(forms().frmMenuPreventivi->btnDDTBrevi);
  ASSERT_TRUE(f.isVisible());
  EXPECT_EQ(f.windowTitle(), " Velmora - Archivio Documenti di Trasporto");
  for (const Chiave &k : kChiavi)
    EXPECT_EQ(k.shown(f), QString(k.key) == "Provincia" ? "Milano" : QString("v ") + k.key) << k.key;
  EXPECT_EQ(f.txtProvDitta->itemIndex(), -1);
  EXPECT_EQ(f.txtNumFatt->text(), "");
  EXPECT_EQ(f.txtData->text(), "");
  EXPECT_EQ(f.linea(1).txtImporto->text(), "") << "empty, not 0,00";
  EXPECT_EQ(totali(), QStringList({"", "", "", "", ""}));
  EXPECT_EQ(f.paginaVisibile(), 1);
}

TEST_F(DDTBreviTest, ClosingWritesTheThirteenKeysTrimmedAfterBrowsingTheDocumentsIssuer) {
  documenti({{{D::NumFatt, "1"}, {D::Ditta, "Altra Ditta"}, {D::PercIva, "10"}}});
  apri();
  for (const Chiave &k : kChiavi) EXPECT_EQ(k.shown(f), "") << k.key;
  drive::click(f.cmdPrimo);
  f.txtBanca->setText("  Banca Uno  ");
  f.close();
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(forms().frmAvvio->isVisible());
  const IniFile ini(programFile(kIniBrevi));
  EXPECT_EQ(ini.ReadString("Ditta Emittente", "Nome", "-"), "Altra Ditta");
  EXPECT_EQ(ini.ReadString("Ditta Emittente", "Aliquota Iva", "-"), "10");
  EXPECT_EQ(ini.ReadString("Ditta Emittente", "Banca Appoggio", "-"), "Banca Uno");
  for (const Chiave &k : kChiavi) EXPECT_NE(ini.ReadString("Ditta Emittente", k.key, "-"), "-") << k.key;
}

TEST_F(DDTBreviTest, ClosingWithAReadOnlySettingsFileWarnsAndStillShowsTheMainMenu) {
  imposta("Ditta Emittente", "Nome", "Old");
  apri();
  const ReadOnlyFile ini(programFile(kIniBrevi));
  f.txtDitta->setText("New");
  f.close();
  EXPECT_EQ(shownTexts(), std::vector<QString>{TfrmDDTBrevi::Famiglia().impostazioniNonSalvate});
  EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
  EXPECT_TRUE(ini.unchanged());
  EXPECT_TRUE(forms().frmAvvio->isVisible());
}

TEST_F(DDTBreviTest, NewNumbersFromTheStartPlusTheStoredDocumentsAndKeepsTheIssuer) {
  struct Case {
    const char *start;  // null: no key
    int count;
    const char *number;
  };
  const Case cases[] = {{nullptr, 0, "1"}, {"  ", 3, "4"}, {"100", 3, "103"}};
  apri();
  for (const Case &k : cases) {
    SCOPED_TRACE(k.number);
    QFile::remove(archivio());
    if (k.start) imposta("Numerazione DDT Brevi", "Inizio", QString::fromUtf8(k.start));
    numerati(k.count);
    f.txtDitta->setText("Trasporti Rossi");
    f.txtIban->setText("IT60X");
    f.txtPercIva->setText("22");
    f.txtCliente->setText("Old");
    f.mem("memVettore")->setText("Corriere");
    f.linea(17).txtQuant->setText("3");
    f.linea(17).chkEs->setChecked(true);
    f.txtTotFattura->setText("9,00");
    f.chkSaldata->setChecked(true);
    f.lblPosizione->setText("2");
    f.mostraPagina(4);
    drive::click(f.cmdNuovo);
    EXPECT_EQ(f.txtNumFatt->text(), QString::fromUtf8(k.number));
    EXPECT_EQ(f.txtData->text(), "04/05/2026");
    EXPECT_EQ(f.txtDitta->text(), "Trasporti Rossi");
    EXPECT_EQ(f.txtIban->text(), "IT60X");
    EXPECT_EQ(f.txtPercIva->text(), "22");
    EXPECT_EQ(f.txtCliente->text(), "");
    EXPECT_EQ(f.mem("memVettore")->text(), "");
    EXPECT_EQ(f.linea(17).txtQuant->text(), "");
    EXPECT_FALSE(f.linea(17).chkEs->isChecked());
    EXPECT_EQ(f.txtTotFattura->text(), "");
    EXPECT_FALSE(f.chkSaldata->isChecked());
    EXPECT_EQ(f.lblPosizione->text(), "");
    EXPECT_EQ(f.paginaVisibile(), 1);
    EXPECT_TRUE(haFuoco(f.txtCliente));
  }
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DDTBreviTest, NewWithAStartThatIsNoWholeNumberWarnsBeforeClearingAnything) {
  apri();
  imposta("Numerazione DDT Brevi", "Inizio", "12a");
  f.txtCliente->setText("Bianchi");
  f.txtNumFatt->setText("4");
  drive::click(f.cmdNuovo);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
  EXPECT_EQ(messages.shown[0].text, TfrmDDTBrevi::Famiglia().inizioNonValido.arg("12a"));
  EXPECT_EQ(f.txtCliente->text(), "Bianchi");
  EXPECT_EQ(f.txtNumFatt->text(), "4");
}

// The numbering dialog of Numerazione.ini: the tag, the caption, the start shown and
// written under [Numerazione DDT Brevi]; the next New uses it.
TEST_F(DDTBreviTest, TheNumberingButtonSetsTheStartOfTheNextNew) {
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
  numerati(2);
  drive::click(f.cmdNuovo);
  EXPECT_EQ(f.txtNumFatt->text(), "202");
}

TEST_F(DDTBreviTest, TheNumberingDialogServesTheQuotesSeriesAndRefusesAFailedWrite) {
  TfrmNumerazione_PB dialog;
  dialog.lblMemory->setText("preventivi_pb");
  drive::activate(&dialog);
  EXPECT_EQ(dialog.windowTitle(), " Impostazione inizio numerazione");
  EXPECT_EQ(dialog.txtInizio->text(), "1");
  dialog.txtInizio->setText("7");
  {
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

// The computation runs on every click, also when a check then refuses the save; the
// customer speaks first; a date that does not exist is refused.
TEST_F(DDTBreviTest, SaveComputesFirstThenChecksInOrder) {
  const QString data = QString::fromUtf8(
      "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è necessario indicare una data "
      "valida nel formato gg/mm/anno.");
  const QString cliente = QString::fromUtf8(
      "Attenzione: per salvare la scheda è necessario indicare il nome o la ragione sociale del cliente.");
  struct Case {
    const char *cliente, *numero, *data;
    QString warning;
    Edit *TfrmDDTBrevi::*focus;
  };
  const Case cases[] = {
      {"", "", "", cliente, &TfrmDDTBrevi::txtCliente},
      {"   ", "7", "04/05/2026", cliente, &TfrmDDTBrevi::txtCliente},
      {"Bianchi", " ", "", QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare il numero del "
                                             "Documento di Trasporto."),
       &TfrmDDTBrevi::txtNumFatt},
      {"Bianchi", "7", "", QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare la data del "
                                             "Documento di Trasporto."),
       &TfrmDDTBrevi::txtData},
      {"Bianchi", "7", "31/04/2021", data, &TfrmDDTBrevi::txtData},
  };
  apri();
  for (const Case &k : cases) {
    SCOPED_TRACE(k.warning.toStdString());
    messages.shown.clear();
    f.txtCliente->setText(k.cliente);
    f.txtNumFatt->setText(k.numero);
    f.txtData->setText(k.data);
    f.txtPercIva->setText("");
    f.linea(3).txtPrezzo->setText("10");
    f.linea(3).txtQuant->setText("");
    drive::click(f.cmdSalva);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
    EXPECT_EQ(messages.shown[0].text, k.warning);
    EXPECT_TRUE(haFuoco(f.*k.focus));
    EXPECT_EQ(f.linea(3).txtQuant->text(), "1");
    EXPECT_EQ(f.txtPercIva->text(), "0");
    EXPECT_EQ(totali(), QStringList({"10,00", "0,00", "10,00", "0,00", "10,00"}));
  }
  EXPECT_FALSE(QFile::exists(archivio()));
}

TEST_F(DDTBreviTest, SaveAppendsOnceThenRewritesEveryFieldAtItsOffset) {
  documenti({{{D::NumFatt, "1"}}});
  apri();
  compila();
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

// A number is never cut: a price left with thirteen characters stops the save by name.
TEST_F(DDTBreviTest, APriceLongerThanItsFieldStopsTheSaveByName) {
  apri();
  compila();
  drive::focus(f.linea(2).txtPrezzo);
  drive::type(f.linea(2).txtPrezzo, "12345678901");
  drive::focus(f.linea(2).txtPercSconto);
  EXPECT_EQ(f.linea(2).txtPrezzo->text(), "1234567890,00");
  drive::click(f.cmdSalva);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, QString::fromUtf8("Attenzione: il valore del campo \"Prezzo della linea 2\" è "
                                                      "troppo lungo per essere salvato in archivio."));
  EXPECT_TRUE(haFuoco(f.linea(2).txtPrezzo));
  EXPECT_FALSE(QFile::exists(archivio()));
}

// A line cleared after a computation adds nothing: its old amount is not summed.
TEST_F(DDTBreviTest, ASkippedLinesOldAmountIsNotSummed) {
  apri();
  f.txtPercIva->setText("0");
  f.linea(1).txtPrezzo->setText("10");
  f.linea(2).txtPrezzo->setText("7");
  drive::click(f.cmdCalcola);
  EXPECT_EQ(f.txtTotFattura->text(), "17,00");
  f.linea(2).txtQuant->setText("");
  f.linea(2).txtPrezzo->setText("");
  f.linea(2).txtImporto->setText("7,00");
  drive::click(f.cmdCalcola);
  EXPECT_EQ(f.linea(2).txtImporto->text(), "");
  EXPECT_EQ(f.txtTotFattura->text(), "10,00");
}

TEST_F(DDTBreviTest, BrowsingLoadsTheStoredTextsAndKeepsThePage) {
  apri();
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
  drive::click(f.cmdIndietro);
  EXPECT_EQ(f.lblPosizione->text(), "1");
  EXPECT_EQ(f.mem("memPorto")->text(), "");
  drive::click(f.cmdIndietro);
  EXPECT_EQ(f.lblPosizione->text(), "1");
  EXPECT_TRUE(messages.shown.empty());
}

// An archive that cannot be opened: a warning from first and from the save, an error
// from the other arrows and from New; nothing on screen changes.
TEST_F(DDTBreviTest, ArchiveFailuresUseTheBoxOfTheirCommand) {
  ASSERT_TRUE(QDir().mkpath(archivio()));
  apri();
  compila();
  const std::pair<PictureButton *, MessageKind> cases[] = {
      {f.cmdPrimo, MessageKind::Warning}, {f.cmdIndietro, MessageKind::Error}, {f.cmdAvanti, MessageKind::Error},
      {f.cmdUltimo, MessageKind::Error},  {f.cmdSalva, MessageKind::Warning},  {f.cmdNuovo, MessageKind::Error},
  };
  for (const auto &[button, kind] : cases) {
    SCOPED_TRACE(button->objectName().toStdString());
    messages.shown.clear();
    drive::click(button);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, kind);
    EXPECT_EQ(messages.shown[0].text, ArchiveFailureMessage);
    EXPECT_EQ(f.txtCliente->text(), "Bianchi Anna");
  }
}

}  // namespace
