// The check dialogs of tax code, VAT number, card number and IBAN, and the editors'
// buttons that open them, driven as a person would.
#include <memory>

#include "dialogs/CheckDialogs.h"
#include "support/AppTest.h"
#include "ui/Layout.h"

namespace {

// These are the exact texts the dialogs show. expectBox and shownTexts compare whole strings, so
// any change to a dialog's wording, accents or line breaks must be made here too.
const QString kLunghezzaCodFisc = "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.";
const QString kCodFiscValido = QString::fromUtf8("Il codice fiscale digitato è VALIDO.");
const QString kCodFiscErrato = QString::fromUtf8("Attenzione: il codice fiscale digitato è ERRATO.");
const QString kLunghezzaPartitaIva = "Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.";
// This message stops mid-sentence. Each case appends the office's town and a full stop, or only
// the full stop when that office has no town, as in the "office 103" and "office 000" cases.
const QString kPartitaIvaValida =
    "Il numero di partita IVA digitato risulta VALIDO.\r\n\r\nE' stato rilasciato dall'Ufficio IVA del Comune di ";
// Its two sentences are joined by a pair of \r\n, and the comparison keeps every one of those
// characters.
const QString kPartitaIvaErrata = QString::fromUtf8(
    "Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
    "Non è quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha rilasciato.");
const QString kCartaVuota =
    "Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo.";
const QString kCartaErrata = QString::fromUtf8(
    "Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
    "Non è quindi possibile fornire informazioni relative al tipo di carta di credito.");
const QString kLunghezzaIban = "Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.";
const QString kIbanValido = QString::fromUtf8("L'IBAN digitato è VALIDO.");
const QString kIbanErrato = QString::fromUtf8("Attenzione: l'IBAN digitato è ERRATO!");

// Builds the valid-card message with the number as typed. The type sentence is added only when
// tipo is not empty. For example, cartaValida("4111111111111111", "Visa") adds "\r\n\r\nLa carta
// di credito è del tipo Visa.", while a call without a type returns only the first sentence.
QString cartaValida(const QString &numero, const QString &tipo = QString()) {
  QString text = "Il numero di carta di credito " + numero + " risulta valido.";
  if (!tipo.isEmpty()) text += QString::fromUtf8("\r\n\r\nLa carta di credito è del tipo ") + tipo + '.';
  return text;
}

// Selects which of the four check dialogs crea builds, so one table of cases can drive all of
// them.
enum class Dialogo { CodFisc, PartitaIva, Carta, Iban };

// Returns the dialog through its CheckDialog base, through which the tests reach lblTitolo,
// valueField, btnControlla and btnChiudi for every kind. The return after the switch is reached
// only for a value outside the four enumerators, and then yields null.
std::unique_ptr<CheckDialog> crea(Dialogo dialogo) {
  switch (dialogo) {
    case Dialogo::CodFisc: return std::make_unique<TfrmCodFisc>();
    case Dialogo::PartitaIva: return std::make_unique<TfrmPartitaIva>();
    case Dialogo::Carta: return std::make_unique<TfrmCarta>();
    case Dialogo::Iban: return std::make_unique<TfrmIban>();
  }
  return nullptr;
}

class CheckDialogsTest : public AppTest {
protected:
  // Builds a new dialog and activates it. The returned pointer owns the dialog, so each loop pass
  // below works on a fresh one and destroys it at the end of the pass.
  std::unique_ptr<CheckDialog> apri(Dialogo dialogo) {
    auto dialog = crea(dialogo);
    drive::activate(dialog.get());
    return dialog;
  }
  // Requires exactly one box since the last clear, so loops must clear messages.shown before each
  // check. A failed ASSERT here leaves only this helper, not the calling test.
  void expectBox(MessageKind kind, const QString &text) {
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, kind);
    EXPECT_EQ(messages.shown[0].text, text);
  }
};

// Each dialog's caption (with its leading blank), title line, field name and button texts, and its
// state just after showing.
TEST_F(CheckDialogsTest, CaptionsTitlesAndFields) {
  struct Case {
    Dialogo dialogo;
    const char *caption, *title, *field;
  };
  const Case cases[] = {
      {Dialogo::CodFisc, " Controllo codice fiscale", "Immettere il codice fiscale e premere il pulsante di controllo.",
       "txtCodFisc"},
      {Dialogo::PartitaIva, " Controllo partita IVA",
       "Immettere il numero di partita IVA e premere il pulsante di controllo.", "txtPartitaIva"},
      {Dialogo::Carta, " Controllo carta di credito",
       "Immettere il numero di carta di credito e premere il pulsante di controllo.", "txtNumero"},
      {Dialogo::Iban, " Controllo IBAN", "Immettere l'IBAN e premere il pulsante di controllo.", "txtIban"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.field);
    auto dialog = apri(c.dialogo);
    EXPECT_EQ(dialog->windowTitle(), c.caption);
    EXPECT_EQ(dialog->lblTitolo->text(), c.title);
    EXPECT_EQ(dialog->valueField()->objectName(), c.field);
    EXPECT_EQ(dialog->btnControlla->text(), "Controlla");
    EXPECT_EQ(dialog->btnChiudi->text(), "Chiudi");
    EXPECT_TRUE(dialog->valueField()->hasFocus()) << "showing puts the focus into the field";
    EXPECT_TRUE(messages.shown.empty()) << "showing does not check";
  }
}

