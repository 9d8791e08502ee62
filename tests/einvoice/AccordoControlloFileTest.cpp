// The data check and "Crea file XML" agree: a seeded generator draws invoices from pools
// of good, boundary and bad values; whenever the check passes, the file written validates
// against the official schema and its sums hold; whenever it refuses, no file exists.
#include <QDir>
#include <random>

#include "FileXmlFixture.h"
#include "VociPerNome.h"
#include "common/IniFile.h"
#include "einvoice/RiepilogoIva.h"
#include "engines/BrowseEditor.h"

namespace {

QString Ripeti(const char *testo, int volte) { return QString::fromUtf8(testo).repeated(volte); }

// A field and the values drawn for it; the first is the good invoice's own (the names and
// the PEC address are filled but not written while their boxes choose the other branch).
struct Fonte {
  QString campo;
  QStringList valori;
};

const std::vector<Fonte> &Fonti() {
  static const std::vector<Fonte> fonti = [] {
    std::vector<Fonte> campi = {
      {"txtCodFiscTra", {"01234567890", "RSSMRA80A01H501U", "0123456789", "01234567890 ", " 01234567890",
                         "ABCDEFGHIJKLMNOP", "0123456789012345", Ripeti("1", 28), Ripeti("1", 29), "0123 456789"}},
      {"txtProgressivo", {"00012", "A1B2C", "0012", "00 12", "000-1", "00012X", QString::fromUtf8("0001è")}},
      {"txtTipoDocumento", {"TD01 - Fattura", "TD04 - Nota di credito", "TD27 - x", "TD99 - x", "", "TD0"}},
      {"txtDivisa", {"EUR - Euro", "USD - Dollaro statunitense", "XXX - x", "", "EU"}},
      {"txtNumero", {"00012", "A1", Ripeti("9", 20), Ripeti("9", 21), "", QString::fromUtf8("1è")}},
      {"txtData", {"05/03/2026", "01/01/1970", "31/12/1969", "29/02/2024", "29/02/2023", "5/3/2026", "", "05-03-2026"}},
      {"txtDenominazioneDitta", {"Officina Rossi & Figli", "", Ripeti("a", 80), Ripeti("a", 81),
                                 QString::fromUtf8("Caffè & Co"), QString::fromUtf8("Euro € srl"), "A\tB"}},
      {"txtNomeDitta", {"Mario", "", Ripeti("n", 60), Ripeti("n", 61), QString::fromUtf8("Nicolò")}},
      {"txtCognomeDitta", {"Rossi", "", Ripeti("c", 60), Ripeti("c", 61), QString::fromUtf8("Rossi – Verdi")}},
      {"txtIdCodiceDitta", {"01234567890", "", Ripeti("1", 28), Ripeti("1", 29), QString::fromUtf8("1234è")}},
      {"txtCodFiscDitta", {"01234567890", "RSSMRA80A01H501U", "0123456789", "rssmra80a01h501u", "", Ripeti("1", 17)}},
      {"txtRegimeFiscaleDitta", {"RF01 - Regime Ordinario", "RF19 - x", "RF03 - x", "", "RF1"}},
      {"txtIndirizzoDitta", {"Via Roma 1", "", Ripeti("v", 60), Ripeti("v", 61), "Via <Roma> & \"1\"",
                             QString::fromUtf8("Via “Roma”"), QString::fromUtf8("Via\x01Roma")}},
      {"txtCapDitta", {"00100", "0010", "123", "ABCDE", "", "001000"}},
      {"txtComuneDitta", {"Roma", "", QString::fromUtf8("Forlì"), Ripeti("c", 61)}},
      {"txtProvDitta", {"RM - Roma", "MI - Milano", "", "ZZ - x", "R"}},
      {"txtUfficioDitta", {"", "RM - Roma", "ZZ - x"}},
      {"txtNumeroREADitta", {"", "RM-123456", Ripeti("1", 20), Ripeti("1", 21), QString::fromUtf8("RM è")}},
      {"txtCapitaleSociale", {"", "10000,00", "10000", "1,005", "-5,00", "abc", "123456789012,00", "12345678901,00"}},
      {"txtSocioUnico", {"", "SU - Socio unico", "SM - x", "SX - x"}},
      {"txtStatoLiquidazioneDitta", {"", "LN - x", "LS - x", "LX - x"}},
      {"txtTelefonoDitta",
       {"", "0612345678", "1234", "12345", Ripeti("1", 12), Ripeti("1", 13), QString::fromUtf8("06 12è45")}},
      {"txtEmailDitta", {"", "info@rossi.it", "info", "a@b", "a b@c.it", "info@rossi", Ripeti("a", 250) + "@x.it"}},
      {"txtIdCodiceCliente", {"09876543210", "", "DE123456789", Ripeti("1", 28), Ripeti("1", 29), "12 34"}},
      {"txtCodFiscCliente", {"", "BNCLCU80A01F205X", "BNC", "bnclcu80a01f205x", Ripeti("1", 11)}},
      {"txtPaeseCliente", {"IT - Italia", "DE - Germania", "", "ZZ - x"}},
      {"txtDenominazioneCliente", {"Bianchi Srl", "", "B & B", Ripeti("b", 81), QString::fromUtf8("Bianchi ™")}},
      {"txtNomeCliente", {"Luca", "", Ripeti("l", 61)}},
      {"txtCognomeCliente", {"Bianchi", "", QString::fromUtf8("D’Angelo")}},
      {"txtCodiceDest", {"ABC1234", "0000000", "ABC123", "abc1234", "", "ABC12345", "XXXXXXX"}},
      {"txtPecDest", {"bianchi@pec.it", "", "non una pec", "a@b", "x@y.z"}},
      {"txtIndirizzoCliente", {"Corso Como 5", "", Ripeti("i", 61), QString::fromUtf8("Corso Como 5 è")}},
      {"txtCapCliente", {"20100", "00000", "123", "2010A"}},
      {"txtComuneCliente", {"Milano", "", QString::fromUtf8("Milano\u00A0Centro"), QString::fromUtf8("Milano\u0085")}},
      {"txtProvCliente", {"MI", "", "M", "mi", "MIL"}},
      {"txtNazioneCliente", {"IT - Italia", "DE - Germania", "", "ZZ - x"}},
      {"txtImportoBollo", {"", "2,00", "2", "2,001", "-2,00", "abc", "123456789012,00"}},
      {"txtCausale", {"", "Tagliando", Ripeti("c", 200), Ripeti("c", 201), QString::fromUtf8("Freni – dischi"),
                      "Causale & <x>"}},
      {"txtNumeroDDT", {"", "DDT45", Ripeti("D", 20), Ripeti("D", 21)}},
      {"txtDataDDT", {"", "01/03/2026", "32/01/2026", "1/3/2026"}},
      {"txtCondizioniPagamento", {"", "TP02 - Pagamento completo", "TP01 - x", "TP09 - x"}},
      {"txtModalitaPagamento", {"", "MP05 - Bonifico", "MP23 - x", "MP24 - x", "MP"}},
      {"txtImportoPagamento", {"", "24,40", "24", "24,405", "-1,00", "x"}},
      {"txtBeneficiario", {"", "Mario Rossi", Ripeti("b", 200), Ripeti("b", 201), QString::fromUtf8("Rossi €")}},
      {"txtIBAN", {"", "IT60X0542811101000000123456", "IT60X054281110100000012345", "1T60X0542811101000000123456",
                   "it60x0542811101000000123456", "IT60X05428111010000001234-6"}},
    };
    // The chargeability and the reference of every summary row.
    const QStringList riferimenti = {"", "Art. 1", Ripeti("r", 100), Ripeti("r", 101), QString::fromUtf8("Art. 1 €"),
                                     QString::fromUtf8("Art. 15 –")};
    for (int r = 1; r <= 3; ++r) {
      campi.push_back({"RepEsigibilita" + DueCifre(r), {"", "I - x", "D - x", "S - x", "X - x"}});
      campi.push_back({"RepRife" + DueCifre(r), riferimenti});
    }
    for (const QString &suffisso : TfrmFattureXML::kSuffissiNature)
      campi.push_back({"RepRife" + suffisso, riferimenti});
    return campi;
  }();
  return fonti;
}

const QStringList kQuantita = {"2,00",           "2",           "1,5", "0,00", "-1,00", "123456789012,00",
                               "1234567890123,00", "1,123456789", "x"};
const QStringList kPrezzi = {"10,00", "0,01", "12,3456", "0,00", "-5,00", "99999999999,00", "1,123456789", "", "x"};
const QStringList kSconti = {"", "10,00", "0,00", "100,00", "100,01", "-5,00", "12,345"};
const QStringList kNature = {"", "N1", "N2.1", "N6.9", "N7", "N9", "N2"};
const QStringList kDescrizioni = {"Olio", "", Ripeti("d", 1000), Ripeti("d", 1001), QString::fromUtf8("Olio € 5"),
                                  QString::fromUtf8("Olio “5W30”"), "Olio & <filtro>", QString::fromUtf8("Perché sì")};

bool Trasmittente(const QString &campo) { return campo == "txtCodFiscTra" || campo == "txtProgressivo"; }

class AccordoControlloFile : public FileXmlFixture {
protected:
  void scrivi(const QString &campo, const QString &valore) {
    BrowseEditor::scriviIn(f.findChild<QWidget *>(campo), valore);
  }
  // The good invoice again: every drawn field back to its first value, lines 2-50 empty.
  void ripristina() {
    valida();
    for (const Fonte &fonte : Fonti()) scrivi(fonte.campo, fonte.valori.front());
    for (int n = 2; n <= FatturaCampi::Linee; ++n) linea(n, "", "", "", "");
    f.linea(1).txtPercIva->setText(f.memIva01->text());  // the first rate as the settings write it
  }
  template <class Pool>
  const QString &pesca(const Pool &valori) {
    return valori[std::uniform_int_distribution<qsizetype>(0, valori.size() - 1)(caso_)];
  }
  bool moneta(double p) { return std::bernoulli_distribution(p)(caso_); }
  // Each value of a line is mostly the pool's first, a good one.
  const QString &pescaLinea(const QStringList &valori) { return moneta(0.25) ? pesca(valori) : valori.front(); }
  // The rates the settings file offers, then none and one it does not offer.
  QStringList aliquote() const { return {f.memIva01->text(), f.memIva02->text(), f.memIva03->text(), "", "7,00"}; }
  void lineaACaso(int n) {
    linea(n, pescaLinea(kQuantita), pescaLinea(kDescrizioni), pescaLinea(kPrezzi), pescaLinea(aliquote()),
          pescaLinea(kNature), pescaLinea(kSconti));
  }
  // A sale and its credit on two lines at the second or third rate or at a nature: their
  // summary row comes to zero and is written all the same, with a reference and a
  // collectability drawn from their pools.
  void sommaZeroACaso() {
    const int riga = std::uniform_int_distribution<int>(0, 5)(caso_);
    const QString aliquota = riga < 2 ? aliquote()[riga + 1] : QString();
    const QString natura = riga < 2 ? QString() : QStringList{"N1", "N2.2", "N4", "N6.9"}[riga - 2];
    const QString prezzo = pesca(QStringList{"15,00", "12,3456", "0,01"});
    const auto libera = [this] { return std::uniform_int_distribution<int>(2, FatturaCampi::Linee)(caso_); };
    linea(libera(), "1,00", "Ricambio", prezzo, aliquota, natura);
    linea(libera(), "1,00", "Reso del ricambio", "-" + prezzo, aliquota, natura);
    const QString suffisso = riga < 2 ? DueCifre(riga + 2)
                                      : TfrmFattureXML::kSuffissiNature[RiepilogoIva::CodiciNatura().indexOf(natura)];
    for (const Fonte &fonte : Fonti())
      if (fonte.campo == "RepRife" + suffisso || fonte.campo == "RepEsigibilita" + suffisso)
        scrivi(fonte.campo, pesca(fonte.valori));
  }
  void genera() {
    ripristina();
    // Most fields keep their good value so that many invoices pass and reach the file.
    for (const Fonte &fonte : Fonti())
      if (!Trasmittente(fonte.campo) && moneta(0.025))
        scrivi(fonte.campo, pesca(fonte.valori));
    f.chkCodiceDest->setChecked(!moneta(0.2));
    f.chkPecDest->setChecked(!f.chkCodiceDest->isChecked() && moneta(0.7));
    f.optDenominazioneDitta->setChecked(!moneta(0.15));
    f.optCognomeDitta->setChecked(!f.optDenominazioneDitta->isChecked() && moneta(0.8));
    f.chkDenominazioneCliente->setChecked(!moneta(0.15));
    f.chkCognomeCliente->setChecked(!f.chkDenominazioneCliente->isChecked() && moneta(0.8));
    if (moneta(0.3)) lineaACaso(1);
    if (moneta(0.3)) sommaZeroACaso();
    for (int k = std::uniform_int_distribution<int>(0, 3)(caso_); k > 0; --k)
      lineaACaso(std::uniform_int_distribution<int>(2, FatturaCampi::Linee)(caso_));
  }
  // The rates as the settings file gives them: shown again, the editor reads them.
  void aliquoteDalleImpostazioni(const QStringList &testi) {
    IniFile ini(programFile("Zazaredadari_Vudazaruduz_U2V.ini"));
    for (int r = 0; r < 3; ++r) ASSERT_TRUE(ini.WriteString("Aliquote IVA", QStringLiteral("Aliquota %1").arg(r + 1), testi[r]));
    f.hide();
    drive::activate(&f);
  }

