// The import of a work sheet into the e-invoice: the year step, the search of that year's
// sheets, and the double-click that copies the clicked sheet's twenty lines into the
// invoice's lines 01-20 (their computed amounts made stale) and leaves 21-50 alone.
#include <QDir>
#include <QFile>

#include "common/Clock.h"
#include "common/ProgramFolder.h"
#include "common/SchedaLavoroRecord.h"
#include "einvoice/FattureXMLFixture.h"
#include "einvoice/TfrmImportaLav.h"
#include "registries/TrovaListeFixtures.h"

namespace {

using L = SchedaLavoroFields;
const QString kAnnoNonValido = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");

// A sheet with `righe` filled lines: quantity n (so "2" for line 2), description, price
// and discount naming the sheet and the line.
TSchedaLavoro Foglio(const char *numero, const char *cliente, int righe, const char *nome) {
  TSchedaLavoro scheda = Scheda<TSchedaLavoro>(
      {{L::NumScheda, numero}, {L::Data, "03/02/2025"}, {L::Cliente, cliente}, {L::Targa, "AB123CD"},
       {L::TotFattura, "150,00"}});
  for (int n = 1; n <= righe; ++n) {
    scheda.ScriviCampo(L::Riga(L::Quant01, n), QString::number(n));
    scheda.ScriviCampo(L::Riga(L::Descrizione01, n), QStringLiteral(" %1 voce %2 ").arg(QString::fromUtf8(nome)).arg(n));
    scheda.ScriviCampo(L::Riga(L::Prezzo01, n), QStringLiteral("%1,50").arg(n));
    scheda.ScriviCampo(L::Riga(L::PercSconto01, n), n % 3 ? "" : "5");
  }
  return scheda;
}

class ImportaLavTest : public FattureXMLFixture {
protected:
  void SetUp() override {
    FattureXMLFixture::SetUp();
    Clock::setForTests([] { return QDateTime(QDate(2025, 6, 1), QTime(9, 0)); });
    // Positions 1 and 3 give the same row; position 2 another one.
    Accoda(anno2025().toUtf8().constData(),
           std::vector<TSchedaLavoro>{Foglio("12", "Rossi Mario", 5, "prima"), Foglio("13", "Verdi Anna", 20, "altra"),
                                      Foglio("12", "Rossi Mario", 3, "gemella")});
    drive::activate(&f);
    // Every invoice line computed, with a rate and a nature.
    for (int n = 1; n <= 50; ++n) {
      const TfrmFattureXML::Linea &l = f.linea(n);
      l.txtQuant->setText("9");
      l.txtDescBene->setText("Vecchia");
      l.txtPrezzoUni->setText("1,00");
      l.txtPercSconto->setText("1");
      l.txtPercIva->setText("22,00");
      l.txtEsenz->setText("N4");
      l.txtImponibile->setText("9,00");
      l.txtPrezzoTot->setText("10,98");
    }
    f.lblTotFattura->setText("549,00");
    f.btnCreaXML->setEnabled(true);  // as after a passed data check
  }
  static QString anno2025() { return ArchivioAnno("2025", ".lav"); }
  // Opens the import, opens the year shown, searches everything and plays the rest.
  void importa(const std::function<void(TfrmImportaLav &)> &play) {
    modal.script<TfrmImportaLav>([&](TfrmImportaLav &d) {
      drive::click(d.btnApri);
      drive::click(d.btnCerca);
      play(d);
    });
    drive::click(f.cmdImportaLav);
  }
  // The four imported fields of line n, "|"-joined.
  QString importati(int n) const {
    const TfrmFattureXML::Linea &l = f.linea(n);
    return QStringList{l.txtQuant->text(), l.txtDescBene->text(), l.txtPrezzoUni->text(), l.txtPercSconto->text()}
        .join('|');
  }
};

TEST_F(ImportaLavTest, ASheetOfFiveLinesFillsOneToTwentyAndLeavesTheRest) {
  QString anno, trovate;
  bool aperto = true;
  importa([&](TfrmImportaLav &d) {
    anno = d.txtAnno->text();
    trovate = d.lblTrovate->text();
    DoubleClick(d.lstRecords, RowOf(d.lstRecords, 1));
    aperto = d.isVisible();
  });
  EXPECT_EQ(anno, "2025");
  EXPECT_EQ(trovate, "Il presente elenco contiene 3 schede.");
  EXPECT_FALSE(aperto);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(importati(1), "1|prima voce 1|1,50|");
  EXPECT_EQ(importati(2), "2|prima voce 2|2,50|");  // a stored "2" gets no decimals
  EXPECT_EQ(importati(3), "3|prima voce 3|3,50|5");
  EXPECT_EQ(importati(5), "5|prima voce 5|5,50|");
  for (int n = 1; n <= 50; ++n) {
    SCOPED_TRACE(n);
    const TfrmFattureXML::Linea &l = f.linea(n);
    if (n > 5) {
      EXPECT_EQ(importati(n), n <= 20 ? "|||" : "9|Vecchia|1,00|1");
    }
    // The rate and nature stay; the amounts of an imported line are stale.
    EXPECT_EQ(l.txtPercIva->text(), "22,00");
    EXPECT_EQ(l.txtEsenz->text(), "N4");
    EXPECT_EQ(l.txtImponibile->text(), n <= 20 ? "" : "9,00");
    EXPECT_EQ(l.txtPrezzoTot->text(), n <= 20 ? "" : "10,98");
  }
  EXPECT_EQ(f.lblTotFattura->text(), "---");
  EXPECT_FALSE(f.btnCreaXML->isEnabled());
}

// Two sheets give the same row: the clicked row's own sheet is imported, also when the
// other one comes later in the archive.
TEST_F(ImportaLavTest, TheClickedRowsOwnSheetIsImported) {
  for (const auto &[position, expected] : {std::pair{1, "prima voce 4"}, std::pair{3, ""}}) {
    SCOPED_TRACE(position);
    importa([&](TfrmImportaLav &d) {
      ASSERT_EQ(d.lstRecords->text(RowOf(d.lstRecords, 1)), d.lstRecords->text(RowOf(d.lstRecords, 3)));
      DoubleClick(d.lstRecords, RowOf(d.lstRecords, position));
    });
    EXPECT_EQ(f.linea(4).txtDescBene->text(), expected);
  }
}

// A sheet's values arrive trimmed, also when the archive holds blanks around them (a
// sheet written by another copy of the program, or by hand).
TEST_F(ImportaLavTest, TheValuesArriveTrimmed) {
  const struct {
    L::Campo campo;
    QByteArray stored;
  } padded[] = {{L::Quant01, " 7\t "}, {L::Descrizione01, "  voce  "}, {L::Prezzo01, " 3,50 "}, {L::PercSconto01, "\t5 "}};
  QFile file(anno2025());
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  for (const auto &p : padded) {
    const Field field = L::Layout[p.campo];
    ASSERT_LE(p.stored.size(), field.capacity);
    file.seek(TSchedaLavoro::Size + field.offset);  // the second sheet
    file.write(char(p.stored.size()) + p.stored);
  }
  file.close();
  importa([&](TfrmImportaLav &d) { DoubleClick(d.lstRecords, RowOf(d.lstRecords, 2)); });
  EXPECT_EQ(importati(1), "7|voce|3,50|5");
  EXPECT_EQ(importati(2), "2|altra voce 2|2,50|");
}

// Importing the same sheet again changes no text, yet the checked file goes off.
TEST_F(ImportaLavTest, AnImportAlwaysTurnsTheCheckedFileOff) {
  importa([&](TfrmImportaLav &d) { DoubleClick(d.lstRecords, RowOf(d.lstRecords, 2)); });
  f.btnCreaXML->setEnabled(true);
  importa([&](TfrmImportaLav &d) { DoubleClick(d.lstRecords, RowOf(d.lstRecords, 2)); });
  EXPECT_EQ(importati(20), "20|altra voce 20|20,50|");
  EXPECT_FALSE(f.btnCreaXML->isEnabled());
}

// Another tag, or a sheet that can no longer be read: the dialog closes and nothing of the
// invoice changes.
TEST_F(ImportaLavTest, AnotherTagOrAnUnreadableSheetWritesNothing) {
  const auto before = Controls(&f);
  const struct {
    const char *tag;
    bool archivioTroncato;
  } cases[] = {{"fattureXML", false}, {"FATTUREXML", false}, {"fatturexml", true}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.tag);
    bool aperto = true;
    modal.script<TfrmImportaLav>([&](TfrmImportaLav &d) {
      drive::click(d.btnApri);
      drive::click(d.btnCerca);
      if (c.archivioTroncato) QFile::resize(anno2025(), TSchedaLavoro::Size);
      DoubleClick(d.lstRecords, RowOf(d.lstRecords, 2));
      aperto = d.isVisible();
    });
    OpenWithTag<TfrmImportaLav>(&f, c.tag);
    EXPECT_FALSE(aperto);
    EXPECT_TRUE(Changed(before, Controls(&f)).empty());
    EXPECT_TRUE(f.btnCreaXML->isEnabled());
  }
  EXPECT_TRUE(messages.shown.empty());
}

