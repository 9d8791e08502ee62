/*
 * Builds the help, about, credits and recipient-code dialogs from a few helpers: a framed header
 * picture, a sheet picture of centred lines under an emblem, a link paired with a picture button,
 * and a close button wired to QWidget::close. Each Picture is made from a key string built from
 * everything that shapes it, together with a paint function that draws it at a given size. Each
 * link's clicked signal runs its dialog's lnkWebClick, which hands a quoted file path, a quoted
 * mailto string or the web address to TMisc::OpenOrWarn.
 */
#include "dialogs/InfoDialogs.h"

#include <QPainter>
#include <vector>

#include "common/ProgramFolder.h"
#include "dialogs/HelpGuide.h"
#include "dialogs/Maker.h"
#include "ui/Layout.h"
#include "ui/Misc.h"
#include "ui/Pictures.h"

namespace {
const QString kMailSubject = QStringLiteral("Software Velmora");
const QString kMailBody =
    QStringLiteral("Salve, desidererei avere le seguenti informazioni sul software in oggetto:");

// A dialog's header picture in a white frame: an emblem on the left, the words centred.
QLabel *headerPicture(QWidget *parent, const QString &symbol, const QString &words, const QRect &geometry) {
  // The words fill the whole header area, centred, and the emblem is painted over their left part
  // afterwards.
  const Picture text = Pictures::words(words, Pictures::kBlue, geometry.size(), 16, true, Qt::white);
  // The emblem is square and 16 pixels shorter than the header; for a header 60 high it is 44 by
  // 44, and painted at (12, 8) it leaves 8 pixels above and below.
  const int side = geometry.height() - 16;
  const Picture icon = Pictures::emblem(symbol, Pictures::kBlue, {side, side});
  // The header's key joins the keys of its two parts, so a change to either the emblem or the
  // words gives a different header key.
  const Picture header("header|" + icon.key() + '|' + text.key(), geometry.size(), [text, icon](QPainter &painter, QSize) {
    text.paint(painter, {0, 0});
    icon.paint(painter, {12, 8});
  });
  auto *picture = placePicture(parent, "imgLogo", header, geometry.topLeft());
  picture->setFrameShape(QFrame::Box);
  return picture;
}

Button *closeButton(Form *dialog, const QRect &geometry) {
  auto *button = place(new Button("Chiudi", dialog), "btnChiudi", geometry);
  button->setFont(designFont("Verdana", 12));
  QObject::connect(button, &QPushButton::clicked, dialog, &QWidget::close);
  return button;
}

// A link with its picture beside it; both run the same handler.
LinkText *link(Form *dialog, const QString &text, const QRect &geometry, PictureButton *&picture,
               const char *pictureName, const QString &symbol) {
  // The picture sits 8 pixels left of the link; for a link at x 70 it starts at 70 - 40 - 8 = 22,
  // in line with the header's left edge in TfrmGuida.
  const QSize size(40, 28);
  auto *lnk = place(new LinkText(text, dialog), "lnkWeb", geometry);
  picture = place(new PictureButton(dialog, Pictures::emblem(symbol, Pictures::kBlue, size)), pictureName,
                  QRect(QPoint(geometry.left() - size.width() - 8, geometry.top()), size));
  lnk->addPicture(picture);
  return lnk;
}

struct Line {
  QString text;
  int pointSize;
  bool bold;
  QColor colour;
};

// A white sheet with an emblem on top and centred lines of text below it, each line
// wrapped to the sheet's width; the whole block is centred vertically.
void drawSheet(QPainter &painter, QSize size, const QString &symbol, const std::vector<Line> &lines) {
  painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // Text wraps within the sheet less two 24-pixel margins: 377 pixels on the 425-wide about sheet.
  const int margin = 24, gap = 14, width = size.width() - 2 * margin;
  const QPixmap icon = Pictures::emblem(symbol, Pictures::kBlue, {72, 72}).pixmap();
  std::vector<QRect> boxes;
  // A first pass measures every line at its own font so that the total height is known before
  // anything is drawn; the total is the emblem plus, for each line, the gap and its wrapped
  // height.
  int height = icon.height();
  for (const Line &line : lines) {
    painter.setFont(QFont("Verdana", line.pointSize, line.bold ? QFont::Bold : QFont::Normal));
    boxes.push_back(painter.boundingRect(QRect(0, 0, width, size.height()), Qt::AlignHCenter | Qt::TextWordWrap,
                                         line.text));
    height += gap + boxes.back().height();
  }
  // When the block is taller than the sheet it starts at the top margin instead of a negative y,
  // and runs past the bottom edge.
  int y = qMax(margin, (size.height() - height) / 2);
  painter.drawPixmap((size.width() - icon.width()) / 2, y, icon);
  y += icon.height();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    y += gap;
    painter.setFont(QFont("Verdana", lines[i].pointSize, lines[i].bold ? QFont::Bold : QFont::Normal));
    painter.setPen(lines[i].colour);
    // Each line is drawn into a box of its measured height with the same flags it was measured
    // with, so it wraps as it was measured.
    painter.drawText(QRect(margin, y, width, boxes[i].height()), Qt::AlignHCenter | Qt::TextWordWrap,
                     lines[i].text);
    y += boxes[i].height();
  }
}

