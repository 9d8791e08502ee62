// The 50-line sales quote editor on the line-document engine: seller settings and rates,
// New and its numbering, the nine required fields, rewrite or append, browsing and what a
// load leaves on screen, the amounts it computes and the entry rules of lines and header.
#include <QApplication>
#include <QFile>
#include <QSet>
#include <QSignalSpy>

#include "app/TfrmAvvio.h"
#include "dialogs/InfoDialogs.h"
#include "salesdocs/PreventiviFixture.h"
#include "salesdocs/TfrmDDTBrevi.h"
#include "salesdocs/TfrmMenuPreventivi.h"
#include "salesdocs/TfrmPreventiviBrevi.h"
#include "support/Didascalie.h"

namespace {
using namespace preventivi;
class PreventiviTest : public PreventiviFixture {};

// Seller name and rates are seeded in the settings file before the editor opens. Rate 1 stored as
// "0" is shown as is, while rate 2 stored as "0,00" shows "10,00". The line rate picker lists
// exactly three entries. On close, the telephone " 0123 " is written back trimmed to "0123", and
// the address is written as an empty string rather than left absent, because the "-" default is
// never returned.
TEST_F(PreventiviTest, ShowReadsSellerAndRatesAndCloseStoresTheSellerTrimmed) {
  imposta(kIni, "Dati Venditore", "Venditore", "Gomme Rossi");
  imposta(kIni, "Aliquote IVA", "Aliquota 1", "0");
  imposta(kIni, "Aliquote IVA", "Aliquota 2", "0,00");
  apri();
  EXPECT_EQ(c("txtVenditore")->text(), "Gomme Rossi");
  EXPECT_EQ(f.memIva01->text(), "0") << "a stored 0 stays";
  EXPECT_EQ(f.memIva02->text(), "10,00");
  EXPECT_EQ(f.memIva03->text(), "5,00");
  ASSERT_EQ(f.linea(50).txtPercIva->count(), 3);
  EXPECT_EQ(f.linea(50).txtPercIva->itemText(1), "10,00");
  EXPECT_EQ(c("txtPrezzo")->text(), "0,00");
  EXPECT_EQ(f.lblTotFattura->text(), "---");
  EXPECT_TRUE(f.panCondizioni->isVisible());
  EXPECT_EQ(focused(), c("txtCognome"));

  c("txtTelVen")->setText(" 0123 ");
  f.close();
  const IniFile ini(programFile(kIni));
  EXPECT_EQ(ini.ReadString("Dati Venditore", "Venditore", "-"), "Gomme Rossi");
  EXPECT_EQ(ini.ReadString("Dati Venditore", "Telefono", "-"), "0123");
  EXPECT_EQ(ini.ReadString("Dati Venditore", "Indirizzo", "-"), "");
  EXPECT_TRUE(forms().frmAvvio->isVisible());
}

// Making the settings file read-only after opening means the close cannot store the edited seller.
// It shows exactly one warning, leaves the file byte-for-byte unchanged, and still closes the
// editor and returns to the start form.
TEST_F(PreventiviTest, ClosingWithAReadOnlySettingsFileWarnsAndCloses) {
  imposta(kIni, "Dati Venditore", "Venditore", "Old");
  apri();
  const ReadOnlyFile ini(programFile(kIni));
  c("txtVenditore")->setText("New");
  f.close();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
  EXPECT_TRUE(ini.unchanged());
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(forms().frmAvvio->isVisible());
}

// The number New proposes is the stored "Inizio" start plus the count of stored quotes, with a
// missing or blank start counting as 1. No key with 0 quotes gives 1+0=1, "100" with 7 gives 107,
// and "  " with 2 gives 1+2=3.
TEST_F(PreventiviTest, NewNumbersFromTheStartPlusTheStoredQuotes) {
  struct Case {
    const char *start;  // null: no key
    int count;
    const char *number;
  };
  // A start of "0" is no start: the refusal test below has it.
  const Case cases[] = {{nullptr, 0, "1"}, {"100", 7, "107"}, {"  ", 2, "3"}};
  apri();
  for (const Case &k : cases) {
    SCOPED_TRACE(k.number);
    // The archive is removed each round so that preventivi(k.count) leaves exactly that many
    // quotes for the count.
    QFile::remove(archivio());
    if (k.start) imposta("Zizezevo_Vivirerizid.ini", "Numerazione Preventivi", "Inizio", QString::fromUtf8(k.start));
    preventivi(k.count);
    c("txtCognome")->setText("Old");
    f.linea(7).txtQuant->setText("3");
    f.lblPosizione->setText("2");
    f.btnBeniClick();
    drive::click(f.cmdNuovo);
    EXPECT_EQ(c("txtNumero")->text(), QString::fromUtf8(k.number));
    EXPECT_EQ(c("txtData")->text(), "04/05/2026");
    EXPECT_EQ(c("txtCognome")->text(), "");
    EXPECT_EQ(f.linea(7).txtQuant->text(), "");
    EXPECT_EQ(f.lblPosizione->text(), "");
    EXPECT_TRUE(f.panCondizioni->isVisible());
    EXPECT_FALSE(f.btnCondizioni->isEnabled());
    EXPECT_EQ(focused(), c("txtCognome"));
  }
  EXPECT_TRUE(messages.shown.empty());
}

// Each start here is refused: a decimal, a negative and zero. The single warning quotes the bad
// start, and the surname typed before New is still there, so the check runs before anything is
// cleared.
TEST_F(PreventiviTest, NewWithAStartThatIsNoWholeNumberWarnsBeforeClearingAnything) {
  apri();
  for (const char *inizio : {"1,5", "-5", "0"}) {
    SCOPED_TRACE(inizio);
    messages.shown.clear();
    imposta("Zizezevo_Vivirerizid.ini", "Numerazione Preventivi", "Inizio", inizio);
    c("txtCognome")->setText("Bianchi");
    drive::click(f.cmdNuovo);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("\"%1\"").arg(inizio)));
    EXPECT_EQ(c("txtCognome")->text(), "Bianchi");
  }
}

