/*
 * Builds and runs the shared editor of one registry archive. The constructor lays out the panel,
 * the hint line and the navigation arrows. Each concrete form then calls setCampi, setAllegati,
 * addComandi and addPulsantiCampo to add its own controls. The binding list campi_ ties each
 * control to an archive field: mostraScheda copies a record into the controls and riempiScheda
 * copies them back. The shown position exists only as lblPosizione's text, where blank means a
 * card not yet saved; navigation, saving and duplicating read it back through posizione(). Each
 * command opens a fresh archive object of its own.
 */
#include "registries/RegistryEditor.h"

#include <QResizeEvent>

#include "app/Forms.h"
#include "app/InfoDialogs.h"
#include "app/TfrmAvvio.h"
#include "common/NumberFit.h"
#include "common/Text.h"
#include "ui/FieldTable.h"
#include "ui/Layout.h"
#include "ui/Misc.h"
#include "ui/Pictures.h"

const QString RegistryEditor::kArchivioVuoto = QStringLiteral("L'archivio non contiene nessuna scheda.");
const QString RegistryEditor::kModificheSalvate =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString RegistryEditor::kSchedaInserita = QString::fromUtf8("La scheda corrente è stata inserita in archivio.");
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
// The command column x is shared by the command buttons, the arrows and the emblem; 825 plus the
// 160-pixel button width ends the column 10 pixels inside the 995-pixel panel.
constexpr QSize kPanel(995, 692);
constexpr int kColonnaComandi = 825;
constexpr QSize kComando(160, 34);
constexpr int kAltezzaCampo = 26;

// Writes a stored text into whichever of these control kinds holds it; any other widget kind is
// left untouched.
void scriviIn(QWidget *control, const QString &text) {
  if (auto *edit = qobject_cast<Edit *>(control)) return edit->setText(text);
  if (auto *combo = qobject_cast<ComboEdit *>(control)) return combo->setText(text);
  if (auto *label = qobject_cast<QLabel *>(control)) return label->setText(text);
  // Only the stored "Sì" ticks the box; "No" and any other text show it clear, so
  // the next save stores "No" and no record shows the box of the one before.
  if (auto *box = qobject_cast<QCheckBox *>(control)) return box->setChecked(text == SiNo(true));
}

// Returns the Edit that field rules apply to: a ComboEdit's inner edit, or an Edit itself.
// Anything else gives null, so check boxes and state labels get no rules.
Edit *editDi(QWidget *control) {
  if (auto *combo = qobject_cast<ComboEdit *>(control)) return combo->edit();
  return qobject_cast<Edit *>(control);
}

// Every field row has the same height; only position and width come from the entry.
QRect rigaDi(const RegistryEditor::Posto &at) { return {at.x, at.y, at.width, kAltezzaCampo}; }

// The label above a field: "lbl" + the field's name without "txt".
void etichettaSopra(QWidget *section, const char *name, const QString &label, const QRect &field) {
  // For example, txtTarga gets a label named lblTarga, placed 18 pixels above the field and as
  // wide as the field.
  const QString labelName = QStringLiteral("lbl") + QString::fromLatin1(name).mid(3);
  placeLabel(section, labelName.toLatin1().constData(), label, QRect(field.left(), field.top() - 18, field.width(), 18),
             designFont("Verdana", 9));
}
}  // namespace

// The reverse of scriviIn. A check box reads back through SiNo of its state, so a save stores the
// same text that scriviIn compares against. Widget kinds not listed read as empty.
QString RegistryEditor::testoDi(const QWidget *control) {
  if (auto *edit = qobject_cast<const Edit *>(control)) return edit->text();
  if (auto *combo = qobject_cast<const ComboEdit *>(control)) return combo->text();
  if (auto *label = qobject_cast<const QLabel *>(control)) return label->text();
  if (auto *box = qobject_cast<const QCheckBox *>(control)) return SiNo(box->isChecked());
  return QString();
}

