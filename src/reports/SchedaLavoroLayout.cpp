/*
 * Builds the two work-order pages: Documento, a summary, and Dettagliato, which carries a grid of
 * goods lines. Both share the A4 setup, the heading, the signatures and the closing part. Pagina
 * wraps one Report and appends objects to it. Its counters give the purely drawn objects
 * (captions, bars, boxes, rules) consecutive numbered names across every call on the same Pagina,
 * so each builder uses a single Pagina per report. Fillable texts keep the names given in the
 * calls, and the heading's boxes and logo take fixed names.
 */
#include "reports/SchedaLavoroLayout.h"

#include <vector>

#include "common/Text.h"

namespace SchedaLavoroLayout {

using namespace report;

namespace {

const QColor kAcciaio(0xB0, 0xC4, 0xDE);  // light steel blue
const QColor kLavanda(0xE6, 0xE6, 0xFA);  // lavender
const QColor kOro(0xFF, 0xD7, 0x00);      // gold

constexpr double kAltezzaTesto = 4.0;
constexpr double kAltezzaBarra = 5.8;
// The full-width span from 1 to 189 mm that bars, boxes and rows default to.
constexpr double kX = 1.0, kLarghezza = 188.0;  // bars and boxes across the page

const Qt::Alignment kSinistra = Qt::AlignLeft | Qt::AlignVCenter;
const Qt::Alignment kCentro = Qt::AlignHCenter | Qt::AlignVCenter;
const Qt::Alignment kDestra = Qt::AlignRight | Qt::AlignVCenter;

// A text object of the page, with its design text.
struct Testo {
  const char *name;
  double x, y, width;
  const char *design;
  double points = 8;
  Qt::Alignment alignment = kSinistra;
  // By default 8 pt, left and vertically centred, 4 mm high; the signature captions override the
  // height with 5 mm.
  double height = kAltezzaTesto;
};

// A title bar: a filled rectangle with its caption centred in 9 pt.
struct Barra {
  double x, y, width;
  const char *caption;
  // Bars are always kAltezzaBarra high; an empty caption draws the bar alone.
  QColor colour;
};

struct Riquadro {
  double y, height;
  // Left and width default to the full width, so {y, height} gives a full-width box and {209, 6,
  // 99, 90} a right-half one.
  double x = kX, width = kLarghezza;
};

struct Tratto {
  double x1, y1, x2, y2;
};

// Names of the objects that only draw (bars, boxes, lines, captions) are numbered in
// their order; they are never filled.
class Pagina {
public:
  // Holds a reference, so the Report must outlive the Pagina; both builders keep them in the same
  // scope.
  explicit Pagina(Report &report) : report_(report) {}

