// The lists of the open year and the find dialog: which cards they list, and the card a
// double-click loads into the editor.
#include "ScheduleFixtures.h"
#include "common/AutomezzoRecord.h"
#include "engines/CallerTags.h"
#include "registries/TfrmTrovaFlotta.h"
#include "schedule/ListeScadenzario.h"

namespace {

// Built from UTF-8 because of its accented letter; it is the "yes" value written into the cards'
// flags.
const QString kSi = QString::fromUtf8("Sì");

// Fixture for the list and finder dialogs opened from the schedule editor.
class ListeScadenzarioTest : public ScheduleTest {
protected:
  // The rows a list dialog of the editor shows, read while the script runs.
  template <class Dialog>
  QStringList rowsOf(void (TfrmScadenzario::*open)(), TfrmScadenzario &editor) {
    // The script copies the rows while the dialog is up. It is queued before the member pointer
    // call because that call shows the modal dialog.
    QStringList rows;
    modal.script<Dialog>([&](Dialog &dialog) { rows = dialog.lstRecords->rowTexts(); });
    (editor.*open)();
    return rows;
  }
  // A substring search over every row; false for an empty list.
  static bool anyContains(const QStringList &rows, const QString &text) {
    for (const QString &row : rows)
      if (row.contains(text)) return true;
    return false;
  }
};

TEST_F(ListeScadenzarioTest, EachListShowsTheCardsOfItsState) {
  // Three cards: AAA is still to be confirmed and not done, BBB is done, and CCC has an empty done
  // flag.
  writeCards("2025", {
                         Scadenza("05/03/2025", "10:30", "3",
                                  {{S::Marca, "Fiat"}, {S::Modello, "Panda"}, {S::Targa, "AAA"},
                                   {S::DaConfermare, kSi}, {S::Effettuata, "No"}, {S::Manutenzione, "Tagliando"}}),
                         Scadenza("06/03/2025", "11:00", "3",
                                  {{S::Marca, "Opel"}, {S::Targa, "BBB"}, {S::Effettuata, kSi}}),
                         Scadenza("07/03/2025", "12:00", "3", {{S::Marca, "Seat"}, {S::Targa, "CCC"},
                                                               {S::Effettuata, ""}}),
                     });
  TfrmScadenzario &editor = openYear("2025");
  const QStringList daFare = rowsOf<TfrmConfermati>(&TfrmScadenzario::cmdDaEffettuareClick, editor);
  const QStringList fatte = rowsOf<TfrmNonConfermati>(&TfrmScadenzario::cmdEffettuateClick, editor);
  const QStringList daConfermare = rowsOf<TfrmDaConfermare>(&TfrmScadenzario::cmdDaConfermareClick, editor);
  // Make and model are padded to 28 and the plate to 12. An empty 28-wide column and an empty
  // 14-wide phone follow as blanks, then the maintenance text.
  const QString riga = QString("Fiat Panda").leftJustified(28) + "  Targa: " + QString("AAA").leftJustified(12) +
                       "  Data: 05/03/2025  Ora: 10:30  " + QString(28, ' ') + "  Tel. " + QString(14, ' ') +
                       "  Tagliando";
  EXPECT_EQ(daFare, QStringList{riga});
  // The same card appears in the to-do list and in the to-confirm list.
  EXPECT_EQ(daConfermare, QStringList{riga});
  ASSERT_EQ(fatte.size(), 1);
  EXPECT_TRUE(fatte[0].contains("BBB"));
  // A card whose flag is neither "No" nor kSi appears in none of the three lists.
  EXPECT_FALSE(anyContains(daFare + fatte + daConfermare, "CCC"));  // an empty flag is in neither list
}

// Two cards give equal rows: the clicked one, with its position, is the one loaded.
TEST_F(ListeScadenzarioTest, EqualRowsLoadTheClickedCard) {
  // The two cards differ only in their notes, which the row does not show.
  const Campi uguali = {{S::Marca, "Fiat"}, {S::Targa, "AAA"}, {S::Effettuata, "No"}};
  Campi primo = uguali, secondo = uguali;
  primo.push_back({S::Note, "prima"});
  secondo.push_back({S::Note, "seconda"});
  writeCards("2025", {Scadenza("05/03/2025", "10:30", "3", primo), Scadenza("05/03/2025", "10:30", "3", secondo)});
  TfrmScadenzario &editor = openYear("2025");
  // Selects the first row and calls the double-click handler directly.
  modal.script<TfrmConfermati>([](TfrmConfermati &dialog) {
    ASSERT_EQ(dialog.lstRecords->count(), 2);
    dialog.lstRecords->setCurrentRow(0);
    dialog.lstRecordsDblClick();
  });
  editor.cmdDaEffettuareClick();
  EXPECT_EQ(editor.txtNote->text(), "prima");
  // The loaded card is the first in the file. The month field shows the name for the card's month.
  EXPECT_EQ(editor.lblPosizione->text(), "1");
  EXPECT_EQ(editor.lblAnno->text(), "2025");
  EXPECT_EQ(editor.txtMese->text(), "Marzo");
}

TEST_F(ListeScadenzarioTest, FindByDateTextAndOnlyForItsTag) {
  // The date filter matches as a substring, so "/03/" keeps both March cards and drops the April
  // one between them.
  writeCards("2025", {Scadenza("05/03/2025", "10:30", "3", {{S::Targa, "MARZO1"}}),
                      Scadenza("05/04/2025", "10:30", "3", {{S::Targa, "APRILE"}}),
                      Scadenza("31/03/2025", "09:00", "3", {{S::Targa, "MARZO2"}, {S::Note, "x"}})});
  TfrmScadenzario &editor = openYear("2025");
  QStringList rows;
  QString counter;
  modal.script<TfrmTrovaScadenzario>([&](TfrmTrovaScadenzario &dialog) {
    EXPECT_EQ(dialog.lblMemory->text(), "Scadenzario");
    dialog.filterField("txtData")->setText("/03/");
    dialog.btnCercaClick();
    rows = dialog.lstRecords->rowTexts();
    counter = dialog.lblTrovate->text();
    // Row 1 is the second match, which is the third card in the file.
    dialog.lstRecords->setCurrentRow(1);
    dialog.lstRecordsDblClick();
  });
  drive::click(editor.cmdTrova);
  ASSERT_EQ(rows.size(), 2);
  EXPECT_TRUE(rows[0].contains("MARZO1"));
  EXPECT_TRUE(rows[1].contains("MARZO2"));
  EXPECT_EQ(counter, "Il presente elenco contiene 2 schede.");
  EXPECT_EQ(editor.txtTarga->text(), "MARZO2");
  // The position is the card's place in the file (3), not its row in the list (1).
  EXPECT_EQ(editor.lblPosizione->text(), "3");

  // Another caller tag loads nothing.
  editor.AzzeraScheda();
  // After the editor is cleared, the finder is reopened with the lowercase tag, not the
  // "Scadenzario" read above. Its double-click must leave the editor empty.
  modal.script<TfrmTrovaScadenzario>([&](TfrmTrovaScadenzario &dialog) {
    dialog.btnCercaClick();
    dialog.lstRecords->setCurrentRow(0);
    dialog.lstRecordsDblClick();
  });
  OpenWithTag<TfrmTrovaScadenzario>(&editor, "scadenzario");
  EXPECT_EQ(editor.txtTarga->text(), "");
  EXPECT_EQ(editor.lblPosizione->text(), "");
}

// The fleet's vehicle fills the nine vehicle and owner fields of the card.
TEST_F(ListeScadenzarioTest, ImportaTakesTheVehicleFromTheFleet) {
  TfrmScadenzario &editor = openYear("2025");
  // Cleared first, so the check below shows the import leaves the position empty.
  editor.lblPosizione->setText("");
  TAutomezzo veicolo;
  veicolo.ScriviCampo(AutomezzoFields::Marca, "Fiat");
  veicolo.ScriviCampo(AutomezzoFields::Modello, "Doblo");
  veicolo.ScriviCampo(AutomezzoFields::Targa, "ZZ000ZZ");
  veicolo.ScriviCampo(AutomezzoFields::Conducente, "Rossi Mario");
  {
    // The block limits the archive object to the append, before the fleet dialog searches.
    TArchivio flotta(ArchivioFlotta, TAutomezzo::Size);
    ASSERT_TRUE(flotta.ApriArchivio());
    // AccodaScheda must return a value above zero for the append to count.
    ASSERT_GT(flotta.AccodaScheda(veicolo), 0);
  }
  modal.script<TfrmTrovaFlotta>([](TfrmTrovaFlotta &dialog) {
    // The fleet finder is opened with the lowercase tag "scadenzario".
    EXPECT_EQ(dialog.lblMemory->text(), "scadenzario");
    dialog.btnCercaClick();
    dialog.lstRecords->setCurrentRow(0);
    dialog.lstRecordsDblClick();
  });
  drive::click(editor.cmdImporta);
  EXPECT_EQ(editor.txtMarca->text(), "Fiat");
  EXPECT_EQ(editor.txtModello->text(), "Doblo");
  EXPECT_EQ(editor.txtTarga->text(), "ZZ000ZZ");
  EXPECT_EQ(editor.txtConducente->text(), "Rossi Mario");
  EXPECT_EQ(editor.lblPosizione->text(), "");
}

}  // namespace
