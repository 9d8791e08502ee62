// The dialogs the invoice editor opens (pick buttons, code-table and date fields,
// commands, check buttons, help), the header fields' keys, the customer pairs, the hints
// and printing.
#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <map>

#include "common/AutomezzoRecord.h"
#include "common/ClienteRecord.h"
#include "dialogs/CheckDialogs.h"
#include "dialogs/InfoDialogs.h"
#include "dialogs/TfrmCalendario.h"
#include "dialogs/TfrmLogo.h"
#include "einvoice/FattureXMLFixture.h"
#include "einvoice/GuidaFattureXML.h"
#include "einvoice/ListeFatture.h"
#include "einvoice/TfrmExpFattureXML.h"
#include "einvoice/TfrmImpCodici.h"
#include "einvoice/TfrmImportaDocumenti.h"
#include "einvoice/TfrmImportaLav.h"
#include "einvoice/TfrmImportaMagazzino.h"
#include "einvoice/TfrmNumerazioneXML.h"
#include "engines/TfrmAllegaCartella.h"
#include "registries/TfrmTrovaClienti.h"
#include "registries/TfrmTrovaFlotta.h"
#include "registries/TrovaListeFixtures.h"

namespace {

class FattureXMLDialogsTest : public FattureXMLFixture {
protected:
  void SetUp() override {
    FattureXMLFixture::SetUp();
    drive::activate(&f);
  }
  // Shows the section that holds the control (0: the header, always shown).
  void mostra(int section) {
    if (section > 0) f.mostraSezione(section);
  }
  // Keys as a person types them: characters, and {Name} for a key without one.
  void digita(QWidget *field, const QString &keys) {
    // Walks the key string one character at a time. A plain character is typed alone, and "{Name}"
    // is pressed as a key from the table. Example: "12{Left}3" types 1 and 2, presses Left, then
    // types 3, which gives "132" in a digits field.
    for (qsizetype i = 0; i < keys.size(); ++i) {
      if (keys[i] != u'{') {
        drive::type(field, QString(keys[i]));
        continue;
      }
      // The name runs up to the next '}', and i jumps to that brace so the loop goes on after it.
      const qsizetype end = keys.indexOf(u'}', i);
      const QString name = keys.mid(i + 1, end - i - 1);
      i = end;
      // A name missing from this table makes at() throw std::out_of_range, so each case may use
      // only these names. Shift is sent alone with its own modifier, and ShiftTab is sent as
      // Backtab with Shift.
      const std::map<QString, std::pair<Qt::Key, Qt::KeyboardModifiers>> tasti = {
          {"Home", {Qt::Key_Home, Qt::NoModifier}},       {"End", {Qt::Key_End, Qt::NoModifier}},
          {"Enter", {Qt::Key_Return, Qt::NoModifier}},    {"Left", {Qt::Key_Left, Qt::NoModifier}},
          {"Right", {Qt::Key_Right, Qt::NoModifier}},     {"Back", {Qt::Key_Backspace, Qt::NoModifier}},
          {"Del", {Qt::Key_Delete, Qt::NoModifier}},      {"CtrlV", {Qt::Key_V, Qt::ControlModifier}},
          {"Shift", {Qt::Key_Shift, Qt::ShiftModifier}},  {"Down", {Qt::Key_Down, Qt::NoModifier}},
          {"ShiftTab", {Qt::Key_Backtab, Qt::ShiftModifier}}};
      const auto &[key, modifiers] = tasti.at(name);
      drive::press(field, key, modifiers);
    }
  }
};

// Every row of the opener table: the dialog, its caller tag, and for the dialogs that are
// built, the dialog shown with that tag in lblMemory.
TEST_F(FattureXMLDialogsTest, EveryOpenerOpensItsDialogWithItsTag) {
  // One row: the section to show, the control's object name, the tag expected as the signal's
  // first argument, and the dialog class expected as its second.
  struct Riga {
    int section;
    const char *opener, *tag, *dialog;
  };
  const Riga righe[] = {
      {0, "impTipoDocumento", "tipodocumento", "TfrmImpTipoDocumento"},
      {0, "txtTipoDocumento", "tipodocumento", "TfrmImpTipoDocumento"},
      {0, "impData", "fatturexml_data", "TfrmCalendario"},
      {0, "txtData", "fatturexml_data", "TfrmCalendario"},
      {0, "impDivisa", "divisa", "TfrmImpDivisa"},
      {0, "txtDivisa", "divisa", "TfrmImpDivisa"},
      {1, "impRegimeFiscaleDitta", "regimefiscaleditta", "TfrmImpRegimeFiscale"},
      {1, "txtRegimeFiscaleDitta", "regimefiscaleditta", "TfrmImpRegimeFiscale"},
      {1, "impProvDittaDitta", "provditta", "TfrmImpProvince"},
      {1, "txtProvDitta", "provditta", "TfrmImpProvince"},
      {1, "impUfficioDitta", "ufficioditta", "TfrmImpProvince"},
      {1, "txtUfficioDitta", "ufficioditta", "TfrmImpProvince"},
      {1, "impSocioUnico", "sociounico", "TfrmImpSocioUnico"},
      {1, "txtSocioUnico", "sociounico", "TfrmImpSocioUnico"},
      {1, "impStatoLiquidazioneDitta", "statoliquidazioneditta", "TfrmImpStatoLiquidazione"},
      {1, "txtStatoLiquidazioneDitta", "statoliquidazioneditta", "TfrmImpStatoLiquidazione"},
      {2, "impDenominazioneCliente", "fatturexml", "TfrmTrovaClienti"},
      {2, "impPaeseCliente", "paesecliente", "TfrmImpPaese"},
      {2, "txtPaeseCliente", "paesecliente", "TfrmImpPaese"},
      {2, "hlpCodiceDest", "", "TfrmIstruzioni"},
      {2, "impProvCliente", "provcliente", "TfrmImpProvince"},
      {2, "impNazioneCliente", "nazionecliente", "TfrmImpPaese"},
      {2, "txtNazioneCliente", "nazionecliente", "TfrmImpPaese"},
      {3, "impLinea01", "linea01", "TfrmImportaMagazzino"},
      {3, "impLinea07", "linea07", "TfrmImportaMagazzino"},
      {3, "impLinea50", "linea50", "TfrmImportaMagazzino"},
      {6, "impVeicolo", "fatturexml", "TfrmTrovaFlotta"},
      {6, "impCondizioniPagamento", "condizionipagamento", "TfrmImpCondizioniPagamento"},
      {6, "txtCondizioniPagamento", "condizionipagamento", "TfrmImpCondizioniPagamento"},
      {6, "impModalitaPagamento", "modalitapagamento", "TfrmImpModalitaPagamento"},
      {6, "txtModalitaPagamento", "modalitapagamento", "TfrmImpModalitaPagamento"},
      {6, "impDDT", "fattureXML", "TfrmImportaDDT"},
      {6, "impDataDDT", "fatturexml_dataddt", "TfrmCalendario"},
      {6, "txtDataDDT", "fatturexml_dataddt", "TfrmCalendario"},
      {0, "cmdTrova", "fattureXML", "TfrmTrovaFattureXML"},
      {0, "cmdDaSaldare", "", "TfrmSospese"},
      {0, "cmdEsporta", "", "TfrmExpFattureXML"},
      {0, "cmdImportaPrev", "fattureXML", "TfrmImportaPreventivi"},
      {0, "cmdImportaLav", "fatturexml", "TfrmImportaLav"},
      {0, "cmdFile", "fattureXML", "TfrmAllegaCartella"},
      {0, "cmdGuida", "", "TfrmGuida"},
      {0, "cmdNumerazione", "fatture", "TfrmNumerazioneXML"},
  };
  // Each scripted dialog copies its lblMemory text here, so the test can see the tag the dialog
  // was opened with.
  QString memoria;
  modal.script<TfrmCalendario>([&](TfrmCalendario &d) { memoria = d.lblMemory->text(); });
  modal.script<TfrmTrovaClienti>([&](TfrmTrovaClienti &d) { memoria = d.lblMemory->text(); });
  modal.script<TfrmTrovaFlotta>([&](TfrmTrovaFlotta &d) { memoria = d.lblMemory->text(); });
  modal.script<TfrmAllegaCartella>([&](TfrmAllegaCartella &d) { memoria = d.lblMemory->text(); });
  // A generic lambda reused for every dialog class that has an lblMemory label, instead of one
  // lambda per class.
  const auto tag = [&](auto &d) { memoria = d.lblMemory->text(); };
  modal.script<TfrmImpTipoDocumento>(tag);
  modal.script<TfrmImpDivisa>(tag);
  modal.script<TfrmImpRegimeFiscale>(tag);
  modal.script<TfrmImpProvince>(tag);
  modal.script<TfrmImpSocioUnico>(tag);
  modal.script<TfrmImpStatoLiquidazione>(tag);
  modal.script<TfrmImpPaese>(tag);
  modal.script<TfrmImpCondizioniPagamento>(tag);
  modal.script<TfrmImpModalitaPagamento>(tag);
  modal.script<TfrmNumerazioneXML>(tag);
  modal.script<TfrmImportaMagazzino>(tag);
  modal.script<TfrmTrovaFattureXML>(tag);
  modal.script<TfrmImportaLav>(tag);
  modal.script<TfrmImportaPreventivi>(tag);
  modal.script<TfrmImportaDDT>(tag);
  // For these class names, modal must record exactly that one class as shown. A dialog outside the
  // list may only raise the signal and must show nothing.
  const QStringList costruiti = {"TfrmCalendario",       "TfrmTrovaClienti",         "TfrmTrovaFlotta",
                                 "TfrmAllegaCartella",   "TfrmIstruzioni",           "TfrmGuida",
                                 "TfrmImpTipoDocumento", "TfrmImpDivisa",            "TfrmImpRegimeFiscale",
                                 "TfrmImpProvince",      "TfrmImpSocioUnico",        "TfrmImpStatoLiquidazione",
                                 "TfrmImpPaese",         "TfrmImpCondizioniPagamento", "TfrmImpModalitaPagamento",
                                 "TfrmNumerazioneXML",   "TfrmImportaMagazzino",     "TfrmTrovaFattureXML",
                                 "TfrmSospese",          "TfrmImportaLav",           "TfrmImportaPreventivi",
                                 "TfrmImportaDDT",       "TfrmExpFattureXML"};
  // Spies on aperturaDialogo, whose arguments are the caller tag and then the dialog's class name.
  QSignalSpy opened(&f, &TfrmFattureXML::aperturaDialogo);
  for (const Riga &r : righe) {
    SCOPED_TRACE(r.opener);
    const QString opener = QString::fromLatin1(r.opener);
    mostra(r.section);
    // The line number picks the page: "impLinea07" gives (7 - 1) / 10 + 1 = 1, and "impLinea50"
    // gives 49 / 10 + 1 = 5, so that line's button is on the page shown.
    if (opener.startsWith("impLinea")) f.mostraPaginaLinee((opener.right(2).toInt() - 1) / 10 + 1);
    opened.clear();
    modal.shownClasses.clear();
    memoria = "<none>";
    if (opener.startsWith("txt")) {
      auto *field = f.findChild<Edit *>(opener);
      ASSERT_NE(field, nullptr);
      drive::focus(field);
      // A plain letter key is the opener for a code-table or date field; the field text checks in
      // a later test show the letter itself is not kept.
      drive::press(field, Qt::Key_A);
    } else {
      auto *button = f.findChild<QAbstractButton *>(opener);
      ASSERT_NE(button, nullptr);
      if (opener.startsWith("imp") || opener.startsWith("hlp")) {
        // Pick and help buttons must never take the focus, which the click test alone would not
        // show.
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
      }
      drive::click(button);
    }
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0][0].toString(), QString::fromLatin1(r.tag));
    EXPECT_EQ(opened[0][1].toString(), QString::fromLatin1(r.dialog));
    const QString dialog = QString::fromLatin1(r.dialog);
    if (costruiti.contains(dialog)) {
      EXPECT_EQ(modal.shownClasses, std::vector<QString>{dialog});
      // Rows with an empty tag open dialogs that have no capturing script above, so memoria is
      // checked only where a tag is expected.
      if (!QString::fromLatin1(r.tag).isEmpty()) {
        EXPECT_EQ(memoria, QString::fromLatin1(r.tag));
      }
    } else {
      EXPECT_TRUE(modal.shownClasses.empty());
    }
  }
}

