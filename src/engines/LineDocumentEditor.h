#pragma once
// The one editor of the documents made of a header and goods lines (the 50-line sales
// quotes and transport documents; the thirty-line kind is LineDocumentEditorTrenta). A family is a table,
// `FamigliaDocumento`: its archive, captions, header fields with their entry rule, required
// fields, numbering, seller keys, the dialogs it opens and the hints. The editor builds
// every control from it, binds them to the record in record order (so loading ends with
// natures and totals) and owns New, Save, browse, the sections and line pages, the
// settings and the hints, on the browse core of BrowseEditor. The line amounts come from CalcolaTotaliDocumento and the
// line entry rules from ImpostaRegoleLinea. Every field is in Verdana 12 bold; the line
// numbers, the computed amounts and the total are brown.
#include <QLabel>
#include <vector>

#include "engines/BrowseEditor.h"
#include "ui/ComboEdit.h"
#include "ui/Controls.h"
#include "ui/Edit.h"
#include "ui/PaginaLinee.h"
#include "ui/RegoleLinea.h"

class LineDocumentEditor;

struct FamigliaDocumento {
  // How a header field is entered.
  enum class Regola {
    Testo,   // free text up to its capacity
    Codice,  // letters and digits, trimmed and upper-cased as typed
    Importo, // an amount: digits and comma, rounded to four decimals on leaving, blank "0,00"
    Data,    // read-only, filled by the date picker; Backspace and Delete empty it
  };
  enum class Dove { Intestazione, Condizioni, Beni };

  // A header field; its capacity is its record field's. No header field has an Enter
  // successor.
  struct CampoTestata {
    int campo;              // record field
    const char *nome;       // control name ("txtNumero")
    const char *etichetta;  // caption shown above the field and naming it in messages
    Dove dove;              // the header strip or the customer section
    int larghezza;          // width in pixels; the fields flow left to right
    Regola regola = Regola::Testo;
    const char *pulsante = nullptr;  // the pick or check button just right of the field
                                     // ("impData"); a date field's keys open its row too
  };
  // A dialog the editor opens, found by the name of the control that opens it.
  struct Apertura {
    const char *apertoDa;  // a button, or a line's control without its two digits
                           // ("impLinea", "txtEsenz"): every line opens the row then
    const char *dialogo;   // the dialog's class, announced with the tag
    const char *tag;       // the caller tag, "" for none; a line's ends with its two digits
    void (*apri)(LineDocumentEditor &editor, const QString &tag);  // opens it
  };
  struct Suggerimento {
    const char *nome;   // a control, or a line's control without its two digits ("impLinea")
    const char *testo;  // what the hint line shows while the pointer is over it
  };
  struct Obbligatorio {
    const char *nome;  // a header field's name, or "txtQuant01", "txtDescBene01", "txtPrezzoUni01"
    const char *messaggio;
  };
  struct ChiaveVenditore {
    const char *nome;  // the header field
    const char *chiave;  // its key in [Dati Venditore]
  };

  ArchiveType archivio;
  QString caption;         // the window's caption
  QString pronto;          // the hint line at rest
  int primaLinea;          // the record field of line 1's quantity (columns of `linee` fields)
  int linee = 50, lineePerPagina = 10;
  int totali[3];           // AllImponibile, AllImposta, TotFattura
  std::vector<CampoTestata> testata;
  std::vector<Obbligatorio> obbligatori;
  std::vector<ChiaveVenditore> venditore;
  QString numerazione;     // the numbering tag (TfrmNumerazioneDoc)
  // Every dialog that a button, a date field or a line opens (the numbering has its own
  // command), and the hints of every control that has one.
  std::vector<Apertura> aperture;
  std::vector<Suggerimento> suggerimenti;
  QString sezioneCondizioni = QStringLiteral("Cliente e condizioni");  // the customer section's button
};

class LineDocumentEditor : public BrowseEditor {
  Q_OBJECT
public:
  using Linea = LineaDocumento;
  // Line n, from 1.
  const Linea &linea(int n) const { return linee_.at(std::size_t(n - 1)); }
  // A header field by its name ("txtCognome"); null for any other name.
  Edit *campo(const QString &nome) const;
  const FamigliaDocumento &famiglia() const { return famiglia_; }

