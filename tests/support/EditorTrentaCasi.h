#pragma once
// The cases every thirty-line editor passes alike, written once and run over each family:
// New and its numbering start, the save's checks and its refusals, the date picker, the
// issuer's clear button, the check dialogs, the customer's province and finder, the dialog
// buttons, the find dialog, help and hints; and, in EditorTrentaVista at the end, the
// command bar, the exemption box and closing with a settings file that cannot be written.
//
// A family is a traits struct:
//   Fixture, Editor              its EditorTrentaTest and its form
//   ini, sezioneNumerazione      its settings file and the section of its numbering start
//   inizioErrato                 a start that is no whole number
//   inizioNonValido(), impostazioniNonSalvate()   its warnings
//   numeroMancante, dataMancante the save's warnings for a missing number and date
//   calendario                   the date picker's caller tag
//   cancellaData, tastiCalendario  the key that empties the date, three keys that open the picker
//   bloccoMemo, bloccoValore     a label of its hidden block and a value for it
//   titoloGuida, testoGuida(), paragrafiGuida  its help page
//   tagClienti, primaDelCliente(f), dalCliente(f)  the customer finder's caller tag, what
//                                the family's block shows before it and (got, wanted) after
//   Campi, Trova, tagTrova, titoloTrova, inizioNumero  its fields, its find dialog with the
//                                caller tag and caption, where a row's number starts
//   suggerimenti(f)              controls and the hint each shows
//   aperture(f)                  the dialog buttons with the tag and class each announces
//   pulsanteBlocco, testoPulsanteBlocco  the name and caption of its block's button
// A test program runs the cases of its families by including this header once and writing
//   INSTANTIATE_TYPED_TEST_SUITE_P(Name, EditorTrentaCasi, Family);
// A family's traits struct stands in its fixture header; what the family alone does stays
// in its own tests.
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <tuple>

#include "app/TfrmAvvio.h"
#include "common/ClienteRecord.h"
#include "dialogs/CheckDialogs.h"
#include "dialogs/InfoDialogs.h"
#include "dialogs/TfrmCalendario.h"
#include "registries/TfrmTrovaClienti.h"
#include "support/EditorTrentaFixture.h"

template <class Famiglia>
class EditorTrentaCasi : public Famiglia::Fixture {
protected:
  using Editor = typename Famiglia::Editor;
};

TYPED_TEST_SUITE_P(EditorTrentaCasi);

TYPED_TEST_P(EditorTrentaCasi, NewNumbersFromTheStartPlusTheStoredOnesAndKeepsTheIssuerAndTerms) {
  auto &f = this->f;
  struct Case {
    const char *start;  // null: no key
    int count;
    const char *number;
  };
  const Case cases[] = {{nullptr, 0, "1"}, {"  ", 3, "4"}, {"", 7, "8"}, {"100", 3, "103"}, {"100", 5, "105"}};
  this->apri();
  for (const Case &k : cases) {
    SCOPED_TRACE(k.number);
    QFile::remove(this->archivio());
    if (k.start) this->imposta(TypeParam::sezioneNumerazione, "Inizio", QString::fromUtf8(k.start));
    this->numerati(k.count);
    f.txtDitta->setText("Ditta Rossi");
    f.txtIban->setText("IT60X");
    f.txtPagamento->setText("Bonifico");
    f.txtPercIva->setText("22");
    f.txtCliente->setText("Old");
    f.mem(TypeParam::bloccoMemo)->setText(TypeParam::bloccoValore);
    f.linea(17).txtQuant->setText("3");
    f.linea(17).chkEs->setChecked(true);
    f.txtTotFattura->setText("9,00");
    f.chkSaldata->setChecked(true);
    f.lblPosizione->setText("2");
    f.mostraPagina(4);
    drive::click(f.cmdNuovo);
    EXPECT_EQ(f.txtNumFatt->text(), QString::fromUtf8(k.number));
    EXPECT_EQ(f.txtData->text(), "04/05/2026");
    EXPECT_EQ(f.txtDitta->text(), "Ditta Rossi");
    EXPECT_EQ(f.txtIban->text(), "IT60X");
    EXPECT_EQ(f.txtPagamento->text(), "Bonifico");
    EXPECT_EQ(f.txtPercIva->text(), "22");
    EXPECT_EQ(f.txtCliente->text(), "");
    EXPECT_EQ(f.mem(TypeParam::bloccoMemo)->text(), "");
    EXPECT_EQ(f.linea(17).txtQuant->text(), "");
    EXPECT_FALSE(f.linea(17).chkEs->isChecked());
    EXPECT_EQ(f.txtTotFattura->text(), "") << "empty, not 0,00";
    EXPECT_FALSE(f.chkSaldata->isChecked());
    EXPECT_EQ(f.lblPosizione->text(), "");
    EXPECT_EQ(f.paginaVisibile(), 1);
    EXPECT_TRUE(this->haFuoco(f.txtCliente));
  }
  drive::click(f.cmdNuovo);
  EXPECT_EQ(f.txtNumFatt->text(), "105") << "proposed, not reserved";
  EXPECT_TRUE(this->messages.shown.empty());
}

