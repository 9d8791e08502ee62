// The find dialog of the sales quotes: the quote row, the search by the filled filters
// only, the sorted rows, the double-click that loads the clicked row's own quote with its
// position for the tag "preventivi" only, and the printout.
#include "common/DocumentoVenditaRecord.h"
#include "engines/CallerTags.h"
#include "registries/TrovaListeFixtures.h"
#include "salesdocs/PreventiviFixture.h"
#include "salesdocs/TfrmTrovaPreventivi.h"
#include "support/Didascalie.h"
#include "support/ReportDoubles.h"

namespace {
using namespace preventivi;

// Builds a record from field/value pairs; any field left out prints as blanks in the rows below.
TDocumentoVendita Preventivo(std::initializer_list<std::pair<D::Campo, const char *>> values) {
  return Scheda<TDocumentoVendita>(values);
}

// Renders one list row as the column layout RigaPreventivo describes, reading the record through
// the archive type of ArchivioPreventivi.
QString Riga(const TDocumentoVendita &record) {
  return CostruisciRigo(RigaPreventivo(), ArchiveType::Of<TDocumentoVendita>(ArchivioPreventivi).reader(record));
}

// Each column is trimmed, then padded or cut to a fixed width: number 10, date 10, subject 34,
// customer 30, tax code 16. The phone is neither padded nor cut. For example, "12345678901" prints
// as "1234567890", and the subject is cut after "pneumatici", its 34th character.
TEST(RigaPreventivoTest, ColumnsArePaddedOrCutSoThePhoneStartsAtCharacter138) {
  const auto spazi = [](int n) { return QString(n, ' '); };
  const struct {
    const char *caso;
    TDocumentoVendita record;
    QString riga;
  } casi[] = {
      {"short fields",
       Preventivo({{D::Numero, " 12 "}, {D::Data, "04/05/2026"}, {D::Oggetto, "Gomme"}, {D::Cognome, " Bianchi "},
                   {D::Nome, "Anna"}, {D::CodFisc, "BNCNNA80A41H501U"}, {D::Recapito, "333 1234567"}}),
       "N. 12" + spazi(8) + "  Data: 04/05/2026  Gomme" + spazi(29) + "  Cliente: Bianchi Anna" + spazi(18) +
           "  CF: BNCNNA80A41H501U  Tel. 333 1234567"},
      {"long fields cut, long phone whole",
       Preventivo({{D::Numero, "12345678901"}, {D::Oggetto, "Sostituzione di quattro pneumatici invernali"},
                   {D::Cognome, "Bianchi Rossi Verdi Neri"}, {D::Nome, "Anna Maria"},
                   {D::Recapito, "333 1234567 oppure 06 1234567 dopo le 18"}}),
       "N. 1234567890  Data: " + spazi(10) + "  Sostituzione di quattro pneumatici  Cliente: Bianchi Rossi Verdi Neri "
           "Anna   CF: " + spazi(16) + "  Tel. 333 1234567 oppure 06 1234567 dopo le 18"},
      {"empty quote", Preventivo({}),
       "N. " + spazi(10) + "  Data: " + spazi(10) + "  " + spazi(34) + "  Cliente: " + spazi(30) + "  CF: " +
           spazi(16) + "  Tel. "},
  };
  // SCOPED_TRACE labels each failure with the case's name.
  for (const auto &c : casi) {
    SCOPED_TRACE(c.caso);
    const QString riga = Riga(c.record);
    EXPECT_EQ(riga, c.riga);
    // The widths add up to a fixed start: 3 + 10 + 8 + 10 + 2 + 34 + 11 + 30 + 6 + 16 = 130 for
    // indexOf, plus the 7 characters of "  Tel. ", gives index 137.
    EXPECT_EQ(riga.indexOf("  Tel. ") + 7, 137);  // character 138, counted from 1
  }
}

// Fixture for the quote finder, opened from the editor once SetUp has opened it with apri.
class TrovaPreventiviTest : public PreventiviFixture {
protected:
  void SetUp() override {
    PreventiviFixture::SetUp();
    apri();
  }
  // The archive file is removed first, so the archive holds exactly `records`, appended in order.
  // The tests then refer to them by positions counted from 1 in that order.
  void archivia(const std::vector<TDocumentoVendita> &records) {
    QFile::remove(archivio());
    Accoda(ArchivioPreventivi, records);
  }
  // The find button opens the dialog; `play` plays the person.
  void cerca(const std::function<void(TfrmTrovaPreventivi &)> &play) {
    // The script first records the dialog's lblMemory text, then runs `play`, then records whether
    // the dialog is still visible. It is queued before the click on cmdTrova, which shows the
    // modal dialog.
    modal.script<TfrmTrovaPreventivi>([&](TfrmTrovaPreventivi &d) {
      tag = d.lblMemory->text();
      play(d);
      aperto = d.isVisible();
    });
    drive::click(f.cmdTrova);
  }

