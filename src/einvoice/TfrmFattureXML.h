#pragma once
// The e-invoice editor: one invoice at a time in a header and six sections (issuer,
// customer, fifty goods lines on five pages, VAT summary, XML file, other data), kept
// in Archivio_Fatture.sdi as TFattura records. It browses and saves on the browse core
// (BrowseEditor): its controls are bound to the record's fields in record order, the
// yes/no pairs are its own; its save checks eight fields and recomputes the amounts
// first, and the issuer's data and the VAT rates live in the settings file.
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>
#include <array>
#include <vector>

#include "common/FatturaRecord.h"
#include <optional>

#include "einvoice/DatiFattura.h"
#include "einvoice/RiepilogoIva.h"
#include "engines/BrowseEditor.h"
#include "ui/ComboEdit.h"
#include "ui/Controls.h"
#include "ui/Edit.h"
#include "ui/PaginaLinee.h"
#include "ui/RegoleLinea.h"

class TfrmFattureXML : public BrowseEditor {
  Q_OBJECT
public:
  explicit TfrmFattureXML(QWidget *owner = nullptr);

  static constexpr int Sezioni = 6, Pagine = 5, LineePerPagina = 10;

  using Linea = LineaDocumento;
  // Line n, 1 to 50: its controls as ui/PaginaLinee.h declares them (the rate is a combo).
  const Linea &linea(int n) const { return linee_.at(std::size_t(n - 1)); }

  // --- top bar -----------------------------------------------------------------------
  // The arrows and lblPosizione are the browse core's: an arrow discards the VAT summary
  // first (primaDiSfogliare), and lblPosizione changes only once the record is shown.
  PictureButton *cmdNuovo, *cmdSalva, *cmdNumerazione, *cmdEsci;
  PictureButton *cmdTrova, *cmdDaSaldare, *cmdFile, *cmdImportaPrev, *cmdImportaLav, *cmdStampa, *cmdEsporta,
      *cmdGuida;
  // --- header --------------------------------------------------------------------------
  Edit *txtTipoDocumento, *txtNumero, *txtData, *txtDivisa;
  QCheckBox *chkSaldata;
  // --- sections --------------------------------------------------------------------------
  std::array<PictureButton *, Sezioni> btnSezioneBlu{}, btnSezioneRed{};
  std::array<QWidget *, Sezioni> panSezione{};
  // 01 issuer
  Edit *txtDenominazioneDitta, *txtCognomeDitta, *txtNomeDitta, *txtIdCodiceDitta, *txtCodFiscDitta,
      *txtRegimeFiscaleDitta, *txtIndirizzoDitta, *txtComuneDitta, *txtCapDitta, *txtProvDitta, *txtTelefonoDitta,
      *txtEmailDitta, *txtUfficioDitta, *txtNumeroREADitta, *txtCapitaleSociale, *txtSocioUnico,
      *txtStatoLiquidazioneDitta;
  QRadioButton *optDenominazioneDitta, *optCognomeDitta;
  // 02 customer
  Edit *txtDenominazioneCliente, *txtCognomeCliente, *txtNomeCliente, *txtIdCodiceCliente, *txtCodFiscCliente,
      *txtPaeseCliente, *txtCodiceDest, *txtPecDest, *txtIndirizzoCliente, *txtComuneCliente, *txtCapCliente,
      *txtProvCliente, *txtNazioneCliente;
  QCheckBox *chkDenominazioneCliente, *chkCognomeCliente, *chkCodiceDest, *chkPecDest;
  // 03 goods and services
  std::array<QWidget *, Pagine> panLinee{};
  Button *btnIndietro, *btnAvanti, *btnCalcolaTotFattura;
  QLabel *lblScorri, *lblTotFattura, *lblAllImponibile, *lblAllImposta;
  QLabel *memIva01, *memIva02, *memIva03;
  // The three totals, which a change of any line's amounts or rate empties ("---").
  TotaliLinee totali() const { return {lblAllImponibile, lblAllImposta, lblTotFattura}; }
  // 04 VAT summary: three rate rows and the 21 nature rows (in code order)
  std::array<Edit *, 3> repIva{}, repImpostaAliquota{}, repImponibileAliquota{};
  std::array<ComboEdit *, 3> RepEsigibilita{};
  std::array<Edit *, 3> RepRifeAliquota{};
  std::array<Edit *, 21> repImponibileNatura{}, RepRifeNatura{};
  Button *btnRiepilogo;
  QLabel *icoControlloDati, *txtTotImponibile, *txtTotImposta, *txtTotDocumento;
  QTimer *Timer1;
  // 05 XML file
  Edit *txtCodFiscTra, *txtProgressivo;
  Button *btnControlloDati, *btnCreaXML, *btnVisualizzaXML;
  QLabel *lblNumVoce;
  // 06 other data
  Edit *txtCausale, *txtImportoBollo, *txtBeneficiario, *txtCondizioniPagamento, *txtModalitaPagamento,
      *txtImportoPagamento, *txtIBAN, *txtNumeroDDT, *txtDataDDT, *txtAnnotazioni;
  // hidden state
  QLabel *lblInizio, *lblFile01, *lblFile02, *lblFile03, *lblDesc01, *lblDesc02, *lblDesc03;
  QLabel *panInfo;
  // --- pick buttons beside their fields, check buttons, the logo ------------------------
  PictureButton *impTipoDocumento, *impData, *impDivisa;
  PictureButton *impRegimeFiscaleDitta, *impProvDittaDitta, *impUfficioDitta, *impSocioUnico,
      *impStatoLiquidazioneDitta, *btnCodFiscDitta, *btnIdCodiceDitta, *btnLogo;
  PictureButton *impDenominazioneCliente, *impPaeseCliente, *hlpCodiceDest, *impProvCliente, *impNazioneCliente,
      *btnCodFiscCliente, *btnIdCodiceCliente;
  PictureButton *impVeicolo, *impCondizioniPagamento, *impModalitaPagamento, *impDDT, *impDataDDT, *btnIban;

