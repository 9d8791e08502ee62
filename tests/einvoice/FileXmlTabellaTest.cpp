// One table of invoices, each through the data check and "Crea file XML": every file valid
// against the official schema, its sums those of the exchange system, and a few of its
// elements as the row expects.
#include <functional>

#include "FileXmlFixture.h"

namespace {

using ControlloFileXml::Valori;

// The texts of the elements at a path, in order; none means the element is not written.
struct Atteso {
  // The element path handed to ControlloFileXml::Valori, such as "DettaglioLinee/NumeroLinea",
  // which the row's expected values are read from.
  const char *percorso;
  // An empty list asserts that the element is not written at all; several entries mean one
  // occurrence each, in document order, e.g. three NumeroLinea values for three written lines.
  QStringList valori;
};

// One row of the table: its name labels failures through SCOPED_TRACE, prepara edits the invoice
// that valida() has already filled, and attesi lists only the elements that this edit affects.
struct Caso {
  const char *nome;
  // Receives the test object, so that rows can reach its linea helper through a cast, and the
  // editor form that the test passes in.
  std::function<void(FileXmlFixture &, TfrmFattureXML &)> prepara;
  std::vector<Atteso> attesi;
};

// The XML reserved characters plus a non-ASCII letter; most free texts must come back verbatim,
// while a Denominazione turns "&" into "e".
const QString kSpeciali = QString::fromUtf8("& < > \" ' è");

// Re-exports protected fixture members so the table's lambdas and the test below can call them on
// a directly constructed object.
class FileXmlTabellaTest : public FileXmlFixture {
public:
  // TestBody is pure virtual in the gtest base, so it is overridden empty; the object is built by
  // hand and never run as a test of its own.
  void TestBody() override {}
  using FileXmlFixture::crea;
  using FileXmlFixture::linea;
  using FileXmlFixture::messages;
};

// A function-local static: the table is built on the first call and shared after that, which is
// sound because no lambda captures anything.
const std::vector<Caso> &Casi() {
  using F = TfrmFattureXML;
  // The first row leaves valida()'s invoice untouched and checks its defaults: 2 × 10,00 at 22%
  // gives 20.00 + 4.40 = 24.40.
  static const std::vector<Caso> casi = {
      {"TD01 in EUR, issuer by company name with its ampersand, recipient code, no contacts",
       [](auto &, F &) {},
       {{"TipoDocumento", {"TD01"}},
        {"Divisa", {"EUR"}},
        {"DatiGeneraliDocumento/Data", {"2026-03-05"}},
        {"DatiGeneraliDocumento/Numero", {"00012"}},
        {"CedentePrestatore/DatiAnagrafici/Anagrafica/Denominazione", {"Officina Rossi e Figli"}},
        {"CedentePrestatore/DatiAnagrafici/Anagrafica/Nome", {}},
        {"CedentePrestatore/DatiAnagrafici/IdFiscaleIVA/IdPaese", {"IT"}},
        {"CedentePrestatore/Sede/Provincia", {"RM"}},
        {"CedentePrestatore/Sede/Nazione", {"IT"}},
        {"RegimeFiscale", {"RF01"}},
        {"IscrizioneREA", {}},
        {"Contatti", {}},
        {"CodiceDestinatario", {"ABC1234"}},
        {"PECDestinatario", {}},
        {"IdTrasmittente/IdCodice", {"01234567890"}},
        {"ProgressivoInvio", {"00012"}},
        {"FormatoTrasmissione", {"FPR12"}},
        {"ImportoTotaleDocumento", {"24.40"}},
        {"DatiBollo", {}},
        {"Causale", {}},
        {"DatiDDT", {}},
        {"DatiPagamento", {}},
        {"Allegati", {}}}},
      {"TD04 in USD",
       [](auto &, F &f) {
         // Pickers hold "code - description" texts; only the code before the dash is expected in
         // the file.
         f.txtTipoDocumento->setText("TD04 - Nota di credito");
         f.txtDivisa->setText("USD - Dollaro statunitense");
       },
       {{"TipoDocumento", {"TD04"}}, {"Divisa", {"USD"}}}},
      {"issuer by name and surname",
       [](auto &, F &f) {
         // The issuer switches from company name to person, so Denominazione must vanish and Nome
         // and Cognome appear.
         f.optDenominazioneDitta->setChecked(false);
         f.optCognomeDitta->setChecked(true);
         // Unlike Denominazione, Nome keeps the "&" of kSpeciali unchanged.
         f.txtNomeDitta->setText("Mario " + kSpeciali);
         f.txtCognomeDitta->setText("Rossi");
       },
       {{"CedentePrestatore/DatiAnagrafici/Anagrafica/Denominazione", {}},
        {"CedentePrestatore/DatiAnagrafici/Anagrafica/Nome", {"Mario " + kSpeciali}},
        {"CedentePrestatore/DatiAnagrafici/Anagrafica/Cognome", {"Rossi"}}}},
      {"REA with capital and sole shareholder",
       [](auto &, F &f) {
         // "RM - Roma" is expected as "RM"; the capital "10000,00" below becomes "10000.00" with a
         // decimal point.
         f.txtUfficioDitta->setText("RM - Roma");
         f.txtNumeroREADitta->setText("RM-123456");
         f.txtCapitaleSociale->setText("10000,00");
         f.txtSocioUnico->setText("SU - Socio unico");
         f.txtStatoLiquidazioneDitta->setText(QString::fromUtf8("LN - La società NON è in stato di liquidazione"));
       },
       {{"IscrizioneREA/Ufficio", {"RM"}},
        {"IscrizioneREA/NumeroREA", {"RM-123456"}},
        {"IscrizioneREA/CapitaleSociale", {"10000.00"}},
        {"IscrizioneREA/SocioUnico", {"SU"}},
        {"IscrizioneREA/StatoLiquidazione", {"LN"}}}},
      {"REA without capital and sole shareholder",
       [](auto &, F &f) {
         // Capital and sole shareholder stay empty from valida(), so their elements must be
         // missing while IscrizioneREA is still written.
         f.txtUfficioDitta->setText("MI - Milano");
         f.txtNumeroREADitta->setText("MI-1");
         f.txtStatoLiquidazioneDitta->setText(QString::fromUtf8("LS - La società è in stato di liquidazione"));
       },
       {{"IscrizioneREA/Ufficio", {"MI"}},
        {"IscrizioneREA/CapitaleSociale", {}},
        {"IscrizioneREA/SocioUnico", {}},
        {"IscrizioneREA/StatoLiquidazione", {"LS"}}}},
      {"contacts: phone only",
       [](auto &, F &f) { f.txtTelefonoDitta->setText("0612345678"); },
       {{"Contatti/Telefono", {"0612345678"}}, {"Contatti/Email", {}}}},
      {"contacts: e-mail only",
       [](auto &, F &f) { f.txtEmailDitta->setText("info@rossi.it"); },
       {{"Contatti/Telefono", {}}, {"Contatti/Email", {"info@rossi.it"}}}},
      {"customer by PEC",
       [](auto &, F &f) {
         // With PEC chosen and the code emptied, CodiceDestinatario is expected as "0000000" next
         // to PECDestinatario.
         f.chkCodiceDest->setChecked(false);
         f.chkPecDest->setChecked(true);
         f.txtCodiceDest->setText("");
         f.txtPecDest->setText("bianchi@pec.it");
       },
       {{"CodiceDestinatario", {"0000000"}}, {"PECDestinatario", {"bianchi@pec.it"}}}},
      {"private customer without PEC, named by name, tax code only",
       [](auto &, F &f) {
         // Customer switches to name and surname; the surname carries kSpeciali to check escaping
         // in that element.
         f.chkDenominazioneCliente->setChecked(false);
         f.chkCognomeCliente->setChecked(true);
         f.txtNomeCliente->setText("Luca");
         f.txtCognomeCliente->setText("Bianchi " + kSpeciali);
         // The VAT number is emptied so that IdFiscaleIVA is missing and only CodiceFiscale
         // identifies the customer.
         f.txtIdCodiceCliente->setText("");
         f.txtCodFiscCliente->setText("BNCLCU80A01F205X");
         // Neither code nor PEC is chosen, yet "0000000" is still expected as the recipient code.
         f.chkCodiceDest->setChecked(false);
         f.chkPecDest->setChecked(false);
         f.txtCodiceDest->setText("");
       },
       {{"CodiceDestinatario", {"0000000"}},
        {"PECDestinatario", {}},
        {"CessionarioCommittente/DatiAnagrafici/IdFiscaleIVA", {}},
        {"CessionarioCommittente/DatiAnagrafici/CodiceFiscale", {"BNCLCU80A01F205X"}},
        {"CessionarioCommittente/DatiAnagrafici/Anagrafica/Denominazione", {}},
        {"CessionarioCommittente/DatiAnagrafici/Anagrafica/Nome", {"Luca"}},
        {"CessionarioCommittente/DatiAnagrafici/Anagrafica/Cognome", {"Bianchi " + kSpeciali}}}},
      {"foreign customer",
       [](auto &, F &f) {
         // A German customer: the province is emptied so that Provincia is missing, and the
         // placeholder CAP "00000" and code "XXXXXXX" are written as typed.
         f.txtPaeseCliente->setText("DE - Germania");
         f.txtNazioneCliente->setText("DE - Germania");
         f.txtIdCodiceCliente->setText("DE123456789");
         f.txtProvCliente->setText("");
         f.txtCapCliente->setText("00000");
         f.txtComuneCliente->setText("Berlin");
         f.txtCodiceDest->setText("XXXXXXX");
       },
       {{"CessionarioCommittente/DatiAnagrafici/IdFiscaleIVA/IdPaese", {"DE"}},
        {"CessionarioCommittente/DatiAnagrafici/IdFiscaleIVA/IdCodice", {"DE123456789"}},
        {"CessionarioCommittente/Sede/Provincia", {}},
        {"CessionarioCommittente/Sede/CAP", {"00000"}},
        {"CessionarioCommittente/Sede/Nazione", {"DE"}},
        {"CodiceDestinatario", {"XXXXXXX"}}}},
      {"customer by VAT number only, a company with a 7-character code",
       [](auto &, F &) {},
       {{"CessionarioCommittente/DatiAnagrafici/IdFiscaleIVA/IdPaese", {"IT"}},
        {"CessionarioCommittente/DatiAnagrafici/IdFiscaleIVA/IdCodice", {"09876543210"}},
        {"CessionarioCommittente/DatiAnagrafici/CodiceFiscale", {}},
        {"CessionarioCommittente/DatiAnagrafici/Anagrafica/Denominazione", {"Bianchi Srl"}},
        {"CessionarioCommittente/Sede/Provincia", {"MI"}}}},
      {"lines on pages 1 and 5 with gaps, a discount, a quantity without decimals",
       [](FileXmlFixture &t, F &f) {
         // The downcast holds because the test loop passes a FileXmlTabellaTest.
         auto &x = static_cast<FileXmlTabellaTest &>(t);
         x.linea(2, "", "Solo descrizione", "", "22,00");
         // 1 × 12,50 less 10% gives 12.50 × 0.90 = 11.25, the second PrezzoTotale.
         x.linea(3, "1,00", "Filtro", "12,50", "22,00", "", "10,00");
         x.linea(47, "2", "Pastiglie", "30,0000", "10,00");
         (void)f;
       },
       {{"DettaglioLinee/NumeroLinea", {"1", "2", "3"}},
        {"DettaglioLinee/Descrizione", {"Olio motore", "Filtro", "Pastiglie"}},
        {"DettaglioLinee/Quantita", {"2.00", "1.00", "2.00"}},
        {"ScontoMaggiorazione/Tipo", {"SC"}},
        {"ScontoMaggiorazione/Percentuale", {"10.00"}},
        {"DettaglioLinee/PrezzoTotale", {"20.00", "11.25", "60.00"}},
        {"DatiRiepilogo/AliquotaIVA", {"22.00", "10.00"}}}},
      {"the three rates and all 21 natures, each with its summary row",
       [](FileXmlFixture &t, F &f) {
         // Each of these lines is worth 100,00 at a rate taken from the editor's own memIva
         // fields; the expected taxes 10.00 and 5.00 follow from those rates.
         auto &x = static_cast<FileXmlTabellaTest &>(t);
         x.linea(2, "1,00", "Ricambio", "100,00", f.memIva02->text());
         x.linea(3, "1,00", "Libro", "100,00", f.memIva03->text());
         const QStringList nature = {"N1",   "N2.1", "N2.2", "N3.1", "N3.2", "N3.3", "N3.4",
                                     "N3.5", "N3.6", "N4",   "N5",   "N6.1", "N6.2", "N6.3",
                                     "N6.4", "N6.5", "N6.6", "N6.7", "N6.8", "N6.9", "N7"};
         for (int k = 0; k < nature.size(); ++k)
           x.linea(4 + k, "1,00", "Operazione " + nature[k], QString::number(k + 1) + ",00", "", nature[k]);
         // Only one summary row is given a collectability and only one a reference, so each path
         // expects a single value; index 9 of the list above is N4.
         f.RepEsigibilita[0]->setText("S - Scissione dei pagamenti");
         f.RepRifeNatura[9]->setText("Art. 10 DPR 633/72");
       },
       {{"DettaglioLinee/NumeroLinea", [] {
           QStringList n;
           for (int i = 1; i <= 24; ++i) n << QString::number(i);
           return n;
         }()},
        {"DatiRiepilogo/Natura", {"N1", "N2.1", "N2.2", "N3.1", "N3.2", "N3.3", "N3.4", "N3.5", "N3.6", "N4", "N5",
                                  "N6.1", "N6.2", "N6.3", "N6.4", "N6.5", "N6.6", "N6.7", "N6.8", "N6.9", "N7"}},
        {"DatiRiepilogo/Imposta", QStringList{"4.40", "10.00", "5.00"} + QStringList(21, "0.00")},
        {"DatiRiepilogo/EsigibilitaIVA", {"S"}},
        {"DatiRiepilogo/RiferimentoNormativo", {"Art. 10 DPR 633/72"}}}},
      {"a line rate written without decimals (an older invoice, an article) goes into its rate's row",
       [](FileXmlFixture &t, F &) {
         // A rate typed as "22" joins the 22.00 row: 20.00 + 100.00 = 120.00 with tax 26.40.
         auto &x = static_cast<FileXmlTabellaTest &>(t);
         x.linea(2, "1,00", "Ricambio", "100,00", "22");
         // "10" at price 0,00 still opens a 10.00 row whose taxable amount and tax are both 0.00.
         x.linea(3, "1,00", "Omaggio", "0,00", "10");
       },
       {{"DettaglioLinee/AliquotaIVA", {"22.00", "22.00", "10.00"}},
        {"DatiRiepilogo/AliquotaIVA", {"22.00", "10.00"}},
        {"DatiRiepilogo/ImponibileImporto", {"120.00", "0.00"}},
        {"DatiRiepilogo/Imposta", {"26.40", "0.00"}}}},
      {"a rate row whose tax rounds to zero",
       [](FileXmlFixture &t, F &) { static_cast<FileXmlTabellaTest &>(t).linea(1, "1,00", "Vite", "0,01", "22,00"); },
       {{"DatiRiepilogo/ImponibileImporto", {"0.01"}}, {"DatiRiepilogo/Imposta", {"0.00"}}}},
      {"free lines: a rate and a nature used only by lines of zero amount still get their rows",
       [](FileXmlFixture &t, F &) {
         // Both lines are worth zero, yet they must produce rows 10.00 and 0.00/N4 after the 22.00
         // row.
         auto &x = static_cast<FileXmlTabellaTest &>(t);
         x.linea(2, "1,00", "Omaggio", "0,00", "10,00");
         x.linea(3, "1,00", "Omaggio esente", "0,00", "", "N4");
       },
       {{"DatiRiepilogo/AliquotaIVA", {"22.00", "10.00", "0.00"}},
        {"DatiRiepilogo/Natura", {"N4"}},
        {"DatiRiepilogo/ImponibileImporto", {"20.00", "0.00", "0.00"}},
        {"DatiRiepilogo/Imposta", {"4.40", "0.00", "0.00"}}}},
      {"a sale and its credit: their zero row keeps its collectability and reference",
       [](FileXmlFixture &t, F &f) {
         // The sale and the return cancel at four decimals, so the 10% row sums to 0.00 and the
         // document total stays 24.40.
         auto &x = static_cast<FileXmlTabellaTest &>(t);
         x.linea(2, "1,00", "Ricambio", "12,3456", "10,00");
         x.linea(3, "1,00", "Reso del ricambio", "-12,3456", "10,00");
         // Index 1 targets the second summary row, the zero one, whose collectability and
         // reference must still be written.
         f.RepEsigibilita[1]->setText(QString::fromUtf8("D - Esigibilità differita"));
         f.RepRifeAliquota[1]->setText("Art. 26 DPR 633/72");
       },
       {{"DatiRiepilogo/AliquotaIVA", {"22.00", "10.00"}},
        {"DatiRiepilogo/ImponibileImporto", {"20.00", "0.00"}},
        {"DatiRiepilogo/Imposta", {"4.40", "0.00"}},
        {"DatiRiepilogo/EsigibilitaIVA", {"D"}},
        {"DatiRiepilogo/RiferimentoNormativo", {"Art. 26 DPR 633/72"}},
        {"ImportoTotaleDocumento", {"24.40"}}}},
      {"stamp duty, reason, transport document",
       [](auto &, F &f) {
         // A stamp of 2,00 is expected as BolloVirtuale "SI" with ImportoBollo 2.00; the document
         // total is left to ErroreTotaleDocumento.
         f.txtImportoBollo->setText("2,00");
         f.txtCausale->setText("Tagliando dei 30000 km");
         f.txtNumeroDDT->setText("DDT45");
         // Dates are typed dd/mm/yyyy and written as ISO, e.g. 2026-03-01.
         f.txtDataDDT->setText("01/03/2026");
       },
       {{"DatiBollo/BolloVirtuale", {"SI"}},
        {"DatiBollo/ImportoBollo", {"2.00"}},
        {"Causale", {"Tagliando dei 30000 km"}},
        {"DatiDDT/NumeroDDT", {"DDT45"}},
        {"DatiDDT/DataDDT", {"2026-03-01"}}}},
      {"transport document with its number only",
       [](auto &, F &f) { f.txtNumeroDDT->setText("DDT45"); },
       {{"DatiDDT", {}}}},
      {"transport document with its date only",
       [](auto &, F &f) { f.txtDataDDT->setText("01/03/2026"); },
       {{"DatiDDT", {}}}},
      {"payment with a 27-character IBAN",
       [](auto &, F &f) {
         // A full 27-character IBAN is written; with Beneficiario empty, that element is expected
         // to be missing.
         f.txtCondizioniPagamento->setText("TP02 - Pagamento completo");
         f.txtModalitaPagamento->setText("MP05 - Bonifico");
         f.txtImportoPagamento->setText("24,40");
         f.txtIBAN->setText("IT60X0542811101000000123456");
       },
       {{"DatiPagamento/CondizioniPagamento", {"TP02"}},
        {"DettaglioPagamento/ModalitaPagamento", {"MP05"}},
        {"DettaglioPagamento/ImportoPagamento", {"24.40"}},
        {"DettaglioPagamento/Beneficiario", {}},
        {"DettaglioPagamento/IBAN", {"IT60X0542811101000000123456"}}}},
      {"payment with a 26-character IBAN",
       [](auto &, F &f) {
         // A 26-character IBAN is expected to be left out, while the amount "10" is written as
         // 10.00.
         f.txtCondizioniPagamento->setText("TP01 - Pagamento a rate");
         f.txtModalitaPagamento->setText("MP05 - Bonifico");
         f.txtImportoPagamento->setText("10");
         f.txtIBAN->setText("IT60X054281110100000012345");
       },
       {{"DettaglioPagamento/ImportoPagamento", {"10.00"}}, {"DettaglioPagamento/IBAN", {}}}},
      {"payment without a method",
       [](auto &, F &f) {
         // Conditions and amount without a payment method: the whole DatiPagamento block is
         // expected to be missing.
         f.txtCondizioniPagamento->setText("TP02 - Pagamento completo");
         f.txtImportoPagamento->setText("24,40");
       },
       {{"DatiPagamento", {}}}},
      {"attachments in the slots",
       [](auto &, F &f) {
         // A filled attachment slot still produces no Allegati element.
         f.lblFile01->setText("preventivo.pdf");
         f.lblDesc01->setText("Preventivo");
       },
       {{"Allegati", {}}}},
      {"reserved characters and an accented letter in every free text",
       [](FileXmlFixture &t, F &f) {
         auto &x = static_cast<FileXmlTabellaTest &>(t);
         // Appends kSpeciali to six address and free-text fields; Causale and Beneficiario are
         // overwritten just below, so only the four address fields keep this value.
         for (Edit *e : {f.txtIndirizzoDitta, f.txtComuneDitta, f.txtIndirizzoCliente, f.txtComuneCliente,
                         f.txtCausale, f.txtBeneficiario})
           e->setText(e->text() + " " + kSpeciali);
         // The expected Denominazione reads "Rossi e < > \" ' è": only the ampersand is replaced,
         // and the other characters stay.
         f.txtDenominazioneDitta->setText("Rossi " + kSpeciali);
         f.txtDenominazioneCliente->setText("Bianchi " + kSpeciali);
         f.txtCausale->setText("Causale " + kSpeciali);
         f.txtBeneficiario->setText("Rossi " + kSpeciali);
         // Payment details are filled so that DettaglioPagamento, and with it Beneficiario, is
         // written.
         f.txtCondizioniPagamento->setText("TP02 - Pagamento completo");
         f.txtModalitaPagamento->setText("MP01 - Contanti");
         f.txtImportoPagamento->setText("24,40");
         f.RepRifeAliquota[0]->setText("Rif. " + kSpeciali);
         x.linea(1, "2,00", "Olio " + kSpeciali, "10,00", "22,00");
       },
       {{"CedentePrestatore/DatiAnagrafici/Anagrafica/Denominazione",
         {QString::fromUtf8("Rossi e < > \" ' è")}},
        {"CessionarioCommittente/DatiAnagrafici/Anagrafica/Denominazione",
         {QString::fromUtf8("Bianchi e < > \" ' è")}},
        {"CedentePrestatore/Sede/Indirizzo", {"Via Roma 1 " + kSpeciali}},
        {"CessionarioCommittente/Sede/Comune", {"Milano " + kSpeciali}},
        {"Causale", {"Causale " + kSpeciali}},
        {"DettaglioLinee/Descrizione", {"Olio " + kSpeciali}},
        {"DatiRiepilogo/RiferimentoNormativo", {"Rif. " + kSpeciali}},
        {"DettaglioPagamento/Beneficiario", {"Rossi " + kSpeciali}}}},
  };
  return casi;
}

// One test walks the whole table, and each row gets a fresh fixture.
TEST(FileXmlTabella, EveryInvoiceIsWrittenValidWithItsElements) {
  for (const Caso &caso : Casi()) {
    SCOPED_TRACE(caso.nome);
    // The constructor clears the editor and refills it with valida(), so each row starts from the
    // same invoice.
    FileXmlTabellaTest t;
    caso.prepara(t, *forms().frmFattureXML);
    const QByteArray xml = t.crea();
    // crea() clears the check's success notice, so any message left here means a refusal or a
    // failed write; front() is read only when the assertion fails, that is, when the list is not
    // empty.
    ASSERT_TRUE(t.messages.shown.empty()) << t.messages.shown.front().text.toStdString();
    // An empty result means the check refused the invoice or the file could not be read.
    ASSERT_FALSE(xml.isEmpty());
    // Each checker returns an empty string or list when it finds nothing wrong.
    EXPECT_EQ(ControlloFileXml::ErroriSchema(xml), "");
    EXPECT_EQ(ControlloFileXml::ErroriAritmetica(xml), QStringList());
    EXPECT_EQ(ControlloFileXml::ErroreTotaleDocumento(xml), "");
    // Every expected path is compared against the file, and the path is printed to name the
    // failing element.
    for (const Atteso &atteso : caso.attesi)
      EXPECT_EQ(Valori(xml, atteso.percorso), atteso.valori) << atteso.percorso;
  }
}

}  // namespace