TEST_F(PreventiviTest, SaveChecksTheNineFieldsInOrderAndShowsWhereTheFirstIsMissing) {
  // The nine required fields are checked in the listed order, each with its exact message and the
  // panel (header, conditions or goods) it belongs to.
  controllaObbligatori({
      {"txtNumero", "Attenzione: è obbligatorio indicare il numero progressivo attribuito al preventivo.", Obbligo::Testata},
      {"txtData", "Attenzione: è obbligatorio indicare la data di emissione del preventivo.", Obbligo::Testata},
      {"txtVenditore", "Attenzione: è obbligatorio indicare il venditore.", Obbligo::Testata},
      {"txtCognome", "Attenzione: è obbligatorio indicare il cognome del cliente.", Obbligo::Condizioni},
      {"txtNome", "Attenzione: è obbligatorio indicare il nome del cliente.", Obbligo::Condizioni},
      {"txtOggetto", "Attenzione: è obbligatorio indicare l'oggetto della compravendita.", Obbligo::Condizioni},
      {"txtQuant01", "Attenzione: è obbligatorio compilare il campo della quantità nella prima linea relativa ai beni "
                     "e servizi forniti.", Obbligo::Beni},
      {"txtDescBene01", "Attenzione: è obbligatorio compilare il campo della descrizione nella prima linea relativa "
                        "ai beni e servizi forniti.", Obbligo::Beni},
      {"txtPrezzoUni01", "Attenzione: è obbligatorio compilare il campo del prezzo unitario nella prima linea "
                         "relativa ai beni e servizi forniti.", Obbligo::Beni},
  });
}

