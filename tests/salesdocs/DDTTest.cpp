// The 50-line transport document editor: the quotes' engine with the transport family's
// table. Its record (the ten transport fields in the quote's slots), its required fields,
// its numbering, the seller it shares with the quote editor, its hints, the dialogs and
// caller tags that reach it, and the menu that shows it.
#include <QFile>
#include <QSignalSpy>

#include "app/TfrmAvvio.h"
#include "common/ArticoloRecord.h"
#include "common/ClienteRecord.h"
#include "dialogs/TfrmCalendario.h"
#include "dialogs/TfrmNumerazioneDoc.h"
#include "engines/CallerTags.h"
#include "registries/TfrmTrovaClienti.h"
#include "registries/TrovaListeFixtures.h"
#include "salesdocs/PreventiviFixture.h"
#include "salesdocs/TfrmImpEsenzioneIvaPre.h"
#include "salesdocs/TfrmImportaMagazzinoPre.h"
#include "salesdocs/TfrmMenuPreventivi.h"
#include "ui/SfondoCampo.h"

namespace {
using namespace preventivi;

// Exercises the 50-line transport document editor as a person uses it: the texts and colours it
// shows, the record it saves and loads back, the required fields, the numbering taken from the
// settings, the seller shared with the quote editor, the hover hints, and the tagged dialogs its
// buttons open. The kTrasporto table pairs each of the ten transport fields with the byte offset
// of its slot and the quote name of that slot, so the visibility, record and reload checks all
// walk the same ten entries. DDTChiamateTest keeps the quote editor active beside this one and
// snapshots its controls before each dialog, so a value that lands there fails the test. The
// numbering settings are read when New is clicked, which is why one test changes them after the
// editor is already open.
class DDTTest : public DDTFixture {};

// The ten transport fields in screen order, each with the offset of its slot.
struct Trasporto {
  // Object name of the field's edit control; the tests use the text from index 3 on, past "txt",
  // as the field's value.
  const char *campo;
  // Byte offset in the saved record where the slot begins: a one-byte length, then the text.
  int offset;
  D::Campo slotPreventivo;  // the same slot under the quote's name
};
// From txtCausale on, consecutive slots lie 251 bytes apart (2254, 2505, 2756 and so on); the
// table follows screen order, not record order.
const Trasporto kTrasporto[] = {
    {"txtAspetto", 737, D::Oggetto},     {"txtColli", 1239, D::Termine},    {"txtCausale", 2254, D::Garanzie},
    {"txtRiferimenti", 2505, D::Esclusi}, {"txtPeso", 2756, D::Trasporto},  {"txtPorto", 3007, D::Assistenza},
    {"txtCura", 3258, D::Orari},         {"txtBordo", 3509, D::Montaggio}, {"txtInizio", 3760, D::Persona},
    {"txtConsegna", 4011, D::Scadenza},
};

// The title, the two page buttons' captions and the idle hint all carry transport wording, and
// txtOggetto missing shows that the quote field was replaced rather than hidden beside the
// transport fields.
TEST_F(DDTTest, TheEditorShowsTheTransportFamily) {
  apri();
  EXPECT_EQ(f.windowTitle(), " Velmora - Documenti di Trasporto");
  EXPECT_EQ(f.btnCondizioni->text(), "Cliente e trasporto");
  EXPECT_EQ(f.btnBeni->text(), "Beni e servizi");
  EXPECT_EQ(f.panInfo->text(), "Pronto per archiviare una nuova scheda...");
  for (const Trasporto &t : kTrasporto) EXPECT_TRUE(c(t.campo) && c(t.campo)->isVisible()) << t.campo;
  EXPECT_EQ(c("txtOggetto"), nullptr) << "no quote field";
  // The price starts as a formatted amount with a comma decimal.
  EXPECT_EQ(c("txtPrezzo")->text(), "0,00");
  EXPECT_NE(f.lblInizio, nullptr);
  EXPECT_EQ(f.lblInizio->text(), "1") << "the numbering start, not txtInizio";
}

// What a person reads in every field of the editor: Verdana 12 bold; the line numbers, the
// amounts the editor computes and the total brown, the page bar grey.
TEST_F(DDTTest, FieldsAndComputedAmountsShowInTheirTypeAndColours) {
  apri();
  const QColor marrone(0xA5, 0x2A, 0x2A);
  // Checks family, pixel size and weight; the trace names the control when one of the three fails.
  const auto verdana12Grassetto = [](const QWidget *control) {
    SCOPED_TRACE(control->objectName().toStdString());
    EXPECT_EQ(control->font().family(), "Verdana");
    EXPECT_EQ(control->font().pixelSize(), 12);
    EXPECT_TRUE(control->font().bold());
  };
  for (const char *name : {"txtNumero", "txtData", "txtCognome", "txtAspetto", "txtCausale", "txtPrezzo"})
    verdana12Grassetto(c(name));
  // Samples the first and last line and the neighbours 10 and 11 rather than all fifty.
  for (int n : {1, 10, 11, 50}) {
    SCOPED_TRACE(n);
    const auto &l = f.linea(n);
    for (const QWidget *field : std::initializer_list<const QWidget *>{l.txtQuant, l.txtDescBene, l.txtPrezzoUni,
                                                                       l.txtPercSconto, l.txtImponibile, l.txtPercIva,
                                                                       l.txtEsenz, l.txtPrezzoTot})
      verdana12Grassetto(field);
    // Each line label is its number followed by a dot, e.g. "11.".
    EXPECT_EQ(l.lblRiga->text(), QStringLiteral("%1.").arg(n));
    EXPECT_EQ(l.lblRiga->palette().color(QPalette::WindowText), marrone);
    EXPECT_EQ(l.txtImponibile->palette().color(QPalette::Text), marrone);
    EXPECT_EQ(l.txtPrezzoTot->palette().color(QPalette::Text), marrone);
    EXPECT_NE(l.txtQuant->palette().color(QPalette::Text), marrone) << "what the person types is not brown";
  }
  EXPECT_EQ(f.lblTotFattura->palette().color(QPalette::WindowText), marrone);
  EXPECT_TRUE(f.lblTotFattura->font().bold());
  EXPECT_EQ(f.lblScorri->palette().color(QPalette::WindowText), QColor(0x80, 0x80, 0x80));
}

// The record written by the editor, byte for byte where the transport fields lie; read
// with the quote's names it gives the same values in the renamed slots.
TEST_F(DDTTest, TheSavedRecordHoldsTheTransportFieldsInTheQuoteSlots) {
  apri();
  compila();
  // "txtAspetto" + 3 is "Aspetto", so the field gets "  Aspetto valore  " with two spaces on each
  // side, and the saved slot must hold the trimmed "Aspetto valore".
  for (const Trasporto &t : kTrasporto) c(t.campo)->setText(QStringLiteral("  %1 valore  ").arg(t.campo + 3));
  c("txtNote")->setText("Fragile");
  c("txtAcconto")->setText("50,00");
  f.linea(2).txtPrezzoUni->setText("10");
  drive::click(f.cmdSalva);
  // A save into an empty archive shows only the insertion message and places the record at
  // position 1.
  EXPECT_EQ(shownTexts(), std::vector<QString>{kInserita});
  EXPECT_EQ(f.lblPosizione->text(), "1");
  const QByteArray record = bytes();
  // The record must be exactly D::Size bytes, so the fixed offsets below are meaningful.
  ASSERT_EQ(record.size(), D::Size);
  for (const Trasporto &t : kTrasporto) {
    SCOPED_TRACE(t.campo);
    const QByteArray atteso = QStringLiteral("%1 valore").arg(t.campo + 3).toLatin1();
    EXPECT_EQ(D::Layout[t.slotPreventivo].offset, t.offset);
    // The first byte is the length of the trimmed text: "Aspetto valore" has 14 characters, so the
    // byte is 14 and 14 Latin-1 bytes follow.
    EXPECT_EQ(quint8(record[t.offset]), atteso.size());
    EXPECT_EQ(record.mid(t.offset + 1, atteso.size()), atteso);
    // Reading record 1 of ArchivioDDT through TDocumentoVendita returns the transport text under
    // the quote's slot name, such as Oggetto for txtAspetto.
    EXPECT_EQ(LeggiScheda<TDocumentoVendita>(ArchivioDDT, 1).LeggiCampo(t.slotPreventivo), QString::fromLatin1(atteso));
  }
  // The rest as in the quote's record: header, lines column by column, the totals last.
  const TDocumentoVendita letto = LeggiScheda<TDocumentoVendita>(ArchivioDDT, 1);
  EXPECT_EQ(letto.LeggiCampo(D::Note), "Fragile");
  EXPECT_EQ(letto.LeggiCampo(D::Acconto), "50,00");
  // Line fields are addressed as CampoLinea(column, line).
  EXPECT_EQ(letto.LeggiCampo(D::CampoLinea(D::DescBene, 1)), "Pneumatico 205/55 R16");
  EXPECT_EQ(letto.LeggiCampo(D::CampoLinea(D::Quant, 2)), "1,00");
  // The totals agree: 330,00 taxable plus 70,40 tax gives the 400,40 total.
  EXPECT_EQ(letto.LeggiCampo(D::CampoLinea(D::PrezzoTot, 1)), "390,40");
  EXPECT_EQ(letto.LeggiCampo(D::AllImponibile), "330,00");
  EXPECT_EQ(letto.LeggiCampo(D::AllImposta), "70,40");
  EXPECT_EQ(letto.LeggiCampo(D::TotFattura), "400,40");
  EXPECT_EQ(D::Layout[D::TotFattura].offset, 20694);

  // Loaded back, every transport field shows its stored text.
  drive::click(f.cmdNuovo);
  // After New has cleared the screen, First loads record 1 from the archive, so the texts compared
  // below come from the file and not from fields left filled.
  drive::click(f.cmdPrimo);
  for (const Trasporto &t : kTrasporto)
    EXPECT_EQ(c(t.campo)->text(), QStringLiteral("%1 valore").arg(t.campo + 3)) << t.campo;
}

// The list order is the order Save checks in; each entry gives the control, the exact message, and
// the Obbligo section that holds the field.
TEST_F(DDTTest, SaveChecksTheNineFieldsInOrderAndShowsWhereTheFirstIsMissing) {
  controllaObbligatori({
      {"txtNumero", "Attenzione: è obbligatorio indicare il numero progressivo attribuito al DDT.", Obbligo::Testata},
      {"txtData", "Attenzione: è obbligatorio indicare la data di emissione del DDT.", Obbligo::Testata},
      {"txtVenditore", "Attenzione: è obbligatorio indicare la denominazione della Ditta emittente.", Obbligo::Testata},
      {"txtCognome", "Attenzione: è obbligatorio indicare il cognome del cliente.", Obbligo::Condizioni},
      {"txtNome", "Attenzione: è obbligatorio indicare il nome del cliente.", Obbligo::Condizioni},
      {"txtCausale", "Attenzione: è obbligatorio indicare la causale del DDT.", Obbligo::Condizioni},
      {"txtQuant01", "Attenzione: è obbligatorio compilare il campo della quantità nella prima linea relativa ai beni "
                     "e servizi forniti.", Obbligo::Beni},
      {"txtDescBene01", "Attenzione: è obbligatorio compilare il campo della descrizione nella prima linea relativa "
                        "ai beni e servizi forniti.", Obbligo::Beni},
      {"txtPrezzoUni01", "Attenzione: è obbligatorio compilare il campo del prezzo unitario nella prima linea "
                         "relativa ai beni e servizi forniti.", Obbligo::Beni},
  });
}

TEST_F(DDTTest, NewNumbersFromTheTransportStartPlusTheStoredDocuments) {
  imposta("Zizezevo_Vivirerizid.ini", "Numerazione Preventivi", "Inizio", "500");  // the quotes' own
  imposta("Zizezevo_Vivirerizid.ini", "Numerazione Documenti di Trasporto", "Inizio", "100");
  // Seven documents are stored before the editor opens.
  documenti(7);
  apri();
  c("txtVenditore")->setText("Gomme Rossi");
  c("txtCausale")->setText("Vendita");
  drive::click(f.cmdNuovo);
  // The transport start 100 plus 7 stored documents gives 107; the quotes' 500 has no effect.
  EXPECT_EQ(c("txtNumero")->text(), "107");
  EXPECT_EQ(c("txtData")->text(), "04/05/2026");
  // New empties the transport fields such as the reason but keeps the seller's name.
  EXPECT_EQ(c("txtCausale")->text(), "");
  EXPECT_EQ(c("txtVenditore")->text(), "Gomme Rossi");
  EXPECT_EQ(f.lblInizio->text(), "100");
  EXPECT_EQ(focused(), c("txtCognome"));

  QString caption, inizio;
  // The script is registered before the click that opens the modal numbering dialog, and it
  // records the caption and the start the dialog shows.
  modal.script<TfrmNumerazioneDoc>([&](TfrmNumerazioneDoc &d) {
    caption = d.windowTitle();
    inizio = d.txtInizio->text();
  });
  drive::click(f.cmdNumerazione);
  EXPECT_EQ(caption, " Impostazione inizio numerazione DDT");
  EXPECT_EQ(inizio, "100");
  EXPECT_TRUE(messages.shown.empty());
}

// A start that is not a whole number of at least 1 is named before anything is cleared.
TEST_F(DDTTest, NewWithAStartThatIsNoWholeNumberWarnsBeforeClearingAnything) {
  apri();
  // "-5" and "0" are below 1 and "2,5" is a fraction with a comma decimal; each must give the
  // warning.
  for (const char *inizio : {"-5", "0", "2,5"}) {
    SCOPED_TRACE(inizio);
    // Cleared per case so that each case compares only its own message.
    messages.shown.clear();
    imposta("Zizezevo_Vivirerizid.ini", "Numerazione Documenti di Trasporto", "Inizio", inizio);
    c("txtCausale")->setText("Vendita");
    drive::click(f.cmdNuovo);
    // The message quotes the raw setting and separates its two sentences with "\n\r\n\r".
    EXPECT_EQ(shownTexts(), std::vector<QString>{QString::fromUtf8(
                                "Attenzione: l'inizio della numerazione indicato nelle impostazioni (\"%1\") non è un "
                                "numero intero.\n\r\n\rCorreggerlo con il pulsante della numerazione prima di creare "
                                "un nuovo documento.")
                                                     .arg(inizio)});
    EXPECT_EQ(c("txtCausale")->text(), "Vendita");
  }
}

// One seller for both 50-line editors: what one writes on closing the other reads when
// next shown; the rates are only read.
TEST_F(DDTTest, SellerDataTypedHereAppearInTheQuoteEditorAtItsNextShow) {
  TfrmPreventivi &preventivi = *forms().frmPreventivi;
  apri();
  // The name is padded with spaces on both sides; the quote editor must show it trimmed.
  c("txtVenditore")->setText(" Trasporti Verdi ");
  c("txtTelVen")->setText("06 123");
  // Closing with Esci writes the seller and returns to the start window, as the next line checks.
  drive::click(f.cmdEsci);
  EXPECT_TRUE(forms().frmAvvio->isVisible());
  // Showing the quote editor again makes it read the seller the transport editor just wrote.
  drive::activate(&preventivi);
  EXPECT_EQ(preventivi.campo("txtVenditore")->text(), "Trasporti Verdi");
  EXPECT_EQ(preventivi.campo("txtTelVen")->text(), "06 123");

  // The other direction: a seller address set in the quote editor and written on its close must
  // appear when the transport editor is next opened.
  preventivi.campo("txtIndirizzoVen")->setText("Via Appia 3");
  preventivi.close();
  apri();
  EXPECT_EQ(c("txtIndirizzoVen")->text(), "Via Appia 3");
  EXPECT_EQ(c("txtVenditore")->text(), "Trasporti Verdi");
  EXPECT_EQ(IniFile(programFile(kIni)).ReadString("Aliquote IVA", "Aliquota 1", "<none>"), "<none>");
}

TEST_F(DDTTest, EveryCommandShowsItsHint) {
  // One hint case: the control, whether the goods page must be shown to reach it, and the hint
  // text.
  struct Caso {
    const char *controllo;
    bool beni;
    const char *testo;
  };
  const Caso casi[] = {
      {"cmdNuovo", false, "Prepara la schermata per l'emissione di un nuovo DDT."},
      {"cmdSalva", false, "Salva in archivio il DDT corrente."},
      {"cmdTrova", false, "Trova un DDT in archivio."},
      {"cmdStampaFronte", false, "Stampa il fronte del DDT corrente."},
      {"cmdStampaRetro", false, "Stampa il retro del DDT corrente."},
      {"cmdPrimo", false, "Visualizza il primo DDT in archivio."},
      {"cmdIndietro", false, "Visualizza il DDT precedente in archivio."},
      {"cmdAvanti", false, "Visualizza il DDT successivo in archivio."},
      {"cmdUltimo", false, "Visualizza l'ultimo DDT in archivio."},
      {"cmdEsporta", false, "Esporta i DDT in archivio in un file di Microsoft Excel."},
      {"cmdNumerazione", false, "Imposta il numero iniziale per la numerazione dei DDT."},
      {"cmdGuida", false, "Visualizza la guida in linea."},
      {"cmdEsci", false, "Esci da questa schermata di lavoro."},
      {"btnLogo", false, "Carica il logo della Ditta emittente."},
      {"btnBeni", false, "Visualizza la sezione relativa ai dati dei beni e servizi."},
      {"btnCodFisc", false, "Controlla il codice fiscale."},
      {"impCliente", false, "Importa i dati dall'archivio anagrafico dei clienti."},
      {"impData", false, "Seleziona una data dal calendario."},
      {"btnCondizioni", true, "Visualizza la sezione relativa ai dati del cliente e del trasporto."},
      {"btnAvanti", true, "Visualizza la pagina successiva dell'elenco dei beni e servizi."},
      {"btnCalcolaTotFattura", true, "Calcola il totale degli importi in fattura IVA inclusa."},
      {"impLinea01", true, "Importa i dati dal magazzino."},
  };
  apri();
  f.resize(1200, 800);  // the whole editor inside the window
  for (const Caso &k : casi) {
    SCOPED_TRACE(k.controllo);
    // Switches to the page that holds the control so that hovering can reach it.
    k.beni ? f.btnBeniClick() : f.btnCondizioniClick();
    QWidget *control = f.findChild<QWidget *>(k.controllo);
    // A name that matches no control stops the case instead of dereferencing null.
    ASSERT_TRUE(control);
    // Hovering the header panel first empties the hint bar, so the expected text can only come
    // from hovering the control itself.
    drive::hover(f.panIntestazione);
    EXPECT_EQ(f.panInfo->text(), "");
    drive::hover(control);
    EXPECT_EQ(f.panInfo->text(), QString::fromUtf8(k.testo));
  }
}

// Each opener announces its dialog with the transport document's caller tag.
TEST_F(DDTTest, TheOpenersUseTheTransportTags) {
  // Each row gives the control that opens a dialog, the tag expected on aperturaDialogo, and the
  // dialog class expected to appear; export and print carry an empty tag.
  const struct {
    const char *opener, *tag, *dialogo;
  } righe[] = {
      {"impCliente", "ddt", "TfrmTrovaClienti"},
      {"impData", "ddt_data", "TfrmCalendario"},
      {"cmdTrova", "ddt", "TfrmTrovaDDT"},
      {"cmdEsporta", "", "TfrmExpDDT"},
      {"cmdStampaFronte", "", "TfrmStampaDDT_Fronte"},
      {"cmdStampaRetro", "", "TfrmStampaDDT_Retro"},
      {"impLinea07", "linea07", "TfrmImportaMagazzinoDDT"},
      {"txtEsenz07", "esenz_ddt_07", "TfrmImpEsenzioneIvaDDT"},
  };
  apri();
  // Records every aperturaDialogo emission with its tag argument.
  QSignalSpy aperture(&f, &LineDocumentEditor::aperturaDialogo);
  for (const auto &r : righe) {
    SCOPED_TRACE(r.opener);
    // Both recorders are cleared so that each row sees only its own opening.
    aperture.clear();
    modal.shownClasses.clear();
    f.apriDialogo(QString::fromLatin1(r.opener));
    // Exactly one announcement per opener, and exactly one modal of the named class.
    ASSERT_EQ(aperture.size(), 1);
    EXPECT_EQ(aperture[0][0].toString(), QString::fromLatin1(r.tag));
    EXPECT_EQ(modal.shownClasses, std::vector<QString>{QString::fromLatin1(r.dialogo)});
  }
}

// The dialogs' tags reach the transport document editor only, and only the line they name.
class DDTChiamateTest : public DDTFixture {
protected:
  // The quote editor is activated before this editor opens, so both are live when a dialog
  // delivers its values.
  void SetUp() override {
    DDTFixture::SetUp();
    drive::activate(forms().frmPreventivi);
    apri();
  }
  // A snapshot of every control of the quote editor, by name and text, for before-and-after
  // comparison.
  std::map<QString, QString> preventivo() const { return Controls(forms().frmPreventivi); }
};

TEST_F(DDTChiamateTest, TheCustomerFillsTheNineBuyerFieldsOfTheTransportDocument) {
  using C = ClienteFields;
  // One customer record with ten fields; its note is the tenth and must not appear among the nine
  // fields written.
  Accoda<TCliente>(ArchivioClienti,
                   {Scheda<TCliente>({{C::Cognome, "Rossi"}, {C::Nome, "Mario"}, {C::Ditta, "Rossi Srl"},
                                      {C::Recapito, "333 1"}, {C::IndirizzoRes, "Via Po 1"}, {C::ProvRes, "TO"},
                                      {C::ComuneRes, "Torino"}, {C::CapRes, "10100"}, {C::CodFisc, "RSSMRA80A01H501U"},
                                      {C::Note, "cliente storico"}})});
  // Snapshots of both editors taken before the dialog runs.
  const auto ddt = Controls(&f);
  const auto quote = preventivo();
  // Inside the modal: search, then double-click the first result to deliver it.
  modal.script<TfrmTrovaClienti>([](TfrmTrovaClienti &d) {
    drive::activate(&d);
    drive::click(d.btnCerca);
    DoubleClick(d.lstRecords, 0);
  });
  drive::click(f.pulsante("impCliente"));
  // Only controls whose text changed are kept.
  std::map<QString, QString> scritti = Changed(ddt, Controls(&f));
  // The hint bar changes with the click itself, so it is left out of the comparison.
  scritti.erase("panInfo");
  EXPECT_EQ(scritti, (std::map<QString, QString>{{"txtCognome", "Rossi"},
                                                 {"txtNome", "Mario"},
                                                 {"txtDitta", "Rossi Srl"},
                                                 {"txtRecapito", "333 1"},
                                                 {"txtIndirizzoRes", "Via Po 1"},
                                                 {"txtProvRes", "TO"},
                                                 {"txtComuneRes", "Torino"},
                                                 {"txtCapRes", "10100"},
                                                 {"txtCodFisc", "RSSMRA80A01H501U"}}));
  EXPECT_EQ(preventivo(), quote);
}

TEST_F(DDTChiamateTest, TheLinePickersTouchOnlyTheTaggedLineOfTheTransportDocument) {
  using A = ArticoloFields;
  // One article in stock with a quantity of 4.
  Accoda(ArchivioMagazzino, std::vector<TArticolo>{Scheda<TArticolo>(
                                {{A::Codice, "P9"}, {A::Descrizione, "Pneumatico"}, {A::Prezzo, "80,5"},
                                 {A::PercIva, "22,00"}, {A::Giacenza, "4"}})});
  const auto quote = preventivo();

  // The article picker: an empty quantity discharges "0" here too.
  auto prima = Controls(&f);
  // The dialog carries the line tag in lblMemory, which is how it knows which line to write.
  modal.script<TfrmImportaMagazzinoDDT>([](TfrmImportaMagazzinoDDT &d) {
    EXPECT_EQ(d.lblMemory->text(), "linea07");
    drive::click(d.btnCerca);
    // Selects the first result by clicking the centre of its row.
    QTest::mouseClick(d.lstRecords->viewport(), Qt::LeftButton, Qt::NoModifier,
                      d.lstRecords->rowRect(0).center());
    d.txtQuant->setText("");
    drive::click(d.btnAggiorna);
  });
  drive::click(f.linea(7).impLinea);
  EXPECT_EQ(Changed(prima, Controls(&f)), (std::map<QString, QString>{{"txtDescBene07", "Pneumatico"},
                                                                      {"txtPrezzoUni07", "80,5"},
                                                                      {"txtPercIva07", "22,00"}}));
  EXPECT_EQ(LeggiScheda<TArticolo>(programFile(ArchivioMagazzino), 1).LeggiCampo(A::Giacenza), "4");

  // The nature picker: "esenz_ddt_07" writes line 7; "esenz_ddt_3" and the quote's tag nothing.
  const struct {
    const char *tag;
    std::map<QString, QString> scritti;
  } casi[] = {
      {"esenz_ddt_07", {{"txtEsenz07", "N4  "}, {"txtPercIva07", ""}, {"lblTotFattura", "---"}}},
      {"esenz_ddt_3", {}},
      {"esenz_preventivi_07", {}},
  };
  for (const auto &k : casi) {
    SCOPED_TRACE(k.tag);
    // Setting the total to "1,00" first makes a reset to "---" show up as a change.
    f.lblTotFattura->setText("1,00");
    prima = Controls(&f);
    modal.script<TfrmImpEsenzioneIvaDDT>([](TfrmImpEsenzioneIvaDDT &d) {
      // The row is found by its text, so the outcome does not depend on the list order.
      DoubleClick(d.lstRecords, int(d.lstRecords->rowTexts().indexOf("N4   - Esenti")));
    });
    OpenWithTag<TfrmImpEsenzioneIvaDDT>(&f, QString::fromLatin1(k.tag));
    EXPECT_EQ(Changed(prima, Controls(&f)), k.scritti);
  }
  EXPECT_EQ(preventivo(), quote);
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DDTChiamateTest, TheCalendarWritesTheTransportDocumentsDate) {
  modal.script<TfrmCalendario>([](TfrmCalendario &d) {
    d.calAppuntamenti->setSelectedDate(QDate(2026, 6, 1));
    drive::click(d.btnImportaData);
  });
  drive::click(f.pulsante("impData"));
  // The chosen date is written as day/month/year with two-digit day and month.
  EXPECT_EQ(c("txtData")->text(), "01/06/2026");
  // The quote editor's date stays empty, so the calendar's tag reached only this editor.
  EXPECT_EQ(forms().frmPreventivi->campo("txtData")->text(), "");
}

}  // namespace

