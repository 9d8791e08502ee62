/*
 * Fills a work sheet's report layouts from the editor's controls and wires them into the print,
 * preview, PDF and detailed-print dialogs. Compila fills what both pages share. Documento and
 * Dettagliato each start from their own layout, pass it through Compila, then add their own
 * sections. Objects are looked up by control name, so a layout object and its editor control must
 * share one name. SchedaDiLavoro binds a filler to the global editor, which is read whenever the
 * dialog asks for the page with a logo.
 */
#include "worksheets/StampaLavoro.h"

#include <stdexcept>

#include "common/Archive.h"
#include "common/Clock.h"
#include "common/Dates.h"
#include "common/Text.h"
#include "engines/CallerTags.h"
#include "reports/SchedaLavoroLayout.h"
#include "ui/ControlText.h"
#include "worksheets/FormeLavoro.h"
#include "worksheets/TfrmLavoro.h"

namespace StampaLavoro {

using namespace report;

namespace {

// A filled object: the editor's control of the same name, trimmed, after its caption.
struct Campo {
  // Name of both the layout object and the editor control it is filled from.
  const char *name;
  // Text printed before the control's trimmed value; empty where only the value is printed.
  const char *caption;
};

// The header of both pages.
const Campo kIntestazione[] = {
    {"txtNumScheda", "Scheda di Lavoro n. "},
    {"txtData", "Data emissione:  "},
    {"txtPagamento", ""},
    {"txtCliente", "Cognome e nome:  "},
    {"txtCodFisc", "Codice Fiscale:  "},
    {"txtIndirizzoRes", "Indirizzo:  "},
    {"txtRecapito", "Telefono:  "},
    {"txtVeicolo", "Tipo:  "},
    {"txtMarca", "Marca e modello:  "},
    {"txtColore", "Telaio:  "},
    {"txtImmatricolazione", "Data immatricolazione:  "},
    {"txtAlimentazione", "Alimentazione:  "},
    {"txtTarga", "Targa:  "},
    {"txtCarburante", "Livello carburante:  "},
    {"txtKm", "Km percorsi:  "},
    {"txtTagliando", "Scadenza tagliando:  "},
    {"txtOlio", "Livelli olio:  "},
    {"txtDataAccetta", "Data accettazione:  "},
    {"txtDataRiconsegna", "Data riconsegna:  "},
    {"txtAnnotazioni", ""},
};

// The acceptance, work and return sections of the sheet's page.
const Campo kSezioniDocumento[] = {
    {"txtOraAccetta", "Ora accettazione:  "},
    {"txtLuogo", "Luogo intervento:  "},
    {"txtOraRiconsegna", "Ora riconsegna:  "},
    {"txtMeccanico", "Meccanico esecutore:  "},
    {"txtAnomalie", ""},
    {"txtControlli", ""},
    {"txtLavori", ""},
    {"txtRicambi", ""},
    {"txtRaccomandazioni", ""},
    {"txtStato", ""},
};

// Prefixes of the detail columns; each is numbered from 1 to kRighe to name both the control and
// the layout object of a line.
const char *const kColonneRighe[] = {"txtQuant", "txtCodice", "txtDescrizione", "txtPrezzo", "txtPercSconto"};

void Riempi(Report &page, const TfrmLavoro &editor, const Campo &campo) {
  // The ASCII name is read as Latin-1, while the caption is decoded as UTF-8 because of its
  // accented letters.
  const QString name = QString::fromLatin1(campo.name);
  page.object(name).setText(QString::fromUtf8(campo.caption) + TrimmedTextOf(editor, name));
}

// What both pages share: the logo, the header, the fiscal document line, the warranty,
// the notes and the footer.
Report Compila(Report page, const TfrmLavoro &editor, const QImage &logo) {
  page.object(QStringLiteral("imgLogo")).setPicture(logo);
  for (const Campo &campo : kIntestazione) Riempi(page, editor, campo);
  // The invoice line joins the trimmed reference and the trimmed total, for example "12/2020 -
  // Importo totale: € 150,00".
  page.object(QStringLiteral("txtFattura"))
      .setText(Trim(editor.txtFattura->text()) + QString::fromUtf8(" - Importo totale: € ") +
               Trim(editor.txtTotFattura->text()));
  page.object(QStringLiteral("txtGaranzia")).setText(QStringLiteral("Garanzia:  ") + SiNo(editor.chkGaranzia->isChecked()));
  // The time is read once, so the footer's date and time come from the same instant.
  const QDateTime now = Clock::now();
  page.object(QStringLiteral("txtCalce"))
      .setText(QStringLiteral("Stampa eseguita in data ") + FormatDate(now.date()) + QStringLiteral(" alle ore ") +
               FormatTime(now.time()));
  // page was taken by value, so the filled copy returned here is the caller's own.
  return page;
}

}  // namespace

Report Documento(const TfrmLavoro &editor, const QImage &logo) {
  Report page = Compila(SchedaLavoroLayout::Documento(), editor, logo);
  for (const Campo &campo : kSezioniDocumento) Riempi(page, editor, campo);
  // Only the sheet page fills the returned box; the detailed page leaves it out.
  page.object(QStringLiteral("txtRiconsegnato")).setText(SiNo(editor.chkRiconsegnato->isChecked()));
  return page;
}

Report Dettagliato(const TfrmLavoro &editor, const QImage &logo) {
  Report page = Compila(SchedaLavoroLayout::Dettagliato(), editor, logo);
  // Every line from 1 to kRighe is filled column by column, empty lines included, so blank
  // controls print blank.
  for (const char *colonna : kColonneRighe)
    for (int riga = 1; riga <= SchedaLavoroLayout::kRighe; ++riga) {
      const QString name = NomeNumerato(QLatin1String(colonna), riga);
      page.object(name).setText(TrimmedTextOf(editor, name));
    }
  return page;
}

}  // namespace StampaLavoro

namespace {
// Both fillers share one description: the title, the PDF file name and the Title and Subject
// "Fattura". Only the filler differs.
DocumentoStampa SchedaDiLavoro(report::Report (*compila)(const TfrmLavoro &, const QImage &)) {
  // The editor is reached when the page is built rather than when the dialog is created, so the
  // print shows the screen as it is at that moment.
  return {QStringLiteral(" Stampa Scheda di Lavoro"),
          [compila](const QImage &logo) { return compila(*formeLavoro().frmLavoro, logo); },
          QStringLiteral("Scheda_di_Lavoro.pdf"),
          {QStringLiteral("Fattura"), QStringLiteral("Fattura")}};
}
}  // namespace

// The three outputs of the sheet page differ only in their Uscita. The detailed page only has a
// print dialog.
TfrmStampaLav::TfrmStampaLav(QWidget *owner)
    : DocumentDialog(Uscita::Stampa, SchedaDiLavoro(StampaLavoro::Documento), owner) {}
TfrmAnteprimaLav::TfrmAnteprimaLav(QWidget *owner)
    : DocumentDialog(Uscita::Anteprima, SchedaDiLavoro(StampaLavoro::Documento), owner) {}
TfrmCrea_PDF_Lav::TfrmCrea_PDF_Lav(QWidget *owner)
    : DocumentDialog(Uscita::Pdf, SchedaDiLavoro(StampaLavoro::Documento), owner) {}
TfrmStampaDet::TfrmStampaDet(QWidget *owner)
    : DocumentDialog(Uscita::Stampa, SchedaDiLavoro(StampaLavoro::Dettagliato), owner) {}
