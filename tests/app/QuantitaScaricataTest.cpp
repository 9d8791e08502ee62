// Every article picker (work sheet, 50-line quote and transport document, 30-line quote
// and transport document, tyre quote, invoice) writes the quantity it takes off the stock
// into the line it fills when that line's quantity is empty, as the line's field keeps the
// quantity typed, so the stock and the line agree; like a typed quantity, it makes the
// line's results and the totals wait for the computation. A quantity the line holds stays,
// and an import without discharge, or a discharge of 0, writes none.
#include <QFile>
#include <QTest>

#include "common/ArticoloRecord.h"
#include "einvoice/TfrmFattureXML.h"
#include "engines/ArticlePicker.h"
#include "registries/RegistryFixtures.h"
#include "registries/TrovaListeFixtures.h"
#include "salesdocs/TfrmDDT.h"
#include "salesdocs/TfrmDDTBrevi.h"
#include "salesdocs/TfrmPreventivi.h"
#include "salesdocs/TfrmPreventiviBrevi.h"
#include "support/AppTest.h"
#include "tyres/TfrmRicevutePne.h"
#include "ui/ControlText.h"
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

TEST_F(QuantitaScaricataTest, TheQuantityTakenOffTheStockGoesIntoALineThatHasNone) {
  const struct {
    const char *nome;
    const char *picker;
    std::function<Linea1()> mostra;
    QString due;  // 2 as the line's quantity field keeps it typed
  } famiglie[] = {
      {"work sheet", "TfrmImportaMagazzinoDoc", Lavoro, "2,00"},
      {"50-line quote", "TfrmImportaMagazzinoPre",
       [] { return Cinquanta<LineDocumentEditor>(*forms().frmPreventivi, &LineDocumentEditor::btnBeniClick); },
       "2,00"},
      {"50-line transport document", "TfrmImportaMagazzinoDDT",
       [] { return Cinquanta<LineDocumentEditor>(*forms().frmDDT, &LineDocumentEditor::btnBeniClick); }, "2,00"},
      {"30-line quote", "TfrmImportaMagazzino_PB", [] { return Trenta(*forms().frmPreventiviBrevi); }, "2"},
      {"30-line transport document", "TfrmImportaMagazzino_PB", [] { return Trenta(*forms().frmDDTBrevi); }, "2"},
      {"tyre quote", "TfrmImportaMagazzinoPne", [] { return Trenta(*forms().frmRicevutePne); }, "2"},
      {"invoice", "TfrmImportaMagazzino",
       [] { return Cinquanta<TfrmFattureXML>(*forms().frmFattureXML, &TfrmFattureXML::btnSezioneBlu_03Click); },
       "2,00"},
  };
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
  for (const auto &famiglia : famiglie) {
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
      EXPECT_EQ(linea.quantita->text(), caso.scritta ? famiglia.due : QString::fromLatin1(caso.lineaPrima));
      for (const auto &[risultato, inAttesa] : linea.risultati)
        EXPECT_EQ(ControlText(risultato), caso.scritta ? inAttesa : "1,00") << risultato->objectName().toStdString();
      EXPECT_TRUE(messages.shown.empty());
    }
  }
}

}  // namespace
