/*
 * Builds the sales documents menu as a fixed 995 x 692 panel of styled frames, drawn pictures and
 * buttons, and keeps that panel centred when the window resizes. Local helpers paint the pictures.
 * Disegno puts each drawing on a light ground, and Persona and Documento are the shapes the
 * drawings share. Each of the four document buttons writes its tag into lblMemory and closes the
 * menu. The same four tags are the keys handed to setDestinazioni at the end of the constructor,
 * so a button and its destination must be changed together. The help picture opens the quotes
 * guide and the exit picture closes the menu.
 */
#include "salesdocs/TfrmMenuPreventivi.h"

#include <QPainter>
#include <QResizeEvent>
#include <QPainterPath>
#include <functional>

#include "salesdocs/FormeDocumenti.h"
#include "salesdocs/GuidaPreventivi.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"

namespace {
Form *preventivi() { return formeDocumenti().frmPreventivi.form(); }
Form *ddt() { return formeDocumenti().frmDDT.form(); }
Form *ddtBrevi() { return formeDocumenti().frmDDTBrevi.form(); }
Form *preventiviBrevi() { return formeDocumenti().frmPreventiviBrevi.form(); }

// kBluAcciaio is used for the window gradient, the title band, the upper block's gradient and the
// outlines of the thinker's bubble.
const QColor kBluAcciaio(0xFF427AA8);
const QColor kMandorla(0xFFFFEBCD);  // blanched almond
// The skin, overalls and shirt colours of the people drawn by Persona. kTuta also draws the
// signature.
const QColor kPelle(0xFFF1C27D), kTuta(0xFF2F4F6F), kCamicia(0xFF8FB3D9);

// A picture of the menu, drawn on a light ground.
Picture Disegno(const QString &name, QSize size, const std::function<void(QPainter &)> &draw) {
  // The name gets a prefix so these drawings have names of their own. Every draw first fills the
  // whole size with the ground and turns on antialiasing, so callers need not clear the
  // background.
  return Picture(QStringLiteral("menuPreventivi|") + name, size, [draw](QPainter &painter, QSize size) {
    painter.fillRect(QRect(QPoint(0, 0), size), QColor(0xFFF4F8FC));
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
  });
}

// A person seen from the front, standing at `base` (the middle of the feet), `height` tall.
void Persona(QPainter &p, QPointF base, double height, const QColor &clothes) {
  // The body is a rounded rectangle 0.32 of the height wide and 0.72 tall, standing on the base.
  // The head is a circle of radius 0.13 of the height resting on the body, so the figure reaches
  // 0.98 of the height. Pensieroso's 58 at (30, 68) gives a body from x 20.72 to 39.28 and y 26.24
  // to 68, and a head of radius 7.54 centred at (30, 18.7).
  const double head = height * 0.13;
  p.setPen(Qt::NoPen);
  p.setBrush(clothes);
  p.drawRoundedRect(QRectF(base.x() - height * 0.16, base.y() - height * 0.72, height * 0.32, height * 0.72), 6, 6);
  p.setBrush(kPelle);
  p.drawEllipse(QPointF(base.x(), base.y() - height * 0.72 - head), head, head);
}

// A clipboard with the lines of a document.
void Documento(QPainter &p, const QRectF &board) {
  p.setPen(QPen(QColor(0xFF6B4A2B), 1));
  p.setBrush(QColor(0xFFB07A45));
  p.drawRoundedRect(board, 3, 3);
  // The sheet is inset a tenth of the board on the left, top and right and a twentieth at the
  // bottom. The grey clip is 0.4 of the board's width, centred, and starts 2 pixels above the
  // board.
  const QRectF sheet = board.adjusted(board.width() * 0.1, board.height() * 0.1, -board.width() * 0.1, -board.height() * 0.05);
  p.setBrush(Qt::white);
  p.setPen(Qt::NoPen);
  p.drawRect(sheet);
  p.setBrush(QColor(0xFF9AA5B1));
  p.drawRect(QRectF(board.center().x() - board.width() * 0.2, board.top() - 2, board.width() * 0.4, board.height() * 0.1));
  p.setPen(QPen(QColor(0xFF9AA5B1), 1));
  // Ruled lines start a fifth of the way down the sheet and step by 0.15 of its height, stopping 3
  // pixels short of the bottom. Firma's 46 x 60 board gives a sheet from y 12 to 63, with lines at
  // 22.2, 29.85, 37.5, 45.15 and 52.8. The next one, 60.45, is not below 60, so the loop stops
  // there.
  for (double y = sheet.top() + sheet.height() * 0.2; y < sheet.bottom() - 3; y += sheet.height() * 0.15)
    p.drawLine(QPointF(sheet.left() + 3, y), QPointF(sheet.right() - 3, y));
}

// A man in thought: a head leaning on its hand, with a thought bubble.
Picture Pensieroso(QSize size) {
  // Fixed coordinates for the 82 x 68 placement. The two small circles lead from the head to the
  // 22 x 16 bubble, and the question mark is centred in the bubble's own rectangle so it stays
  // inside it.
  return Disegno(QStringLiteral("pensieroso"), size, [](QPainter &p) {
    Persona(p, {30, 68}, 58, kCamicia);
    p.setBrush(kPelle);
    p.drawEllipse(QPointF(38, 26), 4, 4);  // the hand under the chin
    p.setBrush(Qt::white);
    p.setPen(QPen(kBluAcciaio, 1));
    p.drawEllipse(QPointF(50, 12), 2, 2);
    p.drawEllipse(QPointF(57, 8), 3, 3);
    p.drawEllipse(QRectF(58, 2, 22, 16));
    p.setPen(kBluAcciaio);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(58, 2, 22, 16), Qt::AlignCenter, QStringLiteral("?"));
  });
}

