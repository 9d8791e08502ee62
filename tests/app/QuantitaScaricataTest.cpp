// Every article picker (work sheet, 50-line quote and transport document, 30-line quote
// and transport document, tyre quote, invoice) writes the quantity it takes off the stock
// into the line it fills when that line's quantity is empty, as the line's field keeps the
// quantity typed, so the stock and the line agree; like a typed quantity, it makes the
// line's results and the totals wait for the computation. A quantity the line holds stays,
// and an import without discharge, or a discharge of 0, writes none. A quantity that the
// empty line cannot hold as typed is refused before any stock moves.
#include <QFile>
#include <QTest>

#include "common/ArticoloRecord.h"
#include "einvoice/TfrmFattureXML.h"
#include "einvoice/TfrmImportaMagazzino.h"
#include "engines/ArticlePicker.h"
#include "registries/RegistryFixtures.h"
#include "registries/TrovaListeFixtures.h"
#include "salesdocs/TfrmDDT.h"
#include "salesdocs/TfrmDDTBrevi.h"
#include "salesdocs/TfrmImportaMagazzinoPre.h"
#include "salesdocs/TfrmImportaMagazzino_PB.h"
#include "salesdocs/TfrmPreventivi.h"
#include "salesdocs/TfrmPreventiviBrevi.h"
#include "support/AppTest.h"
#include "tyres/TfrmImportaMagazzinoPne.h"
#include "tyres/TfrmRicevutePne.h"
#include "ui/ControlText.h"
#include "worksheets/TfrmImportaMagazzinoDoc.h"
#include "worksheets/TfrmLavoro.h"

