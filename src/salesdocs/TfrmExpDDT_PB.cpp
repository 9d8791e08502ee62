/*
 * Thirty-line export of the short DDT archive, given its file, sheet, column and status texts and
 * its help page.
 */
#include "salesdocs/TfrmExpDDT_PB.h"

#include "common/DDTBreveRecord.h"
#include "engines/EsportaTrenta.h"
#include "salesdocs/GuidaPreventivi.h"

// The two total labels are passed separately: "TOTALE NDC" first, then "TOTALE DDT".
TfrmExpDDT_PB::TfrmExpDDT_PB(QWidget *owner)
    : ExportDialog(EsportaTrenta<DDTBreveFields>(
                       ArchiveType::Of<TDDTBreve>(QString::fromLatin1(ArchivioDDTBrevi)),
                       {" Esporta archivio Documenti di Trasporto in Microsoft Excel", "DDT.xls", "Riepilogo DDT",
                        "DDT n.", "TOTALE NDC", "TOTALE DDT", "Consegnato", GuidaPreventivi::kTitoloEsportaDDTBrevi,
                        GuidaPreventivi::EsportaDDTBrevi()}),
                   owner) {}
