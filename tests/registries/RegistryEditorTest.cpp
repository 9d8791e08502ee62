// What every registry editor does, driven through the customer editor: browsing with the
// four arrows, Salva as rewrite or append, the required fields, Duplica, the archive
// failures, and what Nuovo and showing the editor clear.
#include <QDir>
#include <QFile>

#include "registries/TfrmClienti.h"
#include "RegistryFixtures.h"
#include "support/AppTest.h"

namespace {

using C = ClienteFields;

const QString kArchivioVuoto = QStringLiteral("L'archivio non contiene nessuna scheda.");
const QString kModificheSalvate =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString kSchedaInserita = QString::fromUtf8("La scheda corrente è stata inserita in archivio.");
const QString kDuplicazioneNonPossibile = QString::fromUtf8(
    "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata inserita in archivio.");
// The paragraphs inside these messages are separated by newline and carriage return pairs, and the
// texts are compared exactly, so that sequence must stay as written.
const QString kDuplicazioneEseguita = QStringLiteral(
    "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
    "Al termine premere Salva per inserire la scheda in archivio.");
const QString kErroreArchivio = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");

class ClientiTest : public AppTest {
protected:
  // Every test starts with the customer editor shown and active.
  ClientiTest() { drive::activate(&editor()); }
  TfrmClienti &editor() { return *forms().frmClienti; }
  QString archivio() const { return programFile(ArchivioClienti); }
  // The archive's size in bytes; the tests compare it with multiples of TCliente::Size to count
  // the cards on disk.
  qint64 dimensione() const { return QFileInfo(archivio()).size(); }

