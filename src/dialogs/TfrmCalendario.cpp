#include "dialogs/TfrmCalendario.h"

#include "app/Forms.h"
#include "common/Clock.h"
#include "common/Dates.h"
#include "ui/ControlText.h"
#include "ui/Layout.h"
#include "ui/Services.h"

namespace {
// The callers, in the order the tags are tried.
constexpr DestinazioneData kDestinazioni[] = {
    {"preventivi_data", "frmPreventivi", "txtData", [] { return forms().frmPreventivi.form(); }},
    {"ddt_data", "frmDDT", "txtData", [] { return forms().frmDDT.form(); }},
    {"fatturexml_data", "frmFattureXML", "txtData", [] { return forms().frmFattureXML.form(); }},
    {"fatturexml_dataddt", "frmFattureXML", "txtDataDDT", [] { return forms().frmFattureXML.form(); }},
    {"ricevutepne_data", "frmRicevutePne", "txtData", [] { return forms().frmRicevutePne.form(); }},
    {"depositopne_datasca", "frmDepositoPne", "txtDataSca", [] { return forms().frmDepositoPne.form(); }},
    {"dataddt_pb", "frmDDTBrevi", "txtData", [] { return forms().frmDDTBrevi.form(); }},
};

// The only dates the picker holds and writes: the calendar's own keyboard entry can
// reach no date outside them.
const QDate kPrimaData(1900, 1, 1), kUltimaData(2099, 12, 31);
}  // namespace

std::span<const DestinazioneData> DestinazioniData() { return kDestinazioni; }

Edit *DestinazioneData::campo() const { return qobject_cast<Edit *>(ControlOf(istanza(), control)); }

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
    destinazione.campo()->setText(FormatDate(data));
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