// The sheet as a picture.
Picture sheet(QSize size, const QString &symbol, const std::vector<Line> &lines) {
  QString key = "sheet|" + symbol;
  for (const Line &line : lines)
    key += QStringLiteral("|%1,%2,%3,").arg(line.pointSize).arg(line.bold ? 1 : 0).arg(line.colour.rgba(), 0, 16) + line.text;
  // The painter lambda holds its own copy of symbol and lines, so the picture can be painted after
  // the caller's vector is gone.
  return Picture(key, size, [symbol, lines](QPainter &painter, QSize size) { drawSheet(painter, size, symbol, lines); });
}

QLabel *framed(QLabel *picture) {
  picture->setFrameShape(QFrame::Box);
  return picture;
}
}  // namespace

TfrmGuida::TfrmGuida(QWidget *owner) : Form(owner) {
  // The leading space separates the caption text from the title bar's edge, as in every dialog's
  // caption here.
  setCaption(' ' + GuidaUtente::kTitolo);
  setClientSize(670, 572);
  hideTitleButtons();
  setGradient(Qt::white, QColor(0xFFBFD8EF));
  imgLogo = headerPicture(this, "?", GuidaUtente::kTitolo, {22, 14, 625, 60});
  lblTitolo = placeLabel(this, "lblTitolo", "Argomento della guida.", {22, 88, 625, 28},
                         designFont("Arial", 16, true), QColor("crimson"));
  txtGuida = place(new QPlainTextEdit(this), "txtGuida", {22, 124, 625, 350});
  txtGuida->setReadOnly(true);
  txtGuida->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  txtGuida->setFont(designFont("Verdana", 12, true));
  // The link starts at x 70, which puts its 40-pixel picture at x 22, under the header's left
  // edge.
  lnkWeb = link(this, "Visualizza guida in formato PDF", {70, 488, 360, 28}, imgPDF, "imgPDF", "PDF");
  btnChiudi = closeButton(this, {527, 520, 120, 36});
  connect(lnkWeb, &LinkText::clicked, this, &TfrmGuida::lnkWebClick);
}

// The size is fixed at every showing, so the help window cannot be resized.
void TfrmGuida::FormShow() { setFixedSize(676, 598); }

// The path is wrapped in double quotes so that a program folder with spaces in its name reaches
// the opener as one argument.
void TfrmGuida::lnkWebClick() { TMisc::OpenOrWarn('"' + ProgramFolder::file(GuidaUtente::kFile) + '"'); }

TfrmInfo::TfrmInfo(QWidget *owner) : Form(owner) {
  setCaption(" Informazioni su Velmora");
  setClientSize(473, 579);
  hideTitleButtons();
  setGradient(Qt::black, Qt::white);
  // The 425-wide sheet at x 24 leaves 24 pixels on each side of the 473-wide client area.
  imgLogo = framed(placePicture(
      this, "imgLogo",
      sheet({425, 400}, "i",
            {{"Informazioni su Velmora", 18, true, Pictures::kBlue},
             {Maker::kCrediti, 12, false, Qt::black},
             {QString::fromUtf8("Per informazioni, assistenza o suggerimenti sul programma scriveteci all'indirizzo "
                                "qui sotto: vi risponderemo al più presto."),
              10, false, Qt::darkGray}}),
      {24, 20}));
  lnkWeb = link(this, Maker::kEmail, {96, 450, 360, 28}, imgEmail, "imgEmail", "@");
  btnChiudi = closeButton(this, {176, 520, 120, 36});
  connect(lnkWeb, &LinkText::clicked, this, &TfrmInfo::lnkWebClick);
}

// Subject and body reach the shell as they are written.
void TfrmInfo::lnkWebClick() {
  // The whole mailto string is quoted like the guide's path; subject and body are not encoded.
  TMisc::OpenOrWarn("\"mailto:" + Maker::kEmail + "?subject=" + kMailSubject + "&body=" + kMailBody + '"');
}

