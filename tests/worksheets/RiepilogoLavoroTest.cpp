// The work-sheet summary: the summary menu's checks, the sheets of an interval and of a
// customer and plate, the total, the values it cannot read, quick find and printout.
#include <QDir>

#include "LavoroFixtures.h"
#include "app/TfrmAvvio.h"
#include "common/ClienteRecord.h"
#include "dialogs/InfoDialogs.h"
#include "registries/TfrmTrovaClienti.h"
#include "support/Didascalie.h"
#include "support/ReportDoubles.h"
#include "worksheets/GuidaLavoro.h"
#include "worksheets/TfrmMenuLavoro.h"
#include "worksheets/TfrmRiepLavoro.h"

namespace {

using Campi = CampiScheda<TSchedaLavoro>;

// Tests the work-sheet summary menu with the clock fixed at 5 March 2020 and the year 2020 typed
// in. Each test writes sheets into that year's archive with Foglio and schede and sets the
// interval. It then calls visualizza, which scripts the summary form, clicks Visualizza and
// records what the form shows. The script runs only while the summary is open, so any action on
// the summary (print, find, help) is passed in as the callback. The constant below is the tail
// that every "date does not exist" message ends with, shown with its CR/LF pairs.
const QString kDataValida =
    QString::fromUtf8("\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare una data valida.");

// What the summary showed.
struct Mostrato {
  // The row texts of the summary list, in the order the list holds them; Numeri reads the sheet
  // numbers out of them.
  QStringList righe;
  // The shown texts of the title, interval, total and count labels, kept as strings so the tests
  // can compare formatting such as "- - -" or "7,00".
  QString cliente, intervallo, totale, conta;
};

class RiepilogoLavoroTest : public AppTest {
protected:
  // The fixed clock supplies the year 2020 that the expected dates and the archive name use.
  RiepilogoLavoroTest() {
    Clock::setForTests([] { return QDateTime(QDate(2020, 3, 5), QTime(9, 5)); });
    m.txtAnno->setText("2020");
    drive::activate(&m);
  }
  // The archive that the tests write and the menu reads; it must match the year set in the
  // constructor.
  QString archivio() const { return programFile("2020.lav"); }
  void schede(std::initializer_list<Campi> campi) { AccodaSchede<TSchedaLavoro>(archivio(), campi); }
  // A sheet numbered n, dated on that day of March 2020 unless given, with its amount.
  static Campi Foglio(int n, const char *totale, Campi altri = {}) {
    // Foglio(9, "1") gives number "9", date "09/03/2020" and amount "1". The day is the number
    // padded to two digits, so any n above 31 yields a date that does not exist.
    Campi campi = {{L::NumScheda, QString::number(n)},
                   {L::Data, QString("%1/03/2020").arg(n, 2, 10, QChar('0'))},
                   {L::TotFattura, totale}};
    // The extra fields come after the defaults, so a field such as L::Data can appear twice. The
    // unreadable-dates test expects the later value to be the one read.
    campi.insert(campi.end(), altri.begin(), altri.end());
    return campi;
  }
  void intervallo(const char *giornoInizio, const char *meseInizio, const char *giornoFine, const char *meseFine) {
    m.txtGiornoInizio->setText(giornoInizio);
    m.txtMeseInizio->setText(QString::fromUtf8(meseInizio));
    m.txtGiornoFine->setText(giornoFine);
    m.txtMeseFine->setText(QString::fromUtf8(meseFine));
  }
  // Presses "Visualizza riepilogo" and reads the summary, if one opens, then plays `poi`.
  std::optional<Mostrato> visualizza(std::function<void(TfrmRiepLavoro &)> poi = {}) {
    // Stays empty when a menu check stops the click, so has_value() tells whether the summary
    // opened at all.
    std::optional<Mostrato> shown;
    // The script is registered before the click because the summary opens modally inside the click
    // handler.
    modal.script<TfrmRiepLavoro>([&](TfrmRiepLavoro &r) {
      // The wait label is up while the summary is open; the check after the click shows it is
      // hidden again once the summary closes.
      EXPECT_TRUE(m.lblAttendere->isVisible());
      shown = Mostrato{r.lstRecords->rowTexts(), r.titTipologia->text(), r.lblIntervallo->text(),
                       r.lblTotCosti->text(), r.lblConta->text()};
      // Runs inside the open summary, after its contents have been captured.
      if (poi) poi(r);
    });
    drive::click(m.btnVisualizza);
    EXPECT_FALSE(m.lblAttendere->isVisible());
    return shown;
  }
  // Drops the first ten characters of each row and keeps the text up to the next blank, which is
  // where the sheet number stands. Numbers come back as text, so their order is the list's order.
  static QStringList Numeri(const QStringList &rows) {
    QStringList numeri;
    for (const QString &row : rows) numeri << row.mid(10).section(' ', 0, 0);
    return numeri;
  }
  TfrmMenuRiepLavoro &m = *forms().frmMenuRiepLavoro;
};

// The menu's texts as a person reads them. The ends of the interval are framed under their
// captions and hold their lists with no caption of their own above them.
TEST_F(RiepilogoLavoroTest, TheMenuReadsItsCaptions) {
  // Every caption is compared with its exact text, including the leading and trailing blanks of
  // the two group boxes.
  ExpectDidascalie(&m, {
                           {"lblRigo01", "E' possibile visualizzare il riepilogo per intervallo di tempo delle Schede "
                                         "di Lavoro emesse per ciascun cliente o automezzo."},
                           {"lblRigo02", "Compilare i campi sottostanti e premere il pulsante Visualizza riepilogo."},
                           {"lblCliente", "Cognome e nome cliente:"},
                           {"lblTarga", "Targa automezzo:"},
                           {"lblRigo03", "Indicare l'anno solare di interesse, il cognome e nome del cliente e la "
                                         "targa del suo automezzo."},
                           {"lblRigo04", "Per ottenere il riepilogo di tutte le Schede di Lavoro, lasciare in bianco "
                                         "i campi di testo."},
                           {"lblRigo05", "Indicare l'intervallo di tempo relativo al periodo da riepilogare in base "
                                         "alla data di emissione delle Schede di Lavoro."},
                           {"grpInizio", " Data inizio intervallo: "},
                           {"grpFine", " Data fine intervallo: "},
                           {"btnVisualizza", "Visualizza riepilogo"},
                           {"btnEsci", "Esci"},
                       });
  // Each interval group holds only the label that repeats the year, so no caption label sits
  // inside the frame.
  EXPECT_EQ(m.grpInizio->findChildren<QLabel *>(), QList<QLabel *>{m.lblAnnoInizio});
  EXPECT_EQ(m.grpFine->findChildren<QLabel *>(), QList<QLabel *>{m.lblAnnoFine});
}

// The checks in order: a year of four digits, the four ends of the interval, dates that
// exist, an end not before the start. None opens the summary.
TEST_F(RiepilogoLavoroTest, TheChecksOfTheMenu) {
  // For example, data("31/02/2024", "inizio") yields "Attenzione: la data 31/02/2024 di inizio
  // intervallo non esiste." followed by kDataValida.
  const auto data = [](const char *text, const char *which) {
    return "Attenzione: la data " + QString(text) + " di " + which + " intervallo non esiste." + kDataValida;
  };
  // Each row breaks one check and satisfies every check before it, so the message proves the check
  // order. Missing fields are Warnings; dates that do not exist and a reversed interval are Plain.
  // A blank day counts as missing. Feb 31 fails even in the leap year 2024. The year "0000" fails
  // as a date, not as a length. The lower-case "marzo" passes and reaches the order check.
  const struct {
    const char *anno, *gi, *mi, *gf, *mf;
    MessageKind kind;
    QString message;
    QWidget *focus;  // null: not checked
  } cases[] = {
      {"202", "01", "Marzo", "31", "Marzo", MessageKind::Warning,
       "Attenzione: indicare l'anno solare utilizzando quattro cifre.", m.txtAnno},
      {"2020", " ", "Marzo", "31", "Marzo", MessageKind::Warning,
       "Attenzione: indicare il giorno di inizio intervallo selezionandolo dall'elenco a cascata.",
       m.txtGiornoInizio},
      {"2020", "01", "", "31", "Marzo", MessageKind::Warning,
       "Attenzione: indicare il mese di inizio intervallo selezionandolo dall'elenco a cascata.", m.txtMeseInizio},
      {"2020", "01", "Marzo", "", "Marzo", MessageKind::Warning,
       "Attenzione: indicare il giorno di fine intervallo selezionandolo dall'elenco a cascata.", m.txtGiornoFine},
      {"2020", "01", "Marzo", "31", "", MessageKind::Warning,
       "Attenzione: indicare il mese di fine intervallo selezionandolo dall'elenco a cascata.", m.txtMeseFine},
      {"2024", "31", "Febbraio", "31", "Marzo", MessageKind::Plain, data("31/02/2024", "inizio"), m.txtGiornoInizio},
      {"0000", "01", "Gennaio", "31", "Marzo", MessageKind::Plain, data("01/01/0000", "inizio"), m.txtGiornoInizio},
      {"2020", "01", "Aprile", "31", "Aprile", MessageKind::Plain, data("31/04/2020", "fine"), m.txtGiornoFine},
      {"2020", "15", "Marzo", "14", "marzo", MessageKind::Plain,
       QString::fromUtf8("Attenzione: la data di fine intervallo (14/03/2020) non può essere anteriore a quella di "
                         "inizio intervallo (15/03/2020).\n\r\n\rPer poter visualizzare il riepilogo è necessario "
                         "indicare un intervallo di tempo valido."),
       nullptr},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.message.toStdString());
    // Cleared each round so that exactly this case's message is counted.
    messages.shown.clear();
    drive::focus(m.txtAnno);
    m.txtAnno->setText(c.anno);
    drive::focus(m.txtCliente);  // leaving the year shows it beside the interval
    intervallo(c.gi, c.mi, c.gf, c.mf);
    // No case may open the summary.
    EXPECT_FALSE(visualizza().has_value());
    // Only one message appears, because the checks stop at the first failure.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, c.kind);
    EXPECT_EQ(messages.shown[0].text, c.message);
    if (c.focus) {
      EXPECT_EQ(m.focusWidget(), c.focus);
    }
  }
  // Across all cases no modal form was opened.
  EXPECT_TRUE(modal.shownClasses.empty());
  // Failed checks never create the archive file.
  EXPECT_FALSE(QFileInfo::exists(archivio()));
}

