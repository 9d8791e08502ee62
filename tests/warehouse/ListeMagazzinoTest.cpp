// The lists of the warehouse: the article find dialog, the low-stock list and the supplier
// pick opened from the editor, and the inventory opened from its prompt.
#include <QDir>
#include <QFile>

#include "app/Forms.h"
#include "common/ArticoloRecord.h"
#include "common/FornitoreRecord.h"
#include "registries/TfrmTrovaFornitori.h"
#include "registries/RegistryFixtures.h"
#include "registries/TrovaListeFixtures.h"
#include "support/AppTest.h"
#include "lists/RiepilogoPeriodo.h"
#include "warehouse/Inventario.h"
#include "warehouse/TfrmMagazzino.h"
#include "warehouse/TfrmRiepilogo.h"
#include "warehouse/TfrmSottoscorta.h"
#include "warehouse/TfrmTrovaMagazzino.h"

namespace {

using A = ArticoloFields;

// Brand, model, cost and note are fixed, so only code, stock, threshold and category vary between
// articles.
TArticolo Articolo(const char *codice, const char *giacenza, const char *soglia, const char *tipologia = "") {
  return Scheda<TArticolo>({{A::Codice, codice},
                            {A::Tipologia, tipologia},
                            {A::Marca, "Bosch"},
                            {A::Modello, "F 026"},
                            {A::Costo, "4,50"},
                            {A::Giacenza, giacenza},
                            {A::Sottoscorta, soglia},
                            {A::Note, "scaffale B"}});
}

// Riga rebuilds a list row: code padded to 30, "Bosch F 026" to 40, cost and stock to 12, then the
// note unpadded.
QString Riga(const char *codice, const char *giacenza) {
  return QString(codice).leftJustified(30) + "  " + QString("Bosch F 026").leftJustified(40) + "  Costo: " +
         QString("4,50").leftJustified(12) + "  Giacenza: " + QString(giacenza).leftJustified(12) +
         "  Note: scaffale B";
}

class ListeMagazzinoTest : public AppTest {
protected:
  ListeMagazzinoTest() : f(*forms().frmMagazzino) { drive::activate(&f); }
  TfrmMagazzino &f;
};

// Stock and threshold compare as numbers: 10 is above 9, 2,5 is below 3.
TEST_F(ListeMagazzinoTest, LowStockListComparesNumbersAndLoadsTheClickedArticle) {
  // An article is listed when its stock is at most its threshold, compared as numbers. A2 at 5≤5
  // is listed, and A4 is not, since 10>9 even though the text "10" sorts before "9". A6 is listed
  // because 2,5<3.
  Accoda<TArticolo>(ArchivioMagazzino, {Articolo("A1", "2", "5"), Articolo("A2", "5", "5"),
                                        Articolo("A3", "6", "5"), Articolo("A4", "10", "9"),
                                        Articolo("A5", "9", "10"), Articolo("A6", "2,5", "3"),
                                        Articolo("A7", "0", "0"), Articolo("A8", "-3", "-3")});
  QStringList rows;
  modal.script<TfrmSottoscorta>([&](TfrmSottoscorta &d) {
    rows = d.lstRecords->rowTexts();
    // The editor receives A6 with its archive position 6, not its place in the list.
    DoubleClick(d.lstRecords, RowOf(d.lstRecords, 6));
  });
  drive::click(f.cmdSottoscorta);
  EXPECT_EQ(rows, (QStringList{Riga("A1", "2"), Riga("A2", "5"), Riga("A5", "9"), Riga("A6", "2,5"),
                               Riga("A7", "0"), Riga("A8", "-3")}));
  EXPECT_EQ(f.txtCodice->text(), "A6");
  EXPECT_EQ(f.txtGiacenza->text(), "2,5");
  EXPECT_EQ(f.lblPosizione->text(), "6");
}

// A stock or threshold that is not a number counts as 0: the list goes on to the end and
// one warning then says how many articles had one.
TEST_F(ListeMagazzinoTest, LowStockListCountsANumberThatCannotBeReadAsZero) {
  struct Case {
    std::vector<TArticolo> articoli;
    QStringList rows;
    int illeggibili;
  };
  // In case 1, stock "abc" counts as 0≤5, so B is listed and one article is unreadable. In case 2,
  // D's threshold, E's stock and G's threshold cannot be read, three in all, and E (0≤2) and G
  // (−1≤0) are listed.
  const Case cases[] = {
      {{Articolo("A", "1", "5"), Articolo("B", "abc", "5"), Articolo("C", "1", "5")},
       {Riga("A", "1"), Riga("B", "abc"), Riga("C", "1")},
       1},
      {{Articolo("A", "1", "5"), Articolo("D", "3", "x"), Articolo("E", "", "2"), Articolo("F", "9", "5"),
        Articolo("G", "-1", "")},
       {Riga("A", "1"), Riga("E", ""), Riga("G", "-1")},  // D: 3 is above 0; F: 9 is above 5
       3},
  };
  for (const Case &c : cases) {
    // The archive is removed before each case so the previous case's articles do not remain.
    QFile::remove(programFile(ArchivioMagazzino));
    Accoda<TArticolo>(ArchivioMagazzino, c.articoli);
    messages.shown.clear();
    QStringList rows;
    modal.script<TfrmSottoscorta>([&](TfrmSottoscorta &d) {
      rows = d.lstRecords->rowTexts();
      d.close();
    });
    drive::click(f.cmdSottoscorta);
    EXPECT_EQ(rows, c.rows);
    // Exactly one warning follows the list, not one per article.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
    EXPECT_EQ(messages.shown[0].text,
              AvvisoNumeriIlleggibili(NumeriArticolo::GiacenzaSottoscorta, c.illeggibili));
  }
  // After the loop this is the last case's warning, in its plural form.
  EXPECT_TRUE(messages.shown[0].text.contains(QString::fromUtf8("di 3 articoli non è un numero")));
}

// An archive that cannot be read gives the archive message and no rows at all.
TEST_F(ListeMagazzinoTest, LowStockListOfAnUnreadableArchiveShowsNoRows) {
  // A directory named like the archive makes it unreadable.
  QDir(folder.path()).mkdir(ArchivioMagazzino);
  int rows = -1;
  modal.script<TfrmSottoscorta>([&](TfrmSottoscorta &d) {
    rows = d.lstRecords->count();
    d.close();
  });
  drive::click(f.cmdSottoscorta);
  EXPECT_EQ(rows, 0);
  ASSERT_EQ(messages.shown.size(), 1u);
  // Only the archive message is shown; no unreadable-number warning is added.
  EXPECT_EQ(messages.shown[0].text, ArchiveFailureMessage);
}

TEST_F(ListeMagazzinoTest, FindDialogFiltersAndLoadsTheArticleWithItsPosition) {
  // The attachment and Onde are not in the list row, so they check that loading copies the whole
  // article.
  TArticolo conFile = Articolo("G2", "4", "1", "Gomme invernali");
  conFile.ScriviCampo(A::File01, "foto.jpg");
  conFile.ScriviCampo(A::Onde, "2");
  Accoda<TArticolo>(ArchivioMagazzino, {Articolo("F1", "1", "1", "Filtri"), conFile,
                                        Articolo("G3", "1", "1", "gomme estive")});
  QString tag, count;
  QStringList rows;
  modal.script<TfrmTrovaMagazzino>([&](TfrmTrovaMagazzino &d) {
    tag = d.lblMemory->text();
    // "GOMME" matches "Gomme invernali" and "gomme estive" regardless of case; F1 is left out.
    d.filterField("txtTipologia")->setText("GOMME");
    drive::click(d.btnCerca);
    rows = d.lstRecords->rowTexts();
    count = d.lblTrovate->text();
    DoubleClick(d.lstRecords, RowOf(d.lstRecords, 2));
  });
  drive::click(f.cmdTrova);
  EXPECT_EQ(tag, "magazzino");
  EXPECT_EQ(rows, (QStringList{Riga("G2", "4"), Riga("G3", "1")}));
  EXPECT_EQ(count, "Il presente elenco contiene 2 schede.");
  EXPECT_EQ(f.txtCodice->text(), "G2");
  EXPECT_EQ(f.lblFile01->text(), "foto.jpg");
  EXPECT_EQ(f.memOnde->text(), "2");
  EXPECT_EQ(f.lblPosizione->text(), "2");

  // Saving now rewrites that article in place.
  f.txtNote->setText("scaffale C");
  drive::click(f.cmdSalva);
  // Saving rewrites position 2 in place, so the archive still holds 3 articles.
  EXPECT_EQ(LeggiScheda<TArticolo>(ArchivioMagazzino, 2).LeggiCampo(A::Note), "scaffale C");
  TArchivio archivio(ArchivioMagazzino, TArticolo::Size);
  ASSERT_TRUE(archivio.ApriArchivio());
  EXPECT_EQ(archivio.NumeroSchede(), 3);
}

// With the "depositopne" tag, the find dialog lists and accepts a double-click but loads nothing
// into the warehouse editor.
TEST_F(ListeMagazzinoTest, FindDialogForTheTyreDepositLeavesTheEditorAlone) {
  Accoda<TArticolo>(ArchivioMagazzino, {Articolo("G2", "4", "1", "Gomme")});
  f.txtCodice->setText("mio");
  int rows = -1;
  modal.script<TfrmTrovaMagazzino>([&](TfrmTrovaMagazzino &d) {
    drive::click(d.btnCerca);
    rows = d.lstRecords->count();
    DoubleClick(d.lstRecords, 0);
  });
  OpenWithTag<TfrmTrovaMagazzino>(&f, "depositopne");  // the deposit editor is not part of the program yet
  EXPECT_EQ(rows, 1);
  EXPECT_EQ(f.txtCodice->text(), "mio");
  EXPECT_EQ(f.lblPosizione->text(), "");
}

}  // namespace