// Three quotes are stored and their bytes kept, so the first save can be shown to append a fourth
// record and leave the first three untouched.
TEST_F(PreventiviTest, SaveAppendsThenRewritesWithComputedTotals) {
  preventivi(3);
  const QByteArray three = bytes();
  apri();
  compila();
  f.linea(2).txtPrezzoUni->setText("10");  // no quantity: "1,00" is stored
  drive::click(f.cmdSalva);
  EXPECT_EQ(shownTexts(), std::vector<QString>{kInserita});
  // After an append the position label points at the new record, 4.
  EXPECT_EQ(f.lblPosizione->text(), "4");
  ASSERT_EQ(bytes().size(), 4 * D::Size);
  EXPECT_EQ(bytes().left(3 * D::Size), three);
  auto stored = LeggiScheda<TDocumentoVendita>(ArchivioPreventivi, 4);
  EXPECT_EQ(stored.LeggiCampo(D::Cognome), "Bianchi");
  EXPECT_EQ(stored.LeggiCampo(D::CampoLinea(D::Quant, 2)), "1,00");
  EXPECT_EQ(stored.LeggiCampo(D::CampoLinea(D::PrezzoTot, 1)), "390,40");
  EXPECT_EQ(stored.LeggiCampo(D::AllImponibile), "330,00");
  EXPECT_EQ(stored.LeggiCampo(D::TotFattura), "400,40");
  EXPECT_EQ(stored.LeggiCampo(D::Prezzo), "0,00");

  // The second save of the same record rewrites it in place. It reports kSalvata instead of
  // kInserita, and the archive stays at four records with the new name stored at position 4.
  messages.shown.clear();
  c("txtNome")->setText("Maria");
  drive::click(f.cmdSalva);
  EXPECT_EQ(shownTexts(), std::vector<QString>{kSalvata});
  EXPECT_EQ(f.lblPosizione->text(), "4");
  EXPECT_EQ(bytes().size(), 4 * D::Size);
  EXPECT_EQ(LeggiScheda<TDocumentoVendita>(ArchivioPreventivi, 4).LeggiCampo(D::Nome), "Maria");
}

TEST_F(PreventiviTest, AValueThatIsNoNumberStopsTheSaveAtItsLineAndWritesNothing) {
  apri();
  compila();
  f.linea(17).txtQuant->setText("1,2,3");
  f.linea(17).txtPrezzoUni->setText("5");
  drive::click(f.cmdSalva);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
  EXPECT_TRUE(messages.shown[0].text.contains("17"));
  EXPECT_TRUE(f.panLinee[1]->isVisible());
  EXPECT_EQ(focused(), f.linea(17).txtQuant);
  EXPECT_FALSE(QFile::exists(archivio()));
}

TEST_F(PreventiviTest, ANumberLongerThanItsFieldIsNamedByTheSave) {
  apri();
  compila();
  // Typing "12345678" and leaving the field completes it to "12345678,00", so entry alone never
  // exceeds the field.
  drive::focus(f.linea(1).txtQuant);
  f.linea(1).txtQuant->setText("");
  drive::type(f.linea(1).txtQuant, "12345678");
  drive::focus(f.linea(1).txtDescBene);
  EXPECT_EQ(f.linea(1).txtQuant->text(), "12345678,00");
  // Setting the text directly bypasses the entry rules. The save then names the field "Quant.
  // della linea 1", focuses it and writes nothing.
  f.linea(1).txtQuant->setText("123456789,00");  // set by code: nine digits in a field of eight
  drive::click(f.cmdSalva);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_TRUE(messages.shown[0].text.contains("Quant. della linea 1"));
  EXPECT_EQ(focused(), f.linea(1).txtQuant);
  EXPECT_FALSE(QFile::exists(archivio()));

  // The typed quantity fits without its decimal zeros, and is stored so.
  f.linea(1).txtQuant->setText("12345678,00");
  // With eight integer digits the quantity fits, so the save shows only its one confirmation
  // message and creates the archive.
  messages.shown.clear();
  drive::click(f.cmdSalva);
  EXPECT_EQ(messages.shown.size(), 1u);
  EXPECT_TRUE(QFile::exists(archivio()));
}

