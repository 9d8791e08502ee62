/*
 * Holds the numbering series of a settings file, the check of a start value, the number an
 * editor's New proposes, and the dialog that edits a start. The dialog's file_ table maps the tag
 * in lblMemory to a section: FormShow reads that section's key into txtInizio, and btnApplicaClick
 * writes it back. ProssimoNumero reads the same key, adds the archive's record count, and Pronta
 * turns its outcome into the label text and a message.
 */
#include "dialogs/TfrmNumerazioneDoc.h"

#include <QGroupBox>
#include <QLabel>

#include "common/IniFile.h"
#include "common/Numbers.h"
#include "common/ProgramFolder.h"
#include "common/Text.h"
#include "ui/FieldTable.h"
#include "ui/Layout.h"
#include "ui/Services.h"

// Documenti() copies this text into its table as the warning for a failed write.
const QString TfrmNumerazioneDoc::kNonSalvato = QString::fromUtf8(
    "Attenzione: non è stato possibile salvare il numero iniziale nel file delle impostazioni "
    "Zizezevo_Vivirerizid.ini.\n\r\n\rAccertarsi di possedere i privilegi di scrittura nella cartella di "
    "installazione del programma.");

namespace Numerazione {
const Serie *FileSerie::PerTag(const QString &tag) const {
  // The tag is trimmed for each comparison, and the table's tags are compared as written, letter
  // case included. The first matching row wins.
  for (const Serie &one : serie)
    if (Trim(tag) == QLatin1String(one.tag)) return &one;
  return nullptr;
}

const FileSerie &Documenti() {
  // A function-local static, built on the first call and shared by every caller.
  static const FileSerie documenti{
      kFile,
      {
          {"lavoro", "Numerazione Schede Lavoro", " Impostazione inizio numerazione Schede di Lavoro"},
          {"preventivi", "Numerazione Preventivi", " Impostazione inizio numerazione preventivi"},
          {"preventivi_pneumatici", "Numerazione Preventivi Pneumatici",
           " Impostazione inizio numerazione preventivi pneumatici"},
          {"ddt", "Numerazione Documenti di Trasporto", " Impostazione inizio numerazione DDT"},
      },
      TfrmNumerazioneDoc::kNonSalvato};
  return documenti;
}

std::optional<qlonglong> InizioValido(const QString &text) {
  const QString cifre = Trim(text);
  // The 18-digit limit keeps toLongLong within qlonglong, since 999999999999999999 is below 2^63 −
  // 1. "0" and "000" pass the digit test and are refused by the next check. " 007 " gives 7.
  if (cifre.isEmpty() || cifre.size() > 18 || !SoloCifre(cifre)) return std::nullopt;
  const qlonglong inizio = cifre.toLongLong();
  if (inizio < 1) return std::nullopt;
  return inizio;
}

Proposta ProssimoNumero(const QString &tag, TArchivio &archivio) { return ProssimoNumero(Documenti(), tag, archivio); }

Proposta ProssimoNumero(const FileSerie &file, const QString &tag, TArchivio &archivio) {
  const Serie *serie = file.PerTag(tag);
  Q_ASSERT(serie);
  const IniFile ini(ProgramFolder::file(file.file));
  const std::optional<QString> letto = ini.TryReadString(QString::fromUtf8(serie->sezione), kChiave, {});
  // A section or key that cannot be read gives the default Proposta, whose outcome is
  // ErroreArchivio and whose start is empty.
  if (!letto) return {};
  // The outcome starts as InizioNonValido, so the early return for an invalid start already
  // carries the text that was read.
  Proposta proposta{Proposta::InizioNonValido, Trim(*letto).isEmpty() ? QStringLiteral("1") : *letto};
  const std::optional<qlonglong> inizio = InizioValido(proposta.inizio);
  if (!inizio) return proposta;
  if (!archivio.ApriArchivio()) return {Proposta::ErroreArchivio, proposta.inizio};
  const int count = archivio.NumeroSchede();
  // The archive is closed before the count is checked, so a failed count does not leave it open.
  archivio.ChiudiArchivio();
  if (count < 0) return {Proposta::ErroreArchivio, proposta.inizio};
  // For example, start "100" with 5 stored records proposes 105.
  return {Proposta::Pronta, proposta.inizio, *inizio + count};
}

bool Pronta(const Proposta &proposta, QLabel *lblInizio, const QString &inizioNonValido) {
  // An empty start, as when the file could not be read, leaves the label as it is.
  if (!proposta.inizio.isEmpty()) lblInizio->setText(proposta.inizio);
  if (proposta.esito == Proposta::InizioNonValido) {
    // A start read as " -5 " fills "%1" with "-5".
    msg::warning(inizioNonValido.contains(QStringLiteral("%1")) ? inizioNonValido.arg(Trim(proposta.inizio))
                                                                 : inizioNonValido);
    return false;
  }
  if (proposta.esito == Proposta::ErroreArchivio) {
    msg::error(ArchiveFailureMessage);
    return false;
  }
  return true;
}
}  // namespace Numerazione

