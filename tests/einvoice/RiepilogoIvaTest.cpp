#include <gtest/gtest.h>

#include "einvoice/RiepilogoIva.h"
#include "VociPerNome.h"

using namespace RiepilogoIva;

namespace {

using Fattura = DatiFattura;

// The texts of one goods line the stages read.
struct Linea {
  QString quant = {}, descBene = {}, prezzoUni = {}, percIva = {}, esenz = {}, imponibile = {}, prezzoTot = {};
};

// Writes line n (1 to 50) of the invoice.
void Scrivi(Fattura &f, int n, const Linea &l) {
  using F = FatturaCampi;
  const std::pair<F::Colonna, const QString *> colonne[] = {
      {F::Quant, &l.quant},   {F::DescBene, &l.descBene},     {F::PrezzoUni, &l.prezzoUni}, {F::PercIva, &l.percIva},
      {F::Esenz, &l.esenz},   {F::Imponibile, &l.imponibile}, {F::PrezzoTot, &l.prezzoTot}};
  for (const auto &[colonna, testo] : colonne) f.campi[std::size_t(F::CampoLinea(colonna, n))] = *testo;
}
void Scrivi(Fattura &f, const std::vector<Linea> &righe) {
  for (std::size_t i = 0; i < righe.size(); ++i) Scrivi(f, int(i + 1), righe[i]);
}
// The name of the control a stop shows, "" for none.
QString Fermo(const std::optional<Arresto> &stop) { return stop ? NomeDi(stop->voce) : QString(); }
const char *const kSelettori[] = {"optDenominazioneDitta", "optCognomeDitta", "chkDenominazioneCliente",
                                  "chkCognomeCliente",     "chkCodiceDest",   "chkPecDest"};

// The amount cells of the summary that hold a text: the rows' amounts and taxes, "cell=text".
QStringList Importi(const Celle &celle) {
  QStringList pieni;
  const auto aggiungi = [&pieni](const char *nome, std::size_t i, const QString &testo) {
    if (!testo.isEmpty()) pieni << QStringLiteral("%1%2=%3").arg(QLatin1String(nome)).arg(i).arg(testo);
  };
  for (std::size_t r = 0; r < Aliquote; ++r) {
    aggiungi("imponibile", r, celle.imponibile[r]);
    aggiungi("imposta", r, celle.imposta[r]);
  }
  for (std::size_t k = 0; k < Nature; ++k) aggiungi("natura", k, celle.natura[k]);
  return pieni;
}

// A filled line as the totals computation leaves it: its amount, and its rate or nature.
Linea Riga(const char *imponibile, const char *percIva, const char *esenz = "") {
  return {"1", "Servizio", imponibile, percIva, esenz, imponibile, imponibile};
}

// An invoice whose header passes, the configured rates 22,00 / 10,00 / 5,00 and the given
// lines from line 1 on.
Fattura ConRighe(std::initializer_list<Linea> righe) {
  Fattura f;
  for (int campo = 0; campo < FatturaCampi::PrimaLinea; ++campo) f.campi[std::size_t(campo)] = QStringLiteral("x");
  Valore(f, "txtUfficioDitta").clear();
  Valore(f, "txtCodiceDest") = QStringLiteral("ABC1234");
  for (const char *selettore : kSelettori) Spunta(f, selettore, false);
  for (const char *spuntato : {"optDenominazioneDitta", "chkDenominazioneCliente", "chkPecDest"}) Spunta(f, spuntato, true);
  f.aliquote = {"22,00", "10,00", "5,00"};
  Valore(f, "lblTotFattura") = QStringLiteral(" 12,20 ");
  Scrivi(f, std::vector<Linea>(righe));
  return f;
}

// Each example: the lines, the rates configured, and what the summary then shows.
TEST(RiepilogoIva, RowsTaxesAndTotals) {
  struct Case {
    const char *nome;
    std::vector<Linea> righe;
    std::array<QString, 3> aliquote;
    std::array<QString, 3> imponibile, imposta;
    QString natura;  // "code=amount" of the one nature row expected filled, or ""
    QString totImponibile, totImposta;
  };
  const std::array<QString, 3> std3 = {"22,00", "10,00", "5,00"};
  const Case cases[] = {
      {"two lines on one rate", {Riga("100,00", "22,00"), Riga("150,00", "22,00")}, std3,
       {"250,00", "", ""}, {"55,00", "", ""}, "", "250,00", "55,00"},
      {"halves rounded per row, the total tax their sum", {Riga("1,25", "10,00"), Riga("2,50", "5,00")}, std3,
       {"", "1,25", "2,50"}, {"", "0,13", "0,13"}, "", "3,75", "0,26"},
      {"taxables rounded per row, the total taxable their sum", {Riga("0,005", "22,00"), Riga("0,005", "", "N4")},
       std3, {"0,01", "", ""}, {"", "", ""}, "N4=0,01", "0,02", "0,00"},
      {"small amount", {Riga("0,0249", "22,00")}, std3, {"0,02", "", ""}, {"0,01", "", ""}, "", "0,02", "0,01"},
      {"decimal half of a taxable", {Riga("1,005", "22,00")}, std3, {"1,01", "", ""}, {"0,22", "", ""}, "", "1,01",
       "0,22"},
      {"whole amount", {Riga("1234", "22,00")}, std3, {"1234,00", "", ""}, {"271,48", "", ""}, "", "1234,00",
       "271,48"},
      {"credit cancels the row", {Riga("100", "22,00"), Riga("-100", "22,00")}, std3, {"", "", ""}, {"", "", ""}, "",
       "0,00", "0,00"},
      {"rate zero", {Riga("50", "0")}, {"0", "10,00", "5,00"}, {"50,00", "", ""}, {"", "", ""}, "", "50,00", "0,00"},
      {"credit alone", {Riga("-100", "22,00")}, std3, {"-100,00", "", ""}, {"-22,00", "", ""}, "", "-100,00",
       "-22,00"},
      {"equal configured rates", {Riga("100", "22,00")}, {"22,00", "22,00", "5,00"}, {"100,00", "", ""},
       {"22,00", "", ""}, "", "100,00", "22,00"},
      {"equal configured rates written apart: the first row", {Riga("100", "22,00"), Riga("50", "22")},
       {"22", "22,00", "5,00"}, {"150,00", "", ""}, {"33,00", "", ""}, "", "150,00", "33,00"},
      {"line rates written apart: one row", {Riga("100", "22"), Riga("50", " 22,0 "), Riga("10", "5")}, std3,
       {"150,00", "", "10,00"}, {"33,00", "", "0,50"}, "", "160,00", "33,50"},
      {"natures added apart", {Riga("0,00", "", "N4"), Riga("5,00", "", "N4"), Riga("10", "10,00")}, std3,
       {"", "10,00", ""}, {"", "1,00", ""}, "N4=5,00", "15,00", "1,00"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.nome);
    Fattura f = ConRighe({});
    Scrivi(f, c.righe);
    f.aliquote = c.aliquote;
    const Celle &celle = f.riepilogo;
    ASSERT_FALSE(Calcola(f, Modo::Riepilogo));
    EXPECT_EQ(celle.imponibile, c.imponibile);
    EXPECT_EQ(celle.imposta, c.imposta);
    for (int k = 0; k < Nature; ++k) {
      const QString atteso = c.natura.section('=', 0, 0) == CodiciNatura()[k] ? c.natura.section('=', 1) : QString();
      EXPECT_EQ(celle.natura[std::size_t(k)], atteso) << CodiciNatura()[k].toStdString();
    }
    EXPECT_EQ(celle.totImponibile, c.totImponibile);
    EXPECT_EQ(celle.totImposta, c.totImposta);
    EXPECT_EQ(celle.totDocumento, "12,20");
    EXPECT_EQ(celle.iva, c.aliquote);
  }
}

// The invoice's totals from its summary rows, as the save and the print take them: the
// rows of a completed summary summed, or nothing when a counted line has no single row.
TEST(RiepilogoIva, TotalsFromTheSummaryRows) {
  struct Case {
    const char *nome;
    std::vector<Linea> righe;
    std::optional<Totali> totali;
  };
  const Case cases[] = {
      {"six lines on two rates", {Riga("38,50", "22,00"), Riga("99,00", "22,00"), Riga("4,462", "22,00"),
                                  Riga("140,8345", "22,00"), Riga("25,00", "22,00"), Riga("113,575", "10,00")},
       Totali{"421,38", "79,08", "500,46"}},
      {"a nature and a rate", {Riga("13,334", "", "N2.2"), Riga("71,0938", "22,00")}, Totali{"84,42", "15,64", "100,06"}},
      {"a sale and its credit", {Riga("10,00", "10,00"), Riga("-10,00", "10,00")}, Totali{"0,00", "0,00", "0,00"}},
      {"description missing: no check runs", {{"1", "", "5", "22,00", "", "5", "5"}}, Totali{"5,00", "1,10", "6,10"}},
      {"a rate not configured", {Riga("10", "22,00"), Riga("5", "7,00")}, std::nullopt},
      {"neither rate nor nature", {Riga("10", "22,00"), Riga("5", "")}, std::nullopt},
      {"both rate and nature", {Riga("10", "22,00", "N4")}, std::nullopt},
      {"a nature that is no code", {Riga("10", "", "N2")}, std::nullopt},
      {"line 1 not filled", {{"", "", "", "22,00", "", "", ""}, Riga("10", "22,00")}, std::nullopt},
      {"an amount that is no number", {Riga("10", "22,00"), Riga("x", "22,00")}, std::nullopt},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.nome);
    Fattura f = ConRighe({});
    Scrivi(f, c.righe);
    const std::optional<Totali> totali = TotaliDaRiepilogo(f);
    ASSERT_EQ(totali.has_value(), c.totali.has_value());
    if (!totali) continue;
    EXPECT_EQ(totali->imponibile, c.totali->imponibile);
    EXPECT_EQ(totali->imposta, c.totali->imposta);
    EXPECT_EQ(totali->totale, c.totali->totale);
  }
}