// The customer find writes exactly its eleven controls, from the clicked card even when
// another card gives the same row; "Chiudi" changes nothing.
TEST_F(FattureXMLDialogsTest, TheCustomerFindWritesItsElevenControls) {
  using C = ClienteFields;
  // Builds a card where only the company name and PEC can vary, so two cards with the same name
  // differ only in PEC.
  const auto cliente = [](const char *ditta, const char *pec) {
    return Scheda<TCliente>({{C::Cognome, "Rossi"},         {C::Nome, "Mario"},          {C::Ditta, ditta},
                             {C::PartitaIva, "01234567890"}, {C::CodFisc, "RSSMRA80A01H501U"},
                             {C::CodiceDest, "ABC1234"},    {C::Pec, pec},               {C::IndirizzoRes, "Via Po 1"},
                             {C::ComuneRes, "Torino"},      {C::CapRes, "10100"},        {C::ProvRes, "TO"},
                             {C::Recapito, "333 1"},        {C::Telaio, "ZFA1"}});
  };
  // Both cards carry "Rossi Srl", so the result list gives two rows with the same name, and only
  // the PEC shows which card was taken.
  Accoda<TCliente>(ArchivioClienti, {cliente("Rossi Srl", "primo@pec.it"), cliente("Rossi Srl", "secondo@pec.it")});
  f.mostraSezione(2);
  // A snapshot of every control's text by name, so the comparisons below catch any control the
  // find touches.
  const std::map<QString, QString> before = Controls(&f);

  // Closing with Chiudi must leave every control exactly as in the snapshot.
  modal.script<TfrmTrovaClienti>([](TfrmTrovaClienti &d) { drive::click(d.btnChiudi); });
  drive::click(f.impDenominazioneCliente);
  EXPECT_EQ(Controls(&f), before);

  modal.script<TfrmTrovaClienti>([](TfrmTrovaClienti &d) {
    drive::activate(&d);
    drive::click(d.btnCerca);
    ASSERT_EQ(d.lstRecords->count(), 2);
    DoubleClick(d.lstRecords, RowOf(d.lstRecords, 1));
  });
  drive::click(f.impDenominazioneCliente);
  // Recapito and Telaio are on the card but not in this map, and the comparison is over exact
  // maps, so writing them anywhere, or writing a twelfth control, fails.
  const std::map<QString, QString> expected = {
      {"txtDenominazioneCliente", "Rossi Srl"}, {"txtCognomeCliente", "Rossi"},     {"txtNomeCliente", "Mario"},
      {"txtIdCodiceCliente", "01234567890"},    {"txtCodFiscCliente", "RSSMRA80A01H501U"},
      {"txtCodiceDest", "ABC1234"},             {"txtPecDest", "primo@pec.it"},  {"txtIndirizzoCliente", "Via Po 1"},
      {"txtComuneCliente", "Torino"},           {"txtCapCliente", "10100"},      {"txtProvCliente", "TO"}};
  std::map<QString, QString> changed;
  const std::map<QString, QString> after = Controls(&f);
  // Only controls whose text differs from the snapshot enter changed, so a control set to its old
  // value does not count.
  for (const auto &[name, text] : after)
    if (before.at(name) != text) changed[name] = text;
  EXPECT_EQ(changed, expected);
}

