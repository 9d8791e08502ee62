#pragma once
// The two forms of a summary over an interval of one calendar year, shared by the
// work sheets and the invoices. The filter form (MenuRiepilogo) holds the year, the two
// ends of the interval chosen as day and month from their lists, the waiting notice and
// the checks; a derived form adds its own filters and opens the list with the interval
// the checks passed. The list (ElencoRiepilogo) shows the rows, the interval and the
// total, with quick find, printout and help; a derived list gives its texts as a table.
#include <QGroupBox>
#include <QLabel>

#include "lists/ListDialog.h"
#include "lists/RiepilogoPeriodo.h"
#include "ui/ComboEdit.h"
#include "ui/Controls.h"
#include "ui/Edit.h"
#include "ui/Form.h"

class MenuRiepilogo : public Form {
  Q_OBJECT
public:
  QLabel *titAnno;
  Edit *txtAnno;
  QGroupBox *grpInizio, *grpFine;
  ComboEdit *txtGiornoInizio, *txtMeseInizio, *txtGiornoFine, *txtMeseFine;
  QLabel *lblAnnoInizio, *lblAnnoFine;
  QLabel *lblAttendere;
  Button *btnVisualizza, *btnEsci;
  // State: the dates composed by the last "Visualizza riepilogo".
  QLabel *lblDataInizio, *lblDataFine;

  static const QString kArchivioNonAccessibile;

  // The waiting notice, shown by a mouse press on the button only (never its keys).
  void btnVisualizzaMouseDown();
  // The year, the four ends chosen, real dates, an end not before the start; then the
  // summary read and its list.
  void btnVisualizzaClick();
  // A check that stops the summary: the waiting notice goes, the focus goes to the field
  // (none: it stays where it is).
  void fermati(QWidget *field);

protected:
  struct Impostazioni {
    QString caption;
    bool giornoEMese;  // "Giorno:" and "Mese:" stand above the day and month lists
  };
  MenuRiepilogo(const Impostazioni &impostazioni, QWidget *owner);
  // The days' and months' rules are set here; the derived form sets the year's and its
  // filters', the last moving on to txtGiornoInizio.
  // The summary of the interval with the form's filters; one that could not read its
  // archive gets the archive message and no list.
  virtual RiepilogoPeriodo leggi(const QDate &inizio, const QDate &fine) = 0;
  // Shows the list of a summary read whole, modally.
  virtual void apriElenco(const RiepilogoPeriodo &riepilogo) = 0;

  // Empties the four ends (text and choice) and shows the year beside them.
  void FormShow() override;
  // The main menu comes back, whoever showed this form.
  void FormClose() override;
  void mostraAnno();
};

class ElencoRiepilogo : public Form {
  Q_OBJECT
public:
  QLabel *lblCliente, *titTipologia, *lblRigo01, *lblRigo02;
  Edit *txtTrova;
  Button *btnTrova;
  RowList *lstRecords;
  QLabel *infIntervallo, *lblIntervallo, *infTotCosti, *lblTotCosti;
  Button *btnStampa, *btnEsci;
  PictureButton *imgGuida;
  QLabel *lblConta;

  void btnTrovaClick();
  // Prints the rows through StampaLista, then a dashed line, the interval and the total
  // (rigaTotale); an empty list is not printed.
  void btnStampaClick();
  void imgGuidaClick();

protected:
  struct Testi {
    QString caption;
    const char *filtro;           // the caption before titTipologia
    const char *istruzione;       // the first line above the find field
    const char *totale;           // the caption before the total
    const char *rigaTotale;       // the printout's last line, before the total
    const char *piede;            // the printout's footer; null: the list printout's own
    QString guidaTitolo;
    QString (*guida)();
    QString *ultimaRicerca;       // the last find text of the list's class, for the whole run
    MenuRiepilogo *(*menu)();     // the filter form whose waiting notice the list hides
  };
  ElencoRiepilogo(const Testi &testi, QWidget *owner);

  // Fills the list before it is shown: the filter text shown (or "- - -"), the rows, the
  // interval of the filter form, the total; `avviso` is shown with the list when not empty.
  void mostra(const RiepilogoPeriodo &riepilogo, const QString &filtro, const QString &avviso);
  virtual QString titoloStampa() const = 0;

  void FormShow() override;
  void FormClose() override;

private:
  Testi testi_;
  QString avviso_;
};