  // The suffixes of the names of the 21 nature rows' controls ("00N1", "0N21" ...), in code order.
  static const QStringList kSuffissiNature;

  // --- commands ------------------------------------------------------------------------
  // New: the number is the series' start (checked before anything is cleared) plus the
  // stored invoices, its last five digits; then the blank invoice, dated today.
  void cmdNuovoClick() override;
  // Save is the browse core's cmdSalvaClick: the focused field completed, the number
  // trimmed, the eight required fields, the totals (calcolaTotali), then every number must
  // fit its record field whole (the warning names the field, or its column and line, and
  // shows it); then the invoice is rewritten at lblPosizione, or appended.
  void cmdNumerazioneClick();
  // Print: only a stored invoice, its eight fields filled, the amounts recomputed first;
  // then TfrmStampaFat (the opener row "cmdStampa").
  void cmdStampaClick();
  // The archive dialogs, each with its caller tag (rows of the opener table).
  void cmdTrovaClick() { apriDialogo(QStringLiteral("cmdTrova")); }
  void cmdDaSaldareClick() { apriDialogo(QStringLiteral("cmdDaSaldare")); }
  void cmdEsportaClick() { apriDialogo(QStringLiteral("cmdEsporta")); }
  void cmdImportaPrevClick() { apriDialogo(QStringLiteral("cmdImportaPrev")); }
  void cmdImportaLavClick() { apriDialogo(QStringLiteral("cmdImportaLav")); }
  void cmdFileClick() { apriDialogo(QStringLiteral("cmdFile")); }
  void cmdGuidaClick() { apriDialogo(QStringLiteral("cmdGuida")); }
  // The section tabs (the tab stands for its section: 4 is the summary, 6 the other data).
  // Each shows its section, prepares it and focuses its first control: 3 refills the
  // lines' rate lists and shows page 1; 4 clears the summary and blinks icoControlloDati
  // (Timer1; every other tab stops it); 5 proposes the transmitter (the issuer's tax code,
  // the number's last five characters) and turns "Crea file XML" off.
  void btnSezioneBlu_01Click() { entraSezione(1); }
  void btnSezioneBlu_02Click() { entraSezione(2); }
  void btnSezioneBlu_03Click() { entraSezione(3); }
  void btnSezioneBlu_04Click() { entraSezione(4); }
  void btnSezioneBlu_05Click() { entraSezione(5); }
  void btnSezioneBlu_06Click() { entraSezione(6); }
  void Timer1Timer();
  // The next and previous line page, focus on its first quantity.
  void btnAvantiClick();
  void btnIndietroClick();
  // "Crea file XML" (CreaFileXml.cpp): six header checks (type, number, date and currency
  // filled, then ConformitaFattura::ControllaTrasmittente), the guard (a passed data check
  // must have kept the invoice, and no control it reads has changed since, else a warning
  // and the button off; then the transmitter's conformity), the save dialog proposing
  // "IT<tax code>_<progressive>.xml", the file built whole and written with
  // WriteFileAtomically (a failure warns and leaves the old file); lblNumVoce holds the
  // number of lines written.
  void btnCreaXMLClick();
  // Opens the tax authority's portal where the invoice file is transmitted (a warning when
  // the desktop cannot open it).
  void btnVisualizzaXMLClick();
  // Trims the invoice number (the save runs it once the focused field is completed).
  void btnFocusClick();
  // "Calcola Totale Fattura >>": the line amounts and the three totals from the lines
  // (ui/RegoleLinea.h CalcolaLinee); false after a value that is not a number, which it
  // reported and showed at its line.
  bool btnCalcolaTotFatturaClick();
  // The invoice's totals for the save, the print, the VAT summary and the data check: the
  // lines computed, then, when every counted line falls in one summary row, the totals as
  // the sums of its summary rows (RiepilogoIva::TotaliDaRiepilogo), so that what is stored,
  // printed, summed up and written into the file is one figure to the cent. The button's
  // own totals are per rate too, so they agree. False as btnCalcolaTotFatturaClick.
  bool calcolaTotali() { return fatturaCalcolata().has_value(); }
  // The same, giving the invoice it read (once, after the lines) with those totals in it:
  // what the VAT summary and the data check then run on. None as above.
  std::optional<DatiFattura> fatturaCalcolata();

