// The article picker of the sales quote lines: the clicked article goes into the line of
// the tag (description, price as stored, rate, whose change rule empties the nature), the
// discharge changes only the clicked record, an empty quantity counts "0", and every
// refusal or a tag naming no line leaves the archive and the quote as they were.
#include <QTest>

#include "common/ArticoloRecord.h"
#include "engines/CallerTags.h"
#include "registries/TrovaListeFixtures.h"
#include "salesdocs/PreventiviFixture.h"
#include "salesdocs/TfrmImportaMagazzinoPre.h"

namespace {
using namespace preventivi;
using A = ArticoloFields;

TArticolo Articolo(const char *codice, const char *giacenza, const char *note = "") {
  return Scheda<TArticolo>({{A::Codice, codice},
                            {A::Descrizione, "Pneumatico 205/55 R16 estivo"},
                            {A::Prezzo, "80,5"},
                            {A::PercIva, "22,00"},
                            {A::Giacenza, giacenza},
                            {A::Costo, "2,5"},
                            {A::Note, note}});
}

void Click(RowList *list, int row) {
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->rowRect(row).center());
}

class ArticoliPreventiviTest : public PreventiviFixture {
protected:
  void SetUp() override {
    PreventiviFixture::SetUp();
    // Positions 2 and 3 show the same row; only their notes differ.
    Accoda(ArchivioMagazzino, std::vector<TArticolo>{Articolo("A1", "10"), Articolo("P9", "4", "due"),
                                                    Articolo("P9", "4", "tre"), Articolo("Z7", "10,00")});
    apri();
    f.btnBeniClick();
    f.linea(7).txtEsenz->setText("N4");
  }
  QByteArray magazzino() const { return FileBytes(programFile(ArchivioMagazzino)); }
  TArticolo articolo(int position) const { return LeggiScheda<TArticolo>(programFile(ArchivioMagazzino), position); }
  // Opens the picker from line 07's button, searches everything and plays the rest.
  void gioca(const std::function<void(TfrmImportaMagazzinoPre &)> &play) {
    modal.script<TfrmImportaMagazzinoPre>([&](TfrmImportaMagazzinoPre &d) {
      tag = d.lblMemory->text();
      drive::click(d.btnCerca);
      play(d);
      aperto = d.isVisible();
    });
    drive::click(f.linea(7).impLinea);
  }
  // Clicks the article at `position`, types the quantity and imports with discharge.
  void scarica(int position, const char *quantita) {
    gioca([&](TfrmImportaMagazzinoPre &d) {
      Click(d.lstRecords, RowOf(d.lstRecords, position));
      d.txtQuant->setText(QString::fromLatin1(quantita));  // a negative one can only be pasted
      drive::click(d.btnAggiorna);
    });
  }

  QString tag;
  bool aperto = true;
};

// Line 07 gets the description whole, the price as stored, the rate and, having no
// quantity, the one discharged; the rate's change empties the line's nature. Only the
// clicked one of two equal rows is discharged.
TEST_F(ArticoliPreventiviTest, TheDischargeTakesTheClickedArticleIntoTheLineOfTheTag) {
  const TArticolo gemello = articolo(2);
  scarica(3, "1,5");
  EXPECT_EQ(tag, "linea07");
  EXPECT_FALSE(aperto);
  EXPECT_EQ(articolo(3).LeggiCampo(A::Giacenza), "2,5");
  EXPECT_EQ(articolo(3).LeggiCampo(A::Valore), "6,25");
  EXPECT_EQ(articolo(3).LeggiCampo(A::Note), "tre");
  EXPECT_EQ(articolo(2).bytes(), gemello.bytes());
  const auto &l7 = f.linea(7);
  EXPECT_EQ(l7.txtDescBene->text(), "Pneumatico 205/55 R16 estivo");
  EXPECT_EQ(l7.txtPrezzoUni->text(), "80,5");
  EXPECT_EQ(l7.txtPercIva->text(), "22,00");
  EXPECT_EQ(l7.txtEsenz->text(), "");
  EXPECT_EQ(l7.txtQuant->text(), "1,50");  // the line had none: it takes the quantity discharged
  EXPECT_TRUE(messages.shown.empty());
}

