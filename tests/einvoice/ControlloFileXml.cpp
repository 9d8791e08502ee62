/*
 * Checks an XML invoice that a test wrote, first against the FatturaPA schema kept in the
 * repository by means of libxml2, then against the exchange system's sums. Elementi turns the
 * document once into a flat list of (slash-joined path of local names, text) pairs in document
 * order. Valori, ErroreTotaleDocumento and ErroriAritmetica all read that list, so matching a path
 * suffix is how they find elements. The parsed schema is built on the first call to ErroriSchema
 * and kept for the rest of the process. Each check returns an empty result when the file passes.
 */
#include "ControlloFileXml.h"
#include "support/TestPaths.h"

#include <QXmlStreamReader>
#include <libxml/parser.h>
#include <libxml/xmlschemas.h>
#include <cmath>
#include <map>
#include <memory>

namespace ControlloFileXml {

namespace {

// libxml2 calls this for each validation error. The void pointer is the QString handed over when
// the context is set up, and each message is appended to it as it comes, with no separator added.
void RaccogliErrore(void *errori, const xmlError *errore) {
  *static_cast<QString *>(errori) += QString::fromUtf8(errore->message);
}

struct Schema {
  xmlSchemaPtr schema = nullptr;
  // A missing or unparsable XSD leaves schema null, and ErroriSchema reports that instead of
  // validating. The parser context is only needed while parsing, so it is freed at once.
  Schema() {
    // The local 8-bit encoding is what the C API takes for file names. The QByteArray has to
    // outlive the call that uses constData().
    const QByteArray path = PercorsoSchema().toLocal8Bit();
    xmlSchemaParserCtxtPtr parser = xmlSchemaNewParserCtxt(path.constData());
    schema = xmlSchemaParse(parser);
    xmlSchemaFreeParserCtxt(parser);
  }
};

// Every element with its path of names and its text (containers give an empty text).
std::vector<std::pair<QString, QString>> Elementi(const QByteArray &xml) {
  std::vector<std::pair<QString, QString>> elementi;
  // percorso is the stack of open element names. aperti holds, for each open element, its index in
  // elementi, so character data lands on the innermost open element.
  QXmlStreamReader reader(xml);
  QStringList percorso;
  std::vector<std::size_t> aperti;
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isStartElement()) {
      percorso << reader.name().toString();
      // The index is taken before the push, so it is the position of the entry about to be added.
      // For example, <a><b>1</b></a> gives ("a", "") at 0 and ("a/b", "1") at 1.
      aperti.push_back(elementi.size());
      elementi.push_back({percorso.join('/'), QString()});
    } else if (reader.isCharacters()) {
      // Text outside any element is dropped. Text between a container's children, such as
      // indentation, is appended to the container, so a container's text holds that whitespace.
      if (!aperti.empty()) elementi[aperti.back()].second += reader.text().toString();
    } else if (reader.isEndElement()) {
      // Both stacks are popped together, which keeps each name paired with its index.
      percorso.removeLast();
      aperti.pop_back();
    }
  }
  return elementi;
}

double Numero(const QString &text) { return text.isEmpty() ? 0 : text.toDouble(); }

}  // namespace

QString PercorsoSchema() {
  // VELMORA_SCHEMA_DIR is a string literal, joined to the file name at compile time.
  return QStringLiteral(VELMORA_SCHEMA_DIR "/Schema_del_file_xml_FatturaPA_v1.2.2.xsd");
}

QString ErroriSchema(const QByteArray &xml) {
  // A function-local static, so the XSD is parsed once, on the first call, and shared by every
  // later call.
  static const Schema schema;
  if (!schema.schema) return QStringLiteral("schema non leggibile: ") + PercorsoSchema();
  QString errori;
  // XML_PARSE_NONET stops the parser from fetching anything over the network. "fattura.xml" is
  // only the name the document carries inside libxml2.
  xmlDocPtr doc = xmlReadMemory(xml.constData(), int(xml.size()), "fattura.xml", nullptr, XML_PARSE_NONET);
  // A document that fails to parse is reported before any validation context is made.
  if (!doc) return QStringLiteral("XML non ben formato");
  xmlSchemaValidCtxtPtr ctxt = xmlSchemaNewValidCtxt(schema.schema);
  xmlSchemaSetValidStructuredErrors(ctxt, reinterpret_cast<xmlStructuredErrorFunc>(&RaccogliErrore), &errori);
  // The result is 0 when the document is valid, positive for validation errors and negative for an
  // internal failure.
  const int esito = xmlSchemaValidateDoc(ctxt, doc);
  xmlSchemaFreeValidCtxt(ctxt);
  xmlFreeDoc(doc);
  // A failure that produced no message still gives non-empty text, so a caller that tests for
  // emptiness sees the failure.
  if (esito != 0 && errori.isEmpty()) errori = QStringLiteral("non valido");
  return errori;
}

QStringList Valori(const QByteArray &xml, const QString &percorso) {
  QStringList valori;
  // A path matches when it equals percorso or ends with "/" followed by it, so a match starts on a
  // name boundary. For example, "DatiRiepilogo/Imposta" matches
  // ".../DatiBeniServizi/DatiRiepilogo/Imposta", while "Imposta" does not match a path ending
  // "/AltraImposta". The XML is parsed again on every call.
  for (const auto &[path, text] : Elementi(xml))
    if (path == percorso || path.endsWith(QLatin1Char('/') + percorso)) valori << text;
  return valori;
}