// Rows whose sums only the exponent form could write stop the summary with its warning;
// no row holds a partial sum and no total is set.
TEST(RiepilogoIva, AnAmountOutOfRangeStopsTheSummary) {
  const struct {
    const char *nome;
    Fattura fattura;
  } casi[] = {
      {"a rate row", ConRighe({Riga("600000000000000", "22,00"), Riga("600000000000000", "22,00")})},
      {"a nature row", ConRighe({Riga("600000000000000", "", "N4"), Riga("600000000000000", "", "N4")})},
      {"the taxable total", ConRighe({Riga("600000000000000", "10,00"), Riga("600000000000000", "", "N4")})},
  };
  for (const auto &c : casi) {
    SCOPED_TRACE(c.nome);
    Fattura f = c.fattura;
    const Celle &celle = f.riepilogo;
    const std::optional<Arresto> stop = Calcola(f, Modo::Riepilogo);
    ASSERT_TRUE(stop);
    EXPECT_FALSE(stop->imprevisto);
    EXPECT_EQ(stop->sezione, 4);
    EXPECT_EQ(Fermo(stop), "btnRiepilogo");
    EXPECT_TRUE(stop->messaggio.contains(QString::fromUtf8("riepilogo IVA è troppo grande")));
    EXPECT_EQ(celle.totImponibile, "---");
    EXPECT_EQ(celle.totImposta, "---");
    EXPECT_EQ(Importi(celle), QStringList()) << "no partial sum";
    EXPECT_EQ(celle.iva, (std::array<QString, 3>{"22,00", "10,00", "5,00"}));
    EXPECT_FALSE(TotaliDaRiepilogo(c.fattura));
  }
}

