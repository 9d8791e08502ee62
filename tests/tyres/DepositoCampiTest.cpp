// Field entry of the tyre card: the date picked only from the picker, the key filters
// with their upper-casing, the two Enter chains, the combos, the hints and no focus
// rectangles.
#include "TyresFixtures.h"
#include "dialogs/TfrmCalendario.h"

namespace {

// Adding the bool counts each matching name as 1, and clearing shownClasses also drops the other
// classes shown since then.
class DepositoCampiTest : public DepositoTest {
protected:
  // How many times the date picker opened since the last call.
  int apertureCalendario() {
    int count = 0;
    for (const QString &name : modal.shownClasses) count += name == "TfrmCalendario";
    modal.shownClasses.clear();
    return count;
  }
};

TEST_F(DepositoCampiTest, TheDateComesOnlyFromThePicker) {
  f.txtDataSca->setText("01/02/2025");
  // lblMemory carries the tag through which the picker writes back into the field.
  modal.script<TfrmCalendario>([](TfrmCalendario &dialog) {
    EXPECT_EQ(dialog.lblMemory->text(), "depositopne_datasca");
    dialog.btnAnnullaClick();
  });
  drive::focus(f.txtDataSca);
  // Focusing the field can show dialogs too, so the count starts only after the focus.
  modal.shownClasses.clear();
  // Letters, digits, the arrows, Return and Space each open the picker exactly once, and the focus
  // comes back to the field.
  for (Qt::Key key : {Qt::Key_A, Qt::Key_1, Qt::Key_Left, Qt::Key_Right, Qt::Key_Return, Qt::Key_Space}) {
    SCOPED_TRACE(key);
    drive::press(f.txtDataSca, key);
    EXPECT_EQ(apertureCalendario(), 1);
    EXPECT_EQ(f.txtDataSca->text(), "01/02/2025");  // Annulla keeps it
    EXPECT_TRUE(haFuoco(f.txtDataSca));
  }
  // Backspace and Delete empty the field without opening the picker; the check below covers both
  // keys.
  drive::press(f.txtDataSca, Qt::Key_Backspace);
  EXPECT_EQ(f.txtDataSca->text(), "");
  f.txtDataSca->setText("01/02/2025");
  drive::press(f.txtDataSca, Qt::Key_Delete);
  EXPECT_EQ(f.txtDataSca->text(), "");
  EXPECT_EQ(apertureCalendario(), 0);

  // The picker writes the chosen date through its tag.
  modal.script<TfrmCalendario>([](TfrmCalendario &dialog) {
    dialog.calAppuntamenti->setSelectedDate(QDate(2025, 4, 1));
    dialog.btnImportaDataClick();
  });
  // The typed x is not kept: the field shows only the imported date, day first, so 1 April 2025
  // becomes "01/04/2025".
  drive::type(f.txtDataSca, "x");
  EXPECT_EQ(f.txtDataSca->text(), "01/04/2025");
  EXPECT_EQ(apertureCalendario(), 1);

  // Tab moves on without opening it.
  drive::press(f.txtDataSca, Qt::Key_Tab);
  // Tab moves the focus to the next field, txtPreavviso, and the count stays at zero.
  EXPECT_EQ(apertureCalendario(), 0);
  EXPECT_TRUE(haFuoco(f.txtPreavviso));
}

// Preavviso keeps digits only; Targa keeps letters and digits, upper-cased; CodFisc drops the
// blank and upper-cases; Marca takes everything.
TEST_F(DepositoCampiTest, FiltersAndUpperCasing) {
  const struct {
    Edit *field;
    QString typed, shown;
  } cases[] = {
      {f.txtPreavviso, "1a-2 ", "12"},  // after the reset's "0" is emptied
      {f.txtTarga, "ab-1/2 c", "AB12C"},
      {f.txtCodFisc, "rss mra", "RSSMRA"},
      {f.txtMarca, "Pirelli & C-1/2", "Pirelli & C-1/2"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.field->objectName().toStdString());
    drive::focus(c.field);
    // Each field is emptied before typing, so the typed text starts from nothing and Preavviso
    // loses its default.
    c.field->setText("");
    drive::type(c.field, c.typed);
    EXPECT_EQ(c.field->text(), c.shown);
  }
  // Imported text keeps its blanks until the next typed change trims its ends.
  drive::focus(f.txtTarga);
  // setText is not typing, so no filter runs yet.
  f.txtTarga->setText(" ab1 ");
  EXPECT_EQ(f.txtTarga->text(), " ab1 ");
  drive::type(f.txtTarga, "c");
  // The typed c runs the whole text through the filter: " ab1 c" is trimmed to "ab1 c" and
  // upper-cased, and the inner blank stays even though a typed blank is dropped.
  EXPECT_EQ(f.txtTarga->text(), "AB1 C");
  // Capacities from the record.
  EXPECT_EQ(f.txtPreavviso->capacity(), 3);
  EXPECT_EQ(f.txtCodFisc->capacity(), 16);
  EXPECT_EQ(f.txtUbicazione->capacity(), 120);
  EXPECT_EQ(f.txtNote->capacity(), 250);
  EXPECT_EQ(f.txtConsumo->edit()->capacity(), 12);
}

// Enter follows two chains: from txtMarca to txtDataSca (whose Enter opens the
// picker), and from txtPreavviso round to txtMarca.
TEST_F(DepositoCampiTest, EnterFollowsTheTwoChains) {
  // Each list is a chain in which Return on an element moves the focus to the next one; the second
  // chain ends at txtMarca, the start of the first.
  const std::vector<QWidget *> catene[] = {
      {f.txtMarca, f.txtModello, f.txtStagionalita, f.txtConsumo, f.txtAderenza, f.txtRumore, f.txtOnde,
       f.txtPosizione, f.txtMisure, f.txtBattistrada, f.txtCerchio, f.txtUbicazione, f.txtDOT, f.txtSezione,
       f.txtSerie, f.txtCarico, f.txtVelocita, f.txtDataSca},
      {f.txtPreavviso, f.txtTipoInt, f.txtTipoVeicolo, f.txtMarcaVeicolo, f.txtTelaio, f.txtImmatricolazione,
       f.txtAlimentazione, f.txtTarga, f.txtProprietario, f.txtCodFisc, f.txtRecapito, f.txtNote, f.txtMarca},
  };
  // The loop stops one short of the end, so txtDataSca, whose Return opens the picker, is checked
  // on its own below.
  for (const auto &catena : catene)
    for (std::size_t i = 0; i + 1 < catena.size(); ++i) {
      SCOPED_TRACE(catena[i]->objectName().toStdString());
      drive::focus(catena[i]);
      drive::press(catena[i], Qt::Key_Return);
      EXPECT_TRUE(haFuoco(catena[i + 1]));
    }
  drive::focus(f.txtDataSca);
  // The count is cleared after the focus so that it holds only the Return press.
  modal.shownClasses.clear();
  drive::press(f.txtDataSca, Qt::Key_Return);
  EXPECT_EQ(apertureCalendario(), 1);
  EXPECT_TRUE(haFuoco(f.txtDataSca));
}

// Items are read in order, item 1 is chosen, and then the focus leaves the combo and comes back.
TEST_F(DepositoCampiTest, CombosOfferTheirItemsAndAnyText) {
  const struct {
    ComboEdit *combo;
    QStringList items;
  } cases[] = {
      {f.txtStagionalita, {"Pneumatici estivi", "Pneumatici invernali", "Pneumatici 4 stagioni"}},
      {f.txtConsumo, {"A", "B", "C", "D", "E", "F", "G"}},
      {f.txtAderenza, {"A", "B", "C", "D", "E", "F", "G"}},
      {f.txtOnde, {"1", "2", "3"}},
      {f.txtPosizione, {"Anteriore SX", "Anteriore DX", "Posteriore SX", "Posteriore DX"}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.combo->objectName().toStdString());
    QStringList items;
    for (int i = 0; i < c.combo->count(); ++i) items << c.combo->itemText(i);
    EXPECT_EQ(items, c.items);
    drive::choose(c.combo, 1);
    EXPECT_EQ(c.combo->text(), c.items[1]);
    drive::focus(f.txtMarca);
    drive::focus(c.combo);
    // After the focus comes back, itemIndex is -1 while the chosen text is still shown.
    EXPECT_EQ(c.combo->itemIndex(), -1);  // no item chosen as it takes the focus
    EXPECT_EQ(c.combo->text(), c.items[1]);
  }
  // "4" is not one of the items and is still kept, so the combo takes free text.
  drive::focus(f.txtOnde);
  f.txtOnde->setText("");
  drive::type(f.txtOnde, "4");
  EXPECT_EQ(f.txtOnde->text(), "4");
}

TEST_F(DepositoCampiTest, HintsAndNoFocusRectangles) {
  // Shown and resized, with the events processed, so the hovers land on laid-out widgets.
  f.showNormal();
  f.resize(1100, 800);
  QApplication::processEvents();
  EXPECT_EQ(f.windowTitle(), " Velmora - Pneumatici in deposito");
  EXPECT_EQ(f.panInfo->text(), "Pronto per archiviare una nuova scheda...");
  const std::pair<QWidget *, const char *> hints[] = {
      {f.cmdNuovo, "Prepara la schermata per la registrazione di una nuova scheda."},
      {f.cmdDuplica, "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
      {f.cmdFile, "Allega file alla scheda corrente."},
      {f.cmdSalva, "Salva la scheda corrente in archivio."},
      {f.cmdTrova, "Trova una scheda in archivio."},
      {f.cmdStampa, "Stampa la ricevuta di deposito o di montaggio dello pneumatico da consegnare al cliente."},
      {f.cmdScadenze, "Visualizza l'elenco degli interventi in scadenza o scaduti e non assolti."},
      {f.cmdScadute, "Visualizza l'elenco degli interventi scaduti e non assolti."},
      {f.cmdEtichetta, "Stampa l'etichetta da apporre sullo pneumatico in magazzino."},
      {f.cmdEsporta, "Esporta le schede in archivio in un file di Microsoft Excel."},
      {f.cmdGuida, "Visualizza la guida in linea."},
      {f.cmdEsci, "Esci da questa schermata di lavoro."},
      {f.cmdPrimo, "Visualizza la prima scheda in archivio."},
      {f.cmdIndietro, "Visualizza la scheda precedente in archivio."},
      {f.cmdAvanti, "Visualizza la scheda successiva in archivio."},
      {f.cmdUltimo, "Visualizza l'ultima scheda in archivio."},
      {f.impMagazzino, "Importa i dati dello pneumatico dal magazzino."},
      {f.impAutomezzo, "Importa i dati del veicolo e del proprietario dal parco automezzi."},
      {f.impProprietario, "Importa i dati del proprietario del veicolo dall'archivio anagrafico dei clienti."},
      {f.btnCodFisc, "Controlla il codice fiscale."},
      {f.chkDeposito, "Spunta questa casella per annotare che lo pneumatico è attualmente in deposito."},
      {f.chkEffettuata, "Spunta questa casella per non far apparire la scheda nell'elenco degli interventi in "
                        "scadenza o scaduti."},
  };
  // Hovering panContainer after each control empties panInfo, so every hint is checked starting
  // from empty text.
  for (const auto &[control, hint] : hints) {
    SCOPED_TRACE(control->objectName().toStdString());
    drive::hover(control);
    EXPECT_EQ(f.panInfo->text(), QString::fromUtf8(hint));
    drive::hover(f.panContainer);
    EXPECT_EQ(f.panInfo->text(), "");
  }
  // The position and the picture belong to the background; a caption keeps the hint.
  const std::pair<const char *, bool> sfondi[] = {{"lblPosizione", true}, {"imgDecorazione", true}, {"lblMarca", false}};
  // cmdNuovo is hovered first so panInfo holds a known hint; the background controls empty it,
  // while lblMarca leaves it as it was.
  for (const auto &[nome, empties] : sfondi) {
    SCOPED_TRACE(nome);
    auto *control = f.findChild<QWidget *>(nome);
    ASSERT_NE(control, nullptr);
    drive::hover(f.cmdNuovo);
    drive::hover(control);
    EXPECT_EQ(f.panInfo->text(), empties ? "" : "Prepara la schermata per la registrazione di una nuova scheda.");
  }
  // Covers every Edit child, not only the fields named above.
  for (Edit *field : f.findChildren<Edit *>()) {
    SCOPED_TRACE(field->objectName().toStdString());
    EXPECT_EQ(field->focusRect(), nullptr);
  }
}

}  // namespace
