#pragma once
// The thirty-line kind of the line-document engine: the one-page documents of up to
// thirty lines (the tyre quotes, the 30-line transport documents and quotes). Three header
// panels always shown (issuer, customer, document), six pages of five lines with their
// arrows, one VAT rate for the document with exempt lines, "Calcola" and five totals, the
// note and the flag `chkSaldata`. A family is a table, `FamigliaTrenta`: its archive, its
// settings file and numbering series, its line columns and texts, its own block of hidden
// labels (the transport or the vehicle data) with the button that opens their dialog, how
// the number and the date are typed, the required fields, the dialogs it opens and the
// hints. The issuer data, payment, bank, IBAN and rate live in [Ditta Emittente] of the
// family's settings file, read at every show and written at every close. Lines compute
// through CalcolaLineeTrenta and take the rules of ImpostaRegoleLineaTrenta. The header's
// 23 fields, their Enter ring, focus rectangles and rules are the engine's own, the same
// in every family.
#include <QCheckBox>
#include <QLabel>
#include <array>
#include <vector>

#include "dialogs/TfrmNumerazioneDoc.h"
#include "engines/BrowseEditor.h"
#include "ui/ComboEdit.h"
#include "ui/Controls.h"
#include "ui/Edit.h"
#include "ui/PaginaLinee.h"
#include "ui/Services.h"

class LineDocumentEditorTrenta;

struct FamigliaTrenta {
  // A hidden label of the family's block, in record order after the IBAN.
  struct Nascosto {
    const char *nome;       // "memVettore"
    const char *etichetta;  // names it in messages
  };
  // A dialog the editor opens, found by the name of the control that opens it ("cmdTrova",
  // "impCliente", "txtData"); "impMag" opens for every line and ends the tag with its digits.
  struct Apertura {
    const char *apertoDa;
    const char *dialogo;  // the dialog's class, announced with the tag
    const char *tag;      // the caller tag, "" for none
    void (*apri)(LineDocumentEditorTrenta &editor, const QString &tag);  // opens it
  };
  struct Suggerimento {
    const char *nome;   // a control, or "impMag" / "chkEs" for every line
    const char *testo;
  };
  // A white group of the command bar and its commands, left to right, by name; the record
  // box is the group of "lblPosizione" alone (its four arrows stand round it).
  struct GruppoBarra {
    const char *nome;                   // "shpNuovo"
    std::vector<const char *> comandi;  // "cmdNuovo", "cmdSalva", ...
  };
  // The five groups of the 30-line quotes and transport documents: new, save, find, the
  // list | preview, print, PDF | the record box | numbering, export | help, exit.
  static std::vector<GruppoBarra> BarraCinqueGruppi();

  ArchiveType archivio;
  // The settings file of the issuer data ([Ditta Emittente]) and of the numbering series.
  const Numerazione::FileSerie &(*impostazioni)();
  QString impostazioniNonSalvate;    // the warning when closing cannot write them
  ColonneTrenta colonne;             // the line columns, as stored
  KeyFilter filtroDescrizione;       // what a line's description refuses
  QString caption;
  QString pronto;                    // the hint line at rest
  QString etichettaCliente;          // the caption of txtCliente
  std::vector<Nascosto> blocco;      // the family's hidden labels, stored after the IBAN
  const char *pulsanteBlocco;        // the button that opens their dialog ("cmdDatiTrasporto")
  QString testoPulsanteBlocco;       // its caption ("Dati trasporto")
  QString etichettaNumero;           // "DDT n."
  int caratteriNumero, caratteriData;  // how many characters the number and the date take typed
  bool numeroCodice;                 // the number: digits and letters only, upper-cased as typed
  bool dataDaCalendario;             // the date: read-only, its keys open the "txtData" row
  bool invioDopoLaData;              // Enter in the date moves to the payment (else it opens the picker)
  ExitFixUp aliquotaInUscita;        // the rate's text when left
  CaseTiming tempoProvince;          // when the provinces are upper-cased (the customer's also on leaving)
  QString etichettaTotale;           // "TOTALE DDT:"
  QString etichettaSaldata;          // "Consegnato"
  // Save's warnings: customer, number and date missing, and a date that does not exist.
  QString manca[3];
  QString dataInesistente;
  QString numerazione;               // the numbering series of New ("ddt_pb"); the numbering dialog
                                     // is the "cmdNumerazione" row of the openers
  QString inizioNonValido;           // New's warning for a start that is no whole number (%1: the start)
  std::vector<Apertura> aperture;
  std::vector<Suggerimento> suggerimenti;  // besides those every thirty-line editor gives
  // Page 1's exemption boxes in the order Tab visits them after the last field of line 5
  // ({2, 4, 5, 3, 1}); empty: each box right after its own line, as on every other page.
  std::vector<int> esentiPagina1 = {};
  // The command bar's groups, left to right; each command of the bar stands in one.
  std::vector<GruppoBarra> barra = BarraCinqueGruppi();
};

class LineDocumentEditorTrenta : public BrowseEditor {
  Q_OBJECT
public:
  static constexpr int kPagine = 6;
  static constexpr int kLinee = 30;
  // The hints every thirty-line editor gives, besides its family's ("impMag" and "chkEs"
  // name every line's).
  static const std::vector<FamigliaTrenta::Suggerimento> &SuggerimentiComuni();

