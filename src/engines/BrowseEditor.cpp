/*
 * Drives every card editor from one record buffer. lega pairs controls with record fields,
 * caricaCampi and riempiScheda copy between those controls and a RecordBuffer, and scheda_ keeps
 * the last card read or saved. The arrows go through sfoglia, which asks PassoFreccia::di for a
 * step from the shown position and the open archive's count. Salva runs the editor's hooks and
 * checks in a fixed order, then rewrites or appends.
 */
#include "engines/BrowseEditor.h"

#include "common/IniFile.h"
#include "common/NumberFit.h"
#include "common/ProgramFolder.h"
#include "common/Text.h"
#include "ui/ComboEdit.h"
#include "ui/Edit.h"
#include "ui/Layout.h"
#include "ui/MenuPrincipale.h"
#include "ui/Pictures.h"

const QString BrowseEditor::kArchivioVuoto = QStringLiteral("L'archivio non contiene nessuna scheda.");
const QString BrowseEditor::kModificheSalvate =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString BrowseEditor::kSchedaInserita = QString::fromUtf8("La scheda corrente è stata inserita in archivio.");

// Tries the control kinds in turn and takes the first that matches. A check box gives one text of
// its pair, and any other widget, or a null one, gives an empty text that its field then stores.
QString BrowseEditor::testoDi(const QWidget *control, const TestiCasella &testi) {
  if (auto *edit = qobject_cast<const Edit *>(control)) return edit->text();
  if (auto *combo = qobject_cast<const ComboEdit *>(control)) return combo->text();
  if (auto *label = qobject_cast<const QLabel *>(control)) return label->text();
  if (auto *box = qobject_cast<const QCheckBox *>(control)) return box->isChecked() ? testi.spuntata : testi.libera;
  return QString();
}

void BrowseEditor::scriviIn(QWidget *control, const QString &text, const TestiCasella &testi) {
  if (auto *edit = qobject_cast<Edit *>(control)) return edit->setText(text);
  if (auto *combo = qobject_cast<ComboEdit *>(control)) return combo->setText(text);
  if (auto *label = qobject_cast<QLabel *>(control)) return label->setText(text);
  // Only the ticked text ticks a box; any other stored text shows it clear, as the next
  // save stores it.
  if (auto *box = qobject_cast<QCheckBox *>(control)) box->setChecked(text == testi.spuntata);
}

// scheda_ is sized from archive_ after the move; this holds because archive_ is declared before
// scheda_, whereas reading the parameter here would read a moved-from object.
BrowseEditor::BrowseEditor(ArchiveType archive, QWidget *owner)
    : Form(owner), archive_(std::move(archive)), scheda_(archive_.recordSize) {}

void BrowseEditor::lega(int field, QWidget *control, const QString &caption) {
  campi_.push_back({field, archive_.fields.at(std::size_t(field)), control, caption});
  // Only fills an empty slot, so a setPrimoCampo made before binding is kept, while one made after
  // replaces this choice.
  if (!primoCampo_ && !qobject_cast<QLabel *>(control)) primoCampo_ = control;
}

// Changes only bindings already made, so it must follow lega; a box bound twice gets the pair in
// both.
void BrowseEditor::setTestiCasella(QCheckBox *box, TestiCasella testi) {
  for (Legame &campo : campi_)
    if (campo.control == box) campo.testi = testi;
}

QString BrowseEditor::etichettaDi(const QWidget *control) const {
  for (const Legame &campo : campi_)
    if (campo.control == control) return campo.caption;
  return QString();
}

QWidget *BrowseEditor::controllo(const QString &name) const {
  for (const Legame &campo : campi_)
    if (campo.control->objectName() == name) return campo.control;
  return nullptr;
}

void BrowseEditor::perOgniCampo(const std::function<void(int field, QWidget *control)> &fai) const {
  for (const Legame &campo : campi_) fai(campo.indice, campo.control);
}

// Each arrow sits at its left edge plus `at`. With `at` (10, 5) and the default row, first is at x
// 11, previous at 39 ending at 65, the label at (67, 5, 56, 30), next at 125 and last at 153.
void BrowseEditor::creaFrecce(QWidget *parent, QPoint at, const QString (&hints)[4], const FilaFrecce &fila) {
  const auto add = [&](const char *name, const char *symbol, int x, const QString &hint) {
    auto *button =
        place(new PictureButton(parent, Pictures::emblem(QString::fromUtf8(symbol), Pictures::kBlue, fila.freccia)),
              name, QRect(at + QPoint(x, 0), fila.freccia));
    setHint(button, hint);
    return button;
  };
  cmdPrimo = add("cmdPrimo", "|◀", fila.x[0], hints[0]);
  cmdIndietro = add("cmdIndietro", "◀", fila.x[1], hints[1]);
  lblPosizione = placeLabel(parent, "lblPosizione", QString(), fila.posizione.translated(at),
                            designFont("Verdana", 12, true));
  lblPosizione->setAlignment(Qt::AlignCenter);
  cmdAvanti = add("cmdAvanti", "▶", fila.x[2], hints[2]);
  cmdUltimo = add("cmdUltimo", "▶|", fila.x[3], hints[3]);
  connect(cmdPrimo, &QAbstractButton::clicked, this, &BrowseEditor::cmdPrimoClick);
  connect(cmdIndietro, &QAbstractButton::clicked, this, &BrowseEditor::cmdIndietroClick);
  connect(cmdAvanti, &QAbstractButton::clicked, this, &BrowseEditor::cmdAvantiClick);
  connect(cmdUltimo, &QAbstractButton::clicked, this, &BrowseEditor::cmdUltimoClick);
}

