#pragma once
// What the tests of every thirty-line editor share: the clock fixed on 04/05/2026, the
// editor's settings file, documents written straight into its archive, the editor shown,
// and what a person reads on it (the totals, where the focus is, which focus rectangles
// show, the Enter chains), the dialogs its buttons open, its hints and the rows of its
// lists. Each family's fixture derives from EditorTrentaTest; the cases every family
// passes alike are in EditorTrentaCasi.h, the print tests' base in StampaTrentaFixture.h.
#include <QApplication>
#include <QFileInfo>
#include <QSignalSpy>
#include <functional>
#include <vector>

#include "common/Clock.h"
#include "common/DocumentoTrentaRecord.h"
#include "common/IniFile.h"
#include "engines/LineDocumentEditorTrenta.h"
#include "registries/RegistryFixtures.h"
#include "registries/TfrmTrovaClienti.h"
#include "support/AppTest.h"
#include "ui/FocusRect.h"

// What a save tells.
inline const QString kInserita = QString::fromUtf8("La scheda corrente è stata inserita in archivio.");
inline const QString kSalvata =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");

// The thirteen keys of [Ditta Emittente] and the control each fills.
template <class Editor>
struct ChiaveDitta {
  const char *key;
  QString (*shown)(const Editor &);
};
template <class Editor>
const std::vector<ChiaveDitta<Editor>> &ChiaviDitta() {
  static const std::vector<ChiaveDitta<Editor>> chiavi = {
      {"Nome", [](const Editor &f) { return f.txtDitta->text(); }},
      {"Indirizzo", [](const Editor &f) { return f.txtViaDitta->text(); }},
      {"CAP", [](const Editor &f) { return f.txtCapDitta->text(); }},
      {"Comune", [](const Editor &f) { return f.txtCittaDitta->text(); }},
      {"Provincia", [](const Editor &f) { return f.txtProvDitta->text(); }},
      {"Partita IVA", [](const Editor &f) { return f.txtIvaDitta->text(); }},
      {"Codice Fiscale", [](const Editor &f) { return f.txtCodFiscDitta->text(); }},
      {"Campo Libero 1", [](const Editor &f) { return f.txtLibero01->text(); }},
      {"Campo Libero 2", [](const Editor &f) { return f.txtLibero02->text(); }},
      {"Pagamento", [](const Editor &f) { return f.txtPagamento->text(); }},
      {"Banca Appoggio", [](const Editor &f) { return f.txtBanca->text(); }},
      {"Iban", [](const Editor &f) { return f.txtIban->text(); }},
      {"Aliquota Iva", [](const Editor &f) { return f.txtPercIva->text(); }},
  };
  return chiavi;
}

// The command bar's white groups left to right, each with its controls left to right.
using GruppiBarra = std::vector<std::pair<const char *, std::vector<const char *>>>;
// The five groups of the 30-line quotes and transport documents.
inline const GruppiBarra kBarraCinqueGruppi = {
    {"shpNuovo", {"cmdNuovo", "cmdSalva", "cmdTrova", "cmdSospese"}},
    {"shpStampa", {"cmdAnteprima", "cmdStampa", "cmdPDF"}},
    {"shpRecord", {"cmdPrimo", "cmdIndietro", "lblPosizione", "cmdAvanti", "cmdUltimo"}},
    {"shpNumerazione", {"cmdNumerazione", "cmdEsporta"}},
    {"shpEsci", {"cmdGuida", "cmdEsci"}},
};

template <class Editor, class Record>
class EditorTrentaTest : public AppTest {
protected:
  using Campi = CampiScheda<Record>;
  using Campo = typename Record::Campo;

  // The editor's global instance, built when the fixture takes it.
  EditorTrentaTest(FormSlot<Editor> Forms::*editor, QString archivio, QString ini, QTime ora)
      : f(*(forms().*editor)), archivio_(std::move(archivio)), ini_(std::move(ini)) {
    Clock::setForTests([ora] { return QDateTime(QDate(2026, 5, 4), ora); });
  }
  void apri() { drive::activate(&f); }
  void imposta(const char *section, const char *key, const QString &value) {
    ASSERT_TRUE(IniFile(programFile(ini_)).WriteString(QString::fromUtf8(section), QString::fromUtf8(key), value));
  }
  QString archivio() const { return programFile(archivio_); }
  int schedeInArchivio() const { return int(QFileInfo(archivio()).size() / Record::Size); }
  void schede(std::initializer_list<Campi> cards) { AccodaSchede<Record>(archivio_, cards); }
  Record scheda(int n) { return LeggiScheda<Record>(archivio_, n); }
  // Documents numbered 1..count, each with its own issuer.
  void numerati(int count) {
    for (int i = 1; i <= count; ++i)
      schede({{{Campo(TestataTrenta::NumFatt), QString::number(i)},
               {Campo(TestataTrenta::Ditta), QStringLiteral("Ditta %1").arg(i)}}});
  }
  // The three fields a save requires.
  void compila() {
    f.txtCliente->setText("Bianchi Anna");
    f.txtNumFatt->setText("7");
    f.txtData->setText("04/05/2026");
  }
  QStringList totali() const {
    return {f.txtTotImponibile->text(), f.txtTotImposta->text(), f.txtTotIva->text(), f.txtTotEsente->text(),
            f.txtTotFattura->text()};
  }
  void totaliCalcolati() {
    for (QLabel *total : {f.txtTotImponibile, f.txtTotImposta, f.txtTotIva, f.txtTotEsente, f.txtTotFattura})
      total->setText("1,00");
  }
  // The control holds the focus, itself or through the edit inside it (a combo).
  static bool haFuoco(QWidget *control) {
    QWidget *focus = QApplication::focusWidget();
    return focus && (focus == control || control->isAncestorOf(focus));
  }
  // The focus rectangles shown, by name.
  QStringList rettangoliVisibili() const {
    QStringList names;
    for (const FocusRect *rect : f.template findChildren<FocusRect *>())
      if (rect->isVisible()) names << rect->objectName();
    return names;
  }
  // Runs the find dialog from the editor: checks its caller tag, sets these filters,
  // searches, then plays `poi`; the rows listed.
  template <class Trova>
  QStringList trovaCon(const char *tag, std::initializer_list<std::pair<const char *, const char *>> filtri,
                       const std::function<void(Trova &)> &poi) {
    QStringList rows;
    this->modal.template script<Trova>([&](Trova &dialog) {
      EXPECT_EQ(dialog.lblMemory->text(), tag);
      for (const auto &[name, text] : filtri) dialog.filterField(name)->setText(QString::fromUtf8(text));
      drive::click(dialog.btnCerca);
      rows = dialog.lstRecords->rowTexts();
      if (poi) poi(dialog);
    });
    drive::click(f.cmdTrova);
    return rows;
  }
  // Enter in each field of the chain, from the first; each step names where the focus is
  // and which rectangle alone shows.
  void catena(const std::vector<QWidget *> &campi, const QStringList &rettangoli) {
    drive::focus(campi.front());
    for (std::size_t i = 0; i + 1 < campi.size(); ++i) {
      SCOPED_TRACE(campi[i]->objectName().toStdString());
      drive::press(campi[i], Qt::Key_Return);
      EXPECT_TRUE(haFuoco(campi[i + 1])) << campi[i + 1]->objectName().toStdString();
      const QString atteso = rettangoli.at(qsizetype(i + 1));
      EXPECT_EQ(rettangoliVisibili(), atteso.isEmpty() ? QStringList() : QStringList{atteso});
    }
  }

