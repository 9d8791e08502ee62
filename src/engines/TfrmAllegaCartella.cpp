/*
 * Edits the three attachments of a card, each a file name and a description. AllegaFile opens the
 * dialog modally: it stores the caller's tag in lblMemory and fills the slots from the caller's
 * lblFile0n and lblDesc0n labels. Sfoglia copies the chosen file into Documenti_Allegati and keeps
 * only its bare name, Apri opens that name from the folder, and the cross empties it. Applica
 * finds the caller form by its tag in the static table filled by ImpostaChiamanti and writes the
 * six trimmed texts back; Annulla closes without writing anything.
 */
#include "engines/TfrmAllegaCartella.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "common/ProgramFolder.h"
#include "common/SafeFile.h"
#include "common/Text.h"
#include "ui/Layout.h"
#include "ui/Misc.h"
#include "ui/Pictures.h"
#include "ui/Services.h"

const QString TfrmAllegaCartella::kTitoloScelta = QStringLiteral("Selezionare il file da allegare:");
// The text before "|" is the filter's caption and the text after it is the pattern, in the form
// that openFile takes.
const QString TfrmAllegaCartella::kFiltroScelta = QStringLiteral("Tutti i file (*.*)|*.*");
const QString TfrmAllegaCartella::kSovrascrivere = QString::fromUtf8(
    "Attenzione: nella cartella dei documenti allegati è presente un file con lo stesso nome.\r\n\r\n"
    "Si vuole sovrascrivere il file esistente?");
// It ends with a blank line so that the reason returned by Copia can be added straight after it.
const QString TfrmAllegaCartella::kCopiaFallita = QString::fromUtf8(
    "Attenzione: non è stato possibile copiare il file nella cartella dei documenti allegati.\r\n\r\n");

namespace {
// The name of a control of slot n (0-based): "txtFile01"; the callers' labels likewise.
QByteArray Numerato(const char *name, int slot) { return NomeNumerato(name, slot + 1); }

// The bytes of the chosen file written whole into the folder, or the reason it failed.
bool Copia(const QString &from, const QString &to, QString *reason) {
  // mkpath also creates any missing parent folders, and it succeeds when the folder already
  // exists.
  if (!QDir().mkpath(TfrmAllegaCartella::Cartella())) {
    *reason = QStringLiteral("Impossibile creare la cartella \"%1\".")
                  .arg(QDir::toNativeSeparators(QDir::cleanPath(TfrmAllegaCartella::Cartella())));
    return false;
  }
  QFile source(from);
  QByteArray bytes;
  if (source.open(QIODevice::ReadOnly)) bytes = source.readAll();
  // A file that could not be opened leaves isOpen false, and a failed read sets error(); both
  // cases give the same reason.
  if (!source.isOpen() || source.error() != QFileDevice::NoError) {
    *reason = QStringLiteral("Impossibile leggere il file \"%1\".").arg(QDir::toNativeSeparators(from));
    return false;
  }
  return WriteFileAtomically(to, bytes, reason);
}
}  // namespace

// The path ends with "/", so callers add a bare file name straight onto it.
QString TfrmAllegaCartella::Cartella() { return ProgramFolder::file("Documenti_Allegati/"); }

// A stored name may come from anywhere (an old record, another copy of the program):
// only what follows its last separator, either kind, is taken, and "." or ".." name no file.
QString TfrmAllegaCartella::NomeFile(const QString &stored) {
  const QString text = Trim(stored);
  // If no separator is found, max is -1 and the whole text is taken. For "C:\docs/a\b.pdf" the
  // last "/" is at 7 and the last "\" at 9, so the name is "b.pdf".
  const QString name = text.mid(std::max(text.lastIndexOf('/'), text.lastIndexOf('\\')) + 1);
  return name == "." || name == ".." ? QString() : name;
}

// The table is shared by every instance and stays empty until ImpostaChiamanti is called; with an
// empty table Applica matches no tag.
std::vector<Caller> TfrmAllegaCartella::chiamanti_;

const std::vector<Caller> &TfrmAllegaCartella::Chiamanti() { return chiamanti_; }

void TfrmAllegaCartella::ImpostaChiamanti(std::vector<Caller> chiamanti) { chiamanti_ = std::move(chiamanti); }

