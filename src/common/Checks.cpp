/*
 * Implements the check-digit tests for Italian tax codes and VAT numbers, card numbers and IBANs,
 * plus lookups of VAT office and card type names. Each test cleans its input first, computes a
 * check character and compares it with the one given. TipoCarta and NomeTipoCarta run the Luhn
 * check before classifying, and IbanValido builds on ResiduoIban, which builds on LettereInNumeri.
 */
#include "common/Checks.h"

#include <array>

#include "common/Text.h"

namespace {

// The values of the characters "0" to "Z" in the check letter of a tax code (decree
// of the Ministry of Finance of 23 December 1976): one table for the odd positions,
// one for the even positions. The signs from ':' to '@' count 0 in both.
constexpr std::array<int, 43> kDispari = {
    1,  0,  5,  7,  9,  13, 15, 17, 19, 21,                                  // 0-9
    0,  0,  0,  0,  0,  0,  0,                                               // : ; < = > ? @
    1,  0,  5,  7,  9,  13, 15, 17, 19, 21, 2,  4,  18, 20, 11, 3,  6,       // A-Q
    8,  12, 14, 16, 10, 22, 25, 24, 23,                                      // R-Z
};
// Both tables are indexed by the character's code minus '0', so their 43 entries run from '0' to
// 'Z'; CodiceFiscaleValido rejects any index outside that range before reading them.
constexpr std::array<int, 43> kPari = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,                                   // 0-9
    0,  0,  0,  0,  0,  0,  0,                                               // : ; < = > ? @
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,      // A-Q
    17, 18, 19, 20, 21, 22, 23, 24, 25,                                      // R-Z
};

// Only ASCII 0-9, unlike QChar::isDigit, which also accepts digits of other scripts.
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

struct Ufficio {
  const char *codice;
  const char *nome;
};

// The provincial VAT offices; 120 and 121 repeat the names of 101 and 102.
constexpr Ufficio kUfficiIva[] = {
    {"001", "Torino"}, {"002", "Vercelli"}, {"003", "Novara"}, {"004", "Cuneo"}, {"005", "Asti"},
    {"006", "Alessandria"}, {"007", "Aosta"}, {"008", "Imperia"}, {"009", "Savona"}, {"010", "Genova 1"},
    {"011", "La Spezia"}, {"012", "Varese"}, {"013", "Como"}, {"014", "Sondrio"}, {"015", "Milano 1"},
    {"016", "Bergamo"}, {"017", "Brescia 1"}, {"018", "Pavia"}, {"019", "Cremona"}, {"020", "Mantova"},
    {"021", "Bolzano"}, {"022", "Trento"}, {"023", "Verona"}, {"024", "Vicenza"}, {"025", "Belluno"},
    {"026", "Treviso"}, {"027", "Venezia"}, {"028", "Padova"}, {"029", "Rovigo"}, {"030", "Udine"},
    {"031", "Gorizia"}, {"032", "Trieste"}, {"033", "Piacenza"}, {"034", "Parma"}, {"035", "Reggio Emilia"},
    {"036", "Modena"}, {"037", "Bologna 1"}, {"038", "Ferrara"}, {"039", "Ravenna"}, {"040", "Forlì"},
    {"041", "Pesaro"}, {"042", "Ancona"}, {"043", "Macerata"}, {"044", "Ascoli Piceno"},
    {"045", "Massa Carrara"}, {"046", "Lucca"}, {"047", "Pistoia"}, {"048", "Firenze 1"}, {"049", "Livorno"},
    {"050", "Pisa"}, {"051", "Arezzo"}, {"052", "Siena"}, {"053", "Grosseto"}, {"054", "Perugia"},
    {"055", "Terni"}, {"056", "Viterbo"}, {"057", "Rieti"}, {"058", "Roma 1"}, {"059", "Latina"},
    {"060", "Frosinone"}, {"061", "Caserta"}, {"062", "Benevento"}, {"063", "Napoli 1"}, {"064", "Avellino"},
    {"065", "Salerno"}, {"066", "Aquila"}, {"067", "Teramo"}, {"068", "Pescara"}, {"069", "Chieti"},
    {"070", "Campobasso"}, {"071", "Foggia"}, {"072", "Bari"}, {"073", "Taranto"}, {"074", "Brindisi"},
    {"075", "Lecce"}, {"076", "Potenza"}, {"077", "Matera"}, {"078", "Cosenza"}, {"079", "Catanzaro"},
    {"080", "Reggio Calabria"}, {"081", "Trapani"}, {"082", "Palermo"}, {"083", "Messina"},
    {"084", "Agrigento"}, {"085", "Caltanissetta"}, {"086", "Enna"}, {"087", "Catania"}, {"088", "Ragusa"},
    {"089", "Siracusa"}, {"090", "Sassari"}, {"091", "Nuoro"}, {"092", "Cagliari"}, {"093", "Pordenone"},
    {"094", "Isernia"}, {"095", "Oristano"}, {"096", "Monza (Milano 2)"}, {"097", "Prato (Firenze 2)"},
    {"098", "Brescia 2"}, {"099", "Chiavari (Genova 2)"}, {"100", "Roma 2"}, {"101", "Bologna 2"},
    {"102", "Napoli 2"}, {"120", "Bologna 2"}, {"121", "Napoli 2"},
};
static_assert(std::size(kUfficiIva) == 104);

