#pragma once
// The spare-parts warehouse: one card per article in Magazzino.pro (part, tyre,
// consumable or service) with its code, category, brand and model, supplier and
// purchase data, stock and low-stock threshold, cost and stock value, price, VAT rate
// and price with VAT, location, notes, tyre label values and attached files.
#include "engines/RegistryEditor.h"

class TfrmMagazzino : public RegistryEditor {
  Q_OBJECT
public:
  explicit TfrmMagazzino(QWidget *owner = nullptr);

  Edit *txtCodice, *txtTipologia, *txtMarca, *txtModello, *txtDescrizione, *txtAccessori, *txtFornitore,
      *txtRecapiti, *txtData, *txtDocumento, *txtOrdine, *txtGiacenza, *txtSottoscorta, *txtCosto, *txtValore,
      *txtPrezzo, *txtPrezzo_con_Iva, *txtCollocazione, *txtNote;
  ComboEdit *txtPercIva;
  // Tyre label values and the two folder fields kept as loaded; no edit box shows them.
  QLabel *memConsumo, *memAderenza, *memRumore, *memOnde, *lblCartella, *lblCartellaDesc;
  // The three VAT rates the rate list is built from, read at every opening.
  QLabel *memIva01, *memIva02, *memIva03;

  PictureButton *cmdFile, *cmdWeb, *cmdSottoscorta;
  Button *btnAggiungi, *btnSottrai, *btnPneumatici, *btnCalcola, *btnScorpora, *btnValore;
  PictureButton *impFornitore;

  void cmdFileClick();
  void cmdWebClick();
  void btnCalcolaClick();
  void btnScorporaClick();
  void btnValoreClick();
  void impFornitoreClick();
  void btnAggiungiClick();
  void btnSottraiClick();
  void btnPneumaticiClick();

  // The address the web search opens: the query follows it.
  static const QString kRicercaWeb;

protected:
  // The stock dialog in the mode its label names.
  void apriGiacenza(const QString &modo);
  void FormShow() override;
  void svuotaScheda() override;
  // Computes everything before it changes anything: a number that cannot be read stops
  // the save with one warning naming the field by its caption, and the focus goes there.
  bool preparaSalvataggio() override;
};
