// The conformity rules of the data check: what the e-invoice file could not take is refused
// with its message and field, only where the file writes it; the transcribed patterns agree
// with the schema as xmllint reads it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>

#include "ControlloFileXml.h"
#include "einvoice/ConformitaFattura.h"
#include "VociPerNome.h"

using namespace ConformitaFattura;

namespace {

// An invoice the file takes whole: the REA block, both contacts, a customer with both
// identifiers and a recipient code, stamp duty, reason, transport document, two lines (a
// rate and a nature), their summary rows and a payment with a 27-character IBAN.
DatiFattura Buona() {
  // Each call builds a fresh invoice, so every case below changes its own copy and no change
  // carries over into the next case.
  DatiFattura d;
  const std::pair<const char *, const char *> testi[] = {
      {"txtCodFiscTra", "RSSMRA80A01H501U"},  {"txtProgressivo", "00001"},
      {"txtCodiceDest", "ABC1234"},           {"txtIdCodiceDitta", "01234567890"},
      {"txtCodFiscDitta", "RSSMRA80A01H501U"}, {"txtDenominazioneDitta", "Officina Rossi & C."},
      {"txtRegimeFiscaleDitta", "RF01 - Regime Ordinario"}, {"txtIndirizzoDitta", "Via Roma 1"},
      {"txtCapDitta", "00121"},               {"txtComuneDitta", "Roma"},
      {"txtProvDitta", "RM - Roma"},          {"txtUfficioDitta", "RM - Roma"},
      {"txtNumeroREADitta", "RM-123456"},     {"txtCapitaleSociale", "10000,00"},
      {"txtSocioUnico", "SU - Socio unico"},  {"txtStatoLiquidazioneDitta", "LN - La società NON è in stato di liquidazione"},
      {"txtTelefonoDitta", "06123456"},       {"txtEmailDitta", "info@rossi.it"},
      {"txtIdCodiceCliente", "09876543210"},  {"txtPaeseCliente", "IT - Italia"},
      {"txtCodFiscCliente", "09876543210"},   {"txtDenominazioneCliente", "Bianchi Srl"},
      {"txtIndirizzoCliente", "Corso Italia 2"}, {"txtCapCliente", "80100"},
      {"txtComuneCliente", "Napoli"},         {"txtProvCliente", "NA"},
      {"txtNazioneCliente", "IT - Italia"},   {"txtTipoDocumento", "TD01 - Fattura"},
      {"txtDivisa", "EUR - Euro"},            {"txtData", "04/05/2026"},
      {"txtNumero", "00001"},                 {"txtImportoBollo", "2,00"},
      {"lblTotFattura", "33,40"},             {"txtCausale", "Tagliando"},
      {"txtNumeroDDT", "12"},                 {"txtDataDDT", "03/05/2026"},
      {"txtDescBene01", "Olio motore"},       {"txtQuant01", "2"},
      {"txtPrezzoUni01", "10,00"},            {"txtImponibile01", "20,00"},
      {"txtPercIva01", "22,00"},              {"txtDescBene02", "Trasporto"},
      {"txtQuant02", "1,00"},                 {"txtPrezzoUni02", "10"},
      {"txtPercSconto02", "10"},              {"txtImponibile02", "9,00"},
      {"txtEsenz02", "N3.1"},                 {"repIva01", "22,00"},
      {"repImponibile01", "20,00"},           {"repImposta01", "4,40"},
      {"RepEsigibilita01", "I - Esigibilità immediata"}, {"RepRife01", "Art. 1"},
      {"repIva02", "10,00"},                  {"repIva03", "5,00"},
      {"repImponibile0N31", "9,00"},          {"RepRife0N31", "Art. 8"},
      {"txtCondizioniPagamento", "TP02 - Pagamento completo"}, {"txtBeneficiario", "Mario Rossi"},
      {"txtModalitaPagamento", "MP05 - Bonifico"}, {"txtImportoPagamento", "33,40"},
      {"txtIBAN", "IT60X0542811101000000123456"},
  };
  // Texts go through fromUtf8 because several literals carry accented letters, such as the
  // liquidation state.
  for (const auto &[campo, testo] : testi) Valore(d, campo) = QString::fromUtf8(testo);
  // These boxes choose what the file carries: the recipient code instead of a PEC address, and
  // company names instead of first and last name for issuer and customer. Cases untick them to
  // reach the other branch and the checks that come with it.
  for (const char *casella : {"chkCodiceDest", "optDenominazioneDitta", "chkDenominazioneCliente"})
    Spunta(d, casella, true);
  return d;
}

// Builds the generic refusal text from the field's caption and the rule, adding the final full
// stop. For example, ("CAP", "ammesse 5 cifre") ends in: "CAP" non è accettato nella fattura
// elettronica: ammesse 5 cifre.
QString Messaggio(const char *didascalia, const char *frase) {
  return QString::fromUtf8("Attenzione: il contenuto del campo \"%1\" non è accettato nella fattura elettronica: %2.")
      .arg(QString::fromUtf8(didascalia), QString::fromUtf8(frase));
}
// Latin-alphabet rule texts that differ only in the maximum length, which follows the field. The
// cases use 80 for company names, 60 for addresses, surnames and municipalities, 100 for summary
// references and 1000 for line descriptions.
const char *const kLatino80 = "ammessi da 1 a 80 caratteri dell'alfabeto latino (accentate sì; €, – e virgolette curve no)";
const char *const kLatino60 = "ammessi da 1 a 60 caratteri dell'alfabeto latino (accentate sì; €, – e virgolette curve no)";
const char *const kLatino1000 =
    "ammessi da 1 a 1000 caratteri dell'alfabeto latino (accentate sì; €, – e virgolette curve no)";
const char *const kLatino100 = "ammessi da 1 a 100 caratteri dell'alfabeto latino (accentate sì; €, – e virgolette curve no)";
// A tab in the address and U+0085 in the reason both give this text instead of the Latin-alphabet
// or length text their field would otherwise give.
const char *const kControllo = "contiene caratteri di controllo, non ammessi";
// Two decimals apply to totals, capital, stamp duty, summary tax and payment amount; the
// eight-decimal form applies to unit price and line amount.
const char *const kImporto = "ammesso un importo di al massimo 11 cifre intere e 2 decimali";
const char *const kImporto8 = "ammesso un importo di al massimo 11 cifre intere e 8 decimali";
const char *const kPercentuale = "ammessa una percentuale da 0 a 100 con al massimo 2 decimali";
// These are whole messages, not built with Messaggio: the missing holder and customer names and a
// bad progressive each have their own sentence.
const char *const kNomeDitta =
    "Attenzione: è obbligatorio indicare cognome e nome del titolare della Ditta emittente oppure togliere il segno "
    "di spunta dalla corrispondente casella per l'inserimento nel file XML.";
const char *const kNomeCliente =
    "Attenzione: è obbligatorio indicare cognome e nome del cliente oppure togliere il segno di spunta dalla "
    "corrispondente casella per l'inserimento nel file XML.";
const char *const kProgressivo = "Attenzione: il Progressivo invio deve essere composto da 5 caratteri alfanumerici.";

using Modifica = std::function<void(DatiFattura &)>;
// Each Modifica changes a copy of the good invoice; Testo overwrites one field's text and captures
// its arguments by value, so the lambda can outlive them.
Modifica Testo(const char *campo, const QString &testo) {
  return [=](DatiFattura &d) { Valore(d, QString::fromLatin1(campo)) = testo; };
}
// Sets or clears one tick box or radio by name, for the cases that switch a block of the file on
// or off.
Modifica Casella(const char *casella, bool spuntata) {
  return [=](DatiFattura &d) { Spunta(d, QString::fromLatin1(casella), spuntata); };
}
// Applies several changes in the order written, so a later one on the same field wins over an
// earlier one.
Modifica Insieme(std::initializer_list<Modifica> modifiche) {
  // The initializer_list is copied into a vector because its backing array ends with the call,
  // while the returned lambda is kept in the case table.
  return [m = std::vector<Modifica>(modifiche)](DatiFattura &d) {
    for (const Modifica &una : m) una(d);
  };
}

// Message for a zero rate without a nature; linea is the two-digit label shown in the text, for
// example "01".
QString AliquotaZero(const char *linea) {
  return QString::fromUtf8("Attenzione: nella linea %1 l'aliquota IVA è zero ma manca la natura della non "
                           "imponibilità, obbligatoria nella fattura elettronica per i beni e servizi a cui non si "
                           "applica l'IVA: scegliere la natura nel campo Esenz. oppure indicare un'aliquota diversa "
                           "da zero.")
      .arg(QString::fromLatin1(linea));
}
// Lines 3 and 4 at the second rate, a sale and its credit: the row's amounts come to zero.
Modifica ZeroAlDieci() {
  return [](DatiFattura &d) {
    // n is appended to each field prefix, so the pair ("04", "-15,00") writes txtPrezzoUni04 and
    // txtImponibile04 as -15,00.
    for (const auto &[n, prezzo] : {std::pair{"03", "15,00"}, std::pair{"04", "-15,00"}}) {
      Valore(d, QStringLiteral("txtDescBene") + n) = QStringLiteral("Ricambio");
      Valore(d, QStringLiteral("txtQuant") + n) = QStringLiteral("1");
      Valore(d, QStringLiteral("txtPrezzoUni") + n) = QString::fromLatin1(prezzo);
      Valore(d, QStringLiteral("txtImponibile") + n) = QString::fromLatin1(prezzo);
      Valore(d, QStringLiteral("txtPercIva") + n) = QStringLiteral("10,00");
    }
  };
}

// Every case below starts from this invoice, so it must pass; otherwise each accepted case would
// fail for a reason unrelated to its own change.
TEST(ConformitaFattura, AnInvoiceTheFileTakesWholePasses) { EXPECT_FALSE(Conformita(Buona())); }

// A row per rule: a refused value with its message and the place shown, and the accepted
// neighbour (messaggio empty). Conditions: where the file does not write, nothing is refused.
TEST(ConformitaFattura, EachRuleRefusesWhatTheFileCouldNotTake) {
  // One rule case: a change to the good invoice and what the check must report for it.
  struct Case {
    const char *nome;
    Modifica modifica;
    QString messaggio;  // empty: accepted
    const char *campo = "";
    int sezione = 0, linea = 0;
  };
  const Case cases[] = {
      {"CAP of four digits", Testo("txtCapDitta", "0012"), Messaggio("CAP", "ammesse 5 cifre"), "txtCapDitta", 1},
      {"CAP of five digits", Testo("txtCapDitta", "00121"), {}},
      {"customer's CAP with a letter", Testo("txtCapCliente", "8010A"), Messaggio("CAP", "ammesse 5 cifre"),
       "txtCapCliente", 2},
      {"province of one letter", Testo("txtProvCliente", "N"), Messaggio("Sigla prov.", "ammesse 2 lettere maiuscole"),
       "txtProvCliente", 2},
      {"province in lower case", Testo("txtProvCliente", "na"), Messaggio("Sigla prov.", "ammesse 2 lettere maiuscole"),
       "txtProvCliente", 2},
      {"no province: none written", Testo("txtProvCliente", " "), {}},
      {"recipient code of six (public administration)", Testo("txtCodiceDest", "ABC123"),
       Messaggio("Codice Destinatario (attribuito da SdI)",
                 "ammessi 7 caratteri tra lettere maiuscole e cifre (i codici di 6 caratteri della pubblica "
                 "amministrazione non sono gestiti)"),
       "txtCodiceDest", 2},
      {"recipient code of seven", Testo("txtCodiceDest", "ABC1234"), {}},
      {"euro sign in a description", Testo("txtDescBene02", "Filtro 5 €"),
       Messaggio("Descrizione bene o servizio (linea 02)", kLatino1000), "txtDescBene02", 3, 2},
      {"en dash in a description", Testo("txtDescBene01", "Olio – 5W30"),
       Messaggio("Descrizione bene o servizio (linea 01)", kLatino1000), "txtDescBene01", 3, 1},
      {"accented letters in a description", Testo("txtDescBene01", "Revisione è già fatta"), {}},
      {"a line without unit price is not written", Testo("txtDescBene07", "Filtro €"), {}},
      {"tax code of ten", Testo("txtCodFiscDitta", "0123456789"),
       Messaggio("Codice fiscale", "ammesse da 11 a 16 lettere maiuscole o cifre"), "txtCodFiscDitta", 1},
      {"tax code of eleven", Testo("txtCodFiscDitta", "01234567890"), {}},
      {"customer's tax code in lower case", Testo("txtCodFiscCliente", "rssmra80a01h501u"),
       Messaggio("Codice fiscale", "ammesse da 11 a 16 lettere maiuscole o cifre"), "txtCodFiscCliente", 2},
      {"first name empty, both radios cleared",
       Insieme({Casella("optDenominazioneDitta", false), Testo("txtCognomeDitta", "Rossi")}),
       QString::fromUtf8(kNomeDitta), "txtNomeDitta", 1},
      {"surname empty, both radios cleared",
       Insieme({Casella("optDenominazioneDitta", false), Testo("txtNomeDitta", "Mario")}),
       QString::fromUtf8(kNomeDitta), "txtCognomeDitta", 1},
      {"holder named whole", Insieme({Casella("optDenominazioneDitta", false), Testo("txtNomeDitta", "Mario"),
                                      Testo("txtCognomeDitta", "Rossi")}),
       {}},
      {"customer's first name empty", Casella("chkDenominazioneCliente", false), QString::fromUtf8(kNomeCliente),
       "txtNomeCliente", 2},
      {"quantity below zero", Testo("txtQuant01", "-1"),
       Messaggio("Quant. (linea 01)", "ammessa una quantità non negativa di al massimo 12 cifre intere e 8 decimali"),
       "txtQuant01", 3, 1},
      {"quantity of one", Testo("txtQuant01", "1"), {}},
      {"quantity of thirteen digits", Testo("txtQuant01", "1234567890123"),
       Messaggio("Quant. (linea 01)", "ammessa una quantità non negativa di al massimo 12 cifre intere e 8 decimali"),
       "txtQuant01", 3, 1},
      {"discount above 100", Testo("txtPercSconto02", "100,01"), Messaggio("% Sc. (linea 02)", kPercentuale),
       "txtPercSconto02", 3, 2},
      {"discount of 100", Testo("txtPercSconto02", "100,00"), {}},
      {"rate with three decimals", Testo("txtPercIva01", "22,001"), Messaggio("% IVA (linea 01)", kPercentuale),
       "txtPercIva01", 3, 1},
      {"a zero rate, which needs a nature", Testo("txtPercIva01", "0"), AliquotaZero("01"), "txtEsenz01", 3, 1},
      {"a zero rate with decimals", Insieme({Testo("txtPercIva02", "0,00"), Testo("txtEsenz02", "")}),
       AliquotaZero("02"), "txtEsenz02", 3, 2},
      {"a rate of one cent", Testo("txtPercIva01", "0,01"), {}},
      {"a zero rate on a line the file does not write", Insieme({Testo("txtPercIva07", "0"), Testo("txtQuant07", "1")}),
       {}},
      {"unit price with nine decimals", Testo("txtPrezzoUni01", "1,123456789"),
       Messaggio("Prezzo unitario (linea 01)", kImporto8), "txtPrezzoUni01", 3, 1},
      {"unit price with eight decimals", Testo("txtPrezzoUni01", "1,12345678"), {}},
      {"line amount of twelve digits", Testo("txtImponibile02", "123456789012"),
       Messaggio("Imponibile (linea 02)", kImporto8), "txtImponibile02", 3, 2},
      {"a nature that is no code", Testo("txtEsenz02", "N3"),
       Messaggio("Esenz. (linea 02)", "il codice \"N3\" non è tra quelli ammessi"), "txtEsenz02", 3, 2},
      {"a bad PEC while the recipient code is ticked", Testo("txtPecDest", "pec@@rossi"), {}},
      {"a bad PEC by PEC", Insieme({Casella("chkCodiceDest", false), Testo("txtPecDest", "pec@@rossi")}),
       Messaggio("Indirizzo PEC Destinatario", "indicare un indirizzo di posta elettronica valido, senza spazi né accenti"),
       "txtPecDest", 2},
      {"a good PEC", Insieme({Casella("chkCodiceDest", false), Testo("txtPecDest", "fatture@pec.bianchi.it")}), {}},
      {"contact e-mail too short", Testo("txtEmailDitta", "a@b.it"),
       Messaggio("Email",
                 "indicare un indirizzo di posta elettronica valido (almeno 7 caratteri, con \"@\" e un punto dopo)"),
       "txtEmailDitta", 1},
      {"a bad capital without register office", Insieme({Testo("txtUfficioDitta", ""), Testo("txtCapitaleSociale", "1.000")}),
       {}},
      {"a bad capital with register office", Testo("txtCapitaleSociale", "1.000"), Messaggio("Capitale sociale", kImporto),
       "txtCapitaleSociale", 1},
      {"capital with three decimals", Testo("txtCapitaleSociale", "10,001"), Messaggio("Capitale sociale", kImporto),
       "txtCapitaleSociale", 1},
      {"a 26-character IBAN is not written", Testo("txtIBAN", "IT60X05428111010000001234!"), {}},
      {"a 27-character IBAN with a sign", Testo("txtIBAN", "IT60X054281110100000012345!"),
       Messaggio("IBAN", "ammessi due lettere, due cifre, poi da 11 a 30 lettere o cifre"), "txtIBAN", 6},
      {"no payment method: no payment block", Insieme({Testo("txtModalitaPagamento", ""), Testo("txtIBAN", "IT60X054281110100000012345!")}),
       {}},
      {"a control character in an address", Testo("txtIndirizzoDitta", "Via\tRoma 1"),
       Messaggio("Indirizzo sede e numero civico", kControllo), "txtIndirizzoDitta", 1},
      {"a C1 control character in the reason", Testo("txtCausale", "Tagliando\xc2\x85"),
       Messaggio("Causale fattura", kControllo), "txtCausale", 6},
      {"company name of 81", Testo("txtDenominazioneDitta", QString(81, 'a')),
       Messaggio("Denominazione Ditta emittente", kLatino80), "txtDenominazioneDitta", 1},
      {"company name of 80 with blanks around", Testo("txtDenominazioneDitta", " " + QString(80, 'a') + " "),
       {}},
      {"customer's company name with a curly quote", Testo("txtDenominazioneCliente", "L’Officina"),
       Messaggio("Denominazione Ditta cliente", kLatino80), "txtDenominazioneCliente", 2},
      {"an address of 61", Testo("txtIndirizzoCliente", QString(61, 'a')),
       Messaggio("Indirizzo sede e numero civico", kLatino60), "txtIndirizzoCliente", 2},
      {"document number with a degree sign", Testo("txtNumero", "N° 5"),
       Messaggio("Numero documento", "ammessi da 1 a 20 caratteri semplici (accentate, €, ° e virgolette curve no)"), "txtNumero"},
      {"register number of 21", Testo("txtNumeroREADitta", "RM-123456789012345678"),
       Messaggio("Numero REA", "ammessi da 1 a 20 caratteri semplici (accentate, €, ° e virgolette curve no)"), "txtNumeroREADitta", 1},
      {"phone of four", Testo("txtTelefonoDitta", "0612"),
       Messaggio("Telefono", "ammessi da 5 a 12 caratteri semplici (accentate, €, ° e virgolette curve no)"), "txtTelefonoDitta", 1},
      {"phone of twelve", Testo("txtTelefonoDitta", "+39 06 12345"), {}},
      {"customer's identifier of 29", Testo("txtIdCodiceCliente", "DE1234567890123456789012345678"),
       Messaggio("Partita IVA italiana / ID fiscale estero", "ammessi da 1 a 28 caratteri semplici (accentate, €, ° e virgolette curve no)"),
       "txtIdCodiceCliente", 2},
      {"customer's surname of 61",
       Insieme({Casella("chkDenominazioneCliente", false), Testo("txtNomeCliente", "Luca"),
                Testo("txtCognomeCliente", QString(61, 'b'))}),
       Messaggio("Cognome", kLatino60), "txtCognomeCliente", 2},
      {"issuer's municipality of 61", Testo("txtComuneDitta", QString(61, 'c')), Messaggio("Comune", kLatino60),
       "txtComuneDitta", 1},
      {"reason of 201", Testo("txtCausale", QString(201, 'd')),
       Messaggio("Causale fattura",
                 "ammessi da 1 a 200 caratteri dell'alfabeto latino (accentate sì; €, – e virgolette curve no)"),
       "txtCausale", 6},
      {"beneficiary with a euro sign", Testo("txtBeneficiario", "Rossi €"),
       Messaggio("Estremi anagrafici del beneficiario del pagamento (se diverso dalla Ditta emittente)",
                 "ammessi da 1 a 200 caratteri dell'alfabeto latino (accentate sì; €, – e virgolette curve no)"),
       "txtBeneficiario", 6},
      {"transport number of 21", Testo("txtNumeroDDT", QString(21, '1')),
       Messaggio("Numero DDT", "ammessi da 1 a 20 caratteri semplici (accentate, €, ° e virgolette curve no)"), "txtNumeroDDT", 6},
      {"issuer's VAT number with a sign", Testo("txtIdCodiceDitta", "0123456789§"),
       Messaggio("Partita IVA", "ammessi da 1 a 28 caratteri semplici (accentate, €, ° e virgolette curve no)"), "txtIdCodiceDitta", 1},
      {"phone of thirteen", Testo("txtTelefonoDitta", "+39 06 123456"),
       Messaggio("Telefono", "ammessi da 5 a 12 caratteri semplici (accentate, €, ° e virgolette curve no)"), "txtTelefonoDitta", 1},
      {"payment amount with three decimals", Testo("txtImportoPagamento", "33,401"), Messaggio("Importo", kImporto),
       "txtImportoPagamento", 6},
      {"summary tax with three decimals", Testo("repImposta01", "4,401"), Messaggio("Imposta (aliquota 1)", kImporto),
       "txtQuant01", 3, 1},
      {"document type not in the table", Testo("txtTipoDocumento", "TD99 - Altro"),
       Messaggio("Tipo documento", "il codice \"TD99\" non è tra quelli ammessi"), "txtTipoDocumento"},
      {"currency not in the table", Testo("txtDivisa", "XYZ - ?"),
       Messaggio("Divisa", "il codice \"XYZ\" non è tra quelli ammessi"), "txtDivisa"},
      {"tax regime not in the table", Testo("txtRegimeFiscaleDitta", "RF03 - ?"),
       Messaggio("Regime Fiscale", "il codice \"RF03\" non è tra quelli ammessi"), "txtRegimeFiscaleDitta", 1},
      {"issuer's province not in the table", Testo("txtProvDitta", "XX - ?"),
       Messaggio("Provincia", "il codice \"XX\" non è tra quelli ammessi"), "txtProvDitta", 1},
      {"register office not in the table", Testo("txtUfficioDitta", "Roma"),
       Messaggio("Ufficio REA", "il codice \"Ro\" non è tra quelli ammessi"), "txtUfficioDitta", 1},
      {"sole shareholder not in the table", Testo("txtSocioUnico", "SX"),
       Messaggio("Socio unico", "il codice \"SX\" non è tra quelli ammessi"), "txtSocioUnico", 1},
      {"liquidation state not in the table", Testo("txtStatoLiquidazioneDitta", "L"),
       Messaggio("Stato Liquidazione", "il codice \"L\" non è tra quelli ammessi"), "txtStatoLiquidazioneDitta", 1},
      {"country of the identifier not in the table", Testo("txtPaeseCliente", "XX"),
       Messaggio("Paese", "il codice \"XX\" non è tra quelli ammessi"), "txtPaeseCliente", 2},
      {"country of the identifier unread without identifier",
       Insieme({Testo("txtPaeseCliente", "XX"), Testo("txtIdCodiceCliente", "")}), {}},
      {"country of the address not in the table", Testo("txtNazioneCliente", "Italia"),
       Messaggio("Nazione", "il codice \"It\" non è tra quelli ammessi"), "txtNazioneCliente", 2},
      {"collectability not in the list", Testo("RepEsigibilita01", "X"),
       Messaggio("Esegibilità IVA (aliquota 1)", "il codice \"X\" non è tra quelli ammessi"), "RepEsigibilita01", 4},
      {"payment terms not in the table", Testo("txtCondizioniPagamento", "TP09"),
       Messaggio("Condizioni", "il codice \"TP09\" non è tra quelli ammessi"), "txtCondizioniPagamento", 6},
      {"payment method not in the table", Testo("txtModalitaPagamento", "MP99 - ?"),
       Messaggio("Modalità", "il codice \"MP99\" non è tra quelli ammessi"), "txtModalitaPagamento", 6},
      {"no real date", Testo("txtData", "31/02/2026"),
       Messaggio("Data emissione", "indicare una data reale dal 01/01/1970 nella forma gg/mm/aaaa"), "txtData"},
      {"a day of one digit", Testo("txtData", "4/05/2026"),
       Messaggio("Data emissione", "indicare una data reale dal 01/01/1970 nella forma gg/mm/aaaa"), "txtData"},
      {"before 1970", Testo("txtData", "31/12/1969"),
       Messaggio("Data emissione", "indicare una data reale dal 01/01/1970 nella forma gg/mm/aaaa"), "txtData"},
      {"first day of 1970", Testo("txtData", "01/01/1970"), {}},
      {"transport date not real", Testo("txtDataDDT", "00/05/2026"),
       Messaggio("Data DDT", "indicare una data reale nella forma gg/mm/aaaa"), "txtDataDDT", 6},
      {"transport date without number: not written", Insieme({Testo("txtDataDDT", "00/05/2026"), Testo("txtNumeroDDT", "")}),
       {}},
      {"stamp duty with three decimals", Testo("txtImportoBollo", "2,001"), Messaggio("Importo bollo virtuale", kImporto),
       "txtImportoBollo", 6},
      {"a negative payment amount", Testo("txtImportoPagamento", "-33,4"), {}},
      {"invoice total of twelve digits", Testo("lblTotFattura", "123456789012,00"), Messaggio("Totale fattura", kImporto),
       "txtQuant01", 3, 1},
      {"summary taxable too long", Testo("repImponibile0N31", "123456789012,00"),
       Messaggio("Imponibile (N3.1)", kImporto), "txtQuant01", 3, 1},
      {"an empty tax is written 0.00", Testo("repImposta01", ""), {}},
      {"summary rate above 100", Testo("repIva01", "122,00"), Messaggio("% IVA (aliquota 1)", kPercentuale), "repIva01", 4},
      {"an unwritten row's rate", Testo("repIva02", "122,00"), {}},
      {"euro sign in a nature row's reference", Testo("RepRife0N31", "Art. 8 €"),
       Messaggio("Riferimento normativo (N3.1)", kLatino100), "RepRife0N31", 4},
      {"a sale and its credit: their row is written, its reference checked",
       Insieme({ZeroAlDieci(), Testo("RepRife02", "Art. 8 €")}), Messaggio("Riferimento normativo (aliquota 2)", kLatino100),
       "RepRife02", 4},
      {"a sale and its credit: their row's collectability checked",
       Insieme({ZeroAlDieci(), Testo("RepEsigibilita02", "X")}),
       Messaggio("Esegibilità IVA (aliquota 2)", "il codice \"X\" non è tra quelli ammessi"), "RepEsigibilita02", 4},
      {"a sale and its credit: a good reference", Insieme({ZeroAlDieci(), Testo("RepRife02", "Art. 8")}), {}},
      {"a rate row no line uses: its reference not written", Testo("RepRife02", "Art. 8 €"), {}},
      {"a nature whose lines come to zero: its reference checked",
       Insieme({Testo("txtPrezzoUni03", "0"), Testo("txtDescBene03", "Omaggio"), Testo("txtQuant03", "1"),
                Testo("txtImponibile03", "0,00"), Testo("txtEsenz03", "N4"), Testo("RepRife00N4", "Art. 10 €")}),
       Messaggio("Riferimento normativo (N4)", kLatino100), "RepRife00N4", 4},
      {"no summary row", Insieme({Testo("repImponibile01", ""), Testo("repImponibile0N31", " ")}),
       QString::fromUtf8("Attenzione: il riepilogo IVA non contiene nessun importo: indicare almeno una linea con "
                         "imponibile diverso da zero."),
       "txtQuant01", 3, 1},
      {"progressive with a blank", Testo("txtProgressivo", "AB CD"), QString::fromUtf8(kProgressivo), "txtProgressivo"},
      {"transmitter code with a euro sign", Testo("txtCodFiscTra", "RSSMRA80A01H501€"),
       Messaggio("Codice fiscale soggetto trasmittente", "ammessi da 1 a 28 caratteri semplici (accentate, €, ° e virgolette curve no)"),
       "txtCodFiscTra"},
      {"transmitter code of blanks", Testo("txtCodFiscTra", "           "),
       Messaggio("Codice fiscale soggetto trasmittente", "ammessi da 1 a 28 caratteri semplici (accentate, €, ° e virgolette curve no)"),
       "txtCodFiscTra"},
  };
  // Each case starts again from Buona, so only its own change can cause a refusal.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.nome);
    DatiFattura dati = Buona();
    c.modifica(dati);
    // An empty optional means the invoice passes; otherwise Arresto carries the message, the
    // refused item, its section and its line.
    const std::optional<Arresto> arresto = Conformita(dati);
    if (c.messaggio.isEmpty()) {
      // gtest evaluates the streamed message only when the expectation fails, that is when arresto
      // holds a value, so the dereference only runs to show the unexpected refusal.
      EXPECT_FALSE(arresto) << arresto->messaggio.toStdString();
      continue;
    }
    ASSERT_TRUE(arresto);
    EXPECT_EQ(arresto->messaggio, c.messaggio);
    // NomeDi turns the refused item back into its field name for comparison with the case's campo.
    EXPECT_EQ(NomeDi(arresto->voce), QString::fromLatin1(c.campo));
    // When a case gives no section or line, it expects the defaults of 0.
    EXPECT_EQ(arresto->sezione, c.sezione);
    EXPECT_EQ(arresto->linea, c.linea);
  }
}

