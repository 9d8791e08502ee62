// The list dialogs driven as a person would: the filter page, the search, the quick
// find, the double-click that loads the clicked record, and the lists filled when shown.
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTest>
#include <map>

#include "lists/ListDialog.h"
#include "support/Contrasto.h"
#include "support/Harness.h"
#include "support/ReportDoubles.h"
#include "support/RigaMostrata.h"
#include "ListFixtures.h"

namespace {

// The lead text given to the dialog; after a search the summary label shows it followed by the row
// count and "schede.", as in "... 2 schede." when two rows are listed.
const QString kRiepilogo = QStringLiteral("Il presente riepilogo contiene ");

// What the loader wrote into the caller.
struct Caricata {
  // One entry per loader call: the tag whose loader ran, the record position it was given, and two
  // fields read from the record, enough to tell apart records whose list rows are identical.
  QString tag;
  int position;
  QString cognome, citta;
  // Field-wise equality lets EXPECT_EQ compare whole vectors of loads.
  bool operator==(const Caricata &) const = default;
};

// Google Test finds this through argument-dependent lookup and uses it to print a Caricata in
// failure messages, as tag #position cognome citta.
void PrintTo(const Caricata &c, std::ostream *os) {
  *os << c.tag.toStdString() << " #" << c.position << " " << c.cognome.toStdString() << " "
      << c.citta.toStdString();
}

// A negative row clicks the middle of the viewport four pixels above its bottom edge instead of a
// row's centre; the empty-list test uses it to double-click where there is no row.
void DoubleClick(RowList *list, int row) {
  const QPoint at = row < 0 ? QPoint(list->viewport()->width() / 2, list->viewport()->height() - 4)
                            : list->rowRect(row).center();
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// Fixture that seeds the archive in its constructor, so every test starts with four records at
// positions 1 to 4 in the order listed, and collects the loader's writes in loaded.
class ListDialogTest : public UiTest {
protected:
  ListDialogTest() {
    // The third entry differs from the first only in Città, which the row format does not show, so
    // both give the same list row text.
    AccodaSchede({
        {"Rossi", "Mario", "061", "Roma", "storico"},
        {"Bianchi", "Anna", "02", "Milano", QString::fromUtf8("paga a 30 giorni")},
        {"Rossi", "Mario", "061", "Torino", "storico"},  // the same row as record 1
        {"verdi", "", "", "Roma Nord", ""},
    });
  }

  RecordLoader loader() {
    // Both tags share this writer; only the tag argument shows which entry of the map was chosen.
    const auto write = [this](const TSchedaProva &record, int position, const QString &tag) {
      loaded.push_back({tag, position, record.LeggiCampo(P::Cognome), record.LeggiCampo(P::Citta)});
    };
    // The dialog picks the loader by the text of lblMemory, so tests set that label to "prove",
    // "altre" or a tag with no entry.
    return LoaderByTag({{"prove", ForRecord<TSchedaProva>(write)}, {"altre", ForRecord<TSchedaProva>(write)}});
  }

  // Row format traced for record 1: "Rossi Mario" (11 characters) padded to 14, "  Tel. ", "061"
  // padded to 5, two blanks, then Note whole, giving "Rossi Mario     Tel. 061    storico".
  ListDialogConfig findConfig() {
    return {" Trova prove in archivio",
            ArchivioProve(),
            {{P::Cognome, P::Nome, 14}, "  Tel. ", {P::Telefono, 5}, "  ", P::Note},
            {{"txtCognome", "Cognome:", P::Cognome}, {"txtCitta", QString::fromUtf8("Città:"), P::Citta},
             {"txtNote", "Note:", P::Note}},
            {},
            kRiepilogo,
            "Riepilogo prove",
            loader()};
  }

  // Empty default arguments leave those filters blank, and blank filters do not restrict the
  // search, so search(dialog) lists every record.
  void search(ListDialog &dialog, const QString &cognome = {}, const QString &citta = {}) {
    drive::activate(&dialog);
    drive::type(dialog.filterField("txtCognome"), cognome);
    drive::type(dialog.filterField("txtCitta"), citta);
    drive::click(dialog.btnCerca);
  }

  // Filled in call order by the writer in loader(); the equal-rows test clears it in its loop so
  // each iteration compares only its own load.
  std::vector<Caricata> loaded;
};

// Every text of both pages stands out from what is behind it (the window's gradient is
// black at the top): a contrast of at least 4.5:1. The count and the waiting notice keep
// their designed dark cyan, which reaches 4.1:1 on white, the most any background gives it.
TEST_F(ListDialogTest, EveryTextOfBothPagesStandsOutFromWhatIsBehindIt) {
  // Labels whose designed colour cannot reach 4.5:1, with the ratio they are held to instead;
  // every other label must reach 4.5.
  const std::map<QString, double> designedColour = {{"lblTrovate", 4.1}, {"lblAttendere", 4.1}};
  ListDialogConfig config = findConfig();
  // The three usual filters are replaced by ten, so every filter position on the page has its
  // label checked.
  config.filters.clear();
  const char *const names[] = {"txtF01", "txtF02", "txtF03", "txtF04", "txtF05",
                                "txtF06", "txtF07", "txtF08", "txtF09", "txtF10"};
  for (const char *name : names)  // the whole filter page: eight fields in two columns, two across
    config.filters.push_back({name, QString("Filtro %1:").arg(name + 4), P::Note});
  ListDialog dialog(config);
  drive::activate(&dialog);
  // Checks each visible, non-empty label of the page and returns how many there were, so the
  // expected counts also catch a label that is missing or added.
  const auto check = [&](QWidget *page) {
    int texts = 0;
    for (QLabel *label : page->findChildren<QLabel *>()) {
      if (label->text().isEmpty() || !label->isVisible()) continue;
      ++texts;
      const auto designed = designedColour.find(label->objectName());
      EXPECT_GE(ContrastoSulloSfondo(label), designed == designedColour.end() ? 4.5 : designed->second)
          << label->objectName().toStdString();
    }
    return texts;
  };
  // The waiting notice is hidden until Cerca is pressed with the mouse, so it is shown here to
  // have its contrast checked on the filter page.
  dialog.lblAttendere->show();
  // Ten filter labels, the waiting notice and three other texts.
  EXPECT_EQ(check(dialog.panAvvio), 3 + 10 + 1);
  // With every filter blank this lists all records and switches to the results page.
  drive::click(dialog.btnCerca);
  EXPECT_EQ(check(dialog.panContainer), 3 + 1);
}

TEST_F(ListDialogTest, OpensOnTheFilterPageWithTheEnterChain) {
  ListDialog dialog(findConfig());
  dialog.lblMemory->setText("prove");
  drive::activate(&dialog);
  EXPECT_EQ(dialog.windowTitle(), " Trova prove in archivio");
  EXPECT_TRUE(dialog.panAvvio->isVisible());
  EXPECT_FALSE(dialog.panContainer->isVisible());
  EXPECT_FALSE(dialog.lblAttendere->isVisible());
  EXPECT_EQ(dialog.btnCerca->text(), "Cerca");
  EXPECT_EQ(dialog.btnAnnulla->text(), "Chiudi");
  EXPECT_EQ(dialog.lblConta->text(), "0");
  ASSERT_EQ(dialog.filterFields.size(), 3u);
  EXPECT_EQ(dialog.filterLabels[1]->text(), QString::fromUtf8("Città:"));

  Edit *cognome = dialog.filterField("txtCognome");
  EXPECT_TRUE(cognome->hasFocus());
  // Return moves focus to the next filter and from the last back to the first, so three presses
  // come round to Cognome.
  for (const char *next : {"txtCitta", "txtNote", "txtCognome"}) {
    drive::press(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), next);
  }
  EXPECT_NE(dialog.findChild<QWidget *>("effCognome"), nullptr) << "each filter has its focus rectangle";
  EXPECT_TRUE(dialog.panAvvio->isVisible()) << "Enter never searches";
}

TEST_F(ListDialogTest, SearchShowsTheSortedRowsAndTheirCount) {
  ListDialog dialog(findConfig());
  drive::activate(&dialog);
  // "ROMA" matches "Roma" and "Roma Nord" whatever the case, and the Note filter of blanks is
  // ignored, so records 1 and 4 are listed.
  drive::type(dialog.filterField("txtCitta"), "ROMA");
  drive::type(dialog.filterField("txtNote"), "   ");
  // Press and release are split so the notice can be seen while the button is still down.
  QTest::mousePress(dialog.btnCerca, Qt::LeftButton);
  EXPECT_TRUE(dialog.lblAttendere->isVisible()) << "the notice shows while the button is held";
  QTest::mouseRelease(dialog.btnCerca, Qt::LeftButton);

  EXPECT_FALSE(dialog.panAvvio->isVisible());
  EXPECT_TRUE(dialog.panContainer->isVisible());
  EXPECT_EQ(dialog.lblConta->text(), "1");
  // Sorted with small letters as capitals, "Rossi" comes before "verdi"; the empty Nome and Note
  // still leave the padding, so the second row ends in blanks.
  EXPECT_EQ(dialog.lstRecords->rowTexts(), (QStringList{"Rossi Mario     Tel. 061    storico",
                                                        "verdi           Tel.        "}));
  EXPECT_EQ(dialog.lblTrovate->text(), kRiepilogo + "2 schede.");
  EXPECT_TRUE(dialog.txtTrova->hasFocus());
  EXPECT_TRUE(messages.shown.empty());

  const RigaMostrata row{dialog.lstRecords, 0};
  EXPECT_EQ(row.font().family(), "Courier New");
  EXPECT_EQ(row.font().pixelSize(), 12);
  EXPECT_EQ(row.foreground().color(), QColor(Qt::black));
  EXPECT_EQ(row.sizeHint().width(), 1600);
  EXPECT_EQ(dialog.lstRecords->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(dialog.lstRecords->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

  // Closing empties the list and hides the notice; isVisibleTo is used because the whole dialog is
  // hidden by then, which would make isVisible false either way.
  dialog.close();
  EXPECT_EQ(dialog.lstRecords->count(), 0) << "closing removes every row";
  EXPECT_FALSE(dialog.lblAttendere->isVisibleTo(dialog.panAvvio));
}

TEST_F(ListDialogTest, EmptyFiltersListEveryRecordAndNoMatchShowsAnEmptyPage) {
  ListDialog all(findConfig());
  // No filter text at all: every one of the four records is listed.
  search(all);
  EXPECT_EQ(all.lstRecords->count(), 4);
  EXPECT_EQ(all.lblTrovate->text(), kRiepilogo + "4 schede.");
  all.close();

  ListDialog none(findConfig());
  // "nessuno" matches no Cognome, yet the results page still opens, empty, with no message.
  search(none, "nessuno");
  EXPECT_TRUE(none.panContainer->isVisible());
  EXPECT_EQ(none.lstRecords->count(), 0);
  EXPECT_EQ(none.lblTrovate->text(), kRiepilogo + "0 schede.");
  EXPECT_TRUE(messages.shown.empty());
}

// A search that cannot read the archive keeps the filter page, and the waiting notice a
// mouse press on "Cerca" showed stays with it until a search succeeds (the notice goes out
// of sight with its page) or the dialog closes. A search started from the keys shows no
// notice.
TEST_F(ListDialogTest, ArchiveFailureKeepsTheFilterPage) {
  // A directory with the archive's name takes the file's place, so the archive cannot be opened
  // and each search fails.
  QFile::remove(programFile(kArchivioProve));
  QDir(folder.path()).mkdir(kArchivioProve);
  ListDialog dialog(findConfig());
  drive::activate(&dialog);
  drive::type(dialog.filterField("txtCognome"), "rossi");
  // Return on the focused button starts the search from the keyboard, which shows no waiting
  // notice.
  drive::focus(dialog.btnCerca);
  drive::press(dialog.btnCerca, Qt::Key_Return);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].kind, MessageKind::Plain);
  EXPECT_EQ(messages.shown[0].text, ArchiveFailureMessage);
  EXPECT_FALSE(dialog.lblAttendere->isVisible()) << "a search from the keys shows no notice";

  // A mouse click shows the notice before the search, and the failure leaves it shown on the
  // filter page.
  drive::click(dialog.btnCerca);
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(messages.shown[1].text, ArchiveFailureMessage);
  EXPECT_TRUE(dialog.panAvvio->isVisible());
  EXPECT_FALSE(dialog.panContainer->isVisible());
  EXPECT_TRUE(dialog.lblAttendere->isVisible()) << "the notice stays after a failed search";
  // The filter text survives the failure, so the search can be repeated without retyping.
  EXPECT_EQ(dialog.filterField("txtCognome")->text(), "rossi");

  QDir(folder.path()).rmdir(kArchivioProve);  // "Cerca" again: the archive is created empty
  drive::click(dialog.btnCerca);
  EXPECT_EQ(messages.shown.size(), 2u);
  EXPECT_TRUE(dialog.panContainer->isVisible());
  EXPECT_EQ(dialog.lblTrovate->text(), kRiepilogo + "0 schede.");
  EXPECT_FALSE(dialog.lblAttendere->isVisible()) << "out of sight with the filter page";
  dialog.close();
  EXPECT_FALSE(dialog.lblAttendere->isVisibleTo(dialog.panAvvio)) << "closing hides it";
}

TEST_F(ListDialogTest, DoubleClickLoadsExactlyTheClickedRecordAmongEqualRows) {
  // Row 1 and row 2 of the list; the stable sort keeps record 1 (Roma) before record 3 (Torino)
  // though their rows are identical, so the position, not the text, decides what loads.
  for (int row : {1, 2}) {
    ListDialog dialog(findConfig());
    // Blanks around the tag still select "prove", while the case of the tag matters, as the next
    // test shows.
    dialog.lblMemory->setText(" prove ");
    search(dialog, "rossi");
    ASSERT_EQ(dialog.lstRecords->count(), 2);
    ASSERT_EQ(dialog.lstRecords->text(0), dialog.lstRecords->text(1));
    loaded.clear();
    DoubleClick(dialog.lstRecords, row - 1);
    const Caricata expected = row == 1 ? Caricata{"prove", 1, "Rossi", "Roma"} : Caricata{"prove", 3, "Rossi", "Torino"};
    EXPECT_EQ(loaded, std::vector<Caricata>{expected});
    // Loading closes the dialog.
    EXPECT_FALSE(dialog.isVisible());
  }
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ListDialogTest, DoubleClickWritesNothingWithoutARowAKnownTagOrARecord) {
  {
    ListDialog noRow(findConfig());
    noRow.lblMemory->setText("prove");
    search(noRow, "nessuno");
    // The list is empty, so this double-click hits no row.
    DoubleClick(noRow.lstRecords, -1);
    EXPECT_FALSE(noRow.isVisible()) << "the dialog still closes";
  }
  // A tag differing only in case, an unknown tag and an empty one select no loader.
  for (const char *tag : {"Prove", "sconosciuto", ""}) {
    ListDialog unknownTag(findConfig());
    unknownTag.lblMemory->setText(tag);
    search(unknownTag, "bianchi");
    DoubleClick(unknownTag.lstRecords, 0);
    EXPECT_FALSE(unknownTag.isVisible()) << tag;
  }
  {
    ListDialog vanished(findConfig());
    vanished.lblMemory->setText("prove");
    search(vanished, "verdi");
    // Cutting the archive to three whole records leaves the listed record 4 unreadable, so there
    // is no record to give the loader.
    QFile::resize(programFile(kArchivioProve), 3 * TSchedaProva::Size);  // record 4 can no longer be read
    DoubleClick(vanished.lstRecords, 0);
    EXPECT_FALSE(vanished.isVisible());
  }
  // None of the three cases wrote anything or raised a message, even though every dialog closed.
  EXPECT_TRUE(loaded.empty());
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ListDialogTest, SecondTagLoadsWithItsOwnName) {
  ListDialog dialog(findConfig());
  dialog.lblMemory->setText("altre");
  search(dialog, "bianchi");
  DoubleClick(dialog.lstRecords, 0);
  // Bianchi's record is at position 2, and the tag passed along is the one chosen, "altre".
  EXPECT_EQ(loaded, (std::vector<Caricata>{{"altre", 2, "Bianchi", "Milano"}}));
}

TEST_F(ListDialogTest, QuickFindSelectsRowsAndEnterOnlyMovesToTheButton) {
  ListDialog dialog(findConfig());
  // All four records are listed as Bianchi, Rossi, Rossi, verdi, so "ROSSI" matches rows 1 and 2.
  search(dialog);
  drive::type(dialog.txtTrova, "ROSSI");
  // Return only moves focus to the find button, leaving the selection at -1.
  drive::press(dialog.txtTrova, Qt::Key_Return);
  EXPECT_TRUE(dialog.btnTrova->hasFocus());
  EXPECT_EQ(dialog.lstRecords->selectedRow(), -1) << "Enter does not find";
  drive::click(dialog.btnTrova);
  EXPECT_EQ(dialog.lstRecords->selectedRow(), 1);
  drive::click(dialog.btnTrova);
  EXPECT_EQ(dialog.lstRecords->selectedRow(), 2);
  // No match after row 2 and none in row 0, so the find wraps back to row 1.
  drive::click(dialog.btnTrova);
  EXPECT_EQ(dialog.lstRecords->selectedRow(), 1) << "round past the end";
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ListDialogTest, QuickFindInAnEmptyListSaysSo) {
  ListDialog dialog(findConfig());
  search(dialog, "nessuno");
  drive::type(dialog.txtTrova, "x");
  // With no rows the find gives a plain message instead of selecting.
  drive::click(dialog.btnTrova);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].kind, MessageKind::Plain);
  EXPECT_EQ(messages.shown[0].text, "Ricerca non applicabile: la lista non contiene nessuna voce.");
}