// A start must be a whole number of at least 1: "-5" and "0" are refused like any text.
TYPED_TEST_P(EditorTrentaCasi, NewWithAStartThatIsNoWholeNumberWarnsBeforeClearingAnything) {
  auto &f = this->f;
  this->apri();
  for (const char *inizio : {TypeParam::inizioErrato, "-5", "0", "+3"}) {
    SCOPED_TRACE(inizio);
    this->messages.shown.clear();
    this->imposta(TypeParam::sezioneNumerazione, "Inizio", inizio);
    f.txtCliente->setText("Bianchi");
    f.txtNumFatt->setText("4");
    drive::click(f.cmdNuovo);
    ASSERT_EQ(this->messages.shown.size(), 1u);
    EXPECT_EQ(this->messages.shown[0].kind, MessageKind::Warning);
    EXPECT_EQ(this->messages.shown[0].text, TypeParam::inizioNonValido().arg(inizio));
    EXPECT_EQ(f.txtCliente->text(), "Bianchi");
    EXPECT_EQ(f.txtNumFatt->text(), "4");
  }
}

// The computation runs on every click, also when a check then refuses the save; the
// customer speaks first; a date that does not exist is refused.
TYPED_TEST_P(EditorTrentaCasi, SaveComputesFirstThenChecksInOrder) {
  using Editor = typename TestFixture::Editor;
  auto &f = this->f;
  const QString data = QString::fromUtf8(
      "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è necessario indicare una data "
      "valida nel formato gg/mm/anno.");
  const QString cliente = QString::fromUtf8(
      "Attenzione: per salvare la scheda è necessario indicare il nome o la ragione sociale del cliente.");
  struct Case {
    const char *cliente, *numero, *data;
    QString warning;
    Edit *Editor::*focus;
  };
  const Case cases[] = {
      {"", "", "", cliente, &Editor::txtCliente},
      {"   ", "7", "04/05/2026", cliente, &Editor::txtCliente},
      {"Bianchi", " ", "", QString::fromUtf8(TypeParam::numeroMancante), &Editor::txtNumFatt},
      {"Bianchi", "7", "", QString::fromUtf8(TypeParam::dataMancante), &Editor::txtData},
      {"Bianchi", "7", "31/04/2021", data, &Editor::txtData},
      {"Bianchi", "7", "31/02/2021", data, &Editor::txtData},
      {"Bianchi", "7", "2021-02-01", data, &Editor::txtData},
  };
  this->apri();
  for (const Case &k : cases) {
    SCOPED_TRACE(k.warning.toStdString() + " " + k.data);
    this->messages.shown.clear();
    f.txtCliente->setText(k.cliente);
    f.txtNumFatt->setText(k.numero);
    f.txtData->setText(k.data);
    f.txtPercIva->setText("");
    f.linea(3).txtPrezzo->setText("10");
    f.linea(3).txtQuant->setText("");
    drive::click(f.cmdSalva);
    ASSERT_EQ(this->messages.shown.size(), 1u);
    EXPECT_EQ(this->messages.shown[0].kind, MessageKind::Warning);
    EXPECT_EQ(this->messages.shown[0].text, k.warning);
    EXPECT_TRUE(this->haFuoco(f.*k.focus));
    EXPECT_EQ(f.linea(3).txtQuant->text(), "1");
    EXPECT_EQ(f.txtPercIva->text(), "0");
    EXPECT_EQ(this->totali(), QStringList({"10,00", "0,00", "10,00", "0,00", "10,00"}));
  }
  EXPECT_FALSE(QFile::exists(this->archivio()));
}

