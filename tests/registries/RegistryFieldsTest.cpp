// The fields of the three editors: the required fields of Salva in their order, the
// Enter chains, the entry rules where the editors differ, and the combo lists.
#include <QFile>

#include "RegistryFixtures.h"
#include "common/Province.h"
#include "registries/TfrmClienti.h"
#include "registries/TfrmFlotta.h"
#include "registries/TfrmFornitori.h"
#include "support/AppTest.h"
#include "ui/FocusRect.h"

namespace {

// Fixture whose helpers reach an editor's controls by object name, so each case below can be
// written as a table of names and texts.
class FieldsTest : public AppTest {
protected:
  // Finds the named child widget anywhere under the editor. A missing name records a non-fatal
  // failure that carries the name, and the null pointer is still returned to the caller.
  static QWidget *control(RegistryEditor *editor, const QString &name) {
    auto *found = editor->findChild<QWidget *>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
  }
  // Reads the control's text through the editor's own reader, so fields and combo edits are
  // compared the same way.
  static QString text(RegistryEditor *editor, const QString &name) {
    return RegistryEditor::testoDi(control(editor, name));
  }
  // Sets the text through whichever of the two casts matches. A control of any other type is left
  // untouched, with no failure.
  static void setText(RegistryEditor *editor, const QString &name, const QString &value) {
    QWidget *field = control(editor, name);
    if (auto *edit = qobject_cast<Edit *>(field)) edit->setText(value);
    if (auto *combo = qobject_cast<ComboEdit *>(field)) combo->setText(value);
  }
};

// Builds the expected warning: the fixed prefix, the description of the missing field and a
// closing full stop. It is compared exactly with what Salva shows.
QString Avviso(const char *what) {
  return QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare ") + QString::fromUtf8(what) + ".";
}

// Salva checks the required fields in order on their trimmed text; the first empty one
// gets its warning and the focus, and nothing is opened or written.
TEST_F(FieldsTest, SalvaNamesTheFirstMissingRequiredFieldAndFocusesIt) {
  // One Salva case: the editor, the archive that must stay absent, the fields the test fills, the
  // single expected warning and the control that must end up with the focus.
  struct Case {
    RegistryEditor *editor;
    const char *archive;
    std::vector<std::pair<const char *, const char *>> filled;
    QString warning;
    const char *focus;
  };
  // The fleet cases show the order of checks. All four fields blank names the vehicle type. Type
  // alone names the make. Type, make and plate name the model, so the model is checked before the
  // plate. The supplier case shows that filled fields other than the company name do not satisfy
  // it.
  const Case cases[] = {
      {forms().frmClienti, ArchivioClienti, {{"txtCognome", "   "}, {"txtNome", "Mario"}}, Avviso("il cognome del cliente"),
       "txtCognome"},
      {forms().frmClienti, ArchivioClienti, {{"txtCognome", "Rossi"}, {"txtNome", " "}}, Avviso("il nome del cliente"),
       "txtNome"},
      {forms().frmFornitori,
       ArchivioFornitori,
       {{"txtDitta", "  "}, {"txtTitolare", "Bianchi"}, {"txtNote", "tutto il resto"}, {"txtPartitaIva", "123"}},
       Avviso("la denominazione della Ditta fornitrice"),
       "txtDitta"},
      {forms().frmFlotta,
       ArchivioFlotta,
       {{"txtVeicolo", " "}, {"txtMarca", " "}, {"txtModello", " "}, {"txtTarga", " "}},
       Avviso("il tipo di veicolo"),
       "txtVeicolo"},
      {forms().frmFlotta, ArchivioFlotta, {{"txtVeicolo", "Autovettura"}}, Avviso("la marca del veicolo"), "txtMarca"},
      {forms().frmFlotta,
       ArchivioFlotta,
       {{"txtVeicolo", "Autovettura"}, {"txtMarca", "Fiat"}, {"txtTarga", "AB123CD"}},
       Avviso("il modello del veicolo"),
       "txtModello"},
      {forms().frmFlotta,
       ArchivioFlotta,
       {{"txtVeicolo", "Autovettura"}, {"txtMarca", "Fiat"}, {"txtModello", "Panda"}},
       Avviso("la targa del veicolo"),
       "txtTarga"},
  };
  // Each case reactivates and then closes its editor, so the next case starts from a fresh
  // activation.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.warning.toStdString());
    drive::activate(c.editor);
    // Only the listed fields are set by the test; every other field keeps what activation left in
    // it.
    for (const auto &[name, value] : c.filled) setText(c.editor, name, value);
    // Messages from activating and filling are dropped, so the single-element comparison sees only
    // what the click on Salva produced.
    messages.shown.clear();
    drive::click(c.editor->cmdSalva);
    EXPECT_EQ(shownTexts(), std::vector<QString>{c.warning});
    EXPECT_EQ(messages.shown.at(0).kind, MessageKind::Warning);
    EXPECT_EQ(c.editor->focusWidget(), control(c.editor, c.focus));
    // The archive file still being absent shows that the check runs before the archive is opened.
    EXPECT_FALSE(QFile::exists(programFile(c.archive))) << "nothing is opened";
    c.editor->close();
  }
}

