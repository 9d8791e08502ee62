// Entry in the work-sheet editor: the Enter chains, upper-casing, the description
// filter, the stamps, the exit rules of the numbers, and the two dialogs that write into
// the sheet (customer find, attachments).
#include "LavoroFixtures.h"
#include "common/ClienteRecord.h"
#include "engines/TfrmAllegaCartella.h"
#include "registries/TfrmTrovaClienti.h"
#include "ui/FocusRect.h"

namespace {

using C = ClienteFields;

// The 32 header fields in Enter order, with combo fields listed under their combo's name.
TEST_F(LavoroTest, EnterWalksTheHeaderChainAndComesBack) {
  const QStringList chain = {
      "txtNumScheda",   "txtData",        "txtPagamento",   "txtCliente",         "txtCodFisc",
      "txtRecapito",    "txtIndirizzoRes", "txtDataAccetta", "txtOraAccetta",      "txtLuogo",
      "txtMeccanico",   "txtAnomalie",    "txtControlli",   "txtLavori",          "txtRicambi",
      "txtRaccomandazioni", "txtStato",   "txtAnnotazioni", "txtFattura",         "txtTotFattura",
      "txtDataRiconsegna", "txtOraRiconsegna", "txtVeicolo", "txtMarca",          "txtColore",
      "txtImmatricolazione", "txtAlimentazione", "txtTarga", "txtCarburante",     "txtKm",
      "txtTagliando",   "txtOlio"};
  ASSERT_EQ(chain.size(), 32);
  drive::focus(f.txtNumScheda);
  // The focus lands on a combo's inner edit, so the name of the parent ComboEdit is used instead.
  const auto name = [](QWidget *w) {
    // A combo's edit stands for its combo.
    QWidget *named = qobject_cast<ComboEdit *>(w->parentWidget()) ? w->parentWidget() : w;
    return named->objectName();
  };
  for (int step = 1; step <= 32; ++step) {
    SCOPED_TRACE(step);
    QWidget *at = focused();
    // Step 1 expects the first name and step 32 the last.
    ASSERT_EQ(name(at), chain[(step - 1) % 32]);
    // Only the focused field shows its rectangle.
    const QList<FocusRect *> shown = [&] {
      QList<FocusRect *> visible;
      for (FocusRect *r : f.findChildren<FocusRect *>())
        if (r->isVisible()) visible << r;
      return visible;
    }();
    ASSERT_EQ(shown.size(), 1);
    // The rectangle is named "eff" plus the field name without "txt": txtMarca goes with effMarca.
    EXPECT_EQ(shown[0]->objectName(), "eff" + name(at).mid(3));
    drive::press(at, Qt::Key_Return);
  }
  // The 32nd Return wraps round to the first field.
  EXPECT_EQ(name(focused()), "txtNumScheda");
}

TEST_F(LavoroTest, EnterStaysInTheLine) {
  drive::click(f.btnDettagli);
  // Return moves within one line: from quantity to code, then to description, price, discount and
  // the line's check box.
  const struct {
    Edit *from;
    QWidget *to;
  } steps[] = {{f.txtQuant[19], f.txtCodice[19]},      {f.txtCodice[6], f.txtDescrizione[6]},
               {f.txtDescrizione[6], f.txtPrezzo[6]}, {f.txtPrezzo[6], f.txtPercSconto[6]},
               {f.txtPercSconto[6], f.chkEs[6]}};
  for (const auto &s : steps) {
    SCOPED_TRACE(s.from->objectName().toStdString());
    drive::focus(s.from);
    drive::press(s.from, Qt::Key_Return);
    EXPECT_EQ(focused(), s.to);
  }
  drive::focus(f.txtPercSconto[6]);
  EXPECT_EQ(f.findChildren<FocusRect *>("effPercSconto07").size(), 0);
}

TEST_F(LavoroTest, TaxCodeAndPlateAreUpperCasedAsTyped) {
  drive::focus(f.txtTarga);
  // The space is dropped and the letters are upper-cased: "ab 12" becomes "AB12".
  drive::type(f.txtTarga, "ab 12");
  EXPECT_EQ(f.txtTarga->text(), "AB12");
  drive::focus(f.txtCodFisc);
  // The plain letters are upper-cased and the accented one is kept as typed: "rssè" becomes
  // "RSSè".
  drive::type(f.txtCodFisc, QString::fromUtf8("rssè"));
  EXPECT_EQ(f.txtCodFisc->text(), QString::fromUtf8("RSSè"));
}

TEST_F(LavoroTest, DescriptionsRefuseTheForbiddenCharactersWhenTyped) {
  drive::click(f.btnDettagli);
  Edit *d = f.txtDescrizione[2];
  drive::focus(d);
  // "è" and "&" are refused while the spaces around them stay, leaving three spaces between "Olio"
  // and "5W°€". "°" and "€" are accepted.
  drive::type(d, QString::fromUtf8("Olio è & 5W°€"));
  EXPECT_EQ(d->text(), QString::fromUtf8("Olio   5W°€"));
  d->setText("");
  // A paste without refused characters goes in unchanged.
  drive::paste(d, QString::fromUtf8("Pasta 5W° €"));
  EXPECT_EQ(d->text(), QString::fromUtf8("Pasta 5W° €"));
  // The header fields take any character.
  drive::focus(f.txtAnomalie);
  drive::type(f.txtAnomalie, QString::fromUtf8("è&/<>"));
  EXPECT_EQ(f.txtAnomalie->text(), QString::fromUtf8("è&/<>"));
}

TEST_F(LavoroTest, StampsWriteTodayOrTheTimeWithoutMovingTheFocus) {
  drive::focus(f.txtMeccanico);
  // An old date is set to show that the stamp overwrites a filled field.
  f.txtData->setText("01/01/1999");
  for (PictureButton *stamp : {f.impData, f.impDataAccetta, f.impDataRiconsegna, f.impOraAccetta,
                               f.impOraRiconsegna})
    drive::click(stamp);
  EXPECT_EQ(f.txtData->text(), "05/03/2020");
  EXPECT_EQ(f.txtDataAccetta->text(), "05/03/2020");
  EXPECT_EQ(f.txtDataRiconsegna->text(), "05/03/2020");
  EXPECT_EQ(f.txtOraAccetta->text(), "09:05");
  EXPECT_EQ(f.txtOraRiconsegna->text(), "09:05");
  EXPECT_EQ(focused(), f.txtMeccanico);
}

TEST_F(LavoroTest, NumbersAreNormalisedWhenTheFieldIsLeft) {
  drive::click(f.btnDettagli);
  enum Kind { Quant, Sconto, Prezzo, Totale };
  // Quantity, discount and total round to two decimals ("0,125" gives "0,13"), while price keeps
  // up to four ("12,34567" gives "12,3457"). Malformed numbers give "0,00". An empty field stays
  // empty, except the total, which becomes "0,00".
  const struct {
    Kind kind;
    const char *typed;  // pasted when it holds characters the keys refuse
    const char *shown;
  } cases[] = {
      {Quant, "3", "3,00"},         {Quant, "2,5", "2,50"},      {Quant, "0,125", "0,13"},
      {Quant, "007", "7,00"},       {Quant, "12,", "12,00"},     {Quant, ",5", "0,50"},
      {Quant, "123456", "123456,00"}, {Sconto, "33,333", "33,33"}, {Sconto, "10", "10,00"},
      {Prezzo, "12,34567", "12,3457"}, {Prezzo, "5,125", "5,125"}, {Prezzo, "7", "7,00"},
      {Totale, "1500", "1500,00"},  {Totale, "99,9", "99,90"},   {Quant, ",", "0,00"},
      {Prezzo, "1,2,3", "0,00"},    {Totale, ",,", "0,00"},      {Quant, "", ""},
      {Prezzo, "", ""},             {Sconto, "", ""},            {Totale, "", "0,00"},
      {Quant, "ab", ""},            {Quant, "  ", ""},           {Totale, "  ", "0,00"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " kind " + std::to_string(c.kind));
    Edit *field = c.kind == Quant ? f.txtQuant[4] : c.kind == Sconto ? f.txtPercSconto[4]
                : c.kind == Prezzo ? f.txtPrezzo[4] : f.txtTotFattura;
    // The total is a header field, so the detail panel is closed for it and opened for the line
    // fields.
    if (c.kind == Totale) drive::click(f.btnChiudi);
    else if (!f.panDettagli->isVisible()) drive::click(f.btnDettagli);
    field->setText("");
    drive::focus(field);
    // Text with leading or trailing blanks is pasted and the rest is typed, so "ab" meets the key
    // filter and leaves the quantity empty.
    if (QString(c.typed).trimmed() == c.typed) drive::type(field, c.typed);
    else drive::paste(field, c.typed);
    // Tab leaves the field, which runs its exit rule.
    drive::press(field, Qt::Key_Tab);
    EXPECT_NE(focused(), field);
    EXPECT_EQ(field->text(), c.shown);
  }
  // Nothing is computed: the total keeps what was typed.
  EXPECT_EQ(f.txtTotFattura->text(), "0,00");
}

TEST_F(LavoroTest, CustomerFindWritesItsTenControlsOnly) {
  TCliente cliente;
  // Fourteen customer fields are filled; the expected map below lists the ten controls that
  // change.
  const std::pair<C::Campo, const char *> values[] = {
      {C::Cognome, "Rossi"},        {C::Nome, "Mario"},          {C::Recapito, "333 1234567"},
      {C::IndirizzoRes, "Via Po 1"}, {C::ComuneRes, "Torino"},   {C::CodFisc, "RSSMRA80A01H501U"},
      {C::Veicolo, "Auto"},         {C::Marca, "Fiat Panda"},    {C::Telaio, "ZFA123"},
      {C::Immatricolazione, "2015"}, {C::Alimentazione, "Benzina"}, {C::Targa, "AB123CD"},
      {C::Note, "non copiare"},     {C::Email, "m@r.it"}};
  for (const auto &[field, text] : values) cliente.ScriviCampo(field, text);
  Accoda(ArchivioClienti, std::vector<TCliente>{cliente});
  // Position and number are set beforehand, so Changed would catch them if the import touched
  // them.
  f.lblPosizione->setText("3");
  f.txtNumScheda->setText("9");
  const auto before = Controls(&f);
  QString tag;
  modal.script<TfrmTrovaClienti>([&](TfrmTrovaClienti &d) {
    tag = d.lblMemory->text();
    drive::click(d.btnCerca);
    // Double-clicking the first row imports that customer.
    DoubleClick(d.lstRecords, 0);
  });
  drive::click(f.cmdImporta);
  EXPECT_EQ(tag, "lavoro");
  // Surname and name are joined with a space, and so are address and town. The customer's Telaio
  // goes into txtColore, while Note and Email are not copied.
  const std::map<QString, QString> expected = {
      {"txtCliente", "Rossi Mario"},   {"txtIndirizzoRes", "Via Po 1 Torino"},
      {"txtRecapito", "333 1234567"},  {"txtCodFisc", "RSSMRA80A01H501U"},
      {"txtVeicolo", "Auto"},          {"txtMarca", "Fiat Panda"},
      {"txtColore", "ZFA123"},         {"txtImmatricolazione", "2015"},
      {"txtAlimentazione", "Benzina"}, {"txtTarga", "AB123CD"}};
  // Changed maps each control whose text differs between the two snapshots.
  EXPECT_EQ(Changed(before, Controls(&f)), expected);
}

TEST_F(LavoroTest, AttachmentsGoThroughTheDialogAndRoundTrip) {
  // The required fields are filled so that the save below succeeds.
  compilaObbligatori();
  f.lblFile01->setText("perizia.pdf");
  f.lblDesc01->setText("Perizia");
  drive::click(f.btnDettagli);
  QString prefilled;
  modal.script<TfrmAllegaCartella>([&](TfrmAllegaCartella &d) {
    // The dialog opens with the sheet's current attachment in its first entry.
    prefilled = d.allegati[0].txtFile->text() + "|" + d.allegati[0].txtDesc->text();
    d.allegati[2].txtDesc->setText(" Foto ");
    d.allegati[2].txtFile->setText("foto.jpg");
    drive::click(d.btnApplica);
  });
  drive::click(f.cmdAllega);
  EXPECT_EQ(prefilled, "perizia.pdf|Perizia");
  EXPECT_TRUE(f.panDettagli->isVisible());
  EXPECT_EQ(f.lblFile03->text(), "foto.jpg");
  // The padded " Foto " is stored trimmed.
  EXPECT_EQ(f.lblDesc03->text(), "Foto");
  drive::click(f.cmdSalva);
  // Clearing the sheet and loading the first record shows that the attachments were written to the
  // archive and read back.
  f.AzzeraScheda();
  drive::click(f.cmdPrimo);
  EXPECT_EQ(f.lblFile01->text(), "perizia.pdf");
  EXPECT_EQ(f.lblDesc01->text(), "Perizia");
  EXPECT_EQ(f.lblFile03->text(), "foto.jpg");
  EXPECT_EQ(f.lblDesc03->text(), "Foto");
}

// The commands of the list-and-print family hide the detail panel; help, attachments
// and the tax-code check leave it.
TEST_F(LavoroTest, CommandsThatHideTheDetailPanel) {
  // Each case reopens the panel before its click, so every command starts from a visible panel.
  const struct {
    PictureButton *command;
    bool hides;
  } cases[] = {{f.cmdTrova, true},   {f.cmdRiconsegnati, true}, {f.cmdStampa, true},
               {f.cmdAnteprima, true}, {f.cmdPDF, true},        {f.cmdEsporta, true},
               {f.cmdNumerazione, true}, {f.cmdImporta, true},  {f.cmdGuida, false},
               {f.cmdAllega, false}, {f.btnCodFisc, false}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.command->objectName().toStdString());
    drive::click(f.btnDettagli);
    drive::click(c.command);
    EXPECT_EQ(f.panDettagli->isVisible(), !c.hides);
  }
  drive::click(f.btnChiudi);
  EXPECT_FALSE(f.panDettagli->isVisible());
  // Closing the panel gives the focus back to its opening button.
  EXPECT_EQ(focused(), f.btnDettagli);
}

