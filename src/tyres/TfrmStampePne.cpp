/*
 * Implements the two tyre deposit printouts on a shared base. StampaPneDialog keeps a blank
 * layout, builds a white panel with Annulla and Stampa, and on Stampa fills a fresh copy and
 * prints it. Filling has two passes: each name from the subclass's campi() takes the trimmed text
 * of the deposit editor's control of that name, and then the subclass's riempi() writes the rest.
 * TfrmStampaPne adds the logo, labelled texts, deposit state and print time;
 * TfrmStampaEtichettaPne only builds the brand line.
 */
#include "tyres/TfrmStampePne.h"

#include "common/Clock.h"
#include "common/Dates.h"
#include "common/Text.h"
#include "dialogs/Logo.h"
#include "engines/CallerTags.h"
#include "report/Output.h"
#include "reports/StampePneumatico.h"
#include "tyres/FormePneumatici.h"
#include "tyres/TfrmDepositoPne.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"

namespace {
// The trimmed text of the editor's control of that name.
QString Editore(const QString &name) {
  // TrimmedTextOf throws std::logic_error for a name the deposit editor lacks, so every name in
  // campi() and in riempi must exist there. A throw during a click reaches Application::notify,
  // which shows its message.
  return TrimmedTextOf(*formePneumatici().frmDepositoPne, name);
}
}  // namespace

StampaPneDialog::StampaPneDialog(const QString &caption, report::Report layout, QWidget *owner)
    : Form(owner), repDocumento(std::move(layout)) {
  setCaption(caption);
  setClientSize(364, 287);
  setPlacement(Placement::OwnerCentre);
  hideTitleButtons();
  panContainer = place(new QFrame(this), "panContainer", {0, 0, 364, 287});
  panContainer->setStyleSheet("QFrame#panContainer { background: white; }");
  btnAnnulla = place(new Button("Annulla", panContainer), "btnAnnulla", {20, 237, 150, 34});
  btnStampa = place(new Button("Stampa", panContainer), "btnStampa", {194, 237, 150, 34});
  for (Button *button : {btnAnnulla, btnStampa}) button->setFont(designFont("Verdana", 10));
  connect(btnAnnulla, &QAbstractButton::clicked, this, &StampaPneDialog::btnAnnullaClick);
  connect(btnStampa, &QAbstractButton::clicked, this, &StampaPneDialog::btnStampaClick);
}

report::Report StampaPneDialog::riempito() const {
  // A copy, so repDocumento stays blank and every press starts again from the unfilled layout.
  report::Report printout = repDocumento;
  for (const QString &name : campi()) printout.object(name).setText(Editore(name));
  // riempi runs after the loop, so for a name in both, its text wins. For example, if txtDataSca
  // is among the fields, the loop's bare date is replaced by "Data prossimo intervento:  "
  // followed by that date.
  riempi(printout);
  return printout;
}

// The date and time of printing are those of the press; a cancelled print dialog keeps
// the dialog open.
void StampaPneDialog::btnStampaClick() {
  if (report::print(this, report::prepare(riempito()))) close();
}

TfrmStampaPne::TfrmStampaPne(QWidget *owner)
    : StampaPneDialog(QStringLiteral(" Stampa scheda pneumatico"), StampePneumatico::Ricevuta(), owner) {
  placePicture(panContainer, "imgSpiega", Pictures::emblem(QString::fromUtf8("▤"), Pictures::kBlue, {120, 120}),
               {20, 20});
  QLabel *spiega = placeLabel(panContainer, "lblSpiega",
                              QString::fromUtf8("Stampa su carta della scheda con i dati inseriti.\n\n"
                                                "Premere Stampa per stampare oppure Annulla per annullare."),
                              {150, 20, 194, 200}, designFont("Verdana", 10));
  spiega->setWordWrap(true);
}

// Taken when the dialog shows, because riempi is const and can only read the stored image.
void TfrmStampaPne::FormShow() { imgLogo = Logo::Attuale(); }

QStringList TfrmStampaPne::campi() const { return StampePneumatico::CampiRicevuta(); }

void TfrmStampaPne::riempi(report::Report &printout) const {
  // Read from the editor's checkbox at print time, so an unsaved change is printed as it shows.
  const bool inDeposito = formePneumatici().frmDepositoPne->chkDeposito->isChecked();
  printout.object("imgLogo").setPicture(imgLogo);
  printout.object("txtDataSca").setText("Data prossimo intervento:  " + Editore("txtDataSca"));
  printout.object("txtTipoInt").setText("Tipo intervento:  " + Editore("txtTipoInt"));
  printout.object("txtDeposito")
      .setText(inDeposito ? "Stato attuale:  Pneumatico in deposito" : "Stato attuale:  Pneumatico montato su veicolo");
  // One clock reading, so the printed date and time come from the same instant.
  const QDateTime adesso = Clock::now();
  printout.object("txtOraStampa")
      .setText("Stampato e sottoscritto in data " + FormatDate(adesso.date()) + " alle ore " + FormatTime(adesso.time()));
}

TfrmStampaEtichettaPne::TfrmStampaEtichettaPne(QWidget *owner)
    : StampaPneDialog(QStringLiteral(" Stampa etichetta pneumatico"), StampePneumatico::Etichetta(), owner) {
  placePicture(panContainer, "imgEtichetta", Pictures::emblem(QString::fromUtf8("⚑"), Pictures::kOrange, {100, 100}),
               {20, 20});
  placeLabel(panContainer, "lblTitolo", QStringLiteral("Stampa etichetta pneumatico"), {130, 14, 220, 24},
             designFont("Verdana", 11, true));
  const char *const righe[] = {"Questa operazione provvederà a", "stampare l'etichetta da apporre",
                               "sullo pneumatico in magazzino.", "Premere il pulsante Stampa per",
                               "dare avvio alla stampa su carta", "oppure premere Annulla per",
                               "annullare l'operazione."};
  // Label names are numbered from 1. Row i stands at y 44 + 22·i, so the seventh (i = 6) spans 176
  // to 198, above the buttons at 237.
  for (int i = 0; i < int(std::size(righe)); ++i) {
    const QByteArray name = NomeNumerato("lblRigo", i + 1);
    placeLabel(panContainer, name.constData(), QString::fromUtf8(righe[i]), {130, 44 + 22 * i, 220, 22},
               designFont("Verdana", 9));
  }
}

QStringList TfrmStampaEtichettaPne::campi() const { return StampePneumatico::CampiEtichetta(); }

// The header joins brand and model with one blank.
void TfrmStampaEtichettaPne::riempi(report::Report &printout) const {
  // Each part is trimmed on its own, so an empty model still leaves the brand followed by one
  // blank.
  printout.object("txtMarca").setText(Editore("txtMarca") + ' ' + Editore("txtModello"));
}
