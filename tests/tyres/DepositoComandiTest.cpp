// The tyre deposit editor's commands: the imports from the fleet and the customers, the
// attachments, Duplica, the browse arrows, the tax code check, the help and closing.
#include "TyresFixtures.h"
#include "app/TfrmAvvio.h"
#include "dialogs/CheckDialogs.h"
#include "dialogs/InfoDialogs.h"
#include "engines/TfrmAllegaCartella.h"
#include "registries/TfrmTrovaClienti.h"
#include "registries/TfrmTrovaFlotta.h"
#include "tyres/GuidaPneumatici.h"
#include "tyres/TfrmMenuPneumatici.h"

namespace {

// The text shown by each arrow when the archive has no card.
const QString kArchivioVuoto = QStringLiteral("L'archivio non contiene nessuna scheda.");

// scegliPrimaRiga checks that the dialog carries the tag "depositopne", then searches, selects row
// 0 and double-clicks it.
class DepositoComandiTest : public DepositoTest {
protected:
  // A find dialog scripted to choose its first row and checked for the editor's tag.
  template <class Dialog>
  void scegliPrimaRiga() {
    modal.script<Dialog>([](Dialog &dialog) {
      EXPECT_EQ(dialog.lblMemory->text(), "depositopne");
      // The search fills lstRecords, and setCurrentRow(0) has to come before the double click so
      // that the first record is the one taken.
      dialog.btnCercaClick();
      dialog.lstRecords->setCurrentRow(0);
      dialog.lstRecordsDblClick();
    });
  }
};

// The fleet's vehicle overwrites the vehicle and the owner; a customer only the owner's
// three fields. A stored card keeps its position: the next save rewrites it.
TEST_F(DepositoComandiTest, ImportsFromTheFleetAndTheCustomers) {
  using A = AutomezzoFields;
  using C = ClienteFields;
  // One fleet vehicle and one customer. The model " Tipo " has blanks, and txtMarcaVeicolo shows
  // "Fiat Tipo": the brand and the trimmed model joined by one space.
  AccodaSchede<TAutomezzo>(ArchivioFlotta, {{{A::Veicolo, "Autovettura"},
                                             {A::Marca, "Fiat"},
                                             {A::Modello, " Tipo "},
                                             {A::Telaio, "ZFA123"},
                                             {A::Immatricolazione, "01/01/2020"},
                                             {A::Alimentazione, "Benzina"},
                                             {A::Targa, "AB123CD"},
                                             {A::Conducente, "Verdi Anna"},
                                             {A::CodFisc, "VRDNNA80A41H501X"},
                                             {A::Recapito, "06 123456"}}});
  AccodaSchede<TCliente>(ArchivioClienti, {{{C::Cognome, "Rossi"},
                                            {C::Nome, "Mario"},
                                            {C::CodFisc, "RSSMRA70A01H501X"},
                                            {C::Recapito, "333 111"},
                                            {C::Targa, "ZZ999ZZ"}}});
  // One complete card is stored and cmdPrimo shows it, so lblPosizione reads "1" before the
  // imports.
  schede({Completa()});
  drive::click(f.cmdPrimo);
  // An owner is already shown so that the fleet import can be seen overwriting it.
  f.txtProprietario->setText("Chi c'era");

  scegliPrimaRiga<TfrmTrovaFlotta>();
  // The click opens TfrmTrovaFlotta, and the script set just above answers it.
  drive::click(f.impAutomezzo);
  const std::pair<QString, QString> dopoFlotta[] = {
      {f.txtTipoVeicolo->text(), "Autovettura"},    {f.txtMarcaVeicolo->text(), "Fiat Tipo"},
      {f.txtTelaio->text(), "ZFA123"},              {f.txtImmatricolazione->text(), "01/01/2020"},
      {f.txtAlimentazione->text(), "Benzina"},      {f.txtTarga->text(), "AB123CD"},
      {f.txtProprietario->text(), "Verdi Anna"},    {f.txtCodFisc->text(), "VRDNNA80A41H501X"},
      {f.txtRecapito->text(), "06 123456"},
  };
  for (const auto &[shown, expected] : dopoFlotta) EXPECT_EQ(shown, expected);

  scegliPrimaRiga<TfrmTrovaClienti>();
  drive::click(f.impProprietario);
  // The owner is the surname and the given name joined: "Rossi" plus "Mario".
  EXPECT_EQ(f.txtProprietario->text(), "Rossi Mario");
  EXPECT_EQ(f.txtCodFisc->text(), "RSSMRA70A01H501X");
  EXPECT_EQ(f.txtRecapito->text(), "333 111");
  EXPECT_EQ(f.txtTarga->text(), "AB123CD");  // the customer's own plate is not taken
  EXPECT_EQ(f.txtMarcaVeicolo->text(), "Fiat Tipo");
  // The position is still 1 after both imports, so the save rewrites card 1 and the count stays at
  // one.
  EXPECT_EQ(f.lblPosizione->text(), "1");
  drive::click(f.cmdSalva);
  EXPECT_EQ(schedeInArchivio(), 1);
  EXPECT_EQ(scheda(1).LeggiCampo(P::Proprietario), "Rossi Mario");
}

TEST_F(DepositoComandiTest, AttachmentsGoThroughTheAttachmentDialog) {
  // The blanks around the file name are trimmed on the way into the dialog; allegati[1] holds the
  // second attachment, File02.
  f.lblFile02->setText("  libretto.pdf ");
  f.lblDesc02->setText("Libretto");
  modal.script<TfrmAllegaCartella>([](TfrmAllegaCartella &dialog) {
    EXPECT_EQ(dialog.lblMemory->text(), "depositopne");
    EXPECT_EQ(dialog.allegati[1].txtFile->text(), "libretto.pdf");
    EXPECT_EQ(dialog.allegati[1].txtDesc->text(), "Libretto");
    // The first attachment's description, set in the dialog, comes back to lblDesc01 when Applica
    // is clicked.
    dialog.allegati[0].txtDesc->setText("Foto");
    dialog.btnApplicaClick();
  });
  drive::click(f.cmdFile);
  EXPECT_EQ(f.lblDesc01->text(), "Foto");
  EXPECT_EQ(f.lblFile02->text(), "libretto.pdf");
}

// Duplica copies a stored card without its attachments and position; the next save appends.
TEST_F(DepositoComandiTest, DuplicaKeepsTheValuesAndDropsTheAttachments) {
  // With no card shown, Duplica only warns.
  drive::click(f.cmdDuplica);
  EXPECT_EQ(messages.shown.back().kind, MessageKind::Warning);
  EXPECT_EQ(messages.shown.back().text, RegistryEditor::kDuplicazioneNonPossibile);

  schede({Completa({{P::File01, "foto.jpg"}, {P::Desc01, "Foto"}, {P::Ubicazione, "Scaffale 3"}})});
  drive::click(f.cmdPrimo);
  // The box is cleared on screen before Duplica, and it is still clear afterwards, so the copy
  // takes the shown value.
  f.chkDeposito->setChecked(false);
  drive::click(f.cmdDuplica);
  EXPECT_EQ(messages.shown.back().kind, MessageKind::Information);
  EXPECT_EQ(messages.shown.back().text, RegistryEditor::kDuplicazioneEseguita);
  EXPECT_EQ(f.lblPosizione->text(), "");
  EXPECT_EQ(f.lblFile01->text(), "");
  EXPECT_EQ(f.lblDesc01->text(), "");
  EXPECT_EQ(f.txtUbicazione->text(), "Scaffale 3");
  // The date comes from the stored card that Completa built.
  EXPECT_EQ(f.txtDataSca->text(), "15/10/2025");
  EXPECT_FALSE(f.chkDeposito->isChecked());
  EXPECT_TRUE(haFuoco(f.txtMarca));
  drive::click(f.cmdSalva);
  // The save appends the copy as card 2; card 2 has no attachment and stores "Montato" for the
  // clear box, while card 1 keeps its file.
  EXPECT_EQ(f.lblPosizione->text(), "2");
  EXPECT_EQ(scheda(2).LeggiCampo(P::File01), "");
  EXPECT_EQ(scheda(2).LeggiCampo(P::Deposito), "Montato");
  EXPECT_EQ(scheda(1).LeggiCampo(P::File01), "foto.jpg");
}

// The arrows over archives of 0, 1 and 3 cards (marks "1", "2", "3").
TEST_F(DepositoComandiTest, BrowsingOverNoneOneAndThreeCards) {
  // premi returns the last message if the click showed one, otherwise the position label, so a
  // single expectation covers both outcomes.
  const auto premi = [&](PictureButton *arrow) {
    messages.shown.clear();
    drive::click(arrow);
    return messages.shown.empty() ? f.lblPosizione->text() : messages.shown.back().text;
  };
  for (PictureButton *arrow : {f.cmdPrimo, f.cmdIndietro, f.cmdAvanti, f.cmdUltimo})
    EXPECT_EQ(premi(arrow), kArchivioVuoto);
  // A stale position of "4" with an empty archive still gives the empty-archive message and blanks
  // the label.
  f.lblPosizione->setText("4");
  EXPECT_EQ(premi(f.cmdAvanti), kArchivioVuoto);
  EXPECT_EQ(f.lblPosizione->text(), "");

  schede({Completa({{P::Marca, "1"}})});
  // With one card, Avanti from no position goes to 1; at that edge Avanti and Indietro stay on 1
  // and show no message.
  EXPECT_EQ(premi(f.cmdAvanti), "1");
  EXPECT_EQ(f.txtMarca->text(), "1");
  EXPECT_EQ(premi(f.cmdAvanti), "1");
  EXPECT_EQ(premi(f.cmdIndietro), "1");

  // Two more cards make three; the third is stored as done, so its check box shows ticked and card
  // 2's shows clear.
  schede({Completa({{P::Marca, "2"}}), Completa({{P::Marca, "3"}, {P::Effettuata, SiNo(true)}})});
  EXPECT_EQ(premi(f.cmdUltimo), "3");
  EXPECT_EQ(f.txtMarca->text(), "3");
  EXPECT_TRUE(f.chkEffettuata->isChecked());
  EXPECT_EQ(premi(f.cmdIndietro), "2");
  EXPECT_FALSE(f.chkEffettuata->isChecked());
  EXPECT_EQ(premi(f.cmdPrimo), "1");
  // After the shown card is cleared, Indietro lands on the first card.
  f.AzzeraScheda();
  EXPECT_EQ(f.txtMarca->text(), "");
  EXPECT_EQ(premi(f.cmdIndietro), "1");
}

// Digits only open the VAT number check; anything else, or nothing, the tax code check.
TEST_F(DepositoComandiTest, TheCheckButtonChoosesItsDialog) {
  QString controllato;
  // Each script records which dialog opened and what its field held, and the "cf:" and "iva:"
  // prefixes tell the two dialogs apart.
  modal.script<TfrmCodFisc>([&](TfrmCodFisc &dialog) { controllato = "cf:" + dialog.txtCodFisc->text(); });
  modal.script<TfrmPartitaIva>([&](TfrmPartitaIva &dialog) { controllato = "iva:" + dialog.txtPartitaIva->text(); });
  const std::pair<QString, QString> cases[] = {
      {"12345678901", "iva:12345678901"}, {"RSSMRA70A01H501X", "cf:RSSMRA70A01H501X"}, {"", "cf:"}};
  for (const auto &[codice, atteso] : cases) {
    f.txtCodFisc->setText(codice);
    drive::click(f.btnCodFisc);
    EXPECT_EQ(controllato, atteso);
  }
}

TEST_F(DepositoComandiTest, HelpShowsThirteenParagraphs) {
  QString titolo, testo;
  modal.script<TfrmGuida>([&](TfrmGuida &guida) {
    titolo = guida.lblTitolo->text();
    testo = guida.txtGuida->toPlainText();
  });
  drive::click(f.cmdGuida);
  EXPECT_EQ(titolo, "Applicazione Pneumatici in deposito.");
  // The paragraphs are separated by CRLF CRLF, and splitting on that gives 13 pieces.
  EXPECT_EQ(GuidaPneumatici::Deposito().split("\r\n\r\n").size(), 13);
  EXPECT_TRUE(GuidaPneumatici::Deposito().startsWith(QString::fromUtf8(
      "L'applicazione Pneumatici in deposito consente di gestire facilmente il deposito delle gomme dei clienti, il "
      "loro montaggio sui veicoli a cambio stagione e qualsiasi altro intervento di manutenzione programmato sulle "
      "ruote, come ad esempio la convergenza e l'equilibratura.")));
  // The dialog shows the help text with every CRLF turned into LF.
  EXPECT_EQ(testo, QString(GuidaPneumatici::Deposito()).replace("\r\n", "\n"));
}

TEST_F(DepositoComandiTest, ClosingShowsTheMainMenu) {
  // The start menu is hidden first, so that its being visible afterwards shows that closing
  // brought it back; the tyre menu stays hidden.
  forms().frmAvvio->hide();
  drive::click(f.cmdEsci);
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(forms().frmAvvio->isVisible());
  EXPECT_FALSE(forms().frmMenuPneumatici->isVisible());
}

}  // namespace