  void testi(std::initializer_list<Testo> testi) {
    for (const Testo &t : testi) {
      ReportObject object =
          TextObject(QString::fromLatin1(t.name), QRectF(t.x, t.y, t.width, t.height), QString::fromUtf8(t.design),
                     FontSpec::pt(QStringLiteral("Arial"), t.points), Qt::black, Qt::transparent, t.alignment);
      report_.objects.push_back(object);
    }
  }
  // Captions get numbered names from a counter shared by the whole page: the heading's two
  // captions take 1 and 2, and later captions continue from there.
  void didascalie(std::initializer_list<Testo> testi) {
    for (const Testo &t : testi) {
      Testo named = t;
      const QByteArray name = NomeNumerato("titDidascalia", ++didascalie_);
      // The pointer refers into `name`, which lives only for this iteration; testi converts it to
      // a QString before the iteration ends.
      named.name = name.constData();
      this->testi({named});
    }
  }
  void barre(std::initializer_list<Barra> barre) {
    for (const Barra &b : barre) {
      const QRectF box(b.x, b.y, b.width, kAltezzaBarra);
      // The counter advances even for a bar with no caption, so shpBarra and titBarra of one bar
      // share a number and a captionless bar leaves a gap in the titBarra numbers.
      ++barre_;
      report_.objects.push_back(RectangleObject(QString::fromLatin1(NomeNumerato("shpBarra", barre_)), box, b.colour,
                                                Qt::transparent));
      if (*b.caption == '\0') continue;
      report_.objects.push_back(TextObject(QString::fromLatin1(NomeNumerato("titBarra", barre_)), box,
                                           QString::fromUtf8(b.caption), FontSpec::pt(QStringLiteral("Arial"), 9),
                                           Qt::black, Qt::transparent, kCentro));
    }
  }
  // Numbered boxes; riquadro alone takes an explicit name and a fill, and it does not advance the
  // counter.
  void riquadri(std::initializer_list<Riquadro> riquadri) {
    for (const Riquadro &r : riquadri)
      riquadro(QString::fromLatin1(NomeNumerato("shpRiquadro", ++riquadri_)), QRectF(r.x, r.y, r.width, r.height));
  }
  void riquadro(const QString &name, const QRectF &box, const QColor &fill = Qt::transparent) {
    report_.objects.push_back(RectangleObject(name, box, fill));
  }
  void tratti(std::initializer_list<Tratto> tratti) {
    for (const Tratto &t : tratti)
      report_.objects.push_back(LineObject(QString::fromLatin1(NomeNumerato("linTratto", ++tratti_)),
                                           QPointF(t.x1, t.y1), QPointF(t.x2, t.y2)));
  }
  // Horizontal lines across the page width.
  void righe(std::initializer_list<double> ys) {
    // Each y becomes a rule from 1 to 189 mm, numbered with the other rules.
    for (double y : ys) tratti({{kX, y, kX + kLarghezza, y}});
  }

private:
  Report &report_;
  int didascalie_ = 0, barre_ = 0, riquadri_ = 0, tratti_ = 0;
};

// Both pages share this name, page size and margins.
Report Pagina_A4() {
  Report report;
  report.name = QStringLiteral("Scheda di Lavoro");
  report.page = {QPageSize::A4, QPageLayout::Portrait, QMarginsF(10, 10, 10, 10)};
  return report;
}

// From the top to the upper row of the box at 89 mm.
void Intestazione(Report &report, Pagina &p) {
  // The logo is pushed straight into the report with an empty image, outside Pagina's numbering.
  report.objects.push_back(
      PictureObject(QStringLiteral("imgLogo"), QRectF(1.0, 1.0, 79.0, 39.0), QImage(), Qt::AlignLeft | Qt::AlignTop));
  p.riquadro(QStringLiteral("shpNumFatt"), QRectF(83.0, 1.0, 106.0, 14.0), kAcciaio);
  p.riquadro(QStringLiteral("shpBanca"), QRectF(83.0, 18.0, 106.0, 22.0), kLavanda);
  // Each payment caption sits 4.5 mm above its value text (20.5 over 25, 30 over 34.5), which is
  // indented to x 91.
  p.didascalie({{"", 86.0, 20.5, 100.0, "Modalità di pagamento:"}, {"", 86.0, 30.0, 100.0, "Documento fiscale:"}});
  p.testi({
      {"txtNumScheda", 86.0, 3.5, 101.0, "Scheda di Lavoro n.", 9},
      {"txtData", 86.0, 9.0, 101.0, "Data emissione:", 9},
      {"txtPagamento", 91.0, 25.0, 96.0, "Pagamento", 9},
      {"txtFattura", 91.0, 34.5, 96.0, "Fattura", 9},
  });

  p.barre({{kX, 43.0, kLarghezza, "DATI CLIENTE", kAcciaio}, {kX, 64.0, kLarghezza, "DATI VEICOLO", kLavanda}});
  // Each box starts 0.2 mm under the bar above it (bar 43 + 5.8 = 48.8, box 49); the third box, 89
  // to 101 mm, has no bar.
  p.riquadri({{49.0, 12.0}, {70.0, 17.0}, {89.0, 12.0}});
  // The rule at 55 halves the customer box, 76 and 81.5 split the vehicle box into three bands,
  // and 95 splits the box at 89.
  p.righe({55.0, 76.0, 81.5, 95.0});
  p.tratti({{116.5, 49.0, 116.5, 61.0}, {92.5, 70.0, 92.5, 87.0}, {158.0, 81.5, 158.0, 87.0},
            {59.0, 89.0, 59.0, 95.0}, {121.0, 89.0, 121.0, 95.0}});
  p.testi({
      {"txtCliente", 2.0, 50.0, 113.0, "Cognome e nome:"},
      {"txtCodFisc", 118.5, 50.0, 69.0, "Codice Fiscale:"},
      {"txtIndirizzoRes", 2.0, 56.0, 113.0, "Indirizzo:"},
      {"txtRecapito", 118.5, 56.0, 69.0, "Recapito:"},
      {"txtVeicolo", 2.0, 71.0, 89.0, "Tipo:"},
      {"txtMarca", 94.5, 71.0, 93.0, "Marca e modello:"},
      {"txtColore", 2.0, 77.0, 89.0, "Telaio:"},
      {"txtImmatricolazione", 94.5, 77.0, 93.0, "Data immatricolazione:"},
      {"txtAlimentazione", 2.0, 82.4, 89.0, "Alimentazione:"},
      {"txtTarga", 94.5, 82.4, 62.0, "Targa:"},
      {"txtGaranzia", 160.0, 82.4, 27.5, "Garanzia:"},
      {"txtCarburante", 2.0, 90.0, 55.0, "Livello carburante:"},
      {"txtKm", 61.0, 90.0, 58.0, "Km percorsi:"},
      {"txtTagliando", 123.0, 90.0, 64.5, "Scadenza tagliando:"},
  });
}

// Both uses place the signature rules 16 mm below the captions (225 to 241, 229 to 245); the rules
// run 78 mm, from x 2 and from x 100.
void Firme(Pagina &p, double yDidascalie, double yLinee) {
  p.didascalie({{"", 2.0, yDidascalie, 89.0, "FIRMA DEL MECCANICO ESECUTORE", 9, kSinistra, 5.0},
                {"", 100.0, yDidascalie, 89.0, "FIRMA DEL CLIENTE PER ACCETTAZIONE", 9, kSinistra, 5.0}});
  p.tratti({{2.0, yLinee, 80.0, yLinee}, {100.0, yLinee, 178.0, yLinee}});
}

// From the notes at 250 mm to the footer.
void Chiusura(Pagina &p) {
  p.barre({{kX, 250.0, kLarghezza, "ANNOTAZIONI", kAcciaio}});
  // The notes box runs from 256 to 262 mm under the bar at 250, and the privacy line follows at
  // 264.
  p.riquadri({{256.0, 6.0}});
  p.testi({{"txtAnnotazioni", 2.0, 257.0, 185.9, "Annotazioni"}});
  p.didascalie({{"", kX, 264.0, kLarghezza,
                 "I dati personali del Cliente saranno trattati nel rispetto della normativa sulla privacy "
                 "esclusivamente per l'erogazione del servizio e non saranno forniti a terzi o utilizzati per "
                 "l'invio di pubblicità.",
                 6, kCentro}});
  // A gold bar with no caption, so only its rectangle is added; the footer text at 271 lies on it.
  p.barre({{kX, 270.0, kLarghezza, "", kOro}});
  p.testi({{"txtCalce", 2.0, 271.0, 185.8, "Stampa eseguita in data", 8, kCentro}});
}

}  // namespace

Report Documento() {
  Report report = Pagina_A4();
  Pagina p(report);
  Intestazione(report, p);
  // Fills the lower band of the box at 89 mm (95 to 101), across the full width.
  p.testi({{"txtOlio", 2.0, 96.0, 185.4, "Livelli olio:"}});

  // From 125 the bars come every 15 mm, each with a 6 mm box 6 mm below it (125 and 131, 140 and
  // 146, ...); the last two are half-width, side by side.
  p.barre({
      {kX, 104.0, kLarghezza, "ACCETTAZIONE E RICONSEGNA", kAcciaio},
      {kX, 125.0, kLarghezza, "ANOMALIE SEGNALATE DAL CLIENTE", kLavanda},
      {kX, 140.0, kLarghezza, "CONTROLLI EFFETTUATI", kAcciaio},
      {kX, 155.0, kLarghezza, "LAVORI ESEGUITI", kLavanda},
      {kX, 170.0, kLarghezza, "RICAMBI E MATERIALI UTILIZZATI", kAcciaio},
      {kX, 185.0, kLarghezza, "RACCOMANDAZIONI PER IL CLIENTE", kLavanda},
      {kX, 203.0, 90.0, "STATO DEI LAVORI", kOro},
      {99.0, 203.0, 90.0, "VEICOLO RICONSEGNATO AL CLIENTE", kOro},
  });
  p.riquadri({{110.0, 12.0}, {131.0, 6.0}, {146.0, 6.0}, {161.0, 6.0}, {176.0, 6.0}, {191.0, 6.0},
              {209.0, 6.0, kX, 90.0}, {209.0, 6.0, 99.0, 90.0}});
  // The rule at 116.4 and the rules at x 64 and 108 divide the 110 to 122 box into two rows of
  // three cells.
  p.righe({116.4});
  p.tratti({{64.0, 110.0, 64.0, 122.0}, {108.0, 110.0, 108.0, 122.0}});
  p.testi({
      {"txtDataAccetta", 2.0, 111.0, 61.0, "Data accettazione:"},
      {"txtOraAccetta", 66.0, 111.0, 41.0, "Ora accettazione:"},
      {"txtLuogo", 110.0, 111.0, 77.5, "Luogo intervento:"},
      {"txtDataRiconsegna", 2.0, 117.4, 61.0, "Data riconsegna:"},
      {"txtOraRiconsegna", 66.0, 117.4, 41.0, "Ora accettazione:"},
      {"txtMeccanico", 110.0, 117.4, 77.5, "Meccanico esecutore:"},
      {"txtAnomalie", 2.0, 132.0, 185.9, "Anomalie"},
      {"txtControlli", 2.0, 147.0, 185.9, "Controlli"},
      {"txtLavori", 2.0, 162.0, 185.9, "Lavori"},
      {"txtRicambi", 2.0, 177.0, 185.9, "Ricambi"},
      {"txtRaccomandazioni", 2.0, 192.0, 185.9, "Raccomandazioni"},
      {"txtStato", 2.0, 210.0, 87.9, "Stato", 8, kCentro},
      {"txtRiconsegnato", 100.0, 210.0, 87.9, "Riconsegnato", 8, kCentro},
  });
  Firme(p, 225.0, 241.0);
  Chiusura(p);
  return report;
}

Report Dettagliato() {
  Report report = Pagina_A4();
  Pagina p(report);
  Intestazione(report, p);
  // Here the lower band of the box at 89 mm is split at x 90 and 139 into oil level, acceptance
  // date and return date.
  p.tratti({{90.0, 95.0, 90.0, 101.0}, {139.0, 95.0, 139.0, 101.0}});
  p.testi({
      {"txtOlio", 2.0, 96.0, 86.8, "Livelli olio:"},
      {"txtDataAccetta", 91.0, 96.0, 46.5, "Data accettazione:"},
      {"txtDataRiconsegna", 140.0, 96.0, 47.5, "Data riconsegna:"},
  });

  p.barre({{kX, 104.0, kLarghezza, "PRODOTTI E SERVIZI FORNITI", kAcciaio}});
  // The goods box runs from 110 to 218 mm; the rule at 116.4 separates the column captions from
  // the rows.
  p.riquadri({{110.0, 108.0}});
  p.righe({116.4});
  struct Colonna {
    const char *prefix, *caption;
    double x, width;
    Qt::Alignment alignment;
  };
  const Colonna colonne[] = {
      {"txtQuant", "Quantità", 2.0, 16.0, kCentro},
      {"txtCodice", "Codice articolo", 20.2, 39.0, kSinistra},
      {"txtDescrizione", "Descrizione", 61.8, 92.4, kSinistra},
      {"txtPrezzo", "Prezzo un.", 156.6, 18.0, kDestra},
      {"txtPercSconto", "% Sc.", 177.0, 11.0, kCentro},
  };
  // Each column rule sits just left of the next column's x and runs the full height of the box.
  for (double x : {19.2, 60.6, 155.4, 176.0}) p.tratti({{x, 110.0, x, 218.0}});
  for (const Colonna &c : colonne) {
    // The column captions continue the page's caption numbering after the heading's two.
    p.didascalie({{"", c.x, 111.0, c.width, c.caption, 8, kCentro}});
    for (int riga = 1; riga <= kRighe; ++riga) {
      // Row 1 sits just under the caption rule; from row 2 the rows are 5 mm apart: row 2 at 122,
      // row 3 at 127.
      const double y = riga == 1 ? 117.4 : 122.0 + 5.0 * (riga - 2);
      // The QByteArray keeps the name alive while testi converts it; the cells have no design
      // text.
      const QByteArray name = NomeNumerato(c.prefix, riga);
      p.testi({{name.constData(), c.x, y, c.width, "", 8, c.alignment}});
    }
  }
  p.didascalie({{"", 2.0, 220.0, 186.0,
                 "Il calcolo degli importi totali sarà effettuato importando la presente Scheda di Lavoro in una "
                 "fattura.",
                 7}});
  // The signatures here sit 4 mm lower than on the summary page, below the note on totals at 220
  // mm.
  Firme(p, 229.0, 245.0);
  Chiusura(p);
  return report;
}

}  // namespace SchedaLavoroLayout