namespace {
// The 34 header fields rest alice blue and turn yellow while they hold the focus.
TEST_F(DDTTest, TheHeaderFieldsLightUpWhileFocused) {
  apri();
  f.resize(1200, 800);
  // Samples the rendered field near its left edge at mid-height, where the background shows.
  const auto colore = [](Edit *field) { return field->grab().toImage().pixelColor(4, field->height() / 2); };
  std::vector<Edit *> campi;
  // The header and the customer-and-transport panels together hold 34 Edit fields.
  for (QWidget *panel : {static_cast<QWidget *>(f.panIntestazione), f.panCondizioni})
    for (Edit *field : panel->findChildren<Edit *>()) campi.push_back(field);
  ASSERT_EQ(campi.size(), 34u);
  for (Edit *field : campi) {
    SCOPED_TRACE(field->objectName().toStdString());
    // Each field must also be reachable by its object name through campo().
    EXPECT_EQ(f.campo(field->objectName()), field);
    drive::focus(field);
    EXPECT_EQ(colore(field), SfondoCampo::kAttivo);
    // Focus moves to another field to take it from this one; when this one is the first, the
    // second is used.
    drive::focus(field == campi[0] ? campi[1] : campi[0]);
    EXPECT_EQ(colore(field), SfondoCampo::kNormale);
  }
}
}  // namespace
