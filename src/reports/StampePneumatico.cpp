/*
 * Builds the tyre receipt and the tyre label as fixed layouts. Both are driven by tables of
 * Casella, where each entry places a value object and, through Nome, the caption and box names
 * derived from it. CampiRicevuta and CampiEtichetta list the value names from the same tables in
 * table order, so the filling code and the layout stay in step when a row is added. Both reports
 * are A4 portrait with 10 mm margins from Pagina, and the label uses only the 86 by 54 mm corner.
 */
#include "reports/StampePneumatico.h"

#include "dialogs/Logo.h"

namespace StampePneumatico {

using namespace report;

namespace {

const QString kArial = QStringLiteral("Arial");
const QColor kLavanda(0xE6, 0xE6, 0xFA);
const QColor kBeige(0xF5, 0xF5, 0xDC);
// This is also used as the height of the white boxes, plus 1.5 mm.
constexpr double kAltezzaValore = 4.5;  // a 9-point line

// A value of the card: its caption about 5 mm above it, in a white box that frames it.
struct Casella {
  // The name must carry a three-letter prefix, because Nome drops its first three characters to
  // derive the lbl and shp names.
  const char *name;  // "txtMarca"; the caption is "lblMarca", the box "shpMarca"
  const char *caption;
  double x, y, width;  // of the value
};

// Value rows sit 14 mm apart (67, 81, 95, then 120, 134 and onward), leaving room for each bold
// caption 5 mm above its value.
const Casella kCaselleRicevuta[] = {
    {"txtProprietario", "COGNOME E NOME CLIENTE:", 2, 67, 186},
    {"txtCodFisc", "CODICE FISCALE:", 2, 81, 90},
    {"txtRecapito", "TELEFONO PREFERENZIALE:", 98, 81, 90},
    {"txtNote", "NOTE:", 2, 95, 186},
    {"txtMarca", "MARCA:", 2, 120, 90},
    {"txtModello", "MODELLO:", 98, 120, 90},
    {"txtStagionalita", "STAGIONALITA':", 2, 134, 47},
    {"txtDOT", "DOT:", 54, 134, 38},
    {"txtPosizione", "POSIZIONE SUL VEICOLO:", 98, 134, 90},
    {"txtConsumo", "CONSUMO:", 2, 148, 47},
    {"txtAderenza", "ADERENZA:", 54, 148, 38},
    {"txtRumore", "RUMOROSITA':", 98, 148, 42},
    {"txtOnde", "ONDE NERE:", 145, 148, 43},
    {"txtMisure", "MISURE:", 2, 162, 90},
    {"txtBattistrada", "BATTISTRADA (mm):", 98, 162, 42},
    {"txtCerchio", "CERCHIO:", 145, 162, 43},
    {"txtSezione", "SEZIONE:", 2, 176, 47},
    {"txtSerie", "SERIE:", 54, 176, 38},
    {"txtCarico", "CARICO:", 98, 176, 42},
    {"txtVelocita", "VELOCITA':", 145, 176, 43},
    {"txtTipoVeicolo", "TIPO VEICOLO:", 2, 203, 90},
    {"txtMarcaVeicolo", "MARCA E MODELLO:", 98, 203, 90},
    {"txtImmatricolazione", "IMMATRICOLAZIONE:", 2, 217, 44},
    {"txtTelaio", "TELAIO N.", 51, 217, 41},
    {"txtAlimentazione", "ALIMENTAZIONE:", 98, 217, 42},
    {"txtTarga", "TARGA:", 145, 217, 43},
};

// The label's values, each under its 7-point caption.
const Casella kCaselleEtichetta[] = {
    {"txtMisure", "MISURE", 3, 14, 40},
    {"txtPosizione", "POSIZIONE SUL VEICOLO", 47, 14, 36},
    {"txtProprietario", "CLIENTE", 3, 25.2, 50},
    {"txtRecapito", "TELEFONO", 57, 25.2, 26},
    {"txtMarcaVeicolo", "VEICOLO", 3, 35.8, 50},
    {"txtTarga", "TARGA", 57, 35.8, 26},
    {"txtTipoInt", "PROSSIMO INTERVENTO", 3, 46.4, 50},
    {"txtDataSca", "PREVISTO IN DATA", 57, 46.4, 26},
};

// Joins the prefix with the name from its fourth character onward, so ("lbl", "txtMarca") gives
// "lblMarca". The name needs at least three characters.
QString Nome(const char *prefix, const char *name) { return QString::fromLatin1(prefix) + QString::fromLatin1(name + 3); }

// A value filled from the editor; empty as designed.
ReportObject Valore(const QString &name, double x, double y, double width, double points = 9) {
  // Value objects are regular weight, 4.5 mm tall and empty until filled.
  return TextObject(name, QRectF(x, y, width, kAltezzaValore), QString(), FontSpec::pt(kArial, points));
}

ReportObject Didascalia(const QString &name, const QString &text, double x, double y, double width,
                        double points = 7) {
  // Captions are bold and 4 mm tall, 7 points by default.
  return TextObject(name, QRectF(x, y, width, 4), text, FontSpec::pt(kArial, points, true));
}

// A lavender bar across the card ("shp" + name) with its centred heading ("lbl" + name).
void Fascia(std::vector<ReportObject> &objects, const char *name, const char *heading, double y,
            double width = 190, double points = 9) {
  // The bar is 6.8 mm tall, and its heading starts 1 mm lower in a 5 mm box, centred across the
  // bar's width.
  objects.push_back(RectangleObject(QStringLiteral("shp") + name, QRectF(0, y, width, 6.8), kLavanda, Qt::transparent));
  objects.push_back(TextObject(QStringLiteral("lbl") + name, QRectF(0, y + 1, width, 5), QString::fromUtf8(heading),
                               FontSpec::pt(kArial, points, true), Qt::black, Qt::transparent,
                               Qt::AlignHCenter | Qt::AlignTop));
}

Report Pagina(const char *name) {
  Report report;
  report.name = QString::fromUtf8(name);
  report.page = {QPageSize::A4, QPageLayout::Portrait, QMarginsF(10, 10, 10, 10)};
  return report;
}

}  // namespace

Report Ricevuta() {
  Report ricevuta = Pagina("Scheda Pneumatico");
  auto &objects = ricevuta.objects;
  // The title bar sits at the top with an 11-point heading.
  Fascia(objects, "Titolo", "RICEVUTA DEPOSITO / MONTAGGIO PNEUMATICO", 1, 190, 11);
  // The frame is filled with Logo::Predefinito()'s image at build time.
  objects.push_back(PictureObject("imgLogo", QRectF(2, 10, 79, 39), Logo::Predefinito()));

  // The next job and where the tyre is, right of the logo.
  objects.push_back(RectangleObject("shpStato", QRectF(83, 10, 106, 39), kBeige));
  objects.push_back(Valore("txtDataSca", 84, 12.5, 104));
  objects.push_back(Valore("txtTipoInt", 84, 23, 104));
  objects.push_back(Valore("txtDeposito", 84, 43, 104));

  objects.push_back(LineObject("linOra01", QPointF(0, 52), 190));
  // This pattern text is a placeholder between the rules at 52 and 58 mm.
  objects.push_back(TextObject("txtOraStampa", QRectF(1, 53, 188, kAltezzaValore),
                               "STAMPATO E SOTTOSCRITTO IN DATA GG/MM/AAAA ALLE ORE HH:MM:NN",
                               FontSpec::pt(kArial, 9), Qt::black, Qt::transparent, Qt::AlignHCenter | Qt::AlignTop));
  objects.push_back(LineObject("linOra02", QPointF(0, 58), 190));

  // Each bar sits 14 mm above its first row of values: the tyre bar at 106 leads to values at 120
  // with captions at 115, and the vehicle bar at 188 leads to values at 203.
  Fascia(objects, "Pneumatico", "DATI PNEUMATICO", 106);
  Fascia(objects, "Veicolo", "DATI VEICOLO", 188);
  Fascia(objects, "TitoloUbicazione", "UBICAZIONE PNEUMATICO IN MAGAZZINO:", 229, 190, 8);
  for (const Casella &casella : kCaselleRicevuta) {
    objects.push_back(
        Didascalia(Nome("lbl", casella.name), casella.caption, casella.x, casella.y - 5, casella.width));
    // The white box extends 1 mm left and above the value, 2 mm wider and 6 mm tall. txtMarca at
    // (2, 120, 90) gets a box at (1, 119, 92, 6).
    objects.push_back(RectangleObject(Nome("shp", casella.name),
                                      QRectF(casella.x - 1, casella.y - 1, casella.width + 2, kAltezzaValore + 1.5),
                                      Qt::white));
    objects.push_back(Valore(casella.name, casella.x, casella.y, casella.width));
  }
  // The storage place has its own beige box and an 8-point value, outside the Casella table.
  objects.push_back(RectangleObject("shpUbicazione", QRectF(1, 236, 188, kAltezzaValore + 1.5), kBeige));
  objects.push_back(Valore("txtUbicazione", 2, 237, 186, 8));

  objects.push_back(Didascalia("lblFirmaCliente", "FIRMA DEL CLIENTE:", 4, 246, 80, 9));
  objects.push_back(Didascalia("lblFirmaGommista", "FIRMA DEL GOMMISTA:", 106, 246, 80, 9));
  // The signature lines run 16 mm below their 9-point captions, leaving room to sign.
  objects.push_back(LineObject("linFirmaCliente", QPointF(4, 262), 80));
  objects.push_back(LineObject("linFirmaGommista", QPointF(106, 262), 80));
  objects.push_back(RectangleObject("shpPrivacy", QRectF(0, 266, 190, 8)));
  objects.push_back(TextObject("lblPrivacy", QRectF(1, 267.5, 188, 5),
                               "I dati del Cliente saranno trattati nel rispetto della normativa vigente sulla privacy "
                               "e non saranno forniti a terzi.",
                               FontSpec::pt(kArial, 8), Qt::black, Qt::transparent, Qt::AlignHCenter | Qt::AlignTop));
  return ricevuta;
}

Report Etichetta() {
  Report etichetta = Pagina("Etichetta Pneumatico");
  auto &objects = etichetta.objects;
  // The label's outer frame uses the default fill, at the page's top-left corner.
  objects.push_back(RectangleObject("shpEtichetta", QRectF(0, 0, 86, 54)));
  objects.push_back(RectangleObject("shpTitolo", QRectF(0.5, 1, 85, 6.8), kLavanda, Qt::transparent));
  // This txtMarca holds a design text in bold and is not in kCaselleEtichetta, so CampiEtichetta
  // does not list it.
  objects.push_back(TextObject("txtMarca", QRectF(2, 2.4, 82, kAltezzaValore), "MARCA E MODELLO PNEUMATICO",
                               FontSpec::pt(kArial, 9, true), Qt::black, Qt::transparent,
                               Qt::AlignHCenter | Qt::AlignTop));
  for (const Casella &casella : kCaselleEtichetta) {
    objects.push_back(
        Didascalia(Nome("lbl", casella.name), casella.caption, casella.x, casella.y - 4, casella.width));
    objects.push_back(Valore(casella.name, casella.x, casella.y, casella.width));
  }
  return etichetta;
}

namespace {
template <std::size_t N>
QStringList Nomi(const Casella (&caselle)[N]) {
  QStringList names;
  for (const Casella &casella : caselle) names << QString::fromLatin1(casella.name);
  return names;
}
}  // namespace

// txtUbicazione is appended last, because it is placed by hand rather than from the table.
QStringList CampiRicevuta() { return Nomi(kCaselleRicevuta) << QStringLiteral("txtUbicazione"); }
QStringList CampiEtichetta() { return Nomi(kCaselleEtichetta); }

}  // namespace StampePneumatico