// Both ends are in the interval; rows in text order; filters of customer and plate,
// blank filters ignored.
TEST_F(RiepilogoLavoroTest, SheetsOfTheIntervalCustomerAndPlate) {
  // Sheets 8 and 21 fall just outside the interval 9–20 March. Sheet 8 has no plate.
  schede({Foglio(9, "1", {{L::Cliente, "Rossi Mario"}, {L::Targa, "AB123CD"}}),
          Foglio(10, "2", {{L::Cliente, "Bianchi"}, {L::Targa, "ZZ999ZZ"}}),
          Foglio(20, "4", {{L::Cliente, "De Rossa Anna"}, {L::Targa, "AB555XY"}}),
          Foglio(21, "8", {{L::Cliente, "Rossi Mario"}, {L::Targa, "AB123CD"}}),
          Foglio(8, "16", {{L::Cliente, "Rossi Mario"}})});
  intervallo("09", "Marzo", "20", "Marzo");
  const auto all = visualizza();
  ASSERT_TRUE(all.has_value());
  // Both ends are included, so sheets 9, 10 and 20 are listed. Rows follow text order, which puts
  // "10" and "20" before "9".
  EXPECT_EQ(Numeri(all->righe), (QStringList{"10", "20", "9"}));
  // The amounts of the listed sheets are 1, 2 and 4, giving a total of 7, shown with two decimals.
  EXPECT_EQ(all->totale, "7,00");
  EXPECT_EQ(all->cliente, "- - -");
  EXPECT_EQ(all->intervallo, "Dal   09/03/2020   al   20/03/2020");
  // The count is of the filters in use. The cases below show 0 with none, 1 with one and 2 with
  // both, whether or not any rows match.
  EXPECT_EQ(all->conta, "0");

  // "ross" matches "Rossi Mario" and "De Rossa Anna" in any case. With its leading blank, " ross"
  // matches only "De Rossa", yet the title shows it trimmed. "AB1" keeps AB123CD but not AB555XY.
  // Bianchi's plate is ZZ999ZZ, so "AB" leaves no rows.
  const struct {
    const char *cliente, *targa;
    QStringList numeri;
    const char *titolo, *conta;
  } cases[] = {
      {"ross", "", {"20", "9"}, "ross", "1"},
      {"ROSS", "", {"20", "9"}, "ROSS", "1"},
      {" ross", "", {"20"}, "ross", "1"},  // as typed: the blank must be found
      {"ross", "AB1", {"9"}, "ross", "2"},
      {"Bianchi", "AB", {}, "Bianchi", "2"},
      {" ", "AB5", {"20"}, "- - -", "1"},  // a blank filter is not a filter
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.cliente) + "/" + c.targa);
    m.txtCliente->setText(c.cliente);
    m.txtTarga->setText(c.targa);
    const auto shown = visualizza();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(Numeri(shown->righe), c.numeri);
    EXPECT_EQ(shown->cliente, c.titolo);
    EXPECT_EQ(shown->conta, c.conta);
  }
  // No filter combination raises a message, even one with no rows.
  EXPECT_TRUE(messages.shown.empty());
}