// A number is never cut: the price left with thirteen characters is stored by its value,
// without its decimal zeros, and comes back so.
TYPED_TEST_P(EditorTrentaCasi, APriceLeftLongerThanItsFieldIsStoredByItsValue) {
  auto &f = this->f;
  this->apri();
  this->compila();
  drive::focus(f.linea(2).txtPrezzo);
  drive::type(f.linea(2).txtPrezzo, "12345678901");
  EXPECT_EQ(f.linea(2).txtPrezzo->text(), "1234567890") << "typing stops at ten";
  drive::focus(f.linea(2).txtPercSconto);
  EXPECT_EQ(f.linea(2).txtPrezzo->text(), "1234567890,00");
  drive::focus(f.linea(2).txtPrezzo);
  drive::press(f.linea(2).txtPrezzo, Qt::Key_Left);
  EXPECT_EQ(f.linea(2).txtPrezzo->text(), "1234567890,00") << "no key cuts it";
  drive::click(f.cmdSalva);
  EXPECT_EQ(this->shownTexts(), std::vector<QString>{kInserita});
  ASSERT_EQ(this->schedeInArchivio(), 1);
  drive::click(f.cmdPrimo);
  EXPECT_EQ(f.linea(2).txtPrezzo->text(), "1234567890");
}

// A paste into a line's quantity, price or discount holding a character that cannot be
// typed there (a sign, a letter, a blank, an exponent) is refused whole: the field and
// the line's amount stay. Digits and commas are taken and make the line stale.
TYPED_TEST_P(EditorTrentaCasi, APasteTheLineAmountsRefuseChangesNothing) {
  auto &f = this->f;
  this->apri();
  const auto &l = f.linea(2);
  for (Edit *field : {l.txtQuant, l.txtPrezzo, l.txtPercSconto}) {
    for (const char *pasted : {"-5", "abc", "1 2", "1E3", "+1", "12,5%"}) {
      SCOPED_TRACE(field->objectName().toStdString() + " " + pasted);
      field->setText("3");
      l.txtImporto->setText("6,00");
      drive::paste(field, QString::fromLatin1(pasted));
      EXPECT_EQ(field->text(), "3");
      EXPECT_EQ(l.txtImporto->text(), "6,00");
    }
    field->selectAll();
    drive::paste(field, "4,5");
    EXPECT_EQ(field->text(), "4,5");
    EXPECT_EQ(l.txtImporto->text(), "");
  }
}

// An archive that cannot be opened: a warning from first and from the save, an error
// from the other arrows and from New; nothing on screen changes.
TYPED_TEST_P(EditorTrentaCasi, ArchiveFailuresUseTheBoxOfTheirCommand) {
  auto &f = this->f;
  ASSERT_TRUE(QDir().mkpath(this->archivio()));
  this->apri();
  this->compila();
  const std::pair<PictureButton *, MessageKind> cases[] = {
      {f.cmdPrimo, MessageKind::Warning}, {f.cmdIndietro, MessageKind::Error}, {f.cmdAvanti, MessageKind::Error},
      {f.cmdUltimo, MessageKind::Error},  {f.cmdSalva, MessageKind::Warning},  {f.cmdNuovo, MessageKind::Error},
  };
  for (const auto &[button, kind] : cases) {
    SCOPED_TRACE(button->objectName().toStdString());
    this->messages.shown.clear();
    drive::click(button);
    ASSERT_EQ(this->messages.shown.size(), 1u);
    EXPECT_EQ(this->messages.shown[0].kind, kind);
    EXPECT_EQ(this->messages.shown[0].text, ArchiveFailureMessage);
    EXPECT_EQ(f.txtCliente->text(), "Bianchi Anna");
    EXPECT_EQ(f.lblPosizione->text(), "");
  }
}

// The date is never typed: the family's erase key empties it, other keys open the picker
// with the family's tag, which writes the chosen day; impOggi writes today's.
TYPED_TEST_P(EditorTrentaCasi, TheDateComesFromThePickerOrToday) {
  auto &f = this->f;
  this->apri();
  int aperture = 0;
  this->modal.template script<TfrmCalendario>([&](TfrmCalendario &dialog) {
    ++aperture;
    EXPECT_EQ(dialog.lblMemory->text(), TypeParam::calendario);
    dialog.calAppuntamenti->setSelectedDate(QDate(2026, 6, 1));
    dialog.btnImportaDataClick();
  });
  EXPECT_TRUE(f.txtData->isReadOnly());
  f.txtData->setText("01/01/2026");
  drive::focus(f.txtData);
  drive::press(f.txtData, TypeParam::cancellaData);
  EXPECT_EQ(f.txtData->text(), "");
  for (Qt::Key key : TypeParam::tastiCalendario) drive::press(f.txtData, key);
  EXPECT_EQ(aperture, 3);
  EXPECT_EQ(f.txtData->text(), "01/06/2026");
  drive::click(f.impOggi);
  EXPECT_EQ(f.txtData->text(), "04/05/2026");
}