// scheda_ starts as a buffer of the archive's record size, and mostraScheda asserts that every
// loaded record matches that size.
RegistryEditor::RegistryEditor(ArchiveType archive, QWidget *owner)
    : Form(owner), archive_(std::move(archive)), scheda_(archive_.recordSize) {
  // The client area is the panel plus 20 pixels on each side, which matches panContainer's offset
  // of 20.
  setClientSize(kPanel.width() + 40, kPanel.height() + 40, false);
  setPlacement(Placement::Maximised);
  setGradient(QColor(0xFF427AA8), Qt::white);
  panContainer = place(new QFrame(this), "panContainer", QRect(QPoint(20, 20), kPanel));
  panContainer->setStyleSheet("QFrame#panContainer { background: #EEEDED; }");

  // The bottom 30-pixel strip of the panel becomes the hint line, where the hints set on buttons
  // are shown.
  panInfo = placeLabel(panContainer, "panInfo", kPronto, {0, kPanel.height() - 30, kPanel.width(), 30},
                       designFont("Tahoma", 12), Qt::white);
  panInfo->setAutoFillBackground(true);
  panInfo->setStyleSheet("background: #3A5FCD; padding-left: 8px;");
  setHintLine(panInfo);

  imgDecorazione = placePicture(panContainer, "imgDecorazione",
                                Pictures::emblem(QStringLiteral("V"), Pictures::kOrange, {kComando.width(), 80}),
                                {kColonnaComandi, kPanel.height() - 160});

  const QSize freccia(26, 30);
  // The arrows start 70 pixels above the panel's bottom and end 10 pixels above the hint strip.
  // Their x offsets of 1, 29, 115 and 143, each 26 wide, leave 57 to 113 free for the position
  // label.
  const int y = kPanel.height() - 70;
  const auto addFreccia = [&](const char *name, const QString &symbol, int x, const QString &hint) {
    auto *button = place(new PictureButton(panContainer, Pictures::emblem(symbol, Pictures::kBlue, freccia)), name,
                         QRect(QPoint(kColonnaComandi + x, y), freccia));
    setHint(button, hint);
    return button;
  };
  cmdPrimo = addFreccia("cmdPrimo", QString::fromUtf8("|◀"), 1, "Visualizza la prima scheda in archivio.");
  cmdIndietro =
      addFreccia("cmdIndietro", QString::fromUtf8("◀"), 29, "Visualizza la scheda precedente in archivio.");
  lblPosizione = placeLabel(panContainer, "lblPosizione", QString(), {kColonnaComandi + 57, y, 56, 30},
                            designFont("Verdana", 12, true));
  lblPosizione->setAlignment(Qt::AlignCenter);
  cmdAvanti = addFreccia("cmdAvanti", QString::fromUtf8("▶"), 115, "Visualizza la scheda successiva in archivio.");
  cmdUltimo = addFreccia("cmdUltimo", QString::fromUtf8("▶|"), 143, "Visualizza l'ultima scheda in archivio.");
  connect(cmdPrimo, &QAbstractButton::clicked, this, &RegistryEditor::cmdPrimoClick);
  connect(cmdIndietro, &QAbstractButton::clicked, this, &RegistryEditor::cmdIndietroClick);
  connect(cmdAvanti, &QAbstractButton::clicked, this, &RegistryEditor::cmdAvantiClick);
  connect(cmdUltimo, &QAbstractButton::clicked, this, &RegistryEditor::cmdUltimoClick);
}

QFrame *RegistryEditor::addSezione(const char *name, const QRect &geometry) {
  auto *section = place(new QFrame(panContainer), name, geometry);
  // The style selector is keyed to the object name, so it paints only this frame and not the
  // fields placed inside it.
  section->setStyleSheet(QString("QFrame#%1 { background: #D9D9D9; border-radius: 6px; }").arg(name));
  return section;
}

