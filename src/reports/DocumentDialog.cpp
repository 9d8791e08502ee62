/*
 * Shows the dialog that comes before printing, previewing or exporting a document to PDF, built
 * from the kUscite row of its Uscita: caption, action label, size, button geometry, panel picture
 * and default panel text. Pressing the action button prepares the report and sends it to the
 * printer, the preview or a PDF file, then closes the dialog. CreaPdfEOffriApertura writes the PDF
 * into the program folder, warns when that fails, and otherwise offers to open the file.
 */
#include "reports/DocumentDialog.h"

#include <QFrame>

#include "common/ProgramFolder.h"
#include "dialogs/Logo.h"
#include "report/Prepare.h"
#include "ui/Layout.h"
#include "ui/Misc.h"
#include "ui/Pictures.h"
#include "ui/Services.h"

namespace {

// The three dialogs: caption (the print dialog's comes with the document), action
// button, client size, buttons' width and row, and what the picture on the panel says.
struct RigaUscita {
  Uscita uscita;
  const char *caption, *azione;
  QSize client;
  int buttonWidth, buttonY;
  const char *picture;  // the name of the panel's picture
  const char *titolo, *spiegazione;
};

// The print row's caption is empty because the constructor takes the document's titoloStampa for
// that case.
const RigaUscita kUscite[] = {
    {Uscita::Stampa, "", "Stampa", {364, 287}, 137, 243, "imgLogo01", "Stampa documento",
     "Stampa su carta il documento con i dati inseriti nei campi di testo.\n\n"
     "Premere Stampa per avviare la stampa o Annulla per rinunciare."},
    {Uscita::Anteprima, " Anteprima di stampa", "Mostra anteprima", {364, 287}, 145, 243, "icoInf01",
     "Anteprima di stampa",
     "Mostra a video i dati che appariranno in stampa.\n\n"
     "Fare clic su Mostra anteprima per vedere il documento prima di stamparlo su carta."},
    {Uscita::Pdf, " Esporta in PDF", "Crea PDF", {363, 299}, 137, 254, "icoPDF", "Esporta in PDF",
     "Esporta in formato PDF il documento con i dati inseriti nei campi di testo.\n\n"
     "Premere Crea PDF per esportare o Annulla per rinunciare."},
};

// A linear search; a value with no row falls back to the first row, the print one.
const RigaUscita &Riga(Uscita uscita) {
  for (const RigaUscita &riga : kUscite)
    if (riga.uscita == uscita) return riga;
  return kUscite[0];
}

const QString kPdfNonCreato = QString::fromUtf8(
    "Attenzione: non è stato possibile creare il file PDF.\n\r\n\rAccertarsi che il file non sia già aperto e di "
    "possedere i privilegi di scrittura nella cartella di installazione del programma.");
const QString kApriPdf = QString::fromUtf8(
    "L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire il file?");

}  // namespace

// Returns NonScritto after the warning when the export fails, NonAperto when the user declines to
// open the file, and Aperto once the open has been attempted.
EsitoPdf CreaPdfEOffriApertura(const report::PreparedReport &prepared, const QString &fileName,
                               const report::PdfInfo &info) {
  const QString path = ProgramFolder::file(fileName);
  if (!report::exportPdf(prepared, path, info)) {
    msg::warning(kPdfNonCreato);
    return EsitoPdf::NonScritto;
  }
  if (!msg::confirm(kApriPdf)) return EsitoPdf::NonAperto;
  // The path is passed wrapped in double quotes.
  TMisc::OpenOrWarn(QLatin1Char('"') + path + QLatin1Char('"'));
  return EsitoPdf::Aperto;
}

DocumentDialog::DocumentDialog(Uscita uscita, DocumentoStampa documento, QWidget *owner)
    : Form(owner), uscita_(uscita), documento_(std::move(documento)) {
  const RigaUscita &riga = Riga(uscita);
  setCaption(uscita == Uscita::Stampa ? documento_.titoloStampa : QString::fromUtf8(riga.caption));
  setClientSize(riga.client.width(), riga.client.height());
  setPlacement(Placement::OwnerCentre);
  hideTitleButtons();
  setGradient(QColor(0xFF427AA8), Qt::white);

  // For buttonY 243 the panel is 243 - 36 + 10 = 217 high; starting at y 18, it ends at 235, 8
  // pixels above the buttons.
  const int panelHeight = riga.buttonY - 2 * 18 + 10;
  // The panel keeps 18-pixel margins on both sides: a client 364 wide gives a panel 328 wide.
  shpSfondo = place(new QFrame(this), "shpSfondo", {18, 18, riga.client.width() - 36, panelHeight});
  shpSfondo->setStyleSheet("QFrame#shpSfondo { background: white; border-radius: 4px; }");
  // The picture is placed 10 pixels inside the panel, so its area is the panel less 20 in each
  // direction.
  const QSize area(shpSfondo->width() - 20, panelHeight - 20);
  // The document's volto replaces the row's title and explanation when it is not empty; the latter
  // two are joined by a blank line.
  placePicture(shpSfondo, riga.picture,
               Pictures::words(documento_.volto.isEmpty()
                                   ? QString::fromUtf8(riga.titolo) + "\n\n" + QString::fromUtf8(riga.spiegazione)
                                   : documento_.volto,
                               Pictures::kBlue, area, 9, false),
               {10, 10});

  const QFont verdana = designFont("Verdana", 11);
  // Annulla sits at the left margin; the action button ends 18 from the right edge, at x 364 - 18
  // - 137 = 209 in the print dialog.
  btnAnnulla = place(new Button("Annulla", this), "btnAnnulla", {18, riga.buttonY, riga.buttonWidth, 28});
  btnStampa = place(new Button(QString::fromUtf8(riga.azione), this), "btnStampa",
                    {riga.client.width() - 18 - riga.buttonWidth, riga.buttonY, riga.buttonWidth, 28});
  for (Button *button : {btnAnnulla, btnStampa}) button->setFont(verdana);
  connect(btnStampa, &QAbstractButton::clicked, this, &DocumentDialog::btnStampaClick);
  connect(btnAnnulla, &QAbstractButton::clicked, this, &DocumentDialog::btnAnnullaClick);
}

void DocumentDialog::FormShow() {
  // The document is read from the editor that opened the dialog: the field being typed in
  // there is completed first, as when the person leaves it.
  if (auto *editor = qobject_cast<Form *>(parentWidget() ? parentWidget()->window() : nullptr))
    editor->commitFocusedField();
  // The logo is picked up when the dialog is shown.
  imgLogo = Logo::Attuale();
}

void DocumentDialog::btnStampaClick() {
  // The report is prepared at the moment of the click, so [DATE] and [TIME] take that time.
  const report::PreparedReport prepared = report::prepare(documento());
  switch (uscita_) {
  case Uscita::Stampa:
    report::print(this, prepared);
    break;
  case Uscita::Anteprima:
    report::preview(this, prepared);
    break;
  case Uscita::Pdf:
    // Unless the PDF was written and opened, the dialog stays open; print and preview close it
    // even when the user cancels the print dialog.
    if (CreaPdfEOffriApertura(prepared, documento_.filePdf, documento_.infoPdf) != EsitoPdf::Aperto) return;
    break;
  }
  close();
}
