/*
 * Draws the year's monthly invoice income as a pie chart or a stacked-bar chart with drawn depth,
 * and prints it. TfrmStatistiche first shows a year panel. btnApriClick loads the twelve monthly
 * sums from the invoice archive through CaricaIncassiMensili and rounds them to whole euros. It
 * stores them in punti_ and in the mem labels. disegna then rebuilds the chart's one series from
 * punti_ for the current tipo_. GraficoIncassi, the chart view, paints the pie's rim behind the
 * chart, each bar's top and side faces and value in front of it, and its own legend and foot.
 * Closing the form returns to the main menu.
 */
#include "einvoice/TfrmStatistiche.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QFrame>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QStackedBarSeries>
#include <QValueAxis>

#include "common/Archive.h"
#include "common/Clock.h"
#include "common/FatturaRecord.h"
#include "common/Numbers.h"
#include "common/ProgramFolder.h"
#include "common/Text.h"
#include "dialogs/InfoDialogs.h"
#include "einvoice/GuidaFattureXML.h"
#include "einvoice/IncassiMensili.h"
#include "einvoice/TfrmExpFattureXML.h"
#include "report/Output.h"
#include "ui/FieldTable.h"
#include "ui/Layout.h"
#include "ui/MenuPrincipale.h"
#include "ui/Pictures.h"
#include "ui/Services.h"

const QString TfrmStatistiche::kTitoloGrafico = QStringLiteral("Grafici statistici fatturato");
// The foot printed under the chart, true because every value is rounded before it is shown.
const QString TfrmStatistiche::kPiede = QStringLiteral("Tutti gli importi sono arrotondati all'euro");
// The title at the left of the drawn legend.
const QString TfrmStatistiche::kLegenda = QStringLiteral("Incassi mensili:");

namespace {

// The one series is given this name whether it is the pie or the bars.
const QString kSerie = QStringLiteral("Series1");

// The twelve points in month order: label, colour (alpha, red, green, blue) and the
// hidden label of the month's value. September's near white shows on the white chart by
// its darker outline (Contorno).
struct Mese {
  const char *etichetta;
  // ARGB, turned into a colour by QColor::fromRgba in btnApriClick.
  QRgb colore;
  const char *memo;
};
// Indexed by month 0–11, the same order as incassi.somme and mem.
const Mese kMesi[12] = {
    {"Gennaio", 0xFFFF0000, "memGennaio"},   {"Febbraio", 0xFF0000FF, "memFebbraio"},
    {"Marzo", 0xFFFFE4C4, "memMarzo"},       {"Aprile", 0xFFFF00FF, "memAprile"},
    {"Maggio", 0xFFC0DCC0, "memMaggio"},     {"Giugno", 0xFFFFFF00, "memGiugno"},
    {"Luglio", 0xFF00FF00, "memLuglio"},     {"Agosto", 0xFFC0C0C0, "memAgosto"},
    {"Settembre", 0xFFF0FBFF, "memSettembre"}, {"Ottobre", 0xFF87CEEB, "memOttobre"},
    {"Novembre", 0xFF800000, "memNovembre"}, {"Dicembre", 0xFF008000, "memDicembre"},
};

constexpr double kProfondita = 12;  // the depth of bars and slices, in pixels
// Bar width as a share of each month's slot. drawForeground uses it to find the bar's left and
// right edges.
constexpr double kLarghezzaBarre = 0.6;
// The foot and legend strips sit at the bottom of the chart, kept clear by its bottom margin. The
// legend title takes 130 pixels and each legend row 20.
constexpr int kPiedeAltezza = 28, kLegendaAltezza = 40, kRigaLegenda = 20, kTitoloLegenda = 130;  // pixels
// A slice's label stands at the end of an arm this long (a share of the pie's radius), clear
// of the rim drawn under the pie.
constexpr double kBraccioEtichetta = 0.35;

}  // namespace

// Darkens the colour by a factor of 1.7, in QColor::darker's terms. Used for slice and bar
// borders, the outline of the bar faces and the legend squares.
QColor GraficoIncassi::Contorno(const QColor &colore) { return colore.darker(170); }

// --- GraficoIncassi ---------------------------------------------------------------------

