/*
 * Configures the print-only document dialog. Its page builder compiles the invoice summary pages
 * from the editor form each time it is called, using the logo the dialog supplies. The last
 * argument is the instruction text shown in the dialog.
 */
#include "einvoice/TfrmStampaFat.h"

#include "einvoice/FormeFatture.h"
#include "einvoice/TfrmFattureXML.h"
#include "reports/SintesiFattura.h"

TfrmStampaFat::TfrmStampaFat(QWidget *owner)
    : DocumentDialog(Uscita::Stampa,
                     {QStringLiteral(" Stampa fattura"),
                      [](const QImage &logo) { return SintesiFattura::Compila(*formeFatture().frmFattureXML, logo); },
                      QString(),
                      {},
                      QString::fromUtf8("Stampa fattura\n\n"
                                        "Stampa su carta il documento di sintesi della fattura elettronica.\n\n"
                                        "Premere Stampa per avviare la stampa o Annulla per rinunciare.")},
                     owner) {}