// "0,1" + "0,2" shows "0,30", with at least two decimals. "10,125" + "5,00" keeps the third
// decimal as "15,125". "1,00001" + "1" loses the fifth decimal and shows "2,00". No sheets at all
// shows "0,00" with no rows.
TEST_F(RiepilogoLavoroTest, TotalsKeepUpToFourDecimals) {
  const struct {
    std::vector<const char *> importi;
    const char *totale;
  } cases[] = {
      {{"10,50", "5,00"}, "15,50"},
      {{"0,1", "0,2"}, "0,30"},
      {{"10,125", "5,00"}, "15,125"},
      {{"1,00001", "1"}, "2,00"},
      {{}, "0,00"},
  };
  intervallo("01", "Marzo", "31", "Marzo");
  for (const auto &c : cases) {
    SCOPED_TRACE(c.totale);
    // Each case starts without an archive. In the empty case the file stays missing, and the
    // summary still opens with "0,00".
    QFile::remove(archivio());
    int n = 0;
    // The sheets are numbered 1, 2 and so on, so each falls in March and inside the interval.
    for (const char *importo : c.importi) schede({Foglio(++n, importo)});
    const auto shown = visualizza();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->totale, c.totale);
    EXPECT_EQ(shown->righe.size(), c.importi.size());
  }
}

