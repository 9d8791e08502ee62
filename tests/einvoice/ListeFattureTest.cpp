// The lists of the stored invoices: the invoice row, the find dialog by ten fields, the
// unpaid list in archive order, and the double-click that loads the clicked row's own
// invoice into the editor, the issuer's contact and register data left as they were.
#include "common/FatturaRecord.h"
#include "einvoice/FattureXMLFixture.h"
#include "einvoice/ListeFatture.h"
#include "einvoice/RigaFattura.h"
#include "registries/TrovaListeFixtures.h"

namespace {

using F = FatturaFields;
constexpr F::Campo kDescBene01 = F::CampoLinea(F::DescBene, 1);

// Builds a record from the listed field/value pairs. The "no total" case shows that fields left
// out come out as blank columns in the row.
TFattura Fattura(std::initializer_list<std::pair<F::Campo, const char *>> values) { return Scheda<TFattura>(values); }

// Renders one invoice as a list row through the RigaFattura layout, reading it with the invoice
// archive's type. The double-click test uses it to prove that two records give identical rows.
QString Riga(const TFattura &fattura) {
  const ArchiveType archive = ArchiveType::Of<TFattura>(ArchivioFatture);
  return CostruisciRigo(RigaFattura(), archive.reader(fattura));
}

// Every column is trimmed, then cut or padded to a fixed width: "Doc. n. " 8, number 10, "  Data:
// " 8, date 10, "  " 2, name 35, "  C.F. " 7, tax code 16, "  " 2, description 38. That adds up to
// 136, and with the 7 of "  Tot. " the total always starts at index 143. Only the total is never
// cut.
TEST(RigaFatturaTest, ColumnsAreCutOrPaddedSoTheTotalStartsAtCharacter144) {
  // Spells out each column's padding, e.g. "Bianchi Srl" is 11 characters, so 24 blanks fill its
  // 35.
  const auto spazi = [](int n) { return QString(n, ' '); };
  const struct {
    const char *caso;
    TFattura fattura;
    QString riga;
  } cases[] = {
      {"short fields",
       Fattura({{F::Numero, " 00012 "}, {F::Data, "04/05/2026"}, {F::DenominazioneCliente, "Bianchi Srl"},
                {F::CodFiscCliente, "BNCMRA80A01H501U"}, {kDescBene01, "Olio motore"}, {F::TotFattura, "24,40"}}),
       "Doc. n. 00012" + spazi(5) + "  Data: 04/05/2026  Bianchi Srl" + spazi(24) + "  C.F. BNCMRA80A01H501U  Olio motore" +
           spazi(27) + "  Tot. 24,40"},
      {"long fields cut, long total whole",
       Fattura({{F::Numero, "0000000012"}, {F::DenominazioneCliente, "Ditta con un nome molto lungo per la colonna"},
                {kDescBene01, "Descrizione lunga di un bene che non entra nella sua colonna"},
                {F::TotFattura, "123456789012,50"}}),
       "Doc. n. 0000000012  Data: " + spazi(10) + "  Ditta con un nome molto lungo per l  C.F. " + spazi(16) +
           "  Descrizione lunga di un bene che non e  Tot. 123456789012,50"},
      {"no total", Fattura({{F::Numero, "7"}}),
       "Doc. n. 7" + spazi(9) + "  Data: " + spazi(10) + "  " + spazi(35) + "  C.F. " + spazi(16) + "  " + spazi(38) +
           "  Tot. "},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.caso);
    const QString riga = Riga(c.fattura);
    EXPECT_EQ(riga, c.riga);
    EXPECT_EQ(riga.indexOf("  Tot. ") + 7, 143);  // character 144, counted from 1
  }
}