// The company name is the supplier's only required field. With it alone Salva writes the first
// card: the position label shows 1 and the archive holds exactly one record of TFornitore::Size
// bytes.
TEST_F(FieldsTest, ASupplierWithOnlyItsCompanyNameIsSaved) {
  TfrmFornitori &editor = *forms().frmFornitori;
  drive::activate(&editor);
  editor.txtDitta->setText("Ricambi Srl");
  drive::click(editor.cmdSalva);
  EXPECT_EQ(editor.lblPosizione->text(), "1");
  EXPECT_EQ(QFileInfo(programFile(ArchivioFornitori)).size(), TFornitore::Size);
}

// Enter from the first field walks the whole chain back to it, skipping the check box.
TEST_F(FieldsTest, EnterWalksEachEditorsChainAndClosesTheLoop) {
  // Each chain starts with the field focused after activation and ends with that same field again.
  // A chain of n names therefore needs n-1 Enter presses.
  const struct {
    RegistryEditor *editor;
    QStringList chain;
  } editors[] = {
      {forms().frmClienti,
       {"txtCognome", "txtNome", "txtDitta", "txtSesso", "txtRecapito", "txtIndirizzoRes", "txtProvRes",
        "txtComuneRes", "txtCapRes", "txtDataNasc", "txtComuneNasc", "txtProvNasc", "txtTelCasa", "txtTelUff",
        "txtTelCel", "txtPec", "txtEmail", "txtCodFisc", "txtCarta", "txtScadeCarta", "txtPartitaIva", "txtIban",
        "txtVeicolo", "txtMarca", "txtColore", "txtImmatricolazione", "txtAlimentazione", "txtTarga",
        "txtQuestioni", "txtNote", "txtCodiceDest", "txtCognome"}},
      {forms().frmFornitori,
       {"txtDitta", "txtTitolare", "txtRecapito", "txtIndirizzoRes", "txtProvRes", "txtComuneRes", "txtCapRes",
        "txtPagamento", "txtTelCasa", "txtTelUff", "txtTelCel", "txtFax", "txtEmail", "txtCodFisc", "txtCarta",
        "txtScadeCarta", "txtPartitaIva", "txtIban", "txtArticoli", "txtOfferte", "txtOrdine", "txtQuestioni",
        "txtNote", "txtDitta"}},
      {forms().frmFlotta,
       {"txtVeicolo", "txtMarca", "txtModello", "txtColore", "txtAlimentazione", "txtTarga", "txtImpianti",
        "txtTelaio", "txtImmatricolazione", "txtCilindrata", "txtCavalli", "txtDataAcq", "txtPrezzoAcq",
        "txtTelepass", "txtPosti", "txtPeso", "txtViacard", "txtLitro", "txtUso", "txtPneumatici", "txtAssi",
        "txtAmbientale", "txtOfficina", "txtCompagnia", "txtIncidenti", "txtStato", "txtConducente", "txtCodFisc",
        "txtRecapito", "txtNote", "txtVeicolo"}},
  };
  for (const auto &entry : editors) {
    SCOPED_TRACE(entry.editor->objectName().toStdString());
    drive::activate(entry.editor);
    // The first entry comes from the focus after activation, so the chain also checks which field
    // the editor opens on.
    QStringList visited{entry.editor->focusWidget()->objectName()};
    // Starting from 1 gives chain.size()-1 presses. For the fleet that is 31 names and 30 presses,
    // and the last press must land back on txtVeicolo.
    for (int step = 1; step < entry.chain.size(); ++step) {
      drive::press(entry.editor->focusWidget(), Qt::Key_Return);
      visited << entry.editor->focusWidget()->objectName();
    }
    EXPECT_EQ(visited, entry.chain);
    entry.editor->close();
  }
}