// Read again on each call, so changing the label's text switches the archive the next command
// opens.
ArchiveType BrowseEditor::archivioAperto() const {
  ArchiveType open = archive_;
  if (lblFile_) open.fileName = Trim(lblFile_->text());
  return open;
}

TArchivio BrowseEditor::archivio() const {
  const ArchiveType open = archivioAperto();
  return TArchivio(open.fileName, open.recordSize);
}

// Boxes are cleared directly rather than through scriviIn, so they end clear whatever pair they
// store.
void BrowseEditor::svuotaScheda() {
  for (const Legame &campo : campi_) {
    if (auto *box = qobject_cast<QCheckBox *>(campo.control))
      box->setChecked(false);
    else
      scriviIn(campo.control, QString());
  }
  // An empty position makes the next Salva append a new card instead of rewriting the one last
  // shown.
  lblPosizione->setText(QString());
}

void BrowseEditor::nuovaScheda(bool resetCombos) {
  svuotaScheda();
  if (resetCombos)
    for (const Legame &campo : campi_)
      if (auto *combo = qobject_cast<ComboEdit *>(campo.control)) combo->setItemIndex(-1);
  if (primoCampo_) primoCampo_->setFocus();
}

void BrowseEditor::cmdNuovoClick() { nuovaScheda(true); }

// scheda_ takes the whole record, kept fields included; a field that resta keeps shows its old
// text, and the next save takes it from the control. An empty resta writes every binding.
void BrowseEditor::caricaCampi(const RecordBuffer &record, const std::function<bool(int field)> &resta) {
  Q_ASSERT(record.size() == scheda_.size());
  scheda_ = record;
  for (const Legame &campo : campi_)
    if (!resta || !resta(campo.indice)) scriviIn(campo.control, scheda_.LeggiCampo(campo.field), campo.testi);
}

void BrowseEditor::mostraScheda(const RecordBuffer &record, int position) {
  caricaCampi(record);
  mostraAltriCampi(record);
  lblPosizione->setText(QString::number(position));
}

void BrowseEditor::riempiScheda(RecordBuffer &record) const {
  for (const Legame &campo : campi_) record.ScriviCampo(campo.field, testoDi(campo.control, campo.testi));
  riempiAltriCampi(record);
}

// The position shown: 0 when none, -1 when the label holds no whole number.
int BrowseEditor::posizione() const {
  const QString text = Trim(lblPosizione->text());
  if (text.isEmpty()) return 0;
  bool ok = false;
  const int n = text.toInt(&ok);
  // For instance " 12 " gives 12, while "0", "-3" or "abc" give -1, which Salva reports as an
  // archive failure before opening anything.
  return ok && n > 0 ? n : -1;
}

void BrowseEditor::mostraErroreArchivio(MessageKind kind) { services().messages->show(kind, ArchiveFailureMessage); }

bool BrowseEditor::apri(TArchivio &archivio, MessageKind failure) {
  if (archivio.ApriArchivio()) return true;
  mostraErroreArchivio(failure);
  return false;
}

bool BrowseEditor::leggiEMostra(TArchivio &archivio, int n, MessageKind failure) {
  // A fresh buffer of the type's record size: a failed read leaves scheda_ and every control as
  // they were.
  RecordBuffer record(archive_.recordSize);
  if (!archivio.LeggiScheda(n, record)) {
    mostraErroreArchivio(failure);  // the screen keeps the card it showed
    return false;
  }
  archivio.ChiudiArchivio();
  mostraScheda(record, n);
  return true;
}

// Worked cases with 5 records: next from "" reads 1, from "4" reads 5, and from "5" stays.
// Previous from "4" reads 3, and from "2" or "" reads 1. First and last read 1 and 5 whatever the
// label holds, since they return before it is parsed.
PassoFreccia PassoFreccia::di(Freccia freccia, const QString &shown, int count) {
  if (count < 0) return {Errore};
  const QString p = Trim(shown);
  if (freccia == Freccia::Indietro && p == QLatin1String("1")) return {Resta};  // before the archive is counted
  if (count == 0) return {ArchivioVuoto, 0, freccia == Freccia::Avanti};
  if (freccia == Freccia::Primo) return {Leggi, 1};
  if (freccia == Freccia::Ultimo) return {Leggi, count};
  bool ok = true;
  const int n = p.isEmpty() ? 0 : p.toInt(&ok);
  if (!ok || n < 0) return {Errore};
  if (freccia == Freccia::Avanti) return n >= count ? PassoFreccia{Resta} : PassoFreccia{Leggi, n + 1};
  return {Leggi, n >= 3 ? n - 1 : 1};
}