// Each case types into the field, checks what the field then holds, presses "Controlla" and checks
// the single box shown. The field column shows the typing filters: tax codes and IBANs are
// upper-cased and capped in length, and VAT numbers keep only digits, at most 11. In these cases
// only a length or empty-field message leaves the dialog open, with the focus back in the field.
TEST_F(CheckDialogsTest, TypedValueCheckedWithControlla) {
  struct Case {
    Dialogo dialogo;
    QString typed;
    QString shown;  // the field after typing
    MessageKind kind;
    QString text;
    bool staysOpen;
  };
  // These short names keep the rows of the case table narrow.
  const auto W = MessageKind::Warning, I = MessageKind::Information;
  const Case cases[] = {
      {Dialogo::CodFisc, "rssmra85t10a562s", "RSSMRA85T10A562S", I, kCodFiscValido, false},
      {Dialogo::CodFisc, "RSSMRA85T10A562T", "RSSMRA85T10A562T", W, kCodFiscErrato, false},
      {Dialogo::CodFisc, "RSSMRA85T10A562", "RSSMRA85T10A562", W, kLunghezzaCodFisc, true},
      {Dialogo::CodFisc, "", "", W, kLunghezzaCodFisc, true},
      {Dialogo::CodFisc, "RSSMRA85T10A562SXY", "RSSMRA85T10A562S", I, kCodFiscValido, false},  // 16 at most
      {Dialogo::CodFisc, "RSSMRA85T10A5-2S", "RSSMRA85T10A5-2S", W, kCodFiscErrato, false},
      {Dialogo::PartitaIva, "00743110157", "00743110157", I, kPartitaIvaValida + "Milano 1.", false},
      {Dialogo::PartitaIva, "00000000018", "00000000018", I, kPartitaIvaValida + "Torino.", false},
      {Dialogo::PartitaIva, "12345671031", "12345671031", I, kPartitaIvaValida + ".", false},  // office 103
      {Dialogo::PartitaIva, "12345670009", "12345670009", I, kPartitaIvaValida + ".", false},  // office 000
      {Dialogo::PartitaIva, "12345671213", "12345671213", I, kPartitaIvaValida + "Napoli 2.", false},
      {Dialogo::PartitaIva, "00743110158", "00743110158", W, kPartitaIvaErrata, false},
      {Dialogo::PartitaIva, "0074a3110-15 7", "00743110157", I, kPartitaIvaValida + "Milano 1.", false},
      {Dialogo::PartitaIva, "007431101579", "00743110157", I, kPartitaIvaValida + "Milano 1.", false},
      {Dialogo::PartitaIva, "0074311015", "0074311015", W, kLunghezzaPartitaIva, true},
      {Dialogo::Carta, "4111111111111111", "4111111111111111", I, cartaValida("4111111111111111", "Visa"), false},
      {Dialogo::Carta, "4111111111111112", "4111111111111112", W, kCartaErrata, false},
      {Dialogo::Carta, "378282246310005", "378282246310005", I, cartaValida("378282246310005", "American Express"),
       false},
      {Dialogo::Carta, "36227206271667", "36227206271667", I,
       cartaValida("36227206271667", "Diner's Club / Carte Blanche"), false},
      {Dialogo::Carta, "3530111333300000", "3530111333300000", I, cartaValida("3530111333300000", "JCB"), false},
      {Dialogo::Carta, "5555555555554444", "5555555555554444", I, cartaValida("5555555555554444", "MasterCard"),
       false},
      {Dialogo::Carta, "6011111111111117", "6011111111111117", I, cartaValida("6011111111111117", "Discover"),
       false},
      // Valid numbers whose first digits name no type are still reported valid.
      {Dialogo::Carta, "2223003122003222", "2223003122003222", I, cartaValida("2223003122003222"), false},
      {Dialogo::Carta, "3200000000000002", "3200000000000002", I, cartaValida("3200000000000002"), false},
      {Dialogo::Carta, "7000000000000005", "7000000000000005", I, cartaValida("7000000000000005"), false},
      {Dialogo::Carta, "4111111111111111111512345", "4111111111111111111512345", I,
       cartaValida("4111111111111111111512345", "Visa"), false},
      {Dialogo::Carta, "", "", W, kCartaVuota, true},
      {Dialogo::Iban, "it60x0542811101000000123456", "IT60X0542811101000000123456", I, kIbanValido, false},
      {Dialogo::Iban, "IT60X0542811101000000123465", "IT60X0542811101000000123465", W, kIbanErrato, false},
      {Dialogo::Iban, "IT60X054281110100000012345", "IT60X054281110100000012345", W, kLunghezzaIban, true},
      {Dialogo::Iban, "IT60X05428111010000001234567", "IT60X0542811101000000123456", I, kIbanValido, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    // Cleared on each pass because expectBox demands exactly one box.
    messages.shown.clear();
    auto dialog = apri(c.dialogo);
    drive::type(dialog->valueField(), c.typed);
    // The streamed text puts the field's actual content into the failure output.
    EXPECT_EQ(dialog->valueField()->text(), c.shown) << dialog->valueField()->text().toStdString();
    drive::click(dialog->btnControlla);
    expectBox(c.kind, c.text);
    EXPECT_EQ(dialog->isVisible(), c.staysOpen);
    if (c.staysOpen) {
      EXPECT_TRUE(dialog->valueField()->hasFocus());
    }
  }
}

// Enter in the field moves to "Controlla", a second Enter presses it.
TEST_F(CheckDialogsTest, EnterTwiceChecks) {
  auto dialog = apri(Dialogo::Iban);
  drive::type(dialog->valueField(), "IT60X0542811101000000123456");
  drive::press(dialog->valueField(), Qt::Key_Return);
  EXPECT_TRUE(dialog->btnControlla->hasFocus());
  EXPECT_TRUE(messages.shown.empty());
  // The button now holds the focus, so the second Enter goes to it. The check then runs and, with
  // a valid IBAN, closes the dialog.
  drive::press(dialog->btnControlla, Qt::Key_Return);
  expectBox(MessageKind::Information, kIbanValido);
  EXPECT_FALSE(dialog->isVisible());
}

TEST_F(CheckDialogsTest, ChiudiClosesWithoutChecking) {
  auto dialog = apri(Dialogo::CodFisc);
  drive::type(dialog->valueField(), "RSSMRA85T10A562T");
  drive::click(dialog->btnChiudi);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CheckDialogsTest, VatNumberWithALetterCannotBePastedAndIsWrong) {
  auto dialog = apri(Dialogo::PartitaIva);
  drive::paste(dialog->valueField(), "0074311015A");
  EXPECT_EQ(dialog->valueField()->text(), "") << "digits only: a paste holding a letter is refused";
  // setText skips the typing filter, so the letter reaches the check itself. The value has 11
  // characters, so the check gives the wrong-number message, not the length message.
  dialog->valueField()->setText("0074311015A");  // as an editor's field may hand it over
  drive::click(dialog->btnControlla);
  expectBox(MessageKind::Warning, kPartitaIvaErrata);
}

TEST_F(CheckDialogsTest, LengthMessageLetsTheUserCorrectTheValue) {
  auto dialog = apri(Dialogo::CodFisc);
  // One character short, so the first "Controlla" gives the length message and leaves the dialog
  // open with its text kept. Typing the missing "S" completes the code, and shownTexts lists both
  // boxes in order.
  drive::type(dialog->valueField(), "RSSMRA85T10A562");
  drive::click(dialog->btnControlla);
  ASSERT_TRUE(dialog->isVisible());
  drive::type(dialog->valueField(), "S");
  drive::click(dialog->btnControlla);
  EXPECT_EQ(shownTexts(), (std::vector<QString>{kLunghezzaCodFisc, kCodFiscValido}));
  EXPECT_FALSE(dialog->isVisible());
}

// A small editor with a tax-code field and the buttons every editor has.
class Editor : public Form {
public:
  // Each button passes the editor as parent and the field's text as it stands to its check
  // function. The trimming seen in the tests below happens after that call.
  Editor() {
    txtCodFisc = place(new Edit(this), "txtCodFisc", {10, 10, 200, 30});
    txtPartitaIva = place(new Edit(this), "txtPartitaIva", {10, 50, 200, 30});
    txtCarta = place(new Edit(this), "txtCarta", {10, 90, 200, 30});
    txtIban = place(new Edit(this), "txtIban", {10, 130, 200, 30});
    btnCodFisc = place(new Button("CF", this), "btnCodFisc", {220, 10, 40, 30});
    btnPartitaIva = place(new Button("IVA", this), "btnPartitaIva", {220, 50, 40, 30});
    btnCarta = place(new Button("Carta", this), "btnCarta", {220, 90, 40, 30});
    btnIban = place(new Button("IBAN", this), "btnIban", {220, 130, 40, 30});
    connect(btnCodFisc, &QPushButton::clicked, this, [this] { ControllaCodiceFiscale(this, txtCodFisc->text()); });
    connect(btnPartitaIva, &QPushButton::clicked, this,
            [this] { ControllaPartitaIva(this, txtPartitaIva->text()); });
    connect(btnCarta, &QPushButton::clicked, this, [this] { ControllaCarta(this, txtCarta->text()); });
    connect(btnIban, &QPushButton::clicked, this, [this] { ControllaIban(this, txtIban->text()); });
  }
  Edit *txtCodFisc, *txtPartitaIva, *txtCarta, *txtIban;
  Button *btnCodFisc, *btnPartitaIva, *btnCarta, *btnIban;
};

// Replays the editor's buttons through scripted dialogs and collects, in opening order, the value
// each dialog received.
class CheckButtonsTest : public CheckDialogsTest {
protected:
  // Records the dialog each opening shows and what its field holds, and presses
  // "Controlla" in it.
  void playEveryDialog() {
    // The same script is registered for all four dialog classes, so whichever dialog a button
    // opens is recorded and checked alike. The scripts must be registered before the first click,
    // which is why each test calls playEveryDialog first.
    const auto play = [this](CheckDialog &dialog) {
      EXPECT_EQ(dialog.parentWidget(), &editor);
      EXPECT_TRUE(dialog.isVisible());
      received.push_back(dialog.valueField()->text());
      drive::click(dialog.btnControlla);
    };
    modal.script<TfrmCodFisc>(play);
    modal.script<TfrmPartitaIva>(play);
    modal.script<TfrmCarta>(play);
    modal.script<TfrmIban>(play);
  }
  Editor editor;
  std::vector<QString> received;
};

// In these cases the tax-code button chooses its dialog by content. A trimmed text made only of
// digits goes to the VAT check, and anything else, including an empty text or digits with an inner
// blank, goes to the tax-code check. For example, " 00743110157 " reaches the VAT dialog as
// "00743110157", while "123 45" reaches the tax-code dialog unchanged and gets its length message.
TEST_F(CheckButtonsTest, TaxCodeButtonOpensTheVatCheckForDigitsOnly) {
  struct Case {
    QString field;
    const char *dialog;
    QString received;
    QString message;
  };
  const Case cases[] = {
      {" 00743110157 ", "TfrmPartitaIva", "00743110157", kPartitaIvaValida + "Milano 1."},
      {"12345", "TfrmPartitaIva", "12345", kLunghezzaPartitaIva},
      // Written by the caller as it is: the check upper-cases it.
      {" rssmra85t10a562s", "TfrmCodFisc", "rssmra85t10a562s", kCodFiscValido},
      {"", "TfrmCodFisc", "", kLunghezzaCodFisc},
      {"123 45", "TfrmCodFisc", "123 45", kLunghezzaCodFisc},
  };
  playEveryDialog();
  drive::activate(&editor);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.field.toStdString());
    // Everything is cleared per case, because each click must show exactly one dialog, record one
    // value and show one message.
    modal.shownClasses.clear();
    received.clear();
    messages.shown.clear();
    editor.txtCodFisc->setText(c.field);
    drive::click(editor.btnCodFisc);
    EXPECT_EQ(modal.shownClasses, std::vector<QString>{c.dialog});
    EXPECT_EQ(received, std::vector<QString>{c.received});
    EXPECT_EQ(shownTexts(), std::vector<QString>{c.message});
    EXPECT_EQ(editor.txtCodFisc->text(), c.field) << "nothing is written back";
  }
}

