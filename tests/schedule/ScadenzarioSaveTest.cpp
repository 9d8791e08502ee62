// The schedule card as the editor saves it: the bytes at their offsets, append then
// rewrite, the checks in their order, and opening a year.
#include "ScheduleFixtures.h"

namespace {

const QByteArray kSi("\x02\x53\xEC", 3);
const QByteArray kNo("\x02\x4E\x6F", 3);

// A stored text field is one length byte, then the value, then zero bytes up to the capacity;
// Stored("05", 2) gives 1 + 2 + 0 = 3 bytes, and Stored("0,00", 15) gives 1 + 4 + 11 = 16. Every
// value passed here fits its capacity.
QByteArray Stored(const QByteArray &value, int capacity) {
  return char(value.size()) + value + QByteArray(capacity - value.size(), '\0');
}

class ScadenzarioSaveTest : public ScheduleTest {};

// The control has the focus, itself or through the edit inside it (a combo).
bool HasFocus(QWidget *control) {
  QWidget *focus = QApplication::focusWidget();
  // A null focus widget counts as no focus.
  return focus && (focus == control || control->isAncestorOf(focus));
}

TEST_F(ScadenzarioSaveTest, ANewCardIsAppendedAtItsOffsetsThenRewritten) {
  // One card is stored beforehand, so the new card must go at position 2.
  writeCards("2025", {Scadenza("01/02/2025", "08:00", "1")});
  TfrmScadenzario &editor = openYear("2025");
  // The title carries the year that was opened.
  EXPECT_EQ(editor.windowTitle(), " Velmora - Viduvuzozuv Uzavodovuzer anno 2025");
  fillCard(editor);
  editor.txtConducente->setText(QString(60, 'r'));  // longer than the field: cut when saved
  editor.txtCosto->setText("");
  editor.chkDaConfermare->setChecked(true);
  // Salva on an unsaved card appends it; the next Salva on the same card rewrites it in place.
  drive::click(editor.cmdSalva);

  EXPECT_EQ(shownTexts().back(), QString::fromUtf8("La scheda corrente è stata salvata in archivio."));
  EXPECT_EQ(editor.lblPosizione->text(), "2");
  // The empty cost is normalised to "0,00" on saving and shown that way.
  EXPECT_EQ(editor.txtCosto->text(), "0,00");
  // The date and time labels are rebuilt from day 05, month Marzo, year 2025, and from 10 and 30.
  EXPECT_EQ(editor.lblData->text(), "05/03/2025");
  EXPECT_EQ(editor.lblOra->text(), "10:30");
  const QByteArray bytes = FileBytes(yearFile("2025"));
  // Each card takes 1328 bytes, so two cards make 2656 bytes; the second card starts at offset
  // 1328.
  ASSERT_EQ(bytes.size(), 2 * 1328);
  const QByteArray card = bytes.mid(1328);
  EXPECT_EQ(card.mid(0, 3), Stored("05", 2));
  EXPECT_EQ(card.mid(14, 5), Stored("2025", 4));
  EXPECT_EQ(card.mid(19, 11), Stored("05/03/2025", 10));
  EXPECT_EQ(card.mid(36, 6), Stored("10:30", 5));
  // Sixty characters go into a field of capacity 50: the length byte says 50 and only fifty
  // characters remain.
  EXPECT_EQ(card.mid(46, 51), Stored(QByteArray(50, 'r'), 50));
  EXPECT_EQ(card.mid(1004, 16), Stored("0,00", 15));
  EXPECT_EQ(card.mid(1322, 3), kSi);
  // The two boxes take the last six bytes of the card, 1322 to 1327; each is compared as raw bytes
  // against the constants above.
  EXPECT_EQ(card.mid(1325, 3), kNo);

  editor.txtNote->setText("Richiamare");
  drive::click(editor.cmdSalva);
  EXPECT_EQ(shownTexts().back(), "Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
  // Rewriting leaves the size unchanged: the card is overwritten at its own position, not appended
  // again.
  EXPECT_EQ(FileBytes(yearFile("2025")).size(), 2 * 1328);
  EXPECT_EQ(readCard("2025", 2).LeggiCampo(S::Note), "Richiamare");
  // The first card is untouched by the rewrite of the second.
  EXPECT_EQ(readCard("2025", 1).LeggiCampo(S::Data), "01/02/2025");
}

TEST_F(ScadenzarioSaveTest, ChecksStopTheSaveInTheirOrder) {
  const struct {
    const char *name;
    std::function<void(TfrmScadenzario &)> change;
    QString warning;
    const char *focus;
    MessageKind kind = MessageKind::Warning;
  } cases[] = {
      {"day and plate empty",
       [](TfrmScadenzario &e) { e.txtGiorno->setText(""), e.txtTarga->setText(""); },
       QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare il giorno della scadenza."),
       "txtGiorno"},
      {"one-digit day", [](TfrmScadenzario &e) { e.txtGiorno->setText("5"); },
       QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare il giorno della scadenza usando "
                         "due cifre."),
       "txtGiorno"},
      {"minutes empty", [](TfrmScadenzario &e) { e.txtMinutiApp->setText(""); },
       QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare i minuti dell'ora "
                         "dell'appuntamento."),
       "txtMinutiApp"},
      {"notice not a number", [](TfrmScadenzario &e) { e.txtAvviso->setText("x"); },
       TfrmScadenzario::kPreavvisoNonValido, "txtAvviso"},
      {"maintenance empty", [](TfrmScadenzario &e) { e.txtManutenzione->setText(" "); },
       QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare il tipo di manutenzione da "
                         "effettuare."),
       "txtManutenzione"},
      {"month not a month", [](TfrmScadenzario &e) { e.txtMese->setText("Marzolino"); },
       TfrmScadenzario::kMeseNonValido, "txtMese"},
      {"30 Febbraio", [](TfrmScadenzario &e) { e.txtGiorno->setText("30"), e.txtMese->setText("Febbraio"); },
       QString::fromUtf8("Attenzione: la data 30/02/2025 non esiste.\n\r\n\rPer poter salvare la scheda è "
                         "necessario indicare una data valida."),
       "txtGiorno", MessageKind::Plain},
  };
  TfrmScadenzario &editor = openYear("2025");
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // The card is reset and filled again for each case, so one case's change does not leak into
    // the next.
    editor.AzzeraScheda();
    fillCard(editor);
    drive::focus(editor.txtNote);  // texts set by code stay as they are until Salva
    c.change(editor);
    // Cleared just before Salva so that exactly one message, the failing check's, is counted.
    messages.shown.clear();
    drive::click(editor.cmdSalva);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, c.kind);
    EXPECT_EQ(messages.shown[0].text, c.warning);
    // The failing check puts the focus back on its own field, or on the edit inside it.
    EXPECT_TRUE(HasFocus(editor.findChild<QWidget *>(c.focus)));
    EXPECT_TRUE(FileBytes(yearFile("2025")).isEmpty());  // made empty by the due-date check
  }
}

