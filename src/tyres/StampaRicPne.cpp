/*
 * Fills the printed tyre quote page from the controls of the quote editor, and gives that fill to
 * the print, preview and PDF dialogs. Documento takes the layout page and writes each report
 * object through Compilatore. Compilatore reads the trimmed text of the editor control with a
 * given name and sets the text of the page object with a given name. Captions are put in front of
 * values here, the city and company tax lines are joined from several controls, and each numbered
 * line's columns are copied. Preventivo binds the output kind into the fill function that each
 * dialog receives.
 */
#include "tyres/StampaRicPne.h"

#include <stdexcept>

#include "common/Text.h"
#include "reports/PreventivoPneLayout.h"
#include "tyres/FormePneumatici.h"
#include "tyres/TfrmRicevutePne.h"
#include "ui/ControlText.h"

namespace StampaRicPne {

using namespace report;

namespace {

// An object filled with a caption and the editor's control of the same name.
struct Campo {
  // name is both the editor control that is read and the report object that is written. caption is
  // put straight in front of the value with no separator, so the trailing blanks inside the
  // captions make the gap.
  const char *name, *caption;
};
// An empty caption copies the value alone. A field with an empty value still gets its caption: an
// empty note prints "Note: " on its own.
const Campo kCampi[] = {
    {"txtData", "Data emissione:  "},
    {"txtDitta", ""},
    {"txtViaDitta", ""},
    {"txtLibero01", ""},
    {"txtLibero02", ""},
    {"txtCliente", ""},
    {"txtViaCliente", ""},
    {"txtRiferimenti", ""},
    {"txtPagamento", "Pagamento: "},
    {"txtBanca", "Banca d'appoggio: "},
    {"txtIban", "IBAN: "},
    {"txtNote", "Note: "},
    {"txtTotImponibile", ""},
    {"txtPercIva", ""},
    {"txtTotImposta", ""},
    {"txtTotIva", ""},
    {"txtTotEsente", ""},
};

// The vehicle objects and the hidden labels they show.
const Campo kVeicolo[] = {
    {"Veicolo", "Tipo veicolo:  "},
    {"Marca", "Marca e modello:  "},
    {"Colore", "Telaio:  "},
    {"Immatricolazione", "Data immatricolazione:  "},
    {"Alimentazione", "Alimentazione:  "},
    {"Targa", "Targa:  "},
};

// The heads written by the fill.
const Campo kTitoli[] = {
    {"titQuant", "Quant."},
    {"titCodice", "Codice articolo e descrizione"},
    {"titPrezzo", "Prezzo"},
    {"titPercSconto", "% Sc."},
    {"titImporto", "Imp. tot."},
    {"titTotImponibile", "TOT. IMPONIBILE"},
    {"titPercIva", "% IVA"},
    {"titTotImposta", "TOT. IMPOSTA"},
    {"titTotIva", "TOT. IVA INCLUSA"},
    {"titTotEsente", "TOT. ESENTE"},
    {"titTotFattura", "TOT. PREVENTIVO"},
};

// The line columns printed as the editor's field of the same name.
const char *const kColonne[] = {"txtQuant",  "txtConsumo",    "txtAderenza", "txtRumore",
                                "txtOnde",   "txtPrezzo",     "txtPercSconto", "txtImporto"};

// Holds references to the editor and the page, so both must outlive it; inside Documento they do.
class Compilatore {
public:
  Compilatore(const TfrmRicevutePne &editor, Report &page) : editor_(editor), page_(page) {}