  // The fixed command bar, six white groups shpPulsanti01..06 left to right: new, save,
  // find | front print | back print | the arrows round lblPosizione | export, numbering |
  // help, exit. btnLogo sits in the header.
  PictureButton *cmdNuovo, *cmdSalva, *cmdTrova, *cmdStampaFronte, *cmdStampaRetro, *cmdEsporta, *cmdNumerazione,
      *cmdGuida, *cmdEsci, *btnLogo;
  Button *btnCondizioni, *btnBeni;
  QWidget *panIntestazione, *panCondizioni, *panBeni;
  std::vector<QWidget *> panLinee;
  Button *btnIndietro, *btnAvanti, *btnCalcolaTotFattura;
  QLabel *lblScorri, *lblTotFattura, *lblAllImponibile, *lblAllImposta;
  QLabel *memIva01, *memIva02, *memIva03, *lblInizio, *panInfo;
  // The three totals, which a change of any line's amounts or rate empties ("---").
  TotaliLinee totali() const { return {lblAllImponibile, lblAllImposta, lblTotFattura}; }
  // The buttons beside header fields, by name ("impCliente", "impData", "btnCodFisc").
  PictureButton *pulsante(const QString &nome) const;

  // New: the next number of the family's series (Numerazione::ProssimoNumero) and today's
  // date on a blank document; nothing is cleared before the number is ready.
  void cmdNuovoClick() override;
  void cmdNumerazioneClick();
  void btnCondizioniClick();
  // The goods section at its first page; the rate lists refilled, no line changed.
  void btnBeniClick();
  void btnAvantiClick();
  void btnIndietroClick();
  // The line amounts and the totals; false after a value that is not a number, which it
  // reported at its line. Salva and both page prints run it first.
  bool btnCalcolaTotFatturaClick();

  // The blank document: the customer section shown, every header field but the seller's
  // emptied (amounts "0,00"), the lines emptied, the totals "---", no position.
  void AzzeraScheda();
  // Every line's rate list: the rates read at show (memIva01..03) that are not blank.
  void RiempiAliquote();
  // Shows a stored document at its position (browse and the find dialog).
  void CaricaScheda(const RecordBuffer &record, int position) { mostraScheda(record, position); }
  // A section or a page of lines; the field being edited in what goes away completes first.
  void mostraSezione(FamigliaDocumento::Dove dove);
  void mostraPaginaLinee(int pagina);
  int pagine() const { return famiglia_.linee / famiglia_.lineePerPagina; }
  // Opens the dialog of the control named `opener` ("cmdTrova", "impLinea07"), by the
  // family's table; every opening is announced first with its caller tag and class.
  void apriDialogo(const QString &opener);

signals:
  void aperturaDialogo(const QString &tag, const QString &dialogo);

protected:
  LineDocumentEditor(FamigliaDocumento famiglia, QWidget *owner = nullptr);
  // The seller fields from [Dati Venditore] and the rates of the rates' settings file, then
  // a blank document.
  void FormShow() override;
  // The seller fields written back (a failed write warns; the editor closes all the same),
  // then the main menu.
  void FormClose() override;
  void svuotaScheda() override { AzzeraScheda(); }
  // A line field is shown at its page, a customer field in its section.
  void vaiAlCampo(QWidget *control) override;
  bool preparaSalvataggio() override { return btnCalcolaTotFatturaClick(); }
  void resizeEvent(QResizeEvent *event) override;

private:
  void creaBarra(QWidget *parent);
  void creaTestata();
  void impostaSuggerimenti();
  void creaLinee();
  void impostaRegole();
  void mostraCampoLinea(int n, QWidget *field);

  FamigliaDocumento famiglia_;
  QWidget *panContainer_;
  std::vector<Linea> linee_;
  std::vector<std::pair<const FamigliaDocumento::CampoTestata *, Edit *>> testata_;
};