TYPED_TEST_P(EditorTrentaCasi, ClearingTheIssuerKeepsTheTermsAndTheRate) {
  auto &f = this->f;
  this->apri();
  for (Edit *edit : {f.txtDitta, f.txtViaDitta, f.txtCapDitta, f.txtCittaDitta, f.txtProvDitta->edit(),
                     f.txtIvaDitta, f.txtCodFiscDitta, f.txtLibero01, f.txtLibero02, f.txtPagamento, f.txtBanca,
                     f.txtIban, f.txtPercIva, f.txtCliente})
    edit->setText("x");
  drive::click(f.btnCancDitta);
  for (Edit *edit : {f.txtDitta, f.txtViaDitta, f.txtCapDitta, f.txtCittaDitta, f.txtProvDitta->edit(),
                     f.txtIvaDitta, f.txtCodFiscDitta, f.txtLibero01, f.txtLibero02})
    EXPECT_EQ(edit->text(), "") << edit->objectName().toStdString();
  for (Edit *edit : {f.txtPagamento, f.txtBanca, f.txtIban, f.txtPercIva, f.txtCliente}) EXPECT_EQ(edit->text(), "x");
  EXPECT_TRUE(this->haFuoco(f.txtDitta));
}

TYPED_TEST_P(EditorTrentaCasi, TheCheckButtonsOpenTheirCheckWithTheTrimmedValue) {
  auto &f = this->f;
  this->apri();
  QString controllato;
  this->modal.template script<TfrmCodFisc>(
      [&](TfrmCodFisc &dialog) { controllato = "cf:" + dialog.txtCodFisc->text(); });
  this->modal.template script<TfrmPartitaIva>(
      [&](TfrmPartitaIva &dialog) { controllato = "iva:" + dialog.txtPartitaIva->text(); });
  const struct {
    Edit *field;
    PictureButton *button;
    const char *value, *opened;
  } cases[] = {
      {f.txtIvaDitta, f.btnIvaDitta, " 01234567890 ", "iva:01234567890"},
      {f.txtIvaCliente, f.btnIvaCliente, "", "iva:"},
      {f.txtCodFiscCliente, f.btnCodFiscCliente, "12345", "iva:12345"},
      {f.txtCodFiscCliente, f.btnCodFiscCliente, "12345678901", "iva:12345678901"},
      {f.txtCodFiscCliente, f.btnCodFiscCliente, " RSSMRA70A01H501X ", "cf:RSSMRA70A01H501X"},
      {f.txtCodFiscCliente, f.btnCodFiscCliente, "RSSMRA70A01H501X ", "cf:RSSMRA70A01H501X"},
      {f.txtCodFiscDitta, f.btnCodFiscDitta, "", "cf:"},
  };
  for (const auto &c : cases) {
    controllato.clear();
    c.field->setText(c.value);
    drive::click(c.button);
    EXPECT_EQ(controllato, c.opened) << c.value;
    EXPECT_EQ(c.field->text(), c.value) << "nothing written back";
  }
}

// Provinces: the customer's is upper-cased when left too, the issuer's only by a key.
TYPED_TEST_P(EditorTrentaCasi, OnlyTheCustomerProvinceIsUpperCasedWhenLeft) {
  auto &f = this->f;
  this->apri();
  f.txtProvCliente->setText("na");
  f.txtProvDitta->setText("mi");
  drive::focus(f.txtProvCliente);
  drive::focus(f.txtProvDitta);
  drive::focus(f.txtNote);
  EXPECT_EQ(f.txtProvCliente->text(), "NA");
  EXPECT_EQ(f.txtProvDitta->text(), "mi");
  EXPECT_EQ(f.txtProvCliente->count(), 112);
  EXPECT_EQ(f.txtProvCliente->itemIndex(), -1);
}

