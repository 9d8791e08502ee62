// The record card: where its objects stand, what the customer card shows, the footer,
// and the three commands (preview, print, PDF with the question that follows).
#include <QDir>
#include <QFile>
#include <map>
#include <optional>

#include "common/Clock.h"
#include "common/ProgramFolder.h"
#include "report/Paint.h"
#include "report/Prepare.h"
#include "reports/RecordCard.h"
#include "support/Harness.h"
#include "support/ReportDoubles.h"
#include "ui/Application.h"

namespace {

using namespace report;
using RecordCard::Card;

// The question expected after each successful PDF export, compared with its \r\n line breaks
// exactly as they are shown in the message box.
const QString kOpenQuestion =
    QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire il file?");

// The customer card as the customer editor builds it: each piece is a control, whose
// text is trimmed, or a literal text.
Card CustomerCard(const std::map<QString, QString> &controls) {
  // One row of the card: its label, and the pieces that are joined in order to make its value.
  struct Slot {
    const char *label;
    std::vector<const char *> pieces;
  };
  // The row number comes from the position in this table: the first entry becomes row 01 (Cognome
  // e nome) and the last becomes row 24 (Note). The other tests look up rows by these numbers.
  static const Slot kSlots[] = {
      {"Cognome e nome:", {"txtCognome", " ", "txtNome"}},
      {"Data di nascita:", {"txtDataNasc"}},
      {"Comune di nascita:", {"txtComuneNasc", " ", "txtProvNasc"}},
      {"Codice Destinatario:", {"txtCodiceDest"}},
      {"Telefono preferenziale:", {"txtRecapito"}},
      {"Indirizzo di residenza:", {"txtIndirizzoRes"}},
      {"Comune di residenza:", {"txtComuneRes", " ", "txtProvRes"}},
      {"Denominazione Ditta:", {"txtDitta"}},
      {"Tel. casa:", {"txtTelCasa"}},
      {"Tel. ufficio:", {"txtTelUff"}},
      {"Tel. cellulare:", {"txtTelCel"}},
      {"Indirizzo PEC:", {"txtPec"}},
      {"E-mail:", {"txtEmail"}},
      {"Codice fiscale:", {"txtCodFisc"}},
      {"Partita IVA:", {"txtPartitaIva"}},
      {"Carta di credito:", {"N. ", "txtCarta", "  -  Scadenza: ", "txtScadeCarta"}},
      {"IBAN:", {"txtIban"}},
      {"Tipo veicolo:", {"txtVeicolo"}},
      {"Marca e modello:", {"txtMarca"}},
      {"Targa:", {"txtTarga"}},
      {"Data immatricolazione:", {"txtImmatricolazione", "  -  Telaio: ", "txtColore"}},
      {"Alimentazione:", {"txtAlimentazione"}},
      {"Questioni in sospeso:", {"txtQuestioni"}},
      {"Note:", {"txtNote"}},
  };
  // The card starts with no rows. The file name set here is the Cliente.pdf that the CreaPdf tests
  // read back from the program folder.
  Card card{QStringLiteral("SCHEDA ANAGRAFICA CLIENTE"), {}, QStringLiteral("Cliente.pdf")};
  for (const Slot &slot : kSlots) {
    QString value;
    for (const char *piece : slot.pieces) {
      const QString name = QString::fromUtf8(piece);
      // Any piece without the "txt" prefix is literal text and is appended untouched. So a row
      // whose controls are all absent still shows its separators: for Comune di nascita, "" + " "
      // + "" gives " ".
      if (!name.startsWith(QLatin1String("txt"))) {
        value += name;
        continue;
      }
      // A control missing from the map adds an empty string. A present one adds its trimmed text,
      // so "  Rossi " and "Mario  " join as "Rossi Mario".
      const auto control = controls.find(name);
      value += control == controls.end() ? QString() : control->second.trimmed();
    }
    card.rows.push_back({QString::fromUtf8(slot.label), value});
  }
  return card;
}

// Pads the row to two digits: ("txtCampo", 7) gives "txtCampo07" and ("titCampo", 24) gives
// "titCampo24".
QString RowName(const char *prefix, int row) {
  return QString::fromLatin1(prefix) + QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
}

class RecordCardTest : public UiTest {
protected:
  // Font substitutes are registered before any layout so that text is measured the same way on
  // every machine. The clock is frozen because the footer expectations compare against this exact
  // instant, down to the second.
  RecordCardTest() {
    Application::registerFontSubstitutes();
    Clock::setForTests([] { return QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)); });
  }

  // Prepares the filled card and expects exactly one page. It returns page 0 by value, so callers
  // keep it after the prepared report goes away.
  static PreparedPage CardPage(const Card &card) {
    const PreparedReport prepared = prepare(RecordCard::filled(card));
    EXPECT_EQ(prepared.pageCount(), 1);
    return prepared.pages.at(0);
  }

  // Reads a file from the program folder. A missing or unreadable file yields an empty array,
  // which is why the failed-export test first asserts that the baseline is not empty.
  QByteArray bytes(const QString &name) const {
    QFile file(programFile(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // Scripted print UI: it records previews and print dialogs. Its cancel flag decides whether a
  // print goes through, and it writes accepted prints to printedPdf.
  ScriptedPrintUi printing;
};

TEST_F(RecordCardTest, ObjectsStandWhereTheLayoutPutsThemOnOneA4Page) {
  const Card card = CustomerCard({{QStringLiteral("txtCognome"), QStringLiteral("Rossi")}});
  const PreparedReport prepared = prepare(RecordCard::filled(card));
  ASSERT_EQ(prepared.pageCount(), 1);
  EXPECT_EQ(prepared.name, QStringLiteral("Scheda informativa"));
  EXPECT_EQ(prepared.page.pageLayout().fullRect(QPageLayout::Millimeter).size(), QSizeF(210, 297));
  const PreparedPage &page = prepared.pages[0];
  // Boxes are in millimetres inside the page margins. The PDF check below shifts each one by 10 mm
  // on both axes, so txtTitolo at (23, 3) is expected at (33, 13) on the sheet.
  const std::pair<QString, QRectF> fixed[] = {
      {QStringLiteral("imgLogo"), QRectF(3, 3, 17, 13)},      {QStringLiteral("txtTitolo"), QRectF(23, 3, 165, 9)},
      {QStringLiteral("linSepara01"), QRectF(23, 16, 165, 0)}, {QStringLiteral("linSepara02"), QRectF(3, 265, 185, 0)},
      {QStringLiteral("txtCalce"), QRectF(3, 269, 185, 6)},
  };
  for (const auto &[name, box] : fixed) {
    ASSERT_NE(page.find(name), nullptr) << name.toStdString();
    EXPECT_EQ(page.find(name)->box, box) << name.toStdString();
  }
  EXPECT_FALSE(page.find(QStringLiteral("imgLogo"))->picture.isNull());
  for (int row = 1; row <= RecordCard::kRows; ++row) {
    SCOPED_TRACE(row);
    // Rows are 10 mm apart starting at 24 mm, so row 1 is at 24 and row 24 at 254. Labels span 3
    // to 55 mm and values span 60 to 188 mm.
    const double top = 24 + 10 * (row - 1);
    ASSERT_NE(page.find(RowName("titCampo", row)), nullptr);
    ASSERT_NE(page.find(RowName("txtCampo", row)), nullptr);
    EXPECT_EQ(page.find(RowName("titCampo", row))->box, QRectF(3, top, 52, 6));
    EXPECT_EQ(page.find(RowName("txtCampo", row))->box, QRectF(60, top, 128, 6));
  }

  // In the PDF the texts stand there too, measured from the sheet's corner (margins 10 mm).
  const QString path = programFile(QStringLiteral("Cliente.pdf"));
  RecordCard::CreaPdf(card);
  // Re-reads the PDF on every call and returns the box of the first word equal to the argument, or
  // nullopt when the word is absent.
  const auto at = [&](const QString &word) -> std::optional<QRectF> {
    for (const PdfWord &found : PdfWords(path))
      if (found.text == word)
        return found.box;
    return std::nullopt;
  };
  // Each expected box is the page box plus the 10 mm margins. For example, Note: in row 24 moves
  // from (3, 254) to (13, 264).
  const struct {
    const char *word;
    QRectF box;  // the object's box on the sheet
  } placed[] = {
      {"Cognome", QRectF(13, 34, 52, 6)},
      {"Rossi", QRectF(70, 34, 128, 6)},
      {"Note:", QRectF(13, 264, 52, 6)},
      {"SCHEDA", QRectF(33, 13, 165, 9)},
      {"eseguita", QRectF(13, 279, 185, 6)},
  };
  for (const auto &expected : placed) {
    const std::optional<QRectF> box = at(QString::fromUtf8(expected.word));
    ASSERT_TRUE(box) << expected.word;
    // Glyph boxes may reach a little past the advance of the first letter.
    EXPECT_TRUE(expected.box.adjusted(-0.3, -0.3, 0.3, 0.3).contains(*box))
        << expected.word << " at " << box->x() << ", " << box->y();
  }
  // The value box starts at 70 mm, so a left edge within 0.5 mm of 70.5 shows the text starts at
  // the box's left edge rather than being centred or right-aligned.
  EXPECT_NEAR(at(QStringLiteral("Rossi"))->left(), 70.5, 0.5) << "value boxes are left-aligned";
}

TEST_F(RecordCardTest, CustomerWithOnlyANamePrintsTheSeparatorsOfItsEmptyRows) {
  const PreparedPage page = CardPage(CustomerCard({
      {QStringLiteral("txtCognome"), QStringLiteral("  Rossi ")},
      {QStringLiteral("txtNome"), QStringLiteral("Mario  ")},
  }));
  EXPECT_EQ(page.find(QStringLiteral("txtTitolo"))->text(), QStringLiteral("SCHEDA ANAGRAFICA CLIENTE"));
  // The literal pieces survive empty controls. Row 16 is "N. " + "" + "  -  Scadenza: " + "", and
  // row 21 keeps only its Telaio separator.
  const struct {
    int row;
    const char *label, *value;
  } rows[] = {
      {1, "Cognome e nome:", "Rossi Mario"},       {2, "Data di nascita:", ""},
      {3, "Comune di nascita:", " "},              {7, "Comune di residenza:", " "},
      {16, "Carta di credito:", "N.   -  Scadenza: "}, {21, "Data immatricolazione:", "  -  Telaio: "},
      {24, "Note:", ""},
  };
  for (const auto &row : rows) {
    EXPECT_EQ(page.find(RowName("titCampo", row.row))->text(), QString::fromUtf8(row.label)) << row.row;
    EXPECT_EQ(page.find(RowName("txtCampo", row.row))->text(), QString::fromUtf8(row.value)) << row.row;
  }
}

TEST_F(RecordCardTest, RowsNotGivenPrintEmptyAndTheFooterCarriesThePrintTime) {
  // A hand-built card with 20 rows, to check how the rows beyond those given are rendered.
  Card card{QStringLiteral("SCHEDA"), {}, QStringLiteral("Prova.pdf")};
  for (int row = 1; row <= 20; ++row)
    card.rows.push_back({QStringLiteral("Voce %1:").arg(row), QStringLiteral("valore %1").arg(row)});
  const PreparedPage page = CardPage(card);
  EXPECT_EQ(page.find(QStringLiteral("txtCalce"))->text(),
            QStringLiteral("Stampa eseguita in data 05/03/2024 alle ore 09:07:03"));
  EXPECT_EQ(page.find(RowName("txtCampo", 20))->text(), QStringLiteral("valore 20"));
  // The rows after the 20 given ones still exist on the page, but both their label and their value
  // are empty.
  for (int row = 21; row <= RecordCard::kRows; ++row) {
    EXPECT_TRUE(page.find(RowName("titCampo", row))->text().isEmpty()) << row;
    EXPECT_TRUE(page.find(RowName("txtCampo", row))->text().isEmpty()) << row;
  }
}

TEST_F(RecordCardTest, LongValueIsCutAtTheEdgeOfItsBoxNotWrapped) {
  QString note;
  // Repeats the sentence until it reaches at least 250 characters, then cuts it to exactly 250.
  // That is far wider than the 128 mm value box.
  while (note.size() < 250)
    note += QStringLiteral("Sostituire le pastiglie dei freni anteriori al prossimo tagliando. ");
  note = note.left(250);
  const Card card = CustomerCard({{QStringLiteral("txtNote"), note}});
  const PreparedReport prepared = prepare(RecordCard::filled(card));
  const ReportObject *value = prepared.pages[0].find(QStringLiteral("txtCampo24"));
  // A single line holding the whole note shows the value is not wrapped into several lines.
  EXPECT_EQ(value->lines, QStringList{note});

  // Row 24 stands 264 to 270 mm down the sheet; its value box ends 198 mm across.
  constexpr double kDotsPerMm = 8;
  const QImage sheet = pageImage(prepared, 0, kDotsPerMm);
  int inside = 0, beyond = 0;
  // Counts dark pixels (gray below 128) from the value box's left edge to the sheet's right edge.
  // Any ink past 198 mm, including in the right margin, counts as beyond.
  for (int y = int(264 * kDotsPerMm); y < int(270 * kDotsPerMm); ++y)
    for (int x = int(70 * kDotsPerMm); x < sheet.width(); ++x)
      if (qGray(sheet.pixel(x, y)) < 128)
        ++(x < int(198 * kDotsPerMm) ? inside : beyond);
  EXPECT_GT(inside, 0);
  EXPECT_EQ(beyond, 0);
}

TEST_F(RecordCardTest, CreaPdfReplacesTheFileAndOpensItUnlessTheAnswerIsNo) {
  Card card = CustomerCard({{QStringLiteral("txtCognome"), QStringLiteral("Rossi")}});
  // Answering No still writes the file, but nothing is opened.
  messages.answerNext(MessageAnswer::No);
  RecordCard::CreaPdf(card);
  EXPECT_TRUE(PdfText(programFile(QStringLiteral("Cliente.pdf"))).contains(QStringLiteral("Rossi")));
  EXPECT_TRUE(shell.opened.empty());

  // A second export with a different surname must replace the file: the earlier name must be gone
  // from its text.
  card = CustomerCard({{QStringLiteral("txtCognome"), QStringLiteral("Bianchi")}});
  messages.answerNext(MessageAnswer::Yes);
  RecordCard::CreaPdf(card);
  const QString path = programFile(QStringLiteral("Cliente.pdf"));
  const QString text = PdfText(path);
  EXPECT_TRUE(text.contains(QStringLiteral("Bianchi")));
  EXPECT_FALSE(text.contains(QStringLiteral("Rossi")));
  EXPECT_EQ(PdfFields(path).value(QStringLiteral("Title")), QStringLiteral("Scheda informativa"));
  EXPECT_EQ(PdfFields(path).value(QStringLiteral("Subject")), QStringLiteral("Scheda informativa"));
  // The question is asked after both exports, whatever the previous answer was.
  EXPECT_EQ(shownTexts(), (std::vector<QString>{kOpenQuestion, kOpenQuestion}));
  EXPECT_EQ(messages.shown[0].kind, MessageKind::Confirmation);
  EXPECT_EQ(shell.opened, std::vector<QUrl>{QUrl::fromLocalFile(path)});
  // Hidden files are listed too, so this also checks that no temporary file is left next to the
  // PDF.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Cliente.pdf")});
}

// "Sì" on a desktop that has no PDF viewer: the file is written and the failed opening is
// reported after the question.
TEST_F(RecordCardTest, CreaPdfWarnsWhenTheDesktopCannotOpenTheFile) {
  // The shell double reports failure when asked to open the file. Its attempt is still recorded,
  // which is why opened holds the path.
  shell.fails = true;
  RecordCard::CreaPdf(CustomerCard({{QStringLiteral("txtCognome"), QStringLiteral("Rossi")}}));
  EXPECT_TRUE(PdfText(programFile(QStringLiteral("Cliente.pdf"))).contains(QStringLiteral("Rossi")));
  EXPECT_EQ(shell.opened, std::vector<QUrl>{QUrl::fromLocalFile(programFile(QStringLiteral("Cliente.pdf")))});
  EXPECT_EQ(shownTexts(), (std::vector<QString>{kOpenQuestion, kShellNonAperto}));
  EXPECT_EQ(messages.shown.back().kind, MessageKind::Warning);
}

TEST_F(RecordCardTest, FailedExportShowsAWarningAsksNothingAndKeepsTheOldFile) {
  const Card card = CustomerCard({{QStringLiteral("txtCognome"), QStringLiteral("Rossi")}});
  // Writes a good file first, so the failed exports have something they must leave intact.
  RecordCard::CreaPdf(card);
  const QByteArray old = bytes(QStringLiteral("Cliente.pdf"));
  ASSERT_FALSE(old.isEmpty());
  // Clears the records of the first export so that only the two failing attempts are counted.
  messages.shown.clear();
  shell.opened.clear();

  const Card other = CustomerCard({{QStringLiteral("txtCognome"), QStringLiteral("Bianchi")}});
  {
    // File writes fail only while this object lives. Leaving the block ends the failure before the
    // second case runs.
    FileWritesFail diskFull;
    RecordCard::CreaPdf(other);
  }
  // Points the program folder at a directory that does not exist, making the export fail a second
  // way. The folder is restored straight after so that bytes() reads the real file.
  ProgramFolder::setForTests(folder.filePath(QStringLiteral("cartella che non c'è")));
  RecordCard::CreaPdf(other);
  ProgramFolder::setForTests(folder.path());

  // One warning per failed export, and no open question.
  ASSERT_EQ(messages.shown.size(), 2u);
  for (const ShownMessage &shown : messages.shown) {
    EXPECT_EQ(shown.kind, MessageKind::Warning);
    EXPECT_TRUE(shown.text.startsWith(QStringLiteral("Attenzione: non è stato possibile creare il file PDF.")));
  }
  EXPECT_TRUE(shell.opened.empty());
  EXPECT_EQ(bytes(QStringLiteral("Cliente.pdf")), old);
  // Directories are listed as well: a failed export must create neither a partial file nor the
  // missing folder.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("Cliente.pdf")});
}

TEST_F(RecordCardTest, AnteprimaShowsThePreviewAndStampaGoesThroughThePrintDialog) {
  const Card card = CustomerCard({{QStringLiteral("txtCognome"), QStringLiteral("Rossi")}});
  // A preview only: it records the prepared pages and opens no print dialog.
  RecordCard::Anteprima(nullptr, card);
  ASSERT_EQ(printing.previews.size(), 1u);
  // The trailing space comes from the " " piece of row 1 when txtNome is absent.
  EXPECT_EQ(printing.previews[0].pages.at(0).find(QStringLiteral("txtCampo01"))->text(), QStringLiteral("Rossi "));
  EXPECT_TRUE(printing.printDialogs.empty());

  // With cancel set, the print dialog is shown, but no PDF is written.
  printing.cancel = true;
  RecordCard::Stampa(nullptr, card);
  EXPECT_EQ(printing.printDialogs.size(), 1u);
  EXPECT_FALSE(QFile::exists(printing.printedPdf));

  printing.cancel = false;
  RecordCard::Stampa(nullptr, card);
  EXPECT_EQ(printing.printDialogs.size(), 2u);
  const QString printed = PdfText(printing.printedPdf);
  EXPECT_TRUE(printed.contains(QStringLiteral("SCHEDA ANAGRAFICA CLIENTE")));
  EXPECT_TRUE(printed.contains(QStringLiteral("Stampa eseguita in data 05/03/2024 alle ore 09:07:03")));
  // Printing shows no message and opens nothing, unlike the PDF export.
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_TRUE(shell.opened.empty());
}

}  // namespace