// Three faults at once: the payment IBAN, the line-02 description and the customer's CAP. The CAP
// is reported first; once it is good, the description comes next. The IBAN is not reached, so the
// order of report follows the file rather than the order of the assignments.
TEST(ConformitaFattura, TheFirstRefusalInTheOrderOfTheFile) {
  DatiFattura dati = Buona();
  Valore(dati, "txtIBAN") = QStringLiteral("IT60X054281110100000012345!");
  Valore(dati, "txtDescBene02") = QString::fromUtf8("€");
  Valore(dati, "txtCapCliente") = QStringLiteral("1");
  EXPECT_EQ(NomeDi(Conformita(dati)->voce), "txtCapCliente");
  Valore(dati, "txtCapCliente") = QStringLiteral("80100");
  EXPECT_EQ(NomeDi(Conformita(dati)->voce), "txtDescBene02");
}

// ConformitaTrasmittente looks only at the transmitter fields, so the issuer's bad CAP of one
// digit does not stop it.
TEST(ConformitaFattura, TheTransmitterAlone) {
  DatiFattura dati = Buona();
  Valore(dati, "txtCapDitta") = QStringLiteral("1");
  EXPECT_FALSE(ConformitaTrasmittente(dati));
  // "0001-" has five characters but one is not alphanumeric, so it is refused with the progressive
  // message.
  Valore(dati, "txtProgressivo") = QStringLiteral("0001-");
  EXPECT_EQ(ConformitaTrasmittente(dati)->messaggio, QString::fromUtf8(kProgressivo));
  // With both the code and the progressive bad, the code is the one reported, so the code is
  // checked first.
  Valore(dati, "txtCodFiscTra") = QString::fromUtf8("RSSMRA80A01H501è");
  EXPECT_EQ(NomeDi(ConformitaTrasmittente(dati)->voce), "txtCodFiscTra");
}

