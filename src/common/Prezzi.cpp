/*
 * Turns the article editor's field texts into numbers and back for price, VAT and stock-value
 * computations, reads and compares the VAT rates of the settings, and discharges stock in the
 * warehouse archive. Each computation runs its fields through oppure (blank gives a default), then
 * valore (parse, narrowed to double), then importo (2 decimals, range-checked). If any step gives
 * nothing, the whole result is nothing. ScaricaGiacenza chains GiacenzaDopoScarico, CalcolaValore
 * and the field-length check, and writes only after all of them pass.
 */
#include "common/Prezzi.h"

#include <algorithm>
#include <QRegularExpression>
#include <cmath>
#include <utility>

#include "common/ArticoloRecord.h"
#include "common/IniFile.h"
#include "common/NumberFit.h"
#include "common/Numbers.h"
#include "common/ProgramFolder.h"
#include "common/Text.h"

namespace {

// Only a blank text is replaced: anything else comes back untrimmed, so " 5" stays " 5" while "  "
// becomes the default.
QString oppure(const QString &text, const char *ifBlank) {
  return Trim(text).isEmpty() ? QString::fromLatin1(ifBlank) : text;
}

// The value as the field reads it, computed in double as the editor does.
std::optional<double> valore(const QString &text) {
  // ParseNumber already refuses values beyond the range of a double, so the narrowing below always
  // gives a finite double.
  const std::optional<long double> value = ParseNumber(text);
  if (!value) return std::nullopt;
  return double(*value);
}

// A result rounded to 2 decimals and padded; nothing when it is out of range.
std::optional<QString> importo(double value) { return TestoImporto(value, 2); }

}  // namespace

std::optional<PrezziArticolo> Calcola(const PrezziArticolo &campi) {
  // Defaults go in first, so a blank field reads as zero and comes back filled in.
  PrezziArticolo out{oppure(campi.prezzo, "0,00"), oppure(campi.percIva, "0"),
                     oppure(campi.prezzoConIva, "0,00")};
  const auto p = valore(out.prezzo), r = valore(out.percIva);
  // The price with VAT is parsed only to reject a non-number; its value is then overwritten.
  if (!p || !r || !valore(out.prezzoConIva)) return std::nullopt;
  // Price 100, rate 22: 100 + 100 * 22 / 100 = 122, written as "122,00".
  const auto conIva = importo(*p + *p * *r / 100);
  if (!conIva) return std::nullopt;
  out.prezzoConIva = *conIva;
  return out;
}

std::optional<PrezziArticolo> Scorpora(const PrezziArticolo &campi) {
  // The price is left unfilled because the result replaces it.
  PrezziArticolo out{campi.prezzo, oppure(campi.percIva, "0"), oppure(campi.prezzoConIva, "0,00")};
  const auto r = valore(out.percIva), g = valore(out.prezzoConIva);
  if (!r || !g) return std::nullopt;
  // Price with VAT 122, rate 22: 122 * 100 / 122 = 100, giving "100,00". A rate of -100 divides by
  // zero, and TestoImporto refuses the non-finite result.
  const auto prezzo = importo(*g * 100 / (*r + 100));
  if (!prezzo) return std::nullopt;
  out.prezzo = *prezzo;
  // The rate goes back as plain number text, so "22,00" returns as "22".
  out.percIva = FormatNumber(*r);
  return out;
}

namespace {
// Cost and stock with their defaults, and their product; nothing when one is not a number.
std::optional<std::pair<ValoreArticolo, double>> ProdottoValore(const ValoreArticolo &campi) {
  const ValoreArticolo out{oppure(campi.costo, "0,00"), oppure(campi.giacenza, "0"), oppure(campi.valore, "0,00")};
  const auto c = valore(out.costo), q = valore(out.giacenza);
  if (!c || !q) return std::nullopt;
  // The product stays in double and unrounded, so both callers test the same number.
  return std::pair{out, *c * *q};
}
}  // namespace

// Cost "2,50" and stock "4" give 10, stored as "10,00".
std::optional<ValoreArticolo> CalcolaValore(const ValoreArticolo &campi) {
  auto prodotto = ProdottoValore(campi);
  if (!prodotto) return std::nullopt;
  const auto v = importo(prodotto->second);
  if (!v) return std::nullopt;
  prodotto->first.valore = *v;
  return prodotto->first;
}

bool ValoreFuoriIntervallo(const ValoreArticolo &campi) {
  const auto prodotto = ProdottoValore(campi);
  // True only when both fields read as numbers, which lets callers tell an out-of-range product
  // apart from a field that is not a number.
  return prodotto && !importo(prodotto->second);
}

QString ChiaveAliquota(int n) { return QStringLiteral("Aliquota %1").arg(n + 1); }

QString AliquotaInUso(int n, const QString &testo) {
  const QString value = Trim(testo);
  // The comparison is with the exact text "0,00", so a stored "0" or "0,0" is kept as written.
  return value.isEmpty() || value == QStringLiteral("0,00") ? QString::fromLatin1(kAliquoteDefault[n]) : value;
}

