#!/usr/bin/env python3
"""Writes src/common/TabelleLuoghi.cpp: the province, currency and country rows of the
e-invoice code tables ("AO - Aosta", "EUR - Euro", "IT - Italia").

The codes and their order are the program's own lists below. The names come from Debian's
iso-codes package (ISO 3166-2 for the provinces, ISO 4217 and ISO 3166-1 with their Italian
catalogues), then the rows the program has always shown override them. The rows keep to
plain ASCII but for the few accented letters those rows carry; any other accent is folded.

Run it by hand when a list changes (apt-get install iso-codes) and commit its output:
    python3 tools/tabelle_luoghi.py > src/common/TabelleLuoghi.cpp
"""
import gettext
import json
import sys
import unicodedata

ISO = "/usr/share/iso-codes/json/"
LOCALE = "/usr/share/locale"

PROVINCE = """AG AL AN AO AP AQ AR AT AV BA BG BI BL BN BO BR BS BT BZ CA CB CE CH CI CL CN CO CR CS CT
CZ EN FC FE FG FI FM FR GE GO GR IM IS KR LC LE LI LO LT LU MB MC ME MI MN MO MS MT NA NO NU OG OR OT
PA PC PD PE PG PI PN PO PR PT PU PV PZ RA RC RE RG RI RM RN RO SA SI SO SP SR SS SU SV TA TE TN TO TP
TR TS TV UD VA VB VC VE VI VR VS VT VV""".split()

DIVISE = """AED AFN ALL AMD ANG AOA ARS AUD AWG AZN BAM BBD BDT BGN BHD BIF BMD BND BOB BRL BSD BTN BWP
BYR BZD CAD CDF CHF CLP CNY COP CRC CUC CUP CVE CZK DJF DKK DOP DZD EGP ERN ETB EUR FJD FKP GBP GEL
GHS GIP GMD GNF GTQ GYD HKD HNL HRK HTG HUF IDR ILS INR IQD IRR ISK JMD JOD JPY KES KGS KHR KMF KPW
KRW KWD KYD KZT LAK LBP LKR LRD LSL LYD MAD MDL MGA MKD MMK MNT MOP MRO MUR MVR MWK MXN MYR MZN NAD
NGN NIO NOK NPR NZD OMR PAB PEN PGK PHP PKR PLN PYG QAR RON RSD RUB RWF SAR SBD SCR SDG SEK SGD SHP
SLL SOS SRD SSP STD SYP SZL THB TJS TMT TND TOP TRY TTD TWD TZS UAH UGX USD UYU UZS VEF VND VUV WST
XCD YER ZAR ZMW ZWL""".split()

PAESI = """AD AE AF AG AI AL AM AO AQ AR AS AT AU AW AX AZ BA BB BD BE BF BG BH BI BJ BL BM BN BO BQ BR
BS BT BV BW BY BZ CA CC CD CF CG CH CI CK CL CM CN CO CR CU CV CW CX CY CZ DE DJ DK DM DO DZ EC EE EG
EH ER ES ET FI FJ FK FM FO FR GA GB GD GE GF GG GH GI GL GM GN GP GQ GR GS GT GU GW GY HK HM HN HR HT
HU ID IE IL IM IN IO IQ IR IS IT JE JM JO JP KE KG KH KI KM KN KP KR KW KY KZ LA LB LC LI LK LR LS LT
LU LV LY MA MC MD ME MF MG MH MK ML MM MN MO MP MQ MR MS MT MU MV MW MX MY MZ NA NC NE NF NG NI NL NO
NP NR NU NZ OM PA PE PF PG PH PK PL PM PN PR PS PT PW PY QA RE RO RS RU RW SA SB SC SD SE SG SH SI SJ
SK SL SM SN SO SR SS ST SV SX SY SZ TC TD TF TG TH TJ TK TL TM TN TO TR TT TV TW TZ UA UG UM US UY UZ
VA VC VE VG VI VN VU WF WS YE YT ZA ZM ZW""".split()

