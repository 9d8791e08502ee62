// "Controlla dati inseriti" of the invoice editor: the last check before the XML file.
#include "einvoice/ConformitaFattura.h"
#include "einvoice/DatiFattura.h"
#include "einvoice/TfrmFattureXML.h"
#include "ui/Services.h"

void TfrmFattureXML::btnControlloDatiClick() {
  // The summary stages, the transmitter and the conformity rules all check one reading of
  // the controls, the one the file is then written from.
  const std::optional<DatiFattura> dati = ricalcolaRiepilogo(RiepilogoIva::Modo::ControlloDati);
  if (!dati) return;
  if (std::optional<RiepilogoIva::Arresto> arresto =
          ConformitaFattura::ControllaTrasmittente(dati->codFiscTra, dati->progressivo))
    return mostraArresto(*arresto);
  if (std::optional<RiepilogoIva::Arresto> arresto = ConformitaFattura::Conformita(*dati))
    return mostraArresto(*arresto);
  msg::information(QString::fromUtf8(
      "Controllo dati completato con successo.\n\r\n\rE' ora possibile creare il file XML."));
  datiControllati_ = dati;
  btnCreaXML->setEnabled(true);
}

void TfrmFattureXML::MostraCampoErrato(QWidget *campo, int sezione, int linea) {
  if (linea) return mostraCampoLinea(linea, campo);
  if (sezione) mostraSezione(sezione);
  campo->setFocus();
}