GraficoIncassi::GraficoIncassi(QWidget *parent) : QChartView(new QChart, parent) {
  setRenderHint(QPainter::Antialiasing);
  chart()->setBackgroundVisible(false);  // the view paints the background and the depth
  // A bottom margin of 28 + 40 = 68 pixels keeps the plot clear of the foot and legend painted by
  // the view.
  chart()->setMargins(QMargins(10, 10, 10, kPiedeAltezza + kLegendaAltezza));
  chart()->legend()->hide();  // the view draws the legend, with its title
}

// The background is painted under the chart's items, so the rim copies drawn here show only where
// they reach below the pie.
void GraficoIncassi::drawBackground(QPainter *painter, const QRectF &rect) {
  painter->fillRect(rect, Qt::white);
  const auto serie = chart()->series();
  // Only a pie gets a rim; bars get their depth in drawForeground.
  auto *torta = serie.isEmpty() ? nullptr : qobject_cast<QPieSeries *>(serie.first());
  if (!torta) return;
  // The pie's rim: each slice drawn again, darker, a little lower, behind the pie.
  const QRectF area = chart()->plotArea();
  // The radius is computed as pieSize times half the plot area's shorter side. For example, 0.6 ×
  // 400 / 2 = 120 pixels.
  const double raggio = torta->pieSize() * std::min(area.width(), area.height()) / 2;
  // The series' position values are fractions of the plot area, measured from its top-left corner.
  const QPointF centro(area.left() + torta->horizontalPosition() * area.width(),
                       area.top() + torta->verticalPosition() * area.height());
  const QRectF disco(centro.x() - raggio, centro.y() - raggio, 2 * raggio, 2 * raggio);
  painter->save();
  painter->setPen(Qt::NoPen);
  // Twelve copies, from 12 pixels down to 1. The farthest is drawn first and each nearer one over
  // it, forming a solid rim.
  for (double y = kProfondita; y > 0; y -= 1)
    for (QPieSlice *fetta : torta->slices()) {
      painter->setBrush(fetta->color().darker(140));
      // Slice angles count clockwise from 12 o'clock, while drawPie counts sixteenths of a degree
      // counter-clockwise from 3 o'clock. Hence the 90 − start and the negative span, both times
      // 16. For example, a slice starting at 30° and spanning 60° is drawn from 960 with a span of
      // −960.
      painter->drawPie(disco.translated(0, y), int((90 - fetta->startAngle()) * 16), int(-fetta->angleSpan() * 16));
    }
  painter->restore();
}

// Entries come from the first series only. A pie gives its slice labels and colours; bars give
// their set labels and colours; no series gives an empty list.
std::vector<std::pair<QString, QColor>> GraficoIncassi::vociLegenda() const {
  std::vector<std::pair<QString, QColor>> voci;
  const auto serie = chart()->series();
  if (serie.isEmpty()) return voci;
  if (auto *torta = qobject_cast<QPieSeries *>(serie.first()))
    for (QPieSlice *fetta : torta->slices()) voci.emplace_back(fetta->label(), fetta->color());
  if (auto *barre = qobject_cast<QStackedBarSeries *>(serie.first()))
    for (QBarSet *insieme : barre->barSets()) voci.emplace_back(insieme->label(), insieme->color());
  return voci;
}

