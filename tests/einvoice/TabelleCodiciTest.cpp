// The e-invoice code tables as data: their size, order and row shape, the rows that stored
// invoices hold verbatim (odd spellings included), the characters they may carry, and the
// code lookup the data check uses.
#include <QSet>
#include <gtest/gtest.h>

#include "common/TabelleCodici.h"

namespace {

using T = TabelleCodici::Tabella;


struct Forma {
  T tabella;
  const char *nome;
  int righe, lunghezzaCodice, rigaPiuLunga;
  const char *prima, *ultima;
};
const Forma kForme[] = {
    {T::TipoDocumento, "tipi di documento", 18, 4, 84, "TD01 - Fattura",
     "TD27 - Fattura per autoconsumo o per cessioni gratuite senza rivalsa"},
    {T::RegimeFiscale, "regimi fiscali", 18, 4, 131, "RF01 - Regime Ordinario", "RF19 - Regime forfettario"},
    {T::StatoLiquidazione, "stati di liquidazione", 2, 2, 46, "LS - La società è in stato di liquidazione",
     "LN - La società NON è in stato di liquidazione"},
    {T::CondizioniPagamento, "condizioni di pagamento", 3, 4, 25, "TP01 - Pagamento a rate", "TP03 - Anticipo"},
    {T::ModalitaPagamento, "modalità di pagamento", 23, 4, 49, "MP01 - Contanti", "MP23 - PagoPA"},
    {T::SocioUnico, "socio unico", 2, 2, 16, "SU - Socio unico", "SM - Più soci"},
    {T::NaturaIva, "nature", 21, 4, 87, "N1   - Escluse ex art. 15",
     "N7   - IVA assolta in altro stato UE (vendite a distanza)"},
    {T::Province, "province", 111, 2, 26, "AG - Agrigento", "VV - Vibo Valentia"},
    {T::Divise, "divise", 153, 3, 38, "AED - Dirham degli Emirati Arabi Uniti", "ZWL - Dollaro dello Zimbabwe"},
    {T::Paesi, "paesi", 249, 2, 55, "AD - Andorra", "ZW - Zimbabwe"},
};

// Every row is its code padded to the table's code length, " - " and a description;
// codes are unique; the sizes, the ends and the longest row are the known ones.
TEST(TabelleCodici, EveryTableHasItsSizeAndRowsOfOneShape) {
  for (const Forma &forma : kForme) {
    SCOPED_TRACE(forma.nome);
    const QStringList &righe = TabelleCodici::Righe(forma.tabella);
    ASSERT_EQ(righe.size(), forma.righe);
    EXPECT_EQ(righe.first(), QString::fromUtf8(forma.prima));
    EXPECT_EQ(righe.last(), QString::fromUtf8(forma.ultima));
    QSet<QString> codici;
    qsizetype piuLunga = 0;
    for (const QString &riga : righe) {
      SCOPED_TRACE(riga.toStdString());
      EXPECT_EQ(riga.mid(forma.lunghezzaCodice, 3), " - ");
      EXPECT_FALSE(riga.mid(forma.lunghezzaCodice + 3).trimmed().isEmpty());
      const QString codice = TabelleCodici::Codice(riga);
      EXPECT_EQ(codice, riga.left(forma.lunghezzaCodice).trimmed());
      EXPECT_FALSE(codici.contains(codice));
      codici.insert(codice);
      piuLunga = std::max(piuLunga, riga.size());
    }
    EXPECT_EQ(piuLunga, forma.rigaPiuLunga);
  }
}

// The place tables are listed in code order, so they show as added; the two-row tables
// are added the other way round.
TEST(TabelleCodici, PlaceTablesComeInCodeOrder) {
  for (const T tabella : {T::Province, T::Divise, T::Paesi}) {
    const QStringList &righe = TabelleCodici::Righe(tabella);
    for (qsizetype i = 1; i < righe.size(); ++i)
      EXPECT_LT(TabelleCodici::Codice(righe[i - 1]), TabelleCodici::Codice(righe[i]));
  }
}

// Rows that stored invoices hold exactly as shown here, typos and dashes included.
TEST(TabelleCodici, RowsAreKeptVerbatim) {
  const struct {
    T tabella;
    const char *riga;
  } righe[] = {
      {T::TipoDocumento, "TD19 - Integrazione/Autofattura per acquisto di beni ex art. 17 c.2 DPR 633/72"},
      {T::TipoDocumento, "TD26 - Cessione di beni ammortizzabili e per passaggi interni (ex art.36 DPR 663/72)"},
      {T::NaturaIva, "N2.2 - Non soggette - Altri casi"},
      {T::NaturaIva, "N3.1 - Non imponibili \u2013 Esportazioni"},
      {T::NaturaIva, "N6.9 - Inversione contabile \u2013 Altri casi"},
      {T::NaturaIva, "N4   - Esenti"},
      {T::Province, "FC - Forlì Cesena"},
      {T::Province, "BT - Barletta Andria Trani"},
      {T::Province, "VB - Verbano Cusio Ossola"},
      {T::Province, "AO - Aosta"},
      {T::Province, "SU - Sud Sardegna"},
      {T::Province, "CI - Carbonia Iglesias"},
      {T::Province, "VS - Medio Campidano"},
      {T::Divise, "BMD - Dollara della Bernuda"},
      {T::Divise, "EGP - Lira egiziano (o sterlina)"},
      {T::Divise, "BYR - Rublo bielorusso"},
      {T::Divise, "STD - Dobra di Sao Tome e Principe"},
      {T::Divise, "EUR - Euro"},
      {T::Paesi, "SD - Susan"},
      {T::Paesi, "PG - Papa Nuova Guinea"},
      {T::Paesi, "SH - Sant'Elena, Isola di Ascensione e Tristan da Cunha"},
      {T::Paesi, "ST - Sao Tomé e Principe"},
      {T::Paesi, "CW - Curacao"},
      {T::Paesi, "IT - Italia"},
  };
  for (const auto &r : righe) {
    const QString riga = QString::fromUtf8(r.riga);
    EXPECT_TRUE(TabelleCodici::Righe(r.tabella).contains(riga)) << riga.toStdString();
  }
}

// The place tables keep to ASCII but for four accented letters, each where a row needs it.
TEST(TabelleCodici, PlaceTablesKeepToAsciiButFourLetters) {
  QString accentate;
  for (const T tabella : {T::Province, T::Divise, T::Paesi})
    for (const QString &riga : TabelleCodici::Righe(tabella))
      for (const QChar c : riga)
        if (c.unicode() > 127) accentate += c;
  EXPECT_EQ(accentate, QString::fromUtf8("ìéùéà"));
}

// The lookup by code: exact, letter case included; the tables hold what the code lists
// say and nothing else (no "EE" for abroad, no successor currency codes).
TEST(TabelleCodici, CodesAreFoundExactly) {
  const struct {
    T tabella;
    const char *codice, *riga;
  } casi[] = {
      {T::NaturaIva, "N1", "N1   - Escluse ex art. 15"},
      {T::NaturaIva, "N6.3", "N6.3 - Inversione contabile \u2013 Subappalto nel settore edile"},
      {T::NaturaIva, "N2", ""},
      {T::NaturaIva, "N1 ", ""},
      {T::RegimeFiscale, "RF03", ""},
      {T::Province, "OT", "OT - Olbia Tempio"},
      {T::Province, "EE", ""},
      {T::Province, "na", ""},
      {T::Divise, "BYN", ""},
      {T::Divise, "XCD", "XCD - Dollaro dei Caraibi Orientali"},
      {T::Divise, "XAF", ""},
      {T::Paesi, "NR", "NR - Nauru"},
      {T::Paesi, "", ""},
      {T::StatoLiquidazione, "LN", "LN - La società NON è in stato di liquidazione"},
  };
  for (const auto &c : casi) {
    SCOPED_TRACE(c.codice);
    EXPECT_EQ(TabelleCodici::RigaDelCodice(c.tabella, QString::fromUtf8(c.codice)), QString::fromUtf8(c.riga));
    EXPECT_EQ(TabelleCodici::CodiceValido(c.tabella, QString::fromUtf8(c.codice)), *c.riga != '\0');
  }
}

}  // namespace