// Typing into fields: the editors' filters, case rules and capacities where they differ.
TEST_F(FieldsTest, TypedTextFollowsEachFieldsRules) {
  // Each case types a string key by key and states what the field then holds. Customer CAP
  // "2010a0099" keeps its digits "20100099" and is cut to 5 characters, giving "20100". The
  // supplier CAP keeps everything. In the fleet make, "Citroën & C°" loses ë, & and ° but keeps
  // both blanks around the &, giving "Citron  C". Fleet colour and supplier company keep those
  // characters.
  const struct {
    RegistryEditor *editor;
    const char *field;
    QString typed;
    QString shown;
  } cases[] = {
      {forms().frmClienti, "txtCognome", "D'Ann&a/", "D'Anna"},
      {forms().frmClienti, "txtSesso", "m", "M"},
      {forms().frmClienti, "txtCapRes", "2010a0099", "20100"},
      {forms().frmClienti, "txtCodiceDest", QString::fromUtf8("ab°c<d1"), QString::fromUtf8("AB°CD1")},
      {forms().frmClienti, "txtEmail", " Mario. Rossi@Posta.it ", "Mario.Rossi@Posta.it"},
      {forms().frmClienti, "txtProvNasc", "m i", "MI"},
      {forms().frmFornitori, "txtCapRes", "ab 1x", "ab 1x"},
      {forms().frmFornitori, "txtCarta", "4111-1111 a", "41111111"},
      {forms().frmFornitori, "txtDitta", "Rossi & Figli <srl>", "Rossi & Figli <srl>"},
      {forms().frmFornitori, "txtProvRes", "rm ", "RM"},
      {forms().frmFlotta, "txtTarga", "ab 123 ", "AB123"},
      {forms().frmFlotta, "txtMarca", QString::fromUtf8("Citroën & C°"), "Citron  C"},
      {forms().frmFlotta, "txtColore", QString::fromUtf8("Blu & grigio°"), QString::fromUtf8("Blu & grigio°")},
      {forms().frmFlotta, "txtLitro", "12,5 km", "125"},
      {forms().frmFlotta, "txtCodFisc", "rss mra ", "RSSMRA"},
  };
  // Each case activates its editor and gives the field the focus before typing, so the field's own
  // key handling applies to every character.
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.field) + ": " + c.typed.toStdString());
    drive::activate(c.editor);
    QWidget *field = control(c.editor, c.field);
    drive::focus(field);
    drive::type(field, c.typed);
    EXPECT_EQ(text(c.editor, c.field), c.shown);
    c.editor->close();
  }
}

// Key and paste filters admit digits only, but text set directly bypasses them. Leaving the field
// then turns non-digit content into "0", while an empty field stays empty.
TEST_F(FieldsTest, KmPerLitreBecomesZeroWhenItHoldsMoreThanDigits) {
  TfrmFlotta &editor = *forms().frmFlotta;
  drive::activate(&editor);
  drive::focus(editor.txtLitro);
  // The whole paste is refused, not reduced to its digits: the field stays empty instead of
  // becoming "125".
  drive::paste(editor.txtLitro, "12,5");
  EXPECT_EQ(editor.txtLitro->text(), "") << "digits only: a paste holding a comma is refused";
  editor.txtLitro->setText("12,5");  // as a stored card may hold it
  // Moving the focus away from txtLitro is what triggers the check on its content.
  drive::focus(editor.txtUso);
  EXPECT_EQ(editor.txtLitro->text(), "0");

  editor.txtLitro->setText("");
  drive::focus(editor.txtLitro);
  drive::focus(editor.txtUso);
  EXPECT_EQ(editor.txtLitro->text(), "") << "an empty field stays empty";
}