// Works in two passes. The first pass creates each control, stores it through the entry's member
// pointer and binds it to its archive field. The second pass adds the input rules. An entry with
// no edit, combo or box becomes a state label made on the form itself rather than in a section.
void RegistryEditor::setCampi(std::initializer_list<CampoScheda> rows) {
  for (const CampoScheda &row : rows) {
    QWidget *control = nullptr;
    const QRect geometry = rigaDi(row.at);
    if (row.control.edit) {
      etichettaSopra(row.section, row.name, row.label, geometry);
      auto *edit = place(new Edit(row.section), row.name, geometry);
      edit->setFont(designFont("Verdana", 12, true));
      control = *row.control.edit = edit;
    } else if (row.control.combo) {
      etichettaSopra(row.section, row.name, row.label, geometry);
      auto *combo = place(new ComboEdit(row.section), row.name, geometry);
      combo->setFont(designFont("Verdana", 12, true));
      combo->setItems(row.items);
      control = *row.control.combo = combo;
    } else if (row.control.box) {
      auto *box = place(new QCheckBox(row.label, row.section), row.name, geometry);
      box->setFont(designFont("Verdana", 10, true));
      control = *row.control.box = box;
    } else {
      QLabel *label = ::stateLabel(this, row.name);
      // The label's text is its name without the three-letter prefix, e.g. lblFile01 shows File01,
      // until a record is written into it.
      label->setText(QString::fromLatin1(row.name).mid(3));
      control = *row.control.label = label;
    }
    // fields.at throws for an index beyond the archive's field list, so a wrong field number fails
    // while the form is built.
    campi_.push_back({archive_.fields.at(std::size_t(row.field)), control, row.label});
    // The first bound control that has a section takes the focus on a new card; entries without a
    // section are passed over.
    if (!primoCampo_ && row.section) primoCampo_ = control;
  }
  // The rules once every field exists, so that the Enter chain can name any of them.
  for (const CampoScheda &row : rows) {
    // The control is found by name among all bound controls, so a successor may be any field bound
    // by this call or by an earlier one.
    Edit *edit = editDi(controllo(row.name));
    if (!edit) continue;
    configureFields({{.field = edit,
                      .capacity = archive_.fields.at(std::size_t(row.field)).capacity,
                      .filter = row.filter,
                      .caseRule = row.caseRule,
                      .caseTiming = row.caseTiming,
                      .caseAlsoOnExit = row.caseAlsoOnExit,
                      .successor = row.successor ? controllo(row.successor) : nullptr,
                      .fixUp = row.fixUp}});
  }
}

// The three file labels and three description labels take six consecutive fields starting at
// file01; e.g. file01 20 binds fields 20 to 25.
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

// Searches the bound controls by object name, one by one; a name that is not bound, such as a
// command button's, gives null.
QWidget *RegistryEditor::controllo(const char *name) const {
  for (const Legame &campo : campi_)
    if (campo.control->objectName() == QLatin1String(name)) return campo.control;
  return nullptr;
}

// Gathers each common command's member, name, caption, hint and handler in one place, so a form
// only lists the commands it wants in addComandi.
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
  Q_UNREACHABLE();
}

void RegistryEditor::addComandi(std::initializer_list<Comando> commands) {
  for (const Comando &command : commands) {
    // Buttons alternate blue and orange by their order across all addComandi calls. They stack
    // down the column 42 pixels apart (34 high plus 8), so the third starts at y 10 + 2×42 = 94.
    const QColor colour = comandi_ % 2 == 0 ? Pictures::kBlue : Pictures::kOrange;
    const QPoint at(kColonnaComandi, 10 + comandi_ * (kComando.height() + 8));
    ++comandi_;
    auto *button = place(new PictureButton(panContainer, Pictures::caption(command.caption, colour, kComando)),
                         command.name, QRect(at, kComando));
    setHint(button, command.hint);
    connect(button, &QAbstractButton::clicked, this, command.click);
    *command.member = button;
  }
}

void RegistryEditor::addPulsantiCampo(std::initializer_list<PulsanteCampo> buttons) {
  for (const PulsanteCampo &entry : buttons) {
    const QSize size(kAltezzaCampo, kAltezzaCampo);
    // The button is placed in the field's own parent, 5 pixels right of the field, square at the
    // field-row height, so the field must already be placed.
    const QPoint at = entry.field->geometry().topRight() + QPoint(5, 0);
    auto *button = place(new PictureButton(entry.field->parentWidget(),
                                           Pictures::emblem(entry.symbol, Pictures::kOrange, size)),
                         entry.name, QRect(at, size));
    setHint(button, entry.hint);
    connect(button, &QAbstractButton::clicked, this, entry.click);
    *entry.member = button;
  }
}

// The card rows are only stored here; scheda() builds the printed card from them when a preview,
// print or PDF is asked for.
void RegistryEditor::setScheda(QString title, std::vector<RigaScheda> rows, QString pdfFileName) {
  titoloScheda_ = std::move(title);
  righeScheda_ = std::move(rows);
  pdfScheda_ = std::move(pdfFileName);
}

void RegistryEditor::setGuida(QString title, QString text) {
  titoloGuida_ = std::move(title);
  testoGuida_ = std::move(text);
}

// Clears every bound control and the position, which marks the screen as a card not yet saved.
void RegistryEditor::svuotaScheda() {
  for (const Legame &campo : campi_) {
    if (auto *box = qobject_cast<QCheckBox *>(campo.control))
      box->setChecked(false);
    else
      scriviIn(campo.control, QString());
  }
  lblPosizione->setText(QString());
}