TfrmSplash::TfrmSplash(QWidget *owner) : Form(owner) {
  setCaption(" Velmora - " + Maker::kCrediti);
  setClientSize(661, 467);
  hideTitleButtons();
  setPlacement(Placement::OwnerCentre);
  // Likewise, 18 + 625 + 18 gives the 661-wide client area.
  imgLogo = placePicture(this, "imgLogo",
                         sheet({625, 380}, "V",
                               {{"Velmora", 36, true, Pictures::kBlue},
                                {Maker::kCrediti, 16, false, Qt::black},
                                {QString::fromUtf8("Clienti, automezzi, magazzino, schede lavoro, pneumatici, "
                                                   "scadenze, preventivi e fatture elettroniche in un unico "
                                                   "programma."),
                                 11, false, Qt::darkGray}}),
                         {18, 14});
  lnkWeb = link(this, Maker::kSitoWeb, {66, 410, 380, 28}, imgWeb, "imgWeb", "www");
  btnChiudi = closeButton(this, {523, 408, 120, 36});
  connect(lnkWeb, &LinkText::clicked, this, &TfrmSplash::lnkWebClick);
}

// Unlike the guide path and the mailto string, the web address is passed without quotes.
void TfrmSplash::lnkWebClick() { TMisc::OpenOrWarn(Maker::kSitoWeb); }

TfrmIstruzioni::TfrmIstruzioni(QWidget *owner) : Form(owner) {
  setCaption(" Informazioni sul Codice Destinatario");
  setClientSize(533, 588);
  hideTitleButtons();
  setGradient(Qt::black, Qt::white);
  // The white panel is 493 wide at x 20 in the 533-wide client area, with 20 pixels on each side.
  auto *panel = place(new QFrame(this), "panContainer", {20, 20, 493, 500});
  panel->setStyleSheet("QFrame#panContainer { background: white; }");
  const QColor rule(0xFF3030DD);
  // Each rule is 6 pixels high and 453 wide at x 20 inside the panel, the same inset as the
  // picture and text below; the lambda refers to rule, which outlives it within the constructor.
  const auto blueRule = [&](const char *name, int y) {
    auto *line = place(new QFrame(panel), name, {20, y, 453, 6});
    line->setStyleSheet(QString("background: %1;").arg(rule.name()));
    return line;
  };
  linTitolo01 = blueRule("linTitolo01", 12);
  // The 380-wide title ends at x 400, and the 56-wide emblem at x 415 ends at 471, inside the
  // panel's 473-pixel content width.
  icoTitolo = placePicture(panel, "icoTitolo", Pictures::words("CODICE DESTINATARIO", rule, {380, 40}, 18),
                           {20, 22});
  icoGuidaCodDest = placePicture(panel, "icoGuidaCodDest", Pictures::emblem("SdI", rule, {56, 40}), {415, 22});
  linTitolo02 = blueRule("linTitolo02", 66);
  // The text starts at y 84, below the second rule, which ends at 66 + 6 = 72.
  imgCorpo = place(new QLabel(panel), "imgCorpo", {20, 84, 453, 348});
  imgCorpo->setWordWrap(true);
  imgCorpo->setFont(designFont("Verdana", 10));
  imgCorpo->setText(QString::fromUtf8(
      "Il Codice Destinatario identifica il canale telematico sul quale la fattura elettronica viene "
      "recapitata ed è composto da 7 caratteri alfanumerici:\n\n"
      "- il codice che il Sistema di Interscambio assegna, su richiesta tramite il servizio di "
      "registrazione del codice destinatario B2B, ai soggetti che dispongono di un canale di "
      "ricezione accreditato;\n\n"
      "- \"0000000\" quando la fattura è destinata a un soggetto che riceve tramite posta elettronica "
      "certificata e l'indirizzo PEC è indicato nel campo della PEC del destinatario;\n\n"
      "- \"0000000\" quando il destinatario non ha comunicato alcun canale;\n\n"
      "- \"XXXXXXX\" per le fatture verso soggetti non residenti, non stabiliti e non identificati in "
      "Italia, inviate al Sistema di Interscambio al solo fine di trasmetterne i dati."));
  // The button is centred: (533 - 120) / 2 = 206 after integer division, as TfrmInfo's close
  // button at 176 is in its 473-wide client area.
  btnChiudi = closeButton(this, {206, 536, 120, 36});
}
