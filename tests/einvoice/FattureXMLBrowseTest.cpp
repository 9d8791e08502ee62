// Browsing the stored invoices: the four arrows' position rule, the discarded summary,
// every stored text and flag back on the form, and archive failures that change nothing.
#include <QFile>

#include "common/CommonFixtures.h"
#include "common/FatturaRecord.h"
#include "einvoice/FattureXMLFixture.h"

namespace {

using F = FatturaFields;
// The exact text the information box must carry whenever an arrow finds no invoice to show; the
// test compares it character for character.
const QString kVuoto = QStringLiteral("L'archivio non contiene nessuna scheda.");

class FattureXMLBrowseTest : public FattureXMLFixture {
protected:
  void SetUp() override {
    FattureXMLFixture::SetUp();
    drive::activate(&f);
  }
  // Replaces the archive with one that holds only the given record, so the arrows later see
  // exactly one invoice at position 1.
  void salva(const TFattura &record) {
    // The old file is removed first, so the position returned by AccodaScheda can only be 1 if the
    // write succeeded.
    QFile::remove(archivio());
    // The archive object lives only until salva returns, so the test's clicks open the archive by
    // themselves.
    TArchivio file(ArchivioFatture, TFattura::Size);
    ASSERT_TRUE(file.ApriArchivio());
    ASSERT_EQ(file.AccodaScheda(record), 1);
  }
  // A computed summary on the form, which every arrow discards.
  void riepilogoCalcolato() {
    // Puts a non-placeholder value in the three totals and in five amounts spread over rate rows 0
    // to 2 and nature rows 0 and 20, so any value an arrow leaves behind shows up in
    // riepilogoSvuotato.
    for (QLabel *total : {f.txtTotImponibile, f.txtTotImposta, f.txtTotDocumento}) total->setText("12,20");
    for (Edit *amount : {f.repIva[0], f.repImponibileAliquota[2], f.repImpostaAliquota[1], f.repImponibileNatura[0],
                         f.repImponibileNatura[20]})
      amount->setText("10,00");
  }
  // True only when all three totals read "---" and every amount checked below is empty; it checks
  // more cells than riepilogoCalcolato fills, so a leftover from earlier code is caught too.
  bool riepilogoSvuotato() const {
    for (QLabel *total : {f.txtTotImponibile, f.txtTotImposta, f.txtTotDocumento})
      if (total->text() != "---") return false;
    // Rate rows 0, 1 and 2 of the IVA, taxable and tax lists are checked, three cells each.
    for (std::size_t r = 0; r < 3; ++r)
      for (Edit *amount : {f.repIva[r], f.repImponibileAliquota[r], f.repImpostaAliquota[r]})
        if (!amount->text().isEmpty()) return false;
    // Every nature amount is checked, not just the two that riepilogoCalcolato sets.
    for (Edit *amount : f.repImponibileNatura)
      if (!amount->text().isEmpty()) return false;
    return true;
  }
};

// Every cell of the arrows' state table over 0, 1 and 3 stored invoices: the invoice
// shown (its number), "-" when the form stays, "!" for the empty-archive notice.
TEST_F(FattureXMLBrowseTest, TheArrowsFollowTheStateTableAndDiscardTheSummaryInEveryCell) {
  // One row of the table: how many invoices are stored, the position label before the click, and
  // the outcome for each arrow.
  struct Riga {
    int schede;
    const char *mostrata;
    const char *esiti[4];  // first, previous, next, last
  };
  // Worked cells: with 3 stored and position "2", first gives 1, previous 1, next 3 and last 3.
  // With 0 stored and position "1", previous stays silent while the others show the notice.
  // Position " 2 " acts like "2", so blanks around the label are ignored.
  const Riga righe[] = {
      {0, "", {"!", "!", "!", "!"}},    {0, "1", {"!", "-", "!", "!"}},  {0, "2", {"!", "!", "!", "!"}},
      {1, "", {"1", "1", "1", "1"}},    {1, "1", {"1", "-", "-", "1"}},  {3, "", {"1", "1", "1", "3"}},
      {3, "1", {"1", "-", "2", "3"}},   {3, "2", {"1", "1", "3", "3"}},  {3, "3", {"1", "2", "-", "3"}},
      {3, " 2 ", {"1", "1", "3", "3"}},
  };
  PictureButton *const frecce[] = {f.cmdPrimo, f.cmdIndietro, f.cmdAvanti, f.cmdUltimo};
  for (const Riga &riga : righe) {
    fatture(riga.schede);
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(testing::Message() << riga.schede << " invoices, shown \"" << riga.mostrata << "\", arrow " << i);
      const QString esito = QString::fromLatin1(riga.esiti[i]);
      // The label and number are reset before every arrow, so each cell starts from the row's
      // state and not from where the previous arrow left it.
      f.lblPosizione->setText(QString::fromLatin1(riga.mostrata));
      // "typed" marks the number field, so a stay or a notice, which must keep it, can be told
      // apart from a load, which overwrites it.
      f.txtNumero->setText("typed");
      riepilogoCalcolato();
      // Cleared per click so the size check counts only the boxes this arrow raised.
      messages.shown.clear();
      drive::click(frecce[i]);
      // The summary is emptied in every cell, including the notice and the stay.
      EXPECT_TRUE(riepilogoSvuotato());
      if (esito == "!") {
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].kind, MessageKind::Information);
        EXPECT_EQ(messages.shown[0].text, kVuoto);
        // Only next empties the position.
        EXPECT_EQ(f.lblPosizione->text(), i == 2 ? QString() : QString::fromLatin1(riga.mostrata));
        EXPECT_EQ(f.txtNumero->text(), "typed");
      } else if (esito == "-") {
        EXPECT_TRUE(messages.shown.empty());
        EXPECT_EQ(f.lblPosizione->text(), QString::fromLatin1(riga.mostrata));
        EXPECT_EQ(f.txtNumero->text(), "typed");
      } else {
        EXPECT_TRUE(messages.shown.empty());
        EXPECT_EQ(f.lblPosizione->text(), esito);
        EXPECT_EQ(f.txtNumero->text(), esito);
      }
    }
  }
}

