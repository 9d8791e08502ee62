// Pickers that open on a key, typed into at a fast typist's speed through the window
// system: the keys that reach the field's window while the picker opens are not lost.
#include "common/Clock.h"
#include "dialogs/TfrmCalendario.h"
#include "einvoice/TfrmFattureXML.h"
#include "lists/CodeTablePicker.h"
#include "salesdocs/TfrmDDTBrevi.h"
#include "salesdocs/TfrmPreventivi.h"
#include "support/AppTest.h"
#include "support/FastTyping.h"
#include "tyres/TfrmDepositoPne.h"

namespace {

const QString kDataNonValida = QString::fromUtf8(
    "Attenzione: la data digitata non è valida.\n\r\n\r"
    "Digitare giorno, mese e anno (gg/mm/aaaa) di una data dal 01/01/1900 al 31/12/2099, "
    "oppure scegliere un giorno sul calendario.");

class PickerKeysTest : public AppTest {
protected:
  PickerKeysTest() { Clock::setForTests([] { return QDateTime(QDate(2027, 3, 5), QTime(9, 30)); }); }

  // The date fields of the callers, each on the page that shows it.
  std::vector<std::pair<const char *, Edit *>> dateFields() {
    return {{"quote", forms().frmPreventivi->campo("txtData")},
            {"invoice", forms().frmFattureXML->txtData},
            {"30-line transport document", forms().frmDDTBrevi->txtData},
            {"tyre deposit", forms().frmDepositoPne->txtDataSca}};
  }

  FastTyping typist;
};

// The date is written exactly as typed, however many keys came before the picker had the
// keyboard; Enter, typed where the keyboard is, writes it.
TEST_F(PickerKeysTest, ADateTypedAtSpeedIsWrittenWhole) {
  struct Caso {
    const char *keys;
    int early;  // keys after the first that reach the field's window while the picker opens
    const char *written;
  };
  const Caso casi[] = {{"15/04/2027", 1, "15/04/2027"}, {"15/04/2027", 4, "15/04/2027"},
                       {"1/5/2027", 2, "01/05/2027"},   {"1/5/2027", 7, "01/05/2027"},
                       {"31/12/2099", 9, "31/12/2099"}};
  for (const auto &[nome, campo] : dateFields()) {
    for (const Caso &caso : casi) {
      SCOPED_TRACE(std::string(nome) + " " + caso.keys + " " + std::to_string(caso.early));
      drive::focus(campo);
      campo->setText("01/02/2025");
      QString shown;
      typist.type(campo, QString::fromLatin1(caso.keys), caso.early, [&](Form &picker) {
        shown = static_cast<TfrmCalendario &>(picker).lblDigitata->text();
        FastTyping::pressWhereTheKeyboardIs(Qt::Key_Return);
      });
      EXPECT_TRUE(typist.keyboardStayedOnField);
      EXPECT_EQ(shown, QString::fromLatin1(caso.keys));
      EXPECT_EQ(campo->text(), QString::fromLatin1(caso.written));
    }
  }
  EXPECT_TRUE(messages.shown.empty());
}

// Esc closes the picker and writes nothing, whatever was typed; after the warning on a
// text that is not a date, the next character starts a new text.
TEST_F(PickerKeysTest, EscWritesNothingAndAWarningStartsANewText) {
  Edit *campo = forms().frmPreventivi->campo("txtData");
  drive::focus(campo);  // the editor shown first: showing it empties its fields
  campo->setText("01/02/2025");
  bool closed = false;
  typist.type(campo, "15/04/2027", 3, [&](Form &picker) {
    FastTyping::pressWhereTheKeyboardIs(Qt::Key_Escape);
    closed = !picker.isVisible();
  });
  EXPECT_TRUE(closed);
  EXPECT_EQ(campo->text(), "01/02/2025");
  EXPECT_TRUE(messages.shown.empty());

  QString shown;
  typist.type(campo, "31/02/2027", 3, [&](Form &picker) {
    FastTyping::pressWhereTheKeyboardIs(Qt::Key_Return);
    EXPECT_TRUE(picker.isVisible());
    FastTyping::typeWhereTheKeyboardIs("1/3/2027");
    shown = static_cast<TfrmCalendario &>(picker).lblDigitata->text();
    FastTyping::pressWhereTheKeyboardIs(Qt::Key_Return);
  });
  EXPECT_EQ(shown, "1/3/2027");
  EXPECT_EQ(campo->text(), "01/03/2027");
  EXPECT_EQ(shownTexts(), std::vector<QString>{kDataNonValida});
}

// The code-table and nature pickers open on a key the same way: the keys typed after it
// reach their find field, in order, those that came before the picker had the keyboard
// included.
TEST_F(PickerKeysTest, TheCodeTablePickersTakeEveryKeyTypedAfterTheFirst) {
  TfrmPreventivi &preventivo = *forms().frmPreventivi;
  drive::activate(&preventivo);
  preventivo.btnBeniClick();
  const std::pair<const char *, Edit *> campi[] = {
      {"document type", forms().frmFattureXML->findChild<Edit *>("txtTipoDocumento")},
      {"nature", preventivo.linea(1).txtEsenz},
  };
  for (const auto &[nome, campo] : campi) {
    SCOPED_TRACE(nome);
    ASSERT_NE(campo, nullptr);
    QString found;
    typist.type(campo, "esenti", 3, [&](Form &picker) {
      found = static_cast<CodeTablePicker &>(picker).txtTrova->text();
      picker.close();
    });
    EXPECT_TRUE(typist.keyboardStayedOnField);
    EXPECT_EQ(found, "senti");
  }
}

}  // namespace