// A run stopped by a later line leaves no partial sum of the lines before: every row's
// amount and tax empty, no totals; the rates and the document total stay shown.
TEST(RiepilogoIva, ARunStoppedByALineLeavesNoPartialSum) {
  for (Modo modo : {Modo::Riepilogo, Modo::ControlloDati}) {
    Fattura f = ConRighe({Riga("100,00", "22,00"), Riga("150,00", "22,00"), Riga("0,00", "", "N4"),
                          Riga("5,00", "", "N4"), Riga("7,5", "10,00"), Riga("1", "22,00")});
    Valore(f, "txtDescBene06") = QStringLiteral("  ");
    const Celle &celle = f.riepilogo;
    const std::optional<Arresto> stop = Calcola(f, modo);
    ASSERT_TRUE(stop);
    EXPECT_EQ(Fermo(stop), "txtDescBene06");
    EXPECT_EQ(Importi(celle), QStringList());
    EXPECT_EQ(celle.totImponibile, "---");
    EXPECT_EQ(celle.totImposta, "---");
    EXPECT_EQ(celle.totDocumento, "12,20");
    EXPECT_EQ(celle.iva, (std::array<QString, 3>{"22,00", "10,00", "5,00"}));
  }
}

// Empty lines from 2 on are skipped whole; a later filled line still counts.
TEST(RiepilogoIva, EmptyLinesSkipped) {
  Fattura f = ConRighe({Riga("10", "22,00")});
  Valore(f, "txtDescBene03") = QStringLiteral("only a description");
  Scrivi(f, 50, Riga("5", "22,00"));
  ASSERT_FALSE(Calcola(f, Modo::Riepilogo));
  EXPECT_EQ(f.riepilogo.imponibile[0], "15,00");
}

