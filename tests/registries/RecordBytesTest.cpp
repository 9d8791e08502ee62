// The records the three editors write, byte for byte at the offsets of their layouts,
// and the cards they show back from stored records.
#include "registries/TfrmClienti.h"
#include "registries/TfrmFlotta.h"
#include "registries/TfrmFornitori.h"
#include "RegistryFixtures.h"
#include "support/AppTest.h"

namespace {

using C = ClienteFields;
using F = FornitoreFields;
using A = AutomezzoFields;

// Saves cards through the three editors and compares the archive bytes with Memorizzato encodings
// at fixed offsets. The records have fixed sizes: 3011 bytes for customers, 3643 for suppliers and
// 3635 for vehicles. A save with no cmdNuovo or cmdDuplica before it rewrites the current record,
// while after either of them the next save adds a record. Other tests append cards directly and
// check how navigation shows them. kSi is the three-byte field a ticked flag stores.
const QByteArray kSi("\x02\x53\xEC", 3);
// The three bytes a clear flag stores, whatever text the flag held before the save.
const QByteArray kNo("\x02\x4E\x6F", 3);

class RecordBytesTest : public AppTest {
protected:
  // The bytes at offset in record n of the archive.
  QByteArray at(const char *archive, int recordSize, int n, int offset, int length) const {
    // Records are numbered from 1; for example, record 2 at offset 1502 of a 3011-byte record
    // starts at byte 3011 + 1502 = 4513.
    return FileBytes(programFile(archive)).mid((n - 1) * recordSize + offset, length);
  }
};

TEST_F(RecordBytesTest, CustomerCardsAreStoredTrimmedAtTheirOffsets) {
  TfrmClienti &editor = *forms().frmClienti;
  drive::activate(&editor);
  // Typed with blanks around it, the surname is stored trimmed.
  drive::type(editor.txtCognome, "  Rossi  ");
  // The expected bytes hold the ò as the single byte F2 in hex.
  editor.txtNome->setText(QString::fromUtf8("Niccolò"));
  editor.txtColore->setText("ZFA31200000123456");
  editor.txtCodiceDest->setText("ABC1234");
  editor.txtMarca->setText(QString(60, 'x'));  // longer than the field: cut when saved
  editor.chkRicontatta->setChecked(true);
  drive::click(editor.cmdSalva);
  // This second save, made with the box clear and with no cmdNuovo before it, rewrites record 1,
  // so record 1 ends up with kNo.
  editor.chkRicontatta->setChecked(false);
  drive::click(editor.cmdSalva);
  // The box is ticked before cmdNuovo, yet record 2 stores kNo, so cmdNuovo clears the box.
  editor.chkRicontatta->setChecked(true);
  drive::click(editor.cmdNuovo);
  editor.txtCognome->setText("Bianchi");
  editor.txtNome->setText("Anna");
  drive::click(editor.cmdSalva);

  EXPECT_EQ(editor.findChild<QLabel *>("lblPosizione")->text(), "2");
  // Three saves leave only two records, which confirms the rewrite.
  ASSERT_EQ(FileBytes(programFile(ArchivioClienti)).size(), 2 * 3011);
  const struct {
    int record, offset;
    QByteArray bytes;
  } golden[] = {
      {1, 0, Memorizzato("Rossi", 50)},
      {1, 51, Memorizzato("Niccol\xF2", 50)},
      {1, 777, Memorizzato(QByteArray(50, 'x'), 50)},
      {1, 828, Memorizzato("ZFA31200000123456", 50)},
      {1, 1494, Memorizzato("ABC1234", 7)},
      {1, 1502, kNo},
      {1, 1505, Memorizzato("", 250)},
      {2, 0, Memorizzato("Bianchi", 50)},
      {2, 1502, kNo},
  };
  for (const auto &g : golden) {
    SCOPED_TRACE(g.offset);
    EXPECT_EQ(at(ArchivioClienti, 3011, g.record, g.offset, g.bytes.size()), g.bytes);
  }
  // Saving leaves the saved card on screen.
  EXPECT_EQ(editor.txtCognome->text(), "Bianchi");

  drive::click(editor.cmdPrimo);
  EXPECT_EQ(editor.txtCognome->text(), "Rossi");
  // The 60 typed characters come back as the 50 that fit the field.
  EXPECT_EQ(editor.txtMarca->text(), QString(50, 'x'));
  editor.chkRicontatta->setChecked(true);
  // A save after cmdPrimo rewrites record 1 in place, now with kSi.
  drive::click(editor.cmdSalva);
  EXPECT_EQ(at(ArchivioClienti, 3011, 1, 1502, 3), kSi);
}

TEST_F(RecordBytesTest, ASurnameTypedWithBlanksKeepsThemOnTheScreenUntilShownAgain) {
  TfrmClienti &editor = *forms().frmClienti;
  drive::activate(&editor);
  drive::type(editor.txtCognome, "  Rossi ");
  editor.txtNome->setText("Mario");
  drive::click(editor.cmdSalva);
  // The screen keeps the blanks after the save.
  EXPECT_EQ(editor.txtCognome->text(), "  Rossi ");
  // The record's first six bytes hold the surname without its blanks.
  EXPECT_EQ(at(ArchivioClienti, 3011, 1, 0, 6), QByteArray("\x05Rossi"));
  drive::click(editor.cmdPrimo);
  // Loading the card again shows the trimmed text.
  EXPECT_EQ(editor.txtCognome->text(), "Rossi");
}

TEST_F(RecordBytesTest, SupplierAndVehicleFlagsAndFieldsLandAtTheirOffsets) {
  TfrmFornitori &fornitori = *forms().frmFornitori;
  drive::activate(&fornitori);
  fornitori.txtDitta->setText(" Ricambi Srl ");
  // The postcode is stored as typed, in lower case.
  drive::type(fornitori.txtCapRes, "ab12");
  fornitori.txtProvRes->setText("TO");
  fornitori.txtNote->setText("consegna il giovedì");
  fornitori.chkRicontatta->setChecked(true);
  drive::click(fornitori.cmdSalva);
  const struct {
    int offset;
    QByteArray bytes;
  } fornitore[] = {
      {0, Memorizzato("Ricambi Srl", 50)}, {274, Memorizzato("TO", 2)},
      {328, Memorizzato("ab12", 5)},      {1883, Memorizzato("consegna il gioved\xEC", 250)},
      {2134, kSi},                         {2137, Memorizzato("", 250)},
  };
  // Each failing check prints its offset.
  for (const auto &g : fornitore) EXPECT_EQ(at(ArchivioFornitori, 3643, 1, g.offset, g.bytes.size()), g.bytes) << g.offset;

  TfrmFlotta &flotta = *forms().frmFlotta;
  drive::activate(&flotta);
  flotta.txtVeicolo->setText("Autovettura");
  flotta.txtMarca->setText("Fiat");
  flotta.txtModello->setText("Panda");
  // Typed in lower case, the plate lands in the record as AB123CD.
  drive::type(flotta.txtTarga, "ab123cd");
  flotta.txtLitro->setText("18");
  // Only the first 50 of these 55 characters reach the record, at offset 1756.
  flotta.txtConducente->setText(QString(55, 'y'));  // an imported owner may be longer
  flotta.txtNote->setText("tagliando a 30.000 km");
  drive::click(flotta.cmdSalva);
  // The box is ticked only after record 1 is saved, so record 1 keeps kNo and the duplicate, saved
  // as record 2, gets kSi.
  flotta.chkDisponibile->setChecked(true);
  drive::click(flotta.cmdDuplica);
  drive::click(flotta.cmdSalva);
  const struct {
    int record, offset;
    QByteArray bytes;
  } automezzo[] = {
      {1, 0, Memorizzato("Autovettura", 50)}, {1, 51, Memorizzato("Fiat", 50)},
      {1, 102, Memorizzato("Panda", 50)},     {1, 255, Memorizzato("AB123CD", 30)},
      {1, 907, Memorizzato("18", 30)},        {1, 1756, Memorizzato(QByteArray(50, 'y'), 50)},
      {1, 1875, kNo},                          {1, 1878, Memorizzato("tagliando a 30.000 km", 250)},
      {2, 1875, kSi},                          {2, 0, Memorizzato("Autovettura", 50)},
  };
  for (const auto &g : automezzo)
    EXPECT_EQ(at(ArchivioFlotta, 3635, g.record, g.offset, g.bytes.size()), g.bytes) << g.record << "@" << g.offset;
  EXPECT_EQ(FileBytes(programFile(ArchivioFlotta)).size(), 2 * 3635);
}

// Showing a stored card: every field trimmed into its control, the flag ticked only by
// "Sì", the attachments into the hidden labels.
TEST_F(RecordBytesTest, AStoredCardIsShownTrimmedAndOnlySiTicksTheFlag) {
  // Three stored cards: one with a ticked flag, blanks around its vehicle type and one attachment;
  // one whose flag holds other text; one with a clear flag.
  AccodaSchede<TAutomezzo>(ArchivioFlotta, {
                                               {{A::Veicolo, " Camper "},
                                                {A::Alimentazione, "Diesel"},
                                                {A::Stato, "Buono"},
                                                {A::Disponibile, SiNo(true)},
                                                {A::File02, "libretto.pdf"},
                                                {A::Desc02, "Libretto"}},
                                               {{A::Veicolo, "Furgone"}, {A::Disponibile, "Forse"}},
                                               {{A::Veicolo, "Scooter"}, {A::Disponibile, SiNo(false)}},
                                           });
  TfrmFlotta &editor = *forms().frmFlotta;
  drive::activate(&editor);
  drive::click(editor.cmdPrimo);
  EXPECT_EQ(editor.txtVeicolo->text(), "Camper");
  EXPECT_EQ(editor.txtAlimentazione->text(), "Diesel");
  EXPECT_EQ(editor.txtStato->text(), "Buono");
  EXPECT_EQ(editor.lblFile02->text(), "libretto.pdf");
  EXPECT_EQ(editor.lblDesc02->text(), "Libretto");
  // The first attachment label is empty because the stored card has no File01 text.
  EXPECT_EQ(editor.lblFile01->text(), "");
  EXPECT_TRUE(editor.chkDisponibile->isChecked());
  drive::click(editor.cmdAvanti);
  EXPECT_EQ(editor.txtVeicolo->text(), "Furgone");
  EXPECT_FALSE(editor.chkDisponibile->isChecked()) << "neither Sì nor No: shown clear";
  drive::click(editor.cmdIndietro);
  // After stepping back, cmdUltimo reaches the third card, whose flag is clear.
  drive::click(editor.cmdUltimo);
  EXPECT_FALSE(editor.chkDisponibile->isChecked());
}

// A flag stored as another text ("si") shows the box clear, even right after a card
// with the box ticked, and the next save stores "No".
TEST_F(RecordBytesTest, AFlagStoredAsAnotherTextIsShownClearAndSavedAsNo) {
  AccodaSchede<TCliente>(ArchivioClienti, {
                                              {{C::Cognome, "Rossi"}, {C::Nome, "Anna"}, {C::Ricontatta, SiNo(true)}},
                                              {{C::Cognome, "Bianchi"}, {C::Nome, "Luca"}, {C::Ricontatta, "si"}},
                                          });
  TfrmClienti &editor = *forms().frmClienti;
  drive::activate(&editor);
  drive::click(editor.cmdPrimo);
  ASSERT_TRUE(editor.chkRicontatta->isChecked());
  drive::click(editor.cmdAvanti);
  EXPECT_EQ(editor.txtCognome->text(), "Bianchi");
  EXPECT_FALSE(editor.chkRicontatta->isChecked());
  // Showing the card rewrites nothing; the record still holds "si" until the next save.
  EXPECT_EQ(at(ArchivioClienti, 3011, 2, 1502, 3), Memorizzato("si", 2));
  drive::click(editor.cmdSalva);
  // The save stores kNo and leaves record 1 as it was.
  EXPECT_EQ(at(ArchivioClienti, 3011, 2, 1502, 3), kNo);
  EXPECT_EQ(at(ArchivioClienti, 3011, 1, 1502, 3), kSi);
}

// The hidden attachment labels hold their design texts until the editor is first cleared.
TEST_F(RecordBytesTest, AttachmentLabelsStartWithTheirDesignTexts) {
  // A local editor, not the shared one from forms(), so its labels are still as built.
  TfrmFornitori editor;
  EXPECT_EQ(editor.lblFile01->text(), "File01");
  EXPECT_EQ(editor.lblDesc03->text(), "Desc03");
  EXPECT_FALSE(editor.lblFile01->isVisibleTo(&editor));
  // Activating the editor clears it, which empties the labels.
  drive::activate(&editor);
  EXPECT_EQ(editor.lblFile01->text(), "");
  editor.hide();
}

}  // namespace