struct TipoPerCifre {
  const char *prime;  // the first two characters of the trimmed number; "" for any
  int tipo;           // TipoCarta
  const char *nome;
};

// The card types by TipoCarta and, for the numbers beginning with 3, their first two
// characters.
constexpr TipoPerCifre kTipiCarta[] = {
    {"30", 1, "Diner's Club / Carte Blanche"}, {"36", 1, "Diner's Club / Carte Blanche"},
    {"38", 1, "Diner's Club / Carte Blanche"}, {"34", 1, "American Express"},
    {"37", 1, "American Express"},             {"31", 1, "JCB"},
    {"33", 1, "JCB"},                          {"35", 1, "JCB"},
    {"", 2, "Visa"},                           {"", 3, "MasterCard"},
    {"", 4, "Discover"},
};

// The digits among the first 20 characters of a card number.
QString cifreCarta(const QString &numero) {
  QString cifre;
  // Blanks, dashes and other separators are dropped, so "4111 1111" gives "41111111"; characters
  // past the 20th are ignored.
  for (QChar c : PrimiCaratteri(numero, 20))
    if (isDigit(c)) cifre += c;
  return cifre;
}

}  // namespace

bool CodiceFiscaleValido(const QString &codice) {
  const QString s = UpperAscii(codice);
  if (s.size() != 16) return false;
  int somma = 0;
  for (int i = 0; i < 15; ++i) {
    // Letters keep their distance from '0', so 'A' lands on index 17, right after the signs from
    // ':' to '@'.
    const int indice = s[i].unicode() - u'0';
    if (indice < 0 || indice >= int(kDispari.size())) return false;
    somma += (i % 2 == 0 ? kDispari : kPari)[indice];  // i = 0 is the first, odd, position
  }
  // The check letter is the sum modulo 26 counted from 'A': a sum of 53 leaves 1 and asks for 'B'.
  return s[15] == QChar(u'A' + somma % 26);
}

bool PartitaIvaValida(const QString &partitaIva) {
  if (partitaIva.size() != 11 || !SoloCifre(partitaIva)) return false;
  int somma = 0;
  // Digits at even indexes are added as they are, those at odd indexes doubled with 9 taken off
  // above 9; for "12345678903" the sum is 47, so the check digit must be (10 - 7) % 10 = 3.
  for (int i = 0; i < 10; ++i) {
    const int cifra = partitaIva[i].unicode() - u'0';
    if (i % 2 == 0) {
      somma += cifra;
    } else {
      const int doppio = 2 * cifra;
      somma += doppio > 9 ? doppio - 9 : doppio;
    }
  }
  return partitaIva[10].unicode() - u'0' == (10 - somma % 10) % 10;
}