// On an empty archive, Next shows the empty-archive message and leaves the position blank.
TEST_F(PreventiviTest, BrowsingOnZeroOneAndThreeQuotes) {
  apri();
  drive::click(f.cmdAvanti);
  EXPECT_EQ(shownTexts(), std::vector<QString>{BrowseEditor::kArchivioVuoto});
  EXPECT_EQ(f.lblPosizione->text(), "");

  // With one quote, Next from a new quote lands on 1, and Next again stays on 1 rather than moving
  // past the last record.
  preventivi(1);
  drive::click(f.cmdAvanti);
  EXPECT_EQ(f.lblPosizione->text(), "1") << "next from a new quote shows the first, never 0";
  drive::click(f.cmdAvanti);
  EXPECT_EQ(f.lblPosizione->text(), "1");

  // With three quotes, Last, Back and First land on 3, 2 and 1. The number field shows the loaded
  // quote's own number.
  QFile::remove(archivio());
  preventivi(3);
  drive::click(f.cmdUltimo);
  EXPECT_EQ(c("txtNumero")->text(), "3");
  drive::click(f.cmdIndietro);
  EXPECT_EQ(f.lblPosizione->text(), "2");
  drive::click(f.cmdPrimo);
  EXPECT_EQ(c("txtNumero")->text(), "1");
  EXPECT_EQ(f.lblPosizione->text(), "1");
}

TEST_F(PreventiviTest, ALoadAcrossDifferingRatesKeepsTheStoredNaturesAndTotals) {
  preventivi(2, "", "N2");
  apri();
  f.linea(1).txtPercIva->setText("22,00");
  f.linea(1).txtEsenz->setText("N4");
  drive::click(f.cmdPrimo);
  EXPECT_EQ(f.linea(1).txtPercIva->text(), "");
  EXPECT_EQ(f.linea(1).txtEsenz->text(), "N2");
  EXPECT_EQ(f.linea(1).txtPrezzoTot->text(), "99,00");
  EXPECT_EQ(f.lblTotFattura->text(), "123,45");
}

TEST_F(PreventiviTest, AKeyInALineMakesOnlyThatLineStale) {
  apri();
  f.btnBeniClick();
  for (int n : {6, 7, 8}) {
    f.linea(n).txtImponibile->setText("10,00");
    f.linea(n).txtPrezzoTot->setText("12,20");
  }
  f.lblTotFattura->setText("36,60");
  drive::focus(f.linea(7).txtQuant);
  drive::press(f.linea(7).txtQuant, Qt::Key_Left);
  EXPECT_EQ(f.linea(7).txtImponibile->text(), "");
  EXPECT_EQ(f.linea(7).txtPrezzoTot->text(), "");
  EXPECT_EQ(f.lblTotFattura->text(), "---");
  for (int n : {6, 8}) EXPECT_EQ(f.linea(n).txtPrezzoTot->text(), "12,20");
}

TEST_F(PreventiviTest, EnteringARateMarksTheLineStale) {
  apri();
  f.btnBeniClick();
  f.linea(3).txtPrezzoTot->setText("12,20");
  f.lblTotFattura->setText("12,20");
  drive::focus(f.linea(3).txtPercIva);
  EXPECT_EQ(f.linea(3).txtPrezzoTot->text(), "");
  EXPECT_EQ(f.lblTotFattura->text(), "---");
}

TEST_F(PreventiviTest, PickersOpenWithTheirCallerTags) {
  apri();
  QSignalSpy spy(&f, &LineDocumentEditor::aperturaDialogo);
  f.btnBeniClick();
  drive::focus(f.linea(7).txtEsenz);
  drive::type(f.linea(7).txtEsenz, "a");
  drive::click(f.linea(12).impLinea);
  ASSERT_EQ(spy.size(), 2);
  EXPECT_EQ(spy[0][0].toString(), "esenz_preventivi_07");
  EXPECT_EQ(spy[1][0].toString(), "linea12");
}

// Leaving the down-payment field formats it. Up to four decimals are kept, and a fifth is rounded
// half away from zero, so 2,00005 becomes 2,0001 and 12,34567 becomes 12,3457. A whole number
// gains ",00", and both empty and non-numeric text become "0,00".
TEST_F(PreventiviTest, HeaderFieldsRoundAmountsAndUpperCaseCodes) {
  struct Case {
    const char *typed, *shown;
  };
  // Four decimals kept, halves rounded away from zero.
  const Case cases[] = {{"2,675", "2,675"}, {"2,00005", "2,0001"}, {"12,34567", "12,3457"}, {"3", "3,00"},
                        {"", "0,00"},       {"1,2,3", "0,00"}};
  apri();
  for (const Case &k : cases) {
    SCOPED_TRACE(k.typed);
    drive::focus(c("txtAcconto"));
    c("txtAcconto")->setText("");
    drive::type(c("txtAcconto"), QString::fromUtf8(k.typed));
    drive::focus(c("txtCognome"));
    EXPECT_EQ(c("txtAcconto")->text(), QString::fromUtf8(k.shown));
  }
  // The tax-code field upper-cases letters and drops the hyphen, so "rss-mra" becomes "RSSMRA".
  drive::focus(c("txtCodFisc"));
  drive::type(c("txtCodFisc"), "rss-mra");
  EXPECT_EQ(c("txtCodFisc")->text(), "RSSMRA");
}

}  // namespace