TEST_F(FattureXMLDialogsTest, TheVehicleFindReplacesTheReason) {
  using A = AutomezzoFields;
  Accoda<TAutomezzo>(ArchivioFlotta, {Scheda<TAutomezzo>({{A::Marca, "Fiat"}, {A::Modello, "Panda"},
                                                          {A::Targa, "AB123CD"}, {A::Telaio, "ZFA999"}})});
  f.mostraSezione(6);
  f.txtCausale->setText("Tagliando");
  modal.script<TfrmTrovaFlotta>([](TfrmTrovaFlotta &d) {
    drive::activate(&d);
    drive::click(d.btnCerca);
    DoubleClick(d.lstRecords, 0);
  });
  drive::click(f.impVeicolo);
  // The reason is rebuilt as make, model, plate and frame joined this way, and it replaces
  // "Tagliando" instead of being added to it.
  EXPECT_EQ(f.txtCausale->text(), "Fiat Panda - Targa: AB123CD - Telaio: ZFA999");
}

TEST_F(FattureXMLDialogsTest, TheCalendarFillsBothDatesAndAnnullaNothing) {
  // The same check runs for the invoice date and the transport document date; each pair is its
  // pick button and the field it fills.
  for (auto [button, field] : {std::pair{f.impData, f.txtData}, std::pair{f.impDataDDT, f.txtDataDDT}}) {
    SCOPED_TRACE(button->objectName().toStdString());
    f.mostraSezione(6);
    field->setText("01/01/2020");
    // Annulla must keep the preset 01/01/2020.
    modal.script<TfrmCalendario>([](TfrmCalendario &d) { drive::click(d.btnAnnulla); });
    drive::click(button);
    EXPECT_EQ(field->text(), "01/01/2020");
    modal.script<TfrmCalendario>([](TfrmCalendario &d) {
      // 9 March 2026 comes back as "09/03/2026", day first with two-digit day and month.
      d.calAppuntamenti->setSelectedDate(QDate(2026, 3, 9));
      drive::click(d.btnImportaData);
    });
    drive::click(button);
    EXPECT_EQ(field->text(), "09/03/2026");
  }
}