  // Caller tag as read inside the dialog.
  QString tag;
  // Starts true, so a script that never ran leaves it true and the closing check fails.
  bool aperto = true;
};

// Ten filters in five rows of two: odd orders on the left, even on the right, each under
// its caption.
TEST_F(TrovaPreventiviTest, TheFiltersStandInTwoColumnsOfFive) {
  // Checks the position of each filter field.
  cerca([&](TfrmTrovaPreventivi &d) {
    const char *const nomi[10] = {"txtNumero", "txtData",         "txtCognome",   "txtNome",    "txtDitta",
                                  "txtCodFisc", "txtIndirizzoRes", "txtComuneRes", "txtOggetto", "txtNote"};
    const QRect primo = d.filterField(nomi[0])->geometry(), secondo = d.filterField(nomi[1])->geometry();
    for (int i = 0; i < 10; ++i) {
      SCOPED_TRACE(nomi[i]);
      const QRect box = d.filterField(nomi[i])->geometry();
      // Field i goes to the right column when i is odd and to row i / 2. The row pitch is taken
      // from the third field's y. For example, txtCodFisc (i = 5) is on the right, two pitches
      // below the first row.
      const QRect colonna = i % 2 ? secondo : primo;
      EXPECT_EQ(box.left(), colonna.left());
      EXPECT_EQ(box.width(), colonna.width());
      EXPECT_EQ(box.top(), primo.top() + (i / 2) * (d.filterField(nomi[2])->y() - primo.top()));
      // No field reaches into the search button.
      EXPECT_LE(box.bottom(), d.btnCerca->geometry().top());
    }
    EXPECT_LT(primo.right(), secondo.left());
    ExpectDidascalie(d.panAvvio, {{"lblOggetto", "Oggetto del preventivo:"}, {"lblNote", "Note:"}});
    drive::click(d.btnAnnulla);
  });
}

TEST_F(TrovaPreventiviTest, TheSearchNeedsEveryFilledFilterAndSortsTheRows) {
  // The three records are appended out of numeric order, so the sort has to come from the search.
  archivia({Preventivo({{D::Numero, "2"}, {D::Cognome, "Rossi"}, {D::Note, "urgente"}}),
            Preventivo({{D::Numero, "10"}, {D::Cognome, "Bianchi"}, {D::ComuneRes, "Roma"}}),
            Preventivo({{D::Numero, "3"}, {D::Cognome, "rossini"}, {D::ComuneRes, "Roma"}})});
  const struct {
    const char *cognome, *comune;
    QStringList numeri;
  } casi[] = {
      {"", "", {"10", "2", "3"}},       // by text: "10" before "2"
      {"   ", "", {"10", "2", "3"}},    // a blank filter counts for nothing
      {"ROSS", "", {"2", "3"}},
      {"ross", "roma", {"3"}},
      {"", "Milano", {}},
  };
  for (const auto &c : casi) {
    SCOPED_TRACE(testing::Message() << '"' << c.cognome << "\"/" << c.comune);
    QStringList numeri;
    QString trovate;
    cerca([&](TfrmTrovaPreventivi &d) {
      // The number filter has the focus when the dialog opens.
      EXPECT_EQ(d.focusWidget(), d.filterField("txtNumero"));
      drive::type(d.filterField("txtCognome"), c.cognome);
      drive::type(d.filterField("txtComuneRes"), c.comune);
      drive::click(d.btnCerca);
      // The number is read from the ten characters after "N. ", the row's padded number column.
      for (const QString &row : d.lstRecords->rowTexts()) numeri << row.mid(3, 10).trimmed();
      trovate = d.lblTrovate->text();
      drive::click(d.btnChiudi);
    });
    EXPECT_EQ(tag, "preventivi");
    EXPECT_EQ(numeri, c.numeri);
    // The counter gives the number of rows found, 0 included.
    EXPECT_EQ(trovate, QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(c.numeri.size()));
  }
}

// Two quotes give the same row: the clicked one loads whole, with its own position; the
// stored natures and totals stand after the rates. The dialog closes.
TEST_F(TrovaPreventiviTest, TheClickedQuoteLoadsWithItsPosition) {
  // Both quotes share every field the row shows and differ only in their notes. The row alone
  // cannot tell them apart.
  const auto preventivo = [](const char *note) {
    TDocumentoVendita record = Preventivo({{D::Numero, "7"}, {D::Cognome, "Bianchi"}, {D::Note, note},
                                           {D::TotFattura, "123,45"}});
    record.ScriviCampo(D::CampoLinea(D::PercIva, 1), "22,00");
    record.ScriviCampo(D::CampoLinea(D::Esenz, 1), "N4");
    record.ScriviCampo(D::CampoLinea(D::PrezzoTot, 1), "99,00");
    return record;
  };
  // The first record is number 1, so the two number-7 quotes sit at positions 2 and 3.
  archivia({Preventivo({{D::Numero, "1"}}), preventivo("seconda"), preventivo("terza")});
  for (int posizione : {2, 3}) {
    SCOPED_TRACE(posizione);
    // A different rate is set before each load, so the values that come back can be checked
    // against it.
    f.linea(1).txtPercIva->setText("10,00");
    cerca([&](TfrmTrovaPreventivi &d) {
      drive::type(d.filterField("txtNumero"), "7");
      drive::click(d.btnCerca);
      ASSERT_EQ(d.lstRecords->count(), 2);
      // The two rows are equal, so only the position chosen by RowOf decides which quote loads.
      ASSERT_EQ(d.lstRecords->text(0), d.lstRecords->text(1));
      DoubleClick(d.lstRecords, RowOf(d.lstRecords, posizione));
    });
    // The double-click also closes the dialog.
    EXPECT_FALSE(aperto);
    EXPECT_EQ(c("txtNote")->text(), posizione == 2 ? "seconda" : "terza");
    EXPECT_EQ(f.lblPosizione->text(), QString::number(posizione));
    EXPECT_EQ(f.linea(1).txtPercIva->text(), "22,00");
    EXPECT_EQ(f.linea(1).txtEsenz->text(), "N4");
    EXPECT_EQ(f.linea(1).txtPrezzoTot->text(), "99,00");
    EXPECT_EQ(f.lblTotFattura->text(), "123,45");
  }
  // No message box appears during either load.
  EXPECT_TRUE(messages.shown.empty());
}

// Only the tag "preventivi", exactly, loads; a double-click below the rows loads nothing.
// The dialog closes either way.
TEST_F(TrovaPreventiviTest, AnotherTagOrNoRowLoadsNothing) {
  archivia({Preventivo({{D::Numero, "7"}, {D::Cognome, "Bianchi"}})});
  // Snapshot of every editor control, compared after each attempt.
  const auto prima = Controls(&f);
  const struct {
    const char *tag;
    int riga;
  } casi[] = {{"Preventivi", 0}, {"ddt", 0}, {"preventivi", -1}};
  for (const auto &c : casi) {
    SCOPED_TRACE(c.tag);
    bool chiuso = false;
    modal.script<TfrmTrovaPreventivi>([&](TfrmTrovaPreventivi &d) {
      drive::click(d.btnCerca);
      DoubleClick(d.lstRecords, c.riga);
      chiuso = !d.isVisible();
    });
    // Opens the finder with the given tag instead of through the editor's button.
    OpenWithTag<TfrmTrovaPreventivi>(&f, QString::fromLatin1(c.tag));
    EXPECT_TRUE(chiuso);
    // An empty map from Changed means no control of the editor was changed.
    EXPECT_EQ(Changed(prima, Controls(&f)), (std::map<QString, QString>{}));
  }
}

// Stampa prints the title and every row; 40 rows make one body of 40 lines.
TEST_F(TrovaPreventiviTest, StampaPrintsTheRowsUnderTheTitle) {
  // Forty quotes, numbered 1 to 40.
  std::vector<TDocumentoVendita> records;
  for (int i = 1; i <= 40; ++i)
    records.push_back(Preventivo({{D::Numero, QByteArray::number(i).constData()}, {D::Cognome, "Bianchi"}}));
  archivia(records);
  ScriptedPrintUi printing;
  // The print dialog is cancelled, but the job is still recorded with its prepared page.
  printing.cancel = true;
  QStringList righe;
  cerca([&](TfrmTrovaPreventivi &d) {
    drive::click(d.btnCerca);
    righe = d.lstRecords->rowTexts();
    drive::click(d.btnStampa);
    drive::click(d.btnChiudi);
  });
  ASSERT_EQ(printing.printDialogs.size(), 1u);
  const report::PreparedPage &page = printing.printDialogs[0].pages.at(0);
  ASSERT_NE(page.find("txtTitolo"), nullptr);
  EXPECT_EQ(page.find("txtTitolo")->text(), "Riepilogo preventivi di vendita");
  const report::ReportObject *memo = page.find("txtRiepilogo");
  ASSERT_NE(memo, nullptr);
  // The memo holds the list's rows in the order the list shows them.
  EXPECT_EQ(memo->lines, righe);
  EXPECT_EQ(righe.size(), 40);
  EXPECT_NEAR(memo->box.height(), report::units(512.88), 1e-6);
}

}  // namespace