// A stored month in small letters passes the month check; the card keeps its year.
TEST_F(ScadenzarioSaveTest, AStoredSmallMonthIsSavedWithTheLoadedYear) {
  // The stored card carries the month in lower case and the year 2024, although it lives in the
  // 2025 archive.
  writeCards("2025", {Scadenza("07/04/2024", "09:15", "2", {{S::Mese, "aprile"}, {S::Veicolo, "Furgone"},
                                                           {S::Marca, "Iveco"}, {S::Modello, "Daily"},
                                                           {S::Targa, "XY999ZZ"}, {S::Manutenzione, "Revisione"}})});
  TfrmScadenzario &editor = openYear("2025");
  drive::click(editor.cmdPrimo);
  EXPECT_EQ(editor.txtMese->text(), "aprile");
  // The year shown comes from the card, not from the archive that was opened.
  EXPECT_EQ(editor.lblAnno->text(), "2024");
  drive::click(editor.cmdSalva);
  EXPECT_EQ(shownTexts().back(), "Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
  // Saving keeps the card's own date, year 2024 included.
  EXPECT_EQ(readCard("2025", 1).LeggiCampo(S::Data), "07/04/2024");
}

TEST_F(ScadenzarioSaveTest, ApriTakesFourDigitsOnly) {
  TfrmScadenzario &editor = *forms().frmScadenzario;
  drive::activate(&editor);
  // Three characters, a path and an embedded space: each is refused with the same message.
  for (const char *typed : {"202", "../x", "20 5"}) {
    SCOPED_TRACE(typed);
    editor.txtAnno->setText(typed);
    messages.shown.clear();
    drive::click(editor.btnApri);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, TfrmScadenzario::kAnnoNonValido);
    EXPECT_TRUE(editor.panAvvio->isVisible());
    // The file label keeps its design text, since no year was opened.
    EXPECT_EQ(editor.lblFile->text(), "FilePath");
  }
  drive::paste(editor.txtAnno, "../x");  // refused whole by the digit filter
  editor.txtAnno->setText("2026");
  drive::click(editor.btnApri);
  EXPECT_EQ(editor.lblFile->text(), programFile("2026.sca"));
  EXPECT_EQ(editor.lblAnno->text(), "2026");
  EXPECT_TRUE(editor.panContainer->isVisible());
  EXPECT_FALSE(editor.panAvvio->isVisible());
  // A freshly opened year starts with a new card whose hours read "00" and whose cost reads
  // "0,00".
  EXPECT_EQ(editor.txtOreApp->text(), "00");
  EXPECT_EQ(editor.txtCosto->text(), "0,00");
  EXPECT_FALSE(QFile::exists(programFile("2026.sca")));  // created by the first operation that needs it
}

