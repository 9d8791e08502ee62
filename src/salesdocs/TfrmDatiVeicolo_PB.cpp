#include "salesdocs/TfrmDatiVeicolo_PB.h"

#include "app/Forms.h"
#include "salesdocs/TfrmPreventiviBrevi.h"

TfrmDatiVeicolo_PB::TfrmDatiVeicolo_PB(QWidget *owner)
    : TfrmDatiVeicolo({{{"preventivi_pb", "frmPreventiviBrevi", []() -> QWidget * { return forms().frmPreventiviBrevi; }},
                        kEtichette}},
                      owner) {}

void TfrmDatiVeicolo_PB::Apri(QWidget *owner, const QString &tag) {
  TfrmDatiVeicolo_PB dialog(owner);
  dialog.mostraPer(tag);
}