// Lengths as the fields hold them, blanks included; the tax code first.
TEST(ConformitaFattura, TransmitterLengths) {
  // ControllaTrasmittente takes the two texts directly and has its own sentence for a bad code,
  // unlike the Messaggio form that Conformita gives for the same field.
  const QString codice = QString::fromUtf8("Attenzione: il codice fiscale del soggetto trasmittente non è corretto.");
  const QString progressivo = QString::fromUtf8(kProgressivo);
  struct Case {
    const char *codFisc, *progressivo;
    QString messaggio;
    const char *campo;
  };
  // Lengths count blanks. "0123456789" (10 characters) is refused but "0123456789 " (11) passes,
  // and "0001" (4) is refused while "0001 " (5) passes. Codes of 11 to 16 characters pass, and
  // with both texts empty the code is the one reported.
  const Case cases[] = {
      {"0123456789", "00001", codice, "txtCodFiscTra"},
      {"", "", codice, "txtCodFiscTra"},
      {"0123456789 ", "00001", {}, ""},
      {"01234567890", "00001", {}, ""},
      {"012345678901", "00001", {}, ""},
      {"RSSMRA80A01H501", "00001", {}, ""},
      {"RSSMRA80A01H501U", "00001", {}, ""},
      {"RSSMRA80A01H501U", "0001", progressivo, "txtProgressivo"},
      {"RSSMRA80A01H501U", "0001 ", {}, ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.codFisc) + "|" + c.progressivo);
    const std::optional<Arresto> arresto = ControllaTrasmittente(QString::fromLatin1(c.codFisc), QString::fromLatin1(c.progressivo));
    if (c.messaggio.isEmpty()) {
      EXPECT_FALSE(arresto);
      continue;
    }
    ASSERT_TRUE(arresto);
    EXPECT_EQ(arresto->messaggio, c.messaggio);
    EXPECT_EQ(NomeDi(arresto->voce), QString::fromLatin1(c.campo));
    // Every refused case in this table expects section 0.
    EXPECT_EQ(arresto->sezione, 0);
  }
}

