/*
 * Builds the two-page invoice summary and fills it from the invoice editor. Page 1 is laid out by
 * PrimaPagina from the tables kDocumento and kSezioni, and page 2 reuses the objects of
 * RetroDocumento's layout. Compila starts from Layout, sets the logo and the document type, then
 * walks RigheValore to join each row's pieces into its value object, and leaves page 2 to
 * RetroDocumento::Riempi. Placement and filling read the same tables, so a row added to a table
 * gets both its objects and its value.
 */
#include "reports/SintesiFattura.h"

#include <QWidget>

#include "reports/RetroDocumento.h"
#include "ui/ControlText.h"

namespace SintesiFattura {

using namespace report;

namespace {

// Lavender fills the title and section bands, and beige fills the three document boxes.
const QColor kLavanda(0xE6, 0xE6, 0xFA);
const QColor kBeige(0xF5, 0xF5, 0xDC);
const Qt::Alignment kCentro = Qt::AlignHCenter | Qt::AlignVCenter;

// Names are read as Latin-1 and texts as UTF-8, so captions with accented letters such as "è"
// print as written. Text is black on a transparent ground, top-left aligned and 9 points unless
// the caller says otherwise.
ReportObject Testo(const char *nome, const QRectF &box, const char *testo,
                   Qt::Alignment allineamento = Qt::AlignLeft | Qt::AlignTop, double punti = 9) {
  return TextObject(QString::fromLatin1(nome), box, QString::fromUtf8(testo), FontSpec::pt(QStringLiteral("Arial"), punti),
                    Qt::black, Qt::transparent, allineamento);
}

// A printed value: the pieces joined with nothing in between. A piece that starts with
// "txt" is the trimmed text of the editor's control of that name, any other is printed
// as it is.
using Pezzi = std::vector<const char *>;

// A row: the caption object and its text, the value object (named as the control whose
// text it shows first) and the pieces of its value.
struct Riga {
  // didascalia and valore are object names, and testo is the caption's printed text; valore need
  // not match any piece, as with txtPagamento.
  const char *didascalia, *testo, *valore;
  Pezzi pezzi;
};

// The document box: three beige boxes, each with a caption and a value on one line.
struct RigaDocumento {
  Riga riga;
  // yBox and hBox give the beige box's top and height, and y is the top of its 4 mm line. For
  // example, the number box spans 10 to 19 mm with its line at 12.5, leaving 2.5 mm above and
  // below.
  double yBox, hBox, y;
};
const RigaDocumento kDocumento[] = {
    {{"titNumero", "Numero documento:", "txtNumero", {"txtNumero"}}, 10, 9, 12.5},
    {{"titData", "Data emissione:", "txtData", {"txtData"}}, 21, 8, 23},
    {{"titDivisa", "Valuta importi:", "txtDivisa", {"txtDivisa"}}, 31, 8, 33},
};

// A section: its lavender band with the heading, then a row every 6 mm.
struct Sezione {
  const char *nome, *intestazione;
  // With rows every 6 mm, the issuer's 13 rows run from 54 to 126 (ending at 130) before the
  // customer band at 134. The customer's 10 rows end at 202 before 205, and the last 6 rows end at
  // 250 before shpNota at 254.
  double yBanda, yPrimaRiga;
  std::vector<Riga> righe;
};
const Sezione kSezioni[] = {
    {"Memo1", "DITTA EMITTENTE", 44, 54,
     {{"Memo2", "Denominazione Ditta:", "txtDenominazioneDitta", {"txtDenominazioneDitta"}},
      {"Memo4", "Cognome e nome:", "txtCognomeDitta", {"txtCognomeDitta", " ", "txtNomeDitta"}},
      {"Memo6", "Partita IVA:", "txtIdCodiceDitta", {"txtIdCodiceDitta"}},
      {"Memo8", "Codice fiscale:", "txtCodFiscDitta", {"txtCodFiscDitta"}},
      {"Memo10", "Regime Fiscale:", "txtRegimeFiscaleDitta", {"txtRegimeFiscaleDitta"}},
      {"Memo12", "Indirizzo sede e n. civico:", "txtIndirizzoDitta", {"txtIndirizzoDitta"}},
      {"Memo14", "Comune sede:", "txtComuneDitta", {"txtComuneDitta", "   CAP: ", "txtCapDitta"}},
      {"Memo16", "Provincia sede:", "txtProvDitta", {"txtProvDitta"}},
      {"Memo18", "Telefono:", "txtTelefonoDitta", {"txtTelefonoDitta"}},
      {"Memo20", "Indirizzo email:", "txtEmailDitta", {"txtEmailDitta"}},
      {"Memo22", "Ufficio REA:", "txtUfficioDitta", {"txtUfficioDitta"}},
      {"Memo24", "Numero REA:", "txtNumeroREADitta", {"txtNumeroREADitta"}},
      {"Memo26", "Stato liquidazione:", "txtStatoLiquidazioneDitta", {"txtStatoLiquidazioneDitta"}}}},
    {"Memo3", "CLIENTE", 134, 144,
     {{"Memo5", "Denominazione Ditta:", "txtDenominazioneCliente", {"txtDenominazioneCliente"}},
      {"Memo9", "Cognome e nome:", "txtCognomeCliente", {"txtCognomeCliente", " ", "txtNomeCliente"}},
      {"Memo13", "Partita IVA / ID fiscale estero:", "txtIdCodiceCliente", {"txtIdCodiceCliente"}},
      {"Memo17", "Codice fiscale:", "txtCodFiscCliente", {"txtCodFiscCliente"}},
      {"Memo21", "Paese di rilascio:", "txtPaeseCliente", {"txtPaeseCliente"}},
      {"Memo25", "Codice Destinatario:", "txtCodiceDest", {"txtCodiceDest"}},
      {"Memo28", "Indirizzo PEC Destinatario:", "txtPecDest", {"txtPecDest"}},
      {"Memo30", "Indirizzo sede e n. civico:", "txtIndirizzoCliente", {"txtIndirizzoCliente"}},
      {"Memo32", "Comune sede:", "txtComuneCliente",
       {"txtComuneCliente", "   ", "txtProvCliente", "   CAP: ", "txtCapCliente"}},
      {"Memo34", "Nazione sede:", "txtNazioneCliente", {"txtNazioneCliente"}}}},
    {"Memo19", "ALTRI DATI", 205, 216,
     {{"Memo23", "Causale fattura:", "txtCausale", {"txtCausale"}},
      {"Memo29", "Beneficiario pagamento:", "txtBeneficiario", {"txtBeneficiario"}},
      {"Memo44", "Dati pagamento:", "txtPagamento", {"txtCondizioniPagamento", "   ", "txtModalitaPagamento"}},
      {"Memo46", "Codice IBAN:", "txtIBAN", {"txtIBAN", "  -   IMPORTO: ", "txtImportoPagamento"}},
      {"Memo48", "Documento di trasporto:", "txtDDT", {"Numero: ", "txtNumeroDDT", "   -   Data: ", "txtDataDDT"}},
      {"Memo50", "Annotazioni personali:", "txtAnnotazioni", {"txtAnnotazioni"}}}},
};

// Every row of page 1 with a value, in page order.
std::vector<const Riga *> RigheValore() {
  // Document rows come first, then each section's rows; the pointers refer to the static tables,
  // so they stay valid after return.
  std::vector<const Riga *> righe;
  for (const RigaDocumento &d : kDocumento) righe.push_back(&d.riga);
  for (const Sezione &s : kSezioni)
    for (const Riga &r : s.righe) righe.push_back(&r);
  return righe;
}

Band Pagina(const char *nome, double altezza, std::vector<ReportObject> oggetti) {
  // The band is created empty and the objects are moved in afterwards.
  Band pagina{BandKind::Data, QString::fromLatin1(nome), altezza, false, {}};
  pagina.objects = std::move(oggetti);
  return pagina;
}

std::vector<ReportObject> PrimaPagina() {
  std::vector<ReportObject> o;
  // The frame starts with an empty image, and Compila sets the picture.
  o.push_back(PictureObject(QStringLiteral("imgLogo"), QRectF(1, 1, 79, 39), QImage()));
  o.push_back(RectangleObject(QStringLiteral("shpTipoDocumento"), QRectF(83, 1, 106, 6.8), kLavanda));
  o.push_back(Testo("txtTipoDocumento", QRectF(84, 2.5, 103.8, 4.2), "TIPO DOCUMENTO", kCentro));
  // n numbers the boxes shpDocumento1 to 3, then is reset so the bands get shpSezione1 to 3.
  int n = 0;
  for (const RigaDocumento &d : kDocumento) {
    o.push_back(RectangleObject(QStringLiteral("shpDocumento%1").arg(++n), QRectF(83, d.yBox, 106, d.hBox), kBeige));
    o.push_back(Testo(d.riga.didascalia, QRectF(84, d.y, 35, 4), d.riga.testo));
    o.push_back(Testo(d.riga.valore, QRectF(120, d.y, 68, 4), ""));
  }
  n = 0;
  for (const Sezione &s : kSezioni) {
    o.push_back(RectangleObject(QStringLiteral("shpSezione%1").arg(++n), QRectF(1, s.yBanda, 188, 6.8), kLavanda));
    // The heading starts 1.2 mm into the 6.8 mm band and is 4.2 mm tall, so it ends 1.4 mm above
    // the band's bottom.
    o.push_back(Testo(s.nome, QRectF(2, s.yBanda + 1.2, 185.8, 4.2), s.intestazione, kCentro));
    double y = s.yPrimaRiga;
    for (const Riga &r : s.righe) {
      o.push_back(Testo(r.didascalia, QRectF(2, y, 50, 4), r.testo));
      // Captions are 50 mm wide from x 2, and values start at 55 and reach the box's right edge at
      // 189.
      o.push_back(Testo(r.valore, QRectF(55, y, 134, 4), ""));
      y += 6;
    }
  }
  // This is a frame with the default fill around the two lines of the note below.
  o.push_back(RectangleObject(QStringLiteral("shpNota"), QRectF(1, 254, 188, 14.8)));
  o.push_back(Testo("Memo11", QRectF(3.8, 257, 184, 4),
                    "Il presente documento è costituito da 2 pagine, non ha valore fiscale e ha lo scopo di fornire "
                    "una sintesi dei dati riportati"));
  o.push_back(Testo("Memo15", QRectF(3.8, 262, 184, 4),
                    "nella fattura elettronica da trasmettere all'Agenzia delle Entrate in formato XML tramite il "
                    "Sistema di Interscambio."));
  // The page number is 8 points and centred on the page's printable width.
  o.push_back(Testo("txtPagina01", QRectF(73.6, 271, 42.8, 4), "Pagina 1 di 2", kCentro, 8));
  return o;
}

}  // namespace

Report Layout() {
  Report report;
  report.name = QStringLiteral("Sintesi fattura elettronica");
  report.page = {QPageSize::A4, QPageLayout::Portrait, QMarginsF(10, 10, 10, 10)};
  // Each page is one band as tall as the page's printable area, so the second always
  // starts a page of its own.
  const double altezza = report.page.printableSize().height();
  report.bands = {Pagina("Page1", altezza, PrimaPagina()),
                  Pagina("Page2", altezza, RetroDocumento::Layout(report.name).objects)};
  return report;
}

Report Compila(const QWidget &editor, const QImage &logo) {
  Report report = Layout();
  report.object(QStringLiteral("imgLogo")).setPicture(logo);
  // The document type is not a table row, so it is filled here on its own from the control of the
  // same name.
  report.object(QStringLiteral("txtTipoDocumento")).setText(TrimmedTextOf(editor, QStringLiteral("txtTipoDocumento")));
  for (const Riga *riga : RigheValore()) {
    QString valore;
    for (const char *pezzo : riga->pezzi)
      valore += QLatin1String(pezzo).startsWith(QLatin1String("txt")) ? TrimmedTextOf(editor, QString::fromLatin1(pezzo))
                                                                       : QString::fromLatin1(pezzo);
    report.object(QString::fromLatin1(riga->valore)).setText(valore);
  }
  // Page 2 is filled last, after page 1's values, on the same report that Layout built.
  RetroDocumento::Riempi(report, editor);
  return report;
}

}  // namespace SintesiFattura
