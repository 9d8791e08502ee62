// The income summary: the filter form's fields and checks, the invoices of the interval
// and of the filters, the total, the values it cannot read, the printout and the help.
#include <QDir>

#include "app/TfrmAvvio.h"
#include "common/Clock.h"
#include "dialogs/InfoDialogs.h"
#include "einvoice/FattureXMLFixture.h"
#include "einvoice/GuidaFattureXML.h"
#include "einvoice/TfrmExpFattureXML.h"
#include "einvoice/TfrmMenuFattureXML.h"
#include "einvoice/TfrmRiepCosti.h"
#include "registries/RegistryFixtures.h"
#include "support/Didascalie.h"
#include "support/ReportDoubles.h"

namespace {

using F = FatturaFields;
using Campi = CampiScheda<TFattura>;

// What the summary dialog showed while open: its rows, the tax-code title, the interval line, the
// total and the filter count.
struct Mostrato {
  QStringList righe;
  QString codice, intervallo, totale, conta;
};

// Opens the summary's filter form from the main menu through the invoice menu, with the clock
// fixed.
class RiepCostiTest : public AppTest {
protected:
  RiepCostiTest() {
    // The fixed clock gives the default year "2024" and the print stamp "05/03/2024 alle ore
    // 09:05:00".
    Clock::setForTests([] { return QDateTime(QDate(2024, 3, 5), QTime(9, 5)); });
    drive::activate(forms().frmAvvio);
    drive::click(forms().frmAvvio->applicationButtons.at(9));  // FATTURE XML
    drive::click(forms().frmMenuFattureXML->btnRiepilogo);
  }
  // Appends to the archive without removing it first, so tests that run several cases remove the
  // file themselves.
  void fatture(std::initializer_list<Campi> campi) { AccodaSchede<TFattura>(ArchivioFatture, campi); }
  // Invoice n of March 2024 on that day, with its total.
  static Campi Fattura(int n, const char *totale, Campi altri = {}) {
    Campi campi = {{F::Numero, QString("%1").arg(n, 5, 10, QChar('0'))},
                   {F::Data, QString("%1/03/2024").arg(n, 2, 10, QChar('0'))},
                   {F::TotFattura, totale}};
    campi.insert(campi.end(), altri.begin(), altri.end());
    return campi;
  }
  // Sets the four day/month fields directly, since typing into them is refused.
  void intervallo(const char *gi, const char *mi, const char *gf, const char *mf) {
    m.txtGiornoInizio->setText(gi);
    m.txtMeseInizio->setText(mi);
    m.txtGiornoFine->setText(gf);
    m.txtMeseFine->setText(mf);
  }
  // Returns nullopt when no summary dialog opened, for a failed check or an unreadable archive.
  // poi runs while the dialog is open, e.g. to print.
  std::optional<Mostrato> visualizza(std::function<void(TfrmRiepCosti &)> poi = {}) {
    std::optional<Mostrato> shown;
    modal.script<TfrmRiepCosti>([&](TfrmRiepCosti &r) {
      // After a mouse click the waiting notice is up for as long as the summary is shown, and
      // hidden once it closes.
      EXPECT_TRUE(m.lblAttendere->isVisible());
      shown = Mostrato{r.lstRecords->rowTexts(), r.titTipologia->text(), r.lblIntervallo->text(),
                       r.lblTotCosti->text(), r.lblConta->text()};
      if (poi) poi(r);
    });
    drive::click(m.btnVisualizza);
    EXPECT_FALSE(m.lblAttendere->isVisible());
    return shown;
  }
  static QStringList Numeri(const QStringList &rows) {
    QStringList numeri;
    // Characters 8 to 12 hold the five-digit number.
    for (const QString &row : rows) numeri << row.mid(8, 5);
    return numeri;
  }
  TfrmMenuRiepCosti &m = *forms().frmMenuRiepCosti;
};

// Shown by the invoice menu with the current year and empty fields; its close shows the
// main menu, not the invoice menu.
TEST_F(RiepCostiTest, ShownByTheInvoiceMenuAndBackToTheMainMenu) {
  ASSERT_TRUE(m.isVisible());
  EXPECT_FALSE(forms().frmMenuFattureXML->isVisible());
  EXPECT_EQ(m.windowTitle(), " Velmora - Riepilogo incassi percepiti");
  EXPECT_EQ(m.txtAnno->text(), "2024");
  EXPECT_EQ(m.lblAnnoInizio->text(), "2024");
  EXPECT_EQ(m.lblAnnoFine->text(), "2024");
  // The tax code field has the focus when the form is shown.
  EXPECT_EQ(m.focusWidget(), m.txtCodFiscCliente);

  // The tax code takes letters and digits only, upper-cased as typed; the year follows
  // every key beside the interval.
  drive::type(m.txtCodFiscCliente, "rs-s m.1");
  // The dash, blank and dot are dropped and the letters upper-cased: "rs-s m.1" becomes "RSSM1".
  EXPECT_EQ(m.txtCodFiscCliente->text(), "RSSM1");
  drive::focus(m.txtAnno);
  // Emptied first so the typed year does not land in "2024".
  m.txtAnno->setText("");
  drive::type(m.txtAnno, "20a2");
  // The letter is refused, and both interval year labels follow each accepted key.
  EXPECT_EQ(m.txtAnno->text(), "202");
  EXPECT_EQ(m.lblAnnoInizio->text(), "202");
  EXPECT_EQ(m.lblAnnoFine->text(), "202");

  // A day or month that is not in its list is emptied on leaving; typing is refused.
  drive::focus(m.txtGiornoInizio);
  m.txtGiornoInizio->setText("32");
  drive::focus(m.txtDescBene01);
  // "32" is not in the day list, so it is emptied when focus leaves.
  EXPECT_EQ(m.txtGiornoInizio->text(), "");
  drive::focus(m.txtMeseFine);
  drive::type(m.txtMeseFine, "m");
  EXPECT_EQ(m.txtMeseFine->text(), "");

  m.txtDescBene01->setText("olio");
  intervallo("01", "Marzo", "02", "Marzo");
  m.close();
  EXPECT_TRUE(forms().frmAvvio->isVisible());
  EXPECT_FALSE(forms().frmMenuFattureXML->isVisible());

  // Shown again, it starts afresh.
  drive::click(forms().frmAvvio->applicationButtons.at(9));
  drive::click(forms().frmMenuFattureXML->btnRiepilogo);
  // Reopening resets the year to the clock's year and empties every filter and interval field.
  EXPECT_EQ(m.txtAnno->text(), "2024");
  EXPECT_EQ(m.txtCodFiscCliente->text(), "");
  EXPECT_EQ(m.txtDescBene01->text(), "");
  EXPECT_EQ(m.txtGiornoInizio->text(), "");
  EXPECT_EQ(m.txtMeseFine->text(), "");
}

// Each end of the interval: its day and month lists under their captions, in its group.
TEST_F(RiepCostiTest, TheIntervalReadsItsCaptions) {
  ExpectDidascalie(&m, {{"grpInizio", " Data inizio intervallo: "},
                        {"lblGiornoInizio", "Giorno:"},
                        {"lblMeseInizio", "Mese:"},
                        {"grpFine", " Data fine intervallo: "},
                        {"lblGiornoFine", "Giorno:"},
                        {"lblMeseFine", "Mese:"}});
  for (ComboEdit *list : {m.txtGiornoInizio, m.txtMeseInizio, m.txtGiornoFine, m.txtMeseFine}) {
    SCOPED_TRACE(list->objectName().toStdString());
    // "txtGiornoInizio".mid(3) gives "GiornoInizio", so the caption sought is "lblGiornoInizio".
    const QWidget *caption = m.findChild<QWidget *>("lbl" + list->objectName().mid(3));
    EXPECT_EQ(caption->parentWidget(), list->parentWidget());
    EXPECT_EQ(caption->x(), list->x());
    // Each caption sits above its list, in the same group and at the same x.
    EXPECT_LE(caption->geometry().bottom(), list->geometry().top());
    EXPECT_TRUE(list->parentWidget()->rect().contains(list->geometry()));
  }
  // The start group ends above the waiting notice.
  EXPECT_LT(m.grpInizio->geometry().bottom(), m.lblAttendere->geometry().top());
}

// The checks, in order; 31 April and 29 February of a common year do not exist.
TEST_F(RiepCostiTest, TheChecksOfTheFilterForm) {
  // Suffix added to both "date does not exist" messages.
  const QString kValida =
      QString::fromUtf8("\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare una data valida.");
  const struct {
    const char *anno, *gi, *mi, *gf, *mf;
    QString message;
  } cases[] = {
      {"", "01", "Marzo", "31", "Marzo", "Attenzione: indicare l'anno solare utilizzando quattro cifre."},
      {"2024", "01", "", "31", "Marzo",
       "Attenzione: indicare il mese di inizio intervallo selezionandolo dall'elenco a cascata."},
      {"2024", "31", "Aprile", "31", "Maggio",
       "Attenzione: la data 31/04/2024 di inizio intervallo non esiste." + kValida},
      {"2023", "01", "Febbraio", "29", "Febbraio",
       "Attenzione: la data 29/02/2023 di fine intervallo non esiste." + kValida},
      {"2024", "10", "Marzo", "09", "Marzo",
       QString::fromUtf8("Attenzione: la data di fine intervallo (09/03/2024) non può essere anteriore a quella di "
                         "inizio intervallo (10/03/2024).\n\r\n\rPer poter visualizzare il riepilogo è necessario "
                         "indicare un intervallo di tempo valido.")},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.message.toStdString());
    messages.shown.clear();
    drive::focus(m.txtAnno);
    m.txtAnno->setText(c.anno);
    drive::focus(m.txtCodFiscCliente);
    intervallo(c.gi, c.mi, c.gf, c.mf);
    // A failed check opens no summary.
    EXPECT_FALSE(visualizza().has_value());
    EXPECT_EQ(shownTexts(), std::vector<QString>{c.message});
  }
  // 29 February of a leap year passes.
  m.txtAnno->setText("2024");
  drive::focus(m.txtCodFiscCliente);
  // The end month in lower case is accepted.
  intervallo("29", "Febbraio", "29", "febbraio");
  messages.shown.clear();
  EXPECT_TRUE(visualizza().has_value());
  EXPECT_TRUE(messages.shown.empty());
  // The start date is shown as dd/MM/yyyy.
  EXPECT_EQ(m.lblDataInizio->text(), "29/02/2024");
}