// A record with a distinct text in every field (blanks around each) comes back trimmed
// into every control, rates before natures and totals, and the flags as stored.
TEST_F(FattureXMLBrowseTest, BrowsingGivesBackEveryStoredTextAndFlag) {
  TFattura stored, expected;
  // Each non-flag field gets its own index as text, cut to capacity minus 2 so the leading blank
  // and trailing tab still fit. Example: index 12 in a 3-character field stores " 2\t" and expects
  // "2". qMax keeps the cut at zero for a capacity below 2.
  for (int i = 0; i < F::NumeroCampi; ++i) {
    const F::Campo campo = F::Campo(i);
    // The flag range is skipped here because flags hold SiNo values, written in the loop below.
    if (campo >= F::FlagDenominazioneDitta && campo <= F::FlagSaldata) continue;
    const int capacity = F::Layout[campo].capacity;
    const QString value = QString::number(i).right(qMax(0, capacity - 2));
    // Stored with a blank before and a tab after; the expected copy has neither, so a load that
    // does not trim fails the byte comparison.
    stored.ScriviCampo(campo, " " + value + "\t");
    expected.ScriviCampo(campo, value);
  }
  const std::pair<F::Campo, bool> flags[] = {
      {F::FlagDenominazioneDitta, true}, {F::FlagCognomeDitta, false}, {F::FlagDenominazioneCliente, false},
      {F::FlagCognomeCliente, true},     {F::FlagCodiceDest, true},     {F::FlagPecDest, false},
      {F::FlagSaldata, true}};
  for (const auto &[campo, on] : flags) {
    stored.ScriviCampo(campo, SiNo(on));
    expected.ScriviCampo(campo, SiNo(on));
  }
  salva(stored);
  // With a single record, last must land on position 1.
  drive::click(f.cmdUltimo);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(f.lblPosizione->text(), "1");
  TFattura shown;
  f.RiempiRecord(shown);
  // Comparing whole records byte for byte covers every field at once, instead of one control at a
  // time.
  EXPECT_EQ(shown.bytes(), expected.bytes());
  EXPECT_TRUE(f.optDenominazioneDitta->isChecked());
  EXPECT_FALSE(f.optCognomeDitta->isChecked());
  EXPECT_FALSE(f.chkDenominazioneCliente->isChecked());
  EXPECT_TRUE(f.chkCognomeCliente->isChecked());
  EXPECT_TRUE(f.chkCodiceDest->isChecked());
  EXPECT_FALSE(f.chkPecDest->isChecked());
  EXPECT_TRUE(f.chkSaldata->isChecked());
}