namespace {
// A test class for the sales-documents menu, with no state of its own.
class MenuPreventiviTest : public AppTest {};

// The menu's panel, centred in the window: the title band with its three pictures, the
// instruction over the selection area, each pair of buttons in its frame, the bottom band
// with help and exit.
TEST_F(MenuPreventiviTest, ThePanelHoldsTheTitleTheSelectionAreaAndTheBottomBand) {
  TfrmMenuPreventivi &menu = *forms().frmMenuPreventivi;
  drive::activate(&menu);
  menu.resize(1200, 800);
  QApplication::processEvents();
  // In a 1200x800 window the 995x692 panel sits at ((1200-995)/2, (800-692)/2), which truncates to
  // (102, 54).
  EXPECT_EQ(menu.panContainer->geometry(), QRect(102, 54, 995, 692));
  ExpectDidascalie(menu.panContainer,
                   {{"lblIstruzioni", "Premi il pulsante relativo al tipo di documenti da gestire."},
                    {"btnPreventivi", "Preventivi 50 voci (esportabili in fattura)"},
                    {"btnPreventiviBrevi", "Preventivi 30 voci"},
                    {"btnDDT", "DDT 50 voci (esportabili in fattura)"},
                    {"btnDDTBrevi", "DDT 30 voci"}});
  // Each expected box is in panContainer's coordinates, and each control must be a direct child of
  // the panel.
  const struct {
    const char *name;
    QRect box;
  } posti[] = {
      {"shpContainer01", {8, 8, 977, 537}},   {"shpTitle", {16, 16, 961, 96}},       {"bkgTitle", {24, 24, 945, 80}},
      {"icoIcona01", {28, 32, 82, 68}},        {"icoTitolo", {220, 42, 533, 50}},     {"icoIcona02", {842, 30, 125, 70}},
      {"lblIstruzioni", {112, 208, 777, 20}},  {"bkgSelezione", {112, 232, 777, 233}}, {"icoCasa", {119, 240, 385, 217}},
      {"sfoVendita", {510, 240, 370, 105}},    {"btnPreventivi", {520, 250, 350, 38}}, {"btnPreventiviBrevi", {520, 296, 350, 38}},
      {"sfoAffitto", {510, 352, 370, 105}},    {"btnDDT", {520, 362, 350, 38}},        {"btnDDTBrevi", {520, 408, 350, 38}},
      {"shpContainer02", {8, 552, 977, 129}},  {"imgGuida", {26, 596, 141, 67}},      {"imgEsci", {826, 596, 140, 67}},
  };
  for (const auto &p : posti) {
    SCOPED_TRACE(p.name);
    const QWidget *control = menu.panContainer->findChild<QWidget *>(p.name);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->parentWidget(), menu.panContainer);
    EXPECT_EQ(control->geometry(), p.box);
    EXPECT_TRUE(control->isVisible());
  }
  // The pictures are drawn: each fills its place and is no blank.
  for (const char *name : {"icoIcona01", "icoTitolo", "icoIcona02", "icoCasa"}) {
    SCOPED_TRACE(name);
    const QImage image = menu.panContainer->findChild<QLabel *>(name)->grab().toImage();
    EXPECT_EQ(image.size(), menu.panContainer->findChild<QWidget *>(name)->size());
    // Sampling every second pixel, a picture showing more than two distinct colours counts as
    // drawn rather than blank or a flat fill.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
      for (int x = 0; x < image.width(); x += 2) colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 2);
  }
  // The buttons follow one another in Tab order, top to bottom.
  drive::focus(menu.btnPreventivi);
  // Tab from each selection button moves focus to the next one below it.
  for (QWidget *next : std::initializer_list<QWidget *>{menu.btnPreventiviBrevi, menu.btnDDT, menu.btnDDTBrevi}) {
    drive::press(menu.focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(menu.focusWidget(), next);
  }
}