TEST_F(FattureXMLDialogsTest, AttachmentsArePrefilledAndComeBackAsBareNames) {
  // Blanks around the name in slot 2 show whether the prefill trims them.
  f.lblFile02->setText(" fattura.pdf ");
  f.lblDesc02->setText("Copia");
  QStringList prefilled;
  modal.script<TfrmAllegaCartella>([&](TfrmAllegaCartella &d) {
    // Collects file then description for each slot in order; the six expected entries below show
    // three slots, with slot 2 prefilled.
    for (const auto &slot : d.allegati) prefilled << slot.txtFile->text() << slot.txtDesc->text();
    d.allegati[0].txtFile->setText("foto.jpg");
    d.allegati[0].txtDesc->setText(" Danno ");
    drive::click(d.btnApplica);
  });
  drive::click(f.cmdFile);
  // Slot 2 arrives as "fattura.pdf", without the blanks set on the editor's label.
  EXPECT_EQ(prefilled, QStringList({"", "", "fattura.pdf", "Copia", "", ""}));
  EXPECT_EQ(f.lblFile01->text(), "foto.jpg");
  // " Danno " comes back trimmed; slot 2 keeps its file after the apply.
  EXPECT_EQ(f.lblDesc01->text(), "Danno");
  EXPECT_EQ(f.lblFile02->text(), "fattura.pdf");
}

// The header fields' keys, each case in a fresh field: the text left and the dialog opened.
TEST_F(FattureXMLDialogsTest, HeaderFieldsTakeOnlyTheirKeys) {
  // opens defaults to an empty string, which means the keys must open no dialog.
  struct Caso {
    int section;
    const char *field;
    QString keys, expected;
    const char *opens = "";
  };
  // Worked cases: "1,2 a3" in the postcode keeps only digits, giving "123". "12{Back}{End}3"
  // deletes the 2 and gives "13". "12{Home}3{CtrlV}" in Causale puts 3 first and pastes "99" after
  // it, giving "39912". "ab{Left} " gives "A B", in capitals with the blank inserted. "2,,5a"
  // drops the letter but keeps both commas. Causale drops "&" and U+0080, while the company names
  // keep "&".
  const Caso casi[] = {
      {6, "txtCausale", "a&b", "ab"},
      {1, "txtDenominazioneDitta", "a&b", "a&b"},
      {2, "txtDenominazioneCliente", "a&b", "a&b"},
      {2, "txtCodiceDest", QString::fromUtf8("1°2"), "12"},
      {6, "txtCausale", QString::fromUtf8("ÃÕÅßÝ€"), QString::fromUtf8("ÃÕÅßÝ€")},
      {6, "txtCausale", QString::fromUtf8("a\u0080b"), "ab"},
      {1, "txtTelefonoDitta", "tel 12", "tel 12"},
      {1, "txtCapDitta", "1,2 a3", "123"},
      {1, "txtCapDitta", "12{Left}3", "132"},
      {1, "txtCapDitta", "12{Home}3", "312"},
      {1, "txtCapDitta", "12{Back}{End}3", "13"},
      {1, "txtCapDitta", "12{Enter}{CtrlV}", "1299"},  // Ctrl+V pastes the digits
      {6, "txtCausale", "12{Home}3{CtrlV}", "39912"},
      {2, "txtCodFiscCliente", "rss", "RSS"},
      {2, "txtProvCliente", "1rm", "RM"},
      {2, "txtCodiceDest", "ab ", "AB"},
      {2, "txtPecDest", " a@b.it ", "a@b.it"},
      {1, "txtNumeroREADitta", "ab{Left} ", "A B"},
      {1, "txtEmailDitta", "Mario@Rossi.IT", "Mario@Rossi.IT"},
      {2, "txtIdCodiceCliente", QString::fromUtf8("ýa"), QString::fromUtf8("ýA")},
      {6, "txtIBAN", "it60 x", "IT60X"},
      {6, "txtImportoBollo", "2,,5a", "2,,5"},
      {0, "txtTipoDocumento", "{Back}", ""},
      {0, "txtTipoDocumento", "{Del}", ""},
      {0, "txtTipoDocumento", "{Left}{Right}", "TD01 - Fattura"},
      {0, "txtTipoDocumento", "{Shift}", "TD01 - Fattura"},
      {0, "txtTipoDocumento", "{Enter}", "TD01 - Fattura", "tipodocumento"},
      {0, "txtTipoDocumento", "x", "TD01 - Fattura", "tipodocumento"},
      {0, "txtTipoDocumento", "{Down}", "TD01 - Fattura", "tipodocumento"},
      {0, "txtData", "{Left}", "04/05/2026", "fatturexml_data"},
      {0, "txtData", "{Del}", ""},
  };
  QSignalSpy opened(&f, &TfrmFattureXML::aperturaDialogo);
  for (const Caso &c : casi) {
    SCOPED_TRACE(std::string(c.field) + " <- " + c.keys.toStdString());
    mostra(c.section);
    auto *field = f.findChild<Edit *>(c.field);
    ASSERT_NE(field, nullptr);
    // Picker fields start with a value so Back and Del can be seen clearing them; every other
    // field starts empty.
    field->setText(QString::fromLatin1(c.field) == "txtTipoDocumento" ? "TD01 - Fattura"
                   : QString::fromLatin1(c.field) == "txtData"        ? "04/05/2026"
                                                                      : QString());
    // The clipboard is reset to "99" every case, so each CtrlV pastes a known text.
    QApplication::clipboard()->setText("99");
    opened.clear();
    drive::activate(&f);  // a dialog opened by the case before took the activation
    drive::focus(field);
    digita(field, c.keys);
    EXPECT_EQ(field->text(), c.expected);
    // A non-empty opens means exactly one dialog must open, with that tag.
    if (*c.opens) {
      ASSERT_EQ(opened.size(), 1);
      EXPECT_EQ(opened[0][0].toString(), QString::fromLatin1(c.opens));
    } else {
      EXPECT_EQ(opened.size(), 0);
      EXPECT_EQ(focused(), field) << "Enter and the other keys keep the focus";
    }
  }
  // Shift+Tab leaves a picker field backwards without opening anything.
  opened.clear();
  drive::focus(f.txtData);
  drive::press(f.txtData, Qt::Key_Backtab, Qt::ShiftModifier);
  // Shift+Tab from the date moves the focus back to the number field.
  EXPECT_EQ(focused(), f.txtNumero);
  EXPECT_EQ(opened.size(), 0);
}