// Runs each test on the invoice editor f. The lists are opened from it and load into it.
class ListeFattureTest : public FattureXMLFixture {
protected:
  void SetUp() override {
    FattureXMLFixture::SetUp();
    // Activates the editor before each test, so the clicks and list openings below act on it.
    drive::activate(&f);
  }
  // Replaces the archive with exactly these invoices, in this order, so position 1 is the first of
  // them.
  void archivia(const std::vector<TFattura> &fatture) {
    // Without the removal, Accoda would add to the invoices of an earlier case, and the one-row
    // assertions would fail.
    QFile::remove(archivio());
    Accoda(ArchivioFatture, fatture);
  }
  // A computed summary on the form, which a load discards.
  void riepilogoCalcolato() {
    // "12,20" in the three totals lets the double-click test check that a load resets them to
    // "---".
    for (QLabel *total : {f.txtTotImponibile, f.txtTotImposta, f.txtTotDocumento}) total->setText("12,20");
    // Gives one rate cell and one nature cell an amount; after a load the test expects repIva[0]
    // to be empty.
    for (Edit *amount : {f.repIva[0], f.repImponibileNatura[20]}) amount->setText("10,00");
  }
  // Opens the find dialog with a tag, or the unpaid list, and plays it.
  template <class Dialog>
  void apri(const QString &tag, const std::function<void(Dialog &)> &play) {
    // The script is registered before the dialog is opened, so it is in place to play the dialog
    // while it is shown.
    modal.script<Dialog>(play);
    // Only a null QString selects the unpaid list. An empty but non-null tag would still go to
    // OpenWithTag.
    if (tag.isNull())
      drive::click(f.cmdDaSaldare);
    else
      OpenWithTag<Dialog>(&f, tag);
  }
};

// The archive holds 00003, 00001, 00002, yet the rows come out in number order. "2021" keeps the
// two 2021 dates. "ROSS" matches inside "DIVOD Rossi" whatever the case, while the 2020 "Rossi"
// fails the date filter. "2019" leaves no row.
TEST_F(ListeFattureTest, TheSearchNeedsEveryFilledFilterAndSortsTheRows) {
  archivia({Fattura({{F::Numero, "00003"}, {F::Data, "10/01/2021"}, {F::CognomeCliente, "DIVOD Rossi"}}),
            Fattura({{F::Numero, "00001"}, {F::Data, "15/03/2021"}, {F::CognomeCliente, "Bianchi"}}),
            Fattura({{F::Numero, "00002"}, {F::Data, "20/02/2020"}, {F::CognomeCliente, "Rossi"}})});
  const struct {
    const char *data, *cognome;
    QStringList numeri;
  } cases[] = {
      {"", "", {"00001", "00002", "00003"}},
      {"2021", "", {"00001", "00003"}},
      {"2021", "ROSS", {"00003"}},
      {"2019", "ross", {}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.data << "/" << c.cognome);
    QStringList numeri;
    QString trovate;
    apri<TfrmTrovaFattureXML>("fattureXML", [&](TfrmTrovaFattureXML &d) {
      // The number filter has the focus as soon as the dialog opens.
      EXPECT_EQ(d.focusWidget(), d.filterField("txtNumero"));
      drive::type(d.filterField("txtData"), c.data);
      drive::type(d.filterField("txtCognomeCliente"), c.cognome);
      drive::click(d.btnCerca);
      // Characters 8 to 12 are the five-digit number after "Doc. n. ".
      for (const QString &row : d.lstRecords->rowTexts()) numeri << row.mid(8, 5);
      trovate = d.lblTrovate->text();
    });
    EXPECT_EQ(numeri, c.numeri);
    // The count label follows the rows found, including "0 schede" when nothing matches.
    EXPECT_EQ(trovate, QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(c.numeri.size()));
  }
}