TEST_F(ListDialogTest, StampaPrintsTheTitleAndTheRowsAsListed) {
  ScriptedPrintUi printing;
  printing.cancel = true;
  ListDialog dialog(findConfig());
  search(dialog);
  drive::click(dialog.btnStampa);
  ASSERT_EQ(printing.printDialogs.size(), 1u);
  // The test only inspects the first page handed to the print dialog recorded in
  // printing.printDialogs.
  const report::PreparedPage &page = printing.printDialogs[0].pages.at(0);
  ASSERT_NE(page.find("txtTitolo"), nullptr);
  EXPECT_EQ(page.find("txtTitolo")->text(), "Riepilogo prove");
  ASSERT_NE(page.find("txtRiepilogo"), nullptr);
  // The report's summary lines are the list rows in the order shown, all four of them.
  EXPECT_EQ(page.find("txtRiepilogo")->lines, dialog.lstRecords->rowTexts());
  EXPECT_EQ(dialog.lstRecords->rowTexts().size(), 4);
}

// A list without filters, filled when shown, listing the records from Roma.
class ShownListTest : public ListDialogTest {
protected:
  // With no filters and a selector in listed, the dialog builds no filter page and fills its list
  // when shown; the empty lead text hides the summary label.
  ListDialogConfig shownConfig(RowSelector listed) {
    ListDialogConfig config = findConfig();
    config.caption = " Prove di Roma";
    config.filters.clear();
    config.leadText.clear();
    config.listed = std::move(listed);
    return config;
  }
};

