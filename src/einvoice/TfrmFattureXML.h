#pragma once
// The e-invoice editor: one invoice at a time in a header and six sections (issuer,
// customer, fifty goods lines on five pages, VAT summary, XML file, other data), kept
// in Archivio_Fatture.sdi as TFattura records. It is not a registry editor: its record
// is filled from one field <-> control table (RiempiRecord, CaricaRecord), its save
// checks eight fields and recomputes the amounts first, and the issuer's data and the
// VAT rates live in the settings file.
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>
#include <array>
#include <vector>

#include "common/FatturaRecord.h"
#include "einvoice/ConformitaFattura.h"
#include "einvoice/RiepilogoIva.h"
#include "engines/BrowseEditor.h"
#include "ui/ComboEdit.h"
#include "ui/Controls.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/PaginaLinee.h"

class TfrmFattureXML : public Form {
  Q_OBJECT
public:
  explicit TfrmFattureXML(QWidget *owner = nullptr);

  static constexpr int Sezioni = 6, Pagine = 5, LineePerPagina = 10;

  using Linea = LineaDocumento;
  // Line n, 1 to 50.
  const Linea &linea(int n) const { return linee_.at(std::size_t(n - 1)); }

  // --- top bar -----------------------------------------------------------------------
  PictureButton *cmdNuovo, *cmdSalva, *cmdNumerazione, *cmdEsci;
  PictureButton *cmdPrimo, *cmdIndietro, *cmdAvanti, *cmdUltimo;
  PictureButton *cmdTrova, *cmdDaSaldare, *cmdFile, *cmdImportaPrev, *cmdImportaLav, *cmdStampa, *cmdEsporta,
      *cmdGuida;
  QLabel *lblPosizione;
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

  // The suffixes of the 21 nature rows, in code order ("00N1" is N1, "0N21" is N2.1).
  static const QStringList kSuffissiNature;

  // --- commands ------------------------------------------------------------------------
  void cmdNuovoClick();
  void cmdSalvaClick();
  void cmdNumerazioneClick();
  // Print: only a stored invoice, its eight fields filled, the amounts recomputed first.
  void cmdStampaClick();
  // The archive dialogs, each with its caller tag (rows of the opener table).
  void cmdTrovaClick() { apriDialogo(QStringLiteral("cmdTrova")); }
  void cmdDaSaldareClick() { apriDialogo(QStringLiteral("cmdDaSaldare")); }
  void cmdEsportaClick() { apriDialogo(QStringLiteral("cmdEsporta")); }
  void cmdImportaPrevClick() { apriDialogo(QStringLiteral("cmdImportaPrev")); }
  void cmdImportaLavClick() { apriDialogo(QStringLiteral("cmdImportaLav")); }
  void cmdFileClick() { apriDialogo(QStringLiteral("cmdFile")); }
  void cmdGuidaClick() { apriDialogo(QStringLiteral("cmdGuida")); }
  // The stored invoices first, previous, next and last (the browse core's position rule).
  void cmdPrimoClick() { sfoglia(Freccia::Primo); }
  void cmdIndietroClick() { sfoglia(Freccia::Indietro); }
  void cmdAvantiClick() { sfoglia(Freccia::Avanti); }
  void cmdUltimoClick() { sfoglia(Freccia::Ultimo); }
  // The section tabs (the tab stands for its section: 4 is the summary, 6 the other data).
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
  // "Crea file XML" (CreaFileXml.cpp): six header checks, the guard (the data the last
  // passed data check kept, datiControllati; the transmitter's conformity), the save
  // dialog, the file written whole.
  void btnCreaXMLClick();
  // Opens the tax authority's portal where the invoice file is transmitted.
  void btnVisualizzaXMLClick();
  // Trims the invoice number (the save runs it once the focused field is completed).
  void btnFocusClick();
  // "Calcola Totale Fattura >>": the line amounts and the three totals from the lines;
  // false after a value that is not a number, which it reported and showed.
  bool btnCalcolaTotFatturaClick();
  // The invoice's totals for the save, the print, the VAT summary and the data check: the
  // lines computed, then, when every counted line falls in one summary row, the totals as
  // the sums of its summary rows (RiepilogoIva::TotaliDaRiepilogo), so that what is stored,
  // printed, summed up and written into the file is one figure to the cent. False as
  // btnCalcolaTotFatturaClick.
  bool calcolaTotali();