// A hand signing a document on a clipboard.
Picture Firma(QSize size) {
  return Disegno(QStringLiteral("firma"), size, [](QPainter &p) {
    Documento(p, QRectF(20, 6, 46, 60));
    p.setPen(QPen(kTuta, 1.5));
    QPainterPath firma(QPointF(34, 54));
    firma.cubicTo(QPointF(40, 44), QPointF(44, 62), QPointF(52, 50));
    // Documento leaves a grey brush set, so without this the signature path would be filled grey.
    p.setBrush(Qt::NoBrush);
    p.drawPath(firma);
    p.setPen(QPen(QColor(0xFF202020), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(54, 49), QPointF(78, 25));  // the pen
    p.setPen(Qt::NoPen);
    p.setBrush(kPelle);
    p.drawEllipse(QPointF(82, 24), 12, 8);  // the hand holding it
  });
}

// In the workshop a mechanic shows a document on a clipboard to a customer.
Picture Officina(QSize size) {
  // Only the floor, the door and the slats follow `size`. The people and the clipboard have fixed
  // positions chosen for the 385 x 217 placement.
  return Disegno(QStringLiteral("officina"), size, [size](QPainter &p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFFD6DEE6));
    p.drawRect(QRectF(0, size.height() - 30, size.width(), 30));  // the floor
    p.setBrush(QColor(0xFF9FB1C2));
    // The door is a pentagon 20 pixels in from each side, with its walls rising to y 60 and its
    // peak in the middle at y 20. At 385 x 217 it runs from (20, 187) up to the peak at (192.5,
    // 20).
    QPolygonF porta({QPointF(20, size.height() - 30), QPointF(20, 60), QPointF(size.width() / 2.0, 20),
                     QPointF(size.width() - 20.0, 60), QPointF(size.width() - 20.0, size.height() - 30)});
    p.drawPolygon(porta);  // the workshop's door
    p.setBrush(QColor(0xFFB9C8D6));
    // Six slats, 14 pixels high and 20 apart, starting at y 70. The last one (k 5) spans y 170 to
    // 184, just above the floor at 187.
    for (int k = 0; k < 6; ++k) p.drawRect(QRectF(40, 70 + 20 * k, size.width() - 80, 14));
    // Both feet bases sit 14 pixels above the bottom, inside the 30-pixel floor band.
    Persona(p, {120, size.height() - 14.0}, 150, kTuta);  // the mechanic
    Persona(p, {270, size.height() - 14.0}, 145, QColor(0xFF7A4E8C));  // the customer
    Documento(p, QRectF(150, 90, 50, 64));
  });
}

