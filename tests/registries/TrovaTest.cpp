// The find dialogs of the three registries: their filters and rows, and the double-click
// that copies the clicked card into the form that opened the dialog, chosen by its tag.
#include <QPlainTextEdit>
#include <functional>
#include <memory>
#include <tuple>

#include "app/Forms.h"
#include "common/AutomezzoRecord.h"
#include "common/ClienteRecord.h"
#include "common/FornitoreRecord.h"
#include "registries/TfrmClienti.h"
#include "registries/TfrmFlotta.h"
#include "registries/TfrmFornitori.h"
#include "registries/TfrmTrovaClienti.h"
#include "registries/TfrmTrovaFlotta.h"
#include "registries/TfrmTrovaFornitori.h"
#include "support/AppTest.h"
#include "support/ReportDoubles.h"
#include "TrovaListeFixtures.h"

namespace {

using C = ClienteFields;
using F = FornitoreFields;
using A = AutomezzoFields;

// A column of a row: the text padded with blanks and cut to the width.
QString Col(const QString &text, int width) { return text.leftJustified(width, ' ', true); }

// Fixed start of the found-count label. The count and " schede." follow it, as in "… 1 schede.".
const QString kRiepilogo = QStringLiteral("Il presente riepilogo contiene ");

// One registry's find dialog, described for table-driven tests. The name is used in traces, open
// builds a fresh dialog, caption and title are the expected window caption and printed title, and
// writeCards fills the archive.
struct FindDialog {
  const char *name;
  std::function<std::unique_ptr<ListDialog>()> open;
  QString caption, title;
  // The filter fields in the order of the Enter chain, with their labels, and the record
  // field each one searches.
  std::vector<std::tuple<QString, QString, int>> filters;
  // Writes one card per filter, card i holding "zq<i>" in the field filter i searches.
  std::function<void(const std::vector<int> &fields)> writeCards;
};

// Turns a dialog class into a factory returning the common base, so every table entry can build a
// new dialog each time it is used.
template <class Dialog>
std::unique_ptr<ListDialog> Open() {
  return std::make_unique<Dialog>();
}

// Card i gets "zq<i>" in fields[i] and leaves every other field empty, so only filter i can find
// it. The cards are appended in order, so card i lands at position i+1.
template <class R>
void OneCardPerField(const char *archive, const std::vector<int> &fields) {
  std::vector<R> cards(fields.size());
  for (std::size_t i = 0; i < fields.size(); ++i)
    cards[i].ScriviCampo(typename R::Campo(fields[i]), "zq" + QString::number(i));
  Accoda(archive, cards);
}

// Each dialog has ten filters in Enter-chain order. The first and last are used as the ends of the
// chain, and index i also selects the label in filterLabels.
std::vector<FindDialog> FindDialogs() {
  return {
      {"clienti",
       Open<TfrmTrovaClienti>,
       " Trova clienti in archivio",
       "Riepilogo clienti",
       {{"txtCognome", "Cognome Cliente:", C::Cognome},
        {"txtDitta", "Denominazione Ditta:", C::Ditta},
        {"txtPartitaIva", "Partita IVA:", C::PartitaIva},
        {"txtCodFisc", "Codice fiscale:", C::CodFisc},
        {"txtComuneRes", "Comune di residenza:", C::ComuneRes},
        {"txtMarca", "Marca e modello veicolo:", C::Marca},
        {"txtTarga", "Targa:", C::Targa},
        {"txtCodiceDest", "Codice Destinatario:", C::CodiceDest},
        {"txtQuestioni", "Questioni in sospeso:", C::Questioni},
        {"txtNote", "Note:", C::Note}},
       [](const std::vector<int> &fields) { OneCardPerField<TCliente>(ArchivioClienti, fields); }},
      {"fornitori",
       Open<TfrmTrovaFornitori>,
       " Trova fornitori in archivio",
       "Riepilogo fornitori",
       {{"txtDitta", "Denominazione Ditta:", F::Ditta},
        {"txtTitolare", "Titolare o responsabile:", F::Titolare},
        {"txtPartitaIva", "Partita IVA:", F::PartitaIva},
        {"txtCodFisc", "Codice fiscale:", F::CodFisc},
        {"txtIndirizzoRes", "Via / Piazza e numero civico:", F::IndirizzoRes},
        {"txtComuneRes", QString::fromUtf8("Città:"), F::ComuneRes},
        {"txtArticoli", "Articoli forniti:", F::Articoli},
        {"txtOfferte", "Offerte e sconti:", F::Offerte},
        {"txtQuestioni", "Questioni in sospeso:", F::Questioni},
        {"txtNote", "Note:", F::Note}},
       [](const std::vector<int> &fields) { OneCardPerField<TFornitore>(ArchivioFornitori, fields); }},
      {"flotta",
       Open<TfrmTrovaFlotta>,
       " Trova automezzi in archivio",
       "Riepilogo parco automezzi",
       {{"txtVeicolo", "Tipo veicolo:", A::Veicolo},
        {"txtAlimentazione", "Alimentazione:", A::Alimentazione},
        {"txtMarca", "Marca:", A::Marca},
        {"txtModello", "Modello:", A::Modello},
        {"txtTarga", "Targa:", A::Targa},
        {"txtTelaio", "Telaio:", A::Telaio},
        {"txtConducente", "Proprietario:", A::Conducente},
        {"txtCodFisc", "Codice fiscale:", A::CodFisc},
        {"txtIncidenti", "Incidenti subiti:", A::Incidenti},
        {"txtNote", "Note:", A::Note}},
       [](const std::vector<int> &fields) { OneCardPerField<TAutomezzo>(ArchivioFlotta, fields); }},
  };
}

class TrovaTest : public AppTest {
protected:
  // Searches with the filters exactly as a freshly activated dialog leaves them.
  void search(ListDialog &dialog) {
    drive::activate(&dialog);
    drive::click(dialog.btnCerca);
  }
};

// The cards store "zq<i>" in lowercase while the test types "ZQ<i>". The single hit at position
// i+1 shows that the search matches across that difference of case and that each filter reads its
// own field only.
TEST_F(TrovaTest, EachFilterSearchesItsOwnField) {
  for (const FindDialog &find : FindDialogs()) {
    SCOPED_TRACE(find.name);
    std::vector<int> fields;
    for (const auto &filter : find.filters) fields.push_back(std::get<2>(filter));
    // The cards are written once per dialog, so every filter of that dialog searches the same
    // archive.
    find.writeCards(fields);

    for (std::size_t i = 0; i < find.filters.size(); ++i) {
      const auto &[name, label, field] = find.filters[i];
      SCOPED_TRACE(name.toStdString());
      // A new dialog per filter keeps the text of an earlier filter from narrowing the next
      // search.
      std::unique_ptr<ListDialog> dialog = find.open();
      drive::activate(dialog.get());
      EXPECT_EQ(dialog->filterLabels.at(i)->text(), label);
      drive::type(dialog->filterField(name), "ZQ" + QString::number(i));
      drive::click(dialog->btnCerca);
      ASSERT_EQ(dialog->lstRecords->count(), 1);
      EXPECT_EQ(dialog->lstRecords->position(0), int(i) + 1);
      EXPECT_EQ(dialog->lblTrovate->text(), kRiepilogo + "1 schede.");
    }
  }
}

// The scripted print interface is set to cancel. The test reads only the page recorded for the
// last print dialog.
TEST_F(TrovaTest, EachDialogOpensOnItsFirstFilterWithItsCaptionAndPrintsItsTitle) {
  ScriptedPrintUi printing;
  printing.cancel = true;
  for (const FindDialog &find : FindDialogs()) {
    SCOPED_TRACE(find.name);
    std::unique_ptr<ListDialog> dialog = find.open();
    drive::activate(dialog.get());
    EXPECT_EQ(dialog->windowTitle(), find.caption);
    ASSERT_EQ(dialog->filterFields.size(), find.filters.size());
    EXPECT_TRUE(dialog->filterField(std::get<0>(find.filters.front()))->hasFocus());
    // Enter on the last filter must wrap round to the first filter.
    drive::press(dialog->filterField(std::get<0>(find.filters.back())), Qt::Key_Return);
    EXPECT_TRUE(dialog->filterField(std::get<0>(find.filters.front()))->hasFocus()) << "the chain goes round";

    // Cerca runs with empty filters before printing, so the printed page holds the search result.
    // Its txtTitolo must show the dialog's own title.
    drive::click(dialog->btnCerca);
    drive::click(dialog->btnStampa);
    ASSERT_FALSE(printing.printDialogs.empty());
    EXPECT_EQ(printing.printDialogs.back().pages.at(0).find("txtTitolo")->text(), find.title);
  }
}

// Padded columns cut their text, the last column is whole, and the rows are sorted.
TEST_F(TrovaTest, RowsLineUpAndAreSorted) {
  // Zanetti is appended before Abbondanza, yet Abbondanza's row comes first, so the rows are
  // sorted and not in archive order.
  Accoda<TCliente>(ArchivioClienti,
                   {Scheda<TCliente>({{C::Cognome, "Zanetti"}, {C::Recapito, "333 1234567"}, {C::Note, "nuovo"}}),
                    Scheda<TCliente>({{C::Cognome, "Abbondanza Bartolomei"},
                                      {C::Nome, "Maria Vittoria"},
                                      {C::Recapito, "0039 333 12345678"},
                                      {C::Marca, "Alfa Romeo Giulietta Sprint"},
                                      {C::Targa, "AB123CD"},
                                      {C::Note, "paga   sempre   in contanti"}})});
  Accoda<TFornitore>(ArchivioFornitori, {Scheda<TFornitore>({{F::Ditta, "Ricambi Nord srl"},
                                                             {F::Titolare, "Gino Neri"},
                                                             {F::Recapito, "011 555666"},
                                                             {F::Note, "sconto 10%"}})});
  Accoda<TAutomezzo>(ArchivioFlotta, {Scheda<TAutomezzo>({{A::Marca, "Fiat"},
                                                          {A::Modello, "Ducato"},
                                                          {A::Targa, "FG456HI"},
                                                          {A::Conducente, "Autotrasporti Bianchi e Figli snc"},
                                                          {A::Recapito, "347 9876543210 ufficio"},
                                                          {A::Note, "tagliando"}})});
  // Traced widths: surname and name joined with a blank are cut to 30 characters ("Abbondanza
  // Bartolomei Maria Vi"). The phone "0039 333 12345678" is cut to 16, the make to 20 ("Alfa Romeo
  // Giulietta"), the owner to 25 and the fleet phone to 15 ("347 9876543210 "). The notes column
  // is whole, with its inner blanks kept.
  const struct {
    std::function<std::unique_ptr<ListDialog>()> open;
    QStringList rows;
  } cases[] = {
      {Open<TfrmTrovaClienti>,
       {QString("Abbondanza Bartolomei Maria Vi") + "  Tel. " + "0039 333 1234567" + "  " +
            "Alfa Romeo Giulietta" + "  Targa: " + Col("AB123CD", 10) + "  " + "paga   sempre   in contanti",
        Col("Zanetti", 30) + "  Tel. " + Col("333 1234567", 16) + "  " + Col("", 20) + "  Targa: " + Col("", 10) +
            "  " + "nuovo"}},
      {Open<TfrmTrovaFornitori>,
       {Col("Ricambi Nord srl", 30) + "  " + Col("Gino Neri", 30) + "  Tel. " + Col("011 555666", 20) + "  " +
        "sconto 10%"}},
      {Open<TfrmTrovaFlotta>,
       {Col("Fiat Ducato", 30) + "  Targa: " + Col("FG456HI", 12) + "  " + "Autotrasporti Bianchi e F" + "  Tel. " +
        "347 9876543210 " + "  " + "tagliando"}},
  };
  for (const auto &c : cases) {
    std::unique_ptr<ListDialog> dialog = c.open();
    search(*dialog);
    EXPECT_EQ(dialog->lstRecords->rowTexts(), c.rows);
  }
}

// The customer editor receives the whole clicked card and its position, also when
// another card gives the same row.
TEST_F(TrovaTest, TagClientiLoadsTheClickedCardWithItsPosition) {
  // These cards differ only in town, chassis number, recall flag and file. Cards 1 and 3 therefore
  // show identical rows, and the load must follow the clicked row's position, not its text.
  const auto rossi = [](const char *comune, const char *telaio, const char *ricontatta, const char *file) {
    return Scheda<TCliente>({{C::Cognome, "Rossi"},    {C::Nome, "Mario"},          {C::Recapito, "333 1"},
                             {C::Marca, "Fiat Panda"}, {C::Targa, "AB123CD"},       {C::ComuneRes, comune},
                             {C::Telaio, telaio},      {C::Ricontatta, ricontatta}, {C::File01, file},
                             {C::ProvRes, "TO"}});
  };
  Accoda<TCliente>(ArchivioClienti, {rossi("Torino", "ZFA111", "No", "a.pdf"),
                                     Scheda<TCliente>({{C::Cognome, "Bianchi"}}),
                                     rossi("Chieri", "ZFA333", "Sì", "")});
  TfrmClienti &editor = *forms().frmClienti;
  // Card 3 is loaded first and card 1 second, so every field that differs must be overwritten,
  // including the file label going from empty to "a.pdf".
  for (const int position : {3, 1}) {
    SCOPED_TRACE(position);
    TfrmTrovaClienti dialog;
    // The tag "clienti" in lblMemory selects the customer editor as the form that receives the
    // card.
    dialog.lblMemory->setText("clienti");
    search(dialog);
    ASSERT_EQ(dialog.lstRecords->text(RowOf(dialog.lstRecords, 1)),
              dialog.lstRecords->text(RowOf(dialog.lstRecords, 3)));
    // RowOf finds the row showing that position, since sorting moves cards away from their archive
    // order.
    DoubleClick(dialog.lstRecords, RowOf(dialog.lstRecords, position));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(editor.lblPosizione->text(), QString::number(position));
    EXPECT_EQ(editor.txtCognome->text(), "Rossi");
    EXPECT_EQ(editor.txtComuneRes->text(), position == 3 ? "Chieri" : "Torino");
    // The card's Telaio value goes into the editor's txtColore field.
    EXPECT_EQ(editor.txtColore->text(), position == 3 ? "ZFA333" : "ZFA111") << "the chassis number";
    EXPECT_EQ(editor.txtProvRes->text(), "TO");
    // The stored "Sì" checks the box and "No" leaves it unchecked.
    EXPECT_EQ(editor.chkRicontatta->isChecked(), position == 3);
    EXPECT_EQ(editor.lblFile01->text(), position == 3 ? "" : "a.pdf");
  }
  // Loading a card shows no message, for either position.
  EXPECT_TRUE(messages.shown.empty());
}

// A tag of another form writes the controls its entry lists and not one more; the
// receiving card keeps its own position.
TEST_F(TrovaTest, TagOfAnotherFormWritesExactlyItsControls) {
  Accoda<TCliente>(ArchivioClienti, {Scheda<TCliente>({{C::Cognome, "Verdi"},
                                                       {C::CodFisc, "VRDGPP80A01L219X"},
                                                       {C::Recapito, "011 22"},
                                                       {C::Marca, "Lancia"},
                                                       {C::Targa, "ZZ999ZZ"}})});
  Accoda<TAutomezzo>(ArchivioFlotta, {Scheda<TAutomezzo>({{A::Veicolo, "Autovettura"},
                                                          {A::Marca, "Lancia"},
                                                          {A::Modello, "Ypsilon"},
                                                          {A::Colore, "Blu"},
                                                          {A::Telaio, "ZLA840000"},
                                                          {A::Immatricolazione, "01/02/2020"},
                                                          {A::Alimentazione, "Benzina"},
                                                          {A::Targa, "ZZ999ZZ"},
                                                          {A::Conducente, "Verdi"},
                                                          {A::Recapito, "011 22"}})});
  // Each editor shows a saved card of its own first.
  forms().frmFlotta->txtMarca->setText("Iveco");
  forms().frmFlotta->txtCodFisc->setText("VECCHIO");
  // These positions are set before the double-click. Since lblPosizione appears in no expected
  // map, each receiving editor must keep its own position.
  forms().frmFlotta->lblPosizione->setText("7");
  forms().frmClienti->txtCognome->setText("Neri");
  forms().frmClienti->txtMarca->setText("Opel");
  forms().frmClienti->lblPosizione->setText("4");

  // Traced values: txtConducente gets "Verdi " (surname, a blank and the empty name). txtMarca
  // gets "Lancia Ypsilon" (make and model joined with a blank). txtColore receives the chassis
  // number.
  const struct {
    const char *tag;
    std::function<std::unique_ptr<ListDialog>()> open;
    QWidget *target;
    std::map<QString, QString> written;
  } cases[] = {
      {"flotta",
       Open<TfrmTrovaClienti>,
       forms().frmFlotta,
       {{"txtConducente", "Verdi "}, {"txtCodFisc", "VRDGPP80A01L219X"}, {"txtRecapito", "011 22"}}},
      {"clienti",
       Open<TfrmTrovaFlotta>,
       forms().frmClienti,
       {{"txtVeicolo", "Autovettura"},
        {"txtMarca", "Lancia Ypsilon"},
        {"txtColore", "ZLA840000"},
        {"txtImmatricolazione", "01/02/2020"},
        {"txtAlimentazione", "Benzina"},
        {"txtTarga", "ZZ999ZZ"}}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.tag);
    // The snapshot before and the comparison after require every listed control to change to its
    // value and no other control to change.
    const std::map<QString, QString> before = Controls(c.target);
    std::unique_ptr<ListDialog> dialog = c.open();
    dialog->lblMemory->setText(c.tag);
    search(*dialog);
    // Row 0 is the only row, since each archive holds one card.
    DoubleClick(dialog->lstRecords, 0);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(Changed(before, Controls(c.target)), c.written);
  }
}

// A stand-in for a caller whose form is not built yet: a field for every control its
// entry names. The entry's own table, form names and control names are the ones tested.
QWidget *standIn = nullptr;

// Takes the first table entry with the tag and builds a throwaway form holding one Edit per
// control the entry writes, named after it. The entry's instance is rebound to that form, the card
// is loaded as if at position 1, and the text of each Edit is read back. If no entry matches, a
// failure is recorded and an empty map is returned.
std::map<QString, QString> WrittenFor(const std::vector<FindTarget> &table, const ArchiveType &archive,
                                      const QString &tag, const RecordBuffer &card) {
  for (const FindTarget &entry : table) {
    if (tag != entry.caller.tag) continue;
    QWidget form;
    std::map<QString, Edit *> fields;
    // The Edits are parented to the stack form, so they are destroyed with it at the end of the
    // call. A control listed twice gets a single Edit.
    for (const ControlWrite &write : entry.writes) fields[write.control] = new Edit(&form);
    for (auto &[name, field] : fields) field->setObjectName(name);
    // standIn points at the stack form and is valid only during this call. The captureless lambda
    // below reaches the form through it.
    standIn = &form;
    FindTarget rebound = entry;
    rebound.caller.instance = [] { return standIn; };
    LoaderFor(archive, {rebound})(card, 1, tag);
    std::map<QString, QString> written;
    for (auto &[name, field] : fields) written[name] = field->text();
    return written;
  }
  ADD_FAILURE() << "no entry for " << tag.toStdString();
  return {};
}

// Traced values: "Esposito " is the surname, a blank and the empty name. "Via Roma 1 Napoli" is
// the address, a blank and the town. The fatturexml causale "Fiat  - Targa:  - Telaio: ZFA777"
// keeps the blanks left by the empty model and empty plate.
TEST_F(TrovaTest, TagsOfOtherApplicationsWriteTheirValues) {
  const TCliente cliente = Scheda<TCliente>({{C::Cognome, "Esposito"},     {C::Ditta, "Officina Esposito"},
                                             {C::IndirizzoRes, "Via Roma 1"}, {C::ComuneRes, "Napoli"},
                                             {C::CapRes, "80100"},         {C::ProvRes, "NA"},
                                             {C::PartitaIva, "01234567890"}, {C::Pec, "esposito@pec.it"},
                                             {C::CodiceDest, "ABC1234"},   {C::Telaio, "ZFA999"},
                                             {C::Targa, "NA123"}});
  const TAutomezzo automezzo = Scheda<TAutomezzo>({{A::Marca, "Fiat"}, {A::Colore, "Bianco"}, {A::Telaio, "ZFA777"},
                                                   {A::Conducente, "Esposito"}});
  const TFornitore fornitore =
      Scheda<TFornitore>({{F::Ditta, "Gomme Sud"}, {F::Recapito, "081 1"}, {F::Ordine, "via e-mail"}});
  const ArchiveType clienti = ArchiveType::Of<TCliente>(ArchivioClienti);
  const ArchiveType flotta = ArchiveType::Of<TAutomezzo>(ArchivioFlotta);
  const ArchiveType fornitori = ArchiveType::Of<TFornitore>(ArchivioFornitori);
  const auto &perClienti = TfrmTrovaClienti::Chiamanti();
  const auto &perFlotta = TfrmTrovaFlotta::Chiamanti();
  const auto &perFornitori = TfrmTrovaFornitori::Chiamanti();

  const struct {
    const std::vector<FindTarget> &table;
    const ArchiveType &archive;
    const RecordBuffer &card;
    const char *tag, *control;
    QString value;
  } cases[] = {
      {perClienti, clienti, cliente, "lavoro", "txtCliente", "Esposito "},
      {perClienti, clienti, cliente, "lavoro", "txtIndirizzoRes", "Via Roma 1 Napoli"},
      {perClienti, clienti, cliente, "lavoro", "txtColore", "ZFA999"},
      {perClienti, clienti, cliente, "riepilogo", "txtTarga", "NA123"},
      {perClienti, clienti, cliente, "depositopne", "txtProprietario", "Esposito "},
      {perClienti, clienti, cliente, "ricevute_pneumatici", "txtCittaCliente", "Napoli"},
      {perClienti, clienti, cliente, "ricevute_pneumatici", "memColore", "ZFA999"},
      {perClienti, clienti, cliente, "preventivi", "txtDitta", "Officina Esposito"},
      {perClienti, clienti, cliente, "ddt", "txtCapRes", "80100"},
      {perClienti, clienti, cliente, "fatturexml", "txtIdCodiceCliente", "01234567890"},
      {perClienti, clienti, cliente, "fatturexml", "txtPecDest", "esposito@pec.it"},
      {perClienti, clienti, cliente, "fatturexml", "txtCodiceDest", "ABC1234"},
      {perClienti, clienti, cliente, "fatturexml", "txtProvCliente", "NA"},
      {perClienti, clienti, cliente, "preventivi_pb", "txtIvaCliente", "01234567890"},
      {perClienti, clienti, cliente, "ddt_pb", "txtViaCliente", "Via Roma 1"},
      {perFlotta, flotta, automezzo, "depositopne", "txtMarcaVeicolo", "Fiat "},
      {perFlotta, flotta, automezzo, "depositopne", "txtProprietario", "Esposito"},
      {perFlotta, flotta, automezzo, "scadenzario", "txtColore", "Bianco"},
      {perFlotta, flotta, automezzo, "fatturexml", "txtCausale", "Fiat  - Targa:  - Telaio: ZFA777"},
      {perFornitori, fornitori, fornitore, "magazzino", "txtFornitore", "Gomme Sud"},
      {perFornitori, fornitori, fornitore, "magazzino", "txtRecapiti", "081 1"},
      {perFornitori, fornitori, fornitore, "magazzino", "txtOrdine", "via e-mail"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.tag) + " " + c.control);
    const std::map<QString, QString> written = WrittenFor(c.table, c.archive, c.tag, c.card);
    // Asserting on presence first keeps at() below from throwing when a control is absent.
    ASSERT_TRUE(written.count(c.control));
    EXPECT_EQ(written.at(c.control), c.value);
  }
}