// The base foreground is drawn first, then the bar faces, the legend and the foot go over the
// chart.
void GraficoIncassi::drawForeground(QPainter *painter, const QRectF &rect) {
  QChartView::drawForeground(painter, rect);
  painter->save();
  painter->setFont(designFont("Verdana", 10, true));
  const auto serie = chart()->series();
  if (auto *barre = serie.isEmpty() ? nullptr : qobject_cast<QStackedBarSeries *>(serie.first())) {
    // Each bar's top and side faces, then its value above it.
    const QPointF fondo(kProfondita, -kProfondita);
    const auto insiemi = barre->barSets();
    for (int i = 0; i < insiemi.size(); ++i) {
      // Set i holds its month's value in column i only, so at(i) is that bar's height.
      const double valore = insiemi[i]->at(i);
      // alto is the bar's top-left corner and basso its bottom-right corner, both in view pixels.
      const QPointF alto = chart()->mapToPosition(QPointF(i - kLarghezzaBarre / 2, valore), barre);
      const QPointF basso = chart()->mapToPosition(QPointF(i + kLarghezzaBarre / 2, 0), barre);
      const QPointF altoDestra(basso.x(), alto.y());
      const QColor colore = insiemi[i]->color();
      painter->setPen(QPen(Contorno(colore), 0.5));
      painter->setBrush(colore.lighter(115));
      // The top face: the bar's front top edge joined to the same edge moved by fondo, in a
      // lighter shade.
      painter->drawPolygon(QPolygonF{alto, alto + fondo, altoDestra + fondo, altoDestra});
      painter->setBrush(colore.darker(130));
      // The right face, darker, from the top-right corner down to the base.
      painter->drawPolygon(QPolygonF{altoDestra, altoDestra + fondo, basso + fondo, basso});
      painter->setPen(Qt::black);
      // The value is centred in a box 40 pixels wider than the bar, above the top face.
      painter->drawText(QRectF(alto.x() - 20, alto.y() - kProfondita - 20, basso.x() - alto.x() + 40, 18),
                        Qt::AlignHCenter | Qt::AlignBottom, FormatNumber(valore));
    }
  }
  // The legend at the bottom: its title, then a coloured square and the name of each
  // point, in rows; below it the foot.
  const QRectF grafico = chart()->geometry();
  // The legend strip lies 40 pixels tall, directly above the 28-pixel foot at the bottom of the
  // chart.
  const QRectF legenda(grafico.left() + 10, grafico.bottom() - kPiedeAltezza - kLegendaAltezza, grafico.width() - 20,
                       kLegendaAltezza);
  painter->setPen(Qt::black);
  painter->drawText(QRectF(legenda.left(), legenda.top(), kTitoloLegenda, kRigaLegenda),
                    Qt::AlignLeft | Qt::AlignVCenter, TfrmStatistiche::kLegenda);
  painter->setFont(designFont("Verdana", 8));
  const QFontMetricsF metriche(painter->font());
  // Entries start right of the title and wrap to a new 20-pixel row when the next one would pass
  // the strip's right edge.
  QPointF punto(legenda.left() + kTitoloLegenda, legenda.top());
  for (const auto &[etichetta, colore] : vociLegenda()) {
    // Each entry takes 14 pixels for the square and its gap, the text's width, and 14 trailing
    // pixels. A label 50 pixels wide takes 78.
    const double larghezza = 14 + metriche.horizontalAdvance(etichetta) + 14;
    if (punto.x() + larghezza > legenda.right()) punto = QPointF(legenda.left() + kTitoloLegenda, punto.y() + kRigaLegenda);
    painter->setPen(Contorno(colore));
    painter->setBrush(colore);
    // An 8-pixel square, centred on the row: 10 − 4 = 6 pixels from the row's top.
    painter->drawRect(QRectF(punto.x(), punto.y() + kRigaLegenda / 2 - 4, 8, 8));
    painter->setPen(Qt::black);
    painter->drawText(QRectF(punto.x() + 12, punto.y(), larghezza, kRigaLegenda), Qt::AlignLeft | Qt::AlignVCenter,
                      etichetta);
    punto.rx() += larghezza;
  }
  painter->setFont(designFont("Verdana", 10, true));
  // The foot spans the chart's full width in the bottom 28 pixels.
  painter->drawText(QRectF(grafico.left(), grafico.bottom() - kPiedeAltezza, grafico.width(), kPiedeAltezza),
                    Qt::AlignCenter, TfrmStatistiche::kPiede);
  painter->restore();
}

// --- TfrmStatistiche --------------------------------------------------------------------