// An amount that is not a number counts as 0, a date that is not a date leaves its sheet
// out; the listing goes on to the end and the user is told.
TEST_F(RiepilogoLavoroTest, UnreadableAmountsAndDatesAreToldAndTheRestIsListed) {
  // Sheets 1 ("abc") and 5 ("1,5E") have amounts that are not numbers and count as 0. Sheets 3
  // (31/02) and 4 ("ieri") have dates that are not dates and are left out. The total is therefore
  // 2,50 + 10 = 12,50.
  schede({Foglio(1, "abc"), Foglio(2, "2,50"), Foglio(3, "1", {{L::Data, "31/02/2020"}}), Foglio(4, "",
          {{L::Data, "ieri"}}), Foglio(5, "1,5E"), Foglio(6, "10")});
  intervallo("01", "Marzo", "31", "Marzo");
  const auto shown = visualizza();
  ASSERT_TRUE(shown.has_value());
  EXPECT_EQ(Numeri(shown->righe), (QStringList{"1", "2", "5", "6"}));
  EXPECT_EQ(shown->totale, "12,50");
  // Both notices come in a single Warning, separated by a blank line and followed by the closing
  // request.
  EXPECT_EQ(shownTexts(),
            std::vector<QString>{QString::fromUtf8(
                "Attenzione: l'importo totale di 2 schede non è un numero ed è stato contato come zero.\r\n\r\n"
                "Attenzione: la data di emissione di 2 schede non è una data valida: il riepilogo non ne tiene "
                "conto.\r\n\r\n"
                "Aprire le schede e correggere questi valori.")});
  EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);

  RiepilogoLavoro uno;
  uno.importiIlleggibili = 1;
  // With a count of 1 the wording turns singular ("1 scheda"), and the absent date notice adds no
  // line.
  EXPECT_EQ(AvvisoRiepilogo(uno),
            QString::fromUtf8("Attenzione: l'importo totale di 1 scheda non è un numero ed è stato contato come "
                              "zero.\r\n\r\nAprire le schede e correggere questi valori."));
  // With nothing unreadable the text is empty.
  EXPECT_EQ(AvvisoRiepilogo(RiepilogoLavoro()), "");
}