  // --- routines the other parts of the invoice use --------------------------------------
  void AzzeraScheda();
  void RiempiAliquote();
  // Shows section n (1 to 6): only the tabs' and panels' visibility changes.
  void mostraSezione(int n);
  // Shows line page p (1 to 5) of section 03, its arrows and the text of lblScorri.
  void mostraPaginaLinee(int p);
  // Shows section 03 at the page of line n and gives the focus to `field` of that line.
  void mostraCampoLinea(int n, QWidget *field);
  // "CALCOLA  >>": clears the summary, stops the blinking, recomputes the lines, then the
  // summary stages; a completed run shows no message and moves no focus.
  void btnRiepilogoClick() { ricalcolaRiepilogo(RiepilogoIva::Modo::Riepilogo); }
  // What "CALCOLA  >>" and the data check share: the summary cleared ("Crea file XML" off),
  // the blinking stopped with the icon shown, the totals recomputed (calcolaTotali), the
  // summary stages run.
  // False after a value that is not a number or a failed check (reported and shown).
  bool ricalcolaRiepilogo(RiepilogoIva::Modo modo);
  // Discards a computed VAT summary: the totals "---", the 30 cells emptied (the data
  // check leaves the two grand totals as they are); "Crea file XML" goes off.
  void svuotaRiepilogo(RiepilogoIva::Modo modo = RiepilogoIva::Modo::Riepilogo);
  // The summary stages over the controls, what they computed shown; after a failed check
  // its warning, the field's section or line page and the focus, and false.
  bool eseguiRiepilogo(RiepilogoIva::Modo modo);
  // A failed check: its warning, then the place of its field (MostraCampoErrato).
  void mostraArresto(const RiepilogoIva::Arresto &arresto);

  // --- data check (FattureXMLControlloDati.cpp) ------------------------------------------
  // "Controlla dati inseriti": the summary stages of the data check, the transmitter's code
  // and progressive, the conformity of the invoice data with the e-invoice file; only a run
  // that passes them all enables "Crea file XML" (after its notice) and keeps the data.
  void btnControlloDatiClick();
  // Brings the field of a failed check into view and gives it the focus. `sezione` 0: the
  // field is always in view (document fields, the transmitter in section 05); a goods line
  // shows section 03 at its page. Never a tab click: no list, timer, summary or first field.
  void MostraCampoErrato(QWidget *campo, int sezione, int linea = 0);
  // The invoice data the last passed check kept (less the transmitter fields): "Crea file
  // XML" compares what it reads with it (datiControllati.corrisponde(LeggiDatiFattura(*this))).
  ConformitaFattura::DatiControllati datiControllati;
  // Opens the dialog of an opener from the editor's one table of openers. The opener is
  // the control whose click or key opens it: a pick button ("impDivisa", "impLinea07"), a
  // code-table or date field ("txtDivisa", "txtEsenz07") or a command ("cmdNumerazione").
  void apriDialogo(const QString &opener);
  // The tax-code, VAT number and IBAN checks on their field's trimmed text; the logo.
  void btnCodFiscDittaClick();
  void btnCodFiscClienteClick();
  void btnIdCodiceDittaClick();
  void btnIdCodiceClienteClick();
  void btnIbanClick();
  void btnLogoClick();
  // The eight required fields in order; on the first empty one: warning, its section or
  // page, its focus, and false (save and print).
  bool controllaObbligatori();
  // The form into the record (trimmed, cut to capacity) and a stored record back into
  // every control, in record order (rates before natures before totals).
  void RiempiRecord(TFattura &record) const;
  // Shows a stored invoice read whole (browsing, and the find and unpaid lists, which set
  // lblPosizione themselves): no click handler runs, "Crea file XML" goes off.
  void CaricaRecord(const TFattura &record);

signals:
  // Every opener announces the caller tag ("" when none) and the class of the dialog.
  void aperturaDialogo(const QString &tag, const QString &dialog);

protected:
  void FormShow() override;
  void FormClose() override;
  void resizeEvent(QResizeEvent *event) override;

private:
  struct Legame {
    FatturaCampi::Campo campo;
    QWidget *control;
  };
  // A yes/no pair stored from one control; the second field holds the opposite
  // (no second field for FlagSaldata).
  struct Bandiera {
    FatturaCampi::Campo si, opposto;
    QAbstractButton *source, *partner;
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
  void creaRiepilogo(QWidget *panel);
  void creaXml(QWidget *panel);
  void creaAltriDati(QWidget *panel);
  void legaCampi();
  void impostaRegole();
  void creaPulsanti();
  // The customer pairs: a click on one box leaves its partner the opposite.
  void legaCoppie();
  void entraSezione(int n);
  // The texts the summary stages read, from the controls.
  RiepilogoIva::Fattura fatturaRiepilogo() const;
  // Writes the summary cells in their order (the grand totals only for the summary's own run).
  void scriviRiepilogo(const RiepilogoIva::Celle &celle, RiepilogoIva::Modo modo);
  void mostraPrimaLineaDi(int page);
  void ordinaTabulazione();
  // Every change of a control the data check reads disables "Crea file XML".
  void disabilitaCreaXmlAlleModifiche();
  bool numeriEntranoNeiCampi();
  void sfoglia(Freccia freccia);

  QWidget *panContainer_;
  std::vector<Linea> linee_;
  std::vector<Legame> campi_;
  std::vector<Bandiera> bandiere_;
  std::vector<Chiave> chiaviDitta_;
  TFattura scheda_;  // the editor's record: every save fills it whole and writes it
};