// Both ends are listed; the tax code and the description are parts of their fields, in
// any letter case, and with both given both must match; a blank total is left out.
TEST_F(RiepCostiTest, InvoicesOfTheIntervalAndOfTheFilters) {
  // Invoice 15 has a blank total and is left out. Invoice 21 falls after the interval. The listed
  // totals are 1 + 2 + 4 = 7,00.
  fatture({Fattura(9, "1", {{F::CodFiscCliente, "RSSMRA80A01H501U"}, {F::DenominazioneCliente, "Rossi Srl"}}),
           Fattura(10, "2", {{F::CodFiscCliente, "BNCLGU70B02F205X"}}),
           Fattura(15, "", {{F::CodFiscCliente, "RSSMRA80A01H501U"}}),
           Fattura(20, "4", {{F::CodFiscCliente, "RSSMRA80A01H501U"}, {F::CognomeCliente, "Rossi"}}),
           Fattura(21, "8", {{F::CodFiscCliente, "RSSMRA80A01H501U"}})});
  {  // line 1 of invoice 20
    TArchivio file(ArchivioFatture, TFattura::Size);
    ASSERT_TRUE(file.ApriArchivio());
    TFattura r;
    // Record 4 is the fourth appended, invoice 20, so record numbers count from 1 here.
    ASSERT_TRUE(file.LeggiScheda(4, r));
    r.ScriviCampo(F::CampoLinea(F::DescBene, 1), "Olio MOTORE sintetico");
    ASSERT_TRUE(file.RiscriviScheda(4, r));
    file.ChiudiArchivio();
  }
  intervallo("09", "Marzo", "20", "Marzo");
  const auto all = visualizza();
  ASSERT_TRUE(all.has_value());
  EXPECT_EQ(Numeri(all->righe), (QStringList{"00009", "00010", "00020"}));
  EXPECT_EQ(all->codice, "- - -");
  EXPECT_EQ(all->intervallo, "Dal   09/03/2024   al   20/03/2024");
  EXPECT_EQ(all->totale, "7,00");
  // conta counts the filters filled: 0 here, 1 or 2 in the cases below.
  EXPECT_EQ(all->conta, "0");
  // The row: the company name only, the total as stored.
  EXPECT_EQ(all->righe[0], "Doc. n. 00009       Data: 09/03/2024  " + QString("Rossi Srl").leftJustified(35) +
                               "  C.F. RSSMRA80A01H501U  " + QString(38, ' ') + "  Tot. 1");
  // Invoice 20 has only a surname, and the 35-character name column starting at character 38 stays
  // blank.
  EXPECT_EQ(all->righe[2].mid(38, 35), QString(35, ' '));

  const struct {
    const char *codice, *descrizione;
    QStringList numeri;
    const char *titolo, *conta;
  } cases[] = {
      {"RSSMRA", "", {"00009", "00020"}, "RSSMRA", "1"},
      {"", "olio motore", {"00020"}, "- - -", "1"},
      {"RSSMRA", "olio", {"00020"}, "RSSMRA", "2"},
      {"BNC", "olio", {}, "BNC", "2"},
      {"", "sintetico ", {}, "- - -", "1"},  // the trailing blank must be found too
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.codice) + "/" + c.descrizione);
    m.txtCodFiscCliente->setText(c.codice);
    m.txtDescBene01->setText(c.descrizione);
    const auto shown = visualizza();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(Numeri(shown->righe), c.numeri);
    EXPECT_EQ(shown->codice, c.titolo);
    EXPECT_EQ(shown->conta, c.conta);
  }
  EXPECT_TRUE(messages.shown.empty());
}