// Every caller whose form is built has, under the listed names, controls that take a
// text; the archive's own editor takes the whole card.
TEST_F(TrovaTest, EveryWiredCallerHasTheControlsItsTagNames) {
  // Entries without an instance function are skipped. Only callers whose form can be built are
  // checked.
  for (const auto *table :
       {&TfrmTrovaClienti::Chiamanti(), &TfrmTrovaFornitori::Chiamanti(), &TfrmTrovaFlotta::Chiamanti()}) {
    for (const FindTarget &entry : *table) {
      if (!entry.caller.instance) continue;
      SCOPED_TRACE(entry.caller.tag);
      QWidget *form = entry.caller.instance();
      ASSERT_NE(form, nullptr);
      // The form reached through the entry must carry the form name the entry declares.
      EXPECT_EQ(form->objectName(), entry.caller.form);
      // An entry that lists no writes receives the whole card, so its form must be a registry
      // editor.
      if (entry.writes.empty()) {
        EXPECT_NE(qobject_cast<RegistryEditor *>(form), nullptr);
      }
      for (const ControlWrite &write : entry.writes) {
        // Each named control must be of a type that takes text: a field, a combo edit, a label or
        // a plain text editor.
        QWidget *control = ControlOf(form, write.control);
        EXPECT_TRUE(qobject_cast<Edit *>(control) || qobject_cast<ComboEdit *>(control) ||
                    qobject_cast<QLabel *>(control) || qobject_cast<QPlainTextEdit *>(control))
            << write.control;
      }
    }
  }
}

}  // namespace