// The check buttons hand the field's trimmed text to the dialog that suits it; the
// editor's fields stay as they were.
TEST_F(FattureXMLDialogsTest, CheckButtonsOpenTheirDialogWithTheTrimmedValue) {
  // One check: the section, the button, its field, the value put in the field, the dialog class
  // expected, and the text the dialog must receive.
  struct Caso {
    int section;
    PictureButton *button;
    Edit *field;
    QString value;
    const char *dialog;
    QString prefilled;
  };
  // Worked cases: the customer's code button opens TfrmCodFisc for an empty value or a
  // 16-character code, and TfrmPartitaIva for 11 digits. The VAT-number buttons open
  // TfrmPartitaIva for any value, even "123". Each value reaches the dialog without blanks.
  const Caso casi[] = {
      {2, f.btnCodFiscCliente, f.txtCodFiscCliente, "", "TfrmCodFisc", ""},
      {2, f.btnCodFiscCliente, f.txtCodFiscCliente, " 01234567890 ", "TfrmPartitaIva", "01234567890"},
      {2, f.btnCodFiscCliente, f.txtCodFiscCliente, " RSSMRA80A01H501U ", "TfrmCodFisc", "RSSMRA80A01H501U"},
      {1, f.btnCodFiscDitta, f.txtCodFiscDitta, "01234567890", "TfrmPartitaIva", "01234567890"},
      {2, f.btnIdCodiceCliente, f.txtIdCodiceCliente, "", "TfrmPartitaIva", ""},
      {1, f.btnIdCodiceDitta, f.txtIdCodiceDitta, " 123 ", "TfrmPartitaIva", "123"},
      {6, f.btnIban, f.txtIBAN, " IT60X0542811101000000123456 ", "TfrmIban", "IT60X0542811101000000123456"},
  };
  QString prefilled;
  // The script overwrites the dialog's code with "ALTRO"; the unchanged field checked below shows
  // the dialog's text is not written back.
  modal.script<TfrmCodFisc>([&](TfrmCodFisc &d) {
    prefilled = d.txtCodFisc->text();
    d.txtCodFisc->setText("ALTRO");
  });
  modal.script<TfrmPartitaIva>([&](TfrmPartitaIva &d) { prefilled = d.txtPartitaIva->text(); });
  modal.script<TfrmIban>([&](TfrmIban &d) { prefilled = d.txtIban->text(); });
  for (const Caso &c : casi) {
    SCOPED_TRACE(c.button->objectName().toStdString() + " \"" + c.value.toStdString() + "\"");
    mostra(c.section);
    c.field->setText(c.value);
    modal.shownClasses.clear();
    prefilled = "<none>";
    drive::click(c.button);
    EXPECT_EQ(modal.shownClasses, std::vector<QString>{QString::fromLatin1(c.dialog)});
    EXPECT_EQ(prefilled, c.prefilled);
    EXPECT_EQ(c.field->text(), c.value);
  }
  modal.shownClasses.clear();
  f.mostraSezione(1);
  drive::click(f.btnLogo);
  // The logo button has no field; the only check is that it shows TfrmLogo.
  EXPECT_EQ(modal.shownClasses, std::vector<QString>{"TfrmLogo"});
}