// 100,00 + 0,10 + 0,20 shows 100,30; "1234" gains two decimals with no thousands mark; no invoices
// give "0,00".
TEST_F(RiepCostiTest, TheTotalIsRoundedAwayFromItsBinaryError) {
  const struct {
    std::vector<const char *> importi;
    const char *totale;
  } cases[] = {
      {{"100,00", "0,10", "0,20"}, "100,30"},
      {{"1234"}, "1234,00"},
      {{"1200,5"}, "1200,50"},
      {{}, "0,00"},
  };
  intervallo("01", "Marzo", "31", "Marzo");
  for (const auto &c : cases) {
    SCOPED_TRACE(c.totale);
    // The helper appends, so each case starts from an empty archive.
    QFile::remove(programFile(ArchivioFatture));
    int n = 0;
    // Invoices 1, 2, 3 fall on days 1 to 3 of March, inside the interval.
    for (const char *importo : c.importi) fatture({Fattura(++n, importo)});
    const auto shown = visualizza();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->totale, c.totale);
  }
}

// A total that is not a number counts as 0, a date that cannot be read leaves its
// invoice out; the rest is listed and the user is told how many invoices were affected.
TEST_F(RiepCostiTest, UnreadableTotalsAndDatesAreToldAndTheRestIsListed) {
  // "abc" counts as zero but stays listed. Invoice 3's "3/3/24" cannot be read, so it is left out.
  // The total is 100,50 + 10 = 110,50, and the message counts invoices 1 and 3.
  fatture({Fattura(1, "abc"), Fattura(2, "100,50"), Fattura(3, "5", {{F::Data, "3/3/24"}}), Fattura(4, "10")});
  intervallo("01", "Marzo", "31", "Marzo");
  const auto shown = visualizza();
  ASSERT_TRUE(shown.has_value());
  EXPECT_EQ(Numeri(shown->righe), (QStringList{"00001", "00002", "00004"}));
  EXPECT_EQ(shown->totale, "110,50");
  EXPECT_EQ(shownTexts(), std::vector<QString>{TfrmExpFattureXML::kDateNonValide.arg(2)});
  EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
  EXPECT_EQ(TfrmExpFattureXML::kDateNonValide.arg(2),
            "Attenzione: 2 fatture contengono una data o un importo non validi: gli importi sono stati contati come "
            "zero, le date non valide escluse.");
}