// A dark pill-shaped face with a blue light and its word.
Picture Pillola(const QString &word, QSize size) {
  // Unlike Disegno, this draws no ground of its own. The face is inset 2 pixels at the sides and 8
  // at the top and bottom, then rounded by half its height into a pill.
  return Picture(QStringLiteral("pillola|") + word, size, [word](QPainter &p, QSize size) {
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF face = QRectF(QRect(QPoint(0, 0), size)).adjusted(2, 8, -2, -8);
    QLinearGradient gradient(face.topLeft(), face.bottomLeft());
    gradient.setColorAt(0, QColor(0xFF4A4F57));
    gradient.setColorAt(1, QColor(0xFF15181C));
    p.setPen(QPen(QColor(0xFF0B0C0E), 1));
    p.setBrush(gradient);
    p.drawRoundedRect(face, face.height() / 2, face.height() / 2);
    // The light's radius is a quarter of the face height, and its centre is half a height from the
    // left end, inside the round cap. For 141 x 67 the face is 51 high, so the light has radius
    // 12.75 and is centred at (27.5, 33.5).
    QRadialGradient light(QPointF(face.left() + face.height() / 2, face.center().y()), face.height() / 4);
    light.setColorAt(0, QColor(0xFFBFE6FF));
    light.setColorAt(1, QColor(0xFF1E90FF));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawEllipse(QPointF(face.left() + face.height() / 2, face.center().y()), face.height() / 4, face.height() / 4);
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(18);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    // The word is centred in the face minus 0.8 of its height on the left, which is 40.8 pixels
    // for a 51-high face, so it stays clear of the light.
    p.drawText(face.adjusted(face.height() * 0.8, 0, 0, 0), Qt::AlignCenter, word);
  });
}

// The rule is scoped to "QFrame#name", so it styles only this frame and is not inherited by frames
// placed inside it.
QFrame *Riquadro(QWidget *parent, const char *name, const QRect &box, const QString &style) {
  auto *shape = place(new QFrame(parent), name, box);
  shape->setStyleSheet(QStringLiteral("QFrame#%1 { %2 }").arg(QString::fromLatin1(name), style));
  return shape;
}
// QColor::name() gives the "#rrggbb" form that the style sheet needs.
QFrame *Riquadro(QWidget *parent, const char *name, const QRect &box, const QColor &colour) {
  return Riquadro(parent, name, box, QStringLiteral("background: %1;").arg(colour.name()));
}
}  // namespace

