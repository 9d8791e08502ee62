#pragma once
// The one editor of the documents made of a header and goods lines (the 50-line sales
// quotes and transport documents, and the 30-line families to come). A family is a table,
// `FamigliaDocumento`: its archive, captions, header fields with their entry rule, required
// fields, numbering, seller keys and caller tags. The editor builds every control from it,
// binds them to the record in record order (so loading ends with natures and totals) and
// owns New, Save, browse, the sections and line pages, the settings and the hints, on the
// browse core of BrowseEditor. The line amounts come from CalcolaTotaliDocumento and the
// line entry rules from ImpostaRegoleLinea.
#include <QLabel>
#include <vector>

#include "registries/BrowseEditor.h"
#include "ui/ComboEdit.h"
#include "ui/Controls.h"
#include "ui/Edit.h"
#include "ui/PaginaLinee.h"

struct FamigliaDocumento {
  // How a header field is entered.
  enum class Regola {
    Testo,   // free text up to its capacity
    Codice,  // letters and digits, upper-cased
    Importo, // an amount: digits and comma, two decimals on leaving, blank "0,00"
    Data,    // read-only, filled by the date picker
  };
  enum class Dove { Intestazione, Condizioni, Beni };

  struct CampoTestata {
    int campo;              // record field
    const char *nome;       // control name ("txtNumero")
    const char *etichetta;  // caption shown above the field and naming it in messages
    Dove dove;              // the header strip or the customer section
    int larghezza;          // width in pixels; the fields flow left to right
    Regola regola = Regola::Testo;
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
  QString tagNatura;       // + two-digit line: the nature picker's caller tag
  QString tagArticolo;     // + two-digit line: the article picker's caller tag
  QString tagCliente;      // the customer find dialog's caller tag
  QString tagData;         // the date picker's caller tag
  QStringList hintFrecce;  // first, previous, next, last
  QString hintNuovo, hintSalva, hintNumerazione;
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

  PictureButton *cmdNuovo, *cmdSalva, *cmdNumerazione, *cmdEsci;
  Button *btnCondizioni, *btnBeni;
  QWidget *panIntestazione, *panCondizioni, *panBeni;
  std::vector<QWidget *> panLinee;
  Button *btnIndietro, *btnAvanti, *btnCalcolaTotFattura;
  QLabel *lblScorri, *lblTotFattura, *lblAllImponibile, *lblAllImposta;
  QLabel *memIva01, *memIva02, *memIva03, *lblInizio, *panInfo;
  PictureButton *impCliente;

  void cmdNuovoClick() override;
  void cmdNumerazioneClick();
  void btnCondizioniClick();
  // The goods section at its first page; the rate lists refilled, no line changed.
  void btnBeniClick();
  void btnAvantiClick();
  void btnIndietroClick();
  // The line amounts and the totals; false after a value that is not a number, which it
  // reported at its line.
  bool btnCalcolaTotFatturaClick();

  void AzzeraScheda();
  void RiempiAliquote();
  // Shows a stored document at its position (browse and the find dialog).
  void CaricaScheda(const RecordBuffer &record, int position) { mostraScheda(record, position); }
  void mostraSezione(FamigliaDocumento::Dove dove);
  void mostraPaginaLinee(int pagina);
  int pagine() const { return famiglia_.linee / famiglia_.lineePerPagina; }
  // Opens the dialog of a caller tag; every opening is announced first.
  void apriDialogo(const QString &tag);

signals:
  void aperturaDialogo(const QString &tag);

protected:
  LineDocumentEditor(FamigliaDocumento famiglia, QWidget *owner = nullptr);
  void FormShow() override;
  void FormClose() override;
  void svuotaScheda() override { AzzeraScheda(); }
  void vaiAlCampo(QWidget *control) override;
  bool preparaSalvataggio() override { return btnCalcolaTotFatturaClick(); }
  void resizeEvent(QResizeEvent *event) override;

private:
  void creaBarra(QWidget *parent);
  void creaTestata();
  void creaLinee();
  void impostaRegole();
  void mostraCampoLinea(int n, QWidget *field);

  FamigliaDocumento famiglia_;
  QWidget *panContainer_;
  std::vector<Linea> linee_;
  std::vector<std::pair<const FamigliaDocumento::CampoTestata *, Edit *>> testata_;
};