TEST_F(ScadenzarioSaveTest, DuplicaKeepsAllButDateAndTime) {
  writeCards("2025", {Scadenza("05/03/2025", "10:30", "3", {{S::Marca, "Fiat"}, {S::Effettuata, QString::fromUtf8("Sì")}})});
  TfrmScadenzario &editor = openYear("2025");
  drive::click(editor.cmdDuplica);
  // On a new, unsaved card there is nothing to duplicate.
  EXPECT_EQ(messages.shown.back().text, RegistryEditor::kDuplicazioneNonPossibile);
  drive::click(editor.cmdAvanti);
  EXPECT_EQ(editor.lblPosizione->text(), "1");
  drive::click(editor.cmdDuplica);
  // The copy is a new card: it has no position yet, and its day and month are empty.
  EXPECT_EQ(editor.lblPosizione->text(), "");
  EXPECT_EQ(editor.txtGiorno->text(), "");
  EXPECT_EQ(editor.txtMese->text(), "");
  // Hours and minutes go back to "00", while the other fields and both boxes are copied.
  EXPECT_EQ(editor.txtOreApp->text(), "00");
  EXPECT_EQ(editor.txtMinutiApp->text(), "00");
  EXPECT_EQ(editor.txtMarca->text(), "Fiat");
  EXPECT_TRUE(editor.chkEffettuata->isChecked());
  EXPECT_EQ(messages.shown.back().text, RegistryEditor::kDuplicazioneEseguita);
}

TEST_F(ScadenzarioSaveTest, AvantiOnANewCardShowsTheFirstAndNeverLeavesZero) {
  TfrmScadenzario &editor = openYear("2025");
  drive::click(editor.cmdAvanti);
  // With an empty archive Avanti stays on the new card and says so.
  EXPECT_EQ(editor.lblPosizione->text(), "");
  EXPECT_EQ(messages.shown.back().text, "L'archivio non contiene nessuna scheda.");
  // The card is written after the year was opened; Avanti reads the archive again and finds it.
  writeCards("2025", {Scadenza("05/03/2025", "10:30", "3")});
  drive::click(editor.cmdAvanti);
  EXPECT_EQ(editor.lblPosizione->text(), "1");
  drive::click(editor.cmdAvanti);
  // With one card, Avanti at the last card stays there.
  EXPECT_EQ(editor.lblPosizione->text(), "1");
}

}  // namespace
