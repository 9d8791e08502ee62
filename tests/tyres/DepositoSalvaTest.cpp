// The tyre card as the editor saves it: the bytes at their offsets, append then rewrite,
// the two-text check boxes, the required fields in their order and archive failures.
#include "TyresFixtures.h"
#include "common/ArticoloRecord.h"
#include "dialogs/TfrmCalendario.h"
#include "warehouse/TfrmTrovaMagazzino.h"

namespace {

const QString kInserita = QString::fromUtf8("La scheda corrente è stata inserita in archivio.");
const QString kSalvate = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");

QString Obbligo(const char *what) {
  return QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare ") + QString::fromUtf8(what);
}

class DepositoSalvaTest : public DepositoTest {};

// The brand and EU label come from a warehouse article whose brand fills its 250
// characters; the save cuts it to the card's 50.
TEST_F(DepositoSalvaTest, ANewCardIsAppendedAtItsOffsets) {
  AccodaSchede<TArticolo>(ArchivioMagazzino, {{{ArticoloFields::Marca, QString(250, 'M')},
                                               {ArticoloFields::Modello, "Cinturato P7"},
                                               {ArticoloFields::Consumo, "B"},
                                               {ArticoloFields::Aderenza, "A"},
                                               {ArticoloFields::Rumore, "71"},
                                               {ArticoloFields::Onde, "2"}}});
  modal.script<TfrmTrovaMagazzino>([](TfrmTrovaMagazzino &dialog) {
    EXPECT_EQ(dialog.lblMemory->text(), "depositopne");
    dialog.btnCercaClick();
    dialog.lstRecords->setCurrentRow(0);
    dialog.lstRecordsDblClick();
  });
  compilaObbligatori();
  drive::click(f.impMagazzino);
  EXPECT_EQ(f.txtMarca->text(), QString(250, 'M'));
  EXPECT_EQ(f.txtModello->text(), "Cinturato P7");
  EXPECT_EQ(f.txtConsumo->text(), "B");
  EXPECT_EQ(f.txtAderenza->text(), "A");
  EXPECT_EQ(f.txtRumore->text(), "71");
  EXPECT_EQ(f.txtOnde->text(), "2");

  f.txtUbicazione->setText("  Scaffale 3  ");
  f.chkEffettuata->setChecked(true);
  f.chkDeposito->setChecked(false);
  f.lblFile01->setText("foto.jpg");
  drive::click(f.cmdSalva);

  EXPECT_EQ(messages.shown.back().kind, MessageKind::Information);
  EXPECT_EQ(messages.shown.back().text, kInserita);
  EXPECT_EQ(f.lblPosizione->text(), "1");
  const QByteArray bytes = FileBytes(archivio());
  ASSERT_EQ(bytes.size(), 3009);
  EXPECT_EQ(bytes.mid(0, 51), Memorizzato(QByteArray(50, 'M'), 50));
  EXPECT_EQ(bytes.mid(51, 51), Memorizzato("Cinturato P7", 50));
  EXPECT_EQ(bytes.mid(153, 13), Memorizzato("B", 12));
  EXPECT_EQ(bytes.mid(409, 121), Memorizzato("Scaffale 3", 120));
  EXPECT_EQ(bytes.mid(785, 11), Memorizzato("15/10/2025", 10));
  EXPECT_EQ(bytes.mid(796, 4), Memorizzato("7", 3));
  EXPECT_EQ(bytes.mid(1487, 3), QByteArray("\x02\x53\xEC", 3));
  EXPECT_EQ(bytes.mid(1490, 13), Memorizzato("Montato", 12));
  EXPECT_EQ(bytes.mid(1503, 251), Memorizzato("foto.jpg", 250));
  EXPECT_EQ(bytes.mid(2758, 251), Memorizzato("", 250));
}

// "Deposito" ticks the box; the clear box stores "Montato" over it, zero-filled, and a
// stored text that is neither shows the box clear and is saved as "Montato".
TEST_F(DepositoSalvaTest, TheDepositBoxStoresItsTwoTexts) {
  schede({Completa({{P::Deposito, "Deposito"}}), Completa({{P::Deposito, "in negozio"}, {P::Effettuata, "forse"}})});
  const QByteArray secondo = FileBytes(archivio()).mid(3009);
  drive::click(f.cmdPrimo);
  EXPECT_TRUE(f.chkDeposito->isChecked());
  EXPECT_FALSE(f.chkEffettuata->isChecked());
  f.chkDeposito->setChecked(false);
  drive::click(f.cmdSalva);
  EXPECT_EQ(messages.shown.back().text, kSalvate);
  QByteArray bytes = FileBytes(archivio());
  ASSERT_EQ(bytes.size(), 2 * 3009);
  EXPECT_EQ(bytes.mid(1490, 13), Memorizzato("Montato", 12));
  EXPECT_EQ(bytes.mid(1487, 3), QByteArray("\x02No", 3));
  EXPECT_EQ(bytes.mid(3009), secondo);  // only the shown card was rewritten

  f.chkDeposito->setChecked(true);
  f.chkEffettuata->setChecked(true);
  drive::click(f.cmdAvanti);  // the other stored texts show both boxes clear
  EXPECT_EQ(f.lblPosizione->text(), "2");
  EXPECT_FALSE(f.chkDeposito->isChecked());
  EXPECT_FALSE(f.chkEffettuata->isChecked());
  drive::click(f.cmdSalva);
  EXPECT_EQ(scheda(2).LeggiCampo(P::Deposito), "Montato");
  EXPECT_EQ(scheda(2).LeggiCampo(P::Effettuata), "No");

  drive::click(f.cmdPrimo);
  EXPECT_FALSE(f.chkDeposito->isChecked());
  f.chkDeposito->setChecked(true);
  drive::click(f.cmdSalva);
  EXPECT_EQ(FileBytes(archivio()).mid(1490, 13), Memorizzato("Deposito", 12));
}

// The first empty required field stops the save with its warning and takes the focus;
// notice days that are no whole number are refused too. Nothing is written.
TEST_F(DepositoSalvaTest, RequiredFieldsStopTheSaveInTheirOrder) {
  const struct {
    Edit *field;
    QString blank;
    QString warning;
  } cases[] = {
      {f.txtMarca, " ", Obbligo("la marca dello pneumatico.")},
      {f.txtModello, "", Obbligo("il modello dello pneumatico.")},
      {f.txtMarcaVeicolo, "", Obbligo("marca e modello del veicolo.")},
      {f.txtTarga, "", Obbligo("la targa del veicolo.")},
      {f.txtProprietario, "  ", Obbligo("il proprietario del veicolo.")},
      {f.txtDataSca, "", Obbligo("la data di scadenza del prossimo intervento.")},
      {f.txtPreavviso, " ", Obbligo("i giorni di preavviso sulla data del prossimo intervento.")},
      {f.txtPreavviso, "1x", TfrmDepositoPne::kPreavvisoNonValido},
      {f.txtTipoInt, "", Obbligo("il tipo di intervento da effettuare.")},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.field->objectName().toStdString() + " " + c.blank.toStdString());
    compilaObbligatori();
    c.field->setText(c.blank);
    messages.shown.clear();
    drive::click(f.cmdSalva);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
    EXPECT_EQ(messages.shown[0].text, c.warning);
    EXPECT_TRUE(haFuoco(c.field));
    EXPECT_FALSE(QFileInfo::exists(archivio()));
  }
  // Marca comes before Tipo intervento.
  compilaObbligatori();
  f.txtMarca->setText("");
  f.txtTipoInt->setText("");
  drive::click(f.cmdSalva);
  EXPECT_EQ(messages.shown.back().text, Obbligo("la marca dello pneumatico."));
}

