/*
 * Builds the common screen of the registry editors and the tools a derived editor uses to fill it.
 * The constructor lays out a fixed 995×692 panel with the hint line, a decoration and the four
 * browse arrows. The derived editor then adds grey sections, creates and binds its fields with
 * setCampi, places a command column through comune and addComandi and the small buttons beside
 * fields, and sets the printed card and the help text. Preview, print and PDF build the card from
 * the controls' current text, so unsaved edits show too. Every show starts a new record and every
 * close returns to the main menu.
 */
#include "engines/RegistryEditor.h"

#include <QResizeEvent>

#include "common/Text.h"
#include "dialogs/InfoDialogs.h"
#include "ui/FieldTable.h"
#include "ui/Layout.h"
#include "ui/MenuPrincipale.h"
#include "ui/Misc.h"
#include "ui/Pictures.h"

const QString RegistryEditor::kDuplicazioneNonPossibile = QString::fromUtf8(
    "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata inserita in archivio.");
const QString RegistryEditor::kDuplicazioneEseguita = QStringLiteral(
    "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
    "Al termine premere Salva per inserire la scheda in archivio.");
const QString RegistryEditor::kPronto = QStringLiteral("Pronto per archiviare una nuova scheda...");

const QString RegistryEditor::kHintNuovo =
    QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda.");
const QString RegistryEditor::kHintDuplica =
    QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti.");
const QString RegistryEditor::kHintAllega = QStringLiteral("Allega file alla scheda corrente.");
const QString RegistryEditor::kHintSalva = QStringLiteral("Salva la scheda corrente in archivio.");
const QString RegistryEditor::kHintTrova = QStringLiteral("Trova una scheda in archivio.");
const QString RegistryEditor::kHintAnteprima = QStringLiteral("Visualizza l'anteprima di stampa.");
const QString RegistryEditor::kHintStampa = QStringLiteral("Stampa la scheda corrente.");
const QString RegistryEditor::kHintPDF = QStringLiteral("Esporta la scheda in formato PDF.");
const QString RegistryEditor::kHintEsporta =
    QStringLiteral("Esporta le schede in archivio in un file di Microsoft Excel.");
const QString RegistryEditor::kHintGuida = QStringLiteral("Visualizza la pagina della guida sensibile al contesto.");
const QString RegistryEditor::kHintEsci = QStringLiteral("Esci da questa schermata di lavoro.");

namespace {
// The panel's fixed design size; the form's client area is 40 px larger, so a 20 px margin
// surrounds it.
constexpr QSize kPanel(995, 692);
constexpr int kColonnaComandi = 825;
constexpr QSize kComando(160, 34);
// 42 px from one command's top to the next.
constexpr int kPassoComandi = kComando.height() + 8;
constexpr int kSpazioComandi = 522;  // from the top of the column to the decoration
constexpr int kAltezzaCampo = 26;

// The edit behind a field: a ComboEdit's inner edit, a plain Edit as it is, null for checkboxes
// and labels, which then get no rules.
Edit *editDi(QWidget *control) {
  if (auto *combo = qobject_cast<ComboEdit *>(control)) return combo->edit();
  return qobject_cast<Edit *>(control);
}

// Every field row is 26 px tall, whatever its width.
QRect rigaDi(const RegistryEditor::Posto &at) { return {at.x, at.y, at.width, kAltezzaCampo}; }

// The label above a field: "lbl" + the field's name without "txt"; a label longer than a
// narrow field runs on to its right, shown whole.
void etichettaSopra(QWidget *section, const QByteArray &name, const QString &label, const QRect &field) {
  if (label.isEmpty()) return;
  // mid(3) drops the three-letter prefix, so "txtCitta" is labelled by "lblCitta".
  const QString labelName = QStringLiteral("lbl") + QString::fromLatin1(name).mid(3);
  const QFont font = designFont("Verdana", 9);
  // The label is 18 px tall, right above the field, and as wide as the field or its text,
  // whichever is wider.
  const int width = qMax(field.width(), QFontMetrics(font).horizontalAdvance(label));
  placeLabel(section, labelName.toLatin1().constData(), label, QRect(field.left(), field.top() - 18, width, 18), font);
}
}  // namespace

