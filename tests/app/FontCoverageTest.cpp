// No text the program shows or prints uses a character that the fonts it installs lack
// (the packages fonts-* of scripts/setup-deps.sh): such a character shows as an empty box,
// or not at all. Two checks:
// - every text a person meets is drawn in a font that holds each of its characters: the
//   texts of every control of every global form, the texts drawn into their pictures, and
//   the printed pages of every document dialog, the tyre deposit's printouts, the card, the
//   list printout and the user guide. The font is the one the text is drawn in, after the
//   program's substitutions (Verdana is DejaVu Sans, ...);
// - every character written in the program's sources is held by some installed font: the
//   texts of messages, of pictures drawn into images, of anything the first check does not
//   reach.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QGroupBox>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QTabBar>
#include <QTextDocument>
#include <QTextEdit>
#include <map>
#include <optional>
#include <set>

#include "app/UserGuide.h"
#include "lists/ListPrintoutLayout.h"
#include "reports/DocumentDialog.h"
#include "reports/RecordCard.h"
#include "support/AppTest.h"
#include "support/TestPaths.h"
#include "tyres/TfrmStampePne.h"
#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/Layout.h"

namespace {

// The font files of the packages that scripts/setup-deps.sh installs, each known by its
// "head" table (unique to a file: it holds its checksum and dates).
struct FontInstallati {
  std::vector<QRawFont> font;
  std::set<QByteArray> teste;
  QString errore;
};

FontInstallati LeggiFontInstallati() {
  FontInstallati installati;
  QFile script(QStringLiteral(VELMORA_SOURCE_DIR "/scripts/setup-deps.sh"));
  if (!script.open(QIODevice::ReadOnly)) return {{}, {}, "scripts/setup-deps.sh unreadable"};
  QStringList pacchetti;
  for (const QRegularExpressionMatch &m :
       QRegularExpression(QStringLiteral("\\bfonts-[a-z0-9.+-]+")).globalMatch(QString::fromUtf8(script.readAll())))
    pacchetti << m.captured();
  if (pacchetti.isEmpty()) return {{}, {}, "setup-deps.sh installs no font package"};
  QProcess dpkg;
  dpkg.start(QStringLiteral("dpkg-query"), QStringList{QStringLiteral("-L")} + pacchetti);
  if (!dpkg.waitForFinished(30000) || dpkg.exitCode() != 0)
    return {{}, {}, "dpkg-query -L " + pacchetti.join(' ') + " failed: run scripts/setup-deps.sh"};
  for (const QString &file : QString::fromUtf8(dpkg.readAllStandardOutput()).split('\n')) {
    if (!file.endsWith(QLatin1String(".ttf")) && !file.endsWith(QLatin1String(".otf"))) continue;
    QRawFont font(file, 12);
    if (!font.isValid()) continue;
    installati.teste.insert(font.fontTable("head"));
    installati.font.push_back(font);
  }
  if (installati.font.empty()) installati.errore = "no font file in " + pacchetti.join(' ');
  return installati;
}

QString Codice(char32_t c) { return QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper(); }

// The characters a text needs drawn: blanks and line ends need none.
std::vector<char32_t> Caratteri(const QString &text) {
  std::vector<char32_t> caratteri;
  for (char32_t c : text.toUcs4())
    if (!QChar::isSpace(c) && QChar::category(c) != QChar::Other_Control) caratteri.push_back(c);
  return caratteri;
}

// Checks texts against the fonts they are drawn in, each font resolved once. A font is a
// list of families tried in turn; each family is resolved as Qt resolves it (with the
// program's substitutions) and must be one of the installed files.
class Verifica {
public:
  explicit Verifica(const FontInstallati &installati) : installati_(installati) {}