TfrmStatistiche::TfrmStatistiche(QWidget *owner) : Form(owner) {
  setCaption(QStringLiteral(" Velmora - Grafici statistici fatturato"));
  setClientSize(1000, 700, false);
  setPlacement(Placement::Maximised);
  setGradient(QColor(0xFF427AA8), Qt::white);

  // The year panel, a white 400 × 220 box near the middle of the 1000 × 700 client area.
  panAvvio = place(new QFrame(this), "panAvvio", {300, 220, 400, 220});
  panAvvio->setStyleSheet("QFrame#panAvvio { background: white; border-radius: 6px; }");
  lblIstruzioni = placeText(panAvvio, "lblIstruzioni", "Indicare l'anno solare e premere Apri.", {20, 20, 360, 24}, 11);
  txtAnno = place(new Edit(panAvvio), "txtAnno", {20, 60, 120, 36});
  txtAnno->setFont(designFont("Verdana", 14, true));
  btnApri = place(new Button("Apri", panAvvio), "btnApri", {160, 60, 120, 36});
  const QSize angolo(44, 44);
  imgGuida = place(new PictureButton(panAvvio, Pictures::emblem("?", Pictures::kBlue, angolo)), "imgGuida",
                   QRect(QPoint(20, 156), angolo));
  imgEsci = place(new PictureButton(panAvvio, Pictures::emblem(QString::fromUtf8("✕"), QColor("crimson"), angolo)),
                  "imgEsci", QRect(QPoint(336, 156), angolo));

  // The chart panel fills the client area except for a 10-pixel border. FormShow hides it until a
  // year is opened.
  panContainer = place(new QFrame(this), "panContainer", {10, 10, 980, 680});
  panContainer->setStyleSheet("QFrame#panContainer { background: white; }");
  // Empty until btnApriClick names the year.
  lblTitolo = placeText(panContainer, "lblTitolo", "", {20, 10, 940, 28}, 14, true);
  lblRigo01 = placeText(panContainer, "lblRigo01",
                    "Il presente grafico statistico mostra gli incassi al lordo dell'IVA relativi a ciascun mese "
                    "dell'anno in base alle fatture emesse.",
                    {20, 40, 940, 20});
  lblRigo02 = placeText(panContainer, "lblRigo02",
                    "Servirsi dei pulsanti in calce per visualizzare il tipo di grafico desiderato e per mandarlo in "
                    "stampa.",
                    {20, 60, 940, 20});
  // The chart view lies between the two description lines and the button row.
  ChartStats = place(new GraficoIncassi(panContainer), "ChartStats", {20, 86, 940, 500});
  QChart *grafico = ChartStats->chart();
  grafico->setTitle(kTitoloGrafico);
  grafico->setTitleFont(designFont("Verdana", 14, true));
  grafico->legend()->setFont(designFont("Verdana", 9));

  // The buttons sit in one row at y 596, with a width given for each caption.
  const auto pulsante = [this](const char *name, const char *caption, int x, int w) {
    auto *button = place(new Button(QString::fromUtf8(caption), panContainer), name, {x, 596, w, 34});
    button->setFont(designFont("Verdana", 10));
    return button;
  };
  btnTorta = pulsante("btnTorta", "Visualizza grafico a torta", 20, 230);
  btnBarre = pulsante("btnBarre", "Visualizza grafico a barre", 260, 230);
  btnStampa = pulsante("btnStampa", "Stampa grafico", 500, 170);
  btnEsci = pulsante("btnEsci", "Esci", 680, 110);
  cmdGuida = place(new PictureButton(panContainer, Pictures::emblem("?", Pictures::kBlue, {34, 34})), "cmdGuida",
                   {926, 596, 34, 34});
  panInfo = placeLabel(panContainer, "panInfo", QStringLiteral("Grafico statistico delle vendite annuali."),
                       {20, 640, 940, 28}, designFont("Verdana", 10));
  // panInfo shows the hints set below while the pointer is over their controls.
  setHintLine(panInfo);
  setHint(btnBarre, QStringLiteral(
                        "Visualizza le statistiche degli incassi sotto forma di grafico a barre tridimensionali."));
  setHint(btnTorta, QStringLiteral(
                        "Visualizza le statistiche degli incassi sotto forma di grafico a torta tridimensionale."));
  setHint(btnStampa, QStringLiteral("Stampa il grafico corrente."));
  setHint(btnEsci, QStringLiteral("Esci da questo ambiente di lavoro."));
  setHint(cmdGuida, QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
  setHint(ChartStats, QString(""));  // a view keeps the last hint unless it has its own, empty one

  lblFile = stateLabel(this, "lblFile");
  // One state label per month, named from kMesi's memo names. The same m indexes kMesi, so mem
  // must not outgrow its twelve entries.
  for (std::size_t m = 0; m < mem.size(); ++m) mem[m] = stateLabel(this, kMesi[m].memo);

  // At most four characters, digits only; focus then passes to Apri.
  configureFieldRules({{.field = txtAnno, .capacity = 4, .filter = KeyFilter::Cifre, .successor = btnApri}});
  connect(btnApri, &QAbstractButton::clicked, this, &TfrmStatistiche::btnApriClick);
  connect(btnBarre, &QAbstractButton::clicked, this, &TfrmStatistiche::btnBarreClick);
  connect(btnTorta, &QAbstractButton::clicked, this, &TfrmStatistiche::btnTortaClick);
  connect(btnStampa, &QAbstractButton::clicked, this, &TfrmStatistiche::btnStampaClick);
  // The two exits share the close, and the two question marks share one help handler.
  for (QAbstractButton *esci : std::initializer_list<QAbstractButton *>{btnEsci, imgEsci})
    connect(esci, &QAbstractButton::clicked, this, &QWidget::close);
  for (QAbstractButton *guida : std::initializer_list<QAbstractButton *>{imgGuida, cmdGuida})
    connect(guida, &QAbstractButton::clicked, this, &TfrmStatistiche::imgGuidaClick);
}

// The first series, or null when there is none. disegna leaves at most one series.
QAbstractSeries *TfrmStatistiche::Series1() const {
  const auto serie = ChartStats->chart()->series();
  return serie.isEmpty() ? nullptr : serie.first();
}

// The points are cleared and the chart redrawn, so a reopened form shows no chart from an earlier
// year. The year panel is shown first.
void TfrmStatistiche::FormShow() {
  txtAnno->setText(Clock::today().toString(QStringLiteral("yyyy")));
  punti_.clear();
  disegna();
  panContainer->hide();
  panAvvio->show();
  txtAnno->setFocus();
}

// Closing goes back to the main menu, not to the invoice menu.
void TfrmStatistiche::FormClose() { TornaAlMenuPrincipale(); }

void TfrmStatistiche::btnApriClick() {
  commitFocusedField();
  // Only the length is checked; the field's filter already accepts digits alone.
  if (txtAnno->text().size() != 4) {
    msg::warning(QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
    txtAnno->setFocus();
    return;
  }
  const QString anno = Trim(txtAnno->text());
  // One invoice archive in the program folder serves every year; the year selects invoices within
  // it.
  lblFile->setText(ProgramFolder::file(QString::fromLatin1(ArchivioFatture)));
  lblTitolo->setText("Rappresentazione grafica delle fatture emesse nell'anno " + anno + ".");
  // The month labels are reset to 0 before loading, so a failed load leaves them at zero.
  for (QLabel *m : mem) m->setText(QStringLiteral("0"));

  // The path is trimmed before it names the archive.
  const IncassiMensili incassi = CaricaIncassiMensili(ArchiveType::Of<TFattura>(Trim(lblFile->text())), anno);
  if (!incassi.ok) {  // no chart rather than a chart of part of the archive
    msg::plain(ArchiveFailureMessage);
    return;
  }
  punti_.clear();
  for (std::size_t m = 0; m < mem.size(); ++m) {
    // The sums are rounded to whole euros before both the labels and the chart use them, as the
    // foot states.
    const double valore = EuroInteri(incassi.somme[m]);
    mem[m]->setText(FormatNumber(valore));
    // Point m takes month m's name and colour.
    punti_.push_back({valore, QString::fromLatin1(kMesi[m].etichetta), QColor::fromRgba(kMesi[m].colore)});
  }
  disegna();
  panAvvio->hide();
  panContainer->show();
  const int illeggibili = incassi.importiIlleggibili + incassi.dateIlleggibili;
  // The warning comes after the chart is on screen.
  if (illeggibili > 0) msg::warning(TfrmExpFattureXML::kDateNonValide.arg(illeggibili));
}

void TfrmStatistiche::btnBarreClick() {
  // Redraws only when the type changes.
  if (tipo_ == Tipo::Barre) return;
  tipo_ = Tipo::Barre;
  disegna();
}

void TfrmStatistiche::btnTortaClick() {
  // Redraws only when the type changes.
  if (tipo_ == Tipo::Torta) return;
  tipo_ = Tipo::Torta;
  disegna();
}

// Rebuilds the one series from punti_ for tipo_. With punti_ empty, the chart is left with no
// slices or bars.
void TfrmStatistiche::disegna() {
  QChart *grafico = ChartStats->chart();
  grafico->removeAllSeries();
  // The axes stay with the chart, shown for the bars only.
  if (grafico->axes().isEmpty()) {
    auto *mesi = new QBarCategoryAxis;
    mesi->setLabelsFont(designFont("Verdana", 10));  // small enough for "Settembre" under its bar
    grafico->addAxis(mesi, Qt::AlignBottom);
    auto *valori = new QValueAxis;
    // Axis labels as whole numbers.
    valori->setLabelFormat(QStringLiteral("%.0f"));
    grafico->addAxis(valori, Qt::AlignLeft);
  }
  // The casts rely on the two axes added above being the chart's only horizontal and vertical
  // ones.
  auto *categorie = static_cast<QBarCategoryAxis *>(grafico->axes(Qt::Horizontal).first());
  auto *valori = static_cast<QValueAxis *>(grafico->axes(Qt::Vertical).first());
  categorie->setVisible(tipo_ == Tipo::Barre);
  valori->setVisible(tipo_ == Tipo::Barre);
  if (tipo_ == Tipo::Torta) {
    auto *torta = new QPieSeries;
    for (const Punto &p : punti_) {
      // Each slice label carries its value, for example "Marzo: " followed by the formatted sum.
      // The legend shows the same text.
      QPieSlice *fetta = torta->append(p.etichetta + ": " + FormatNumber(p.valore), p.valore);
      fetta->setColor(p.colore);
      fetta->setBorderColor(GraficoIncassi::Contorno(p.colore));
      // A month with zero income has a slice of no size, so its label is hidden.
      fetta->setLabelVisible(p.valore != 0);
      // Short label arms, in line with kBraccioEtichetta's note.
      fetta->setLabelArmLengthFactor(kBraccioEtichetta);
    }
    // The pie takes 60% of the plot area's shorter side, the figure drawBackground reads for the
    // rim.
    torta->setPieSize(0.6);
    torta->setName(kSerie);
    grafico->addSeries(torta);
    return;
  }
  // One set per month, holding its value in its own column only, so that each bar has
  // its month's colour and the legend its month's name.
  auto *barre = new QStackedBarSeries;
  QStringList mesi;
  double massimo = 0;
  for (std::size_t i = 0; i < punti_.size(); ++i) {
    auto *insieme = new QBarSet(punti_[i].etichetta);
    insieme->setColor(punti_[i].colore);
    insieme->setBorderColor(GraficoIncassi::Contorno(punti_[i].colore));
    // Set i is zero except in column i. For March (i = 2) the values are 0, 0, v, 0, …, 0, so
    // stacking leaves only March's colour in March's column.
    for (std::size_t j = 0; j < punti_.size(); ++j) *insieme << (i == j ? punti_[i].valore : 0);
    barre->append(insieme);
    mesi << punti_[i].etichetta;
    massimo = std::max(massimo, punti_[i].valore);
  }
  barre->setBarWidth(kLarghezzaBarre);
  barre->setName(kSerie);
  grafico->addSeries(barre);
  categorie->setCategories(mesi);
  // The top of the axis is 15% above the highest month, leaving room for the values drawn over the
  // bars. When every month is 0, the range is 0 to 1.
  valori->setRange(0, massimo > 0 ? massimo * 1.15 : 1);
  // The series is attached to the axes after it is added to the chart.
  barre->attachAxis(categorie);
  barre->attachAxis(valori);
}

void TfrmStatistiche::btnStampaClick() {
  // Nothing is printed unless the print is confirmed.
  if (!msg::confirm(QStringLiteral("Si vuole stampare il presente grafico statistico?"))) return;
  const std::optional<QString> risposta =
      InputQuery(QStringLiteral("Numero copie da stampare"), QStringLiteral("Copie:"), QStringLiteral("1"));
  // Cancelling the copies question stops the print.
  if (!risposta) return;
  // An answer that is not made of digits alone (a blank included) is one copy.
  int copie = 1;
  // For example, "3" prints 3 copies, while "3a", a blank or "0" prints 1.
  if (!Trim(*risposta).isEmpty() && SoloCifre(*risposta)) copie = std::max(risposta->toInt(), 1);  // 0 when too large
  // A4 landscape with 10-millimetre margins.
  const QPageLayout pagina(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                           QPageLayout::Millimeter);
  // The chart view renders itself into the printable area, so the print shows the chart type
  // currently displayed.
  report::printDrawing(this, kTitoloGrafico, pagina, copie,
                       [this](QPainter &painter, const QRectF &area) { ChartStats->render(&painter, area); });
}

// The help dialog, shown modally over the form, with the charts' title and text.
void TfrmStatistiche::imgGuidaClick() {
  TfrmGuida guida(this);
  guida.lblTitolo->setText(GuidaFattureXML::kTitoloStatistiche);
  guida.txtGuida->setPlainText(GuidaFattureXML::Statistiche());
  showModal(guida);
}