RegistryEditor::RegistryEditor(ArchiveType archive, QWidget *owner)
    : BrowseEditor(std::move(archive), owner) {
  setClientSize(kPanel.width() + 40, kPanel.height() + 40, false);
  setPlacement(Placement::Maximised);
  setGradient(QColor(0xFF427AA8), Qt::white);
  panContainer = place(new QFrame(this), "panContainer", QRect(QPoint(20, 20), kPanel));
  panContainer->setStyleSheet("QFrame#panContainer { background: #EEEDED; }");

  // The hint line covers the panel's bottom 30 px (y 662 to 692) across its full width.
  panInfo = placeLabel(panContainer, "panInfo", kPronto, {0, kPanel.height() - 30, kPanel.width(), 30},
                       designFont("Tahoma", 12), Qt::white);
  panInfo->setAutoFillBackground(true);
  panInfo->setStyleSheet("background: #3A5FCD; padding-left: 8px;");
  setHintLine(panInfo);

  // The decoration is 160×80 at x 825, y 532 in the command column, with the arrows below it at y
  // 622.
  imgDecorazione = placePicture(panContainer, "imgDecorazione",
                                Pictures::emblem(QStringLiteral("V"), Pictures::kOrange, {kComando.width(), 80}),
                                {kColonnaComandi, kPanel.height() - 160});
  addFrecce(panContainer, {kColonnaComandi, kPanel.height() - 70},
            {"Visualizza la prima scheda in archivio.", "Visualizza la scheda precedente in archivio.",
             "Visualizza la scheda successiva in archivio.", "Visualizza l'ultima scheda in archivio."});
  // The registries' hint line empties over the decoration and the position too.
  setHintBackground(imgDecorazione);
  setHintBackground(lblPosizione);
}

QFrame *RegistryEditor::addSezione(const char *name, const QRect &geometry) {
  auto *section = place(new QFrame(panContainer), name, geometry);
  // The selector names the frame itself, so the grey and the rounded corners do not reach the
  // controls inside it.
  section->setStyleSheet(QString("QFrame#%1 { background: #D9D9D9; border-radius: 6px; }").arg(name));
  return section;
}

void RegistryEditor::setCampi(const std::vector<CampoScheda> &rows) {
  for (const CampoScheda &row : rows) {
    // The first set pointer of row.control picks the control: an edit, a combo, a checkbox,
    // otherwise a state label.
    QWidget *control = nullptr;
    const QRect geometry = rigaDi(row.at);
    if (row.control.edit) {
      etichettaSopra(row.section, row.name, row.label, geometry);
      auto *edit = place(new Edit(row.section), row.name.constData(), geometry);
      edit->setFont(designFont("Verdana", 12, true));
      control = *row.control.edit = edit;
    } else if (row.control.combo) {
      etichettaSopra(row.section, row.name, row.label, geometry);
      auto *combo = place(new ComboEdit(row.section), row.name.constData(), geometry);
      combo->setFont(designFont("Verdana", 12, true));
      combo->setItems(row.items);
      control = *row.control.combo = combo;
    } else if (row.control.box) {
      auto *box = place(new QCheckBox(row.label, row.section), row.name.constData(), geometry);
      box->setFont(designFont("Verdana", 10, true));
      control = *row.control.box = box;
    } else {
      // A state label belongs to the editor, not to the section, gets no geometry here and shows
      // its name without the prefix ("lblFile01" reads "File01").
      QLabel *label = ::stateLabel(this, row.name.constData());
      label->setText(QString::fromLatin1(row.name).mid(3));
      control = *row.control.label = label;
    }
    // The message caption falls back to the on-screen label when the row gives none.
    lega(row.field, control, row.caption.isEmpty() ? row.label : row.caption);
  }
  // The rules once every field exists, so that the Enter chain can name any of them.
  for (const CampoScheda &row : rows) {
    // Looked up by name again, so checkboxes and labels drop out here.
    Edit *edit = editDi(controllo(QString::fromLatin1(row.name)));
    if (!edit) continue;
    // The capacity is the one the archive declares for the bound field.
    const FieldRow rules{.field = edit,
                         .capacity = tipoArchivio().fields.at(std::size_t(row.field)).capacity,
                         .filter = row.filter,
                         .caseRule = row.caseRule,
                         .caseTiming = row.caseTiming,
                         .caseAlsoOnExit = row.caseAlsoOnExit,
                         .successor = row.successor.isEmpty() ? nullptr : controllo(QString::fromLatin1(row.successor)),
                         .fixUp = row.fixUp};
    // Rows that ask for a focus rectangle hand the same rules to configureFields; the others have
    // each rule set on the edit directly.
    if (row.focusRect) {
      configureFields({rules});
      continue;
    }
    edit->setCapacity(rules.capacity);
    edit->setKeyFilter(rules.filter);
    edit->setCaseRule(rules.caseRule, rules.caseTiming, rules.caseAlsoOnExit);
    edit->setSuccessor(rules.successor);
    edit->setExitFixUp(rules.fixUp);
  }
}