TfrmAllegaCartella::TfrmAllegaCartella(QWidget *owner) : Form(owner) {
  setCaption(" Allega file");
  setClientSize(634, 534);
  hideTitleButtons();
  panContainer = place(new QFrame(this), "panContainer", {12, 15, 609, 503});
  panContainer->setStyleSheet("QFrame#panContainer { background: white; }");
  imgLogo = placePicture(panContainer, "imgLogo",
                         Pictures::words("Documenti allegati", Pictures::kBlue, {609, 56}, 18, true, Qt::white),
                         {0, 0});

  const QFont caption = designFont("Verdana", 12);
  const QFont field = designFont("Verdana", 12, true);
  const QFont button = designFont("Verdana", 10);
  for (int n = 0; n < 3; ++n) {
    Allegato &slot = allegati[n];
    // The slots start 128 pixels apart. The third one starts at 322, and its description ends at
    // 428, above the buttons at 452.
    const int top = 66 + n * 128;
    const QString ordinal = QString::number(n + 1) + QString::fromUtf8("° file allegato:");
    placeLabel(panContainer, Numerato("lblNome", n).constData(), "Nome " + ordinal, {16, top, 360, 18}, caption);
    slot.txtFile = place(new Edit(panContainer), Numerato("txtFile", n).constData(), {16, top + 20, 360, 30});
    // The name changes only through Sfoglia or the cross, never by typing.
    slot.txtFile->setReadOnly(true);
    slot.txtFile->setFont(field);
    slot.txtFile->setStyleSheet("color: grey;");
    slot.imgCancella = place(new PictureButton(panContainer, Pictures::emblem(QString(QChar(0x2715)),
                                                                              Pictures::kOrange, {22, 22})),
                             Numerato("imgCancella", n).constData(), {382, top + 24, 22, 22});
    slot.btnSfoglia = place(new Button("Sfoglia...", panContainer), Numerato("btnSfoglia", n).constData(),
                            {412, top + 18, 96, 34});
    slot.btnApri = place(new Button("Apri", panContainer), Numerato("btnApri", n).constData(), {514, top + 18, 79, 34});
    slot.btnSfoglia->setFont(button);
    slot.btnApri->setFont(button);
    slot.btnApri->setEnabled(false);
    placeLabel(panContainer, Numerato("lblDescrizione", n).constData(), "Descrizione " + ordinal,
               {16, top + 56, 577, 18}, caption);
    slot.txtDesc = place(new Edit(panContainer), Numerato("txtDesc", n).constData(), {16, top + 76, 577, 30});
    slot.txtDesc->setFont(field);

    connect(slot.btnSfoglia, &QAbstractButton::clicked, this, [this, n] { btnSfogliaClick(n); });
    connect(slot.btnApri, &QAbstractButton::clicked, this, [this, n] { btnApriClick(n); });
    connect(slot.imgCancella, &QAbstractButton::clicked, this, [this, n] { imgCancellaClick(n); });
    slot.txtFile->onChange = [this, n] { txtFileChange(n); };
  }

  btnAnnulla = place(new Button("Annulla", panContainer), "btnAnnulla", {16, 452, 140, 36});
  btnApplica = place(new Button("Applica e chiudi", panContainer), "btnApplica", {453, 452, 140, 36});
  btnAnnulla->setFont(button);
  btnApplica->setFont(button);
  lblMemory = stateLabel(this, "lblMemory");
  connect(btnApplica, &QAbstractButton::clicked, this, &TfrmAllegaCartella::btnApplicaClick);
  connect(btnAnnulla, &QAbstractButton::clicked, this, &TfrmAllegaCartella::btnAnnullaClick);
}

// The slot changes only once the copy is in the folder: a failed copy is reported and a
// refused overwrite keeps the slot as it was. The file that already is the attachment
// (chosen inside the folder) is not copied onto itself.
void TfrmAllegaCartella::btnSfogliaClick(int slot) {
  // An empty result means the choice was cancelled, and the slot is left unchanged.
  const QString chosen = services().files->openFile(this, kTitoloScelta, kFiltroScelta);
  if (chosen.isEmpty()) return;
  const QString name = QFileInfo(chosen).fileName();
  const QString target = Cartella() + name;
  const QFileInfo existing(target);
  // canonicalFilePath is empty for a file that does not exist, so the test on exists() comes
  // first; same is true only when both paths resolve to one existing file.
  const bool same = existing.exists() && existing.canonicalFilePath() == QFileInfo(chosen).canonicalFilePath();
  if (!same) {
    // The question is asked only when a regular file with that name is already in the folder.
    if (existing.isFile() && !msg::confirm(kSovrascrivere)) return;
    QString reason;
    if (!Copia(chosen, target, &reason)) {
      msg::warning(kCopiaFallita + reason);
      return;
    }
  }
  allegati[slot].txtFile->setText(name);
}

void TfrmAllegaCartella::btnApriClick(int slot) {
  // A name stored in an old record may still carry a path; only its last part is looked up in the
  // folder.
  const QString name = NomeFile(allegati[slot].txtFile->text());
  if (name.isEmpty()) return;
  // The path is wrapped in quotes because the program folder or the file name may contain spaces.
  TMisc::OpenOrWarn(QStringLiteral("\"") + Cartella() + name + QStringLiteral("\""));
}

// The copy stays in the folder: other slots or cards may name it.
void TfrmAllegaCartella::imgCancellaClick(int slot) { allegati[slot].txtFile->setText(QString()); }

void TfrmAllegaCartella::txtFileChange(int slot) {
  allegati[slot].btnApri->setEnabled(!Trim(allegati[slot].txtFile->text()).isEmpty());
}

// An unknown tag writes nothing and keeps the dialog open.
void TfrmAllegaCartella::btnApplicaClick() {
  commitFocusedField();
  // lblMemory holds the tag that AllegaFile set when it opened the dialog.
  const QString tag = Trim(lblMemory->text());
  for (const Caller &caller : chiamanti_) {
    if (tag != QLatin1String(caller.tag)) continue;
    // A caller whose instance is missing, or returns no form, gets nothing written, but the dialog
    // still closes.
    if (QWidget *form = caller.instance ? caller.instance() : nullptr) {
      for (int n = 0; n < 3; ++n) {
        SetControlText(ControlOf(form, Numerato("lblFile", n).constData()), Trim(allegati[n].txtFile->text()));
        SetControlText(ControlOf(form, Numerato("lblDesc", n).constData()), Trim(allegati[n].txtDesc->text()));
      }
    }
    close();
    return;
  }
}

void TfrmAllegaCartella::btnAnnullaClick() { close(); }

void AllegaFile(QWidget *caller, const QString &tag) {
  TfrmAllegaCartella dialog(caller);
  dialog.lblMemory->setText(tag);
  for (int n = 0; n < 3; ++n) {
    // The slots start from whatever the caller's labels hold, so closing with Annulla leaves the
    // card as it was.
    dialog.allegati[n].txtFile->setText(Trim(ControlText(ControlOf(caller, Numerato("lblFile", n).constData()))));
    dialog.allegati[n].txtDesc->setText(Trim(ControlText(ControlOf(caller, Numerato("lblDesc", n).constData()))));
  }
  showModal(dialog);
}
