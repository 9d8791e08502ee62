#pragma once
// Totals as a customer checks them on a document: with whole cents, never with binary
// fractions. An amount counts only when it is written to the cent.
#include <QRegularExpression>
#include <QString>
#include <gtest/gtest.h>
#include <optional>

// The cents of an amount written with exactly two decimals ("869,81" gives 86981); nothing
// for any other text ("869,8100000001", "869,8", "---", "").
inline std::optional<long long> Centesimi(const QString &testo) {
  static const QRegularExpression importo(QStringLiteral("^(-?)(\\d+),(\\d\\d)$"));
  const QRegularExpressionMatch m = importo.match(testo);
  if (!m.hasMatch()) return std::nullopt;
  const long long centesimi = m.captured(2).toLongLong() * 100 + m.captured(3).toLongLong();
  return m.captured(1).isEmpty() ? centesimi : -centesimi;
}

// The taxable total and the tax, each written to the cent, add up to the total.
inline ::testing::AssertionResult SommanoAlCentesimo(const QString &imponibile, const QString &imposta,
                                                     const QString &totale) {
  const auto a = Centesimi(imponibile), b = Centesimi(imposta), c = Centesimi(totale);
  if (a && b && c && *a + *b == *c) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << '"' << imponibile.toStdString() << "\" + \"" << imposta.toStdString()
                                       << "\" is not \"" << totale.toStdString() << '"';
}