TEST_F(RiepCostiTest, AnUnreadableArchiveShowsItsMessageAndNoList) {
  // A directory under the archive's name stands where the file should be read.
  QDir(folder.path()).mkdir(ArchivioFatture);
  intervallo("01", "Marzo", "31", "Marzo");
  EXPECT_FALSE(visualizza().has_value());
  EXPECT_EQ(shownTexts(), std::vector<QString>{"Attenzione: il file di archivio non risulta accessibile."});
  // No summary dialog opens.
  EXPECT_TRUE(modal.shownClasses.empty());
}

// The waiting notice comes with a mouse press only.
TEST_F(RiepCostiTest, TheWaitingNoticeFollowsTheMouseOnly) {
  intervallo("01", "Marzo", "31", "Marzo");
  bool visibile = true;
  modal.script<TfrmRiepCosti>([&](TfrmRiepCosti &) { visibile = m.lblAttendere->isVisible(); });
  drive::focus(m.btnVisualizza);
  // Space on the focused button opens the summary without ever showing the notice.
  drive::press(m.btnVisualizza, Qt::Key_Space);
  EXPECT_EQ(modal.shownClasses, std::vector<QString>{"TfrmRiepCosti"});
  EXPECT_FALSE(visibile);

  // "24" has no four digits, so the check fails after the click has shown the notice.
  m.txtAnno->setText("24");
  drive::click(m.btnVisualizza);  // a failed check hides it again
  EXPECT_FALSE(m.lblAttendere->isVisible());
}