TEST_F(FattureXMLDialogsTest, AClickOnACustomerBoxLeavesItsPartnerTheOpposite) {
  f.mostraSezione(2);
  // Start state: company name checked and surname clear, so each click below must flip both boxes.
  ASSERT_TRUE(f.chkDenominazioneCliente->isChecked());
  ASSERT_FALSE(f.chkCognomeCliente->isChecked());
  drive::click(f.chkCognomeCliente);
  EXPECT_TRUE(f.chkCognomeCliente->isChecked());
  EXPECT_FALSE(f.chkDenominazioneCliente->isChecked());
  drive::click(f.chkCognomeCliente);
  EXPECT_FALSE(f.chkCognomeCliente->isChecked());
  EXPECT_TRUE(f.chkDenominazioneCliente->isChecked());
  drive::focus(f.chkDenominazioneCliente);
  // Space on the focused box acts like a click and flips the pair the same way.
  drive::press(f.chkDenominazioneCliente, Qt::Key_Space);
  EXPECT_FALSE(f.chkDenominazioneCliente->isChecked());
  EXPECT_TRUE(f.chkCognomeCliente->isChecked());

  // Both clear, as a damaged stored choice leaves them: a click checks one only.
  f.chkCodiceDest->setChecked(false);
  f.chkPecDest->setChecked(false);
  // From both clear, one click checks the clicked box and leaves its partner clear instead of
  // flipping it.
  drive::click(f.chkCodiceDest);
  EXPECT_TRUE(f.chkCodiceDest->isChecked());
  EXPECT_FALSE(f.chkPecDest->isChecked());
  // Setting a box from code runs nothing.
  f.chkPecDest->setChecked(true);
  EXPECT_TRUE(f.chkCodiceDest->isChecked());
}