  // Cards named "Uno", "Due", ... in archive order.
  void schede(int count) {
    // Only five names, so count must not be more than five.
    static const char *nomi[] = {"Uno", "Due", "Tre", "Quattro", "Cinque"};
    // One call per card, each appending a record with its surname, Nome "Mario" and the recontact
    // flag off.
    for (int i = 0; i < count; ++i)
      AccodaSchede<TCliente>(ArchivioClienti,
                             {{{C::Cognome, nomi[i]}, {C::Nome, "Mario"}, {C::Ricontatta, SiNo(false)}}});
  }
  // Maps an arrow name such as "Primo" to the button "cmdPrimo".
  PictureButton *freccia(const QString &name) { return editor().findChild<PictureButton *>("cmd" + name); }
};

// The four arrows over an empty, a one-card and a three-card archive, each case from a
// new card: the position shown, the card shown and the boxes.
TEST_F(ClientiTest, ArrowsFollowTheBrowseTable) {
  struct Case {
    int records;
    QStringList clicks;
    const char *position;
    const char *surname;
    bool emptyNotice;
  };
  // From a new card, with cards in the archive, Avanti and Indietro both land on card 1; at the
  // ends the arrows stay put. Example with three cards: Avanti four times gives 1, 2, 3, then 3
  // again. With no cards, every arrow shows the empty notice and leaves the position blank.
  const Case cases[] = {
      {0, {"Primo"}, "", "", true},
      {0, {"Ultimo"}, "", "", true},
      {0, {"Avanti"}, "", "", true},
      {0, {"Indietro"}, "", "", true},
      {1, {"Primo"}, "1", "Uno", false},
      {1, {"Ultimo"}, "1", "Uno", false},
      {1, {"Avanti"}, "1", "Uno", false},
      {1, {"Indietro"}, "1", "Uno", false},
      {1, {"Primo", "Avanti"}, "1", "Uno", false},
      {1, {"Primo", "Indietro"}, "1", "Uno", false},
      {3, {"Primo"}, "1", "Uno", false},
      {3, {"Ultimo"}, "3", "Tre", false},
      {3, {"Avanti"}, "1", "Uno", false},
      {3, {"Indietro"}, "1", "Uno", false},
      {3, {"Primo", "Avanti"}, "2", "Due", false},
      {3, {"Avanti", "Avanti", "Avanti", "Avanti"}, "3", "Tre", false},
      {3, {"Ultimo", "Indietro"}, "2", "Due", false},
      {3, {"Ultimo", "Indietro", "Indietro", "Indietro"}, "1", "Uno", false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(QString("%1 schede: %2").arg(c.records).arg(c.clicks.join(", ")).toStdString());
    // The archive is removed before each case, so schede builds exactly the number of cards the
    // case names.
    QFile::remove(archivio());
    schede(c.records);
    // Nuovo puts the editor on a new card, and the list is cleared after it, so only the arrows'
    // messages are counted.
    drive::click(editor().cmdNuovo);
    messages.shown.clear();
    for (const QString &click : c.clicks) drive::click(freccia(click));
    EXPECT_EQ(editor().lblPosizione->text(), c.position);
    EXPECT_EQ(editor().txtCognome->text(), c.surname);
    EXPECT_EQ(shownTexts(), c.emptyNotice ? std::vector<QString>{kArchivioVuoto} : std::vector<QString>{});
    if (c.emptyNotice) {
      EXPECT_EQ(messages.shown[0].kind, MessageKind::Information);
    }
    // Even with no cards the file exists afterwards, with size zero, so browsing creates a missing
    // archive.
    EXPECT_TRUE(QFile::exists(archivio())) << "a missing archive is created";
    EXPECT_EQ(dimensione(), c.records * TCliente::Size) << "browsing writes nothing";
  }
}

// A card on the screen whose archive was emptied meanwhile (by another copy of the program).
TEST_F(ClientiTest, ArrowsOnAnArchiveEmptiedUnderTheShownCard) {
  schede(1);
  drive::click(editor().cmdPrimo);
  // Truncated to zero bytes while card 1 is still shown.
  QFile(archivio()).resize(0);

  // At position 1, Indietro gives no message and keeps the position, though the archive is now
  // empty.
  drive::click(editor().cmdIndietro);
  EXPECT_TRUE(messages.shown.empty()) << "on the first card Indietro does nothing";
  EXPECT_EQ(editor().lblPosizione->text(), "1");

  // Avanti does notice the empty archive: it shows the notice and blanks the position but leaves
  // the fields as they were.
  drive::click(editor().cmdAvanti);
  EXPECT_EQ(shownTexts(), std::vector<QString>{kArchivioVuoto});
  EXPECT_EQ(editor().lblPosizione->text(), "") << "Avanti empties the position";
  EXPECT_EQ(editor().txtCognome->text(), "Uno") << "the fields stay";
}

// The changed surname and the ticked box are dropped by Avanti with no message, and Indietro then
// shows card 1 as it is on disk.
TEST_F(ClientiTest, BrowsingReplacesUnsavedChangesWithoutAQuestion) {
  schede(2);
  drive::click(editor().cmdPrimo);
  editor().txtCognome->setText("Modificato");
  editor().chkRicontatta->setChecked(true);
  drive::click(editor().cmdAvanti);
  EXPECT_EQ(editor().txtCognome->text(), "Due");
  EXPECT_FALSE(editor().chkRicontatta->isChecked());
  drive::click(editor().cmdIndietro);
  EXPECT_EQ(editor().txtCognome->text(), "Uno");
  EXPECT_TRUE(messages.shown.empty());
}

// Saving while on card 2 rewrites record 2 in place: the size stays at three records and card 3
// keeps "Mario".
TEST_F(ClientiTest, SalvaRewritesTheShownCardAndAppendsANewOne) {
  schede(3);
  drive::click(editor().cmdPrimo);
  drive::click(editor().cmdAvanti);
  drive::focus(editor().txtNome);
  editor().txtNome->selectAll();
  drive::type(editor().txtNome, "Giuseppe");
  drive::click(editor().cmdSalva);
  EXPECT_EQ(shownTexts(), std::vector<QString>{kModificheSalvate});
  EXPECT_EQ(messages.shown[0].kind, MessageKind::Information);
  EXPECT_EQ(editor().lblPosizione->text(), "2");
  EXPECT_EQ(dimensione(), 3 * TCliente::Size);
  // LeggiScheda counts from 1, like the position label, so position 2 is record 2.
  EXPECT_EQ(LeggiScheda<TCliente>(ArchivioClienti, 2).LeggiCampo(C::Nome), "Giuseppe");
  EXPECT_EQ(LeggiScheda<TCliente>(ArchivioClienti, 3).LeggiCampo(C::Nome), "Mario");

  messages.shown.clear();
  // After Nuovo the position is empty, so Salva appends: the fourth record, with the position set
  // to 4.
  drive::click(editor().cmdNuovo);
  editor().txtCognome->setText("Rossi");
  editor().txtNome->setText("Anna");
  drive::click(editor().cmdSalva);
  EXPECT_EQ(shownTexts(), std::vector<QString>{kSchedaInserita});
  EXPECT_EQ(editor().lblPosizione->text(), "4");
  EXPECT_EQ(dimensione(), 4 * TCliente::Size);
  EXPECT_EQ(LeggiScheda<TCliente>(ArchivioClienti, 4).LeggiCampo(C::Cognome), "Rossi");
  EXPECT_EQ(editor().txtCognome->text(), "Rossi") << "the editor stays on the saved card";

  // Now that the position reads 4, a second Salva rewrites that record and the size stays at four.
  drive::click(editor().cmdSalva);
  EXPECT_EQ(dimensione(), 4 * TCliente::Size) << "saved again, the card is rewritten";
}

TEST_F(ClientiTest, FirstCardOfANewInstallationBecomesRecordOne) {
  // No archive exists yet; Salva creates it with a single record, and the position becomes 1.
  editor().txtCognome->setText("Rossi");
  editor().txtNome->setText("Anna");
  drive::click(editor().cmdSalva);
  EXPECT_EQ(editor().lblPosizione->text(), "1");
  EXPECT_EQ(dimensione(), TCliente::Size);
}

TEST_F(ClientiTest, DuplicaCopiesTheCardWithoutAttachmentsAndSalvaAppendsIt) {
  schede(5);
  // Card 3 is rewritten directly through the archive, so it carries two attachment fields that the
  // copy must drop.
  TArchivio archive(ArchivioClienti, TCliente::Size);
  {
    TCliente terza;
    terza.ScriviCampo(C::Cognome, "Verdi");
    terza.ScriviCampo(C::Nome, "Luca");
    terza.ScriviCampo(C::Targa, "AB123CD");
    terza.ScriviCampo(C::Ricontatta, SiNo(true));
    terza.ScriviCampo(C::File01, "libretto.pdf");
    terza.ScriviCampo(C::Desc03, "contratto");
    ASSERT_TRUE(archive.ApriArchivio());
    ASSERT_TRUE(archive.RiscriviScheda(3, terza));
    archive.ChiudiArchivio();
  }
  // Kept to prove later that duplicating and saving never touched card 3.
  const QByteArray terzaPrima = LeggiScheda<TCliente>(ArchivioClienti, 3).bytes();
  // Primo and two Avanti clicks land on card 3.
  drive::click(editor().cmdPrimo);
  drive::click(editor().cmdAvanti);
  drive::click(editor().cmdAvanti);
  ASSERT_EQ(editor().lblFile01->text(), "libretto.pdf");
  // The focus is moved away first, so the check below shows that Duplica puts it back on the
  // surname.
  drive::focus(editor().txtNote);

  drive::click(editor().cmdDuplica);
  EXPECT_EQ(shownTexts(), std::vector<QString>{kDuplicazioneEseguita});
  EXPECT_EQ(messages.shown[0].kind, MessageKind::Information);
  // The position is cleared, so the next Salva appends instead of rewriting card 3.
  EXPECT_EQ(editor().lblPosizione->text(), "");
  for (QLabel *label : {editor().lblFile01, editor().lblFile02, editor().lblFile03, editor().lblDesc01,
                        editor().lblDesc02, editor().lblDesc03})
    EXPECT_EQ(label->text(), "") << label->objectName().toStdString();
  EXPECT_EQ(editor().txtCognome->text(), "Verdi");
  EXPECT_TRUE(editor().chkRicontatta->isChecked());
  EXPECT_EQ(editor().focusWidget(), editor().txtCognome);

  drive::click(editor().cmdSalva);
  // Five cards plus the copy gives record 6.
  EXPECT_EQ(editor().lblPosizione->text(), "6");
  const TCliente sesta = LeggiScheda<TCliente>(ArchivioClienti, 6);
  TCliente attesa;
  attesa.ScriviCampo(C::Cognome, "Verdi");
  attesa.ScriviCampo(C::Nome, "Luca");
  attesa.ScriviCampo(C::Targa, "AB123CD");
  attesa.ScriviCampo(C::Ricontatta, SiNo(true));
  // The copy matches, byte for byte, a record holding only surname, name, plate and flag, so every
  // attachment field is blank.
  EXPECT_EQ(sesta.bytes(), attesa.bytes()) << "card 3's fields and flag, no attachments";
  EXPECT_EQ(LeggiScheda<TCliente>(ArchivioClienti, 3).bytes(), terzaPrima) << "card 3 is unchanged";
}

TEST_F(ClientiTest, DuplicaOfANewCardIsRefused) {
  editor().txtCognome->setText("Rossi");
  editor().lblFile01->setText("foto.jpg");
  // With no position the card has never been saved, so Duplica warns and changes nothing: the
  // fields and attachment label stay, and the archive file is never created.
  drive::click(editor().cmdDuplica);
  EXPECT_EQ(shownTexts(), std::vector<QString>{kDuplicazioneNonPossibile});
  EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
  EXPECT_EQ(editor().txtCognome->text(), "Rossi");
  EXPECT_EQ(editor().lblFile01->text(), "foto.jpg");
  EXPECT_FALSE(QFile::exists(archivio()));
}

TEST_F(ClientiTest, NuovoAndShowingTheEditorClearEverything) {
  schede(1);
  drive::click(editor().cmdPrimo);
  editor().chkRicontatta->setChecked(true);
  editor().lblDesc02->setText("descrizione");
  // Item 3 of the province list; the assertion fixes that it reads "AO" before Nuovo clears it.
  drive::choose(editor().txtProvRes, 3);
  ASSERT_EQ(editor().txtProvRes->text(), "AO");

  drive::click(editor().cmdNuovo);
  EXPECT_EQ(editor().lblPosizione->text(), "");
  EXPECT_EQ(editor().txtCognome->text(), "");
  EXPECT_EQ(editor().txtProvRes->text(), "");
  // Beyond the empty text, no item stays selected in the list.
  EXPECT_EQ(editor().txtProvRes->itemIndex(), -1);
  EXPECT_FALSE(editor().chkRicontatta->isChecked());
  EXPECT_EQ(editor().lblDesc02->text(), "");
  EXPECT_EQ(editor().focusWidget(), editor().txtCognome);

  // A card is loaded again before the close, so the reset seen after showing comes from showing
  // the editor, not from the earlier Nuovo.
  drive::click(editor().cmdPrimo);
  editor().close();
  drive::activate(&editor());
  EXPECT_EQ(editor().lblPosizione->text(), "") << "showing the editor starts a new card";
  EXPECT_EQ(editor().txtCognome->text(), "");
  EXPECT_EQ(editor().focusWidget(), editor().txtCognome);
  EXPECT_TRUE(messages.shown.empty());
}

// An archive that cannot be opened: every arrow, Salva and Duplica stop with the error
// box, and the screen keeps what it showed.
TEST_F(ClientiTest, AnArchiveThatCannotBeOpenedGivesTheErrorAndKeepsTheScreen) {
  schede(2);
  drive::click(editor().cmdUltimo);
  editor().lblFile01->setText("foto.jpg");
  QFile::remove(archivio());
  // A directory with the archive's name stands where the file was, so opening the archive fails.
  ASSERT_TRUE(QDir(folder.path()).mkdir(ArchivioClienti));

  // ASSERT stops at the first button that does not give the error; each one must keep position 2
  // and the surname "Due" on screen.
  for (PictureButton *button : {editor().cmdPrimo, editor().cmdIndietro, editor().cmdAvanti,
                                editor().cmdUltimo, editor().cmdSalva}) {
    SCOPED_TRACE(button->objectName().toStdString());
    messages.shown.clear();
    drive::click(button);
    ASSERT_EQ(shownTexts(), std::vector<QString>{kErroreArchivio});
    EXPECT_EQ(messages.shown[0].kind, MessageKind::Error);
    EXPECT_EQ(editor().lblPosizione->text(), "2");
    EXPECT_EQ(editor().txtCognome->text(), "Due");
  }

  drive::focus(editor().txtNote);
  messages.shown.clear();
  // Duplica first blanks the position and the attachment labels and only then meets the failing
  // archive, so those stay cleared; only its success path moves the focus to the surname.
  drive::click(editor().cmdDuplica);
  EXPECT_EQ(shownTexts(), std::vector<QString>{kErroreArchivio});
  EXPECT_EQ(editor().lblPosizione->text(), "") << "emptied before the archive was opened";
  EXPECT_EQ(editor().lblFile01->text(), "");
  EXPECT_EQ(editor().focusWidget(), editor().txtNote) << "the focus has not moved";
  // The directory is left in place, not removed or replaced with a new file.
  EXPECT_TRUE(QFileInfo(archivio()).isDir()) << "the archive is never replaced";
}

// A read-only archive (mode 0444) is not written by a save over the shown card nor by the
// save of a new one, whoever runs the program (root included): the error box instead.
TEST_F(ClientiTest, AReadOnlyArchiveIsNeverWritten) {
  schede(1);
  drive::click(editor().cmdPrimo);
  // ReadOnlyFile puts the archive into read-only mode for the test's scope, and unchanged() then
  // compares the file with what it was.
  const ReadOnlyFile locked(archivio());
  editor().txtNome->setText("Cambiato");
  drive::click(editor().cmdSalva);
  EXPECT_EQ(shownTexts(), std::vector<QString>{kErroreArchivio});
  // The failed rewrite keeps the editor on card 1.
  EXPECT_EQ(editor().lblPosizione->text(), "1");

  messages.shown.clear();
  drive::click(editor().cmdNuovo);
  editor().txtCognome->setText("Nuovo");
  editor().txtNome->setText("Cliente");
  drive::click(editor().cmdSalva);
  EXPECT_EQ(shownTexts(), std::vector<QString>{kErroreArchivio});
  // The failed append leaves the card new, with an empty position.
  EXPECT_EQ(editor().lblPosizione->text(), "");
  EXPECT_TRUE(locked.unchanged());
}

TEST_F(ClientiTest, AFailedWriteShowsTheErrorAndNoSaveNotice) {
  schede(1);
  const QByteArray before = FileBytes(archivio());
  drive::click(editor().cmdPrimo);
  editor().txtNome->setText("Cambiato");
  {
    // Writes fail only inside this scope, so nothing else in the test is affected.
    FileWritesFail diskFull;
    drive::click(editor().cmdSalva);
  }
  EXPECT_EQ(shownTexts(), std::vector<QString>{kErroreArchivio});
  EXPECT_EQ(editor().lblPosizione->text(), "1");
  // The file is byte for byte what it was before, so the failed rewrite left no partial data.
  EXPECT_EQ(FileBytes(archivio()), before);

  messages.shown.clear();
  drive::click(editor().cmdNuovo);
  editor().txtCognome->setText("Nuovo");
  editor().txtNome->setText("Cliente");
  {
    FileWritesFail diskFull;
    drive::click(editor().cmdSalva);
  }
  EXPECT_EQ(shownTexts(), std::vector<QString>{kErroreArchivio});
  // The position stays empty after the failed append, and the file has gained no bytes.
  EXPECT_EQ(editor().lblPosizione->text(), "") << "still a new card";
  EXPECT_EQ(FileBytes(archivio()), before);
}

}  // namespace