// These three buttons do not route by content. A text shaped like a tax code still goes to the VAT
// check and is reported wrong, and the card and IBAN fields arrive trimmed at both ends but keep
// their inner blanks.
TEST_F(CheckButtonsTest, OtherButtonsAlwaysOpenTheirOwnDialog) {
  playEveryDialog();
  drive::activate(&editor);
  editor.txtPartitaIva->setText("RSSMRA85T10");
  editor.txtCarta->setText(" 4111111111111111 ");
  editor.txtIban->setText("GB82 WEST 1234 5698 7654 32  ");  // 27 characters once trimmed
  drive::click(editor.btnPartitaIva);
  drive::click(editor.btnCarta);
  drive::click(editor.btnIban);
  // The dialogs appear in click order, because each scripted dialog is answered and closed before
  // the next click.
  EXPECT_EQ(modal.shownClasses, (std::vector<QString>{"TfrmPartitaIva", "TfrmCarta", "TfrmIban"}));
  EXPECT_EQ(received,
            (std::vector<QString>{"RSSMRA85T10", "4111111111111111", "GB82 WEST 1234 5698 7654 32"}));
  // The blanks of the IBAN are dropped before the remainder; its country is not tested.
  EXPECT_EQ(shownTexts(),
            (std::vector<QString>{kPartitaIvaErrata, cartaValida("4111111111111111", "Visa"), kIbanValido}));
}

}  // namespace