// The transcribed patterns against the schema itself: each value in an element of its type,
// validated by xmllint. The check may be stricter only where it says so.
TEST(ConformitaFattura, PatternsAgreeWithTheSchema) {
  // The test needs xmllint on the PATH and stops with this message when it is missing.
  const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
  ASSERT_FALSE(xmllint.isEmpty()) << "xmllint (libxml2-utils) is needed";
  // The e-invoice schema whose simple types the check's patterns are compared against; the test
  // stops if the file is absent.
  const QString schema = ControlloFileXml::PercorsoSchema();
  ASSERT_TRUE(QFileInfo::exists(schema)) << schema.toStdString();
  // Holds the generated wrapper schemas and the value file, and is removed when dir goes out of
  // scope.
  QTemporaryDir dir;
  // Returns whether the schema accepts valore as the content of an element of type tipo.
  const auto valido = [&](const char *tipo, const QString &valore) {
    const QString xsd = dir.filePath(QStringLiteral("%1.xsd").arg(QString::fromLatin1(tipo)));
    // One wrapper schema per type is written on first use and reused. It has the same target
    // namespace, so the included types resolve by bare name, and it declares a single element
    // Valore of that type.
    if (!QFileInfo::exists(xsd)) {
      QFile file(xsd);
      EXPECT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(QStringLiteral("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
                                "xmlns=\"http://ivaservizi.agenziaentrate.gov.it/docs/xsd/fatture/v1.2\" "
                                "targetNamespace=\"http://ivaservizi.agenziaentrate.gov.it/docs/xsd/fatture/v1.2\">"
                                "<xs:include schemaLocation=\"%1\"/><xs:element name=\"Valore\" type=\"%2\"/></xs:schema>")
                     .arg(QUrl::fromLocalFile(schema).toString(), QString::fromLatin1(tipo))
                     .toUtf8());
    }
    // The instance file is rewritten for every value; Truncate keeps a longer earlier value from
    // leaving trailing bytes.
    QFile xml(dir.filePath(QStringLiteral("valore.xml")));
    EXPECT_TRUE(xml.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // toHtmlEscaped turns &, <, > and quotes into entities, so a value such as "ab"@pec.it reaches
    // xmllint as the same text.
    xml.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><p:Valore "
                             "xmlns:p=\"http://ivaservizi.agenziaentrate.gov.it/docs/xsd/fatture/v1.2\">%1</p:Valore>")
                  .arg(valore.toHtmlEscaped())
                  .toUtf8());
    // The file is closed before xmllint starts, so the written bytes are on disk when it reads
    // them.
    xml.close();
    QProcess process;
    // --noout suppresses the echoed document; the exit code alone tells a valid value from an
    // invalid one.
    process.start(xmllint, {QStringLiteral("--noout"), QStringLiteral("--schema"), xsd, xml.fileName()});
    // Waits up to 30 seconds; if xmllint times out, the expectation fails and the exit code read
    // next does not reflect a finished run.
    EXPECT_TRUE(process.waitForFinished(30000));
    return process.exitCode() == 0;
  };
  // One value for one field, and the schema type the file writes that field as.
  struct Case {
    const char *campo, *tipo;
    const char *valore;
    bool piuSevero = false;  // the schema takes it, the check does not (and says why)
    // An optional change applied before the value, so that the file writes the field at all.
    Modifica prima = nullptr;
  };
  // A PEC is checked only with the recipient-code box unticked, as the two PEC cases of the rules
  // test show.
  const Modifica perPec = Casella("chkCodiceDest", false);
  // Good and bad values for each type. Only two cases are marked stricter: a quoted local part
  // holding [, ], ! and # in a PEC, and a six-character recipient code, which the check refuses as
  // public administration.
  const Case cases[] = {
      {"txtPecDest", "EmailType", "fatture@pec.bianchi.it", false, perPec},
      {"txtPecDest", "EmailType", "a.b-c_d+e@x.y.z", false, perPec},
      {"txtPecDest", "EmailType", "o'brien@example.com", false, perPec},
      {"txtPecDest", "EmailType", "x@[192.168.0.1]", false, perPec},
      {"txtPecDest", "EmailType", "x@", false, perPec},
      {"txtPecDest", "EmailType", "@pec.it", false, perPec},
      {"txtPecDest", "EmailType", "a..b@pec.it", false, perPec},
      {"txtPecDest", "EmailType", ".ab@pec.it", false, perPec},
      {"txtPecDest", "EmailType", "ab@pec.it.", false, perPec},
      {"txtPecDest", "EmailType", "ab cd@pec.it", false, perPec},
      {"txtPecDest", "EmailType", "abè@pec.it", false, perPec},
      {"txtPecDest", "EmailType", "a@b@pec.it", false, perPec},
      {"txtPecDest", "EmailType", "a(b)@pec.it", false, perPec},
      {"txtPecDest", "EmailType", "a,b@pec.it", false, perPec},
      {"txtPecDest", "EmailType", "\"ab\"@pec.it", false, perPec},
      {"txtPecDest", "EmailType", "\"[]!#-a\"@pec.it", true, perPec},
      {"txtPecDest", "EmailType", "a@[a b]", false, perPec},
      {"txtEmailDitta", "EmailContattiType", "info@rossi.it"},
      {"txtEmailDitta", "EmailContattiType", "a@b.it"},
      {"txtEmailDitta", "EmailContattiType", "a b@c d.e"},
      {"txtEmailDitta", "EmailContattiType", "è€@x..y"},
      {"txtEmailDitta", "EmailContattiType", "info@rossi"},
      {"txtEmailDitta", "EmailContattiType", "info.rossi.it"},
      {"txtEmailDitta", "EmailContattiType", "@rossi.it"},
      {"txtEmailDitta", "EmailContattiType", "info@.it"},
      {"txtIBAN", "IBANType", "IT60X0542811101000000123456"},
      {"txtIBAN", "IBANType", "it60x0542811101000000123456"},
      {"txtIBAN", "IBANType", "IT6XX0542811101000000123456"},
      {"txtIBAN", "IBANType", "1T60X0542811101000000123456"},
      {"txtIBAN", "IBANType", "IT60X054281110100000012345-"},
      {"txtCodFiscDitta", "CodiceFiscaleType", "RSSMRA80A01H501U"},
      {"txtCodFiscDitta", "CodiceFiscaleType", "01234567890"},
      {"txtCodFiscDitta", "CodiceFiscaleType", "0123456789"},
      {"txtCodFiscDitta", "CodiceFiscaleType", "RSSMRA80A01H501UX"},
      {"txtCodFiscDitta", "CodiceFiscaleType", "rssmra80a01h501u"},
      {"txtCapDitta", "CAPType", "00121"},
      {"txtCapDitta", "CAPType", "0012"},
      {"txtCapDitta", "CAPType", "001210"},
      {"txtCapDitta", "CAPType", "0012A"},
      {"txtProvCliente", "ProvinciaType", "NA"},
      {"txtProvCliente", "ProvinciaType", "N"},
      {"txtProvCliente", "ProvinciaType", "Na"},
      {"txtProvCliente", "ProvinciaType", "NAP"},
      {"txtCodiceDest", "CodiceDestinatarioType", "ABC1234"},
      {"txtCodiceDest", "CodiceDestinatarioType", "0000000"},
      {"txtCodiceDest", "CodiceDestinatarioType", "ABC123", true},
      {"txtCodiceDest", "CodiceDestinatarioType", "abc1234"},
      {"txtCodiceDest", "CodiceDestinatarioType", "ABC12345"},
      {"txtTelefonoDitta", "TelFaxType", "12345"},
      {"txtTelefonoDitta", "TelFaxType", "1234"},
      {"txtTelefonoDitta", "TelFaxType", "+39 06 123456"},
      {"txtTelefonoDitta", "TelFaxType", "06 123 456 7"},
      {"txtTelefonoDitta", "TelFaxType", "06 1234 ñ"},
      {"txtNumero", "String20Type", "2026/00001-A"},
      {"txtNumero", "String20Type", "N. 5 è"},
      {"txtComuneDitta", "String60LatinType", "Sant'Angelo d'Alife è ÿ"},
      {"txtComuneDitta", "String60LatinType", "Città €"},
      {"txtComuneDitta", "String60LatinType", "Città ‘x’"},
  };
  for (const Case &c : cases) {
    const QString valore = QString::fromUtf8(c.valore);
    SCOPED_TRACE(std::string(c.tipo) + " " + c.valore);
    DatiFattura dati = Buona();
    if (c.prima) c.prima(dati);
    // The value is written after prima, so the preparing change cannot overwrite it.
    Valore(dati, QString::fromLatin1(c.campo)) = valore;
    const std::optional<Arresto> arresto = Conformita(dati);
    const bool accettato = !arresto;
    // A refusal must name the field under test; a refusal on another field would mean the base
    // invoice or prima was refused, not this value.
    if (arresto) {
      EXPECT_EQ(NomeDi(arresto->voce), QString::fromLatin1(c.campo)) << arresto->messaggio.toStdString();
    }
    // The schema is asked about every value, including those the check accepts, so a disagreement
    // in either direction fails the case.
    const bool schemaAccetta = valido(c.tipo, valore);
    // Stricter values must be accepted by the schema and refused by the check; every other value
    // must get the same verdict from both.
    if (c.piuSevero) {
      EXPECT_TRUE(schemaAccetta);
      EXPECT_FALSE(accettato);
    } else {
      EXPECT_EQ(accettato, schemaAccetta);
    }
  }
}

}  // namespace