TEST_F(FattureXMLDialogsTest, EveryButtonShowsItsHintAndTheBackgroundEmptiesIt) {
  // One row: the section to show, the control's object name, and the exact hint it must put in
  // panInfo.
  struct Suggerimento {
    int section;
    const char *control, *hint;
  };
  const Suggerimento casi[] = {
      {0, "cmdNuovo", "Prepara la schermata per l'emissione di una nuova fattura."},
      {0, "cmdSalva", "Salva in archivio la fattura corrente."},
      {0, "cmdTrova", "Trova una fattura in archivio."},
      {0, "cmdDaSaldare", "Visualizza il riepilogo delle fatture non saldate."},
      {0, "cmdFile", "Allega file alla fattura corrente."},
      {0, "cmdImportaPrev", "Importa beni e servizi da un preventivo in archivio."},
      {0, "cmdImportaLav", "Importa beni e servizi da una Scheda di Lavoro in archivio."},
      {0, "cmdStampa", "Stampa il documento di sintesi della fattura corrente."},
      {0, "cmdPrimo", "Visualizza la prima fattura in archivio."},
      {0, "cmdIndietro", "Visualizza la fattura precedente in archivio."},
      {0, "cmdAvanti", "Visualizza la fattura successiva in archivio."},
      {0, "cmdUltimo", "Visualizza l'ultima fattura in archivio."},
      {0, "cmdEsporta", "Esporta le fatture in archivio in un file di Microsoft Excel."},
      {0, "cmdNumerazione", "Imposta il numero iniziale per la numerazione automatica delle fatture."},
      {0, "cmdGuida", "Visualizza la guida in linea."},
      {0, "cmdEsci", "Esci da questa schermata di lavoro."},
      {6, "btnSezioneBlu_01", "Visualizza la sezione relativa ai dati della ditta emittente."},
      {1, "btnSezioneBlu_02", "Visualizza la sezione relativa ai dati del cliente."},
      {1, "btnSezioneBlu_03", "Visualizza la sezione relativa ai dati dei beni e servizi."},
      {1, "btnSezioneBlu_04", "Visualizza la sezione relativa al riepilogo degli importi."},
      {1, "btnSezioneBlu_05", "Visualizza la sezione relativa alla creazione del file XML."},
      {1, "btnSezioneBlu_06", "Visualizza la sezione relativa ad altri dati facoltativi."},
      {0, "chkSaldata", "Spunta questa casella per indicare che la fattura è stata saldata."},
      {0, "impData", "Seleziona una data dal calendario."},
      {0, "impDivisa", "Seleziona il tipo di divisa dall'elenco."},
      {0, "impTipoDocumento", "Seleziona il tipo di documento dall'elenco."},
      {1, "btnCodFiscDitta", "Controlla il codice fiscale."},
      {1, "btnIdCodiceDitta", "Controlla il numero di partita IVA."},
      {1, "btnLogo", "Carica il logo della Ditta emittente."},
      {1, "impProvDittaDitta", "Seleziona la provincia dall'elenco."},
      {1, "impRegimeFiscaleDitta", "Seleziona il Regime Fiscale dall'elenco."},
      {1, "impSocioUnico", "Indica se la società si compone di un unico socio o di più soci."},
      {1, "impStatoLiquidazioneDitta", "Seleziona lo Stato Liquidazione dall'elenco."},
      {1, "impUfficioDitta", "Seleziona la provincia dall'elenco."},
      {2, "btnCodFiscCliente", "Controlla il codice fiscale."},
      {2, "btnIdCodiceCliente", "Controlla il numero di partita IVA."},
      {2, "hlpCodiceDest", "Visualizza le informazioni relative al Codice Destinatario."},
      {2, "impDenominazioneCliente", "Importa i dati dall'archivio anagrafico dei clienti."},
      {2, "impNazioneCliente", "Seleziona il Paese dall'elenco."},
      {2, "impPaeseCliente", "Seleziona il Paese dall'elenco."},
      {2, "impProvCliente", "Seleziona la sigla della provincia dall'elenco."},
      {3, "btnAvanti", "Visualizza la pagina successiva dell'elenco dei beni e servizi."},
      {3, "btnCalcolaTotFattura", "Calcola il totale degli importi in fattura IVA inclusa."},
      {4, "btnRiepilogo", "Controlla i dati immessi nei campi e visualizza il riepilogo degli importi totali."},
      {5, "btnControlloDati", "Controlla di aver inserito tutti i dati richiesti nei campi di testo."},
      {5, "btnCreaXML", "Salva sul tuo computer il file XML da inviare all'Agenzia delle Entrate."},
      {5, "btnVisualizzaXML",
       "Collegati al sito Fatture e Corrispettivi dell'Agenzia delle Entrate e trasmetti la fattura elettronica."},
      {6, "btnIban", "Controlla il codice IBAN."},
      {6, "impCondizioniPagamento", "Seleziona le condizioni di pagamento dall'elenco."},
      {6, "impModalitaPagamento", "Seleziona le modalità di pagamento dall'elenco."},
      {6, "impDataDDT", "Seleziona una data dal calendario."},
      {6, "impDDT", "Importa beni e servizi da un DDT in archivio."},
      {6, "impVeicolo", "Importa i dati dal parco automezzi."},
  };
  // The starting hint is checked before any hover changes it.
  EXPECT_EQ(f.panInfo->text(), "Pronto per archiviare una nuova fattura...");
  f.resize(1200, 800);  // the whole bar inside the window
  QApplication::processEvents();
  for (const Suggerimento &c : casi) {
    SCOPED_TRACE(c.control);
    mostra(c.section);
    QWidget *control = f.findChild<QWidget *>(c.control);
    ASSERT_NE(control, nullptr);
    // "<old>" makes a hover that sets no hint fail the comparison.
    f.panInfo->setText("<old>");
    drive::hover(control);
    EXPECT_EQ(f.panInfo->text(), QString::fromUtf8(c.hint));
  }
  f.mostraSezione(3);
  for (int page = 1; page <= TfrmFattureXML::Pagine; ++page) {
    f.mostraPaginaLinee(page);
    for (int n = (page - 1) * 10 + 1; n <= page * 10; ++n) {
      f.panInfo->setText("<old>");
      drive::hover(f.linea(n).impLinea);
      EXPECT_EQ(f.panInfo->text(), "Importa i dati dal magazzino.") << n;
    }
  }

  // Fields, the rate lists and the customer boxes keep the last hint; the background empties it.
  struct Sfondo {
    int section;
    QWidget *control;
    bool keeps;
  };
  // Fields, the customer boxes and the rate lists keep the current hint; section panels, the
  // button bar shape, the info shape and the container empty it.
  const Sfondo sfondi[] = {
      {1, f.txtCodFiscDitta, true},      {2, f.chkCognomeCliente, true}, {2, f.chkPecDest, true},
      {3, f.linea(1).txtPercIva, true},  {1, f.panSezione[0], false},  {6, f.panSezione[5], false},
      {0, f.findChild<QWidget *>("shpPulsanti01"), false},              {0, f.findChild<QWidget *>("shpInfo"), false},
      {0, f.findChild<QWidget *>("panContainer"), false},
  };
  for (const Sfondo &s : sfondi) {
    SCOPED_TRACE(s.control->objectName().toStdString());
    mostra(s.section);
    if (s.section == 3) f.mostraPaginaLinee(1);
    // A known hint is set before each hover, so keeping it and emptying it give different texts.
    f.panInfo->setText("Carica il logo della Ditta emittente.");
    drive::hover(s.control);
    EXPECT_EQ(f.panInfo->text(), s.keeps ? "Carica il logo della Ditta emittente." : "");
  }
}