QString ErroreTotaleDocumento(const QByteArray &xml) {
  // Amounts are compared as whole cents, rounded. For example, 24.40 * 100 is slightly above 2440
  // in floating point, and llround brings it to 2440.
  const auto centesimi = [](const QString &text) { return std::llround(Numero(text) * 100); };
  long long righe = 0;
  // Both amounts are summed over every summary row. For example, 20.00 and 4.40 add up to 2000 +
  // 440 = 2440 cents.
  for (const char *importo : {"DatiRiepilogo/ImponibileImporto", "DatiRiepilogo/Imposta"})
    for (const QString &valore : Valori(xml, QString::fromLatin1(importo))) righe += centesimi(valore);
  const QStringList totale = Valori(xml, QStringLiteral("ImportoTotaleDocumento"));
  // The check passes only when there is exactly one ImportoTotaleDocumento. With none or several
  // it fails, and the message lists every value found.
  if (totale.size() == 1 && centesimi(totale[0]) == righe) return QString();
  // The summary sum is shown in euros as a double, so 2440 cents prints as 24.4.
  return QStringLiteral("ImportoTotaleDocumento %1, riepilogo %2").arg(totale.join(',')).arg(double(righe) / 100);
}

QStringList ErroriAritmetica(const QByteArray &xml) {
  // A summary row as read from the file. natura and aliquota stay raw text, since they are used as
  // part of a key.
  struct Riga {
    QString aliquota, natura;
    double imponibile = 0, imposta = 0;
  };
  struct Linea {
    QString aliquota, natura;
    double quantita = 0, prezzo = 0, sconto = 0, totale = 0;
  };
  std::vector<Riga> righe;
  std::vector<Linea> linee;
  for (const auto &[path, text] : Elementi(xml)) {
    const QString nome = path.section('/', -1);
    // A start element comes before its children in document order, so the entry added here is the
    // one back() fills at the next step for that line's children. A child element seen before any
    // line start would find the vector empty.
    if (path.endsWith("/DettaglioLinee")) linee.emplace_back();
    else if (path.endsWith("/DatiRiepilogo")) righe.emplace_back();
    else if (path.contains("/DettaglioLinee/")) {
      Linea &l = linee.back();
      if (nome == "AliquotaIVA") l.aliquota = text;
      else if (nome == "Natura") l.natura = text;
      else if (nome == "Quantita") l.quantita = Numero(text);
      else if (nome == "PrezzoUnitario") l.prezzo = Numero(text);
      else if (nome == "Percentuale") l.sconto = Numero(text);
      else if (nome == "PrezzoTotale") l.totale = Numero(text);
    } else if (path.contains("/DatiRiepilogo/")) {
      Riga &r = righe.back();
      if (nome == "AliquotaIVA") r.aliquota = text;
      else if (nome == "Natura") r.natura = text;
      else if (nome == "ImponibileImporto") r.imponibile = Numero(text);
      else if (nome == "Imposta") r.imposta = Numero(text);
    }
  }
  QStringList errori;
  std::map<QString, double> somme;
  for (const Linea &l : linee) {
    // For example, a unit price of 10, quantity 2 and discount 10 give 10 * 2 * 0.9 = 18.
    const double atteso = l.prezzo * l.quantita * (1 - l.sconto / 100);
    // The allowance is one cent plus 1e-9, so a difference of exactly 0.01 still passes despite
    // floating-point error.
    if (std::abs(atteso - l.totale) > 0.01 + 1e-9)
      errori << QStringLiteral("PrezzoTotale %1, atteso %2").arg(l.totale).arg(atteso);
    // The key joins rate text and nature text, for example "22.00|" or "|N1". Texts are compared
    // literally, so "22.00" and "22" make different keys.
    somme[l.aliquota + '|' + l.natura] += l.totale;
  }
  for (const Riga &r : righe) {
    // The tax has to be the taxable amount times the rate within a cent. For example, 20.00 * 22 /
    // 100 = 4.40.
    if (std::abs(r.imponibile * Numero(r.aliquota) / 100 - r.imposta) > 0.01 + 1e-9)
      errori << QStringLiteral("Imposta %1 su %2 al %3").arg(r.imposta).arg(r.imponibile).arg(r.aliquota);
    const auto somma = somme.find(r.aliquota + '|' + r.natura);
    // A row with no matching lines is not checked against line totals.
    if (somma == somme.end()) continue;
    // The lines may differ from the row's taxable amount by up to 1.00.
    if (std::abs(somma->second - r.imponibile) > 1.0 + 1e-9)
      errori << QStringLiteral("Linee %1 contro imponibile %2 (%3)")
                    .arg(somma->second)
                    .arg(r.imponibile)
                    .arg(somma->first);
    // Erasing a matched key means a second row with the same rate and nature finds no lines. It
    // also leaves in the map only the keys that have no row.
    somme.erase(somma);
  }
  // Each key still in the map is a rate and nature that some line used with no summary row to
  // match.
  for (const auto &[chiave, somma] : somme) errori << QStringLiteral("Nessun riepilogo per %1").arg(chiave);
  return errori;
}

}  // namespace ControlloFileXml