void RegistryEditor::nuovaScheda(bool resetCombos) {
  svuotaScheda();
  // With resetCombos, every combo's item index is also set to -1, leaving no item selected.
  if (resetCombos)
    for (const Legame &campo : campi_)
      if (auto *combo = qobject_cast<ComboEdit *>(campo.control)) combo->setItemIndex(-1);
  if (primoCampo_) primoCampo_->setFocus();
}

// Showing the form resets combos only when azzeraComboInApertura_ is set, while Nuovo always
// resets them.
void RegistryEditor::FormShow() { nuovaScheda(azzeraComboInApertura_); }

void RegistryEditor::cmdNuovoClick() { nuovaScheda(true); }

// The whole record is kept in scheda_, so a later save leaves the loaded values in fields this
// screen has no control for.
void RegistryEditor::mostraScheda(const RecordBuffer &record, int position) {
  Q_ASSERT(record.size() == scheda_.size());
  scheda_ = record;
  for (const Legame &campo : campi_) scriviIn(campo.control, scheda_.LeggiCampo(campo.field));
  lblPosizione->setText(QString::number(position));
}

void RegistryEditor::riempiScheda(RecordBuffer &record) const {
  for (const Legame &campo : campi_) record.ScriviCampo(campo.field, testoDi(campo.control));
}

// A blank or non-numeric label gives 0 through toInt.
int RegistryEditor::posizione() const { return Trim(lblPosizione->text()).toInt(); }

// On failure it reports the error itself, so callers simply return on false.
bool RegistryEditor::apri(TArchivio &archivio) {
  if (archivio.ApriArchivio()) return true;
  erroreArchivio();
  return false;
}

void RegistryEditor::erroreArchivio() { services().messages->show(tipoErroreArchivio_, ArchiveFailureMessage); }

// Reads record n, numbered from 1, closes the archive and shows the record with n as its position.
bool RegistryEditor::leggiEMostra(TArchivio &archivio, int n) {
  RecordBuffer record(archive_.recordSize);
  if (!archivio.LeggiScheda(n, record)) {
    erroreArchivio();  // the screen keeps the card it showed
    return false;
  }
  archivio.ChiudiArchivio();
  mostraScheda(record, n);
  return true;
}

void RegistryEditor::cmdPrimoClick() {
  TArchivio archivio(archive_.fileName, archive_.recordSize);
  if (!apri(archivio)) return;
  if (archivio.NumeroSchede() == 0) {
    archivio.ChiudiArchivio();
    return msg::information(kArchivioVuoto);
  }
  leggiEMostra(archivio, 1);
}

void RegistryEditor::cmdUltimoClick() {
  TArchivio archivio(archive_.fileName, archive_.recordSize);
  if (!apri(archivio)) return;
  const int count = archivio.NumeroSchede();
  if (count == 0) {
    archivio.ChiudiArchivio();
    return msg::information(kArchivioVuoto);
  }
  leggiEMostra(archivio, count);
}

void RegistryEditor::cmdAvantiClick() {
  TArchivio archivio(archive_.fileName, archive_.recordSize);
  if (!apri(archivio)) return;
  const int count = archivio.NumeroSchede();
  if (count == 0) {
    lblPosizione->setText(QString());
    archivio.ChiudiArchivio();
    return msg::information(kArchivioVuoto);
  }
  // Position 0, from a blank label on an unsaved card, moves to card 1.
  const int n = posizione();
  if (n >= count) return;  // the last card is shown
  leggiEMostra(archivio, n + 1);
}

void RegistryEditor::cmdIndietroClick() {
  TArchivio archivio(archive_.fileName, archive_.recordSize);
  if (!apri(archivio)) return;
  if (Trim(lblPosizione->text()) == QLatin1String("1")) return;  // the first card is shown
  if (archivio.NumeroSchede() == 0) {
    archivio.ChiudiArchivio();
    return msg::information(kArchivioVuoto);
  }
  const int n = posizione();
  // Steps back one card: 5 goes to 4, 2 goes to 1, and 0 from a blank label also goes to 1.
  leggiEMostra(archivio, n >= 3 ? n - 1 : 1);
}