// The customer's seven fields come from the card, the family's own from its block too;
// the references, the issuer and the lines stay.
TYPED_TEST_P(EditorTrentaCasi, TheCustomerFinderFillsTheCustomerAndKeepsTheRest) {
  using C = ClienteFields;
  auto &f = this->f;
  this->apri();
  AccodaSchede<TCliente>(ArchivioClienti, {{{C::Cognome, " Rossi "},
                                            {C::Nome, "Mario"},
                                            {C::IndirizzoRes, "Via Roma 1"},
                                            {C::CapRes, "80100"},
                                            {C::ComuneRes, "Napoli"},
                                            {C::ProvRes, "NA"},
                                            {C::CodFisc, "RSSMRA70A01H501X"},
                                            {C::PartitaIva, "01234567890"},
                                            {C::Veicolo, "Autovettura"},
                                            {C::Marca, "Fiat Tipo"},
                                            {C::Telaio, "ZFA123"},
                                            {C::Immatricolazione, "01/01/2020"},
                                            {C::Alimentazione, "Benzina"}}});
  TypeParam::primaDelCliente(f);
  f.txtRiferimenti->setText("rif");
  f.txtDitta->setText("Gomme");
  f.linea(1).txtQuant->setText("2");
  this->scegliPrimoCliente(TypeParam::tagClienti);
  std::vector<std::pair<QString, QString>> shown = {
      {f.txtCliente->text(), "Rossi Mario"},    {f.txtViaCliente->text(), "Via Roma 1"},
      {f.txtCapCliente->text(), "80100"},       {f.txtCittaCliente->text(), "Napoli"},
      {f.txtProvCliente->text(), "NA"},         {f.txtCodFiscCliente->text(), "RSSMRA70A01H501X"},
      {f.txtIvaCliente->text(), "01234567890"}, {f.txtRiferimenti->text(), "rif"},
      {f.txtDitta->text(), "Gomme"},            {f.linea(1).txtQuant->text(), "2"},
  };
  for (const auto &mostrato : TypeParam::dalCliente(f)) shown.push_back(mostrato);
  for (const auto &[got, want] : shown) EXPECT_EQ(got, want);
}

// Every dialog button opens its dialog, announced first by its caller tag and class.
TYPED_TEST_P(EditorTrentaCasi, DialogButtonsOpenTheirDialogsWithTheirTags) {
  auto &f = this->f;
  this->apri();
  QSignalSpy aperture(&f, &TestFixture::Editor::aperturaDialogo);
  for (const auto &[button, tag, dialog] : TypeParam::aperture(f)) {
    SCOPED_TRACE(dialog);
    this->modal.shownClasses.clear();
    drive::click(button);
    ASSERT_FALSE(aperture.isEmpty());
    const QList<QVariant> args = aperture.takeLast();
    EXPECT_EQ(args.at(0).toString(), tag);
    EXPECT_EQ(args.at(1).toString(), dialog);
    EXPECT_EQ(this->modal.shownClasses, std::vector<QString>{dialog});
  }
  EXPECT_EQ(f.cmdDatiBlocco->objectName(), TypeParam::pulsanteBlocco);
  EXPECT_EQ(f.cmdDatiBlocco->text(), TypeParam::testoPulsanteBlocco);
}

TYPED_TEST_P(EditorTrentaCasi, FindListsTheOnesHoldingEveryFilterInTextOrder) {
  using C = typename TypeParam::Campi;
  using Trova = typename TypeParam::Trova;
  this->apri();
  this->schede({{{C::NumFatt, "9"}, {C::Cliente, "Rossi Mario"}, {C::Note, "bancali"}},
                {{C::NumFatt, "10"}, {C::Cliente, "ROSSI Anna"}},
                {{C::NumFatt, "11"}, {C::Cliente, "Bianchi"}, {C::Note, "Bancali"}}});
  // The numbers of the rows.
  const auto numeri = [](const QStringList &rows) {
    QStringList numeri;
    for (const QString &row : rows) numeri << row.mid(TypeParam::inizioNumero).section(' ', 0, 0);
    return numeri;
  };
  const auto trova = [&](std::initializer_list<std::pair<const char *, const char *>> filtri,
                         const std::function<void(Trova &)> &poi = {}) {
    return numeri(this->template trovaCon<Trova>(TypeParam::tagTrova, filtri, poi));
  };
  QString caption, counter;
  EXPECT_EQ(trova({}, [&](Trova &dialog) {
              caption = dialog.windowTitle();
              counter = dialog.lblTrovate->text();
            }),
            (QStringList{"10", "11", "9"}));
  EXPECT_EQ(caption, TypeParam::titoloTrova);
  EXPECT_EQ(counter, "Il presente elenco contiene 3 schede.");
  EXPECT_EQ(trova({{"txtCliente", "rossi"}}), (QStringList{"10", "9"}));
  EXPECT_EQ(trova({{"txtCliente", "rossi"}, {"txtNote", "bancali"}}), QStringList{"9"});
  EXPECT_TRUE(this->messages.shown.empty());
}