TEST_F(RiepilogoLavoroTest, AnUnreadableArchiveOpensNoSummary) {
  // A directory named like the archive makes the archive unreadable without removing the path.
  QDir(folder.path()).mkdir("2020.lav");
  intervallo("01", "Marzo", "31", "Marzo");
  EXPECT_FALSE(visualizza().has_value());
  EXPECT_EQ(shownTexts(), std::vector<QString>{"Attenzione: il file di archivio non risulta accessibile."});
  EXPECT_EQ(messages.shown[0].kind, MessageKind::Plain);
  EXPECT_TRUE(modal.shownClasses.empty());
  // The menu still shows the path it tried.
  EXPECT_EQ(m.lblFile->text(), archivio());
}

TEST_F(RiepilogoLavoroTest, PrintoutOfTheSummary) {
  // The two sheets add up to 10,50 + 5 = 15,50.
  schede({Foglio(3, "10,50", {{L::Cliente, "Rossi Mario"}}), Foglio(4, "5", {{L::Cliente, "Rossi Mario"}})});
  ScriptedPrintUi printing;
  intervallo("01", "Marzo", "31", "Marzo");
  // The trailing blank is typed, but the printed title shows the customer trimmed.
  m.txtCliente->setText("Rossi ");
  QStringList righe;
  visualizza([&](TfrmRiepLavoro &r) {
    righe = r.lstRecords->rowTexts();
    // The first Stampa is answered No and opens no print dialog. The second takes the scripted
    // default and prints.
    messages.answerNext(MessageAnswer::No);
    drive::click(r.btnStampa);
    EXPECT_TRUE(printing.printDialogs.empty());
    drive::click(r.btnStampa);
  });
  EXPECT_EQ(shownTexts(), (std::vector<QString>{"Si vuole stampare il presente riepilogo?",
                                                "Si vuole stampare il presente riepilogo?"}));
  ASSERT_EQ(printing.printDialogs.size(), 1u);
  const report::PreparedPage &page = printing.printDialogs[0].pages.at(0);
  EXPECT_EQ(page.find("txtTitolo")->text(), "Riepilogo Schede di Lavoro - Cliente: Rossi");
  // The list rows are followed by a separator, the interval and the total with the euro sign.
  const QStringList chiusura = {"- - - - - - - - - - - - - - - -",
                                "INTERVALLO SELEZIONATO:    Dal   01/03/2020   al   31/03/2020",
                                QString::fromUtf8("TOTALE IMPORTI FATTURATI:  € 15,50")};
  EXPECT_EQ(righe.size(), 2);
  EXPECT_EQ(page.find("txtRiepilogo")->lines, righe + chiusura);

  // An empty summary prints nothing.
  messages.shown.clear();
  // "Nessuno" matches no customer, so the summary opens empty.
  m.txtCliente->setText("Nessuno");
  visualizza([](TfrmRiepLavoro &r) { drive::click(r.btnStampa); });
  EXPECT_EQ(shownTexts(), std::vector<QString>{
                              "Operazione di stampa non applicabile: il riepilogo non contiene nessuna voce."});
  EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
  // The empty summary warns without asking and adds no print dialog.
  EXPECT_EQ(printing.printDialogs.size(), 1u);
}

