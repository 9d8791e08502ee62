#pragma once
// The turnover charts: the user names a calendar year and "Apri" draws the invoiced
// takings of each of its twelve months, rounded to the whole euro, as three-dimensional
// bars or as a pie (the kind last chosen stays for the whole run), and prints the chart
// landscape, as many times as the copies asked. Shown by the invoice menu; closing it
// shows the main menu.
#include <QChartView>
#include <array>
#include <vector>

#include "ui/Controls.h"
#include "ui/Edit.h"
#include "ui/Form.h"

class QAbstractSeries;

// The chart: Qt Charts draws the bars or the pie, the legend and the title; this view
// adds the depth of the bars and slices, the bars' values, the legend's title and the foot.
class GraficoIncassi : public QChartView {
  Q_OBJECT
public:
  explicit GraficoIncassi(QWidget *parent);
  // The outline of a bar, a slice and a legend square: the point's colour darkened, so that
  // a pale colour still stands out on the white chart.
  static QColor Contorno(const QColor &colore);

protected:
  void drawBackground(QPainter *painter, const QRectF &rect) override;
  void drawForeground(QPainter *painter, const QRectF &rect) override;

private:
  // The legend's entries: each point's name and colour.
  std::vector<std::pair<QString, QColor>> vociLegenda() const;
};

class TfrmStatistiche : public Form {
  Q_OBJECT
public:
  explicit TfrmStatistiche(QWidget *owner = nullptr);

  enum class Tipo { Barre, Torta };
  // A point of the series: its value, its label and its colour.
  struct Punto {
    double valore;
    QString etichetta;
    QColor colore;
  };

  // The year panel.
  QFrame *panAvvio;
  QLabel *lblIstruzioni;
  Edit *txtAnno;
  Button *btnApri;
  PictureButton *imgGuida, *imgEsci;
  // The chart panel.
  QFrame *panContainer;
  GraficoIncassi *ChartStats;
  QLabel *lblTitolo, *lblRigo01, *lblRigo02, *panInfo;
  Button *btnTorta, *btnBarre, *btnStampa, *btnEsci;
  PictureButton *cmdGuida;
  // State: the archive read, and the twelve monthly values as text.
  QLabel *lblFile;
  std::array<QLabel *, 12> mem;  // memGennaio ... memDicembre

  // The chart's one series, named "Series1", and what it shows.
  QAbstractSeries *Series1() const;
  Tipo tipo() const { return tipo_; }
  const std::vector<Punto> &punti() const { return punti_; }

  // The year of four digits, then the twelve sums (IncassiMensili.h) into mem and
  // punti(), drawn; an archive that cannot be read draws nothing. Dates and totals that
  // cannot be read are told after, in one warning.
  void btnApriClick();
  void btnBarreClick();
  void btnTortaClick();
  // After a confirmation and the copies asked (anything but digits is one): A4 landscape,
  // the view rendered once for each copy.
  void btnStampaClick();
  void imgGuidaClick();

  static const QString kTitoloGrafico, kPiede, kLegenda;

protected:
  // The year panel with the current year and an empty series.
  void FormShow() override;
  void FormClose() override;

private:
  // The series rebuilt of the kind in force from the points: bars are a QStackedBarSeries
  // of one set per month (so each bar has its colour), the pie a QPieSeries. The axes stay
  // with the chart, shown for the bars only.
  void disegna();

  Tipo tipo_ = Tipo::Barre;
  std::vector<Punto> punti_;
};