namespace {

using A = ArticoloFields;

// Line 1 of an editor on screen, as a person reaches it.
struct Linea1 {
  Edit *quantita;
  QAbstractButton *articolo;  // the line's button of the article picker
  // The line's results and the document's totals, each with what it shows while they wait
  // for the computation.
  std::vector<std::pair<QWidget *, QString>> risultati;
};

// A 50-line editor (the sales documents, the invoice) with its goods lines shown.
template <class Editor>
Linea1 Cinquanta(Editor &f, void (Editor::*mostraLinee)()) {
  drive::activate(&f);
  (f.*mostraLinee)();
  const LineaDocumento &l = f.linea(1);
  return {l.txtQuant,
          l.impLinea,
          {{l.txtImponibile, ""}, {l.txtPrezzoTot, ""}, {f.lblAllImponibile, "---"}, {f.lblAllImposta, "---"},
           {f.lblTotFattura, "---"}}};
}

Linea1 Trenta(LineDocumentEditorTrenta &f) {
  drive::activate(&f);
  f.mostraPagina(1);
  const LineaTrenta &l = f.linea(1);
  std::vector<std::pair<QWidget *, QString>> risultati = {{l.txtImporto, ""}};
  for (QLabel *totale : {f.txtTotImponibile, f.txtTotImposta, f.txtTotIva, f.txtTotEsente, f.txtTotFattura})
    risultati.push_back({totale, ""});
  return {l.txtQuant, l.impMag, risultati};
}

Linea1 Lavoro() {
  TfrmLavoro &f = *forms().frmLavoro;
  drive::activate(&f);
  drive::click(f.btnDettagli);
  return {f.txtQuant[0], f.impMag[0], {}};  // a sheet computes nothing
}

class QuantitaScaricataTest : public AppTest {
protected:
  // One article, 10 in stock.
  void magazzino() {
    QFile::remove(programFile(ArchivioMagazzino));
    Accoda(ArchivioMagazzino, std::vector<TArticolo>{Scheda<TArticolo>({{A::Codice, "OL-5W30"},
                                                                        {A::Descrizione, "Olio motore 5W30"},
                                                                        {A::Prezzo, "12,50"},
                                                                        {A::PercIva, "22,00"},
                                                                        {A::Giacenza, "10"},
                                                                        {A::Costo, "6"}})});
  }
  QString giacenza() const {
    return LeggiScheda<TArticolo>(programFile(ArchivioMagazzino), 1).LeggiCampo(A::Giacenza);
  }
  // Opens the line's picker and plays a person: "Cerca", a click on the article, the
  // quantity typed over the one shown, then the import button. Whether it closed.
  bool importa(const char *picker, const Linea1 &linea, const QString &quantita, bool scarica) {
    bool aperto = true;
    modal.scripts[QString::fromLatin1(picker)] = [&](Form &form) {
      auto &d = static_cast<ArticlePicker &>(form);
      drive::click(d.btnCerca);
      QTest::mouseClick(d.lstRecords->viewport(), Qt::LeftButton, Qt::NoModifier, d.lstRecords->rowRect(0).center());
      drive::focus(d.txtQuant);
      drive::press(d.txtQuant, Qt::Key_A, Qt::ControlModifier);
      drive::type(d.txtQuant, quantita);
      drive::click(scarica ? d.btnAggiorna : d.btnNonAggiornare);
      aperto = d.isVisible();
    };
    drive::click(linea.articolo);
    return !aperto;
  }
};

// Every family, with how its line's quantity field keeps a quantity typed.
struct Famiglia {
  const char *nome;
  const char *picker;
  std::function<Linea1()> mostra;
  bool dueDecimali;  // the line keeps two decimals ("2" reads "2,00"), else four ("2" stays "2")
};
const Famiglia kFamiglie[] = {
    {"work sheet", "TfrmImportaMagazzinoDoc", Lavoro, true},
    {"50-line quote", "TfrmImportaMagazzinoPre",
     [] { return Cinquanta<LineDocumentEditor>(*forms().frmPreventivi, &LineDocumentEditor::btnBeniClick); }, true},
    {"50-line transport document", "TfrmImportaMagazzinoDDT",
     [] { return Cinquanta<LineDocumentEditor>(*forms().frmDDT, &LineDocumentEditor::btnBeniClick); }, true},
    {"30-line quote", "TfrmImportaMagazzino_PB", [] { return Trenta(*forms().frmPreventiviBrevi); }, false},
    {"30-line transport document", "TfrmImportaMagazzino_PB", [] { return Trenta(*forms().frmDDTBrevi); }, false},
    {"tyre quote", "TfrmImportaMagazzinoPne", [] { return Trenta(*forms().frmRicevutePne); }, false},
    {"invoice", "TfrmImportaMagazzino",
     [] { return Cinquanta<TfrmFattureXML>(*forms().frmFattureXML, &TfrmFattureXML::btnSezioneBlu_03Click); }, true},
};

TEST_F(QuantitaScaricataTest, TheQuantityTakenOffTheStockGoesIntoALineThatHasNone) {
  const struct {
    const char *nome;
    const char *lineaPrima;  // the line's quantity before the import
    const char *digitata;    // typed in "Quantità da scaricare:"
    bool scarica;            // "Importa articolo e aggiorna giacenza", else "... senza aggiornare giacenza"
    const char *giacenza;    // the stock stored afterwards
    bool scritta;            // the discharged quantity went into the line
  } casi[] = {
      {"empty line", "", "2", true, "8", true},
      {"line of blanks", "  ", "2", true, "8", true},
      {"line with its own quantity", "3", "2", true, "8", false},
      {"import without discharge", "", "2", false, "10", false},
      {"discharge of 0", "", "0", true, "10", false},
  };
  for (const Famiglia &famiglia : kFamiglie) {
    SCOPED_TRACE(famiglia.nome);
    const Linea1 linea = famiglia.mostra();
    // The line already holds the article, so the import changes nothing but the quantity.
    magazzino();
    ASSERT_TRUE(importa(famiglia.picker, linea, "0", false));
    for (const auto &caso : casi) {
      SCOPED_TRACE(caso.nome);
      magazzino();
      linea.quantita->setText(QString::fromLatin1(caso.lineaPrima));
      for (const auto &[risultato, inAttesa] : linea.risultati) SetControlText(risultato, "1,00");

      EXPECT_TRUE(importa(famiglia.picker, linea, QString::fromLatin1(caso.digitata), caso.scarica));
      EXPECT_EQ(giacenza(), caso.giacenza);
      const QString due = famiglia.dueDecimali ? "2,00" : "2";
      EXPECT_EQ(linea.quantita->text(), caso.scritta ? due : QString::fromLatin1(caso.lineaPrima));
      for (const auto &[risultato, inAttesa] : linea.risultati)
        EXPECT_EQ(ControlText(risultato), caso.scritta ? inAttesa : "1,00") << risultato->objectName().toStdString();
      EXPECT_TRUE(messages.shown.empty());
    }
  }
}

// A quantity with more decimals than the empty line keeps is refused with a warning saying
// how many it takes, before anything is discharged: the stock read back from the archive
// and the line are unchanged, and the picker stays open. What the line holds goes through,
// and a line with a quantity of its own keeps it and refuses nothing.
TEST_F(QuantitaScaricataTest, AQuantityTheLineCannotHoldIsRefusedBeforeAnyStockMoves) {
  const QString rifiuto = QString::fromUtf8(
      "Attenzione: la quantità della linea accetta al massimo 2 decimali: non potrebbe indicare la quantità "
      "da scaricare così come è stata digitata.\n\r\n\r"
      "Indicare una quantità con al massimo 2 decimali, così che la giacenza e la linea coincidano.");
  const struct {
    const char *lineaPrima;  // the line's quantity before the import
    const char *digitata;    // typed in "Quantità da scaricare:"
    const char *giacenza;    // the stock stored when the discharge goes through
    // The line afterwards where it keeps two decimals (null: refused) and where it keeps four.
    const char *dueDecimali, *quattroDecimali;
  } casi[] = {
      {"", "0,375", "9,625", nullptr, "0,375"},
      {"", "0,004", "9,996", nullptr, "0,004"},
      {"", "0,5", "9,5", "0,50", "0,5"},
      {"", "1,25", "8,75", "1,25", "1,25"},
      {"3", "0,375", "9,625", "3", "3"},
  };
  for (const Famiglia &famiglia : kFamiglie) {
    SCOPED_TRACE(famiglia.nome);
    const Linea1 linea = famiglia.mostra();
    for (const auto &caso : casi) {
      SCOPED_TRACE(caso.digitata);
      magazzino();
      messages.shown.clear();
      linea.quantita->setText(QString::fromLatin1(caso.lineaPrima));
      const char *scritta = famiglia.dueDecimali ? caso.dueDecimali : caso.quattroDecimali;

      EXPECT_EQ(importa(famiglia.picker, linea, QString::fromLatin1(caso.digitata), true), scritta != nullptr);
      EXPECT_EQ(giacenza(), scritta ? caso.giacenza : "10");
      EXPECT_EQ(linea.quantita->text(), QString::fromLatin1(scritta ? scritta : caso.lineaPrima));
      if (scritta) {
        EXPECT_TRUE(messages.shown.empty());
      } else {
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
        EXPECT_EQ(messages.shown[0].text, rifiuto);
      }
    }
  }
}

// Every picker's table names, for every line it fills, controls its form has: the fields
// that receive the article and the line's quantity, an edit field. A name that found
// nothing would take stock off without writing the quantity anywhere.
TEST_F(QuantitaScaricataTest, EveryPickersLinesNameControlsOfTheirForm) {
  const std::pair<const char *, std::function<std::unique_ptr<ArticlePicker>()>> pickers[] = {
      {"work sheet", [] { return std::make_unique<TfrmImportaMagazzinoDoc>(); }},
      {"50-line quote", [] { return std::make_unique<TfrmImportaMagazzinoPre>(); }},
      {"50-line transport document", [] { return std::make_unique<TfrmImportaMagazzinoDDT>(); }},
      {"30-line documents", [] { return std::make_unique<TfrmImportaMagazzino_PB>(); }},
      {"tyre quote", [] { return std::make_unique<TfrmImportaMagazzinoPne>(); }},
      {"invoice", [] { return std::make_unique<TfrmImportaMagazzino>(); }},
  };
  for (const auto &[nome, crea] : pickers) {
    SCOPED_TRACE(nome);
    const std::unique_ptr<ArticlePicker> picker = crea();
    ASSERT_FALSE(picker->linee().empty());
    QStringList mancanti;
    for (const LineaArticolo &linea : picker->linee()) {
      QWidget *form = linea.target.caller.instance();
      ASSERT_NE(form, nullptr) << linea.target.caller.tag;
      EXPECT_EQ(form->objectName(), QString::fromLatin1(linea.target.caller.form));
      if (!qobject_cast<Edit *>(ControlOf(form, linea.quantita))) mancanti << QString::fromLatin1(linea.quantita);
      for (const ControlWrite &scrive : linea.target.writes)
        if (!ControlOf(form, scrive.control)) mancanti << QString::fromLatin1(scrive.control);
    }
    EXPECT_EQ(mancanti, QStringList());
  }
}

}  // namespace