// The find text is remembered for the whole run: reopened, the same text goes on from
// after the first row.
TEST_F(RiepilogoLavoroTest, TheFindTextLivesForTheWholeRun) {
  // In text order the rows are 1, 2 and 3, so the two matching sheets sit at rows 0 and 2.
  schede({Foglio(1, "1", {{L::Cliente, "Zeta Quarantuno"}}), Foglio(2, "1", {{L::Cliente, "Altro"}}),
          Foglio(3, "1", {{L::Cliente, "Zeta Quarantuno"}})});
  intervallo("01", "Marzo", "31", "Marzo");
  std::vector<int> selected;
  const auto trova = [&](TfrmRiepLavoro &r) {
    drive::type(r.txtTrova, "quarantuno");
    drive::click(r.btnTrova);
    selected.push_back(r.lstRecords->selectedRow());
  };
  // The first opening finds row 0. The second, with the same text, goes on and finds row 2.
  visualizza(trova);
  visualizza(trova);
  EXPECT_EQ(selected, (std::vector<int>{0, 2}));
  // The find box reopens empty, even though the text is remembered for the search.
  visualizza([](TfrmRiepLavoro &r) { EXPECT_EQ(r.txtTrova->text(), ""); });
}

// The menu as the work-sheet menu opens it; its fields and the customer picker.
TEST_F(RiepilogoLavoroTest, OpenedFromTheWorkSheetMenuWithEmptyFilters) {
  // Stale values left in the menu, to show that opening from the work-sheet menu clears them.
  m.txtCliente->setText("vecchio");
  m.txtGiornoInizio->setText("01");
  m.close();
  TfrmMenuLavoro &menu = *forms().frmMenuLavoro;
  drive::activate(&menu);
  // The year typed in the work-sheet menu sets the title, the archive path and both year labels.
  menu.txtAnnoRiepLavoro->setText("2019");
  drive::click(menu.btnApriRiepLavoro);
  EXPECT_FALSE(menu.isVisible());
  ASSERT_TRUE(m.isVisible());
  EXPECT_EQ(m.windowTitle(), " Velmora - Riepilogo Schede di Lavoro anno 2019");
  EXPECT_EQ(m.lblFile->text(), programFile("2019.lav"));
  EXPECT_EQ(m.txtAnno->text(), "2019");
  EXPECT_EQ(m.lblAnnoInizio->text(), "2019");
  EXPECT_EQ(m.lblAnnoFine->text(), "2019");
  EXPECT_EQ(m.txtCliente->text(), "");
  EXPECT_EQ(m.txtGiornoInizio->text(), "");
  EXPECT_EQ(m.focusWidget(), m.txtCliente);

  // The plate is upper-cased as typed, blanks kept; the year goes beside the interval.
  drive::type(m.txtTarga, " ab12");
  EXPECT_EQ(m.txtTarga->text(), " AB12");
  drive::focus(m.txtAnno);
  m.txtAnno->setText("");
  // Typing the year updates the labels at once; the checks test instead shows the update on
  // leaving the field.
  drive::type(m.txtAnno, "2018");
  EXPECT_EQ(m.lblAnnoInizio->text(), "2018");
  EXPECT_EQ(m.lblAnnoFine->text(), "2018");

  // Day and month keep only what their lists hold; a month in any case.
  const struct {
    ComboEdit *combo;
    const char *text, *kept;
  } exits[] = {{m.txtGiornoInizio, "7", ""}, {m.txtGiornoInizio, "07", "07"}, {m.txtMeseInizio, "marzo", "marzo"},
               {m.txtMeseInizio, "Marz", ""}, {m.txtMeseFine, " Dicembre ", " Dicembre "}};
  for (const auto &e : exits) {
    drive::focus(e.combo);
    e.combo->setText(e.text);
    drive::focus(m.txtCliente);
    EXPECT_EQ(e.combo->text(), e.kept) << e.text;
  }
  drive::focus(m.txtMeseFine);
  // The month combo refuses a typed character and keeps the listed text.
  drive::type(m.txtMeseFine, "x");
  EXPECT_EQ(m.txtMeseFine->text(), " Dicembre ") << "typing is refused";
  // Backspace clears the whole text, not one character.
  drive::press(m.txtMeseFine, Qt::Key_Backspace);
  EXPECT_EQ(m.txtMeseFine->text(), "");

  m.close();
  // Closing the menu brings the start form back.
  EXPECT_TRUE(forms().frmAvvio->isVisible());
}

