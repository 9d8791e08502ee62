/*
 * Thirty-line export of the short quote archive, with its own workbook and help page.
 */
#include "salesdocs/TfrmExpPreventivi_PB.h"

#include "common/PreventivoBreveRecord.h"
#include "engines/EsportaTrenta.h"
#include "salesdocs/GuidaPreventivi.h"

// "TOTALE PREVENTIVO" fills both total labels, and "In sospeso" takes the place the DDT export
// gives to "Consegnato".
TfrmExpPreventivi_PB::TfrmExpPreventivi_PB(QWidget *owner)
    : ExportDialog(EsportaTrenta<PreventivoBreveFields>(
                       ArchiveType::Of<TPreventivoBreve>(QString::fromLatin1(ArchivioPreventiviBrevi)),
                       {" Esporta archivio preventivi in Microsoft Excel", "Preventivi_30_Voci.xls",
                        "Riepilogo preventivi", "Preventivo n.", "TOTALE PREVENTIVO", "TOTALE PREVENTIVO",
                        "In sospeso", GuidaPreventivi::kTitoloEsporta,
                        GuidaPreventivi::EsportaPreventiviBrevi()}),
                   owner) {}