TEST_F(FattureXMLDialogsTest, TheGuideIsOneTextOfThirtySevenParagraphs) {
  const QString testo = GuidaFattureXML::Testo();
  // Paragraphs are split on a blank CRLF line. 37 pieces with no '\n' inside any of them means
  // line breaks appear only between paragraphs.
  const QStringList paragrafi = testo.split("\r\n\r\n");
  ASSERT_EQ(paragrafi.size(), 37);
  EXPECT_TRUE(paragrafi[0].startsWith("L'applicazione Gestione Fatture XML consente di emettere fatture elettroniche"));
  EXPECT_TRUE(paragrafi[36].startsWith("Il pulsante Stampa grafico consente di ottenere su carta"));
  EXPECT_TRUE(testo.endsWith('.'));
  for (const QString &p : paragrafi) EXPECT_FALSE(p.contains('\n')) << p.toStdString();
  for (const char *frase :
       {"Ciascuna aliquota deve essere espressa inserendo due decimali dopo la virgola (ad esempio, 22,00).",
        "Se l'archivio è vuoto, il software assegna alla fattura il numero \"00001\".",
        "E' altresì obbligatorio indicare il proprio Regime Fiscale e l'indirizzo della sede legale.",
        "I campi riservati alla sede del cliente (indirizzo e numero civico, Comune, CAP e sigla provincia) sono a "
        "compilazione obbligatoria.",
        "Nel caso di aliquota IVA uguale a zero, bisogna lasciare vuoto il relativo campo e selezionare la natura "
        "dell'esenzione.",
        "Il nome del file è generato in automatico e non deve essere modificato.",
        "Il pulsante contraddistinto dall'icona di una mano con una moneta visualizza l'elenco di tutte le fatture "
        "non ancora saldate dai clienti."})
    EXPECT_TRUE(testo.contains(QString::fromUtf8(frase))) << frase;
  // Paragraph 12 must match exactly, not just contain the sentence, so nothing may be added before
  // or after it.
  EXPECT_EQ(paragrafi[12], QString::fromUtf8("I campi riservati alla sede del cliente (indirizzo e numero civico, "
                                             "Comune, CAP e sigla provincia) sono a compilazione obbligatoria."));
  EXPECT_TRUE(paragrafi[23].startsWith(QString::fromUtf8(
      "Con il pulsante Allega file (icona della graffetta) l'utente del software ha la possibilità di allegare fino "
      "a tre file a ciascuna fattura.")))
      << paragrafi[23].toStdString();

  QString titolo, mostrato;
  modal.script<TfrmGuida>([&](TfrmGuida &g) {
    titolo = g.lblTitolo->text();
    mostrato = g.txtGuida->toPlainText();
  });
  f.resize(1200, 800);
  QApplication::processEvents();
  // The hover comes first so panInfo holds the guide's hint; the check after the dialog shows that
  // opening it does not clear the hint.
  drive::hover(f.cmdGuida);
  drive::click(f.cmdGuida);
  EXPECT_EQ(titolo, "Applicazione Gestione Fatture XML.");
  // The first shown line, with carriage returns removed, must equal the first paragraph.
  EXPECT_EQ(mostrato.section('\n', 0, 0).remove('\r'), paragrafi[0]);
  EXPECT_EQ(f.panInfo->text(), "Visualizza la guida in linea.") << "the hint stays after the dialog";
}

// --- printing --------------------------------------------------------------------------

class FattureXMLStampaTest : public FattureXMLDialogsTest {
protected:
  // The print form's row reached: what lblTotFattura shows at that moment.
  QString stampa() {
    // Stays "<not reached>" unless the print form's opening is signalled. When it is, it records
    // the total shown at that moment, which shows what was computed before the form opens.
    QString totale = "<not reached>";
    auto connection = QObject::connect(&f, &TfrmFattureXML::aperturaDialogo, [&](const QString &, const QString &dialog) {
      if (dialog == "TfrmStampaFat") totale = f.lblTotFattura->text();
    });
    messages.shown.clear();
    drive::click(f.cmdStampa);
    // Disconnected before returning, because the lambda refers to the local totale, which ends
    // with this call.
    QObject::disconnect(connection);
    return totale;
  }
  void salvata() {
    compila();
    drive::click(f.cmdSalva);
    // Position "1" shows the invoice was saved as the first record, which printing needs.
    ASSERT_EQ(f.lblPosizione->text(), "1");
    messages.shown.clear();
  }
};

TEST_F(FattureXMLStampaTest, AnUnsavedInvoiceIsNotPrinted) {
  f.mostraSezione(6);
  EXPECT_EQ(stampa(), "<not reached>");
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
  EXPECT_EQ(messages.shown[0].text,
            QString::fromUtf8("Attenzione: è obbligatorio salvare la fattura in archivio prima di procedere alla stampa."));
  // The warning leaves the focus in the number field.
  EXPECT_EQ(focused(), f.txtNumero);
}

TEST_F(FattureXMLStampaTest, AMissingFieldShowsItsSectionOrPage) {
  salvata();
  f.txtDenominazioneCliente->setText("");
  f.mostraSezione(6);
  EXPECT_EQ(stampa(), "<not reached>");
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_TRUE(messages.shown[0].text.contains("Ditta del cliente"));
  // A missing customer name brings up section 2 from section 6 and focuses the empty field.
  EXPECT_TRUE(sezioneMostrata(2));
  EXPECT_EQ(focused(), f.txtDenominazioneCliente);

  f.txtDenominazioneCliente->setText("Bianchi Srl");
  f.linea(1).txtQuant->setText("");
  f.mostraSezione(3);
  f.mostraPaginaLinee(4);
  EXPECT_EQ(stampa(), "<not reached>");
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_TRUE(sezioneMostrata(3));
  EXPECT_FALSE(f.panLinee[0]->isHidden());
  EXPECT_TRUE(f.panLinee[3]->isHidden());
  EXPECT_FALSE(f.btnIndietro->isEnabled());
  EXPECT_EQ(f.lblScorri->text(), "-----  Linee da 1 a 10  -----");
  EXPECT_EQ(focused(), f.linea(1).txtQuant);
}

TEST_F(FattureXMLStampaTest, AnEditAfterSavingIsRecomputedBeforeThePrintForm) {
  salvata();
  ASSERT_EQ(f.lblTotFattura->text(), "24,40");
  f.linea(1).txtPrezzoUni->setText("20");
  f.lblTotFattura->setText("---");
  // 48,80 is twice the saved 24,40 and not the "---" just set, so the total is recomputed from the
  // edited line before the print form opens.
  EXPECT_EQ(stampa(), "48,80");
  EXPECT_TRUE(messages.shown.empty());
  // Printing an edited, saved invoice keeps it at position 1.
  EXPECT_EQ(f.lblPosizione->text(), "1");
}

}  // namespace