// The stock left after a discharge, in number-text form; an empty quantity counts "0" and
// rewrites the record all the same; a negative quantity puts stock back.
TEST_F(ArticoliPreventiviTest, TheNewStockIsTheStockLessTheQuantity) {
  const struct {
    int position;
    const char *quantita, *giacenza, *valore;
  } casi[] = {
      {1, "9,9", "0,1", "0,25"},
      {1, "", "0,1", "0,25"},   // after the case above
      {4, "0", "10", "25,00"},  // "10,00" rewritten in number-text form
      {2, "-2", "6", "15,00"},
      {2, "6", "0", "0,00"},    // equal to the stock
  };
  for (const auto &c : casi) {
    SCOPED_TRACE(std::string(c.quantita) + " at " + std::to_string(c.position));
    scarica(c.position, c.quantita);
    EXPECT_FALSE(aperto);
    EXPECT_EQ(articolo(c.position).LeggiCampo(A::Giacenza), c.giacenza);
    EXPECT_EQ(articolo(c.position).LeggiCampo(A::Valore), c.valore);
  }
  EXPECT_TRUE(messages.shown.empty());
}

// A quantity above the stock or no row at all: the warning, the dialog stays open, nothing
// is written in the archive or the quote. (A row found with Trova is imported like a clicked one.)
TEST_F(ArticoliPreventiviTest, RefusedDischargesWarnAndWriteNothing) {
  const QString nessuna = QStringLiteral(
      "Attenzione: selezionare un articolo dall'elenco prima di premere il pulsante di importazione.");
  const QString superiore = QString::fromUtf8(
      "Attenzione: la quantità da scaricare non può essere superiore alla giacenza in magazzino.\n\r\n\r"
      "Indicare una quantità inferiore oppure utilizzare il pulsante per importare l'articolo senza aggiornare "
      "la giacenza.");
  const struct {
    const char *nome;
    int cliccata;     // position clicked, 0: none
    const char *trova;  // then found with Trova, without a click
    const char *quantita;
    QString messaggio;
  } casi[] = {
      {"above the stock", 2, nullptr, "4,01", superiore},
      {"no row", 0, nullptr, "1", nessuna},
  };
  const QByteArray prima = magazzino();
  const auto controlli = Controls(&f);
  for (const auto &c : casi) {
    SCOPED_TRACE(c.nome);
    messages.shown.clear();
    gioca([&](TfrmImportaMagazzinoPre &d) {
      if (c.cliccata) Click(d.lstRecords, RowOf(d.lstRecords, c.cliccata));
      if (c.trova) {
        d.txtTrova->setText(QString::fromLatin1(c.trova));
        drive::click(d.btnTrova);
      }
      d.txtQuant->setText(QString::fromLatin1(c.quantita));
      drive::click(d.btnAggiorna);
      EXPECT_EQ(d.txtQuant->text(), QString::fromLatin1(c.quantita));
    });
    EXPECT_TRUE(aperto);
    EXPECT_EQ(shownTexts(), std::vector<QString>{c.messaggio});
    EXPECT_EQ(magazzino(), prima);
    EXPECT_EQ(Changed(controlli, Controls(&f)), (std::map<QString, QString>{}));
  }
}

// A tag naming no line discharges nothing and fills nothing; the picker closes.
TEST_F(ArticoliPreventiviTest, ATagOfNoLineDischargesNothing) {
  const QByteArray prima = magazzino();
  const auto controlli = Controls(&f);
  for (const char *sbagliato : {"Linea07", "linea51", "linea7", "lblMemory"}) {
    SCOPED_TRACE(sbagliato);
    aperto = true;
    modal.script<TfrmImportaMagazzinoPre>([&](TfrmImportaMagazzinoPre &d) {
      drive::click(d.btnCerca);
      Click(d.lstRecords, RowOf(d.lstRecords, 1));
      d.txtQuant->setText("1");
      drive::click(d.btnAggiorna);
      aperto = d.isVisible();
    });
    OpenWithTag<TfrmImportaMagazzinoPre>(&f, QString::fromLatin1(sbagliato));
    EXPECT_FALSE(aperto);
  }
  EXPECT_EQ(magazzino(), prima);
  EXPECT_EQ(Changed(controlli, Controls(&f)), (std::map<QString, QString>{}));
  EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