namespace {

class InventarioFormTest : public AppTest {};

TEST_F(InventarioFormTest, PromptOpensTheInventoryOfTheTypedCategory) {
  // G1 has no value, and G0 plus G9 give 0,10+0,20 = 0,30; F1 is in another category.
  Accoda<TArticolo>(ArchivioMagazzino,
                    {Articolo("G1", "4", "1", "Gomme invernali"), Articolo("F1", "1", "1", "Filtri"),
                     Scheda<TArticolo>({{A::Codice, "G0"}, {A::Tipologia, "gomme"}, {A::Valore, "0,10"}}),
                     Scheda<TArticolo>({{A::Codice, "G9"}, {A::Tipologia, "gomme"}, {A::Valore, "0,20"}})});
  auto &prompt = *forms().frmMenuRiepilogo;
  drive::activate(&prompt);
  struct Visto {
    QString categoria, totale, conteggio;
    QStringList codici;
  } visto;
  modal.script<TfrmRiepilogo>([&](TfrmRiepilogo &d) {
    visto.categoria = d.titTipologia->text();
    visto.totale = d.lblTotale->text();
    visto.conteggio = d.panInfo->text();
    for (const QString &row : d.lstRecords->rowTexts()) visto.codici << row.left(2);
    d.close();
  });
  // The title shows the category as typed, in capitals.
  prompt.txtTipologia->setText("GOMME");
  drive::click(prompt.btnVisualizza);
  EXPECT_EQ(visto.categoria, "GOMME");
  // G1 has no readable value: it is listed, counts as zero, and the user is told.
  EXPECT_EQ(visto.codici, (QStringList{"G0", "G1", "G9"}));
  EXPECT_EQ(visto.totale, QString::fromUtf8("€ 0,30"));
  EXPECT_EQ(visto.conteggio, "Il presente inventario contiene 3 articoli.");
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
  EXPECT_EQ(messages.shown[0].text, AvvisoNumeriIlleggibili(NumeriArticolo::Valore, 1));
  // The waiting label is hidden again once the inventory has closed.
  EXPECT_TRUE(prompt.lblAttendere->isHidden());

  visto.codici.clear();
  prompt.txtTipologia->setText("  ");  // only blanks: every article
  drive::click(prompt.btnVisualizza);
  // Blank input shows kTutti as the title and lists all four articles, sorted.
  EXPECT_EQ(visto.categoria, TfrmRiepilogo::kTutti);
  EXPECT_EQ(visto.codici, (QStringList{"F1", "G0", "G1", "G9"}));
}

// A total that only the exponent form could write is not shown, and the user is told.
TEST_F(InventarioFormTest, ATotalOutOfRangeIsToldNotShown) {
  // The two values are each in range, but their sum is not, so the total shows "€ ---" and one
  // warning explains why.
  Accoda<TArticolo>(ArchivioMagazzino,
                    {Scheda<TArticolo>({{A::Codice, "M1"}, {A::Tipologia, "mezzi"}, {A::Valore, "600000000000000"}}),
                     Scheda<TArticolo>({{A::Codice, "M2"}, {A::Tipologia, "mezzi"}, {A::Valore, "600000000000000"}})});
  auto &prompt = *forms().frmMenuRiepilogo;
  drive::activate(&prompt);
  QString totale;
  modal.script<TfrmRiepilogo>([&](TfrmRiepilogo &d) {
    totale = d.lblTotale->text();
    d.close();
  });
  drive::click(prompt.btnVisualizza);
  EXPECT_EQ(totale, QString::fromUtf8("€ ---"));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
  EXPECT_EQ(messages.shown[0].text, kTotaleFuoriIntervallo);
}

// An archive that cannot be read gives the archive message, never a partial inventory.
TEST_F(InventarioFormTest, UnreadableArchiveShowsNoInventory) {
  QDir(folder.path()).mkdir(ArchivioMagazzino);
  auto &prompt = *forms().frmMenuRiepilogo;
  drive::activate(&prompt);
  int righe = -1;
  QString totale;
  modal.script<TfrmRiepilogo>([&](TfrmRiepilogo &d) {
    righe = d.lstRecords->count();
    totale = d.lblTotale->text();
    d.close();
  });
  drive::click(prompt.btnVisualizza);
  EXPECT_EQ(righe, 0);
  // An unreadable archive shows a zero total and only the archive message.
  EXPECT_EQ(totale, QString::fromUtf8("€ 0,00"));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
  EXPECT_EQ(messages.shown[0].text, ArchiveFailureMessage);
}

}  // namespace