TEST_F(FattureXMLBrowseTest, ASavedInvoiceComesBackWithItsLineRateNatureAndTotal) {
  compila();
  f.linea(2).txtQuant->setText("1");
  f.linea(2).txtDescBene->setText("Esente");
  f.linea(2).txtPrezzoUni->setText("5");
  f.linea(2).txtEsenz->setText("N2.1");
  drive::click(f.cmdSalva);
  TFattura saved;
  f.RiempiRecord(saved);
  // A new blank invoice comes first, so anything shown after the first arrow must come from the
  // archive and not from leftovers.
  drive::click(f.cmdNuovo);
  messages.shown.clear();
  drive::click(f.cmdPrimo);
  EXPECT_TRUE(messages.shown.empty());
  TFattura shown;
  f.RiempiRecord(shown);
  EXPECT_EQ(shown.bytes(), saved.bytes());
  EXPECT_EQ(f.linea(1).txtPercIva->text(), "22,00");
  EXPECT_EQ(f.linea(1).txtPrezzoTot->text(), "24,40");
  EXPECT_EQ(f.linea(2).txtEsenz->text(), "N2.1");
  EXPECT_EQ(f.linea(2).txtPrezzoTot->text(), "5,00");
  // The invoice total adds the two line totals: 24,40 + 5,00 = 29,40. The exempt line adds no tax.
  EXPECT_EQ(f.lblTotFattura->text(), "29,40");
}

// A flag that is neither "Sì" nor "No" loads clear, so the next save stores the clear state
// instead of the previous invoice's; a length byte beyond the capacity reads the capacity.
TEST_F(FattureXMLBrowseTest, DamagedFlagsLoadClearAndAnOverlongLengthIsCut) {
  // The first record has its flags set, so the second record's clear state cannot come from
  // controls left over from the first.
  TFattura pagata;
  pagata.ScriviCampo(F::Numero, "1");
  pagata.ScriviCampo(F::FlagSaldata, SiNo(true));
  pagata.ScriviCampo(F::FlagDenominazioneDitta, SiNo(true));
  pagata.ScriviCampo(F::FlagCognomeDitta, SiNo(false));
  TFattura danneggiata;
  danneggiata.ScriviCampo(F::Numero, "2");
  // 200 'c' fills Causale; the check at the end expects the same 200, so the read stops at that
  // count.
  danneggiata.ScriviCampo(F::Causale, QString(200, QChar('c')));
  QFile::remove(archivio());
  {
    TArchivio file(ArchivioFatture, TFattura::Size);
    ASSERT_TRUE(file.ApriArchivio());
    ASSERT_EQ(file.AccodaScheda(pagata), 1);
    ASSERT_EQ(file.AccodaScheda(danneggiata), 2);
  }
  QByteArray bytes = ReadBytes(archivio());
  // The second record starts TFattura::Size bytes in. At Causale's offset, 255 is written as a
  // length larger than the field can hold.
  bytes[TFattura::Size + F::Layout[F::Causale].offset] = char(255);
  // A zero byte in the customer-name flag makes it neither "Sì" nor "No".
  bytes[TFattura::Size + F::Layout[F::FlagDenominazioneCliente].offset] = char(0);
  WriteBytes(archivio(), bytes);

  drive::click(f.cmdPrimo);
  // Asserting the first record's flags proves they were set, so the clear state after next can
  // only come from loading the damaged record.
  ASSERT_TRUE(f.chkSaldata->isChecked());
  ASSERT_TRUE(f.optDenominazioneDitta->isChecked());
  drive::click(f.cmdAvanti);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(f.lblPosizione->text(), "2");
  EXPECT_FALSE(f.chkSaldata->isChecked());
  EXPECT_FALSE(f.optDenominazioneDitta->isChecked() || f.optCognomeDitta->isChecked());
  EXPECT_FALSE(f.chkDenominazioneCliente->isChecked() || f.chkCognomeCliente->isChecked());
  EXPECT_FALSE(f.chkCodiceDest->isChecked() || f.chkPecDest->isChecked());
  EXPECT_EQ(f.txtCausale->text(), QString(200, QChar('c')));
}

