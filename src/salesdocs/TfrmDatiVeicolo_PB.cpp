/*
 * Configures the tyre vehicle dialog for the 30-line quote editor under the tag "preventivi_pb",
 * with the shared kEtichette labels.
 */
#include "salesdocs/TfrmDatiVeicolo_PB.h"

#include "salesdocs/FormeDocumenti.h"

TfrmDatiVeicolo_PB::TfrmDatiVeicolo_PB(QWidget *owner)
    : TfrmDatiVeicolo(" Dati veicolo", {654, 363},
                      {{{"preventivi_pb", "frmPreventiviBrevi", []() -> QWidget * { return formeDocumenti().frmPreventiviBrevi.form(); }},
                        kEtichette}},
                      owner) {}