// Binds six consecutive record fields as labels: file01 to file01+2 are the three file names, +3
// to +5 their descriptions; with file01 = 20, lblDesc01 is field 23.
void RegistryEditor::setAllegati(int file01) {
  setCampi({
      {file01, &lblFile01, "lblFile01"},
      {file01 + 1, &lblFile02, "lblFile02"},
      {file01 + 2, &lblFile03, "lblFile03"},
      {file01 + 3, &lblDesc01, "lblDesc01"},
      {file01 + 4, &lblDesc02, "lblDesc02"},
      {file01 + 5, &lblDesc03, "lblDesc03"},
  });
}

RegistryEditor::Comando RegistryEditor::comune(Comune command) {
  switch (command) {
    case Comune::Nuovo: return {&cmdNuovo, "cmdNuovo", "Nuovo", kHintNuovo, [this] { cmdNuovoClick(); }};
    case Comune::Duplica: return {&cmdDuplica, "cmdDuplica", "Duplica", kHintDuplica, [this] { cmdDuplicaClick(); }};
    case Comune::Salva: return {&cmdSalva, "cmdSalva", "Salva", kHintSalva, [this] { cmdSalvaClick(); }};
    case Comune::Stampa: return {&cmdStampa, "cmdStampa", "Stampa", kHintStampa, [this] { cmdStampaClick(); }};
    case Comune::PDF: return {&cmdPDF, "cmdPDF", "Crea PDF", kHintPDF, [this] { cmdPDFClick(); }};
    case Comune::Guida: return {&cmdGuida, "cmdGuida", "Guida", kHintGuida, [this] { cmdGuidaClick(); }};
    case Comune::Esci: return {&cmdEsci, "cmdEsci", "Esci", kHintEsci, [this] { cmdEsciClick(); }};
  }
  // Each Comune value returns inside the switch, so only a value outside the enum could reach this
  // point.
  Q_UNREACHABLE();
}

// The column keeps its spacing up to twelve commands and closes up to fit more (17).
void RegistryEditor::addComandi(const std::vector<Comando> &commands) {
  // The step counts the commands already placed plus this batch: with 12 in all, 522/12 = 43 keeps
  // the 42 px step; with 17, 522/17 = 30 px and each button shrinks to 30-4 = 26 px tall. Commands
  // from an earlier call keep the step they were placed with.
  const int count = int(comandi_.size() + commands.size());
  const int step = qMin(kPassoComandi, kSpazioComandi / qMax(count, 1));
  const QSize size(kComando.width(), qMin(kComando.height(), step - 4));
  for (const Comando &command : commands) {
    const int index = int(comandi_.size());
    // Colours alternate, blue at even positions and orange at odd, counted across all calls.
    const QColor colour = index % 2 == 0 ? Pictures::kBlue : Pictures::kOrange;
    // Top at 10 + index × step, e.g. the third command (index 2) at 10 + 84 = 94 with the full
    // step.
    const QPoint at(kColonnaComandi, 10 + index * step);
    auto *button = place(new PictureButton(panContainer, Pictures::caption(command.caption, colour, size)),
                         command.name, QRect(at, size));
    comandi_.push_back(button);
    setHint(button, command.hint);
    connect(button, &QAbstractButton::clicked, this, command.click);
    *command.member = button;
  }
}

void RegistryEditor::addPulsantiCampo(std::initializer_list<PulsanteCampo> buttons) {
  for (const PulsanteCampo &entry : buttons) {
    const QSize size(kAltezzaCampo, kAltezzaCampo);
    // A 26 px square 5 px right of the field's top-right corner, in the field's own parent so that
    // it sits in the same section.
    const QPoint at = entry.field->geometry().topRight() + QPoint(5, 0);
    auto *button = place(new PictureButton(entry.field->parentWidget(),
                                           Pictures::emblem(entry.symbol, Pictures::kOrange, size)),
                         entry.name, QRect(at, size));
    setHint(button, entry.hint);
    connect(button, &QAbstractButton::clicked, this, entry.click);
    *entry.member = button;
  }
}