  // --- routines the other parts of the invoice use --------------------------------------
  // The blank invoice: number, date and every stored field after the issuer's emptied (the
  // issuer's data stays), type, currency, countries and customer boxes at their defaults,
  // the totals "---", no position, section 1, the blinking stopped, "Crea file XML" off.
  void AzzeraScheda();
  // Offers the three configured rates (memIva01-03) in every line's rate list.
  void RiempiAliquote();
  // Shows section n (1 to 6): only the tabs' and panels' visibility changes, but a field
  // focused in a panel being hidden is completed first (its exit rules run).
  void mostraSezione(int n);
  // Shows line page p (1 to 5) of section 03, its arrows and the text of lblScorri (a
  // field focused on a page being hidden is completed first, as in mostraSezione).
  void mostraPaginaLinee(int p);
  // Shows section 03 at the page of line n and gives the focus to `field` of that line.
  void mostraCampoLinea(int n, QWidget *field);
  // "CALCOLA  >>": clears the summary, stops the blinking, recomputes the lines, then the
  // summary stages; a completed run shows no message and moves no focus.
  void btnRiepilogoClick() { ricalcolaRiepilogo(RiepilogoIva::Modo::Riepilogo); }
  // What "CALCOLA  >>" and the data check share: the summary cleared ("Crea file XML" off),
  // the blinking stopped with the icon shown, the totals recomputed (calcolaTotali), the
  // invoice read (leggiDati) and the summary stages run on it, what they computed shown
  // (and the recipient code the header stage set). The invoice as the stages left it; none
  // after a value that is not a number or a failed check (reported, its field shown).
  std::optional<DatiFattura> ricalcolaRiepilogo(RiepilogoIva::Modo modo);
  // Discards a computed VAT summary: the totals "---", the 30 cells emptied (the data
  // check leaves the two grand totals as they are); "Crea file XML" goes off. The summary's
  // tab, browsing and the lists' loads run it too.
  void svuotaRiepilogo(RiepilogoIva::Modo modo = RiepilogoIva::Modo::Riepilogo);
  // A failed check: its warning, then the place of its field (MostraCampoErrato); a value
  // that could not be read (`imprevisto`): a plain box, and nothing shown.
  void mostraArresto(const RiepilogoIva::Arresto &arresto);

