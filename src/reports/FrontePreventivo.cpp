/*
 * Builds the front page of the 50-line sales quote from three constant tables: the customer and
 * delivery fields, the agreed conditions and the three prices. Layout turns each field into a
 * caption, a white box and an empty value text whose names share the field's suffix. It adds the
 * FronteDocumento heading and footer, two section bars and the signatures. Compila rebuilds that
 * layout, then fills the heading and the value objects named in the same tables from the editor.
 * The tables are therefore the one list of names that both steps share.
 */
#include "reports/FrontePreventivo.h"

#include <span>

#include "reports/FronteDocumento.h"

namespace FrontePreventivo {

using namespace report;

namespace {

using namespace FronteDocumento;

// A field: its caption, and the white box holding the value object `nome`.
struct Casella {
  const char *nome, *didascalia;
  // Caption rectangle's left, top and width in mm; its height is not stored here but passed per
  // table to Caselle.
  double xDidascalia, yDidascalia, larghezzaDidascalia;
  // Box left, top and width in mm; the value text is drawn inset inside this box.
  double xBox, yBox, larghezzaBox;
};

// Captions 9 pt, boxes 6.8 mm high, values 9 pt.
const Casella kCliente[] = {
    {"txtCliente", "COGNOME E NOME CLIENTE:", 1, 61, 74, 1, 66, 92},
    {"txtDitta", "DENOMINAZIONE DITTA:", 97, 61, 74, 97, 66, 92},
    {"txtCodFisc", "CODICE FISCALE:", 1, 75, 74, 1, 80, 92},
    {"txtRecapito", "TELEFONO PREFERENZIALE:", 97, 75, 59, 97, 80, 59},
    {"txtCapRes", "CAP:", 160, 75, 28, 160, 80, 28},
    {"txtIndirizzoRes", "RESIDENTE IN VIA / PIAZZA:", 1, 89, 74, 1, 94, 92},
    {"txtComuneRes", "COMUNE DI RESIDENZA:", 97, 89, 73, 97, 94, 73},
    {"txtProvRes", "PROV.", 174, 89, 15, 174, 94, 15},
    {"txtOggetto", "OGGETTO DEL PREVENTIVO (descrizione sintetica):", 1, 115, 185, 1, 120, 188},
    {"txtNote", "NOTE:", 1, 129, 87, 1, 134, 92},
    {"txtPagamento", "MODALITA' DI PAGAMENTO:", 97, 129, 74, 97, 134, 92},
    {"txtTrasporto", "TRASPORTO:", 1, 143, 74, 1, 148, 92},
    {"txtMontaggio", "MONTAGGIO:", 97, 143, 74, 97, 148, 92},
    {"txtVettore", "VETTORE:", 1, 157, 74, 1, 162, 130},
    {"txtTermine", "TERMINE DI CONSEGNA:", 135, 157, 55, 135, 162, 54},
    {"txtLuogo", "LUOGO DI CONSEGNA:", 1, 171, 80, 1, 176, 119},
    {"txtInterno", "INTERNO:", 123, 171, 21, 123, 176, 20},
    {"txtPiano", "PIANO:", 146, 171, 20, 146, 176, 20},
    {"txtScala", "SCALA:", 169, 171, 20, 169, 176, 20},
};

// Captions 7 pt, boxes 92 x 5.8 mm, values 8 pt.
const Casella kCondizioni[] = {
    {"txtGaranzie", "GARANZIE:", 1, 197, 92, 1, 201.2, 92},
    {"txtEsclusi", "SERVIZI ESCLUSI:", 97, 197, 92, 97, 201.2, 92},
    {"txtAssistenza", "ASSISTENZA:", 1, 209, 92, 1, 213, 92},
    {"txtOrari", "ORARI DI APERTURA:", 97, 209, 92, 97, 213, 92},
    {"txtPersona", "PERSONA DI CONTATTO:", 1, 221, 92, 1, 225.2, 92},
    {"txtScadenza", "SCADENZA PREVENTIVO:", 1, 233, 92, 1, 237.2, 92},
};

// One line of the prices box: the caption and the right-aligned value share the top `y`, and
// `colore` is only the value's text colour.
struct Prezzo {
  const char *nome, *didascalia;
  double y;
  QColor colore;
};
// Tops 225, 231 and 237 mm all fall inside the beige box drawn from 222.8 mm, 20 mm high, so the
// last line ends at 241 mm, before 242.8.
const Prezzo kPrezzi[] = {
    {"txtPrezzo", "PREZZO TOTALE:", 225, Qt::black},
    {"txtAcconto", "ACCONTO:", 231, kMarrone},
    {"txtSaldo", "SALDO:", 237, kMarrone},
};

// Emits three objects per field in table order (caption, box, value), so each box is added before
// the value text placed on it.
void Caselle(std::vector<ReportObject> &o, const Casella *caselle, std::size_t quante, double puntiDidascalia,
             double altezzaDidascalia, double altezzaBox, double puntiValore) {
  for (std::size_t i = 0; i < quante; ++i) {
    const Casella &c = caselle[i];
    const QString nome = QString::fromLatin1(c.nome);
    // mid(3) drops a three-character prefix: "txtCliente" gives "titCliente" for the caption and
    // "shpCliente" for the box, so every `nome` must start with such a prefix or the names clash.
    o.push_back(Testo(QStringLiteral("tit") + nome.mid(3),
                      QRectF(c.xDidascalia, c.yDidascalia, c.larghezzaDidascalia, altezzaDidascalia),
                      QString::fromUtf8(c.didascalia), puntiDidascalia));
    o.push_back(RectangleObject(QStringLiteral("shp") + nome.mid(3), QRectF(c.xBox, c.yBox, c.larghezzaBox, altezzaBox),
                                Qt::white));
    // The value is inset 1 mm from the top-left and 1.2 mm from the right: for txtCliente the box
    // (1, 66, 92, 6.8) gives the text rectangle (2, 67, 89.8, 4.8).
    o.push_back(Testo(nome, QRectF(c.xBox + 1, c.yBox + 1, c.larghezzaBox - 2.2, altezzaBox - 2), QString(),
                      puntiValore, Qt::AlignLeft | Qt::AlignVCenter));
  }
}

// A lavender bar across the page with its heading centred in 9 pt.
void Barra(std::vector<ReportObject> &o, const char *nome, double y, const char *testo) {
  // The bar and its heading share one rectangle; `nome` becomes both "shp" + nome and "tit" +
  // nome, e.g. "shpBeni" and "titBeni".
  o.push_back(RectangleObject(QStringLiteral("shp") + nome, QRectF(1, y, 188, 6.8), kLavanda));
  o.push_back(Testo(QStringLiteral("tit") + nome, QRectF(1, y, 188, 6.8), QString::fromUtf8(testo), 9, kCentro));
}

}  // namespace

Report Layout() {
  Report report;
  report.name = QStringLiteral("Preventivo di vendita FRONTE");
  report.page = {QPageSize::A4, QPageLayout::Portrait, QMarginsF(10, 10, 10, 10)};
  std::vector<ReportObject> &o = report.objects;

  // The heading, with the document title and the caption of the number, comes from
  // FronteDocumento.
  Testata(o, QStringLiteral("PREVENTIVO"), QStringLiteral("PREVENTIVO N."));

  // Customer fields: 4 mm captions over 6.8 mm boxes, each box starting 5 mm below its caption
  // (caption at 61, box at 66).
  Caselle(o, kCliente, std::size(kCliente), 9, 4, 6.8, 9);
  // Sits between the last customer boxes, which end at 94 + 6.8 = 100.8 mm, and the subject
  // caption at 115 mm.
  Barra(o, "Beni", 106, "BENI E SERVIZI FORNITI (descrizione dettagliata sul retro)");
  Barra(o, "Condizioni", 188, "CONDIZIONI CONCORDATE");
  // Conditions in smaller type: 3.4 mm captions over 5.8 mm boxes in two 92 mm columns.
  Caselle(o, kCondizioni, std::size(kCondizioni), 7, 3.4, 5.8, 8);

  // The beige prices box fills the right column at x 97, beside the contact and expiry fields in
  // the left column, and is added before its texts.
  o.push_back(RectangleObject(QStringLiteral("shpPrezzi"), QRectF(97, 222.8, 92, 20), kBeige));
  for (const Prezzo &p : kPrezzi) {
    const QString nome = QString::fromLatin1(p.nome);
    o.push_back(Testo(QStringLiteral("tit") + nome.mid(3), QRectF(100, p.y, 35, 4), QString::fromUtf8(p.didascalia), 9));
    o.push_back(Testo(nome, QRectF(136, p.y, 50, 4), QString(), 9, Qt::AlignRight | Qt::AlignTop, p.colore));
  }

  // Each signature rule starts 15 mm below its caption (246 to 261 mm), one at the left and one
  // from x 106.
  o.push_back(Testo(QStringLiteral("titFirmaCliente"), QRectF(4, 246, 74, 4), QStringLiteral("FIRMA DEL CLIENTE:"), 9));
  o.push_back(LineObject(QStringLiteral("linFirmaCliente"), QPointF(4, 261), 80));
  o.push_back(
      Testo(QStringLiteral("titFirmaPrestatore"), QRectF(106, 246, 59, 4), QStringLiteral("FIRMA DEL PRESTATORE:"), 9));
  o.push_back(LineObject(QStringLiteral("linFirmaPrestatore"), QPointF(106, 261), 80));
  Piede(o, QStringLiteral("I dati del Cliente saranno trattati nel rispetto della normativa vigente sulla privacy e "
                          "non saranno forniti a terzi."));
  return report;
}

// Layout must come first, because the fill steps set the text of objects that it has already
// created under these names.
Report Compila(const QWidget &editor, const QImage &logo, const QDateTime &adesso) {
  Report report = Layout();
  CompilaTestata(report, editor, logo, adesso);
  Riempi(report, editor, std::span(kCliente).subspan(1));  // txtCliente, the first, has no control
  Riempi(report, editor, kCondizioni);
  // The blank suffix is passed for the prices only; the other tables' values print without it.
  Riempi(report, editor, kPrezzi, QStringLiteral(" "));
  return report;
}

}  // namespace FrontePreventivo