  void controlla(const QString &dove, const QString &text, const QFont &font) {
    ++testi_;
    for (char32_t c : Caratteri(text)) {
      if (c < 0x80) continue;  // every installed font holds ASCII
      bool trovato = false;
      for (const QRawFont &raw : risolvi(font, dove))
        if (raw.supportsCharacter(c)) trovato = true;
      if (!trovato)
        ADD_FAILURE() << dove.toStdString() << ": " << Codice(c).toStdString() << " of \"" << text.toStdString()
                      << "\" is not in " << font.families().join('/').toStdString();
    }
  }
  int testi() const { return testi_; }

private:
  const std::vector<QRawFont> &risolvi(const QFont &font, const QString &dove) {
    const QString key = font.key() + font.families().join('|');
    auto found = risolti_.find(key);
    if (found != risolti_.end()) return found->second;
    std::vector<QRawFont> raws;
    const QStringList families = font.families().isEmpty() ? QStringList{font.family()} : font.families();
    for (const QString &family : families) {
      QFont one(font);
      one.setFamilies({family});
      const QRawFont raw = QRawFont::fromFont(one);
      if (installati_.teste.count(raw.fontTable("head")))
        raws.push_back(raw);
      else
        ADD_FAILURE() << dove.toStdString() << ": the font " << family.toStdString() << " is drawn as "
                      << raw.familyName().toStdString() << ", which setup-deps.sh does not install";
    }
    return risolti_.emplace(key, raws).first->second;
  }

  const FontInstallati &installati_;
  std::map<QString, std::vector<QRawFont>> risolti_;
  int testi_ = 0;
};

// A device that draws nothing and keeps each text drawn on it with its font: what a
// picture's drawing writes.
class TestiDisegnati : public QPaintDevice {
public:
  struct Testo {
    QString text;
    QFont font;
  };
  QPaintEngine *paintEngine() const override { return &engine_; }
  std::vector<Testo> &testi() { return engine_.testi; }

protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
    case PdmWidth:
    case PdmHeight:
      return 2000;
    case PdmWidthMM:
    case PdmHeightMM:
      return 529;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
      return 96;
    case PdmDepth:
      return 32;
    case PdmNumColors:
      return INT_MAX;
    case PdmDevicePixelRatio:
      return 1;
    case PdmDevicePixelRatioScaled:
      return int(QPaintDevice::devicePixelRatioFScale());
    }
    return 0;
  }

private:
  struct Motore : QPaintEngine {
    Motore() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF &, const QTextItem &item) override { testi.push_back({item.text(), item.font()}); }
    Type type() const override { return QPaintEngine::User; }
    std::vector<Testo> testi;
  };
  mutable Motore engine_;
};

// The texts a control shows, each with the font it is drawn in.
std::vector<TestiDisegnati::Testo> TestiDi(QWidget *control) {
  std::vector<TestiDisegnati::Testo> testi;
  const auto aggiungi = [&](const QString &text, std::optional<QFont> font = std::nullopt) {
    if (!text.isEmpty()) testi.push_back({text, font.value_or(control->font())});
  };
  if (const Picture *picture = PictureOf(control)) {
    TestiDisegnati device;
    QPainter painter(&device);
    picture->draw(painter);
    painter.end();
    return device.testi();
  }
  if (auto *label = qobject_cast<QLabel *>(control)) {
    QTextDocument document;
    document.setHtml(label->text());
    aggiungi(Qt::mightBeRichText(label->text()) ? document.toPlainText() : label->text());
  } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
    aggiungi(button->text());
  } else if (auto *edit = qobject_cast<QLineEdit *>(control)) {
    aggiungi(edit->text());
    aggiungi(edit->placeholderText());
  } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
    for (int i = 0; i < combo->count(); ++i) aggiungi(combo->itemText(i));
  } else if (auto *box = qobject_cast<QGroupBox *>(control)) {
    aggiungi(box->title());
  } else if (auto *text = qobject_cast<QTextEdit *>(control)) {
    aggiungi(text->toPlainText());
  } else if (auto *plain = qobject_cast<QPlainTextEdit *>(control)) {
    aggiungi(plain->toPlainText());
  } else if (auto *tabs = qobject_cast<QTabBar *>(control)) {
    for (int i = 0; i < tabs->count(); ++i) aggiungi(tabs->tabText(i));
  } else if (auto *view = qobject_cast<QAbstractItemView *>(control); view && view->model()) {
    const QAbstractItemModel &model = *view->model();
    for (int column = 0; column < model.columnCount(); ++column)
      aggiungi(model.headerData(column, Qt::Horizontal).toString());
    for (int row = 0; row < model.rowCount(); ++row)
      for (int column = 0; column < model.columnCount(); ++column) {
        const QModelIndex index = model.index(row, column);
        const QVariant font = model.data(index, Qt::FontRole);
        aggiungi(model.data(index).toString(), font.isValid() ? font.value<QFont>() : view->font());
      }
  }
  return testi;
}