TYPED_TEST_P(EditorTrentaCasi, HelpShowsTheFamilysPage) {
  auto &f = this->f;
  this->apri();
  QString titolo, testo;
  this->modal.template script<TfrmGuida>([&](TfrmGuida &guida) {
    titolo = guida.lblTitolo->text();
    testo = guida.txtGuida->toPlainText();
  });
  drive::click(f.cmdGuida);
  EXPECT_EQ(titolo, TypeParam::titoloGuida);
  EXPECT_EQ(testo, TypeParam::testoGuida().replace("\r\n", "\n"));
  EXPECT_EQ(TypeParam::testoGuida().split("\r\n\r\n").size(), TypeParam::paragrafiGuida);
}

TYPED_TEST_P(EditorTrentaCasi, HintsSayWhatEachControlDoes) {
  auto &f = this->f;
  this->apri();
  this->suggerimenti(TypeParam::suggerimenti(f));
}

REGISTER_TYPED_TEST_SUITE_P(EditorTrentaCasi, NewNumbersFromTheStartPlusTheStoredOnesAndKeepsTheIssuerAndTerms,
                            NewWithAStartThatIsNoWholeNumberWarnsBeforeClearingAnything,
                            SaveComputesFirstThenChecksInOrder, APriceLeftLongerThanItsFieldIsStoredByItsValue,
                            APasteTheLineAmountsRefuseChangesNothing,
                            ArchiveFailuresUseTheBoxOfTheirCommand, TheDateComesFromThePickerOrToday,
                            ClearingTheIssuerKeepsTheTermsAndTheRate,
                            TheCheckButtonsOpenTheirCheckWithTheTrimmedValue,
                            OnlyTheCustomerProvinceIsUpperCasedWhenLeft, HelpShowsTheFamilysPage,
                            HintsSayWhatEachControlDoes, FindListsTheOnesHoldingEveryFilterInTextOrder,
                            TheCustomerFinderFillsTheCustomerAndKeepsTheRest,
                            DialogButtonsOpenTheirDialogsWithTheirTags);

// What every thirty-line editor shows, how a line's exemption box makes it stale and how
// the editor closes, run over all three families (the 30-line quotes too, whose traits give
// only Fixture, Editor, ini, impostazioniNonSalvate() and barra(), the command bar's groups
// with their controls):
//   INSTANTIATE_TYPED_TEST_SUITE_P(Name, EditorTrentaVista, Family);
template <class Famiglia>
class EditorTrentaVista : public Famiglia::Fixture {};

TYPED_TEST_SUITE_P(EditorTrentaVista);

// An editor can always be closed: "Esci" and the close box both warn once and close, the
// file as it was, the main menu shown.
TYPED_TEST_P(EditorTrentaVista, ClosingWithAReadOnlySettingsFileWarnsAndCloses) {
  auto &f = this->f;
  this->imposta("Ditta Emittente", "Nome", "Old");
  const QString path = this->programFile(TypeParam::ini);
  for (const bool esci : {true, false}) {
    SCOPED_TRACE(esci ? "Esci" : "close box");
    this->messages.shown.clear();
    this->apri();
    const ReadOnlyFile ini(path);
    f.txtDitta->setText("");
    drive::type(f.txtDitta, "New");
    if (esci)
      drive::click(f.cmdEsci);
    else
      f.close();
    ASSERT_EQ(this->messages.shown.size(), 1u);
    EXPECT_EQ(this->messages.shown[0].kind, MessageKind::Warning);
    EXPECT_EQ(this->messages.shown[0].text, TypeParam::impostazioniNonSalvate());
    EXPECT_TRUE(ini.unchanged());
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(forms().frmAvvio->isVisible());
  }
  EXPECT_EQ(IniFile(path).ReadString("Ditta Emittente", "Nome", {}), "Old");
}