// Two invoices give the same row: the clicked one loads, every field of it but the eight
// issuer contact and register fields, which keep what the editor showed; its natures and
// totals stand after the rates; the summary and the checked file go.
TEST_F(ListeFattureTest, TheClickedInvoiceLoadsWholeFromBothLists) {
  // The two invoices differ only in ProvDitta and Causale, and neither of these appears in the
  // row.
  const auto fattura = [](const char *provincia, const char *causale) {
    TFattura record = Fattura({{F::Numero, "00004"}, {F::Data, "04/05/2026"}, {F::DenominazioneCliente, "Bianchi Srl"},
                               {F::ProvDitta, provincia}, {F::TelefonoDitta, "0612345"},
                               {F::EmailDitta, "officina@example.it"}, {F::UfficioDitta, "RM - Roma"},
                               {F::NumeroREADitta, "RM-123"}, {F::CapitaleSociale, "10000,00"},
                               {F::SocioUnico, "SU - socio unico"}, {F::StatoLiquidazioneDitta, "LN - non in liquidazione"},
                               {F::Causale, causale}, {kDescBene01, "Olio"}, {F::TotFattura, "34,40"},
                               {F::AllImponibile, "30,00"}, {F::AllImposta, "4,40"},
                               {F::FlagSaldata, "No"}, {F::FlagDenominazioneDitta, "Sì"}, {F::FlagCognomeDitta, "No"},
                               {F::FlagDenominazioneCliente, "No"}, {F::FlagCognomeCliente, "Sì"},
                               {F::FlagCodiceDest, "Sì"}, {F::FlagPecDest, "No"}});
    const std::tuple<int, const char *, const char *, const char *, const char *> righe[] = {
        {1, "22,00", "", "24,40", "20,00"}, {2, "", "N2.1", "5,00", "5,00"}, {3, "5,00", "N4", "5,00", "5,00"}};
    for (const auto &[n, rate, nature, total, taxable] : righe) {
      record.ScriviCampo(F::CampoLinea(F::Quant, n), "1");
      record.ScriviCampo(F::CampoLinea(F::PercIva, n), rate);
      record.ScriviCampo(F::CampoLinea(F::Esenz, n), nature);
      record.ScriviCampo(F::CampoLinea(F::PrezzoTot, n), total);
      record.ScriviCampo(F::CampoLinea(F::Imponibile, n), taxable);
    }
    return record;
  };
  const std::vector<TFattura> fatture = {fattura("RM - Roma", "prima"), fattura("MI - Milano", "seconda")};
  archivia(fatture);
  // With identical rows, matching by row text would load the first invoice for both positions, so
  // only loading by position passes for invoice 2.
  ASSERT_EQ(Riga(fatture[0]), Riga(fatture[1]));

  // Four runs: each list type, each of the two positions.
  for (const bool sospese : {false, true}) {
    for (int position : {1, 2}) {
      SCOPED_TRACE(testing::Message() << (sospese ? "unpaid list" : "find dialog") << ", invoice " << position);
      // The editor shows another invoice, with other rates and a computed summary.
      drive::click(f.cmdNuovo);
      // The eight issuer contact and register fields, which a load leaves as the editor showed
      // them.
      const std::pair<F::Campo, Edit *> ditta[] = {
          {F::ProvDitta, f.txtProvDitta},           {F::TelefonoDitta, f.txtTelefonoDitta},
          {F::EmailDitta, f.txtEmailDitta},         {F::UfficioDitta, f.txtUfficioDitta},
          {F::NumeroREADitta, f.txtNumeroREADitta}, {F::CapitaleSociale, f.txtCapitaleSociale},
          {F::SocioUnico, f.txtSocioUnico},         {F::StatoLiquidazioneDitta, f.txtStatoLiquidazioneDitta}};
      // Converts the 1-based position to a vector index.
      TFattura atteso = fatture[std::size_t(position - 1)];
      for (const auto &[campo, control] : ditta) {
        control->setText(QStringLiteral("in vista %1").arg(campo));
        // The expected record takes the control's text as it reads back, so the comparison holds
        // whatever the control accepted.
        atteso.ScriviCampo(campo, control->text());
      }
      // A rate of 10,00 on all three lines differs from every stored rate, so stale rates would
      // break the byte comparison.
      for (int n = 1; n <= 3; ++n) f.linea(n).txtPercIva->setText("10,00");
      riepilogoCalcolato();
      f.btnCreaXML->setEnabled(true);  // as after a passed data check
      const auto play = [&](ListDialog &d) {
        // The find dialog lists nothing until Cerca is pressed; the unpaid list is already filled
        // when it opens.
        if (!sospese) drive::click(d.btnCerca);
        ASSERT_EQ(d.lstRecords->count(), 2);
        DoubleClick(d.lstRecords, RowOf(d.lstRecords, position));
      };
      if (sospese)
        apri<TfrmSospese>(QString(), play);
      else
        apri<TfrmTrovaFattureXML>("fattureXML", play);

      // RiempiRecord copies the editor into a fresh record. Comparing bytes then checks every
      // stored field at once.
      TFattura shown;
      f.RiempiRecord(shown);
      EXPECT_EQ(shown.bytes(), atteso.bytes());
      // Checked on its own as well: the province must not become "RM - Roma" or "MI - Milano".
      EXPECT_EQ(f.txtProvDitta->text(), QStringLiteral("in vista %1").arg(F::ProvDitta));
      EXPECT_EQ(f.lblPosizione->text(), QString::number(position));
      EXPECT_EQ(f.linea(3).txtEsenz->text(), "N4");
      EXPECT_EQ(f.linea(1).txtPrezzoTot->text(), "24,40");
      EXPECT_EQ(f.lblTotFattura->text(), "34,40");
      // The computed summary is discarded: "---" in the totals and an empty rate cell.
      EXPECT_EQ(f.txtTotDocumento->text(), "---");
      EXPECT_EQ(f.repIva[0]->text(), "");
      // The file must be checked again before it can be created.
      EXPECT_FALSE(f.btnCreaXML->isEnabled());
      EXPECT_TRUE(messages.shown.empty());
    }
  }
}

