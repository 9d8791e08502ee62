/*
 * Builds the tyre quote's page from constant tables: outlined boxes, the borderless totals title
 * cells, rules, the logo and four pictograms, the fixed and filled texts, and thirty rows of nine
 * line columns. Documento appends them in that order to a single Report. Once the fixed texts
 * exist, it sets bold tags on txtNumFatt by looking the object up by name. The row cells are named
 * by NomeNumerato from each column's prefix and the row number, and their tops come from TopRiga.
 */
#include "reports/PreventivoPneLayout.h"

#include "common/Text.h"
#include "reports/PaginaTrenta.h"
#include "ui/EtichettaUe.h"

namespace PreventivoPneLayout {

using namespace report;
using namespace PaginaTrenta;

namespace {

// One text object of the page; `design` is the text it shows as built (empty for the filled ones),
// and `tags` is copied into the object's boldTags.
struct Testo {
  const char *name;
  double x, y, width, height, points;
  Qt::Alignment alignment = kSinistra;
  const char *design = "";
  bool tags = false;  // renders "<b>...</b>"
};

// The boxes of the page, under the texts they hold.
const Riquadro kRiquadri[] = {
    {"shpGabbia", 1.0, 1.0, 188.0, 275.0},
    {"shpNumFatt", 84.0, 3.0, 103.0, 12.0, kLavanda},
    {"shpBanca", 84.0, 58.0, 103.0, 17.0, kLavanda},
    {"shpArticoli", 3.0, 81.5, 184.0, 157.0},
    {"shpRiepilogo", 3.0, 240.0, 184.0, 9.5},
    {"shpDatiVeicolo", 3.0, 251.0, 184.0, 17.0},
};

// A horizontal rule has zero height and a vertical one zero width; the eight column rules run 157
// mm from 81.5, the full height of shpArticoli, and the short ones from 240 split the totals
// strip.
const Tratto kTratti[] = {
    {"linNote", 3.0, 75.0, 81.0, 0},        {"linSepara01", 3.0, 87.0, 80.0, 0},
    {"linSepara05", 136.0, 87.0, 51.0, 0},  {"linSepara06", 16.6, 81.5, 0, 157.0},
    {"linSepara16", 83.0, 81.5, 0, 157.0},  {"linSepara17", 96.8, 81.5, 0, 157.0},
    {"linSepara18", 110.0, 81.5, 0, 157.0}, {"linSepara19", 123.0, 81.5, 0, 157.0},
    {"linSepara07", 136.0, 81.5, 0, 157.0}, {"linSepara09", 155.0, 81.5, 0, 157.0},
    {"linSepara08", 168.0, 81.5, 0, 157.0}, {"linSepara02", 3.0, 244.5, 184.0, 0},
    {"linSepara10", 35.0, 240.0, 0, 9.6},   {"linSepara11", 57.2, 240.0, 0, 9.6},
    {"linSepara12", 89.6, 240.0, 0, 9.6},   {"linSepara13", 122.6, 240.0, 0, 9.6},
    {"linSepara14", 155.0, 240.0, 0, 9.6},  {"linSepara03", 3.0, 257.0, 184.0, 0},
    {"linSepara04", 3.0, 262.5, 184.0, 0},  {"linSepara15", 95.0, 251.0, 0, 17.0},
};

// The tit* totals captions use exactly the rectangles of kCelleTotali (e.g. 3.2, 240.1, 31.6,
// 4.2), so each caption lies on its coloured cell.
const Testo kTesti[] = {
    {"txtNumFatt", 87.0, 4.5, 96.0, 4.0, 9},
    {"txtData", 87.0, 9.5, 96.0, 4.0, 9},
    {"txtDitta", 3.0, 46.0, 77.0, 5.0, 9},
    {"txtViaDitta", 3.0, 50.5, 77.0, 5.0, 9},
    {"txtCittaDitta", 3.0, 55.0, 77.0, 5.0, 9},
    {"txtIvaDitta", 3.0, 59.5, 77.0, 5.0, 8},
    {"txtLibero01", 3.0, 65.0, 77.0, 4.0, 8},
    {"txtLibero02", 3.0, 69.5, 77.0, 4.0, 8},
    {"titSpettabile", 84.0, 17.0, 77.0, 5.0, 8, kSinistra, "Spettabile"},
    {"txtCliente", 84.0, 23.0, 103.0, 5.0, 9},
    {"txtViaCliente", 84.0, 27.5, 103.0, 5.0, 9},
    {"txtCittaCliente", 84.0, 32.0, 103.0, 5.0, 9},
    {"txtIvaCliente", 84.0, 38.0, 103.0, 5.0, 8},
    {"txtCodFiscCliente", 84.0, 42.5, 103.0, 5.0, 8},
    {"titRiferimenti", 84.0, 48.0, 100.0, 5.0, 8, kSinistra, "Riferimenti:"},
    {"txtRiferimenti", 84.0, 52.5, 103.0, 5.0, 8},
    {"txtPagamento", 86.0, 60.0, 98.0, 5.0, 8},
    {"txtBanca", 86.0, 65.0, 98.0, 5.0, 8},
    {"txtIban", 86.0, 70.0, 98.0, 5.0, 8},
    {"txtNote", 3.0, 76.0, 184.0, 4.0, 8, Qt::AlignLeft | Qt::AlignVCenter},
    {"titQuant", 4.0, 82.5, 11.5, 4.0, 8, kCentro},
    {"titCodice", 17.4, 82.5, 65.0, 4.0, 8, kCentro},
    {"titPrezzo", 137.0, 82.5, 17.0, 4.0, 8, kCentro},
    {"titPercSconto", 156.0, 82.5, 11.0, 4.0, 8, kCentro},
    {"titImporto", 169.0, 82.5, 17.2, 4.0, 8, kCentro},
    {"titTotImponibile", 3.2, 240.1, 31.6, 4.2, 8, kCentro},
    {"titPercIva", 35.2, 240.1, 21.6, 4.2, 8, kCentro},
    {"titTotImposta", 57.4, 240.1, 31.8, 4.2, 8, kCentro},
    {"titTotIva", 89.8, 240.1, 32.4, 4.2, 8, kCentro},
    {"titTotEsente", 122.8, 240.1, 31.8, 4.2, 8, kCentro},
    {"titTotFattura", 155.2, 240.1, 31.8, 4.2, 8, kCentro},
    {"txtTotImponibile", 4.0, 245.4, 29.6, 3.8, 8, kDestra},
    {"txtPercIva", 35.8, 245.0, 20.5, 3.8, 8, kCentro},
    {"txtTotImposta", 58.2, 245.4, 29.6, 3.8, 8, kDestra},
    {"txtTotIva", 91.0, 245.4, 29.6, 3.8, 8, kDestra},
    {"txtTotEsente", 123.8, 245.4, 29.6, 3.8, 8, kDestra},
    {"txtTotFattura", 156.0, 245.4, 29.6, 3.8, 8, kDestra, "", true},
    {"txtVeicolo", 5.0, 252.0, 88.0, 4.0, 8},
    {"txtMarca", 97.0, 252.0, 88.0, 4.0, 8},
    {"txtColore", 5.0, 258.0, 88.0, 4.0, 8},
    {"txtImmatricolazione", 97.0, 258.0, 88.0, 4.0, 8},
    {"txtAlimentazione", 5.0, 263.4, 88.0, 4.0, 8},
    {"txtTarga", 97.0, 263.4, 88.0, 4.0, 8},
    {"titPrivacy", 3.0, 269.0, 188.0, 3.5, 6, kSinistra,
     "I dati personali del Cliente saranno trattati in conformità con le normative vigenti sulla privacy "
     "esclusivamente per l'erogazione del servizio e non saranno forniti a terzi."},
    {"titConai", 3.0, 272.5, 183.0, 3.2, 6, kSinistra, "CONTRIBUTI CONAI E SIAE ASSOLTI OVE DOVUTO."},
};

// One column of the line rows: all 4.5 mm high, 8 pt.
struct ColonnaRiga {
  // Base name of the column's cells; the row number is appended to it.
  const char *prefix;
  double x, width;
  // Amount columns are right-aligned, codes left-aligned, and the short label and percentage
  // columns centred.
  Qt::Alignment alignment;
};
// The four label columns start at the pictograms' x (84.4, 98, 111, 124), so each value sits under
// its picture.
const ColonnaRiga kColonne[] = {
    {"txtQuant", 4.0, 11.5, kCentro},    {"txtCodice", 18.4, 64.0, kSinistra},
    {"txtConsumo", 84.4, 11.0, kCentro}, {"txtAderenza", 98.0, 11.0, kCentro},
    {"txtRumore", 111.0, 11.0, kCentro}, {"txtOnde", 124.0, 11.0, kCentro},
    {"txtPrezzo", 137.0, 17.0, kDestra}, {"txtPercSconto", 156.0, 11.0, kCentro},
    {"txtImporto", 169.0, 17.2, kDestra},
};

// The four label pictograms over their columns, 165 x 82 pixels: the editor's own drawings.
struct Pittogramma {
  const char *name;
  EtichettaUe kind;
  double x;
};
// Each image is drawn at 165 x 82 px and placed in 10.9 x 5.4 mm; both ratios are about 2.0, so
// the picture keeps its shape.
const Pittogramma kPittogrammi[] = {
    {"imgConsumo", EtichettaUe::Consumo, 84.4},
    {"imgAderenza", EtichettaUe::Aderenza, 98.0},
    {"imgRumore", EtichettaUe::Rumore, 111.0},
    {"imgOnde", EtichettaUe::Onde, 124.0},
};

// Takes the name separately so the row cells can reuse one Testo with an empty `name`; font
// family, black text and transparent fill are the same for every text.
ReportObject OggettoTesto(const Testo &t, const QString &name) {
  ReportObject object = TextObject(name, QRectF(t.x, t.y, t.width, t.height), QString::fromUtf8(t.design),
                                   FontSpec::pt(QStringLiteral("Arial"), t.points), Qt::black, Qt::transparent,
                                   t.alignment);
  object.boldTags = t.tags;
  return object;
}

}  // namespace

Report Documento(bool numeroInGrassetto) {
  Report report;
  report.name = QStringLiteral("Preventivo pneumatici");
  report.page = {QPageSize::A4, QPageLayout::Portrait, QMarginsF(10, 10, 10, 10)};
  std::vector<ReportObject> &o = report.objects;
  // Framed boxes first; the totals cells go in without an outline, and the rules and texts follow
  // them.
  Riquadri(o, kRiquadri);
  Riquadri(o, kCelleTotali, false);
  Tratti(o, kTratti);
  o.push_back(PictureObject(QStringLiteral("imgLogo"), QRectF(3.0, 4.0, 77.0, 38.0), QImage(),
                            Qt::AlignLeft | Qt::AlignTop));
  for (const Pittogramma &p : kPittogrammi)
    o.push_back(PictureObject(QString::fromLatin1(p.name), QRectF(p.x, 82.0, 10.9, 5.4),
                              PittogrammaUe(p.kind, {165, 82}).toImage()));
  for (const Testo &t : kTesti) o.push_back(OggettoTesto(t, QString::fromLatin1(t.name)));
  // Only possible after the kTesti loop, since the lookup needs txtNumFatt to exist; this
  // overrides the `tags` default of false for this one object.
  report.object(QStringLiteral("txtNumFatt")).boldTags = numeroInGrassetto;
  // Adds 30 x 9 = 270 cells; row 30's top is 88 + 5 x 29 = 233 mm, so its 4.5 mm cell ends at
  // 237.5, inside shpArticoli, which ends at 238.5.
  for (int n = 1; n <= kRighe; ++n)
    for (const ColonnaRiga &c : kColonne)
      o.push_back(OggettoTesto({"", c.x, TopRiga(n), c.width, 4.5, 8, c.alignment}, NomeNumerato(QLatin1String(c.prefix), n)));
  return report;
}

}  // namespace PreventivoPneLayout
