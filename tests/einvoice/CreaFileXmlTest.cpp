// "Crea file XML" as the person meets it: the six checks, the save dialog, the guard
// against an invoice the data check did not pass, and the file written whole or not at all.
#include <QDir>

#include "FileXmlFixture.h"
#include "common/IniFile.h"

namespace {

// The guard's warning. It is compared character for character, "\n\r" pairs included.
const QString kNonControllata = QString::fromUtf8(
    "Attenzione: la fattura deve superare il controllo dei dati prima di creare il file XML.\n\r\n\r"
    "Premere di nuovo il pulsante Controlla dati inseriti.");
// The warning expected when writing the file fails.
const QString kNonScritto = QString::fromUtf8(
    "Attenzione: il sistema non permette di creare il file XML.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella scelta.");

class CreaFileXmlTest : public FileXmlFixture {
protected:
  // The invoice files in the folder, and any temporary one left beside them.
  QStringList fileNellaCartella() const {
    // "*.xml*" also catches names that go on after ".xml", and ".*" together with QDir::Hidden
    // catches dot-files. This way any temporary file left next to the invoice shows up in the
    // list.
    return QDir(folder.path()).entryList({"*.xml*", ".*"}, QDir::Files | QDir::Hidden);
  }
  QByteArray letto() const {
    QFile file(percorso());
    // A missing or unreadable file reads as empty, so the comparisons fail instead of the test
    // stopping.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // The check passed, then a press of the button with the path chosen.
  void controllaECrea() {
    // In a void helper, ASSERT_TRUE returns only from the helper. The calling test carries on and
    // fails later on its own expectations.
    ASSERT_TRUE(controlla());
    // Messages from the check are cleared, so the caller counts only those from creating the file.
    messages.shown.clear();
    // Queues the path that the save dialog will answer with.
    files.answers.push_back(percorso());
    drive::click(f.btnCreaXML);
  }
};

TEST_F(CreaFileXmlTest, EachOfTheSixChecksWarnsFocusesAndStopsBeforeTheDialog) {
  struct Caso {
    // Breaks one thing on an invoice that is otherwise valid.
    std::function<void(TfrmFattureXML &)> guasta;
    const char *messaggio;
    // A pointer to the Edit member that should hold the focus after the warning.
    Edit *TfrmFattureXML::*focus;
  };
  const Caso casi[] = {
      {[](TfrmFattureXML &x) { x.txtTipoDocumento->setText("  "); },
       "Attenzione: è obbligatorio indicare la tipologia di documento.", &TfrmFattureXML::txtTipoDocumento},
      {[](TfrmFattureXML &x) {
         // Both type and number are emptied, yet the type message is expected, so the type has to
         // be checked before the number.
         x.txtTipoDocumento->setText("");
         x.txtNumero->setText("");
       },
       "Attenzione: è obbligatorio indicare la tipologia di documento.", &TfrmFattureXML::txtTipoDocumento},
      {[](TfrmFattureXML &x) { x.txtNumero->setText(""); },
       "Attenzione: è obbligatorio indicare il numero progressivo attribuito al documento.", &TfrmFattureXML::txtNumero},
      {[](TfrmFattureXML &x) { x.txtData->setText(""); },
       "Attenzione: è obbligatorio indicare la data di emissione del documento.", &TfrmFattureXML::txtData},
      {[](TfrmFattureXML &x) { x.txtDivisa->setText(""); },
       "Attenzione: è obbligatorio indicare il tipo di valuta utilizzata per esprimere gli importi.",
       &TfrmFattureXML::txtDivisa},
      {[](TfrmFattureXML &x) { x.txtCodFiscTra->setText("0123456789"); },
       "Attenzione: il codice fiscale del soggetto trasmittente non è corretto.", &TfrmFattureXML::txtCodFiscTra},
      {[](TfrmFattureXML &x) { x.txtProgressivo->setText("0012"); },
       "Attenzione: il Progressivo invio deve essere composto da 5 caratteri alfanumerici.",
       &TfrmFattureXML::txtProgressivo},
  };
  for (const Caso &caso : casi) {
    valida();
    // Sets type, currency, transmitter code and progressive to values that pass, so only the
    // case's own change can fail.
    f.txtTipoDocumento->setText("TD01 - Fattura");
    f.txtDivisa->setText("EUR - Euro");
    f.txtCodFiscTra->setText("01234567890");
    f.txtProgressivo->setText("00012");
    caso.guasta(f);
    f.lblNumVoce->setText("7");
    messages.shown.clear();
    // Cancel is the answer should any question be asked before the warning.
    messages.answerNext(MessageAnswer::Cancel);
    // The handler is called directly, not through a click.
    f.btnCreaXMLClick();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
    EXPECT_EQ(messages.shown[0].text, QString::fromUtf8(caso.messaggio));
    EXPECT_EQ(focused(), f.*caso.focus);
    EXPECT_EQ(f.lblNumVoce->text(), "7");
    // No suggested name means the save dialog never opened.
    EXPECT_TRUE(files.suggested.empty());
  }
  // After all seven cases, nothing has been written to the folder.
  EXPECT_TRUE(fileNellaCartella().isEmpty());
}

TEST_F(CreaFileXmlTest, CancellingTheDialogWritesNothingAndLeavesTheCounterAtOne) {
  // No path is queued for the save dialog, so it opens and is closed with no file chosen.
  ASSERT_TRUE(controlla());
  f.lblNumVoce->setText("7");
  messages.shown.clear();
  drive::click(f.btnCreaXML);
  EXPECT_TRUE(messages.shown.empty());
  ASSERT_EQ(files.suggested.size(), 1u);
  // The suggested name joins "IT", the transmitter code "01234567890", "_" and the progressive
  // "00012".
  EXPECT_EQ(files.suggested[0], "IT01234567890_00012.xml");
  EXPECT_EQ(files.filters[0], "File XML (*.xml)|*.xml");
  EXPECT_EQ(files.suffixes[0], "XML");
  // The counter goes back to 1 even though nothing was written.
  EXPECT_EQ(f.lblNumVoce->text(), "1");
  EXPECT_TRUE(fileNellaCartella().isEmpty());
}

TEST_F(CreaFileXmlTest, TheFileIsWrittenSilentlyReplacingAnOldOneAndTheCounterEndsAtTheLinesWritten) {
  linea(2, "1,00", "Filtro", "5,00", "22,00");
  linea(9, "1,00", "Candela", "3,00", "22,00");
  QFile vecchio(percorso());
  ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
  vecchio.write("vecchio contenuto, molto piu' lungo del nuovo? no, ma diverso");
  vecchio.close();
  controllaECrea();
  EXPECT_TRUE(messages.shown.empty());
  const QByteArray xml = letto();
  // The XML declaration and the root element are written with nothing between them.
  EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><p:FatturaElettronica "));
  EXPECT_TRUE(xml.endsWith("</FatturaElettronicaBody></p:FatturaElettronica>"));
  EXPECT_EQ(ControlloFileXml::ErroriSchema(xml), "");
  EXPECT_EQ(ControlloFileXml::ErroriAritmetica(xml), QStringList());
  // The counter ends at 3, one for each line written.
  EXPECT_EQ(f.lblNumVoce->text(), "3");
  EXPECT_TRUE(f.btnCreaXML->isEnabled());
  // Only the final file remains, with no temporary file beside it.
  EXPECT_EQ(fileNellaCartella(), QStringList{"fattura.xml"});
}

TEST_F(CreaFileXmlTest, AFailedWriteWarnsAndKeepsTheOldFileWithNoTemporaryLeft) {
  // Two ways to fail: the old file is read-only, or every write fails.
  for (const bool readOnly : {true, false}) {
    SCOPED_TRACE(readOnly ? "read-only file" : "writes fail");
    // Removes the file left by the previous pass, so each pass starts from the same old content.
    QFile::remove(percorso());
    QFile vecchio(percorso());
    ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
    vecchio.write("vecchio");
    vecchio.close();
    // Both guards live in std::optional, so each is set up only in its own pass and undoes itself
    // when reset or destroyed.
    std::optional<ReadOnlyFile> protetto;
    if (readOnly) protetto.emplace(percorso());
    std::optional<FileWritesFail> guasto;
    ASSERT_TRUE(controlla());
    messages.shown.clear();
    files.answers.push_back(percorso());
    // Writes are made to fail only after the check and the writing of the old file, so only the
    // creation of the new file meets the failure.
    if (!readOnly) guasto.emplace();
    drive::click(f.btnCreaXML);
    // Writing is restored before the file is read back.
    guasto.reset();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
    EXPECT_EQ(messages.shown[0].text, kNonScritto);
    // The old content is still there and whole.
    EXPECT_EQ(letto(), "vecchio");
    if (protetto) {
      EXPECT_TRUE(protetto->unchanged());
    }
    EXPECT_EQ(fileNellaCartella(), QStringList{"fattura.xml"});
    // Gives the owner read and write permission again, so the next pass can remove and rewrite the
    // file.
    QFile::setPermissions(percorso(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }
}

TEST_F(CreaFileXmlTest, AnInvoiceTheCheckDidNotPassMeetsTheGuard) {
  struct Caso {
    const char *nome;
    std::function<void(TfrmFattureXML &)> dopoIlControllo;
  };
  const Caso casi[] = {
      {"never checked", [](TfrmFattureXML &) {}},
      {"another invoice loaded",
       [](TfrmFattureXML &x) {
         // The other invoice is built from the form's own data and differs only in its number,
         // 00013.
         TFattura altra;
         x.RiempiRecord(altra);
         altra.ScriviCampo(FatturaFields::Numero, "00013");
         x.CaricaRecord(altra);
       }},
      {"a field changed", [](TfrmFattureXML &x) { x.txtCausale->setText("Cambiata"); }},
      {"a line changed", [](TfrmFattureXML &x) { x.linea(1).txtPrezzoUni->setText("11,00"); }},
      {"a box changed", [](TfrmFattureXML &x) { x.optDenominazioneDitta->setChecked(false); }},
  };
  for (const Caso &caso : casi) {
    SCOPED_TRACE(caso.nome);
    valida();
    // The first case is told apart by its name, which is how it skips the check.
    if (QLatin1String(caso.nome) != QLatin1String("never checked")) {
      ASSERT_TRUE(controlla());
    }
    caso.dopoIlControllo(f);
    // The transmitter fields are set after the change, so they cannot be what fails, and the guard
    // alone decides.
    f.txtCodFiscTra->setText("01234567890");
    f.txtProgressivo->setText("00012");
    EXPECT_FALSE(f.btnCreaXML->isEnabled());
    messages.shown.clear();
    files.answers.push_back(percorso());
    f.btnCreaXMLClick();  // invoked all the same
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, kNonControllata);
    EXPECT_TRUE(files.suggested.empty());
    // Drops the answer the save dialog never used, so it cannot carry over into the next case.
    files.answers.clear();
    EXPECT_FALSE(QFile::exists(percorso()));
  }
}

// What the check refuses never reaches a file: its message, the button left off, and the
// handler invoked all the same meets the guard.
TEST_F(CreaFileXmlTest, ARefusedInvoiceGetsTheChecksMessageAndNoFile) {
  // Builds the conformity warning from the field's label and the rule it breaks.
  const auto conformita = [](const char *campo, const char *frase) {
    return QString::fromUtf8("Attenzione: il contenuto del campo \"%1\" non è accettato nella fattura elettronica: %2.")
        .arg(QString::fromUtf8(campo), QString::fromUtf8(frase));
  };
  struct Caso {
    const char *nome;
    std::function<void(TfrmFattureXML &)> guasta;
    QString messaggio;
  };
  const Caso casi[] = {
      {"public-administration code of six", [](TfrmFattureXML &x) { x.txtCodiceDest->setText("ABC123"); },
       conformita("Codice Destinatario (attribuito da SdI)",
                  "ammessi 7 caratteri tra lettere maiuscole e cifre (i codici di 6 caratteri della pubblica "
                  "amministrazione non sono gestiti)")},
      {"euro sign in a description",
       [](TfrmFattureXML &x) { x.linea(1).txtDescBene->setText(QString::fromUtf8("Olio 5 €")); },
       conformita("Descrizione bene o servizio (linea 01)",
                  "ammessi da 1 a 1000 caratteri dell'alfabeto latino (accentate sì; €, – e virgolette curve no)")},
      {"CAP of three digits", [](TfrmFattureXML &x) { x.txtCapDitta->setText("123"); },
       conformita("CAP", "ammesse 5 cifre")},
      {"first name empty with both radios cleared",
       [](TfrmFattureXML &x) {
         x.optDenominazioneDitta->setAutoExclusive(false);
         x.optCognomeDitta->setAutoExclusive(false);
         x.optDenominazioneDitta->setChecked(false);
         x.optCognomeDitta->setChecked(false);
         x.txtCognomeDitta->setText("Rossi");
         x.txtNomeDitta->setText("");
       },
       QString::fromUtf8("Attenzione: è obbligatorio indicare cognome e nome del titolare della Ditta emittente oppure "
                         "togliere il segno di spunta dalla corrispondente casella per l'inserimento nel file XML.")},
      {"no summary row", [](TfrmFattureXML &x) { x.linea(1).txtPrezzoUni->setText("0,00"); },
       QString::fromUtf8("Attenzione: il riepilogo IVA non contiene nessun importo: indicare almeno una linea con "
                         "imponibile diverso da zero.")},
      // Last: the loop leaves its lines in place.
      {"a sale and its credit: their row is written, and its reference with a euro sign",
       [](TfrmFattureXML &x) {
         for (int n : {2, 3}) {
           x.linea(n).txtQuant->setText("1");
           x.linea(n).txtDescBene->setText(n == 2 ? "Ricambio" : "Reso del ricambio");
           // A sale of 15,00 and its credit of -15,00 at 10% net to zero. Their summary row is
           // still written, and so its reference text is checked.
           x.linea(n).txtPrezzoUni->setText(n == 2 ? "15,00" : "-15,00");
           x.linea(n).txtPercIva->setText("10,00");
         }
         // Index 1 is the reference of the second rate, which the message calls "aliquota 2".
         x.RepRifeAliquota[1]->setText(QString::fromUtf8("Art. 8 €"));
       },
       conformita("Riferimento normativo (aliquota 2)",
                  "ammessi da 1 a 100 caratteri dell'alfabeto latino (accentate sì; €, – e virgolette curve no)")},
  };
  for (const Caso &caso : casi) {
    SCOPED_TRACE(caso.nome);
    valida();
    caso.guasta(f);
    messages.shown.clear();
    // The check fails, and the last message it shows is the one the case expects.
    EXPECT_FALSE(controlla());
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown.back().text, caso.messaggio);
    messages.shown.clear();
    files.answers.push_back(percorso());
    // The handler, called after a refused check, meets the guard instead of writing anything.
    f.btnCreaXMLClick();
    files.answers.clear();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, kNonControllata);
    EXPECT_FALSE(QFile::exists(percorso()));
    f.optDenominazioneDitta->setAutoExclusive(true);
    f.optCognomeDitta->setAutoExclusive(true);
  }
}

// A rate of zero in the settings file reaches the lines; a line at that rate has no nature,
// which the exchange system needs: the check refuses it naming the line and shows its
// nature field. With the nature chosen (the rate goes) the file is written.
TEST_F(CreaFileXmlTest, AZeroRateFromTheSettingsFileNeedsItsNature) {
  // Two spellings of zero. The second one has spaces around it and a decimal comma.
  for (const char *zero : {"0", " 0,0 "}) {
    SCOPED_TRACE(zero);
    IniFile ini(programFile("Zazaredadari_Vudazaruduz_U2V.ini"));
    // Puts the zero rate into the settings file as the second rate.
    ASSERT_TRUE(ini.WriteString("Aliquote IVA", "Aliquota 2", QString::fromLatin1(zero)));
    f.hide();
    drive::activate(&f);
    valida();
    const QString aliquota = QString::fromLatin1(zero).trimmed();
    ASSERT_EQ(f.memIva02->text(), aliquota);
    linea(12, "1", "Bollo auto", "16,00", aliquota);
    messages.shown.clear();
    EXPECT_FALSE(controlla());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              QString::fromUtf8("Attenzione: nella linea 12 l'aliquota IVA è zero ma manca la natura della non "
                                "imponibilità, obbligatoria nella fattura elettronica per i beni e servizi a cui non "
                                "si applica l'IVA: scegliere la natura nel campo Esenz. oppure indicare un'aliquota "
                                "diversa da zero."));
    EXPECT_TRUE(sezioneMostrata(3));
    EXPECT_EQ(paginaMostrata(), 2);
    EXPECT_EQ(focused(), f.linea(12).txtEsenz);

    // The rate is left empty and nature N1 is chosen.
    linea(12, "1", "Bollo auto", "16,00", "", "N1");
    const QByteArray xml = crea();
    // On failure, prints the first message shown.
    ASSERT_TRUE(messages.shown.empty()) << messages.shown.front().text.toStdString();
    EXPECT_EQ(ControlloFileXml::ErroriSchema(xml), "");
    // The file holds one summary row, with nature N1.
    EXPECT_EQ(ControlloFileXml::Valori(xml, "DatiRiepilogo/Natura"), QStringList{"N1"});
  }
}