// Called back from a list, each of the four customer check boxes follows its own stored
// flag: "Sì" checks it, anything else leaves it clear, whatever its partner holds.
TEST_F(ListeFattureTest, EachCustomerBoxFollowsItsOwnFlag) {
  // The four customer flags of the stored invoice, and the box states expected after the load.
  const struct {
    const char *denominazione, *cognome, *codice, *pec;
    std::array<bool, 4> spuntate;
  } cases[] = {
      {"Sì", "Sì", "No", "No", {true, true, false, false}},
      {"No", "No", "Sì", "Sì", {false, false, true, true}},
      {"", "Sì", "x", "No", {false, true, false, false}},
      {"Sì", "", " Sì ", "", {true, false, true, false}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.denominazione << "/" << c.cognome << "/" << c.codice << "/" << c.pec);
    archivia({Fattura({{F::Numero, "00001"},
                       {F::FlagDenominazioneCliente, c.denominazione},
                       {F::FlagCognomeCliente, c.cognome},
                       {F::FlagCodiceDest, c.codice},
                       {F::FlagPecDest, c.pec}})});
    const std::array<QCheckBox *, 4> caselle = {f.chkDenominazioneCliente, f.chkCognomeCliente, f.chkCodiceDest,
                                                f.chkPecDest};
    // Flips every box, so a box the load did not write still shows the previous case's state
    // inverted.
    for (QCheckBox *casella : caselle) casella->setChecked(!casella->isChecked());  // not what was stored
    apri<TfrmTrovaFattureXML>("fattureXML", [&](TfrmTrovaFattureXML &d) {
      drive::click(d.btnCerca);
      ASSERT_EQ(d.lstRecords->count(), 1);
      DoubleClick(d.lstRecords, 0);
    });
    std::array<bool, 4> spuntate{};
    for (std::size_t i = 0; i < caselle.size(); ++i) spuntate[i] = caselle[i]->isChecked();
    EXPECT_EQ(spuntate, c.spuntate);
  }
}

// Each issuer radio button follows its own stored flag, whether the invoice comes from the
// arrows or from a list: "Sì" chooses it, anything else clears it, also the button chosen
// before the load; the second of two "Sì" is the one chosen.
TEST_F(ListeFattureTest, EachIssuerButtonFollowsItsOwnFlagOnEveryLoad) {
  // Member pointers pick which issuer button is chosen before the load.
  constexpr auto optDen = &TfrmFattureXML::optDenominazioneDitta, optCog = &TfrmFattureXML::optCognomeDitta;
  const struct {
    const char *denominazione, *cognome;
    QRadioButton *TfrmFattureXML::*prima;  // the button chosen before the load
    bool perDenominazione, perCognome;
  } cases[] = {
      {"Sì", "No", optDen, true, false}, {"No", "Sì", optDen, false, true},
      {"", "Sì", optDen, false, true},   {"No", "", optDen, false, false},
      {"Sì", "x", optDen, true, false},  {"Sì", "Sì", optDen, false, true},
      {"x", "No", optDen, false, false}, {"", "", optDen, false, false},
      {"No", "x", optCog, false, false}, {"No", "", optCog, false, false},
      {"Sì", "SI", optCog, true, false}, {"no", "No", optCog, false, false},
  };
  // Both ways of loading run every case, so 24 runs in all.
  const std::pair<const char *, std::function<void()>> carichi[] = {
      {"arrows", [&] { drive::click(f.cmdPrimo); }},
      {"list", [&] {
         apri<TfrmTrovaFattureXML>("fattureXML", [&](TfrmTrovaFattureXML &d) {
           drive::click(d.btnCerca);
           ASSERT_EQ(d.lstRecords->count(), 1);
           DoubleClick(d.lstRecords, 0);
         });
       }}};
  for (const auto &[modo, carica] : carichi)
    for (const auto &c : cases) {
      SCOPED_TRACE(testing::Message() << modo << ": " << c.denominazione << "/" << c.cognome);
      // A single archived invoice, so both the arrows and the list load position 1.
      archivia({Fattura({{F::Numero, "00001"},
                         {F::FlagDenominazioneDitta, c.denominazione},
                         {F::FlagCognomeDitta, c.cognome}})});
      (f.*c.prima)->click();
      // Confirms the starting choice, so a button left checked after the load can be traced to it.
      ASSERT_TRUE((f.*c.prima)->isChecked());
      carica();
      EXPECT_EQ(f.lblPosizione->text(), "1");
      EXPECT_EQ(f.optDenominazioneDitta->isChecked(), c.perDenominazione);
      EXPECT_EQ(f.optCognomeDitta->isChecked(), c.perCognome);
    }
}

