#pragma once
// What every registry editor shares (customers, suppliers, vehicles, articles): one
// card shown at a time, identified only by its position in lblPosizione (empty while
// a new card is entered); the four browse arrows; Nuovo; Salva, which rewrites the
// shown card in place or appends a new one; Duplica; Esci back to the main menu; the
// card printed, previewed or written as PDF; the help page.
// Nothing is ever deleted and no question is asked about unsaved changes.
//
// A concrete editor is mostly tables: its archive, its fields (record field, control,
// label, place, entry rules), its required fields, its command buttons, the small
// buttons beside its fields, its card and its help text. The rest is here.
#include <QCheckBox>
#include <QFrame>
#include <functional>
#include <initializer_list>
#include <vector>

#include "common/Archive.h"
#include "lists/ArchiveType.h"
#include "reports/RecordCard.h"
#include "ui/ComboEdit.h"
#include "ui/Controls.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Services.h"

class RegistryEditor : public Form {
  Q_OBJECT
public:
  // The editor's member that a row of its field table creates: a text field, a combo
  // edit, a yes/no check box or a hidden label.
  struct Membro {
    Membro(Edit **member) : edit(member) {}
    Membro(ComboEdit **member) : combo(member) {}
    Membro(QCheckBox **member) : box(member) {}
    Membro(QLabel **member) : label(member) {}
    Edit **edit = nullptr;
    ComboEdit **combo = nullptr;
    QCheckBox **box = nullptr;
    QLabel **label = nullptr;
  };
  // Where a control stands in its section; every field is one line high.
  struct Posto {
    int x = 0, y = 0, width = 0;
  };
  // One field of the card; the rows come in tab order (the Enter chain is its own
  // column). Its label stands above it (a check box carries it as its caption); a row
  // without a section is a hidden label holding a field that only a dialog sets (the
  // attachments), its design text its name without "lbl".
  struct CampoScheda {
    int field;  // the enumerator of the record type
    Membro control;
    const char *name;
    QString label = {};
    QFrame *section = nullptr;
    Posto at = {};
    KeyFilter filter = KeyFilter::Free;
    CaseRule caseRule = CaseRule::None;
    CaseTiming caseTiming = CaseTiming::AfterTypedChange;
    bool caseAlsoOnExit = false;
    const char *successor = nullptr;  // the name of the field Enter moves to
    QStringList items = {};           // a combo's list
    ExitFixUp fixUp = {};
  };
  // A field that Salva requires, checked in order, each with its own warning.
  struct Obbligatorio {
    QWidget *control;
    QString warning;
  };
  // A command of the column at the right, in order from the top.
  struct Comando {
    PictureButton **member;
    const char *name;
    QString caption;
    QString hint;
    std::function<void()> click;
  };
  // A small picture button at the right end of a field.
  struct PulsanteCampo {
    PictureButton **member;
    const char *name;
    QWidget *field;
    QString symbol;
    QString hint;
    std::function<void()> click;
  };
  // One row of the printed card: its label and its value, made of the trimmed texts of
  // controls and of fixed texts, joined in order.
  struct Pezzo {
    Pezzo(const char *text) : text(QString::fromUtf8(text)) {}
    Pezzo(QWidget *control) : control(control) {}
    QString text;
    QWidget *control = nullptr;
  };
  struct RigaScheda {
    QString label;
    std::vector<Pezzo> value;
  };

  QFrame *panContainer;
  QLabel *lblPosizione;
  QLabel *panInfo;
  QLabel *imgDecorazione;
  PictureButton *cmdPrimo, *cmdIndietro, *cmdAvanti, *cmdUltimo;
  // The commands every registry editor has; the editor's command table places them.
  PictureButton *cmdNuovo = nullptr, *cmdDuplica = nullptr, *cmdSalva = nullptr, *cmdTrova = nullptr,
                *cmdStampa = nullptr, *cmdPDF = nullptr, *cmdEsporta = nullptr, *cmdGuida = nullptr,
                *cmdEsci = nullptr;
  // The attached files (bare names in Documenti_Allegati) and their descriptions,
  // written by the attachment dialog.
  QLabel *lblFile01 = nullptr, *lblFile02 = nullptr, *lblFile03 = nullptr;
  QLabel *lblDesc01 = nullptr, *lblDesc02 = nullptr, *lblDesc03 = nullptr;

  void cmdNuovoClick();
  void cmdPrimoClick();
  void cmdIndietroClick();
  void cmdAvantiClick();
  void cmdUltimoClick();
  void cmdSalvaClick();
  void cmdDuplicaClick();
  void cmdEsciClick();
  void cmdAnteprimaClick();
  void cmdStampaClick();
  void cmdPDFClick();
  void cmdGuidaClick();