// The command bar as a person sees it: the family's white groups left to right, each
// holding its own commands and no other (nothing of the bar stands across two groups),
// each command on top of its group (nothing covers it), 37 x 39 but the print and
// numbering 148 x 32; the record box with its arrows round the position; the header below
// the bar; the hint line on its 449 x 32 strip at the bottom left, below the totals. Every
// group is a background of the hint line: the pointer over it empties the line.
TYPED_TEST_P(EditorTrentaVista, TheCommandBarHoldsTheFamilysWhiteGroupsEachWithItsCommands) {
  auto &f = this->f;
  this->apri();
  // The whole design width, wider than the test screen.
  f.setWindowState(Qt::WindowNoState);
  f.resize(1016, 713);
  QWidget *container = f.template findChild<QWidget *>("panContainer");
  ASSERT_TRUE(container);
  const GruppiBarra gruppi = TypeParam::barra();
  const auto trova = [&](const char *nome) { return container->findChild<QWidget *>(QString::fromLatin1(nome)); };
  std::vector<const char *> tutti;
  for (const auto &gruppo : gruppi) tutti.insert(tutti.end(), gruppo.second.begin(), gruppo.second.end());
  int fineGruppo = -1, fineControllo = -1, fondoBarra = 0;
  QWidget *record = nullptr;
  for (const auto &[nomeGruppo, controlli] : gruppi) {
    SCOPED_TRACE(nomeGruppo);
    QWidget *gruppo = trova(nomeGruppo);
    ASSERT_TRUE(gruppo);
    EXPECT_TRUE(gruppo->isVisible());
    EXPECT_EQ(gruppo->parentWidget(), container);
    EXPECT_TRUE(gruppo->autoFillBackground());
    EXPECT_EQ(gruppo->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(gruppo->y(), 16);
    EXPECT_EQ(gruppo->height(), 57);
    EXPECT_GT(gruppo->x(), fineGruppo) << "the groups follow each other without overlapping";
    fineGruppo = gruppo->geometry().right();
    fondoBarra = std::max(fondoBarra, gruppo->geometry().bottom());
    for (const char *nome : tutti) {
      SCOPED_TRACE(nome);
      QWidget *control = trova(nome);
      ASSERT_TRUE(control);
      const bool suo = std::find(controlli.begin(), controlli.end(), nome) != controlli.end();
      if (!suo) {
        EXPECT_FALSE(gruppo->geometry().intersects(control->geometry())) << "another group's";
        continue;
      }
      EXPECT_TRUE(control->isVisible());
      EXPECT_TRUE(gruppo->geometry().contains(control->geometry()));
      EXPECT_GT(control->geometry().center().x(), fineControllo) << "each control right of the one before";
      fineControllo = control->geometry().right();
      if (QLatin1String(nome) == QLatin1String("lblPosizione")) {
        record = gruppo;
        continue;
      }
      const bool largo = QLatin1String(nome) == QLatin1String("cmdStampa") ||
                         QLatin1String(nome) == QLatin1String("cmdNumerazione");
      EXPECT_EQ(control->size(), largo ? QSize(148, 32) : QSize(37, 39));
      EXPECT_EQ(container->childAt(control->geometry().center()), control) << "nothing covers it";
    }
    drive::hover(f.cmdSalva);
    ASSERT_FALSE(f.panInfo->text().isEmpty());
    drive::hover(gruppo);
    EXPECT_EQ(f.panInfo->text(), "") << "a background of the hint line";
  }
  EXPECT_LE(fineGruppo, container->width() - 16);
  // The record box, 224 x 57, and its arrows round the position; the transport documents'
  // and quotes' five groups put it at 445.
  ASSERT_TRUE(record);
  EXPECT_EQ(record->size(), QSize(224, 57));
  if (gruppi.size() == 5) {
    EXPECT_EQ(record->x(), 445);
  }
  struct Posto {
    const char *nome;
    QRect box;  // from the record box's origin
  };
  const Posto posti[] = {{"cmdPrimo", {8, 10, 37, 39}},
                         {"cmdIndietro", {48, 10, 37, 39}},
                         {"lblPosizione", {83, 16, 57, 24}},
                         {"cmdAvanti", {141, 10, 37, 39}},
                         {"cmdUltimo", {181, 10, 37, 39}}};
  for (const Posto &posto : posti)
    EXPECT_EQ(trova(posto.nome)->geometry(), posto.box.translated(record->pos())) << posto.nome;
  for (QWidget *pannello : {f.panDitta, f.panCliente, f.panNumFattura})
    EXPECT_GT(pannello->y(), fondoBarra) << pannello->objectName().toStdString() << " below the bar";

  QWidget *strip = trova("shpInfo");
  ASSERT_TRUE(strip);
  EXPECT_TRUE(strip->isVisible());
  EXPECT_EQ(strip->size(), QSize(449, 32));
  EXPECT_LE(strip->x(), 25) << "at the left";
  EXPECT_LE(strip->geometry().bottom(), container->height() - 1);
  const auto sotto = [container](QWidget *control) { return control->mapTo(container, QPoint(0, control->height())).y(); };
  for (QWidget *sopra : std::initializer_list<QWidget *>{f.txtTotFattura, f.txtNote, f.chkSaldata})
    EXPECT_GE(strip->y(), sotto(sopra)) << sopra->objectName().toStdString() << " above the hint line";
  EXPECT_TRUE(strip->geometry().contains(f.panInfo->geometry()));
  EXPECT_EQ(container->childAt(f.panInfo->geometry().center()), f.panInfo);
}

// The exemption box is one of its line's inputs: ticking or clearing it, by a click, the
// space bar or code (a picker, an import), empties that line's amount and the five totals
// until they are computed again, as a typed change does; the other lines keep theirs. A
// load writes each stored line whole, its amount with it, whatever the boxes showed before.
TYPED_TEST_P(EditorTrentaVista, AChangedExemptBoxEmptiesItsLineAmountAndTheTotals) {
  auto &f = this->f;
  this->apri();
  const LineaTrenta &uno = f.linea(1), &due = f.linea(2);
  f.txtPercIva->setText("22");
  uno.txtQuant->setText("1");
  uno.txtPrezzo->setText("100");
  due.txtQuant->setText("1");
  due.txtPrezzo->setText("50");
  // The totals with line 1 exempt or not.
  const auto totaliCon = [](bool esente) {
    return esente ? QStringList{"50,00", "11,00", "61,00", "100,00", "161,00"}
                  : QStringList{"150,00", "33,00", "183,00", "0,00", "183,00"};
  };
  enum Modo { Clic, Spazio, Codice };
  const struct {
    const char *come;
    Modo modo;
    bool spuntata;  // before the change
  } casi[] = {
      {"a click ticks it", Clic, false},        {"a click clears it", Clic, true},
      {"the space bar ticks it", Spazio, false}, {"the space bar clears it", Spazio, true},
      {"code ticks it", Codice, false},          {"code clears it", Codice, true},
  };
  for (const auto &c : casi) {
    SCOPED_TRACE(c.come);
    uno.chkEs->setChecked(c.spuntata);
    drive::click(f.cmdCalcola);
    ASSERT_EQ(this->totali(), totaliCon(c.spuntata));
    ASSERT_EQ(uno.txtImporto->text(), "100,00");
    switch (c.modo) {
      case Clic: drive::click(uno.chkEs); break;
      case Spazio:
        drive::focus(uno.chkEs);
        drive::press(uno.chkEs, Qt::Key_Space);
        break;
      case Codice: uno.chkEs->setChecked(!c.spuntata); break;
    }
    EXPECT_EQ(uno.chkEs->isChecked(), !c.spuntata);
    EXPECT_EQ(uno.txtImporto->text(), "");
    EXPECT_EQ(this->totali(), QStringList({"", "", "", "", ""}));
    EXPECT_EQ(due.txtImporto->text(), "50,00") << "another line keeps its amount";
    drive::click(f.cmdCalcola);
    EXPECT_EQ(uno.txtImporto->text(), "100,00");
    EXPECT_EQ(this->totali(), totaliCon(!c.spuntata));
  }

  // Stored with line 1 exempt, loaded while the screen shows line 2's box ticked instead.
  this->compila();
  uno.chkEs->setChecked(true);
  due.chkEs->setChecked(false);
  drive::click(f.cmdSalva);
  ASSERT_EQ(this->schedeInArchivio(), 1);
  drive::click(f.cmdNuovo);
  due.chkEs->setChecked(true);
  drive::click(f.cmdPrimo);
  EXPECT_TRUE(uno.chkEs->isChecked());
  EXPECT_FALSE(due.chkEs->isChecked());
  EXPECT_EQ(uno.txtImporto->text(), "100,00");
  EXPECT_EQ(due.txtImporto->text(), "50,00");
  EXPECT_EQ(this->totali(), totaliCon(true));
}

REGISTER_TYPED_TEST_SUITE_P(EditorTrentaVista, ClosingWithAReadOnlySettingsFileWarnsAndCloses,
                            TheCommandBarHoldsTheFamilysWhiteGroupsEachWithItsCommands,
                            AChangedExemptBoxEmptiesItsLineAmountAndTheTotals);