// The focused field's rectangle is shown and the previous one is hidden when the focus moves. The
// rectangles are found by their "eff" names.
TEST_F(FieldsTest, EveryEntryFieldShowsItsFocusRectangle) {
  TfrmClienti &editor = *forms().frmClienti;
  drive::activate(&editor);
  drive::focus(editor.txtProvRes);
  auto *rect = editor.findChild<FocusRect *>("effProvRes");
  ASSERT_NE(rect, nullptr);
  EXPECT_TRUE(rect->isVisible());
  drive::focus(editor.txtColore);
  EXPECT_FALSE(rect->isVisible());
  EXPECT_TRUE(editor.findChild<FocusRect *>("effColore")->isVisible());
  // The counts 31, 23 and 30 equal the distinct field names of each editor's Enter chain in the
  // test above.
  EXPECT_EQ(editor.findChildren<FocusRect *>().size(), 31);
  EXPECT_EQ(forms().frmFornitori->findChildren<FocusRect *>().size(), 23);
  EXPECT_EQ(forms().frmFlotta->findChildren<FocusRect *>().size(), 30);
}

// Combo rows are 0-based. The province list runs from "AG" to "VV" in 112 entries, and row 85
// holds "RM".
TEST_F(FieldsTest, CombosOfferTheirListsAndResetTheirSelectionAsEachEditorDoes) {
  EXPECT_EQ(SigleProvince().size(), 112);
  EXPECT_EQ(SigleProvince().front(), "AG");
  EXPECT_EQ(SigleProvince().back(), "VV");
  const struct {
    ComboEdit *combo;
    int items;
    int row;
    QString chosen;
  } lists[] = {
      {forms().frmClienti->txtProvRes, 112, 85, "RM"},
      {forms().frmClienti->txtProvNasc, 112, 56, "MI"},
      {forms().frmFornitori->txtProvRes, 112, 67, "PA"},
      {forms().frmFlotta->txtVeicolo, 19, 18, "Yacht"},
      {forms().frmFlotta->txtAlimentazione, 6, 2, QString::fromUtf8("Elettricità")},
      {forms().frmFlotta->txtStato, 6, 5, "Da rottamare"},
  };
  // Each combo is checked in its own activated window, which is closed afterwards so the next
  // combo's window starts fresh.
  for (const auto &list : lists) {
    SCOPED_TRACE(list.combo->objectName().toStdString());
    drive::activate(list.combo->window());
    EXPECT_EQ(list.combo->count(), list.items);
    drive::choose(list.combo, list.row);
    EXPECT_EQ(list.combo->text(), list.chosen);
    list.combo->window()->close();
  }

  // The customer's combos reset their selection when entered, the supplier's does not;
  // Nuovo resets every list; showing the fleet and supplier editors resets theirs.
  TfrmClienti &clienti = *forms().frmClienti;
  drive::activate(&clienti);
  drive::choose(clienti.txtProvRes, 10);
  drive::focus(clienti.txtCognome);
  drive::focus(clienti.txtProvRes);
  // The customer combo, entered again after choosing row 10, loses its selection (index -1) but
  // keeps the text "BG". Entering clears only the selection.
  EXPECT_EQ(clienti.txtProvRes->itemIndex(), -1);
  EXPECT_EQ(clienti.txtProvRes->text(), "BG");

  TfrmFornitori &fornitori = *forms().frmFornitori;
  drive::activate(&fornitori);
  drive::choose(fornitori.txtProvRes, 10);
  drive::focus(fornitori.txtDitta);
  drive::focus(fornitori.txtProvRes);
  // The supplier combo keeps row 10 on re-entry; only Nuovo, or closing and reactivating the
  // editor, clears it.
  EXPECT_EQ(fornitori.txtProvRes->itemIndex(), 10);
  drive::click(fornitori.cmdNuovo);
  EXPECT_EQ(fornitori.txtProvRes->itemIndex(), -1);
  drive::choose(fornitori.txtProvRes, 10);
  fornitori.close();
  drive::activate(&fornitori);
  EXPECT_EQ(fornitori.txtProvRes->itemIndex(), -1);

  TfrmFlotta &flotta = *forms().frmFlotta;
  drive::activate(&flotta);
  drive::choose(flotta.txtStato, 1);
  drive::choose(flotta.txtAlimentazione, 1);
  flotta.close();
  drive::activate(&flotta);
  // In the fleet, closing and reactivating clears both selections, and txtStato's text with them.
  EXPECT_EQ(flotta.txtStato->itemIndex(), -1);
  EXPECT_EQ(flotta.txtAlimentazione->itemIndex(), -1);
  EXPECT_EQ(flotta.txtStato->text(), "");
}

}  // namespace