TEST_F(ShownListTest, FillsWhenShownAndLoadsTheClickedRecord) {
  // Lists records whose Città starts with "Roma": records 1 and 4.
  ListDialog dialog(shownConfig(ForRecord<TSchedaProva>([](const TSchedaProva &record) {
    return record.LeggiCampo(P::Citta).startsWith("Roma") ? RowChoice::List : RowChoice::Skip;
  })));
  dialog.lblMemory->setText("prove");
  drive::activate(&dialog);
  EXPECT_EQ(dialog.panAvvio, nullptr);
  EXPECT_TRUE(dialog.panContainer->isVisible());
  EXPECT_FALSE(dialog.lblTrovate->isVisible());
  EXPECT_TRUE(dialog.txtTrova->hasFocus());
  // Rossi sorts before verdi, so row 1 is record 4, and nothing is selected at first.
  EXPECT_EQ(dialog.lstRecords->count(), 2);
  EXPECT_EQ(dialog.lstRecords->selectedRow(), -1);
  DoubleClick(dialog.lstRecords, 1);
  EXPECT_EQ(loaded, (std::vector<Caricata>{{"prove", 4, "verdi", "Roma Nord"}}));
}

// A shown list reads the whole archive: numbers that could not be read give one warning
// with their count afterwards; an archive that cannot be read gives its message and no rows.
TEST_F(ShownListTest, WarnsOfNumbersThatCouldNotBeReadAndNeverShowsAPartialList) {
  ListDialogConfig config = shownConfig(ForRecord<TSchedaProva>([](const TSchedaProva &record) {
    // Every record is listed; only record 3 (Torino) is flagged as holding a value that is not a
    // number.
    return RowDecision(RowChoice::List, record.LeggiCampo(P::Citta) == "Torino");
  }));
  // The warning text is built from the count of flagged records.
  config.notANumberNotice = [](int records) { return QString("non numeri: %1").arg(records); };
  {
    ListDialog dialog(config);
    drive::activate(&dialog);
    // The flagged record does not stop the reading: all four rows appear, then one warning with
    // count 1.
    EXPECT_EQ(dialog.lstRecords->count(), 4) << "every record, read to the end";
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
    EXPECT_EQ(messages.shown[0].text, "non numeri: 1");
  }
  messages.shown.clear();
  // The archive is again replaced by a directory, so the same configuration now fails to read.
  QFile::remove(programFile(kArchivioProve));
  QDir(folder.path()).mkdir(kArchivioProve);
  ListDialog dialog(config);
  drive::activate(&dialog);
  // No rows at all rather than part of the archive, and only the failure message.
  EXPECT_EQ(dialog.lstRecords->count(), 0);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, ArchiveFailureMessage);
}

}  // namespace
