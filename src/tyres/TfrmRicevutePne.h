#pragma once
// The tyre quote editor: thirty tyre lines with each tyre's EU label values, the issuer,
// the customer and the vehicle, one VAT rate and exempt lines. The issuer data live in
// [Ditta Emittente] of Zizezevo_Vivirerizid.ini, read at every show and written at every
// close; New numbers a quote from the tyre quotes' numbering start plus the stored
// quotes. Its dialogs (the customer finder, the date picker, the checks) write into the
// global instance.
#include <QCheckBox>
#include <QLabel>
#include <array>
#include <vector>

#include "registries/BrowseEditor.h"
#include "ui/ComboEdit.h"
#include "ui/Controls.h"
#include "ui/Edit.h"
#include "ui/PaginaLinee.h"

class TfrmRicevutePne : public BrowseEditor {
  Q_OBJECT
public:
  explicit TfrmRicevutePne(QWidget *owner = nullptr);

  static constexpr int kPagine = 6;

  // Tool bar.
  PictureButton *cmdNuovo, *cmdSalva, *cmdTrova, *cmdSospese, *cmdAnteprima, *cmdStampa, *cmdPDF,
      *cmdNumerazione, *cmdEsporta, *cmdGuida, *cmdEsci;
  // Header panels and their fields.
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
  Button *cmdDatiComputer;
  // The vehicle of the quote, never shown: the customer finder and the vehicle dialog fill it.
  QLabel *memVeicolo, *memMarca, *memColore, *memImmatricolazione, *memAlimentazione, *memTarga;
  // Pages of five lines, with their arrows (A on page 1 .. F on page 6).
  std::array<QWidget *, kPagine> grpPage;
  std::array<PictureButton *, kPagine> imgAvanti, imgIndietro;
  // Rate, totals, notes.
  Edit *txtPercIva, *txtNote;
  Button *cmdCalcola;
  QLabel *txtTotImponibile, *txtTotImposta, *txtTotIva, *txtTotEsente, *txtTotFattura;
  QCheckBox *chkSaldata;
  QLabel *panInfo, *lblInizio;

  // Line n, from 1.
  const LineaTrenta &linea(int n) const { return linee_.at(std::size_t(n - 1)); }
  // The page shown, from 1.
  int paginaVisibile() const;

  void cmdNuovoClick() override;
  void cmdNumerazioneClick();
  // The line amounts and the five totals; false after a value that is not a number,
  // which it reported at its field (totals left empty).
  bool cmdCalcolaClick();
  void AzzeraScheda();
  void mostraPagina(int pagina);  // only that page visible
  void btnCancDittaClick();
  void impOggiClick();
  void btnIvaDittaClick();
  void btnIvaClienteClick();
  void btnCodFiscDittaClick();
  void btnCodFiscClienteClick();
  void impClienteClick();
  void btnLogoClick();
  void cmdGuidaClick();
  // The dialogs of the tool bar (find, pending, preview, print, PDF, export) and the
  // vehicle data, by class; every opening is announced first (aperturaDialogo).
  void apriDialogo(const QString &dialogClass);
  void impMagClick(int n);  // the article picker for line n

  static const QString kCaption;
  static const QString kPronto;
  static const QString kInizioNonValido;
  static const QString kImpostazioniNonSalvate;

signals:
  void aperturaDialogo(const QString &dialogClass);

protected:
  void FormShow() override;
  void FormClose() override;
  void svuotaScheda() override { AzzeraScheda(); }
  bool primaDeiControlli() override { return cmdCalcolaClick(); }
  void vaiAlCampo(QWidget *control) override;
  void resizeEvent(QResizeEvent *event) override;

private:
  void creaBarra(QWidget *parent);
  void creaTestata(QWidget *parent);
  void creaPagine(QWidget *parent);
  void creaPiede(QWidget *parent);
  void legaCampi();
  // The five totals emptied: what they summed has changed.
  void svuotaTotali();

  QWidget *panContainer_;
  std::vector<LineaTrenta> linee_;
};
