#include "dialogs/TfrmCalendario.h"

#include "app/Forms.h"
#include "common/Clock.h"
#include "common/Dates.h"
#include "einvoice/TfrmFattureXML.h"
#include "salesdocs/TfrmDDT.h"
#include "salesdocs/TfrmDDTBrevi.h"
#include "salesdocs/TfrmPreventivi.h"
#include "tyres/TfrmDepositoPne.h"
#include "tyres/TfrmRicevutePne.h"
#include "ui/Layout.h"
#include "ui/Services.h"

namespace {
// The callers, in the order the tags are tried. Each form's issue wires its entry when
// the form lands, e.g. [] { return forms().frmDDTBrevi->txtData; }
constexpr DestinazioneData kDestinazioni[] = {
    {"preventivi_data", "frmPreventivi", "txtData", [] { return forms().frmPreventivi->campo("txtData"); }},
    {"ddt_data", "frmDDT", "txtData", [] { return forms().frmDDT->campo("txtData"); }},
    {"fatturexml_data", "frmFattureXML", "txtData", [] { return forms().frmFattureXML->txtData; }},
    {"fatturexml_dataddt", "frmFattureXML", "txtDataDDT", [] { return forms().frmFattureXML->txtDataDDT; }},
    {"ricevutepne_data", "frmRicevutePne", "txtData", [] { return forms().frmRicevutePne->txtData; }},
    {"depositopne_datasca", "frmDepositoPne", "txtDataSca", [] { return forms().frmDepositoPne->txtDataSca; }},
    {"dataddt_pb", "frmDDTBrevi", "txtData", [] { return forms().frmDDTBrevi->txtData; }},
};

// The only dates the picker holds and writes: the calendar's own keyboard entry can
// reach no date outside them.
const QDate kPrimaData(1900, 1, 1), kUltimaData(2099, 12, 31);
}  // namespace

std::span<const DestinazioneData> DestinazioniData() { return kDestinazioni; }

TfrmCalendario::TfrmCalendario(QWidget *owner) : Form(owner) {
  setCaption(" Importazione data");
  setClientSize(253, 294);
  setPlacement(Placement::OwnerCentre);
  hideTitleButtons();
  setGradient(Qt::white, QColor(0xFF352525));

  const QFont verdana = designFont("Verdana", 10);
  lblCampo001 = placeLabel(this, "lblCampo001", "Importare una data:", {20, 14, 213, 20}, verdana);
  bkgCalendario = place(new QFrame(this), "bkgCalendario", {20, 40, 213, 190});
  bkgCalendario->setStyleSheet("QFrame#bkgCalendario { background: #D6DCE1; border-radius: 6px; }");
  calAppuntamenti = place(new QCalendarWidget(bkgCalendario), "calAppuntamenti", {15, 13, 182, 164});
  calAppuntamenti->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  calAppuntamenti->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
  calAppuntamenti->setDateRange(kPrimaData, kUltimaData);
  calAppuntamenti->setSelectedDate(Clock::today());
  btnAnnulla = place(new Button("Annulla", this), "btnAnnulla", {20, 244, 100, 34});
  btnImportaData = place(new Button("Importa", this), "btnImportaData", {133, 244, 100, 34});
  btnAnnulla->setFont(verdana);
  btnImportaData->setFont(verdana);
  lblMemory = stateLabel(this, "lblMemory");

  connect(btnImportaData, &QPushButton::clicked, this, &TfrmCalendario::btnImportaDataClick);
  connect(btnAnnulla, &QPushButton::clicked, this, &TfrmCalendario::btnAnnullaClick);
}

// An unknown tag, or a selected date that is not a valid date of the range, writes
// nothing and keeps the dialog open.
void TfrmCalendario::btnImportaDataClick() {
  const QString tag = lblMemory->text();
  const QDate data = calAppuntamenti->selectedDate();
  if (!data.isValid() || data < kPrimaData || data > kUltimaData) return;
  for (const DestinazioneData &destinazione : kDestinazioni) {
    if (tag != QLatin1String(destinazione.tag)) continue;
    if (destinazione.campo) destinazione.campo()->setText(FormatDate(data));
    close();
    return;
  }
}

void TfrmCalendario::btnAnnullaClick() { close(); }

void ScegliData(QWidget *owner, const QString &tag) {
  TfrmCalendario dialog(owner);
  dialog.lblMemory->setText(tag);
  showModal(dialog);
}
