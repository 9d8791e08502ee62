#pragma once
// The browse core of every editor that shows one stored card of an archive at a time
// (registries, warehouse, work sheets and the documents that follow): the card is
// identified only by its position in lblPosizione (empty while a new card is entered);
// the four arrows read one record whole and then show it; Salva checks the required
// fields in order and that every number fits its field, then rewrites the shown card in
// place or appends a new one and shows its position.
//
// An editor binds its controls to the record's fields (lega), names its required fields
// and, where the archive changes at run time (a year's archive), the label that holds
// its path. How the controls are laid out is the concrete editor's business.
#include <QCheckBox>
#include <QLabel>
#include <functional>
#include <vector>

#include "common/Archive.h"
#include "lists/ArchiveType.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Services.h"

// The two texts a check box stores: ticked and clear ("Sì"/"No" unless an editor gives
// its own pair). Any other stored text shows the box clear, as the next save stores it.
struct TestiCasella {
  QString spuntata = SiNo(true);
  QString libera = SiNo(false);
};

// The four arrows that move through an archive one record at a time.
enum class Freccia { Primo, Indietro, Avanti, Ultimo };

// What an arrow does, given the shown position (lblPosizione, empty for a new card) and
// the number of records: the one position rule of every editor that browses an archive.
// First and last read the first and last record; next reads the one after the shown
// (the first when none is shown) and stays at the last; previous reads the one before
// (the first when none is shown) and stays at the first, without looking at the archive.
struct PassoFreccia {
  enum Esito {
    Leggi,          // read and show record `numero`
    Resta,          // nothing is read, the card stays
    ArchivioVuoto,  // the empty-archive notice
    Errore,         // the archive could not be counted, or the position is no number
  };
  Esito esito = Resta;
  int numero = 0;                // Leggi: the 1-based record
  bool svuotaPosizione = false;  // next on an empty archive empties lblPosizione

  static PassoFreccia di(Freccia freccia, const QString &shown, int count);
};

// Where the four arrows and lblPosizione stand in their row, from the row's origin: the
// arrows' size and left edges, the label's box.
struct FilaFrecce {
  QSize freccia{26, 30};
  int x[4] = {1, 29, 115, 143};
  QRect posizione{57, 0, 56, 30};
};

class BrowseEditor : public Form {
  Q_OBJECT
public:
  // A field that Salva requires, checked in order, each with its own warning. A row
  // without a check requires a non-blank text; a check receives the control's text.
  struct CampoRichiesto {
    QWidget *control;
    QString warning;
    std::function<bool(const QString &text)> check = {};
  };
  // The box of an archive failure, by the command that met it.
  struct ErroriArchivio {
    MessageKind primo = MessageKind::Error;
    MessageKind sfoglia = MessageKind::Error;  // last, previous, next
    MessageKind salva = MessageKind::Error;
  };

  QLabel *lblPosizione = nullptr;
  PictureButton *cmdPrimo = nullptr, *cmdIndietro = nullptr, *cmdAvanti = nullptr, *cmdUltimo = nullptr;

  virtual void cmdNuovoClick();
  void cmdPrimoClick();
  void cmdIndietroClick();
  void cmdAvantiClick();
  void cmdUltimoClick();
  void cmdSalvaClick();

  // Shows a card read whole from the archive, with its position (the arrows, and the
  // find and list dialogs that load a card into its own editor): caricaCampi, then
  // mostraAltriCampi, then the position.
  void mostraScheda(const RecordBuffer &record, int position);
  // The card as the controls show it, trimmed and cut as the archive stores it: the bound
  // controls in binding order, then riempiAltriCampi.
  void riempiScheda(RecordBuffer &record) const;
  // The text a control gives its record field: a check box reads its pair of texts.
  static QString testoDi(const QWidget *control, const TestiCasella &testi = {});
  // Shows a stored text: a check box is ticked by the first text of its pair only.
  static void scriviIn(QWidget *control, const QString &text, const TestiCasella &testi = {});

  // The archive as it is named now: its path in the label set with setArchivioDa, or the
  // fixed name of the archive type.
  TArchivio archivio() const;
  // The same archive as a type for the dialogs that read it (lists, find, export),
  // named as it is when they are created.
  ArchiveType archivioAperto() const;

  static const QString kArchivioVuoto;
  static const QString kModificheSalvate;
  static const QString kSchedaInserita;

protected:
  BrowseEditor(ArchiveType archive, QWidget *owner = nullptr);