// The data check computes the rows and taxes but leaves the grand totals alone.
TEST(RiepilogoIva, DataCheckLeavesGrandTotals) {
  Fattura f = ConRighe({Riga("100", "22,00")});
  Celle &celle = f.riepilogo;
  celle.totImponibile = celle.totImposta = QStringLiteral("9,99");
  ASSERT_FALSE(Calcola(f, Modo::ControlloDati));
  EXPECT_EQ(celle.imposta[0], "22,00");
  EXPECT_EQ(celle.totImponibile, "9,99");
  EXPECT_EQ(celle.totImposta, "9,99");
}

// The recipient code for delivery by PEC: written once checks 1 to 21 pass, kept after a
// later stop, never when the PEC is not used.
TEST(RiepilogoIva, RecipientCodeForPec) {
  struct Case {
    const char *nome;
    const char *pec;
    bool pecSpuntata, codiceSpuntato;
    const char *codice;
    const char *vuoto;  // a header field left empty, or ""
    const char *fermo;  // the field the run stops at, or ""
    const char *codiceDopo;
  };
  const Case cases[] = {
      {"by PEC", "a@pec.it", true, false, "", "", "", "0000000"},
      {"typed code replaced", "a@pec.it", true, true, "ABC1234", "", "", "0000000"},
      {"kept after a later stop", "a@pec.it", true, false, "", "txtIndirizzoCliente", "txtIndirizzoCliente", "0000000"},
      {"ticked empty code comes first", "a@pec.it", true, true, "", "", "txtCodiceDest", ""},
      {"PEC not ticked", "a@pec.it", false, false, "ABC1234", "", "", "ABC1234"},
      {"no PEC", "", false, false, "", "", "", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.nome);
    Fattura f = ConRighe({Riga("10", "22,00")});
    Valore(f, "txtPecDest") = QString::fromUtf8(c.pec);
    Valore(f, "txtCodiceDest") = QString::fromUtf8(c.codice);
    Spunta(f, "chkPecDest", c.pecSpuntata);
    if (c.codiceSpuntato) Spunta(f, "chkCodiceDest", true);
    if (*c.vuoto) Valore(f, c.vuoto) = QStringLiteral(" \t");
    const std::optional<Arresto> stop = Calcola(f, Modo::Riepilogo);
    EXPECT_EQ(Fermo(stop), QString::fromUtf8(c.fermo));
    EXPECT_EQ(Valore(f, "txtCodiceDest"), QString::fromUtf8(c.codiceDopo));
  }
}