void RegistryEditor::setScheda(QString title, std::vector<RigaScheda> rows, QString pdfFileName) {
  // Only stored; scheda() reads them at each preview, print or PDF.
  titoloScheda_ = std::move(title);
  righeScheda_ = std::move(rows);
  pdfScheda_ = std::move(pdfFileName);
}

void RegistryEditor::setGuida(QString title, QString text) {
  titoloGuida_ = std::move(title);
  testoGuida_ = std::move(text);
}

// Each show clears the screen for a new record, passing the derived editor's own combo setting.
void RegistryEditor::FormShow() { nuovaScheda(azzeraComboInApertura_); }

void RegistryEditor::cmdDuplicaClick() {
  // An empty position means the record is not in the archive yet, so there is nothing to
  // duplicate.
  if (Trim(lblPosizione->text()).isEmpty()) return msg::warning(kDuplicazioneNonPossibile);
  // The attachment labels exist only in editors that called setAllegati, hence the null check;
  // they and the editor's own list of labels are emptied, while the rest of the screen stays as
  // the copy.
  for (QLabel *label : {lblFile01, lblFile02, lblFile03, lblDesc01, lblDesc02, lblDesc03})
    if (label) label->setText(QString());
  for (QLabel *label : svuotatiDaDuplica_) label->setText(QString());
  // With no position the screen no longer stands for a stored record.
  lblPosizione->setText(QString());
  // The archive is opened only as a check; on failure the labels above are already cleared, the
  // focus stays where it was and no success message shows.
  TArchivio file = archivio();
  if (!file.ApriArchivio()) return mostraErroreArchivio(erroriArchivio().sfoglia);
  if (primoCampo()) primoCampo()->setFocus();
  file.ChiudiArchivio();
  msg::information(kDuplicazioneEseguita);
}

void RegistryEditor::cmdEsciClick() { close(); }

// However the editor closes, the main menu comes back.
void RegistryEditor::FormClose() { TornaAlMenuPrincipale(); }

RecordCard::Card RegistryEditor::scheda() const {
  RecordCard::Card card{titoloScheda_, {}, pdfScheda_};
  for (const RigaScheda &row : righeScheda_) {
    QString value;
    // A row's value joins its pieces in order, each a control's trimmed text or a fixed text, e.g.
    // a postcode piece, a fixed " " and a city piece give "postcode city".
    for (const Pezzo &piece : row.value) value += piece.control ? Trim(testoDi(piece.control)) : piece.text;
    card.rows.push_back({row.label, value});
  }
  return card;
}

// The card shows what the screen shows, saved or not.
void RegistryEditor::cmdAnteprimaClick() {
  // The field being typed is completed first, so its latest text reaches the card.
  commitFocusedField();
  RecordCard::Anteprima(this, scheda());
}

void RegistryEditor::cmdStampaClick() {
  commitFocusedField();
  RecordCard::Stampa(this, scheda());
}

void RegistryEditor::cmdPDFClick() {
  commitFocusedField();
  RecordCard::CreaPdf(scheda());
}

void RegistryEditor::cmdGuidaClick() {
  TfrmGuida guida(this);
  // The title and text set by setGuida, empty if it was never called.
  guida.lblTitolo->setText(titoloGuida_);
  guida.txtGuida->setPlainText(testoGuida_);
  showModal(guida);
}

void RegistryEditor::scriviEmail(QWidget *field) {
  // The trimmed address is wrapped in double quotes after "mailto:".
  TMisc::OpenOrWarn(QStringLiteral("\"mailto:") + Trim(testoDi(field)) + QLatin1Char('"'));
}

void RegistryEditor::resizeEvent(QResizeEvent *event) {
  // On a 1280×800 form the panel lands at ((1280-995)/2, (800-692)/2) = (142, 54).
  Form::resizeEvent(event);
  // Centred; on a screen smaller than the panel its top-left corner stays in sight.
  panContainer->move(qMax(0, (width() - kPanel.width()) / 2), qMax(0, (height() - kPanel.height()) / 2));
}
