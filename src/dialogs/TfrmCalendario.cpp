#include "dialogs/TfrmCalendario.h"

#include <QKeyEvent>
#include <QSignalBlocker>
#include <utility>

#include "common/Clock.h"
#include "common/Dates.h"
#include "ui/ControlText.h"
#include "ui/KeyEvent.h"
#include "ui/Layout.h"
#include "ui/Services.h"

namespace {
// The callers' rows, in the order the tags are tried: every application's own, which the
// program's shell sets at start.
std::vector<DestinazioneData> destinazioni;

// The only dates the picker holds and writes.
const QDate kPrimaData(1900, 1, 1), kUltimaData(2099, 12, 31);

const QString kDataNonValida = QString::fromUtf8(
    "Attenzione: la data digitata non è valida.\n\r\n\r"
    "Digitare giorno, mese e anno (gg/mm/aaaa) di una data dal 01/01/1900 al 31/12/2099, "
    "oppure scegliere un giorno sul calendario.");

bool NelIntervallo(const QDate &data) { return data.isValid() && data >= kPrimaData && data <= kUltimaData; }

// The typed text read as a date of the range; nothing for any other text.
std::optional<QDate> DataDigitata(const QString &text) {
  const std::optional<QDate> data = ParseDate(text);
  if (!data || !NelIntervallo(*data)) return std::nullopt;
  return data;
}

const DestinazioneData *Destinazione(const QString &tag) {
  for (const DestinazioneData &destinazione : destinazioni)
    if (tag == QLatin1String(destinazione.tag)) return &destinazione;
  return nullptr;
}
}  // namespace

std::span<const DestinazioneData> DestinazioniData() { return destinazioni; }

void ImpostaDestinazioniData(std::vector<DestinazioneData> righe) { destinazioni = std::move(righe); }

Edit *DestinazioneData::campo() const { return qobject_cast<Edit *>(ControlOf(istanza(), control)); }

TfrmCalendario::TfrmCalendario(QWidget *owner) : Form(owner) {
  setCaption(" Importazione data");
  setClientSize(253, 294);
  setPlacement(Placement::OwnerCentre);
  hideTitleButtons();
  setGradient(Qt::white, QColor(0xFF352525));

  const QFont verdana = designFont("Verdana", 10);
  lblCampo001 = placeLabel(this, "lblCampo001", "Importare una data:", {20, 14, 213, 20}, verdana);
  lblDigitata = placeLabel(this, "lblDigitata", QString(), {133, 14, 100, 20}, designFont("Verdana", 10, true));
  lblDigitata->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblDigitata->hide();
  bkgCalendario = place(new QFrame(this), "bkgCalendario", {20, 40, 213, 190});
  bkgCalendario->setStyleSheet("QFrame#bkgCalendario { background: #D6DCE1; border-radius: 6px; }");
  calAppuntamenti = place(new QCalendarWidget(bkgCalendario), "calAppuntamenti", {15, 13, 182, 164});
  calAppuntamenti->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  calAppuntamenti->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
  calAppuntamenti->setDateRange(kPrimaData, kUltimaData);
  calAppuntamenti->setSelectedDate(Clock::today());
  // Typed keys make the typed text, never the calendar's own keyboard date editing:
  // the dialog takes them before any part of the calendar sees them.
  calAppuntamenti->setDateEditEnabled(false);
  for (QWidget *parte : calAppuntamenti->findChildren<QWidget *>()) parte->installEventFilter(this);
  calAppuntamenti->setFocus();
  btnAnnulla = place(new Button("Annulla", this), "btnAnnulla", {20, 244, 100, 34});
  btnImportaData = place(new Button("Importa", this), "btnImportaData", {133, 244, 100, 34});
  btnAnnulla->setFont(verdana);
  btnImportaData->setFont(verdana);
  lblMemory = stateLabel(this, "lblMemory");

  connect(btnImportaData, &QPushButton::clicked, this, &TfrmCalendario::btnImportaDataClick);
  connect(btnAnnulla, &QPushButton::clicked, this, &TfrmCalendario::btnAnnullaClick);
  // A day chosen by hand (a click, even on the selected day, or the calendar's arrows)
  // replaces the typed text.
  connect(calAppuntamenti, &QCalendarWidget::selectionChanged, this, [this] { setDigitata(QString()); });
  connect(calAppuntamenti, &QCalendarWidget::clicked, this, [this] { setDigitata(QString()); });
}

void TfrmCalendario::setDigitata(const QString &text) {
  digitata_ = text;
  lblDigitata->setText(text);
  lblDigitata->setVisible(!text.isEmpty());
  if (const std::optional<QDate> data = DataDigitata(text)) {
    const QSignalBlocker typedNotChosen(calAppuntamenti);
    calAppuntamenti->setSelectedDate(*data);
  }
}

bool TfrmCalendario::tastoDigitato(QKeyEvent &event) {
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: btnImportaDataClick(); return true;
    case Qt::Key_Escape: btnAnnullaClick(); return true;
    case Qt::Key_Backspace: {
      testoNuovo_ = false;  // the refused text is being mended
      QString text = digitata_;
      text.chop(1);  // with nothing typed, nothing to take back
      setDigitata(text);
      return true;
    }
    default: break;
  }
  const char16_t typed = KeyEvent::fromQt(event).ch;
  if (!typed) return false;
  setDigitata((std::exchange(testoNuovo_, false) ? QString() : digitata_) + QChar(typed));
  return true;
}

bool TfrmCalendario::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress && tastoDigitato(static_cast<QKeyEvent &>(*event))) return true;
  return Form::eventFilter(watched, event);
}

// Keys that the focused button leaves unused (a character, Backspace) reach the dialog.
void TfrmCalendario::keyPressEvent(QKeyEvent *event) {
  if (!tastoDigitato(*event)) Form::keyPressEvent(event);
}

// An unknown tag, or a selected date that is not a valid date of the range, writes
// nothing and keeps the dialog open; so does a typed text that is not a whole valid
// date of the range, with a message.
void TfrmCalendario::btnImportaDataClick() {
  const DestinazioneData *destinazione = Destinazione(lblMemory->text());
  if (!destinazione) return;
  if (!digitata_.isEmpty() && !DataDigitata(digitata_)) {
    msg::warning(kDataNonValida);
    testoNuovo_ = true;  // the person types the date again
    return;
  }
  const QDate data = calAppuntamenti->selectedDate();
  if (!NelIntervallo(data)) return;
  destinazione->campo()->setText(FormatDate(data));
  close();
}

void TfrmCalendario::btnAnnullaClick() { close(); }

void ScegliData(QWidget *owner, const QString &tag) {
  TfrmCalendario dialog(owner);
  dialog.lblMemory->setText(tag);
  if (const DestinazioneData *destinazione = Destinazione(tag))
    dialog.setDigitata(destinazione->campo()->pickerKeyText());
  showModal(dialog);
}