// The header checks' branch rules: which fields a selector or another field makes required.
TEST(RiepilogoIva, HeaderBranchRules) {
  struct Case {
    const char *nome;
    std::vector<const char *> vuoti;
    std::vector<const char *> spuntati;
    const char *fermo;  // "" when the header passes
  };
  const Case cases[] = {
      {"no issuer radio: neither name", {"txtDenominazioneDitta", "txtCognomeDitta"}, {"chkDenominazioneCliente"}, ""},
      {"company name chosen", {"txtDenominazioneDitta"}, {"optDenominazioneDitta"}, "txtDenominazioneDitta"},
      {"holder chosen, first name free", {"txtNomeDitta", "txtDenominazioneDitta"}, {"optCognomeDitta"}, ""},
      {"holder chosen, surname empty", {"txtCognomeDitta"}, {"optCognomeDitta"}, "txtCognomeDitta"},
      {"no register office", {"txtNumeroREADitta", "txtStatoLiquidazioneDitta", "txtUfficioDitta"}, {}, ""},
      {"register office without state", {"txtStatoLiquidazioneDitta"}, {}, "txtStatoLiquidazioneDitta"},
      {"tax code alone is enough", {"txtIdCodiceCliente"}, {}, ""},
      {"no customer identifier", {"txtIdCodiceCliente", "txtCodFiscCliente"}, {}, "txtIdCodiceCliente"},
      {"customer names not ticked", {"txtDenominazioneCliente", "txtCognomeCliente"}, {}, ""},
      {"customer surname ticked", {"txtCognomeCliente"}, {"chkCognomeCliente"}, "txtCognomeCliente"},
      {"customer province free", {"txtProvCliente"}, {}, ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.nome);
    Fattura f = ConRighe({Riga("10", "22,00")});
    Valore(f, "txtUfficioDitta") = QStringLiteral("RM");
    for (const char *name : kSelettori) Spunta(f, name, false);
    for (const char *name : c.spuntati) Spunta(f, name, true);
    for (const char *name : c.vuoti) Valore(f, name) = QString();
    const std::optional<Arresto> stop = Calcola(f, Modo::Riepilogo);
    EXPECT_EQ(Fermo(stop), QString::fromUtf8(c.fermo));
  }
}

// The checks of a counted line, in their order: the first that fails names the field, and
// the line has added nothing.
TEST(RiepilogoIva, LineChecks) {
  struct Case {
    const char *nome;
    int linea;
    Linea riga;
    const char *messaggio;  // a fragment of the warning
    const char *campo;
  };
  const Case cases[] = {
      {"first line empty", 1, {"", "Olio", "", "22,00", "", "", " "}, "compilare la prima linea", "txtQuant01"},
      {"neither rate nor nature, nor description", 1, {"1", "", "5", "", "", "5", "5"}, "natura della non imponibilit",
       "txtEsenz01"},
      {"no description", 11, {"1", " ", "5", "22,00", "", "5", "5"}, "descrizione del bene", "txtDescBene11"},
      {"stale line without quantity", 2, {"", "Olio", "", "22,00", "", "", "5"}, "la quantità e il prezzo unitario",
       "txtQuant02"},
      {"stale line without price", 2, {"1", "Olio", "", "22,00", "", "", "5"}, "la quantità e il prezzo unitario",
       "txtPrezzoUni02"},
      {"rate and nature", 3, Riga("5", "22,00", "N4"), "non entrambe", "txtEsenz03"},
      {"rate not configured", 4, Riga("5", "21"), "non corrisponde a nessuna", "txtPercIva04"},
      {"configured rate not a number", 5, Riga("5", "IVA"), "non è un numero valido", "txtPercIva05"},
      {"configured rate above 100", 5, Riga("5", "150"), "non è un numero valido", "txtPercIva05"},
      {"unknown nature", 50, Riga("5", "", "N2"), "natura della non imponibilità della linea non è valida",
       "txtEsenz50"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.nome);
    Fattura f = ConRighe({Riga("10", "22,00")});
    f.aliquote = {"22,00", "IVA", "150"};
    Scrivi(f, c.linea, c.riga);
    const Celle &celle = f.riepilogo;
    const std::optional<Arresto> stop = Calcola(f, Modo::Riepilogo);
    ASSERT_TRUE(stop);
    EXPECT_TRUE(stop->messaggio.startsWith(QString::fromUtf8("Attenzione: ")));
    EXPECT_TRUE(stop->messaggio.contains(QString::fromUtf8(c.messaggio))) << stop->messaggio.toStdString();
    EXPECT_EQ(Fermo(stop), QString::fromUtf8(c.campo));
    EXPECT_EQ(stop->sezione, 3);
    EXPECT_EQ(stop->linea, c.linea);
    EXPECT_EQ(Importi(celle), QStringList());  // nothing of the lines before
  }
}

}  // namespace