// Exact match on the three-character text, so "1" or " 001" finds nothing.
QString UfficioIva(const QString &codice) {
  for (const Ufficio &ufficio : kUfficiIva)
    if (codice == QLatin1String(ufficio.codice)) return QString::fromUtf8(ufficio.nome);
  return QString();
}

// This chooses which check to run, not validity: "123" counts as a VAT number though
// PartitaIvaValida rejects it.
bool SembraPartitaIva(const QString &campo) {
  const QString valore = Trim(campo);
  return !valore.isEmpty() && SoloCifre(valore);
}

bool CartaValida(const QString &numero) {
  const QString cifre = cifreCarta(numero);
  if (cifre.isEmpty()) return false;
  const int n = int(cifre.size());
  int somma = 0;
  // From the digit next to the check digit leftwards, every second digit is doubled.
  for (int i = n - 2, k = 0; i >= 0; --i, ++k) {
    int valore = cifre[i].unicode() - u'0';
    if (k % 2 == 0) {
      valore *= 2;
      if (valore > 9) valore -= 9;
    }
    somma += valore;
  }
  // For "18" only the 1 is doubled, giving a sum of 2 and a required check digit of (10 - 2) % 10
  // = 8.
  return cifre[n - 1].unicode() - u'0' == (10 - somma % 10) % 10;
}

int TipoCarta(const QString &numero) {
  if (!CartaValida(numero)) return 0;
  return cifreCarta(numero)[0].unicode() - u'0' - 2;
}

QString NomeTipoCarta(const QString &numero) {
  const int tipo = TipoCarta(numero);
  // The prefix comes from the trimmed text, not the extracted digits; rows with an empty prime
  // match any beginning, so types 2 to 4 need no prefix while type 1 needs a listed pair.
  const QString prime = PrimiCaratteri(Trim(numero), 2);
  for (const TipoPerCifre &riga : kTipiCarta)
    if (riga.tipo == tipo && (!*riga.prime || prime == QLatin1String(riga.prime)))
      return QString::fromUtf8(riga.nome);
  return QString();
}

QString LettereInNumeri(const QString &testo) {
  QString numeri;
  for (QChar c : testo) {
    // Only upper-case ASCII letters are replaced, so "IT" becomes "1829"; anything else passes
    // through unchanged.
    if (c >= u'A' && c <= u'Z')
      numeri += QString::number(c.unicode() - u'A' + 10);
    else
      numeri += c;
  }
  return numeri;
}

int ResiduoIban(const QString &iban) {
  QString t = UpperAscii(iban);
  const qsizetype iniziale = t.indexOf(QLatin1String("IBAN"));
  if (iniziale >= 0) t.remove(iniziale, 4);
  // Moves the first four characters to the end before letters become numbers.
  t = LettereInNumeri(t.mid(4) + t.left(4));
  if (t.isEmpty() || !SoloCifre(t)) return 0;
  // By pieces, so that every value read has at most 9 digits.
  QString resto;
  int residuo = 0;
  for (qsizetype posizione = 0, lunghezza = 9; posizione < t.size();) {
    residuo = int((resto + t.mid(posizione, lunghezza)).toLongLong() % 97);
    resto = QString::number(residuo);
    posizione += lunghezza;
    // Each read is the previous remainder followed by enough new digits to make at most nine, so
    // it fits in toLongLong; if the first nine digits leave 42, the next read is "42" plus seven
    // digits.
    lunghezza = 9 - resto.size();
  }
  return residuo;
}

// Only the space character is removed; a tab stays and makes ResiduoIban return 0.
bool IbanValido(const QString &iban) { return ResiduoIban(QString(iban).remove(u' ')) == 1; }