const QString kAliquoteScartate = QString::fromUtf8(
    "Attenzione: nel file delle impostazioni \"Zazaredadari_Vudazaruduz_U2V.ini\" una o più aliquote IVA non sono "
    "un numero da 0 a 100 con al massimo due decimali e non vengono proposte.\n\r\n\rCorreggerle con "
    "\"Impostazione aliquote IVA\" del menu delle fatture elettroniche.");

bool AliquotaValida(const QString &testo) {
  // The pattern checks the shape and ParseNumber the bound. value_or(101) makes a failed parse
  // count as over 100. "100,01" has the right shape but fails the bound.
  static const QRegularExpression forma(QStringLiteral("^[0-9]{1,3}(,[0-9]{0,2})?$"));
  const QString aliquota = Trim(testo);
  return forma.match(aliquota).hasMatch() && ParseNumber(aliquota).value_or(101) <= 100;
}

AliquoteLette LeggiAliquote(const IniFile &ini) {
  AliquoteLette lette;
  for (int n = 0; n < 3; ++n) {
    const QString aliquota =
        AliquotaInUso(n, ini.ReadString(QString::fromLatin1(kSezioneAliquote), ChiaveAliquota(n), {}));
    const bool valida = AliquotaValida(aliquota);
    // A rejected rate leaves a blank slot rather than being dropped, so the three slots keep their
    // key order.
    lette.aliquote << (valida ? aliquota : QString());
    lette.scartate += valida ? 0 : 1;
  }
  return lette;
}

AliquoteLette LeggiAliquote() {
  return LeggiAliquote(IniFile(ProgramFolder::file(QString::fromLatin1(kFileAliquote))));
}

QStringList AliquoteOfferte(const QStringList &slot) {
  QStringList offerte;
  for (const QString &aliquota : slot) {
    const auto offerta = [&aliquota](const QString &altra) { return StessaAliquota(aliquota, altra); };
    // The first written form wins: with "22" then "22,00", the second matches through
    // StessaAliquota and is skipped.
    if (!Trim(aliquota).isEmpty() && std::none_of(offerte.begin(), offerte.end(), offerta)) offerte << Trim(aliquota);
  }
  return offerte;
}

bool StessaAliquota(const QString &a, const QString &b) {
  const std::optional<long double> x = ParseNumber(a), y = ParseNumber(b);
  // A text that fails to parse on either side falls back to text equality, so "abc" equals only "
  // abc ".
  return x && y ? *x == *y : Trim(a) == Trim(b);
}

// The exact decimal difference, unrounded, as number text ("7,5" - "2,25" -> "5,25"; "10,00" - 0
// -> "10"): a stock the discharge does not change keeps its value.
std::optional<QString> GiacenzaDopoScarico(const QString &giacenza, long double quantita) {
  const std::optional<long double> stock = ParseNumber(giacenza);
  // A difference beyond the range of a double gives nothing, just as an unparsable stock does.
  if (!stock || !std::isfinite(double(*stock - quantita))) return std::nullopt;
  // The difference of two decimals has no more decimals than they have: taken there, the
  // binary error of the subtraction (999999,01 - 999999 gives 0,00999999999999091) is left out
  // and the exact decimal difference remains, unrounded.
  const int decimali = std::max(DecimaliScritte(*stock), DecimaliScritte(quantita));
  // "7,5" minus 2,25 is taken at max(1, 2) = 2 decimals and rounds to 5,25, written "5,25".
  return FormatNumber(Arrotonda(*stock - quantita, decimali));
}

EsitoScarico ScaricaGiacenza(int posizione, long double quantita) {
  TArchivio archivio(QString::fromLatin1(ArchivioMagazzino), TArticolo::Size);
  TArticolo articolo;
  // A failure to open or read leaves the archive untouched.
  if (!archivio.ApriArchivio() || !archivio.LeggiScheda(posizione, articolo))
    return EsitoScarico::ErroreArchivio;
  const std::optional<QString> giacenza = GiacenzaDopoScarico(articolo.LeggiCampo(TArticolo::Giacenza), quantita);
  if (!giacenza) return EsitoScarico::NumeriNonValidi;
  const ValoreArticolo campi{articolo.LeggiCampo(TArticolo::Costo), *giacenza, {}};
  const std::optional<ValoreArticolo> valore = CalcolaValore(campi);
  // A failed value is either out of range or unreadable. ValoreFuoriIntervallo decides which
  // result to give.
  if (!valore) return ValoreFuoriIntervallo(campi) ? EsitoScarico::NumeroTroppoLungo : EsitoScarico::NumeriNonValidi;
  // Both new texts are checked against their field layouts before either is written, so a too-long
  // stock or value changes nothing.
  if (PrimoNumeroTroppoLungo({{ArticoloFields::Layout[TArticolo::Giacenza], *giacenza, QStringLiteral("Giacenza:")},
                              {ArticoloFields::Layout[TArticolo::Valore], valore->valore,
                               QStringLiteral("Valore (costo x giacenza):")}}))
    return EsitoScarico::NumeroTroppoLungo;
  // The fields change only in memory, and the single RiscriviScheda below stores both together.
  articolo.ScriviCampo(TArticolo::Giacenza, *giacenza);
  articolo.ScriviCampo(TArticolo::Valore, valore->valore);
  return archivio.RiscriviScheda(posizione, articolo) ? EsitoScarico::Eseguito : EsitoScarico::ErroreArchivio;
}
