#pragma once
// The long place tables of the e-invoice, written by tools/tabelle_luoghi.py into
// TabelleLuoghi.cpp from Debian's iso-codes (its code lists decide the rows; the rows
// always shown override the catalogues): rerun it and commit its output, never edit the
// .cpp by hand. Read them through TabelleCodici.h.
#include <QStringList>

namespace TabelleLuoghi {
const QStringList &Province();  // 111 Italian provinces, "AG - Agrigento"
const QStringList &Divise();    // 153 currencies, "AED - Dirham degli Emirati Arabi Uniti"
const QStringList &Paesi();     // 249 countries, "AD - Andorra"
}  // namespace TabelleLuoghi