void BrowseEditor::sfoglia(Freccia freccia, MessageKind failure) {
  primaDiSfogliare();
  TArchivio file = archivio();
  if (!apri(file, failure)) return;
  const PassoFreccia passo = PassoFreccia::di(freccia, lblPosizione->text(), file.NumeroSchede());
  switch (passo.esito) {
    case PassoFreccia::Resta: return;
    case PassoFreccia::Errore: return mostraErroreArchivio(failure);
    case PassoFreccia::ArchivioVuoto:
      file.ChiudiArchivio();
      if (passo.svuotaPosizione) lblPosizione->setText(QString());
      // Only next empties the label; the other arrows keep the shown position beside the notice.
      return msg::information(kArchivioVuoto);
    case PassoFreccia::Leggi: leggiEMostra(file, passo.numero, failure); return;
  }
}

void BrowseEditor::cmdPrimoClick() { sfoglia(Freccia::Primo, errori_.primo); }
void BrowseEditor::cmdUltimoClick() { sfoglia(Freccia::Ultimo, errori_.sfoglia); }
void BrowseEditor::cmdAvantiClick() { sfoglia(Freccia::Avanti, errori_.sfoglia); }
void BrowseEditor::cmdIndietroClick() { sfoglia(Freccia::Indietro, errori_.sfoglia); }

bool BrowseEditor::obbligatoriCompilati() {
  for (const CampoRichiesto &campo : obbligatori_) {
    // Read with the default pair, so a bound box gives a non-blank text here and passes unless its
    // row has a check.
    const QString text = testoDi(campo.control);
    const bool passes = campo.check ? campo.check(text) : !Trim(text).isEmpty();
    if (!passes) {
      msg::warning(campo.warning);
      vaiAlCampo(campo.control);
      return false;
    }
  }
  return true;
}

void BrowseEditor::cmdSalvaClick() {
  commitFocusedField();
  // The steps stop at the first false: the editor's own preparation, the required fields, the save
  // hook, then the number lengths.
  if (!primaDeiControlli() || !obbligatoriCompilati()) return;
  if (!preparaSalvataggio() || !numeriEntrano()) return;

  const int n = posizione();
  if (n < 0) return mostraErroreArchivio(errori_.salva);
  TArchivio file = archivio();
  if (!apri(file, errori_.salva)) return;
  // Built aside, so a failed write leaves the editor's record as it was read.
  RecordBuffer record = scheda_;
  // Only bound fields and riempiAltriCampi overwrite the copy; other bytes keep what scheda_ held.
  riempiScheda(record);
  // A shown position rewrites that record in place; 0, a new card, appends.
  if (n > 0) {
    if (!file.RiscriviScheda(n, record)) return mostraErroreArchivio(errori_.salva);
    file.ChiudiArchivio();
    scheda_ = record;
    lblPosizione->setText(QString::number(n));
    return msg::information(kModificheSalvate);
  }
  const int position = file.AccodaScheda(record);
  if (position == 0) return mostraErroreArchivio(errori_.salva);
  file.ChiudiArchivio();
  scheda_ = record;
  // Showing the new position makes a second Salva rewrite this card instead of appending it again.
  lblPosizione->setText(QString::number(position));
  msg::information(avvisoAccodata_);
}

bool BrowseEditor::numeriEntrano() {
  // Numeric bindings go into two lists kept index for index, so the reported caption leads back to
  // its control. When two number fields share a caption, the first of them takes the focus.
  QList<NumeroDaSalvare> numeri;
  std::vector<QWidget *> controlli;
  for (const Legame &campo : campi_) {
    if (campo.field.kind != FieldKind::Numero) continue;
    numeri.push_back({campo.field, testoDi(campo.control), campo.caption});
    controlli.push_back(campo.control);
  }
  const std::optional<QString> troppoLungo = PrimoNumeroTroppoLungo(numeri);
  if (!troppoLungo) return true;
  msg::warning(MessaggioNumeroTroppoLungo(*troppoLungo));
  for (std::size_t i = 0; i < controlli.size(); ++i)
    if (numeri[qsizetype(i)].caption == *troppoLungo) {
      vaiAlCampo(controlli[i]);
      break;
    }
  return false;
}

void BrowseEditor::ChiudiSalvandoImpostazioni(const QString &file, const QString &sezione,
                                              const std::vector<std::pair<QString, QString>> &valori,
                                              const QString &avviso) {
  // On a failed write the warning shows and the return to the main menu still happens.
  IniFile ini(ProgramFolder::file(file));
  if (!ini.WriteStrings(sezione, valori)) msg::warning(avviso);
  TornaAlMenuPrincipale();
}