TfrmNumerazioneDoc::TfrmNumerazioneDoc(QWidget *owner)
    : TfrmNumerazioneDoc(owner, Numerazione::Documenti(), " Impostazione inizio numerazione") {}

TfrmNumerazioneDoc::TfrmNumerazioneDoc(QWidget *owner, const Numerazione::FileSerie &file, const QString &caption)
    : Form(owner), file_(file) {
  setCaption(caption);
  setClientSize(420, 307);
  setPlacement(Placement::OwnerCentre);
  hideTitleButtons();

  // Holds the caller tag: Apri sets it before showing, and FormShow and btnApplicaClick read it.
  lblMemory = stateLabel(this, "lblMemory");
  grpNumerazione = place(new QGroupBox(" Inizia numerazione da: ", this), "grpNumerazione", {24, 40, 372, 150});
  grpNumerazione->setFont(designFont("Verdana", 12, true));
  txtInizio = place(new Edit(grpNumerazione), "txtInizio", {96, 58, 180, 40});
  txtInizio->setFont(designFont("Verdana", 20, true));
  txtInizio->setAlignment(Qt::AlignCenter);
  txtInizio->setText("1");
  btnAnnulla = place(new Button("Annulla", this), "btnAnnulla", {24, 240, 170, 40});
  btnApplica = place(new Button("Applica e chiudi", this), "btnApplica", {226, 240, 170, 40});
  for (Button *button : {btnAnnulla, btnApplica}) button->setFont(designFont("Verdana", 11));

  // Only typing is limited and filtered; a stored or pasted value is normalised on exit.
  configureFields({{.field = txtInizio,
                    .capacity = 5,
                    .filter = KeyFilter::Cifre,
                    .successor = btnApplica,
                    .fixUp = [](const QString &text) {
                      // A start no series would take is never left in the field as if it were one.
                      const QString intero = FixInteroOnExit(text, QStringLiteral("1"));
                      // A result InizioValido refuses, such as "0", becomes "1".
                      return Numerazione::InizioValido(intero) ? intero : QStringLiteral("1");
                    }}});

  connect(btnApplica, &QAbstractButton::clicked, this, &TfrmNumerazioneDoc::btnApplicaClick);
  connect(btnAnnulla, &QAbstractButton::clicked, this, &TfrmNumerazioneDoc::btnAnnullaClick);
}

void TfrmNumerazioneDoc::Apri(QWidget *owner, const QString &tag) {
  TfrmNumerazioneDoc dialog(owner);
  dialog.lblMemory->setText(tag);
  // The caption is looked up in the document series only. A tag that is not found keeps the
  // constructor's caption.
  if (const Numerazione::Serie *serie = Numerazione::PerTag(tag))
    dialog.setCaption(QString::fromUtf8(serie->caption));
  // The dialog lives on the stack, so it is freed when showModal returns.
  showModal(dialog);
}

void TfrmNumerazioneDoc::FormShow() {
  // For a tag missing from file_'s table nothing is read, and the field keeps "1".
  if (const Numerazione::Serie *serie = file_.PerTag(lblMemory->text())) {
    const IniFile ini(ProgramFolder::file(file_.file));
    txtInizio->setText(ini.ReadString(QString::fromUtf8(serie->sezione), Numerazione::kChiave, QString()));
  }
  if (Trim(txtInizio->text()).isEmpty()) txtInizio->setText("1");
  txtInizio->setFocus();
}

// A settings file that cannot be written is reported and the dialog stays open.
void TfrmNumerazioneDoc::btnApplicaClick() {
  // Commits the field being edited, so the text read below includes the edit in progress.
  commitFocusedField();
  // For an unknown tag nothing is written and the dialog simply closes.
  if (const Numerazione::Serie *serie = file_.PerTag(lblMemory->text())) {
    IniFile ini(ProgramFolder::file(file_.file));
    if (!ini.WriteString(QString::fromUtf8(serie->sezione), Numerazione::kChiave, Trim(txtInizio->text())))
      return msg::warning(file_.nonSalvato);
  }
  close();
}
