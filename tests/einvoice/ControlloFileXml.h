#pragma once
// What every e-invoice test asks of an XML file it wrote: the official schema, by
// libxml2 in the test process, and the exchange system's arithmetic.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace ControlloFileXml {

// The official FatturaPA 1.2.2 schema, kept in the repository with the XML Signature
// schema it imports (tests/einvoice/schema, reached as VELMORA_SCHEMA_DIR of
// support/TestPaths.h); nothing is read outside the checkout.
QString PercorsoSchema();
// The validator's messages; empty when the file is valid.
QString ErroriSchema(const QByteArray &xml);
// The exchange system's sums, one text per fault; empty when they hold:
// each summary row's tax is its taxable times its rate to the cent (0.01), every rate
// and nature a line uses has its row, a row's lines add up to its taxable (1.00), each
// line's total is unit price times quantity less its discount (0.01).
QStringList ErroriAritmetica(const QByteArray &xml);
// The invoice's one total: ImportoTotaleDocumento is the sum of ImponibileImporto and
// Imposta over every DatiRiepilogo, to the cent. Empty when it holds, else what differs.
QString ErroreTotaleDocumento(const QByteArray &xml);
// The texts of every element whose path of names ends with `percorso`
// ("DettaglioLinee/NumeroLinea"), in document order.
QStringList Valori(const QByteArray &xml, const QString &percorso);

}  // namespace ControlloFileXml