  // --- data check (FattureXMLControlloDati.cpp) ------------------------------------------
  // "Controlla dati inseriti": the summary stages of the data check, the transmitter's code
  // and progressive, the conformity of the invoice data with the e-invoice file, all on one
  // reading of the controls; only a run that passes them all enables "Crea file XML" (after
  // its notice) and keeps that invoice for it.
  void btnControlloDatiClick();
  // Brings the field of a failed check into view and gives it the focus. `sezione` 0: the
  // field is always in view (document fields, the transmitter in section 05); a goods line
  // shows section 03 at its page. Never a tab click: no list, timer, summary or first field.
  void MostraCampoErrato(QWidget *campo, int sezione, int linea = 0);
  // The invoice the last passed data check kept, which "Crea file XML" writes with the
  // transmitter then shown; forgotten whenever another control it reads changes or the
  // summary is discarded.
  const std::optional<DatiFattura> &datiControllati() const { return datiControllati_; }
  // The invoice as the controls show it (LeggiDatiFattura.cpp): every field of the binding
  // table, each yes/no box, the configured rates, the summary's cells, the transmitter.
  DatiFattura leggiDati() const;
  // The control that shows a value of the invoice (VociFattura; a yes/no field gives its box).
  QWidget *controlloDi(int voce) const;
  // Opens the dialog of an opener from the editor's one table of openers. The opener is
  // the control whose click or key opens it: a pick button ("impDivisa", "impLinea07"), a
  // code-table or date field ("txtDivisa", "txtEsenz07") or a command ("cmdNumerazione").
  // Each row names the dialog class, the caller tag exactly as the dialog's table spells it
  // (letter case counts) and whether the dialog takes it; a line's opener adds its number
  // to the tag ("impLinea07" opens "linea07", "txtEsenz07" "esenz07"). The logo and the
  // check buttons open their dialogs outside this table.
  void apriDialogo(const QString &opener);
  // The tax-code, VAT number and IBAN checks (dialogs/CheckDialogs.h) on their field's
  // trimmed text; the logo (TfrmLogo).
  void btnCodFiscDittaClick();
  void btnCodFiscClienteClick();
  void btnIdCodiceDittaClick();
  void btnIdCodiceClienteClick();
  void btnIbanClick();
  void btnLogoClick();
  // The form into the record (trimmed, cut to capacity) and a stored record back into
  // every control, in record order (rates before natures before totals).
  void RiempiRecord(TFattura &record) const { riempiScheda(record); }
  // Shows a stored invoice read whole (browsing, and the find and unpaid lists, which set
  // lblPosizione themselves): no click handler runs, "Crea file XML" goes off. A yes/no
  // pair follows its first stored field: "Sì" the first control, "No" its partner, any
  // other text both clear. Called back from a list, the invoice leaves the issuer's eight
  // contact and register controls (txtProvDitta to txtStatoLiquidazioneDitta) as they
  // are, and each customer check box follows its own stored field ("Sì" checks it).
  enum class Richiamo { Sfoglia, DaElenco };
  void CaricaRecord(const TFattura &record, Richiamo richiamo = Richiamo::Sfoglia);

signals:
  // Every opener of apriDialogo's table announces the caller tag ("" when none) and the
  // class of the dialog, before it opens (what the tests watch).
  void aperturaDialogo(const QString &tag, const QString &dialog);

protected:
  void FormShow() override;
  void FormClose() override;
  void resizeEvent(QResizeEvent *event) override;
  void svuotaScheda() override { AzzeraScheda(); }
  // The number trimmed, before the required fields are checked.
  bool primaDeiControlli() override {
    btnFocusClick();
    return true;
  }
  bool preparaSalvataggio() override { return calcolaTotali(); }
  // A field that stops the save or the print: shown in its section, at its page of lines.
  void vaiAlCampo(QWidget *control) override;
  void primaDiSfogliare() override { svuotaRiepilogo(); }
  void mostraAltriCampi(const RecordBuffer &record) override { mostraBandiere(record, Richiamo::Sfoglia); }
  void riempiAltriCampi(RecordBuffer &record) const override;

private:
  // A yes/no pair stored from one control; the second field holds the opposite
  // (no second field for FlagSaldata). On a load, the partner reads its own field always
  // (the issuer's choice of one) or only when called back from a list (the customer's
  // boxes, which browsing sets from the first field alone).
  enum class LetturaPartner { Propria, PropriaDaElenco };
  struct Bandiera {
    FatturaCampi::Campo si, opposto;
    QAbstractButton *source, *partner;
    LetturaPartner lettura = LetturaPartner::PropriaDaElenco;
  };
  struct Chiave {
    const char *key;
    Edit *control;
  };

