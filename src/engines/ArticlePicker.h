#pragma once
// The base of every article picker of the documents: a find dialog over Magazzino.pro
// (the ten article filters, a row of code, description, price and stock) whose selected
// row chooses an article. Both imports act on that row's own record, however the row was
// selected (a click, "Trova" or the keys), never on an article shown before:
// "Importa articolo senza aggiornare giacenza" copies it into the caller's line;
// "Importa articolo e aggiorna giacenza" first shows it below the list, so that a refusal
// of its stock speaks of the article on view, then takes the quantity out of its stock
// (ScaricaGiacenza, by record position), copies it and, when the line's quantity is
// empty, writes the quantity taken out there, so the stock and the line agree: a quantity
// with more decimals than that line keeps is refused before any stock moves. A click
// shows its row's article.
// A caller tag that names none of the lines gets nothing: the dialog closes, nothing is
// written and no stock is taken.
// A concrete picker is its caption and its lines: for each caller tag, the controls of
// the line that receive the article's fields, and the line's quantity.
#include <optional>

#include "common/ArticoloRecord.h"
#include "engines/CallerTags.h"
#include "lists/ListDialog.h"

// One line a picker fills: the caller tag, the form and the controls that receive the
// article's fields, and the line's quantity control, which receives the quantity taken off
// the stock when it is empty.
struct LineaArticolo {
  FindTarget target;     // e.g. "lav_art_07" -> txtCodice07 := Codice, ...
  const char *quantita;  // "txtQuant07"
};

struct ArticlePickerConfig {
  QString caption;
  std::vector<LineaArticolo> linee;
  QString labelDescrizione = QStringLiteral("Descrizione:");  // of the description filter
  // Runs after an import has filled a caller's line (a known tag), before the dialog closes.
  std::function<void()> dopoImportazione = {};
  // An empty quantity to discharge counts "0" (otherwise it is no number and warns).
  bool quantitaVuotaZero = false;
};

// One control of a document line and the article field it receives: {"txtPrezzo", A::Prezzo}.
struct ColonnaArticolo {
  const char *control;  // the control's name without the line number
  ArticoloFields::Campo field;
};
// The targets of lines 1 .. `linee` of one form: the tag prefix + the line's two digits
// ("linea07") -> each column's control + the same digits ("txtDescBene07"), in order; the
// quantity control likewise ("txtQuant" -> "txtQuant07").
std::vector<LineaArticolo> TargetsLinee(const char *prefissoTag, const char *form, QWidget *(*instance)(), int linee,
                                        const std::vector<ColonnaArticolo> &colonne, const char *quantita);

class ArticlePicker : public ListDialog {
  Q_OBJECT
public:
  ArticlePicker(const ArticlePickerConfig &config, QWidget *owner = nullptr);

  // The article on view: the last clicked row's, or the one the discharge read.
  QLabel *titCodice, *titDescrizione, *titGiacenza, *titQuant;
  QLabel *lblCodice, *lblDescrizione, *lblGiacenza;
  QLabel *lblCosto, *lblValore, *lblPosizione;  // hidden
  Edit *txtQuant;
  Button *btnNonAggiornare, *btnAggiorna;

  static const QString kNessunaSelezione, kQuantitaSuperiore, kQuantitaNonValida, kGiacenzaNonValida,
      kGiacenzaTroppoLunga, kQuantitaTroppiDecimali;

  // The lines the picker fills, one per caller tag.
  const std::vector<LineaArticolo> &linee() const { return linee_; }

  void lstRecordsClick();
  // Discharges only when the quantity and the stock are numbers, the quantity is not above
  // the stock, and an empty line quantity can hold it as typed (a line that keeps two
  // decimals refuses "0,375", which it would show as "0,38"); every refusal warns and
  // leaves the dialog open with nothing written.
  // A negative quantity would put stock back, but the field takes only digits and commas.
  void btnAggiornaClick();
  void btnNonAggiornareClick();

private:
  struct Scelto {
    TArticolo articolo;
    int posizione;
  };
  // The article the picker acts on: the selected row's own record (however the row was
  // selected: a click, "Trova", the keys), read whole and shown below the list. Nothing
  // when no row is selected or the read fails; `avvisa` warns of either.
  std::optional<Scelto> articoloSelezionato(bool avvisa);
  // The record at `position`, read whole; nothing on a failure.
  std::optional<TArticolo> leggiArticolo(int position);
  // Copies the article into the line of the tag, with the quantity taken off its stock
  // (0: none), and closes.
  void importa(const TArticolo &articolo, int position, long double scaricata = 0);
  // The line the trimmed caller tag names; null for none.
  const LineaArticolo *lineaDelTag() const;

  RecordLoader importa_;
  std::vector<LineaArticolo> linee_;
  std::function<void()> dopoImportazione_;
  bool quantitaVuotaZero_;
};
