// The follow-up lists: the cards flagged "Sì" of each registry, and the double-click
// that loads the clicked card with its position into the registry's editor.
#include <functional>
#include <memory>

#include "app/Forms.h"
#include "common/AutomezzoRecord.h"
#include "common/ClienteRecord.h"
#include "common/FornitoreRecord.h"
#include "registries/TfrmClienti.h"
#include "registries/TfrmDisponibili.h"
#include "registries/TfrmFlotta.h"
#include "registries/TfrmFornitori.h"
#include "registries/TfrmRicontatta.h"
#include "registries/TfrmRicontattaFor.h"
#include "support/AppTest.h"
#include "support/ReportDoubles.h"
#include "TrovaListeFixtures.h"

namespace {

using C = ClienteFields;
using F = FornitoreFields;
using A = AutomezzoFields;

// Checks the three follow-up lists, TfrmRicontatta, TfrmRicontattaFor and TfrmDisponibili, through
// one table. Each Lista entry pairs a dialog factory with the cards to write, the row text both
// flagged cards must show, the registry editor and the names of its controls. Every test loops
// over Liste() and writes the cards into the entry's archive before opening the dialog, so the
// dialog reads them. WriteCards puts the flagged cards at positions 2 and 8, which the tests check
// as list positions and as the position the editor shows after a double-click. Col pads a text
// with blanks to a column width and cuts longer text.
QString Col(const QString &text, int width) { return text.leftJustified(width, ' ', true); }

// Cards 2 and 8 carry the flag "Sì" and give the same row; they differ in `distinct`
// ("Torino", "Chieri"). Cards 1 and 3 to 7 carry every other value of the flag.
template <class R>
void WriteCards(const char *archive, R listed, typename R::Campo flag, typename R::Campo distinct,
                typename R::Campo name) {
  std::vector<R> cards;
  // Near misses of the flag, differing in case or accent or cut short, none of which may put a
  // card in the list.
  const char *others[] = {"No", "si", "SI", "Si", "", "S"};
  for (const char *value : others) {
    R other = listed;
    // The name field tells these cards apart, as "Altro No", "Altro si" and so on.
    other.ScriviCampo(name, QString("Altro ") + value);
    other.ScriviCampo(flag, value);
    cards.push_back(other);
  }
  listed.ScriviCampo(flag, QString::fromUtf8("Sì"));
  listed.ScriviCampo(distinct, "Torino");
  // Inserted after the first other card, the first flagged card lands at position 2.
  cards.insert(cards.begin() + 1, listed);
  listed.ScriviCampo(distinct, "Chieri");
  // Appended after the six others and the first flagged card, the second flagged card lands at
  // position 8.
  cards.push_back(listed);
  Accoda(archive, cards);
}

struct Lista {
  const char *name;
  // Builds a fresh dialog on each call, so every iteration opens its own.
  std::function<std::unique_ptr<ListDialog>()> open;
  // `caption` is the window title, with its leading blank; `title` is the printed txtTitolo.
  QString caption, title;
  std::function<void()> writeCards;
  QString row;  // of both flagged cards
  // Returns the shared editor from forms() that a double-click is expected to fill.
  std::function<RegistryEditor *()> editor;
  const char *distinct;  // the editor's control that tells the two cards apart
  // The check box the editor ticks for a flagged card.
  const char *flagBox;
};

template <class Dialog>
std::unique_ptr<ListDialog> Open() {
  // Lets each dialog type fill the `open` field as a plain function.
  return std::make_unique<Dialog>();
}

std::vector<Lista> Liste() {
  return {
      {"clienti",
       Open<TfrmRicontatta>,
       " Riepilogo clienti da ricontattare",
       "Riepilogo clienti da ricontattare",
       [] {
         // The phone number is longer than the row allows, so the expected row shows only its
         // first 16 characters, "333 123456789012".
         WriteCards(ArchivioClienti,
                    Scheda<TCliente>({{C::Cognome, "Rossi"},
                                      {C::Nome, "Mario"},
                                      {C::Recapito, "333 12345678901234"},
                                      {C::Marca, "Fiat Panda"},
                                      {C::Targa, "AB123CD"},
                                      {C::Note, "nota"},
                                      {C::Questioni, "richiamare per il preventivo"}}),
                    C::Ricontatta, C::ComuneRes, C::Cognome);
       },
       Col("Rossi Mario", 30) + "  Tel. " + "333 123456789012" + "  " + Col("Fiat Panda", 20) + "  Targa: " +
           Col("AB123CD", 10) + "  " + "richiamare per il preventivo",
       []() -> RegistryEditor * { return forms().frmClienti; },
       "txtComuneRes",
       "chkRicontatta"},
      {"fornitori",
       Open<TfrmRicontattaFor>,
       " Riepilogo fornitori da ricontattare",
       "Riepilogo fornitori da ricontattare",
       [] {
         // For suppliers, the firm name is the field that carries the "Altro" names on the other
         // cards.
         WriteCards(ArchivioFornitori,
                    Scheda<TFornitore>({{F::Ditta, "Ricambi Nord srl"},
                                        {F::Titolare, "Gino Neri"},
                                        {F::Recapito, "011 555666"},
                                        {F::Note, "nota"},
                                        {F::Questioni, "fattura da verificare"}}),
                    F::Ricontatta, F::ComuneRes, F::Ditta);
       },
       Col("Ricambi Nord srl", 30) + "  " + Col("Gino Neri", 30) + "  Tel. " + Col("011 555666", 20) + "  " +
           "fattura da verificare",
       []() -> RegistryEditor * { return forms().frmFornitori; },
       "txtComuneRes",
       "chkRicontatta"},
      {"flotta",
       Open<TfrmDisponibili>,
       " Riepilogo automezzi in vendita",
       "Riepilogo automezzi in vendita",
       [] {
         // Vehicles are flagged by Disponibile and told apart by colour; the brand carries the
         // "Altro" names.
         WriteCards(ArchivioFlotta,
                    Scheda<TAutomezzo>({{A::Marca, "Fiat"},
                                        {A::Modello, "Ducato"},
                                        {A::Targa, "FG456HI"},
                                        {A::Conducente, "Bianchi"},
                                        {A::Recapito, "347 98765"},
                                        {A::Note, "prezzo trattabile"}}),
                    A::Disponibile, A::Colore, A::Marca);
       },
       Col("Fiat Ducato", 30) + "  Targa: " + Col("FG456HI", 12) + "  " + Col("Bianchi", 25) + "  Tel. " +
           Col("347 98765", 15) + "  " + "prezzo trattabile",
       []() -> RegistryEditor * { return forms().frmFlotta; },
       "txtColore",
       "chkDisponibile"},
  };
}

class ListeTest : public AppTest {};

TEST_F(ListeTest, EachListShowsExactlyTheFlaggedCards) {
  ScriptedPrintUi printing;
  // Cancelling the print dialog still records the prepared pages checked below.
  printing.cancel = true;
  for (const Lista &lista : Liste()) {
    SCOPED_TRACE(lista.name);
    lista.writeCards();
    std::unique_ptr<ListDialog> dialog = lista.open();
    drive::activate(dialog.get());
    EXPECT_EQ(dialog->windowTitle(), lista.caption);
    // The search box has focus as soon as the list is shown.
    EXPECT_TRUE(dialog->txtTrova->hasFocus());
    // Both flagged cards give the same row, because they differ only in a field the row does not
    // show.
    EXPECT_EQ(dialog->lstRecords->rowTexts(), QStringList({lista.row, lista.row}));
    // Row 0 maps to archive position 2 and row 1 to position 8, in archive order.
    EXPECT_EQ(dialog->lstRecords->position(0), 2);
    EXPECT_EQ(dialog->lstRecords->position(1), 8);

    drive::click(dialog->btnStampa);
    ASSERT_FALSE(printing.printDialogs.empty());
    // The title printed on the first page of the latest print dialog.
    EXPECT_EQ(printing.printDialogs.back().pages.at(0).find("txtTitolo")->text(), lista.title);
  }
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ListeTest, DoubleClickLoadsTheClickedCardWithItsPosition) {
  for (const Lista &lista : Liste()) {
    SCOPED_TRACE(lista.name);
    lista.writeCards();
    RegistryEditor &editor = *lista.editor();
    // Position 8 comes first, so loading 2 afterwards proves that the editor really changes card.
    for (const int position : {8, 2}) {
      SCOPED_TRACE(position);
      // The box is cleared before each open, so a ticked box afterwards can only come from the
      // loaded card.
      qobject_cast<QCheckBox *>(ControlOf(&editor, lista.flagBox))->setChecked(false);
      std::unique_ptr<ListDialog> dialog = lista.open();
      drive::activate(dialog.get());
      // RowOf finds the row that holds the given archive position.
      DoubleClick(dialog->lstRecords, RowOf(dialog->lstRecords, position));
      // A double-click on a row closes the list.
      EXPECT_FALSE(dialog->isVisible());
      EXPECT_EQ(editor.lblPosizione->text(), QString::number(position));
      EXPECT_EQ(ControlText(ControlOf(&editor, lista.distinct)), position == 8 ? "Chieri" : "Torino");
      EXPECT_TRUE(qobject_cast<QCheckBox *>(ControlOf(&editor, lista.flagBox))->isChecked());
    }
  }
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ListeTest, WithoutAnArchiveTheListIsEmptyAndTheEditorKeepsItsCard) {
  for (const Lista &lista : Liste()) {
    SCOPED_TRACE(lista.name);
    RegistryEditor &editor = *lista.editor();
    // A known position is put in the editor beforehand, so any reload would show up as a change.
    editor.lblPosizione->setText("5");
    const std::map<QString, QString> before = Controls(&editor);
    std::unique_ptr<ListDialog> dialog = lista.open();
    drive::activate(dialog.get());
    EXPECT_EQ(dialog->lstRecords->count(), 0);
    // A double-click on row -1, with no rows present, still closes the list and changes no
    // control.
    DoubleClick(dialog->lstRecords, -1);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(Changed(before, Controls(&editor)).empty());
  }
  EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