  void creaBarra(QWidget *parent);
  void creaTestata(QWidget *parent);
  void creaSezioni(QWidget *parent);
  void creaDitta(QWidget *panel);
  void creaCliente(QWidget *panel);
  void creaLinee(QWidget *panel);
  // The summary's cells with their own keys: collectibility picked from its list only,
  // references up to 100 characters.
  void creaRiepilogo(QWidget *panel);
  void creaXml(QWidget *panel);
  void creaAltriDati(QWidget *panel);
  // The one field <-> control table, in record order, and the yes/no pairs.
  void legaCampi();
  // The eight required fields in order, each with its warning.
  void impostaObbligatori();
  // The yes/no pairs of a stored invoice, then "Crea file XML" off (CaricaRecord).
  void mostraBandiere(const RecordBuffer &record, Richiamo richiamo);
  // The keys of the fields: one table for the header fields (filters, lengths, case rules;
  // the code-table and date fields take no typing, their keys and the dates' side arrows
  // open their opener row), two decimals on leaving the three header amounts, the fifty
  // lines' rules (ImpostaRegoleLinea; a line's nature picker has the tag "esenzNN"), and the
  // highlight on the 44 header fields of the table (not the lines, summary or section 05).
  void impostaRegole();
  void creaPulsanti();
  // The customer pairs: a click on one box leaves its partner the opposite (code that sets
  // a box leaves its partner alone).
  void legaCoppie();
  void entraSezione(int n);
  // Writes the summary cells in their order (the grand totals only for the summary's own run).
  void scriviRiepilogo(const RiepilogoIva::Celle &celle, RiepilogoIva::Modo modo);
  void mostraPrimaLineaDi(int page);
  // Tab: the document strip and chkSaldata, then each section's controls in order;
  // read-only fields, check boxes and option buttons are stops too.
  void ordinaTabulazione();
  // Every change of a control the data check reads disables "Crea file XML".
  void disabilitaCreaXmlAlleModifiche();
  // "Crea file XML" off, and the invoice the data check kept forgotten.
  void annullaControllo();

  QWidget *panContainer_;
  std::vector<Linea> linee_;
  std::vector<Bandiera> bandiere_;
  std::vector<Chiave> chiaviDitta_;
  std::optional<DatiFattura> datiControllati_;
};