TEST_F(FattureXMLBrowseTest, MovingToAnotherInvoiceTurnsCreaXmlOff) {
  fatture(2);
  drive::click(f.cmdPrimo);
  // Typed after the first invoice loads, this transmitter code is still there after the move, so
  // browsing does not write that field.
  f.txtCodFiscTra->setText("RSSMRA80A01H501U");
  f.btnCreaXML->setEnabled(true);  // as after a passed data check
  drive::click(f.cmdAvanti);
  EXPECT_EQ(f.lblPosizione->text(), "2");
  // After the move the create button is off, so the new invoice needs its own data check before an
  // XML can be written.
  EXPECT_FALSE(f.btnCreaXML->isEnabled());
  EXPECT_EQ(f.txtCodFiscTra->text(), "RSSMRA80A01H501U");
}

// An archive that cannot be opened (read-only, or held by another copy) shows the error
// box; the form and its position stay as they were.
TEST_F(FattureXMLBrowseTest, AnArchiveThatCannotBeOpenedChangesNothing) {
  fatture(3);
  f.lblPosizione->setText("2");
  f.txtNumero->setText("typed");
  // Checks one error box with ArchiveFailureMessage, an unchanged position "2" and number, and an
  // emptied summary. It then clears the messages so the next case counts only its own box.
  const auto controlla = [&](const char *what) {
    SCOPED_TRACE(what);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, MessageKind::Error);
    EXPECT_EQ(messages.shown[0].text, ArchiveFailureMessage);
    EXPECT_EQ(f.lblPosizione->text(), "2");
    EXPECT_EQ(f.txtNumero->text(), "typed");
    EXPECT_TRUE(riepilogoSvuotato());
    messages.shown.clear();
  };

  // A short lock wait lets the click give up quickly while the other handle is open; the wait is
  // set back to -1 once that handle goes out of scope.
  TArchivio::setLockTimeoutForTests(50);
  {
    // The second handle stays open for the whole click, and the block's end releases it before the
    // check.
    TArchivio other(ArchivioFatture, TFattura::Size);
    ASSERT_TRUE(other.ApriArchivio());
    riepilogoCalcolato();
    drive::click(f.cmdAvanti);
  }
  TArchivio::setLockTimeoutForTests(-1);
  controlla("locked");

  using P = QFileDevice;
  const P::Permissions everyone = P::ReadOwner | P::ReadGroup | P::ReadOther | P::WriteOwner | P::WriteGroup |
                                  P::WriteOther;
  // The archive is made read-only for everyone; the full set in everyone restores it afterwards.
  ASSERT_TRUE(QFile::setPermissions(archivio(), P::ReadOwner | P::ReadGroup | P::ReadOther));
  riepilogoCalcolato();
  {
    // The click runs as an ordinary user because permission bits alone do not stop a privileged
    // process from opening the file.
    AsOrdinaryUser user;
    if (!user.ok()) {
      // The permissions are put back before skipping, so the archive is not left read-only.
      QFile::setPermissions(archivio(), everyone);
      GTEST_SKIP() << "cannot act as an ordinary user";
    }
    // Previous is clicked from position 2, where a readable archive would load invoice 1; the
    // unchanged "2" shows the failure left it alone.
    drive::click(f.cmdIndietro);
  }
  ASSERT_TRUE(QFile::setPermissions(archivio(), everyone));
  controlla("read-only");
}

}  // namespace