TEST_F(LavoroTest, HintsOfTheCommands) {
  // Shown at normal size so that hover events reach the controls at their real places.
  f.showNormal();
  f.resize(1100, 800);
  QApplication::processEvents();
  drive::hover(f.cmdSalva);
  EXPECT_EQ(f.panInfo->text(), "Salva o aggiorna la Scheda di Lavoro corrente.");
  drive::hover(f.txtMarca);
  // txtMarca has no hint of its own, so the previous hint stays.
  EXPECT_EQ(f.panInfo->text(), "Salva o aggiorna la Scheda di Lavoro corrente.");
  drive::hover(f.cmdUltimo);
  EXPECT_EQ(f.panInfo->text(), "Visualizza l'ultima Scheda di Lavoro in archivio.");
  // Controls without a hint of their own keep it: the position, the picture, a caption.
  for (const char *nome : {"lblPosizione", "imgDecorazione", "lblMarca"}) {
    SCOPED_TRACE(nome);
    auto *control = f.findChild<QWidget *>(nome);
    ASSERT_NE(control, nullptr);
    drive::hover(control);
    EXPECT_EQ(f.panInfo->text(), "Visualizza l'ultima Scheda di Lavoro in archivio.");
  }
  drive::click(f.btnDettagli);
  drive::hover(f.impMag[6]);
  EXPECT_EQ(f.panInfo->text(), "Importa i dati dell'articolo dal magazzino.");
  drive::hover(f.findChild<QWidget *>("lblNum07"));  // a line number keeps it
  EXPECT_EQ(f.panInfo->text(), "Importa i dati dell'articolo dal magazzino.");
  drive::hover(f.findChild<QWidget *>("titDettagli02"));  // the panel's titles are its background
  // The panel's title counts as background and empties the hint line.
  EXPECT_EQ(f.panInfo->text(), "");
  drive::hover(f.impMag[6]);
  drive::hover(f.panContainer);
  EXPECT_EQ(f.panInfo->text(), "");
}

}  // namespace
