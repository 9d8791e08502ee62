#pragma once
// The cases every thirty-line editor passes alike, written once and run over each family:
// the settings file that cannot be written, a numbering start that is no number, the
// save's checks and its refusals, the date picker, the issuer's clear button, the check
// dialogs and the customer's province.
//
// A family is a traits struct:
//   Fixture, Editor              its EditorTrentaTest and its form
//   ini, sezioneNumerazione      its settings file and the section of its numbering start
//   inizioErrato                 a start that is no whole number
//   inizioNonValido(), impostazioniNonSalvate()   its warnings
//   numeroMancante, dataMancante the save's warnings for a missing number and date
//   calendario                   the date picker's caller tag
//   cancellaData, tastiCalendario  the key that empties the date, three keys that open the picker
// A test program runs the cases of its families by including this header once and writing
//   INSTANTIATE_TYPED_TEST_SUITE_P(Name, EditorTrentaCasi, Family);
#include <QDir>
#include <QFile>

#include "app/CheckDialogs.h"
#include "app/TfrmAvvio.h"
#include "app/TfrmCalendario.h"
#include "support/EditorTrentaFixture.h"

template <class Famiglia>
class EditorTrentaCasi : public Famiglia::Fixture {
protected:
  using Editor = typename Famiglia::Editor;
};

TYPED_TEST_SUITE_P(EditorTrentaCasi);

TYPED_TEST_P(EditorTrentaCasi, ClosingWithAReadOnlySettingsFileWarnsAndStillShowsTheMainMenu) {
  auto &f = this->f;
  this->imposta("Ditta Emittente", "Nome", "Old");
  this->apri();
  const ReadOnlyFile ini(this->programFile(TypeParam::ini));
  f.txtDitta->setText("New");
  f.close();
  ASSERT_EQ(this->messages.shown.size(), 1u);
  EXPECT_EQ(this->messages.shown[0].kind, MessageKind::Warning);
  EXPECT_EQ(this->messages.shown[0].text, TypeParam::impostazioniNonSalvate());
  EXPECT_TRUE(ini.unchanged());
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(forms().frmAvvio->isVisible());
}

TYPED_TEST_P(EditorTrentaCasi, NewWithAStartThatIsNoWholeNumberWarnsBeforeClearingAnything) {
  auto &f = this->f;
  this->apri();
  this->imposta(TypeParam::sezioneNumerazione, "Inizio", TypeParam::inizioErrato);
  f.txtCliente->setText("Bianchi");
  f.txtNumFatt->setText("4");
  drive::click(f.cmdNuovo);
  ASSERT_EQ(this->messages.shown.size(), 1u);
  EXPECT_EQ(this->messages.shown[0].kind, MessageKind::Warning);
  EXPECT_EQ(this->messages.shown[0].text, TypeParam::inizioNonValido().arg(TypeParam::inizioErrato));
  EXPECT_EQ(f.txtCliente->text(), "Bianchi");
  EXPECT_EQ(f.txtNumFatt->text(), "4");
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

// A number is never cut: the price left with thirteen characters stops the save by name.
TYPED_TEST_P(EditorTrentaCasi, APriceLongerThanItsFieldStopsTheSaveByName) {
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
  ASSERT_EQ(this->messages.shown.size(), 1u);
  EXPECT_EQ(this->messages.shown[0].text, QString::fromUtf8("Attenzione: il valore del campo \"Prezzo della linea 2\" "
                                                            "è troppo lungo per essere salvato in archivio."));
  EXPECT_TRUE(this->haFuoco(f.linea(2).txtPrezzo));
  EXPECT_FALSE(QFile::exists(this->archivio()));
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

REGISTER_TYPED_TEST_SUITE_P(EditorTrentaCasi, ClosingWithAReadOnlySettingsFileWarnsAndStillShowsTheMainMenu,
                            NewWithAStartThatIsNoWholeNumberWarnsBeforeClearingAnything,
                            SaveComputesFirstThenChecksInOrder, APriceLongerThanItsFieldStopsTheSaveByName,
                            ArchiveFailuresUseTheBoxOfTheirCommand, TheDateComesFromThePickerOrToday,
                            ClearingTheIssuerKeepsTheTermsAndTheRate,
                            TheCheckButtonsOpenTheirCheckWithTheTrimmedValue,
                            OnlyTheCustomerProvinceIsUpperCasedWhenLeft);