TEST_F(RiepilogoLavoroTest, TheCustomerPickerFillsCustomerAndPlate) {
  // A single customer in the registry, so after the search the first row is that customer.
  AccodaSchede<TCliente>(ArchivioClienti, {{{ClienteFields::Cognome, "Rossi"},
                                            {ClienteFields::Nome, "Mario"},
                                            {ClienteFields::Targa, "AB123CD"},
                                            {ClienteFields::Recapito, "333"}}});
  m.txtTarga->setText("vecchia");
  modal.script<TfrmTrovaClienti>([](TfrmTrovaClienti &dialog) {
    // The picker is told it was opened for the summary.
    EXPECT_EQ(dialog.lblMemory->text(), "riepilogo");
    drive::click(dialog.btnCerca);
    DoubleClick(dialog.lstRecords, 0);
  });
  drive::click(m.impCodTariffa);
  // The pick replaces the old plate and writes the customer as surname then name.
  EXPECT_EQ(m.txtCliente->text(), "Rossi Mario");
  EXPECT_EQ(m.txtTarga->text(), "AB123CD");
}

TEST_F(RiepilogoLavoroTest, HelpOfTheSummary) {
  intervallo("01", "Marzo", "31", "Marzo");
  QString title, text;
  // Registered before the summary opens so that it catches the help form opened from inside the
  // summary.
  modal.script<TfrmGuida>([&](TfrmGuida &guida) {
    title = guida.lblTitolo->text();
    text = guida.txtGuida->toPlainText();
  });
  visualizza([](TfrmRiepLavoro &r) { drive::click(r.imgGuida); });
  EXPECT_EQ(title, "Riepilogo Schede di Lavoro.");
  const QString page = GuidaLavoro::Riepilogo();
  // The help box shows plain line ends where the page text has CR/LF pairs.
  EXPECT_EQ(text, QString(page).replace("\r\n", "\n"));
  EXPECT_EQ(page.count("\r\n\r\n"), 3);
  EXPECT_TRUE(page.contains("alla scritta \"Riepilogo Schede di Lavoro emesse\" nella schermata"));
  EXPECT_TRUE(page.contains("e premere il pulsante Visualizza riepilogo."));
}

}  // namespace