  // Binds a control (edit, combo edit, check box, label) to a field of the record; the
  // order of binding is the order of loading. The caption names the field in messages.
  void lega(int field, QWidget *control, const QString &caption = {});
  // The pair of texts of a bound check box, in place of "Sì"/"No".
  void setTestiCasella(QCheckBox *box, TestiCasella testi);
  // The caption of a bound control ("Prezzo:").
  QString etichettaDi(const QWidget *control) const;
  // The bound control of that name, or null.
  QWidget *controllo(const QString &name) const;
  // Every bound control with its field, in binding order.
  void perOgniCampo(const std::function<void(int field, QWidget *control)> &fai) const;
  int campiLegati() const { return int(campi_.size()); }
  // Keeps a stored card as the editor's record and writes it into the bound controls in
  // binding order, but for the fields `resta` keeps as they are shown.
  void caricaCampi(const RecordBuffer &record, const std::function<bool(int field)> &resta = {});
  // What a card stores besides its bound controls (a pair of yes/no fields kept by two
  // option buttons): shown after the bound controls, and written after them.
  virtual void mostraAltriCampi(const RecordBuffer &) {}
  virtual void riempiAltriCampi(RecordBuffer &) const {}
  // The archive is the one whose full path the label holds, trimmed, when each command runs.
  void setArchivioDa(QLabel *lblFile) { lblFile_ = lblFile; }
  void setObbligatori(std::vector<CampoRichiesto> obbligatori) { obbligatori_ = std::move(obbligatori); }
  void setErroriArchivio(ErroriArchivio kinds) { errori_ = kinds; }
  const ErroriArchivio &erroriArchivio() const { return errori_; }
  // The field that takes the focus on a new card; by default the first bound control
  // that is not a hidden label.
  void setPrimoCampo(QWidget *field) { primoCampo_ = field; }
  QWidget *primoCampo() const { return primoCampo_; }
  // The four arrows and lblPosizione between them, in a row at `at` inside `parent`, with
  // the hints of the first, previous, next and last arrow (a list of another length does
  // not compile).
  template <std::size_t N>
  void addFrecce(QWidget *parent, QPoint at, const QString (&hints)[N], const FilaFrecce &fila = {}) {
    static_assert(N == 4, "one hint for each of the four arrows");
    creaFrecce(parent, at, hints, fila);
  }

  // Empties every bound control and lblPosizione; editors with more to reset extend it.
  virtual void svuotaScheda();
  // A new card: svuotaScheda, the combos with no item chosen when asked, the focus on the
  // first field (FormShow and Nuovo).
  void nuovaScheda(bool resetCombos);
  // Runs first in Salva, once the focused field has completed, before the checks (an
  // editor that tidies or computes its fields before they are checked); false stops the
  // save (the editor told the user).
  virtual bool primaDeiControlli() { return true; }
  // The required fields in order: on the first that fails, its warning, the field shown
  // (vaiAlCampo), and false. Salva runs it; so does a command that needs a complete card.
  bool obbligatoriCompilati();
  // Runs first on each arrow, before the archive is opened (an editor that discards
  // what it computed for the card shown).
  virtual void primaDiSfogliare() {}
  // The notice after Salva appended a new card; by default kSchedaInserita.
  void setAvvisoAccodata(QString text) { avvisoAccodata_ = std::move(text); }
  // Takes the user to a field that stops the save, after its warning: by default the
  // focus goes there (an editor with panels shows the one that holds it).
  virtual void vaiAlCampo(QWidget *control) { control->setFocus(); }
  // Runs after the required fields, before the numbers are checked and anything is
  // written; false stops the save (the editor told the user).
  virtual bool preparaSalvataggio() { return true; }

  void mostraErroreArchivio(MessageKind kind);
  const ArchiveType &tipoArchivio() const { return archive_; }

  // What an editor with settings of its own does on closing: its keys written to one
  // section of the program folder's file in one rewrite, then the main menu. A file that
  // cannot be written shows `avviso` and the editor closes all the same: an editor can
  // always be closed.
  static void ChiudiSalvandoImpostazioni(const QString &file, const QString &sezione,
                                         const std::vector<std::pair<QString, QString>> &valori,
                                         const QString &avviso);

private:
  struct Legame {
    int indice;
    Field field;
    QWidget *control;
    QString caption;
    TestiCasella testi = {};  // of a check box
  };
  // Reads record n whole and shows it; false after an archive failure (reported).
  bool leggiEMostra(TArchivio &archivio, int n, MessageKind failure);
  void creaFrecce(QWidget *parent, QPoint at, const QString (&hints)[4], const FilaFrecce &fila);
  void sfoglia(Freccia freccia, MessageKind failure);
  bool apri(TArchivio &archivio, MessageKind failure);
  // False, after a warning naming the field, when a bound number is too long for its
  // field: numbers are never cut.
  bool numeriEntrano();
  int posizione() const;

  ArchiveType archive_;
  QLabel *lblFile_ = nullptr;
  RecordBuffer scheda_;  // the editor's record: every read fills it, every save fills it and writes it
  std::vector<Legame> campi_;
  std::vector<CampoRichiesto> obbligatori_;
  ErroriArchivio errori_;
  QWidget *primoCampo_ = nullptr;
  QString avvisoAccodata_ = kSchedaInserita;
};
