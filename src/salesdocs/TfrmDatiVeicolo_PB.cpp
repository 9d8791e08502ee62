#include "salesdocs/TfrmDatiVeicolo_PB.h"

#include "app/Forms.h"

TfrmDatiVeicolo_PB::TfrmDatiVeicolo_PB(QWidget *owner)
    : TfrmDatiVeicolo(" Dati veicolo", {654, 363},
                      {{{"preventivi_pb", "frmPreventiviBrevi", []() -> QWidget * { return forms().frmPreventiviBrevi.form(); }},
                        kEtichette}},
                      owner) {}
