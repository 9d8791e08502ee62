/*
 * Builds the thirty-line page of a document family in two steps. Documento lays out the design:
 * boxes, rules, the empty logo frame, the fixed captions and an empty object for every value.
 * Compila takes that design and writes each value object from the editor's control of the matching
 * name. Both steps read the same tables (kTesti, kColonne and the family's TestoBlocco list), so
 * an entry added there is both placed and filled. The output, as index 0 to 2, picks the privacy
 * line and the weight of the totals' captions.
 */
#include "reports/DocumentoTrentaLayout.h"

#include <QWidget>

#include "common/Text.h"
#include "reports/PaginaTrenta.h"
#include "ui/ControlText.h"

namespace DocumentoTrentaLayout {

using namespace report;
using namespace PaginaTrenta;

namespace {

// A text of the page: its box, size, weight, alignment, and what it prints: the caption
// alone, or the caption and the trimmed text of the editor's control of the same name.
struct Testo {
  // The object's name, and for a value text also the control Compila reads.
  const char *name;
  double x, y, width, height, points;
  bool bold = false;
  Qt::Alignment alignment = kSinistra;
  // For a value text it is printed before the control's text when filled; for a heading it is the
  // design text itself.
  const char *caption = "";
  bool valore = true;  // false: the caption alone (a heading)
};

// Frames in mm. shpArticoli runs from 81.5 mm down 157 mm to 238.5 mm, so it holds the column
// heads and all thirty rows, the last ending at TopRiga(30) + 4.5 = 237.5 mm. shpRiepilogo, 240 to
// 249.5 mm, is the totals strip.
const Riquadro kRiquadri[] = {
    {"shpGabbia", 1.0, 1.0, 188.0, 275.0},
    {"shpNumFatt", 84.0, 3.0, 103.0, 12.0, kLavanda},
    {"shpBanca", 84.0, 58.0, 103.0, 17.0, kLavanda},
    {"shpArticoli", 3.0, 81.5, 184.0, 157.0},
    {"shpRiepilogo", 3.0, 240.0, 184.0, 9.5},
};

// The vertical rules fall in the gaps of kColonne, e.g. linSepara06 at 18 mm lies between txtQuant
// (4 to 17 mm) and txtCodice (from 19 mm). linSepara01 at 87 mm closes the heads (82.5 to 86.5 mm)
// just above row 1 at 88 mm. linSepara10 to 14 split the totals strip into six cells, and
// linSepara02 at 244.5 mm parts their captions from their values.
const Tratto kTratti[] = {
    {"linNote", 3.0, 75.0, 81.0, 0},        {"linSepara01", 3.0, 87.0, 184.0, 0},
    {"linSepara06", 18.0, 81.5, 0, 157.0},  {"linSepara05", 59.0, 81.5, 0, 157.0},
    {"linSepara07", 136.0, 81.5, 0, 157.0}, {"linSepara09", 155.0, 81.5, 0, 157.0},
    {"linSepara08", 168.0, 81.5, 0, 157.0}, {"linSepara02", 3.0, 244.5, 184.0, 0},
    {"linSepara10", 35.0, 240.0, 0, 9.6},   {"linSepara11", 57.2, 240.0, 0, 9.6},
    {"linSepara12", 89.6, 240.0, 0, 9.6},   {"linSepara13", 122.6, 240.0, 0, 9.6},
    {"linSepara14", 155.0, 240.0, 0, 9.6},
};

// In the order of the fill. txtNumFatt takes the family's caption; the composed lines
// (city lines, the issuer's VAT line, the customer's conditional lines) are filled apart.
const Testo kTesti[] = {
    {"txtNumFatt", 87.0, 4.5, 99.0, 4.0, 9, true},
    {"txtData", 87.0, 9.5, 99.0, 4.0, 9, true, kSinistra, "Data emissione:  "},
    {"txtDitta", 3.0, 46.0, 77.0, 5.0, 9, true},
    {"txtViaDitta", 3.0, 50.5, 77.0, 5.0, 9, true},
    {"txtCittaDitta", 3.0, 55.0, 77.0, 5.0, 9, true},
    {"txtIvaDitta", 3.0, 59.5, 77.0, 5.0, 8},
    {"txtLibero01", 3.0, 65.0, 77.0, 4.0, 8},
    {"txtLibero02", 3.0, 69.5, 77.0, 4.0, 8},
    {"titSpettabile", 84.0, 17.0, 77.0, 5.0, 8, false, kSinistra, "Spettabile", false},
    {"txtCliente", 84.0, 23.0, 103.0, 5.0, 9, true},
    {"txtViaCliente", 84.0, 27.5, 103.0, 5.0, 9, true},
    {"txtCittaCliente", 84.0, 32.0, 103.0, 5.0, 9, true},
    {"txtIvaCliente", 84.0, 38.0, 103.0, 5.0, 8},
    {"txtCodFiscCliente", 84.0, 42.5, 103.0, 5.0, 8},
    {"titRiferimenti", 84.0, 48.0, 100.0, 5.0, 8, false, kSinistra, "Riferimenti:", false},
    {"txtRiferimenti", 84.0, 52.5, 103.0, 5.0, 8},
    {"txtPagamento", 86.0, 60.0, 98.0, 5.0, 8, false, kSinistra, "Pagamento: "},
    {"txtBanca", 86.0, 65.0, 98.0, 5.0, 8, false, kSinistra, "Banca d'appoggio: "},
    {"txtIban", 86.0, 70.0, 98.0, 5.0, 8, false, kSinistra, "IBAN: "},
    {"txtNote", 3.0, 76.0, 184.0, 4.0, 8, false, Qt::AlignLeft | Qt::AlignVCenter, "Note: "},
    {"titQuant", 4.0, 82.5, 13.0, 4.0, 8, true, kCentro, "Quant.", false},
    {"titCodice", 19.0, 82.5, 39.0, 4.0, 8, true, kCentro, "Codice art.", false},
    {"titDesc", 60.0, 82.5, 75.0, 4.0, 8, true, kCentro, "Descrizione", false},
    {"titPrezzo", 137.0, 82.5, 17.0, 4.0, 8, true, kCentro, "Prezzo", false},
    {"titPercSconto", 156.0, 82.5, 11.0, 4.0, 8, true, kCentro, "% Sc.", false},
    {"titImporto", 169.0, 82.5, 17.2, 4.0, 8, true, kCentro, "Imp. tot.", false},
    {"titTotImponibile", 3.2, 240.1, 31.6, 4.2, 8, false, kCentro, "TOT. IMPONIBILE", false},
    {"titPercIva", 35.2, 240.1, 21.6, 4.2, 8, false, kCentro, "% IVA", false},
    {"titTotImposta", 57.4, 240.1, 31.8, 4.2, 8, false, kCentro, "TOT. IMPOSTA", false},
    {"titTotIva", 89.8, 240.1, 32.4, 4.2, 8, false, kCentro, "TOT. IVA INCLUSA", false},
    {"titTotEsente", 122.8, 240.1, 31.8, 4.2, 8, false, kCentro, "TOT. ESENTE", false},
    {"titTotFattura", 155.2, 240.1, 31.8, 4.2, 8, true, kCentro, "", false},
    {"txtTotImponibile", 4.0, 245.4, 29.6, 3.8, 8, false, kDestra},
    {"txtPercIva", 35.8, 245.0, 20.5, 3.8, 8, false, kCentro},
    {"txtTotImposta", 58.2, 245.4, 29.6, 3.8, 8, false, kDestra},
    {"txtTotIva", 91.0, 245.4, 29.6, 3.8, 8, false, kDestra},
    {"txtTotEsente", 123.8, 245.4, 29.6, 3.8, 8, false, kDestra},
    {"txtTotFattura", 156.0, 245.4, 29.6, 3.8, 8, true, kDestra},
};

// One column of the line rows: all 4.5 mm high, 8 pt.
struct ColonnaRiga {
  // NomeNumerato joins it with the row number to name both the row's object and the control
  // Compila reads for it.
  const char *prefix;
  double x, width;
  Qt::Alignment alignment;
};
// Same left edges and widths as the heads titQuant to titImporto, so each value sits under its
// head.
const ColonnaRiga kColonne[] = {
    {"txtQuant", 4.0, 13.0, kCentro},   {"txtCodice", 19.0, 39.0, kSinistra},   {"txtDesc", 60.0, 75.0, kSinistra},
    {"txtPrezzo", 137.0, 17.0, kDestra}, {"txtPercSconto", 156.0, 11.0, kCentro}, {"txtImporto", 169.0, 17.2, kDestra},
};

// Every text of the page is black Arial on a transparent ground; `design` is what the unfilled
// page shows, empty for a value object.
ReportObject OggettoTesto(const QString &name, const QRectF &box, double points, bool bold, Qt::Alignment alignment,
                          const QString &design = {}) {
  return TextObject(name, box, design, FontSpec::pt(QStringLiteral("Arial"), points, bold), Qt::black,
                    Qt::transparent, alignment);
}

}  // namespace

// Objects are found later only by name, so each report.object call below must come after the push
// that creates that object.
Report Documento(const FamigliaTrenta &famiglia, Uscita uscita) {
  Report report;
  report.name = famiglia.nome;
  report.page = {QPageSize::A4, QPageLayout::Portrait, QMarginsF(10, 10, 10, 10)};
  std::vector<ReportObject> &o = report.objects;
  Riquadri(o, kRiquadri);
  // The family's box is placed at 251 mm, page-wide, with the family's height: 20.4 mm for
  // transport, 17 mm for quotes.
  Riquadri(o, std::vector<Riquadro>{{"shpDatiVeicolo", 3.0, 251.0, 184.0, famiglia.altezzaBlocco}});
  Riquadri(o, kCelleTotali, false);
  Tratti(o, kTratti);
  Tratti(o, famiglia.tratti);
  o.push_back(PictureObject(QStringLiteral("imgLogo"), QRectF(3.0, 4.0, 77.0, 38.0), QImage(),
                            Qt::AlignLeft | Qt::AlignTop));
  // Headings carry their caption as design text; value texts start empty and get caption and value
  // only in Compila.
  for (const Testo &t : kTesti)
    o.push_back(OggettoTesto(QString::fromLatin1(t.name), QRectF(t.x, t.y, t.width, t.height), t.points, t.bold,
                             t.alignment, t.valore ? QString() : QString::fromUtf8(t.caption)));
  // titTotFattura has an empty caption in kTesti; the family's words go here, e.g. "TOT. DDT".
  report.object(QStringLiteral("titTotFattura")).setText(famiglia.titoloTotale);
  // Six objects per row, each 4.5 mm high in 8 pt: row 1 at 88 mm, row 30 at 88 + 5 × 29 = 233 mm.
  for (int n = 1; n <= kRighe; ++n)
    for (const ColonnaRiga &c : kColonne)
      o.push_back(OggettoTesto(NomeNumerato(QLatin1String(c.prefix), n), QRectF(c.x, TopRiga(n), c.width, 4.5), 8, false, c.alignment));
  // A family text with a control starts empty and is filled by Compila; one without, such as a
  // signature caption, shows its caption from the start.
  for (const TestoBlocco &t : famiglia.testi)
    o.push_back(OggettoTesto(QString::fromLatin1(t.name), QRectF(t.x, t.y, t.width, t.height), t.points, false,
                             kSinistra, t.controllo ? QString() : QString::fromUtf8(t.caption)));
  // The output's enum value (0 print, 1 preview, 2 PDF) indexes the privacy text and width. The 3
  // mm line sits 1 mm below the family box in both families: 272.4 mm after 251 + 20.4 for
  // transport, 269 mm after 251 + 17 for quotes.
  o.push_back(OggettoTesto(QStringLiteral("titPrivacy"),
                           QRectF(2.0, famiglia.privacyY, famiglia.privacyLarghezza[int(uscita)], 3.0), 6, false,
                           kSinistra, famiglia.privacy[int(uscita)]));
  // Only these five captions follow the family's flag; titTotFattura stays bold from kTesti.
  for (const char *titolo : {"titTotImponibile", "titPercIva", "titTotImposta", "titTotIva", "titTotEsente"})
    report.object(QString::fromLatin1(titolo)).font.bold = famiglia.titoliTotaliGrassetto[int(uscita)];
  return report;
}

Report Compila(const FamigliaTrenta &famiglia, const QWidget &editor, const QImage &logo, Uscita uscita) {
  Report page = Documento(famiglia, uscita);
  const auto scrivi = [&page](const QString &object, const QString &text) { page.object(object).setText(text); };
  // The loop over kTesti below calls v for every value text, so the editor must have each of those
  // controls, even ones whose object is rewritten afterwards.
  const auto v = [&editor](const char *name) { return TrimmedTextOf(editor, QString::fromLatin1(name)); };
  // The caption only when the value is there.
  const auto seValore = [&v](const char *caption, const char *name) {
    const QString value = v(name);
    // An empty control yields an empty object, not a bare caption: txtIvaCliente holding
    // "12345678901" prints "P.IVA: 12345678901", while an empty one prints nothing.
    return value.isEmpty() ? QString() : QString::fromUtf8(caption) + value;
  };

  page.object(QStringLiteral("imgLogo")).setPicture(logo);
  // Writes caption plus value for each value text; the composed lines below overwrite some of
  // these, so they must come after this loop.
  for (const Testo &t : kTesti)
    if (t.valore) scrivi(QString::fromLatin1(t.name), QString::fromUtf8(t.caption) + v(t.name));
  scrivi(QStringLiteral("txtNumFatt"), famiglia.titoloNumero + v("txtNumFatt"));
  // Postcode, city and province are joined by single blanks: "20100", "Milano", "MI" give "20100
  // Milano MI".
  scrivi(QStringLiteral("txtCittaDitta"), v("txtCapDitta") + ' ' + v("txtCittaDitta") + ' ' + v("txtProvDitta"));
  // Unlike the customer's, these two captions print even when their values are empty.
  scrivi(QStringLiteral("txtIvaDitta"),
         QStringLiteral("P.IVA: ") + v("txtIvaDitta") + QStringLiteral("  C.F. ") + v("txtCodFiscDitta"));
  scrivi(QStringLiteral("txtCittaCliente"),
         v("txtCapCliente") + ' ' + v("txtCittaCliente") + ' ' + v("txtProvCliente"));
  scrivi(QStringLiteral("txtCodFiscCliente"), seValore("C.F. ", "txtCodFiscCliente"));
  scrivi(QStringLiteral("txtIvaCliente"), seValore("P.IVA: ", "txtIvaCliente"));
  for (const ColonnaRiga &c : kColonne)
    for (int n = 1; n <= kRighe; ++n) {
      const QString name = NomeNumerato(QLatin1String(c.prefix), n);
      scrivi(name, TrimmedTextOf(editor, name));
    }
  // The object is filled from a different control, e.g. txtVettore from memVettore.
  for (const TestoBlocco &t : famiglia.testi)
    if (t.controllo) scrivi(QString::fromLatin1(t.name), QString::fromUtf8(t.caption) + v(t.controllo));
  return page;
}

// Built once on the first call and kept for the program's life, so callers may hold the returned
// reference.
const FamigliaTrenta &Trasporto() {
  // The fields in order are: name, number caption, total caption, box height, rules, texts, the
  // three privacy texts, privacy top and widths. titoliTotaliGrassetto keeps its all-false default
  // here.
  static const FamigliaTrenta trasporto{
      QStringLiteral("Documento di Trasporto"),
      QStringLiteral("Documento di Trasporto n. "),
      QStringLiteral("TOT. DDT"),
      20.4,
      {{"linSepara03", 3.0, 256.0, 184.0, 0},
       {"linSepara04", 3.0, 261.2, 184.0, 0},
       {"linSepara15", 95.0, 251.0, 0, 20.5},
       {"Line1", 3.0, 266.2, 92.0, 0},
       {"Line2", 39.0, 266.2, 0, 5.2},
       {"Line3", 140.5, 261.2, 0, 10.2}},
      {{"txtVettore", 5.0, 251.7, 89.0, 3.4, 7, "Vettore:  ", "memVettore"},
       {"txtDestinazione", 97.0, 251.7, 89.0, 3.4, 7, "Destinazione merce:  ", "memDestinazione"},
       {"txtCausale", 5.0, 256.8, 89.0, 3.4, 7, "Causale del trasporto:  ", "memCausale"},
       {"txtAspetto", 97.0, 256.8, 89.0, 3.4, 7, "Aspetto esteriore dei beni:  ", "memAspetto"},
       {"txtOraPartenza", 5.0, 262.0, 44.0, 3.2, 6, "Inizio trasporto:  ", "memOraPartenza"},
       {"txtOraConsegna", 50.0, 262.0, 44.0, 3.2, 6, "Consegna:  ", "memOraConsegna"},
       {"titFirmaVettore", 97.0, 261.5, 28.0, 2.4, 4, "FIRMA VETTORE O CONDUCENTE:"},
       {"titFirmaCliente", 143.0, 261.5, 28.0, 2.4, 4, "FIRMA DI CHI RITIRA LA MERCE:"},
       {"txtPorto", 5.0, 267.4, 32.0, 3.2, 6, "Porto:  ", "memPorto"},
       {"Memo1", 40.0, 267.6, 54.0, 3.2, 5, "CONTRIBUTI CONAI E SIAE ASSOLTI OVE DOVUTO."}},
      {QStringLiteral("I dati personali del Cliente saranno trattati nel rispetto della normativa sulla privacy "
                      "esclusivamente per l'erogazione del servizio e non saranno forniti a terzi o utilizzati per "
                      "l'invio di pubblicità."),
       QStringLiteral("I dati del Cliente saranno trattati nel rispetto della normativa sulla privacy esclusivamente "
                      "per l'erogazione del servizio e non saranno forniti a terzi o utilizzati per l'invio di "
                      "pubblicità."),
       QStringLiteral("I dati del Cliente saranno trattati nel rispetto della normativa sulla privacy esclusivamente "
                      "per l'erogazione del servizio e non saranno forniti a terzi o utilizzati per l'invio di "
                      "pubblicità.")},
      272.4,
      {194.0, 194.0, 194.0},
  };
  return trasporto;
}

const FamigliaTrenta &Veicolo() {
  // Built on every call but read only when the static below is first initialised, where print and
  // preview share it.
  const QString privacy = QStringLiteral(
      "I dati personali del Cliente saranno trattati nel rispetto della normativa sulla privacy esclusivamente per "
      "l'erogazione del servizio e non saranno forniti a terzi o utilizzati per l'invio di pubblicità.");
  // The quote's totals captions are bold in print and preview but not in the PDF.
  static const FamigliaTrenta veicolo{
      QStringLiteral("Preventivo"),
      QStringLiteral("Preventivo n. "),
      QStringLiteral("TOT. PREVENTIVO"),
      17.0,
      {{"linSepara03", 3.0, 257.0, 184.0, 0}, {"linSepara04", 3.0, 262.5, 184.0, 0}, {"linSepara15", 95.0, 251.0, 0, 17.0}},
      {{"txtVeicolo", 5.0, 252.0, 88.0, 4.0, 8, "Tipo veicolo:  ", "memVeicolo"},
       {"txtColore", 5.0, 258.0, 88.0, 4.0, 8, "Telaio:  ", "memColore"},
       {"txtAlimentazione", 5.0, 263.4, 88.0, 4.0, 8, "Alimentazione:  ", "memAlimentazione"},
       {"txtMarca", 97.0, 252.0, 88.0, 4.0, 8, "Marca e modello:  ", "memMarca"},
       {"txtImmatricolazione", 97.0, 258.0, 88.0, 4.0, 8, "Data immatricolazione:  ", "memImmatricolazione"},
       {"txtTarga", 97.0, 263.4, 88.0, 4.0, 8, "Targa:  ", "memTarga"},
       {"titConai", 3.0, 272.5, 183.0, 3.2, 6, "CONTRIBUTI CONAI E SIAE ASSOLTI OVE DOVUTO."}},
      {privacy, privacy,
       QStringLiteral("I dati del Cliente saranno trattati nel rispetto della normativa sulla privacy esclusivamente "
                      "per l'erogazione del servizio e non saranno forniti a terzi o utilizzati per l'invio di "
                      "pubblicità.")},
      269.0,
      {193.0, 194.0, 193.0},
      {true, true, false},
  };
  return veicolo;
}

}  // namespace DocumentoTrentaLayout