TEST_F(RiepCostiTest, PrintoutEndsWithTheIntervalAndTheTotal) {
  // The printout's total is 10,50 + 5 = 15,50.
  fatture({Fattura(3, "10,50"), Fattura(4, "5")});
  ScriptedPrintUi printing;
  intervallo("01", "Marzo", "31", "Marzo");
  QStringList righe;
  visualizza([&](TfrmRiepCosti &r) {
    righe = r.lstRecords->rowTexts();
    // Only the first prompt is scripted "No", and the test expects exactly one print from the two
    // clicks.
    messages.answerNext(MessageAnswer::No);
    drive::click(r.btnStampa);
    drive::click(r.btnStampa);
  });
  EXPECT_EQ(shownTexts(), (std::vector<QString>{"Si vuole stampare il presente riepilogo?",
                                                "Si vuole stampare il presente riepilogo?"}));
  ASSERT_EQ(printing.printDialogs.size(), 1u);
  const report::PreparedPage &page = printing.printDialogs[0].pages.at(0);
  EXPECT_EQ(page.find("txtTitolo")->text(), "Riepilogo incassi percepiti");
  EXPECT_EQ(page.find("txtPagina")->text(), "Stampa eseguita in data 05/03/2024 alle ore 09:05:00");
  ASSERT_EQ(righe.size(), 2);
  // The printed lines are the listed rows followed by a separator, the interval and the euro
  // total.
  EXPECT_EQ(page.find("txtRiepilogo")->lines,
            righe + QStringList({"- - - - - - - - - - - - - - - -",
                                 "INTERVALLO SELEZIONATO:    Dal   01/03/2024   al   31/03/2024",
                                 QString::fromUtf8("TOTALE IMPORTI INCASSATI:  € 15,50")}));

  messages.shown.clear();
  // No invoice falls on 1 January, so printing the empty summary is refused without a prompt or
  // print dialog.
  intervallo("01", "Gennaio", "01", "Gennaio");
  visualizza([](TfrmRiepCosti &r) { drive::click(r.btnStampa); });
  EXPECT_EQ(shownTexts(), std::vector<QString>{
                              "Operazione di stampa non applicabile: il riepilogo non contiene nessuna voce."});
  EXPECT_EQ(printing.printDialogs.size(), 1u);
}

TEST_F(RiepCostiTest, HelpOfTheSummary) {
  intervallo("01", "Marzo", "31", "Marzo");
  QString title, text;
  modal.script<TfrmGuida>([&](TfrmGuida &guida) {
    title = guida.lblTitolo->text();
    text = guida.txtGuida->toPlainText();
  });
  // The help is opened from inside the summary dialog.
  visualizza([](TfrmRiepCosti &r) { drive::click(r.imgGuida); });
  EXPECT_EQ(title, "Applicazione Riepilogo incassi percepiti.");
  const QString page = GuidaFattureXML::Riepilogo();
  EXPECT_EQ(text, QString(page).replace("\r\n", "\n"));
  // Three blank-line breaks, so four paragraphs.
  EXPECT_EQ(page.count("\r\n\r\n"), 3);
  EXPECT_TRUE(page.contains("premere il pulsante Visualizza riepilogo."));
  EXPECT_TRUE(page.contains("Il riepilogo delle fatture visualizzato può essere stampato su carta facendo clic sul "
                            "pulsante Stampa riepilogo."));
}

}  // namespace
