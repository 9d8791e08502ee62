#pragma once
// What every registry editor shares (customers, suppliers, vehicles, articles, work
// sheets, the maintenance schedule, the tyre deposit), on the browse core of
// BrowseEditor: the window with its grey sections of fields, the command column at the
// right (up to 17 commands), the hint line, Duplica, Esci back to the main menu, the card
// printed, previewed or written as PDF, the help page. Nothing is ever deleted and no
// question is asked about unsaved changes.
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
#include "engines/BrowseEditor.h"
#include "lists/ArchiveType.h"
#include "reports/RecordCard.h"
#include "ui/ComboEdit.h"
#include "ui/Controls.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Services.h"

class RegistryEditor : public BrowseEditor {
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
    QByteArray name;
    QString label = {};  // none: no label above the field (columns under one title)
    QFrame *section = nullptr;
    Posto at = {};
    KeyFilter filter = KeyFilter::Free;
    CaseRule caseRule = CaseRule::None;
    CaseTiming caseTiming = CaseTiming::AfterTypedChange;
    bool caseAlsoOnExit = false;
    QByteArray successor = {};  // the name of the field Enter moves to
    QStringList items = {};     // a combo's list
    ExitFixUp fixUp = {};
    bool focusRect = true;  // the yellow rectangle while the field has the focus
    QString caption = {};   // the field's name in messages, when it is not its label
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
  QLabel *panInfo;
  QLabel *imgDecorazione;
  // The commands every registry editor has; the editor's command table places them.
  PictureButton *cmdNuovo = nullptr, *cmdDuplica = nullptr, *cmdSalva = nullptr, *cmdTrova = nullptr,
                *cmdStampa = nullptr, *cmdPDF = nullptr, *cmdEsporta = nullptr, *cmdGuida = nullptr,
                *cmdEsci = nullptr;
  // The attached files (bare names in Documenti_Allegati) and their descriptions,
  // written by the attachment dialog.
  QLabel *lblFile01 = nullptr, *lblFile02 = nullptr, *lblFile03 = nullptr;
  QLabel *lblDesc01 = nullptr, *lblDesc02 = nullptr, *lblDesc03 = nullptr;

  // A copy of the shown card as a new one; an editor with more to reset extends it.
  virtual void cmdDuplicaClick();
  void cmdEsciClick();
  void cmdAnteprimaClick();
  // Prints the card; an editor with a printout of its own replaces it.
  virtual void cmdStampaClick();
  void cmdPDFClick();
  void cmdGuidaClick();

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
  // Creates the card's controls, binds each to its record field and applies their entry
  // rules; the first field takes the focus on a new card.
  void setCampi(const std::vector<CampoScheda> &rows);
  // The hidden labels of the three attachments and their descriptions, bound to the six
  // fields that follow one another in every record from File01 on.
  void setAllegati(int file01);
  // The whole command column in one call: its spacing comes from the count, kept up to
  // twelve commands and closed up past that.
  void addComandi(const std::vector<Comando> &commands);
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
  void setTipoErroreArchivio(MessageKind kind) { setErroriArchivio({kind, kind, kind}); }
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

  void FormShow() override;
  void FormClose() override;
  void resizeEvent(QResizeEvent *event) override;

private:
  RecordCard::Card scheda() const;

  std::vector<QLabel *> svuotatiDaDuplica_;
  std::vector<RigaScheda> righeScheda_;
  QString titoloScheda_, pdfScheda_, titoloGuida_, testoGuida_;
  bool azzeraComboInApertura_ = true;
  std::vector<PictureButton *> comandi_;
};
