#pragma once
// The article's money: price with VAT from price and rate ("Calcola"), price without
// VAT from price with VAT and rate ("Scorpora"), stock value from cost and stock
// ("Calcola valore"), the three VAT rates offered by the warehouse editor, and the
// stock discharge that the article pickers of the documents run on the archive.
// Everything works on the texts of the fields, as the editor and the archive hold them.
#include <QString>
#include <QStringList>
#include <optional>

// Price, rate and price with VAT, as the three fields show them.
struct PrezziArticolo {
  QString prezzo, percIva, prezzoConIva;
  bool operator==(const PrezziArticolo &) const = default;
};

// Cost, stock and stock value, as the three fields show them.
struct ValoreArticolo {
  QString costo, giacenza, valore;
  bool operator==(const ValoreArticolo &) const = default;
};

// Blank fields count as their defaults ("0,00", rate "0") and come back so. Nothing
// when a field is not a number (the price with VAT is read too) or the result is out of
// range (TestoImporto: not finite, or 10^15 and more).
std::optional<PrezziArticolo> Calcola(const PrezziArticolo &campi);
// The price comes back rounded to 2 decimals and the rate as plain number text ("22").
std::optional<PrezziArticolo> Scorpora(const PrezziArticolo &campi);
// The value is cost times stock, rounded to 2 decimals.
std::optional<ValoreArticolo> CalcolaValore(const ValoreArticolo &campi);
// Cost and stock are numbers, but their product is out of range: CalcolaValore fails for it.
bool ValoreFuoriIntervallo(const ValoreArticolo &campi);

// What the three computations give back when they fail: the editor shows these.
inline const PrezziArticolo kPrezziAzzerati{QStringLiteral("0,00"), QStringLiteral("0"),
                                            QStringLiteral("0,00")};
inline const ValoreArticolo kValoreAzzerato{QStringLiteral("0,00"), QStringLiteral("0"),
                                            QStringLiteral("0,00")};

class IniFile;

// "Aliquota 1".."Aliquota 3" of [Aliquote IVA] in the program's settings file, trimmed,
// as every editor offers them: a missing, blank or "0,00" value gives its default 22,00 /
// 10,00 / 5,00, and a stored text that is not a rate (AliquotaValida) is never offered:
// its slot is blank and it is counted (the editors tell the user once, kAliquoteScartate).
struct AliquoteLette {
  QStringList aliquote;  // three slots, in key order
  int scartate = 0;
};
// From a settings file already open for the action, or from the file itself.
AliquoteLette LeggiAliquote(const IniFile &ini);
AliquoteLette LeggiAliquote();
// The rates a rate list offers: the slots that are not blank, trimmed, in order, each rate
// once (as it is first written: "22" and "22,00" offer "22").
QStringList AliquoteOfferte(const QStringList &slot);
// Whether two rate texts are one rate: equal as numbers when both read as one ("22",
// " 22,00 ", "22,0"), else equal once trimmed. Every comparison of rates goes through it.
bool StessaAliquota(const QString &a, const QString &b);
// A rate as the settings may hold it: up to three digits, optionally a comma and up to
// two decimals, from 0 to 100 ("22,00", "4", "5,5", "100,00"); nothing else ("abc",
// "1E999", "-22", ",", "22,005", "100,01").
bool AliquotaValida(const QString &testo);
extern const QString kAliquoteScartate;
inline constexpr char kFileAliquote[] = "Zazaredadari_Vudazaruduz_U2V.ini";
inline constexpr char kSezioneAliquote[] = "Aliquote IVA";
inline constexpr const char *kAliquoteDefault[] = {"22,00", "10,00", "5,00"};
// The key of rate n (0 to 2): "Aliquota 1".."Aliquota 3".
QString ChiaveAliquota(int n);
// The rate that every reader uses for rate n (0 to 2) stored as `testo`: the trimmed
// text, or the key's default when it is blank or "0,00" (a rate of zero is never offered).
QString AliquotaInUso(int n, const QString &testo);

// The stock text left after taking `quantita` out of `giacenza`: the exact decimal
// difference, unrounded (as many decimals as the two values have), as number text. Nothing when the stock is not a number.
std::optional<QString> GiacenzaDopoScarico(const QString &giacenza, long double quantita);

enum class EsitoScarico { Eseguito, ErroreArchivio, NumeriNonValidi, NumeroTroppoLungo };
// Takes `quantita` out of the stock of the article stored at `posizione` (1-based) of
// Magazzino.pro and recomputes its stock value; only Giacenza and Valore of that one
// record change. With a stock or cost that is not a number, or a new stock or value
// too long for its field or out of range (NumeroTroppoLungo), nothing is written.
EsitoScarico ScaricaGiacenza(int posizione, long double quantita);