  // The command bar: the family's white groups left to right (FamigliaTrenta::barra).
  PictureButton *cmdNuovo, *cmdSalva, *cmdTrova, *cmdSospese, *cmdAnteprima, *cmdStampa, *cmdPDF,
      *cmdNumerazione, *cmdEsporta, *cmdGuida, *cmdEsci;
  QWidget *panDitta, *panCliente, *panNumFattura;
  Edit *txtDitta, *txtViaDitta, *txtCapDitta, *txtCittaDitta;
  ComboEdit *txtProvDitta;
  Edit *txtIvaDitta, *txtCodFiscDitta, *txtLibero01, *txtLibero02;
  Edit *txtCliente, *txtViaCliente, *txtCapCliente, *txtCittaCliente;
  ComboEdit *txtProvCliente;
  Edit *txtIvaCliente, *txtCodFiscCliente, *txtRiferimenti;
  Edit *txtNumFatt, *txtData, *txtPagamento, *txtBanca, *txtIban;
  PictureButton *btnCancDitta, *btnLogo, *btnIvaDitta, *btnCodFiscDitta, *btnIvaCliente, *btnCodFiscCliente,
      *impCliente, *impOggi;
  Button *cmdDatiBlocco;                // the family's button ("cmdDatiTrasporto")
  std::vector<QLabel *> memBlocco;      // the family's hidden labels, in record order
  std::array<QWidget *, kPagine> grpPage;
  std::array<PictureButton *, kPagine> imgAvanti, imgIndietro;
  Edit *txtPercIva, *txtNote;
  Button *cmdCalcola;
  QLabel *txtTotImponibile, *txtTotImposta, *txtTotIva, *txtTotEsente, *txtTotFattura;
  QCheckBox *chkSaldata;
  QLabel *panInfo, *lblInizio;

  const FamigliaTrenta &famiglia() const { return famiglia_; }
  // Line n, from 1.
  const LineaTrenta &linea(int n) const { return linee_.at(std::size_t(n - 1)); }
  // The line columns in record order: the control of each line and its caption in messages.
  struct ColonnaLinea {
    QWidget *(*controllo)(const LineaTrenta &);
    const char *etichetta;
    bool risultato = false;  // computed from the line's inputs (the amount)
  };
  static std::vector<ColonnaLinea> ColonneLinea(ColonneTrenta colonne);
  // A hidden label of the block by its name ("memVettore"); null for any other.
  QLabel *mem(const QString &nome) const;
  // The page shown, from 1.
  int paginaVisibile() const;
  void mostraPagina(int pagina);

  void cmdNuovoClick() override;
  void cmdNumerazioneClick();
  // The line amounts and the five totals, once the field being typed has completed; false
  // after a value that is not a number, which it reported at its field (its page shown,
  // the totals left empty). Salva, the preview, the print and the PDF run it first.
  bool cmdCalcolaClick();
  void AzzeraScheda();
  void btnCancDittaClick();
  void impOggiClick();
  // Opens the dialog of the control named `opener` by the family's table; every opening
  // is announced first with its caller tag and class.
  void apriDialogo(const QString &opener);
  // The openers' usual rows: a dialog for one use with the editor as owner, without a
  // tag or with the tag in its lblMemory.
  template <class Dialog>
  static void Apri(LineDocumentEditorTrenta &editor, const QString &) {
    Dialog dialog(&editor);
    showModal(dialog);
  }
  template <class Dialog>
  static void ApriConTag(LineDocumentEditorTrenta &editor, const QString &tag) {
    Dialog dialog(&editor);
    dialog.lblMemory->setText(tag);
    showModal(dialog);
  }
  // "Attenzione: per salvare la scheda è necessario indicare " + what: the required fields' warnings.
  static QString Obbligo(const char *what);
  // The article picker of a line ("impMag07" opens it with the tag ending in "07"), with
  // the line's quantity, trimmed, as the quantity to discharge (the picker's own when the
  // line has none); for the article pickers' rows of the openers.
  template <class Picker>
  static void ApriArticoli(LineDocumentEditorTrenta &editor, const QString &tag) {
    Picker picker(&editor);
    picker.lblMemory->setText(tag);
    editor.offriQuantita(picker.txtQuant, tag);
    showModal(picker);
  }

signals:
  void aperturaDialogo(const QString &tag, const QString &dialogo);

protected:
  LineDocumentEditorTrenta(FamigliaTrenta famiglia, QWidget *owner = nullptr);
  void FormShow() override;
  // The issuer data written back, its thirteen keys in one rewrite (a failed write warns;
  // the editor closes all the same), then the main menu.
  void FormClose() override;
  void svuotaScheda() override { AzzeraScheda(); }
  bool primaDeiControlli() override { return cmdCalcolaClick(); }
  void vaiAlCampo(QWidget *control) override;
  void resizeEvent(QResizeEvent *event) override;

private:
  void creaBarra(QWidget *parent);
  void creaTestata(QWidget *parent);
  void impostaRegoleTestata();
  void creaPulsantiTestata();
  void creaPagine(QWidget *parent);
  void creaPiede();
  void legaCampi();
  void impostaSuggerimenti();
  void svuotaTotali();
  void offriQuantita(Edit *quantita, const QString &tag) const;
  // The record field of a header table row (the rate and the note follow the lines).
  int campoDi(int campo) const;

  FamigliaTrenta famiglia_;
  QWidget *panContainer_, *panPiede_;
  std::vector<LineaTrenta> linee_;
};