// "Data prossimo intervento" typed as a person types it: the first key opens the date
// picker, the rest are typed into it, "Importa" writes it; the card stores that very date.
TEST_F(DepositoSalvaTest, ATypedNextWorkDateIsStoredAsTyped) {
  for (const QString typed : {"15/04/2027", "01/05/2027"}) {
    SCOPED_TRACE(typed.toStdString());
    modal.script<TfrmCalendario>([&](TfrmCalendario &dialog) {
      drive::type(drive::keyboardTarget(&dialog), typed.mid(1));
      drive::click(dialog.btnImportaData);
    });
    f.AzzeraScheda();
    compilaObbligatori();
    f.txtDataSca->setText(QString());
    drive::focus(f.txtDataSca);
    drive::type(f.txtDataSca, typed.left(1));
    EXPECT_EQ(f.txtDataSca->text(), typed);
    drive::click(f.cmdSalva);
    EXPECT_EQ(messages.shown.back().text, kInserita);
    EXPECT_EQ(scheda(schedeInArchivio()).LeggiCampo(P::DataSca), typed);
  }
}

// A new card starts with the notice "0", which saves as it is.
TEST_F(DepositoSalvaTest, TheDefaultNoticeOfZeroSaves) {
  f.AzzeraScheda();
  EXPECT_EQ(f.txtPreavviso->text(), "0");
  const QString preavviso = f.txtPreavviso->text();
  compilaObbligatori();
  f.txtPreavviso->setText(preavviso);
  drive::click(f.cmdSalva);
  EXPECT_EQ(messages.shown.back().text, kInserita);
  EXPECT_EQ(scheda(1).LeggiCampo(P::Preavviso), "0");
  drive::click(f.cmdSalva);  // saved again at once: rewritten
  EXPECT_EQ(messages.shown.back().text, kSalvate);
  EXPECT_EQ(schedeInArchivio(), 1);
}

TEST_F(DepositoSalvaTest, AnArchiveThatCannotBeWrittenShowsTheErrorBox) {
  compilaObbligatori();
  {
    FileWritesFail diskFull;
    drive::click(f.cmdSalva);
  }
  EXPECT_EQ(messages.shown.back().kind, MessageKind::Error);
  EXPECT_EQ(messages.shown.back().text, ArchiveFailureMessage);
  EXPECT_EQ(f.lblPosizione->text(), "");
}

}  // namespace
