#pragma once
// The front page of a 50-line transport document ("DDT Fronte", A4 portrait, margins
// 10 mm): the head shared with the sales quote under "DOCUMENTO DI TRASPORTO", the buyer,
// the goods ("DESCRIZIONE BENI") and transport ("DESCRIZIONE TRASPORTO") boxes, the
// amounts, the carrier's and the receiver's signatures and the privacy note. Every value
// object is named as the editor's control it shows, but txtCliente and txtOraStampa.
#include <QDateTime>
#include <QImage>

#include "report/Layout.h"

class QWidget;

namespace FronteDDT {

report::Report Layout();

// The layout filled from the transport document editor as it stands: every value the
// trimmed text of its control, the three amounts followed by one blank; the head as the
// quote's (FronteDocumento::CompilaTestata).
report::Report Compila(const QWidget &editor, const QImage &logo, const QDateTime &adesso);

}  // namespace FronteDDT
