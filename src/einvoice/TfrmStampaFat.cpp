#include "einvoice/TfrmStampaFat.h"

#include "app/Forms.h"
#include "einvoice/TfrmFattureXML.h"
#include "reports/SintesiFattura.h"

TfrmStampaFat::TfrmStampaFat(QWidget *owner)
    : DocumentDialog(Uscita::Stampa,
                     {QStringLiteral(" Stampa fattura"),
                      [](const QImage &logo) { return SintesiFattura::Compila(*forms().frmFattureXML, logo); },
                      QString(),
                      {}},
                     owner) {}