  // Each button opens its dialog announced with its caller tag and class.
  struct Apertura {
    QAbstractButton *button;
    const char *tag, *dialog;
  };
  void aperture(const std::vector<Apertura> &attese) {
    QSignalSpy annunci(&f, &Editor::aperturaDialogo);
    for (const Apertura &a : attese) {
      SCOPED_TRACE(a.dialog);
      drive::click(a.button);
      ASSERT_FALSE(annunci.isEmpty());
      const QList<QVariant> args = annunci.takeLast();
      EXPECT_EQ(args.at(0).toString(), a.tag);
      EXPECT_EQ(args.at(1).toString(), a.dialog);
    }
  }
  // The customer button opens the customer finder with `tag`, where the first customer of
  // the registry is chosen.
  void scegliPrimoCliente(const char *tag) {
    modal.script<TfrmTrovaClienti>([tag](TfrmTrovaClienti &dialog) {
      EXPECT_EQ(dialog.lblMemory->text(), tag);
      dialog.btnCercaClick();
      dialog.lstRecords->setCurrentRow(0);
      dialog.lstRecordsDblClick();
    });
    drive::click(f.impCliente);
  }
  // The pointer over each control writes its hint; over the backgrounds (the page, its
  // title and amount frames) it empties the line; over a control without a hint of its
  // own (a caption, a line number, an amount, the position) the last hint stays.
  void suggerimenti(const std::vector<std::pair<QWidget *, const char *>> &attesi) {
    // The whole design width, wider than the test screen.
    f.setWindowState(Qt::WindowNoState);
    f.resize(1016, 713);
    for (const auto &[control, hint] : attesi) {
      SCOPED_TRACE(control->objectName().toStdString());
      for (int p = 1; p <= 6; ++p)
        if (f.grpPage[std::size_t(p - 1)]->isAncestorOf(control)) f.mostraPagina(p);
      f.panInfo->setText("-");
      drive::hover(control);
      EXPECT_EQ(f.panInfo->text(), QString::fromUtf8(hint));
    }
    drive::hover(f.grpPage[0]);
    EXPECT_EQ(f.panInfo->text(), "");
    f.mostraPagina(1);
    const struct {
      const char *control;
      bool empties;
    } sfondi[] = {{"titNumFatt", false},  {"lblNum01", false},      {"txtImporto01", false},
                  {"lblPosizione", false}, {"titProdotti_A", true}, {"shpImporto01", true},
                  {"panCliente", true},    {"panContainer", true}};
    for (const auto &[nome, empties] : sfondi) {
      SCOPED_TRACE(nome);
      auto *control = f.template findChild<QWidget *>(QString::fromLatin1(nome));
      ASSERT_NE(control, nullptr);
      drive::hover(f.cmdSalva);
      const QString hint = f.panInfo->text();
      ASSERT_FALSE(hint.isEmpty());
      drive::hover(control);
      EXPECT_EQ(f.panInfo->text(), empties ? QString() : hint);
    }
  }
  // The rows of a list the command opens: after the search with `filtri` for a find dialog
  // (whose caller tag must be `tag`), as shown for a list filled when shown; `poi` then acts
  // on the dialog.
  template <class Dialog>
  QStringList righe(QAbstractButton *command, const std::function<void(Dialog &)> &poi = {},
                    std::initializer_list<std::pair<const char *, const char *>> filtri = {}, const char *tag = nullptr) {
    QStringList rows;
    modal.script<Dialog>([&](Dialog &dialog) {
      if (tag) {
        EXPECT_EQ(dialog.lblMemory->text(), tag);
        for (const auto &[name, text] : filtri) dialog.filterField(name)->setText(QString::fromUtf8(text));
        drive::click(dialog.btnCerca);
      }
      rows = dialog.lstRecords->rowTexts();
      if (poi) poi(dialog);
    });
    drive::click(command);
    return rows;
  }

  Editor &f;

private:
  QString archivio_, ini_;
};