  QString valore(const QString &name) const {
    return TrimmedTextOf(editor_, name);
  }
  // Every write goes through page_.object(name), and the tables use the same name for the control
  // read and the object written.
  void scrivi(const QString &object, const QString &text) { page_.object(object).setText(text); }
  // The caption only when the value is there.
  QString seValore(const char *caption, const char *name) const {
    const QString value = valore(QString::fromLatin1(name));
    // With txtIvaCliente empty the object gets an empty text, not a bare "P.IVA: ". With
    // "12345678901" it gets "P.IVA: 12345678901".
    return value.isEmpty() ? QString() : QString::fromUtf8(caption) + value;
  }

private:
  const TfrmRicevutePne &editor_;
  Report &page_;
};

}  // namespace

Report Documento(const TfrmRicevutePne &editor, const QImage &logo, Uscita uscita) {
  // The same flag decides the bold markup below and is passed to the layout, so print and preview
  // share one page while the PDF gets the plain form.
  const bool grassetto = uscita != Uscita::Pdf;
  Report page = PreventivoPneLayout::Documento(grassetto);
  Compilatore c(editor, page);
  page.object(QStringLiteral("imgLogo")).setPicture(logo);
  const QString numero = QStringLiteral("Preventivo n. ") + c.valore(QStringLiteral("txtNumFatt"));
  // Number 12 gives "Preventivo n. 12"; print and preview wrap it as "<b>Preventivo n. 12</b>".
  c.scrivi(QStringLiteral("txtNumFatt"), grassetto ? QStringLiteral("<b>") + numero + QStringLiteral("</b>") : numero);
  for (const Campo &campo : kCampi) {
    const QString name = QString::fromLatin1(campo.name);
    // Reads and writes the same name. "Pagamento: " followed by the editor's "Bonifico" gives
    // "Pagamento: Bonifico".
    c.scrivi(name, QString::fromUtf8(campo.caption) + c.valore(name));
  }
  // Joins three trimmed values with single blanks. CAP "20100", city "Milano" and province "MI"
  // give "20100 Milano MI". An empty CAP leaves a leading blank: " Milano MI".
  const auto citta = [&](const char *cap, const char *citta, const char *prov) {
    return c.valore(QString::fromLatin1(cap)) + ' ' + c.valore(QString::fromLatin1(citta)) + ' ' +
           c.valore(QString::fromLatin1(prov));
  };
  c.scrivi(QStringLiteral("txtCittaDitta"), citta("txtCapDitta", "txtCittaDitta", "txtProvDitta"));
  c.scrivi(QStringLiteral("txtCittaCliente"), citta("txtCapCliente", "txtCittaCliente", "txtProvCliente"));
  // The company line always carries "  C.F. ", even when the tax code is empty, unlike the
  // customer lines that come next.
  c.scrivi(QStringLiteral("txtIvaDitta"),
           c.valore(QStringLiteral("txtIvaDitta")) + QStringLiteral("  C.F. ") + c.valore(QStringLiteral("txtCodFiscDitta")));
  c.scrivi(QStringLiteral("txtIvaCliente"), c.seValore("P.IVA: ", "txtIvaCliente"));
  c.scrivi(QStringLiteral("txtCodFiscCliente"), c.seValore("C.F. ", "txtCodFiscCliente"));
  // Bold in every output, unlike the number line. The blank before "</b>" is part of the written
  // text.
  c.scrivi(QStringLiteral("txtTotFattura"),
           QStringLiteral("<b>") + c.valore(QStringLiteral("txtTotFattura")) + QStringLiteral(" </b>"));
  // Reads the hidden "mem" label and writes the "txt" object: memTarga goes into txtTarga after
  // "Targa:  ". The caption is written even when the label is empty.
  for (const Campo &campo : kVeicolo)
    c.scrivi(QStringLiteral("txt") + QString::fromLatin1(campo.name),
             QString::fromUtf8(campo.caption) + c.valore(QStringLiteral("mem") + QString::fromLatin1(campo.name)));
  for (const Campo &titolo : kTitoli) c.scrivi(QString::fromLatin1(titolo.name), QString::fromUtf8(titolo.caption));
  // n runs from 1 to kRighe inclusive. NomeNumerato builds each line's control name from the base
  // name and n, and the same name is both read and written.
  for (int n = 1; n <= PreventivoPneLayout::kRighe; ++n) {
    for (const char *colonna : kColonne) {
      const QString name = NomeNumerato(QLatin1String(colonna), n);
      c.scrivi(name, c.valore(name));
    }
    const QString codice = NomeNumerato(QStringLiteral("txtCodice"), n);
    // Code and description share the code object, joined by one blank, so an empty code leaves a
    // leading blank.
    c.scrivi(codice, c.valore(codice) + ' ' + c.valore(NomeNumerato(QStringLiteral("txtDesc"), n)));
  }
  return page;
}

}  // namespace StampaRicPne

namespace {
DocumentoStampa Preventivo(Uscita uscita) {
  // The lambda keeps uscita by value and dereferences the editor form each time it runs, so the
  // page shows what the editor holds at that moment.
  return {QStringLiteral(" Stampa preventivo per pneumatici"),
          [uscita](const QImage &logo) { return StampaRicPne::Documento(*formePneumatici().frmRicevutePne, logo, uscita); },
          QStringLiteral("Ricevuta_Pneumatici.pdf"),
          {QStringLiteral("Preventivo pneumatici"), QStringLiteral("Preventivo pneumatici")}};
}
}  // namespace

// Each dialog passes its output kind twice, to DocumentDialog and into the fill, so the bold
// markup always matches the dialog.
TfrmStampaRicPne::TfrmStampaRicPne(QWidget *owner)
    : DocumentDialog(Uscita::Stampa, Preventivo(Uscita::Stampa), owner) {}
TfrmAnteprimaRicPne::TfrmAnteprimaRicPne(QWidget *owner)
    : DocumentDialog(Uscita::Anteprima, Preventivo(Uscita::Anteprima), owner) {}
TfrmCrea_PDF_RicPne::TfrmCrea_PDF_RicPne(QWidget *owner)
    : DocumentDialog(Uscita::Pdf, Preventivo(Uscita::Pdf), owner) {}