  // Section 05 proposes the transmitter from the issuer and the number; some are redrawn.
  bool controllaConTrasmittenteACaso() {
    f.btnSezioneBlu_05Click();
    for (const Fonte &fonte : Fonti())
      if (Trasmittente(fonte.campo) && moneta(0.1)) scrivi(fonte.campo, pesca(fonte.valori));
    drive::click(f.btnControlloDati);
    return f.btnCreaXML->isEnabled();
  }

  std::mt19937 caso_{20261212};
};

TEST_F(AccordoControlloFile, WheneverTheCheckPassesTheFileValidatesAndWheneverItRefusesNoFileExists) {
  constexpr int kCasi = 2000;
  // A quarter of the invoices each under these rates of the settings file: the defaults,
  // and a rate of zero in several forms (a line at it has no nature).
  const QStringList impostazioni[] = {{"", "", ""}, {"22,00", "0", "4,00"}, {"22,00", "10,00", " 0,0 "},
                                      {"22", "0,5", "00"}};
  int passate = 0;
  for (int i = 0; i < kCasi; ++i) {
    if (i % (kCasi / 4) == 0) aliquoteDalleImpostazioni(impostazioni[i / (kCasi / 4)]);
    genera();
    QFile::remove(percorso());
    const bool passa = controllaConTrasmittenteACaso();
    const DatiFattura generata = f.leggiDati();
    messages.shown.clear();
    files.answers = {percorso()};
    f.btnCreaXMLClick();  // pressed, or invoked all the same when the check refused
    files.answers.clear();
    const auto descrivi = [&] {
      QStringList testi;
      for (int voce = 0; voce < VociFattura::NumeroVoci; ++voce)
        if (!generata.testo(voce).isEmpty()) testi << NomeDi(voce) + "=" + generata.testo(voce).left(40);
      return QStringLiteral("caso %1: %2").arg(i).arg(testi.join(", ")).toStdString();
    };
    if (!passa) {
      ASSERT_FALSE(QFile::exists(percorso())) << descrivi();
      continue;
    }
    ++passate;
    QFile file(percorso());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << descrivi();
    const QByteArray xml = file.readAll();
    ASSERT_EQ(ControlloFileXml::ErroriSchema(xml), "") << descrivi();
    ASSERT_EQ(ControlloFileXml::ErroriAritmetica(xml), QStringList()) << descrivi();
    ASSERT_EQ(ControlloFileXml::ErroreTotaleDocumento(xml), "") << descrivi();
    ASSERT_EQ(QString::number(ControlloFileXml::Valori(xml, "DettaglioLinee").size()), f.lblNumVoce->text());
  }
  RecordProperty("passate", passate);
  // The pools are drawn so that both outcomes are frequent.
  EXPECT_GT(passate, kCasi / 10);
  EXPECT_LT(passate, kCasi * 9 / 10);
}

}  // namespace