# The rows the program has always shown, whatever the catalogues say today.
RIGHE_PROVINCE = [
    "AO - Aosta", "AQ - L'Aquila", "BT - Barletta Andria Trani", "BZ - Bolzano", "CI - Carbonia Iglesias",
    "FC - Forlì Cesena", "KR - Crotone", "MB - Monza e Brianza", "MS - Massa Carrara", "OG - Ogliastra",
    "OT - Olbia Tempio", "PU - Pesaro e Urbino", "RC - Reggio Calabria", "RE - Reggio Emilia", "SP - La Spezia",
    "SU - Sud Sardegna", "VB - Verbano Cusio Ossola", "VS - Medio Campidano",
]
RIGHE_DIVISE = [
    "EUR - Euro", "USD - Dollaro statunitense", "GBP - Sterlina britannica", "CHF - Franco svizzero", "JPY - Yen",
    "CNY - Renminbi cinese (Yuan)", "EGP - Lira egiziano (o sterlina)", "SYP - Lira siriana (o sterlina)",
    "BMD - Dollara della Bernuda", "BOB - Boliviano boliviano", "BYR - Rublo bielorusso", "MRO - Ouguiya mauritana",
    "STD - Dobra di Sao Tome e Principe", "VEF - Bolivar venezuelano", "XCD - Dollaro dei Caraibi Orientali",
    "AED - Dirham degli Emirati Arabi Uniti",
]
RIGHE_PAESI = [
    "IT - Italia", "NL - Paesi Bassi", "GB - Regno Unito", "US - Stati Uniti d'America",
    "CD - Repubblica Democratica del Congo", "CG - Repubblica del Congo", "CI - Costa d'Avorio", "CW - Curacao",
    "AX - Isole Aland", "BQ - Isole BES", "BL - Saint-Barthélemy", "FO - Isole Faer Oer",
    "FM - Stati Federati di Micronesia", "IO - Territori Britannici dell'Oceano Indiano", "MK - Macedonia",
    "MM - Birmania", "PE - Perù", "PG - Papa Nuova Guinea", "PS - Stato di Palestina", "RE - Riunione",
    "SD - Susan", "ST - Sao Tomé e Principe", "SZ - Swaziland", "TF - Territori Francesi del Sud",
    "TL - Timor Est", "TW - Repubblica di Cina", "VA - Città del Vaticano",
    "GS - Georgia del Sud e Isole Sandwich meridionali",
    "SH - Sant'Elena, Isola di Ascensione e Tristan da Cunha",
]


def ascii_name(name):
    """The name in plain ASCII: accents dropped, Scandinavian letters spelt out, the
    apostrophes of other scripts made plain."""
    for letter, spelt in (("æ", "ae"), ("Æ", "Ae"), ("ø", "o"), ("Ø", "O"), ("ʻ", "'"), ("’", "'")):
        name = name.replace(letter, spelt)
    name = "".join(c for c in unicodedata.normalize("NFKD", name) if not unicodedata.combining(c))
    if not name.isascii():
        sys.exit(f"no ASCII form for {name!r}")
    return name


def load(file, key):
    with open(ISO + file, encoding="utf-8") as f:
        return json.load(f)[key]


def italian(domain):
    return gettext.translation(domain, localedir=LOCALE, languages=["it"])


def province():
    names = {}
    for s in load("iso_3166-2.json", "3166-2"):
        if s["code"].startswith("IT-") and "parent" in s:
            names[s["code"][3:]] = s["name"].replace("-", " ")
    return names


def divise():
    it = italian("iso_4217")
    return {c["alpha_3"]: it.gettext(c["name"]) for c in load("iso_4217.json", "4217")}


def paesi():
    it = italian("iso_3166-1")
    names = {}
    for c in load("iso_3166-1.json", "3166-1"):
        # The short name when the catalogue translates it ("Corea del Sud"), else the name.
        common = c.get("common_name")
        names[c["alpha_2"]] = it.gettext(common if common and common in it._catalog else c["name"])
    return names


def rows(codes, names, quoted):
    fixed = {row.split(" - ", 1)[0]: row for row in quoted}
    out = []
    for code in codes:
        if code in fixed:
            out.append(fixed[code])
        elif code in names:
            out.append(f"{code} - {ascii_name(names[code])}")
        else:
            sys.exit(f"no name for {code}")
    if len(set(codes)) != len(codes) or sorted(codes) != codes:
        sys.exit("codes must be unique and in order")
    return out


def cpp_array(name, values):
    lines = [f"const char *const {name}[] = {{"]
    lines += [f"    {json.dumps(v, ensure_ascii=False)}," for v in values]
    lines.append("};")
    return "\n".join(lines)


def main():
    tables = [
        ("kProvince", rows(PROVINCE, province(), RIGHE_PROVINCE)),
        ("kDivise", rows(DIVISE, divise(), RIGHE_DIVISE)),
        ("kPaesi", rows(PAESI, paesi(), RIGHE_PAESI)),
    ]
    print("// Generated by tools/tabelle_luoghi.py from the iso-codes catalogues: do not edit by hand.")
    print("// The province, currency and country rows of the e-invoice code tables, in code order.")
    print('#include "common/TabelleLuoghi.h"')
    print()
    print("namespace TabelleLuoghi {")
    print("namespace {")
    for name, values in tables:
        print(cpp_array(name, values))
        print()
    print("QStringList Righe(const char *const *rows, int count) {")
    print("  QStringList out;")
    print("  for (int i = 0; i < count; ++i) out << QString::fromUtf8(rows[i]);")
    print("  return out;")
    print("}")
    print("}  // namespace")
    print()
    for name, values in tables:
        print(f"const QStringList &{name[1:]}() {{")
        print(f"  static const QStringList rows = Righe({name}, {len(values)});")
        print("  return rows;")
        print("}")
        print()
    print("}  // namespace TabelleLuoghi")


if __name__ == "__main__":
    main()