// Every text of a printed page, with its font (a text that prints "<b>" pieces bold, in both).
void ControllaStampa(Verifica &verifica, const QString &dove, const report::Report &report) {
  std::vector<const report::ReportObject *> objects;
  for (const report::ReportObject &object : report.objects) objects.push_back(&object);
  for (const report::Band &band : report.bands)
    for (const report::ReportObject &object : band.objects) objects.push_back(&object);
  for (const report::ReportObject *object : objects) {
    if (object->kind != report::ObjectKind::Text) continue;
    QFont font = object->font.qfont();
    verifica.controlla(dove + '.' + object->name, object->text(), font);
    font.setBold(true);
    if (object->boldTags) verifica.controlla(dove + '.' + object->name, object->text(), font);
  }
}

class FontCoverageTest : public AppTest {
protected:
  FontCoverageTest() : installati(LeggiFontInstallati()) { Application::registerFontSubstitutes(); }
  FontInstallati installati;
};

TEST_F(FontCoverageTest, EveryTextShownOrPrintedIsInTheFontItIsDrawnIn) {
  ASSERT_TRUE(installati.errore.isEmpty()) << installati.errore.toStdString();
  Verifica verifica(installati);
  globalInstances->buildEvery();
  int pagine = 0;
  for (QWidget *window : QApplication::topLevelWidgets()) {
    auto *form = qobject_cast<Form *>(window);
    if (!form) continue;
    const QString name = QString::fromLatin1(form->metaObject()->className());
    for (QWidget *control : form->findChildren<QWidget *>())
      for (const TestiDisegnati::Testo &testo : TestiDi(control))
        verifica.controlla(name + '.' + control->objectName(), testo.text, testo.font);
    if (auto *dialog = qobject_cast<DocumentDialog *>(form)) {
      ControllaStampa(verifica, name, dialog->documento());
      ++pagine;
    } else if (auto *stampa = qobject_cast<StampaPneDialog *>(form)) {
      ControllaStampa(verifica, name, stampa->riempito());
      ++pagine;
    }
  }
  ControllaStampa(verifica, "RecordCard", RecordCard::layout());
  ControllaStampa(verifica, "ListPrintout", ListPrintout::layout());
  ControllaStampa(verifica, "Guida", GuidaUtente::Impaginazione());
  EXPECT_GE(pagine, 20);
  EXPECT_GT(verifica.testi(), 5000);
}

// What the sources write, in any string or comment, is held by some installed font: a
// character no font holds is never shown, wherever the program draws it.
TEST_F(FontCoverageTest, EveryCharacterOfTheSourcesIsInAnInstalledFont) {
  ASSERT_TRUE(installati.errore.isEmpty()) << installati.errore.toStdString();
  std::map<char32_t, QString> mancanti;  // the character and the first file that writes it
  std::map<char32_t, bool> visti;
  QDirIterator files(QStringLiteral(VELMORA_SOURCE_DIR "/src"), {"*.cpp", "*.h"}, QDir::Files,
                     QDirIterator::Subdirectories);
  int letti = 0;
  while (files.hasNext()) {
    QFile file(files.next());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    ++letti;
    for (char32_t c : Caratteri(QString::fromUtf8(file.readAll()))) {
      if (c < 0x80) continue;
      auto seen = visti.find(c);
      if (seen == visti.end())
        seen = visti.emplace(c, std::any_of(installati.font.begin(), installati.font.end(),
                                            [c](const QRawFont &font) { return font.supportsCharacter(c); }))
                   .first;
      if (!seen->second) mancanti.emplace(c, file.fileName().mid(int(sizeof(VELMORA_SOURCE_DIR))));
    }
  }
  EXPECT_GT(letti, 100);
  for (const auto &[c, where] : mancanti)
    ADD_FAILURE() << Codice(c).toStdString() << " (" << QString::fromUcs4(&c, 1).toStdString() << ") in "
                  << where.toStdString() << " is in no font that scripts/setup-deps.sh installs";
}

}  // namespace
