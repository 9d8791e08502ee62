#pragma once
// The front page of a 50-line sales quote ("Preventivo di vendita FRONTE", A4 portrait,
// margins 10 mm): the seller's heading with the logo (79 x 39 mm from the top-left), the
// time of printing, the customer and delivery fields, the agreed conditions, the prices
// and the signatures. Every value object is named as the editor's control it shows, but
// txtCliente (surname and first name) and txtOraStampa.
#include <QDateTime>
#include <QImage>

#include "report/Layout.h"

class QWidget;

namespace FrontePreventivo {

report::Report Layout();

// The layout filled from the quote editor as it stands: every value the trimmed text of
// its control (the three amounts followed by one blank), txtCliente = surname + " " + first
// name, txtOraStampa "Stampato e sottoscritto in data " + date + " alle ore " + time of
// `adesso`, and the logo. Values print as given, brackets included.
report::Report Compila(const QWidget &editor, const QImage &logo, const QDateTime &adesso);

}  // namespace FrontePreventivo