// The steps run in order: the focused field commits its text, then the required-field check, the
// form's own preparaSalvataggio and the number check all run before the archive is opened. A shown
// position rewrites that card in place. A blank position appends a new card and takes its
// position, so a second Salva rewrites the card instead of appending again.
void RegistryEditor::cmdSalvaClick() {
  commitFocusedField();
  for (const Obbligatorio &campo : obbligatori_) {
    if (Trim(testoDi(campo.control)).isEmpty()) {
      msg::warning(campo.warning);
      campo.control->setFocus();
      return;
    }
  }
  if (!preparaSalvataggio() || !numeriEntrano()) return;

  TArchivio archivio(archive_.fileName, archive_.recordSize);
  if (!apri(archivio)) return;
  riempiScheda(scheda_);
  if (!Trim(lblPosizione->text()).isEmpty()) {
    const int n = posizione();
    if (!archivio.RiscriviScheda(n, scheda_)) return erroreArchivio();
    archivio.ChiudiArchivio();
    lblPosizione->setText(QString::number(n));
    return msg::information(kModificheSalvate);
  }
  const int position = archivio.AccodaScheda(scheda_);
  // AccodaScheda returns 0 on failure, otherwise the new card's position.
  if (position == 0) return erroreArchivio();
  archivio.ChiudiArchivio();
  lblPosizione->setText(QString::number(position));
  msg::information(kSchedaInserita);
}

QString RegistryEditor::etichettaDi(const QWidget *control) const {
  for (const Legame &campo : campi_)
    if (campo.control == control) return campo.label;
  return QString();
}

// Gathers every number field with its screen text and label. PrimoNumeroTroppoLungo names the
// first one that does not fit, and the focus then goes to the number field with that label.
bool RegistryEditor::numeriEntrano() {
  QList<NumeroDaSalvare> numeri;
  for (const Legame &campo : campi_)
    if (campo.field.kind == FieldKind::Numero) numeri.push_back({campo.field, testoDi(campo.control), campo.label});
  const std::optional<QString> troppoLungo = PrimoNumeroTroppoLungo(numeri);
  if (!troppoLungo) return true;
  msg::warning(MessaggioNumeroTroppoLungo(*troppoLungo));
  for (const Legame &campo : campi_) {
    if (campo.field.kind == FieldKind::Numero && campo.label == *troppoLungo) {
      campo.control->setFocus();
      break;
    }
  }
  return false;
}

// Keeps every field on screen but clears the attachment labels, the form's extra labels and the
// position, so the next Salva appends a new card rather than rewriting the original. Opening the
// archive here reports an archive that cannot be opened before any editing begins.
void RegistryEditor::cmdDuplicaClick() {
  if (Trim(lblPosizione->text()).isEmpty()) return msg::warning(kDuplicazioneNonPossibile);
  for (QLabel *label : {lblFile01, lblFile02, lblFile03, lblDesc01, lblDesc02, lblDesc03})
    if (label) label->setText(QString());
  for (QLabel *label : svuotatiDaDuplica_) label->setText(QString());
  lblPosizione->setText(QString());
  TArchivio archivio(archive_.fileName, archive_.recordSize);
  if (!apri(archivio)) return;
  if (primoCampo_) primoCampo_->setFocus();
  archivio.ChiudiArchivio();
  msg::information(kDuplicazioneEseguita);
}

void RegistryEditor::cmdEsciClick() { close(); }

// However the editor closes, the main menu comes back.
void RegistryEditor::FormClose() { forms().frmAvvio->show(); }

RecordCard::Card RegistryEditor::scheda() const {
  RecordCard::Card card{titoloScheda_, {}, pdfScheda_};
  for (const RigaScheda &row : righeScheda_) {
    QString value;
    // A piece that names a control gives that control's current trimmed text, and any other piece
    // gives its fixed text, joined in order with nothing added between them.
    for (const Pezzo &piece : row.value) value += piece.control ? Trim(testoDi(piece.control)) : piece.text;
    card.rows.push_back({row.label, value});
  }
  return card;
}

// The card shows what the screen shows, saved or not.
void RegistryEditor::cmdAnteprimaClick() {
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
  // The help dialog is built on the stack for each click and exists only while showModal runs.
  TfrmGuida guida(this);
  guida.lblTitolo->setText(titoloGuida_);
  guida.txtGuida->setPlainText(testoGuida_);
  showModal(guida);
}

void RegistryEditor::scriviEmail(QWidget *field) {
  // The address is passed trimmed, inside a quoted mailto: link.
  TMisc::Open(QStringLiteral("\"mailto:") + Trim(testoDi(field)) + QLatin1Char('"'));
}

void RegistryEditor::resizeEvent(QResizeEvent *event) {
  Form::resizeEvent(event);
  // Centred; on a screen smaller than the panel its top-left corner stays in sight.
  panContainer->move(qMax(0, (width() - kPanel.width()) / 2), qMax(0, (height() - kPanel.height()) / 2));
}