// Only a trimmed "No" is unpaid; the list keeps the archive's order.
TEST_F(ListeFattureTest, TheUnpaidListHoldsTrimmedNoInArchiveOrder) {
  // Only "No" and " No " are unpaid. Lower case, upper case, blank and "N" all count as settled or
  // are ignored.
  const std::pair<const char *, bool> flags[] = {{"No", true},   {"Sì", false}, {"no", false}, {"NO", false},
                                                 {" No ", true}, {"", false},   {"N", false},   {"No", true}};
  std::vector<TFattura> fatture;
  QStringList attesi;
  for (std::size_t i = 0; i < std::size(flags); ++i) {
    // Numbers run 8 down to 1, so archive order differs from number order. The expected list is 8,
    // 4, 1: the entries flagged "No", " No " and "No".
    const QByteArray numero = QByteArray::number(int(std::size(flags) - i));  // descending
    fatture.push_back(Fattura({{F::Numero, numero.constData()}, {F::FlagSaldata, flags[i].first}}));
    if (flags[i].second) attesi << QString::fromLatin1(numero);
  }
  archivia(fatture);
  QStringList numeri;
  apri<TfrmSospese>(QString(), [&](TfrmSospese &d) {
    // The single-digit numbers are padded to 10 in the row, hence the trim.
    for (const QString &row : d.lstRecords->rowTexts()) numeri << row.mid(8, 10).trimmed();
    // Unlike the find dialog, the unpaid list focuses its search field and hides the count label.
    EXPECT_EQ(d.focusWidget(), d.txtTrova);
    EXPECT_TRUE(d.lblTrovate->isHidden());
  });
  EXPECT_EQ(numeri, attesi);
}

// An empty list, or the find dialog opened with another tag: a double-click copies
// nothing and closes the dialog.
TEST_F(ListeFattureTest, NothingLoadsFromAnEmptyListOrForAnotherTag) {
  // The only invoice is paid, so the unpaid list opens empty.
  archivia({Fattura({{F::Numero, "00001"}, {F::FlagSaldata, "Sì"}})});
  // Snapshot of the editor's controls, compared at the end to prove nothing changed.
  const auto before = Controls(&f);
  bool aperto = true;
  apri<TfrmSospese>(QString(), [&](TfrmSospese &d) {
    EXPECT_EQ(d.lstRecords->count(), 0);
    // -1 stands for a double-click on no row.
    DoubleClick(d.lstRecords, -1);
    aperto = d.isVisible();
  });
  EXPECT_FALSE(aperto);
  // The tag is compared with case: both spellings differ from "fattureXML", so nothing loads even
  // though a row is found.
  for (const char *tag : {"fatturexml", "FattureXML"}) {
    SCOPED_TRACE(tag);
    aperto = true;
    apri<TfrmTrovaFattureXML>(tag, [&](TfrmTrovaFattureXML &d) {
      drive::click(d.btnCerca);
      ASSERT_EQ(d.lstRecords->count(), 1);
      DoubleClick(d.lstRecords, 0);
      aperto = d.isVisible();
    });
    EXPECT_FALSE(aperto);
  }
  EXPECT_TRUE(Changed(before, Controls(&f)).empty());
  EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