// The transmitter is no part of the kept data: a code or progressive changed after the
// check meets the check's conformity rules, with their message and focus.
TEST_F(CreaFileXmlTest, ATransmitterChangedAfterTheCheckMeetsItsConformityRules) {
  struct Caso {
    Edit *TfrmFattureXML::*campo;
    // For the tax code only the start of the message is fixed, so only the start is compared.
    const char *valore, *messaggio;  // the message or its beginning
  };
  const Caso casi[] = {
      {&TfrmFattureXML::txtCodFiscTra, "0123456789\xC3\xA8", "Attenzione: il contenuto del campo "},
      {&TfrmFattureXML::txtProgressivo, "00-12",
       "Attenzione: il Progressivo invio deve essere composto da 5 caratteri alfanumerici."}};
  for (const Caso &caso : casi) {
    valida();
    ASSERT_TRUE(controlla());
    (f.*caso.campo)->setText(QString::fromUtf8(caso.valore));
    messages.shown.clear();
    files.answers.push_back(percorso());
    f.btnCreaXMLClick();
    files.answers.clear();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
    EXPECT_TRUE(messages.shown[0].text.startsWith(QString::fromUtf8(caso.messaggio)))
        << messages.shown[0].text.toStdString();
    // The focus goes to the field that was changed.
    EXPECT_EQ(focused(), f.*caso.campo);
    EXPECT_TRUE(files.suggested.empty());
    EXPECT_FALSE(QFile::exists(percorso()));
  }
}

}  // namespace