  // Shows a card read whole from the archive, with its position (the arrows, and the
  // find and list dialogs that load a card into its own editor).
  void mostraScheda(const RecordBuffer &record, int position);
  // The card as the controls show it, trimmed and cut as the archive stores it.
  void riempiScheda(RecordBuffer &record) const;
  // The text a control gives its record field and the card: a check box reads "Sì" or "No".
  static QString testoDi(const QWidget *control);

  static const QString kArchivioVuoto;
  static const QString kModificheSalvate;
  static const QString kSchedaInserita;
  static const QString kDuplicazioneNonPossibile;
  static const QString kDuplicazioneEseguita;
  static const QString kPronto;

  // The hints of the commands that the registry editors share.
  static const QString kHintNuovo, kHintDuplica, kHintAllega, kHintSalva, kHintTrova, kHintAnteprima,
      kHintStampa, kHintPDF, kHintEsporta, kHintGuida, kHintEsci;

protected:
  RegistryEditor(ArchiveType archive, QWidget *owner = nullptr);

  // A grey section of fields at the left.
  QFrame *addSezione(const char *name, const QRect &geometry);
  // Creates the card's controls and applies their entry rules; the first field takes
  // the focus on a new card.
  void setCampi(std::initializer_list<CampoScheda> rows);
  // The hidden labels of the three attachments and their descriptions, bound to the six
  // fields that follow one another in every record from File01 on.
  void setAllegati(int file01);
  void setObbligatori(std::vector<Obbligatorio> obbligatori) { obbligatori_ = std::move(obbligatori); }
  void addComandi(std::initializer_list<Comando> commands);
  // The commands whose caption, hint and handler every registry editor shares; an
  // editor's command table names them in its own order beside its own commands.
  enum class Comune { Nuovo, Duplica, Salva, Stampa, PDF, Guida, Esci };
  Comando comune(Comune command);
  void addPulsantiCampo(std::initializer_list<PulsanteCampo> buttons);
  // The printed card: its title, its rows (1 to 24) and the PDF file of the program folder.
  void setScheda(QString title, std::vector<RigaScheda> rows, QString pdfFileName);
  void setGuida(QString title, QString text);
  // Labels that Duplica empties besides the attachments and lblPosizione.
  void setSvuotatiDaDuplica(std::vector<QLabel *> labels) { svuotatiDaDuplica_ = std::move(labels); }
  // Registries show the archive failure as an error, the warehouse as a warning.
  void setTipoErroreArchivio(MessageKind kind) { tipoErroreArchivio_ = kind; }
  // Whether showing the editor also sets the combos' list selection to no item (Nuovo always does).
  void setAzzeraComboInApertura(bool reset) { azzeraComboInApertura_ = reset; }

  // A per-use dialog owned by the editor, shown modally and freed when it closes.
  template <class Dialog>
  void apriDialogo() {
    Dialog dialog(this);
    showModal(dialog);
  }
  // Opens the shell's mail program on the trimmed address of the field.
  void scriviEmail(QWidget *field);

  // Empties every control of the card and lblPosizione (FormShow and Nuovo); editors
  // with more to reset extend it.
  virtual void svuotaScheda();
  // The caption of a card field as its label shows it ("Prezzo:").
  QString etichettaDi(const QWidget *control) const;
  // Runs before Salva writes anything; false stops the save (the editor told the user).
  virtual bool preparaSalvataggio() { return true; }

  void FormShow() override;
  void FormClose() override;
  void resizeEvent(QResizeEvent *event) override;

private:
  struct Legame {
    Field field;
    QWidget *control;
    QString label;
  };
  QWidget *controllo(const char *name) const;
  void nuovaScheda(bool resetCombos);
  bool apri(TArchivio &archivio);
  void erroreArchivio();
  // False, after a warning naming the field, when a number of the card is too long for
  // its field: numbers are never cut.
  bool numeriEntrano();
  // Reads record n whole and shows it; false after an archive failure (reported).
  bool leggiEMostra(TArchivio &archivio, int n);
  int posizione() const;
  RecordCard::Card scheda() const;

  ArchiveType archive_;
  RecordBuffer scheda_;  // the editor's record: every read fills it, every save fills it and writes it
  std::vector<Legame> campi_;
  std::vector<Obbligatorio> obbligatori_;
  std::vector<QLabel *> svuotatiDaDuplica_;
  std::vector<RigaScheda> righeScheda_;
  QString titoloScheda_, pdfScheda_, titoloGuida_, testoGuida_;
  MessageKind tipoErroreArchivio_ = MessageKind::Error;
  bool azzeraComboInApertura_ = true;
  QWidget *primoCampo_ = nullptr;
  int comandi_ = 0;
};
