// "Controlla dati inseriti" of the invoice editor: the last check before the XML file.
#include "einvoice/ConformitaFattura.h"
#include "einvoice/DatiFattura.h"
#include "einvoice/TfrmFattureXML.h"
#include "ui/Services.h"

void TfrmFattureXML::btnControlloDatiClick() {
  // Forgotten and switched off first: the reset below already changes what was checked.
  datiControllati.dimentica();
  if (!ricalcolaRiepilogo(RiepilogoIva::Modo::ControlloDati)) return;
  if (std::optional<RiepilogoIva::Arresto> arresto =
          ConformitaFattura::ControllaTrasmittente(txtCodFiscTra->text(), txtProgressivo->text()))
    return mostraArresto(*arresto);
  const DatiFattura dati = LeggiDatiFattura(*this);
  if (std::optional<RiepilogoIva::Arresto> arresto = ConformitaFattura::Conformita(dati))
    return mostraArresto(*arresto);
  msg::information(QString::fromUtf8(
      "Controllo dati completato con successo.\n\r\n\rE' ora possibile creare il file XML."));
  datiControllati.conserva(dati);
  btnCreaXML->setEnabled(true);
}

void TfrmFattureXML::MostraCampoErrato(QWidget *campo, int sezione, int linea) {
  if (linea) return mostraCampoLinea(linea, campo);
  if (sezione) mostraSezione(sezione);
  campo->setFocus();
}