TfrmMenuPreventivi::TfrmMenuPreventivi(QWidget *owner) : SubMenu(owner) {
  setCaption(QStringLiteral(" Velmora - Preventivi e DDT"));
  setClientSize(995, 692, false);
  setPlacement(Placement::Maximised);
  setGradient(kBluAcciaio, Qt::white);

  // Every control is placed at fixed coordinates inside panContainer, so resizeEvent can move the
  // whole layout as one block.
  panContainer = place(new QFrame(this), "panContainer", QRect(0, 0, 995, 692));
  // The upper block: title band, instruction and the selection area.
  Riquadro(panContainer, "shpContainer01", {8, 8, 977, 537},
           QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 white); "
                          "border: 1px solid white;")
               .arg(kBluAcciaio.name()));
  // The white frame sits 8 pixels inside the blue one (24 = 16 + 8, 945 = 961 - 16), which leaves
  // a blue border.
  Riquadro(panContainer, "shpTitle", {16, 16, 961, 96}, kBluAcciaio);
  Riquadro(panContainer, "bkgTitle", {24, 24, 945, 80}, Qt::white);
  placePicture(panContainer, "icoIcona01", Pensieroso({82, 68}), {28, 32});
  placePicture(panContainer, "icoTitolo", Pictures::words(QStringLiteral("PREVENTIVI E DDT"), Pictures::kBlue, {533, 50}, 30),
               {220, 42});
  placePicture(panContainer, "icoIcona02", Firma({125, 70}), {842, 30});
  lblIstruzioni = placeLabel(panContainer, "lblIstruzioni",
                             QStringLiteral("Premi il pulsante relativo al tipo di documenti da gestire."),
                             {112, 208, 777, 20}, designFont("Verdana", 12), Qt::white);
  Riquadro(panContainer, "bkgSelezione", {112, 232, 777, 233}, Qt::white);
  placePicture(panContainer, "icoCasa", Officina({385, 217}), {119, 240});
  // These frames sit behind the button pairs. The first spans y 240 to 345 and holds the quote
  // buttons at 250 and 296; the second spans 352 to 457 and holds the transport document buttons
  // at 362 and 408, each button 38 high.
  Riquadro(panContainer, "sfoVendita", {510, 240, 370, 105}, kMandorla);
  Riquadro(panContainer, "sfoAffitto", {510, 352, 370, 105}, kMandorla);
  // `member` points at the header's field, so the loop both creates each button and stores it
  // there.
  struct Pulsante {
    Button **member;
    const char *name, *caption, *tag;
    int y;
  };
  const Pulsante pulsanti[] = {
      {&btnPreventivi, "btnPreventivi", "Preventivi 50 voci (esportabili in fattura)", "preventivi", 250},
      {&btnPreventiviBrevi, "btnPreventiviBrevi", "Preventivi 30 voci", "preventivi_pb", 296},
      {&btnDDT, "btnDDT", "DDT 50 voci (esportabili in fattura)", "ddt", 362},
      {&btnDDTBrevi, "btnDDTBrevi", "DDT 30 voci", "ddt_pb", 408},
  };
  for (const Pulsante &p : pulsanti) {
    // The chained assignment fills the member field and also keeps the pointer in `button` for the
    // setup below.
    Button *button = *p.member =
        place(new Button(QString::fromUtf8(p.caption), panContainer), p.name, {520, p.y, 350, 38});
    button->setFont(designFont("Verdana", 12));
    button->setCursor(Qt::PointingHandCursor);
    // The tag is copied into a QString so that each lambda captures its own tag by value.
    const QString tag = QString::fromLatin1(p.tag);
    // The tag written is one of the keys given to setDestinazioni below.
    connect(button, &QAbstractButton::clicked, this, [this, tag] {
      lblMemory->setText(tag);
      close();
    });
  }

  // The bottom band with help and exit.
  Riquadro(panContainer, "shpContainer02", {8, 552, 977, 129}, Qt::white);
  // Each picture is drawn at the same size as the rectangle it is placed in.
  imgGuida = place(new PictureButton(panContainer, Pillola(QStringLiteral("Guida"), {141, 67})), "imgGuida",
                   QRect(26, 596, 141, 67));
  imgEsci = place(new PictureButton(panContainer, Pillola(QStringLiteral("Esci"), {140, 67})), "imgEsci",
                  QRect(826, 596, 140, 67));
  for (PictureButton *picture : {imgGuida, imgEsci}) picture->setCursor(Qt::PointingHandCursor);
  connect(imgGuida, &QAbstractButton::clicked, this, [this] { GuidaPreventivi::Apri(this); });
  // Exit closes the menu without writing any tag into lblMemory.
  connect(imgEsci, &QAbstractButton::clicked, this, &QWidget::close);

  // Each value is one of the accessors at the top of the file, passed as a function, so no editor
  // form is looked up while the menu is built.
  setDestinazioni({{"preventivi", preventivi},
                   {"ddt", ddt},
                   {"preventivi_pb", preventiviBrevi},
                   {"ddt_pb", ddtBrevi}});
}

void TfrmMenuPreventivi::resizeEvent(QResizeEvent *event) {
  // After the base handling, the panel is moved to the centre. qMax keeps its origin at 0 when the
  // window is smaller than 995 x 692, so the top-left stays visible. A width of 1280 gives x =
  // (1280 - 995) / 2 = 142.
  SubMenu::resizeEvent(event);
  // The panel stays centred in the maximised window.
  panContainer->move(qMax(0, (width() - panContainer->width()) / 2), qMax(0, (height() - panContainer->height()) / 2));
}