// "Apri" takes exactly four digits and creates nothing; "Cerca" creates a missing year.
TEST_F(ImportaLavTest, TheYearStepTakesFourDigitsAndOnlyTheSearchCreatesTheArchive) {
  const struct {
    const char *typed;
    bool accepted;
  } cases[] = {{"", false}, {"199", false}, {"19x9-9", true}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.typed);
    messages.shown.clear();
    modal.script<TfrmImportaLav>([&](TfrmImportaLav &d) {
      EXPECT_TRUE(d.panAnno->isVisible());
      EXPECT_FALSE(d.panAvvio->isVisible());
      EXPECT_EQ(d.focusWidget(), d.txtAnno);
      drive::activate(&d);
      d.txtAnno->setText("");
      drive::type(d.txtAnno, c.typed);
      drive::press(d.txtAnno, Qt::Key_Return);
      EXPECT_EQ(QApplication::focusWidget(), d.btnApri);
      drive::click(d.btnApri);
      EXPECT_EQ(d.panAnno->isVisible(), !c.accepted);
      EXPECT_EQ(d.panAvvio->isVisible(), c.accepted);
      EXPECT_EQ(QApplication::focusWidget(), c.accepted ? d.filterField("txtNumScheda") : d.txtAnno);
      if (!c.accepted) return;
      EXPECT_EQ(d.lblFile->text(), programFile("1999.lav"));
      EXPECT_FALSE(QFile::exists(programFile("1999.lav")));
      drive::click(d.btnCerca);
      EXPECT_TRUE(QFile::exists(programFile("1999.lav")));
      EXPECT_EQ(QFile(programFile("1999.lav")).size(), 0);
      EXPECT_EQ(d.lstRecords->count(), 0);
      EXPECT_EQ(d.lblTrovate->text(), "Il presente elenco contiene 0 schede.");
    });
    drive::click(f.cmdImportaLav);
    EXPECT_EQ(shownTexts(), c.accepted ? std::vector<QString>{} : std::vector<QString>{kAnnoNonValido});
  }
  EXPECT_EQ(QDir(folder.path()).entryList({"*.lav"}), QStringList({"1999.lav", "2025.lav"}));
}

}  // namespace