namespace {

TEST_F(ListeMagazzinoTest, SupplierPickWritesNameContactAndOrderingIntoTheEditor) {
  // Firm, contact and ordering go into the editor; the supplier's note is not copied, and the
  // article's code stays as it was.
  Accoda<TFornitore>(ArchivioFornitori, {Scheda<TFornitore>({{FornitoreFields::Ditta, "Ricambi Sud"},
                                                             {FornitoreFields::Recapito, "081 555"},
                                                             {FornitoreFields::Ordine, "via e-mail"},
                                                             {FornitoreFields::Note, "altro"}})});
  f.txtCodice->setText("FO-1");
  QString tag;
  modal.script<TfrmTrovaFornitori>([&](TfrmTrovaFornitori &d) {
    tag = d.lblMemory->text();
    drive::click(d.btnCerca);
    DoubleClick(d.lstRecords, 0);
  });
  drive::click(f.impFornitore);
  // The supplier pick carries the same "magazzino" tag as the article find dialog opened from this
  // editor.
  EXPECT_EQ(tag, "magazzino");
  EXPECT_EQ(f.txtFornitore->text(), "Ricambi Sud");
  EXPECT_EQ(f.txtRecapiti->text(), "081 555");
  EXPECT_EQ(f.txtOrdine->text(), "via e-mail");
  EXPECT_EQ(f.txtNote->text(), "");
  EXPECT_EQ(f.txtCodice->text(), "FO-1");
}

}  // namespace