TEST_F(MenuPreventiviTest, EachButtonLeadsToItsEditorOrBackToTheMainMenu) {
  struct Case {
    // The button is held as a pointer to member, so the same loop clicks each of the four menu
    // buttons.
    Button *TfrmMenuPreventivi::*button;
    Form *editor;
  };
  const Case cases[] = {{&TfrmMenuPreventivi::btnPreventivi, forms().frmPreventivi},
                        {&TfrmMenuPreventivi::btnDDT, forms().frmDDT},
                        {&TfrmMenuPreventivi::btnPreventiviBrevi, forms().frmPreventiviBrevi},
                        {&TfrmMenuPreventivi::btnDDTBrevi, forms().frmDDTBrevi}};
  TfrmMenuPreventivi &menu = *forms().frmMenuPreventivi;
  for (const Case &k : cases) {
    // All editors and the main menu are hidden before each click, so the visibility asserts see
    // only what that button opened.
    for (Form *editor : {static_cast<Form *>(forms().frmPreventivi), static_cast<Form *>(forms().frmDDT),
                         static_cast<Form *>(forms().frmDDTBrevi), static_cast<Form *>(forms().frmPreventiviBrevi),
                         static_cast<Form *>(forms().frmAvvio)})
      editor->hide();
    drive::activate(&menu);
    // Activation leaves the memory label at "avvio", the return target used by the close box and
    // Esci.
    EXPECT_EQ(menu.lblMemory->text(), "avvio");
    drive::click(menu.*k.button);
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(forms().frmPreventivi->isVisible(), k.editor == forms().frmPreventivi);
    EXPECT_EQ(forms().frmDDT->isVisible(), k.editor == forms().frmDDT);
    EXPECT_EQ(forms().frmDDTBrevi->isVisible(), k.editor == forms().frmDDTBrevi);
    EXPECT_EQ(forms().frmPreventiviBrevi->isVisible(), k.editor == forms().frmPreventiviBrevi);
    EXPECT_FALSE(forms().frmAvvio->isVisible());
  }
  // The close box and Esci lead back to the main menu.
  forms().frmPreventivi->hide();
  forms().frmAvvio->hide();
  drive::activate(&menu);
  // Closing the menu shows the main menu again, and the same holds for the Esci picture below.
  menu.close();
  EXPECT_TRUE(forms().frmAvvio->isVisible());
  forms().frmAvvio->hide();
  drive::activate(&menu);
  drive::click(menu.imgEsci);
  EXPECT_TRUE(forms().frmAvvio->isVisible());
  EXPECT_FALSE(forms().frmPreventivi->isVisible());
}
}  // namespace

namespace {
TEST_F(MenuPreventiviTest, HelpShowsTheNineteenParagraphsOfTheSalesDocuments) {
  TfrmMenuPreventivi &menu = *forms().frmMenuPreventivi;
  drive::activate(&menu);
  int openings = 0;
  // The scripted handler runs when the help dialog opens modally. The dialog is parented to the
  // menu, and its text splits on blank lines into 19 paragraphs.
  modal.script<TfrmGuida>([&](TfrmGuida &dialog) {
    ++openings;
    EXPECT_EQ(dialog.parentWidget(), &menu);
    EXPECT_EQ(dialog.lblTitolo->text(), "Emissione di preventivi e DDT.");
    const QString text = dialog.txtGuida->toPlainText();
    EXPECT_EQ(text.split("\n\n").size(), 19);
    EXPECT_TRUE(text.startsWith("Velmora mette a disposizione due applicazioni"));
    EXPECT_TRUE(text.endsWith("Gli estremi dei DDT possono essere esportati in un file di Excel."));
  });
  drive::click(menu.imgGuida);
  // Help opens exactly once, and the menu stays visible with its return target unchanged.
  EXPECT_EQ(openings, 1);
  EXPECT_EQ(menu.lblMemory->text(), "avvio");
  EXPECT_TRUE(menu.isVisible());
}
}  // namespace
