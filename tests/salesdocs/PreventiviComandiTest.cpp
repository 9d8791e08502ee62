// The sales quote editor's command bar, dialog openers and hints, the keys of its header
// and line fields, and when a line's computed amounts go stale.
#include <QSignalSpy>
#include <functional>

#include "app/UserGuide.h"
#include "common/ClienteRecord.h"
#include "dialogs/CheckDialogs.h"
#include "dialogs/InfoDialogs.h"
#include "dialogs/TfrmCalendario.h"
#include "registries/TfrmTrovaClienti.h"
#include "registries/TrovaListeFixtures.h"
#include "salesdocs/GuidaPreventivi.h"
#include "salesdocs/PreventiviFixture.h"
#include "salesdocs/TfrmMenuPreventivi.h"

namespace {
using namespace preventivi;

class PreventiviComandiTest : public PreventiviFixture {
protected:
  // Page 0: the customer and conditions section; 1 to 5: that goods page.
  void mostra(int pagina) {
    // Page 0 goes through the conditions button as a user would, so the section switch runs its
    // real click path.
    if (pagina == 0) return drive::click(f.btnCondizioni);
    // The goods button always lands on the first page (see the paging test), so the page jump must
    // come after it.
    f.btnBeniClick();
    f.mostraPaginaLinee(pagina);
  }
  // Finds a child by object name. A miss records a non-fatal failure carrying the name and returns
  // null, so each caller follows with its own ASSERT_TRUE. The ASSERT macros cannot be used in a
  // function that returns a value.
  template <class Control = QWidget>
  Control *trova(const char *nome) const {
    auto *control = f.findChild<Control *>(QString::fromLatin1(nome));
    EXPECT_NE(control, nullptr) << nome;
    return control;
  }
};

// The bar is six frames, shpPulsanti01 to shpPulsanti06, laid out left to right. Each command must
// sit inside its frame, and no frame or command may overlap the one before it.
TEST_F(PreventiviComandiTest, TheCommandBarHoldsSixGroupsLeftToRight) {
  const std::vector<std::vector<const char *>> gruppi = {
      {"cmdNuovo", "cmdSalva", "cmdTrova"},
      {"cmdStampaFronte"},
      {"cmdStampaRetro"},
      {"cmdPrimo", "cmdIndietro", "lblPosizione", "cmdAvanti", "cmdUltimo"},
      {"cmdEsporta", "cmdNumerazione"},
      {"cmdGuida", "cmdEsci"},
  };
  apri();
  // Both hold the right edge of the last item seen. Starting at -1 lets a first item at x = 0
  // pass.
  int fineGruppo = -1, fineControllo = -1;
  for (std::size_t g = 0; g < gruppi.size(); ++g) {
    // Two-digit zero padding: g = 0 gives "shpPulsanti01" and g = 5 gives "shpPulsanti06".
    const QByteArray nomeGruppo = QStringLiteral("shpPulsanti%1").arg(g + 1, 2, 10, QLatin1Char('0')).toLatin1();
    SCOPED_TRACE(nomeGruppo.constData());
    QWidget *gruppo = trova(nomeGruppo.constData());
    ASSERT_TRUE(gruppo);
    EXPECT_GT(gruppo->x(), fineGruppo) << "the groups follow each other without overlapping";
    // QRect::right() is x + width - 1, so the next frame only has to start one pixel further on.
    fineGruppo = gruppo->geometry().right();
    for (const char *nome : gruppi[g]) {
      SCOPED_TRACE(nome);
      QWidget *control = trova(nome);
      ASSERT_TRUE(control);
      EXPECT_TRUE(control->isVisible());
      EXPECT_TRUE(gruppo->geometry().contains(control->geometry()));
      // fineControllo is never reset between groups, so left-to-right order holds across the whole
      // bar, not only within one group.
      EXPECT_GT(control->x(), fineControllo) << "each control right of the one before";
      fineControllo = control->geometry().right();
    }
  }
  // The last group's right edge must fit inside the container, so no command is cut off.
  EXPECT_LE(fineGruppo, f.findChild<QWidget *>("panContainer")->width());
}

// The pointer over a control shows its hint; over a field the last hint stays; over the
// background the hint line empties.
TEST_F(PreventiviComandiTest, EveryHintShowsWhileThePointerIsOverItsControl) {
  // Each case names a control, the page it lives on, and the exact hint it must show.
  struct Caso {
    const char *controllo;
    int pagina;
    const char *testo;
  };
  const Caso casi[] = {
      {"cmdNuovo", 0, "Prepara la schermata per l'emissione di un nuovo preventivo."},
      {"cmdSalva", 0, "Salva in archivio il preventivo corrente."},
      {"cmdTrova", 0, "Trova un preventivo in archivio."},
      {"cmdStampaFronte", 0, "Stampa il fronte del preventivo corrente."},
      {"cmdStampaRetro", 0, "Stampa il retro del preventivo corrente."},
      {"cmdPrimo", 0, "Visualizza il primo preventivo in archivio."},
      {"cmdIndietro", 0, "Visualizza il preventivo precedente in archivio."},
      {"cmdAvanti", 0, "Visualizza il preventivo successivo in archivio."},
      {"cmdUltimo", 0, "Visualizza l'ultimo preventivo in archivio."},
      {"cmdEsporta", 0, "Esporta i preventivi in archivio in un file di Microsoft Excel."},
      {"cmdNumerazione", 0, "Imposta il numero iniziale per la numerazione dei preventivi."},
      {"cmdGuida", 0, "Visualizza la guida in linea."},
      {"cmdEsci", 0, "Esci da questa schermata di lavoro."},
      {"btnLogo", 0, "Carica il logo della Ditta emittente."},
      {"impData", 0, "Seleziona una data dal calendario."},
      {"btnBeni", 0, "Visualizza la sezione relativa ai dati dei beni e servizi."},
      {"impCliente", 0, "Importa i dati dall'archivio anagrafico dei clienti."},
      {"btnCodFisc", 0, "Controlla il codice fiscale."},
      {"btnCondizioni", 1, "Visualizza la sezione relativa ai dati del cliente e alle condizioni concordate."},
      {"btnAvanti", 1, "Visualizza la pagina successiva dell'elenco dei beni e servizi."},
      {"btnIndietro", 2, "Visualizza la pagina precedente dell'elenco dei beni e servizi."},
      {"btnCalcolaTotFattura", 1, "Calcola il totale degli importi in fattura IVA inclusa."},
      {"impLinea01", 1, "Importa i dati dal magazzino."},
      {"impLinea50", 5, "Importa i dati dal magazzino."},
  };
  apri();
  // The window is enlarged so that every control on every page has an on-screen area to hover.
  f.resize(1200, 800);  // the whole editor inside the window
  for (const Caso &k : casi) {
    SCOPED_TRACE(k.controllo);
    mostra(k.pagina);
    QWidget *control = trova(k.controllo);
    ASSERT_TRUE(control);
    // The header is hovered first and must give an empty hint line. Otherwise a hint left over
    // from the previous case could make a control with a missing hint pass.
    drive::hover(f.panIntestazione);
    EXPECT_EQ(f.panInfo->text(), "");
    drive::hover(control);
    EXPECT_EQ(f.panInfo->text(), QString::fromUtf8(k.testo));
  }
  // Hovering a field after a command keeps the command's hint; the conditions panel's background
  // then clears it.
  mostra(0);
  drive::hover(f.cmdTrova);
  drive::hover(c("txtCognome"));
  EXPECT_EQ(f.panInfo->text(), "Trova un preventivo in archivio.");
  drive::hover(f.panCondizioni);
  EXPECT_EQ(f.panInfo->text(), "");
}

// Each opener announces its dialog and caller tag and opens it, with the editor as owner
// and the tag in its lblMemory.
TEST_F(PreventiviComandiTest, EachOpenerOpensItsDialogWithItsCallerTag) {
  // Each row gives the opener, its page, the expected caller tag and the dialog class announced by
  // aperturaDialogo.
  struct Riga {
    const char *opener;
    int pagina;
    const char *tag, *dialogo;
  };
  const Riga righe[] = {
      {"impCliente", 0, "preventivi", "TfrmTrovaClienti"},
      {"impData", 0, "preventivi_data", "TfrmCalendario"},
      {"txtData", 0, "preventivi_data", "TfrmCalendario"},
      {"btnCodFisc", 0, "", "TfrmCodFisc"},
      {"btnLogo", 0, "", "TfrmLogo"},
      {"cmdGuida", 0, "", "TfrmGuida"},
      {"cmdTrova", 0, "preventivi", "TfrmTrovaPreventivi"},
      {"cmdEsporta", 0, "", "TfrmExpPreventivi"},
      {"cmdStampaFronte", 0, "", "TfrmStampaPreventivo_Fronte"},
      {"cmdStampaRetro", 0, "", "TfrmStampaPreventivo_Retro"},
      {"impLinea01", 1, "linea01", "TfrmImportaMagazzinoPre"},
      {"impLinea50", 5, "linea50", "TfrmImportaMagazzinoPre"},
      {"txtEsenz07", 1, "esenz_preventivi_07", "TfrmImpEsenzioneIvaPre"},
      {"txtEsenz41", 5, "esenz_preventivi_41", "TfrmImpEsenzioneIvaPre"},
  };
  QString memoria;
  QWidget *owner = nullptr;
  // Only these two dialogs are scripted to read lblMemory. The customer finder also records its
  // parent, so the test can check who owns it.
  modal.script<TfrmCalendario>([&](TfrmCalendario &d) { memoria = d.lblMemory->text(); });
  modal.script<TfrmTrovaClienti>([&](TfrmTrovaClienti &d) {
    memoria = d.lblMemory->text();
    owner = d.parentWidget();
  });
  apri();
  // The spy is created after apri(), so only signals from the openers below are counted. Argument
  // 0 is the tag and argument 1 is the class name.
  QSignalSpy aperture(&f, &LineDocumentEditor::aperturaDialogo);
  for (const Riga &r : righe) {
    SCOPED_TRACE(r.opener);
    mostra(r.pagina);
    aperture.clear();
    modal.shownClasses.clear();
    // A sentinel value: if a scripted dialog never runs, the tag comparison fails visibly instead
    // of matching a stale value.
    memoria = "<none>";
    const QString opener = QString::fromLatin1(r.opener);
    // Openers named txt* are fields that open their dialog on a key press, not buttons. Here any
    // letter is enough.
    if (opener.startsWith("txt")) {
      Edit *field = trova<Edit>(r.opener);
      ASSERT_TRUE(field);
      drive::focus(field);
      drive::press(field, Qt::Key_A);
    } else {
      auto *button = trova<QAbstractButton>(r.opener);
      ASSERT_TRUE(button);
      // Opener buttons must not take the focus, so clicking one leaves the editing caret where it
      // was.
      EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
      drive::click(button);
    }
    // Exactly one announcement per opener; a second one would mean a dialog opened twice.
    ASSERT_EQ(aperture.size(), 1);
    EXPECT_EQ(aperture[0][0].toString(), QString::fromLatin1(r.tag));
    EXPECT_EQ(aperture[0][1].toString(), QString::fromLatin1(r.dialogo));
    const QString dialogo = QString::fromLatin1(r.dialogo);
    EXPECT_EQ(modal.shownClasses, std::vector<QString>{dialogo});
    if (dialogo == "TfrmTrovaClienti" || dialogo == "TfrmCalendario") {
      EXPECT_EQ(memoria, QString::fromLatin1(r.tag));
    }
  }
  // owner is written only by the impCliente row. It checks that the customer finder is parented to
  // the editor.
  EXPECT_EQ(owner, &f);
  EXPECT_TRUE(messages.shown.empty());
}

// The customer find writes its nine fields and nothing else; "Chiudi" changes nothing.
TEST_F(PreventiviComandiTest, TheCustomerFindFillsTheNineCustomerFields) {
  using C = ClienteFields;
  // The stored customer also has a VAT number and a note. Neither appears in the expected changes,
  // so the import must leave them out.
  Accoda<TCliente>(ArchivioClienti,
                   {Scheda<TCliente>({{C::Cognome, "Rossi"}, {C::Nome, "Mario"}, {C::Ditta, "Rossi Srl"},
                                      {C::Recapito, "333 1"}, {C::IndirizzoRes, "Via Po 1"}, {C::ProvRes, "to"},
                                      {C::ComuneRes, "Torino"}, {C::CapRes, "10100"}, {C::CodFisc, "rssmra80a01h501u"},
                                      {C::PartitaIva, "01234567890"}, {C::Note, "cliente storico"}})});
  apri();
  // The subject is set beforehand, so an import that cleared unrelated fields would show up in the
  // diff.
  c("txtOggetto")->setText("Gomme");
  // A snapshot of every control's text except panInfo, whose hint changes with each hover and
  // click.
  const auto mostrati = [this] {
    std::map<QString, QString> shown = Controls(&f);
    shown.erase("panInfo");
    return shown;
  };
  const std::map<QString, QString> before = mostrati();
  modal.script<TfrmTrovaClienti>([](TfrmTrovaClienti &d) { drive::click(d.btnChiudi); });
  drive::click(f.pulsante("impCliente"));
  EXPECT_EQ(mostrati(), before);

  modal.script<TfrmTrovaClienti>([](TfrmTrovaClienti &d) {
    // A search with no criteria lists the single stored record. A double-click on row 0 picks it
    // and closes the finder.
    drive::activate(&d);
    drive::click(d.btnCerca);
    ASSERT_EQ(d.lstRecords->count(), 1);
    DoubleClick(d.lstRecords, 0);
  });
  drive::click(f.pulsante("impCliente"));
  const std::map<QString, QString> expected = {
      {"txtCognome", "Rossi"},          {"txtNome", "Mario"},       {"txtDitta", "Rossi Srl"},
      {"txtRecapito", "333 1"},         {"txtIndirizzoRes", "Via Po 1"}, {"txtProvRes", "to"},
      {"txtComuneRes", "Torino"},       {"txtCapRes", "10100"},     {"txtCodFisc", "rssmra80a01h501u"}};
  // Values arrive exactly as stored: "to" and the tax code stay in lower case, because the
  // upper-casing filter only acts on typed input.
  EXPECT_EQ(Changed(before, mostrati()), expected) << "lower case stays until typed over";
}

// The check opened depends on the text. Eleven digits after trimming (" 01234567890 ") open the
// VAT check with the trimmed text; anything else, even empty or with inner spaces, opens the tax
// code check with the text as it stands.
TEST_F(PreventiviComandiTest, TheTaxCodeButtonOpensTheCheckThatFitsTheText) {
  struct Caso {
    const char *testo, *dialogo, *scritto;
  };
  const Caso casi[] = {{"", "TfrmCodFisc", ""},
                       {"0123A", "TfrmCodFisc", "0123A"},
                       {" 01234567890 ", "TfrmPartitaIva", "01234567890"},
                       {"12 3", "TfrmCodFisc", "12 3"}};
  QString scritto;
  modal.script<TfrmCodFisc>([&](TfrmCodFisc &d) { scritto = d.txtCodFisc->text(); });
  modal.script<TfrmPartitaIva>([&](TfrmPartitaIva &d) { scritto = d.txtPartitaIva->text(); });
  apri();
  for (const Caso &k : casi) {
    SCOPED_TRACE(k.testo);
    modal.shownClasses.clear();
    c("txtCodFisc")->setText(QString::fromUtf8(k.testo));
    drive::click(f.pulsante("btnCodFisc"));
    EXPECT_EQ(modal.shownClasses, std::vector<QString>{QString::fromLatin1(k.dialogo)});
    EXPECT_EQ(scritto, QString::fromUtf8(k.scritto));
    // Neither dialog writes back: the field keeps the exact text it had, outer spaces included.
    EXPECT_EQ(c("txtCodFisc")->text(), QString::fromUtf8(k.testo)) << "nothing is read back";
  }
}

// The date is only picked: Backspace and Delete empty it, every other key opens the
// calendar, whose date reaches the field.
TEST_F(PreventiviComandiTest, TheDateFieldOpensTheCalendarOnEveryKeyButTheErasingOnes) {
  struct Caso {
    Qt::Key key;
    bool apre;
  };
  const Caso casi[] = {{Qt::Key_A, true},         {Qt::Key_5, true},          {Qt::Key_Return, true},
                       {Qt::Key_Left, true},      {Qt::Key_Up, true},         {Qt::Key_Backspace, false},
                       {Qt::Key_Delete, false}};
  // The calendar is cancelled every time, so keys that open it must leave the date untouched.
  modal.script<TfrmCalendario>([](TfrmCalendario &d) { drive::click(d.btnAnnulla); });
  apri();
  Edit *data = c("txtData");
  for (const Caso &k : casi) {
    SCOPED_TRACE(k.key);
    // The date is reset before each key, so an erasing key is seen to empty it.
    data->setText("01/02/2026");
    modal.shownClasses.clear();
    drive::focus(data);
    drive::press(data, k.key);
    EXPECT_EQ(modal.shownClasses.size(), k.apre ? 1u : 0u);
    // Keys that open the calendar keep "01/02/2026" because the dialog was cancelled. Backspace
    // and Delete empty the field without any dialog.
    EXPECT_EQ(data->text(), k.apre ? "01/02/2026" : "");
  }
  // Picking 7 June 2026 and importing writes it as dd/MM/yyyy, so the field reads "07/06/2026".
  modal.script<TfrmCalendario>([](TfrmCalendario &d) {
    d.calAppuntamenti->setSelectedDate(QDate(2026, 6, 7));
    drive::click(d.btnImportaData);
  });
  drive::click(f.pulsante("impData"));
  EXPECT_EQ(data->text(), "07/06/2026");
}

// No field of the editor has an Enter chain: Enter leaves the focus where it is.
TEST_F(PreventiviComandiTest, EnterMovesTheFocusNowhere) {
  struct Caso {
    const char *campo;
    int pagina;
  };
  const Caso casi[] = {{"txtNumero", 0},       {"txtVenditore", 0},      {"txtCognome", 0},
                       {"txtCodFisc", 0},      {"txtAcconto", 0},        {"txtScadenza", 0},
                       {"txtQuant01", 1},      {"txtDescBene01", 1},     {"txtPrezzoUni01", 1},
                       {"txtPercSconto01", 1}, {"txtPercIva01", 1}};
  // The spy covers the whole loop, so Enter must also open no dialog in any of these fields.
  QSignalSpy aperture(&f, &LineDocumentEditor::aperturaDialogo);
  apri();
  for (const Caso &k : casi) {
    SCOPED_TRACE(k.campo);
    mostra(k.pagina);
    QWidget *campo = trova(k.campo);
    ASSERT_TRUE(campo);
    drive::focus(campo);
    // The reference is read after focusing, so the test compares against whichever widget actually
    // took the focus.
    QWidget *prima = focused();
    drive::press(campo, Qt::Key_Return);
    EXPECT_EQ(focused(), prima);
  }
  EXPECT_EQ(aperture.size(), 0);
}

// The header's text fields take any character; the line descriptions refuse the
// forbidden set as typed; the code fields take ASCII letters and digits, upper-cased.
TEST_F(PreventiviComandiTest, WhatEachKindOfFieldLetsBeTyped) {
  struct Caso {
    const char *campo;
    int pagina;
    const char *digitato, *mostrato;
  };
  // In the first description case every character is forbidden, so nothing is kept. Code fields
  // keep only ASCII letters and digits and upper-case them: "a-b c/à€7" becomes "ABC7".
  const Caso casi[] = {
      {"txtCognome", 0, "D'Alò & C. <1°/2>", "D'Alò & C. <1°/2>"},
      {"txtOggetto", 0, "£ è", "£ è"},
      {"txtDescBene01", 1, "è&°/<>£àÙ", ""},
      {"txtDescBene01", 1, "ãßÿ€ Ok", "ãßÿ€ Ok"},
      {"txtNumero", 0, "a-b c/à€7", "ABC7"},
      {"txtProvRes", 0, "m7", "M7"},
      {"txtCodFisc", 0, "rss mra", "RSSMRA"},
  };
  apri();
  for (const Caso &k : casi) {
    SCOPED_TRACE(k.digitato);
    mostra(k.pagina);
    Edit *campo = trova<Edit>(k.campo);
    ASSERT_TRUE(campo);
    // The field is emptied first, so the shown text is exactly what the filter let through.
    campo->setText("");
    drive::focus(campo);
    drive::type(campo, QString::fromUtf8(k.digitato));
    EXPECT_EQ(campo->text(), QString::fromUtf8(k.mostrato));
  }
}

// A line whose amounts change by code (the article picker's price), paste or cut goes
// stale as under a key; the rounding of a field on leaving keeps what was computed.
TEST_F(PreventiviComandiTest, ALineGoesStaleWhenItsAmountsChangeButNotWhenTheyAreRoundedOnLeaving) {
  struct Caso {
    const char *come;
    std::function<void(const LineaDocumento &)> cambia;
    bool scaduta;
  };
  const Caso casi[] = {
      {"price written by code", [](const LineaDocumento &l) { l.txtPrezzoUni->setText("12,5"); }, true},
      {"quantity written by code", [](const LineaDocumento &l) { l.txtQuant->setText("4"); }, true},
      {"discount pasted",
       [](const LineaDocumento &l) {
         drive::focus(l.txtPercSconto);
         drive::paste(l.txtPercSconto, "10");
       },
       true},
      {"price written again as it is", [](const LineaDocumento &l) { l.txtPrezzoUni->setText("10"); }, false},
      {"quantity, price and discount pasted with characters they refuse",
       [](const LineaDocumento &l) {
         for (Edit *field : {l.txtQuant, l.txtPrezzoUni, l.txtPercSconto}) {
           const QString before = field->text();
           // Pastes holding a character the field refuses are rejected whole. The text is
           // unchanged, so nothing goes stale.
           for (const char *pasted : {"-5", "abc", "1 2", "1E3"}) {
             drive::paste(field, pasted);
             EXPECT_EQ(field->text(), before) << pasted;
           }
         }
       },
       false},
      {"quantity rounded on leaving",
       [](const LineaDocumento &l) {
         // Leaving the field formats "3" as "3,00". That reformatting must not count as an edit.
         drive::focus(l.txtQuant);
         drive::focus(l.txtDescBene);
         EXPECT_EQ(l.txtQuant->text(), "3,00");
       },
       false},
      {"price rounded on leaving",
       [](const LineaDocumento &l) {
         drive::focus(l.txtPrezzoUni);
         drive::focus(l.txtDescBene);
         EXPECT_EQ(l.txtPrezzoUni->text(), "10,00");
       },
       false},
  };
  apri();
  f.btnBeniClick();
  const LineaDocumento &l = f.linea(7);
  for (const Caso &k : casi) {
    SCOPED_TRACE(k.come);
    drive::focus(f.linea(1).txtDescBene);
    l.txtQuant->setText("3");
    l.txtPrezzoUni->setText("10");
    l.txtPercSconto->setText("");
    l.txtPercIva->setText("22,00");
    // Worked example: 3 × 10 gives a taxable 30,00; 22% adds 6,60; the line total is 36,60. The
    // click returns true when the computation succeeds.
    ASSERT_TRUE(f.btnCalcolaTotFatturaClick());
    ASSERT_EQ(l.txtPrezzoTot->text(), "36,60");
    k.cambia(l);
    // A stale line loses its taxable amount and total, and the invoice total falls back to "---".
    if (k.scaduta) {
      EXPECT_EQ(l.txtImponibile->text(), "");
      EXPECT_EQ(l.txtPrezzoTot->text(), "");
      EXPECT_EQ(f.lblTotFattura->text(), "---");
    } else {
      EXPECT_EQ(l.txtImponibile->text(), "30,00");
      EXPECT_EQ(l.txtPrezzoTot->text(), "36,60");
      EXPECT_EQ(f.lblTotFattura->text(), "36,60");
    }
  }
}

TEST_F(PreventiviComandiTest, PagingWalksTheFivePagesAndTheGoodsButtonStartsAtTheFirst) {
  apri();
  drive::click(f.btnBeni);
  for (int i = 0; i < 4; ++i) drive::click(f.btnAvanti);
  EXPECT_TRUE(f.panLinee[4]->isVisible());
  EXPECT_EQ(f.lblScorri->text(), "-----  Linee da 41 a 50  -----");
  EXPECT_FALSE(f.btnAvanti->isEnabled());
  EXPECT_EQ(focused(), f.linea(41).txtQuant);
  for (int i = 0; i < 4; ++i) drive::click(f.btnIndietro);
  EXPECT_TRUE(beniAllaPrimaPagina());
  EXPECT_EQ(focused(), f.linea(1).txtQuant);

  drive::click(f.btnAvanti);
  drive::click(f.btnAvanti);
  f.linea(25).txtDescBene->setText("Bullone");
  drive::click(f.btnCondizioni);
  EXPECT_EQ(focused(), c("txtCognome"));
  drive::click(f.btnBeni);
  EXPECT_TRUE(beniAllaPrimaPagina());
  EXPECT_EQ(f.linea(25).txtDescBene->text(), "Bullone");
}

// One help page serves the menu and the editor, and is a chapter of the user guide.
TEST_F(PreventiviComandiTest, HelpIsTheSalesDocumentsPageOfTheMenuAndOfTheGuide) {
  std::vector<std::pair<QString, QString>> pagine;
  // Each opening of the help dialog records its title and text, so the two openers can be
  // compared.
  modal.script<TfrmGuida>([&](TfrmGuida &d) { pagine.push_back({d.lblTitolo->text(), d.txtGuida->toPlainText()}); });
  apri();
  drive::click(f.cmdGuida);
  drive::activate(forms().frmMenuPreventivi);
  // The quotes menu's help image must open the very same page as the editor's cmdGuida.
  drive::click(forms().frmMenuPreventivi->imgGuida);
  ASSERT_EQ(pagine.size(), 2u);
  EXPECT_EQ(pagine[0].first, "Emissione di preventivi e DDT.");
  EXPECT_EQ(pagine[0], pagine[1]);
  const std::vector<GuidaUtente::Capitolo> capitoli = GuidaUtente::Capitoli();
  // The chapter is found by GuidaPreventivi::kTitolo in the user guide's list. Its text must match
  // the page's own text exactly.
  const auto capitolo = std::find_if(capitoli.begin(), capitoli.end(),
                                     [](const GuidaUtente::Capitolo &k) { return k.titolo == GuidaPreventivi::kTitolo; });
  ASSERT_NE(capitolo, capitoli.end());
  EXPECT_EQ(capitolo->testo(), GuidaPreventivi::Testo());
}

}  // namespace
