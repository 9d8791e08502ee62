#pragma once
// The numbering start of a document series: the number from which the work sheets, the
// sales quotes, the tyre quotes or the transport documents are numbered, kept as the key
// "Inizio" of the series' section of Zizezevo_Vivirerizid.ini. The caller's tag names the
// series; this dialog is the only writer of those keys, and the editors' New reads them.
// The invoices' numbering dialog is this one on its own settings file.
#include <QString>
#include <optional>
#include <vector>

#include "common/Archive.h"

#include "ui/Controls.h"
#include "ui/Edit.h"
#include "ui/Form.h"

class QGroupBox;
class QLabel;

namespace Numerazione {
inline const QString kFile = QStringLiteral("Zizezevo_Vivirerizid.ini");
inline const QString kChiave = QStringLiteral("Inizio");

struct Serie {
  const char *tag;      // the caller tag
  const char *sezione;  // its section of the settings file
  const char *caption;  // the dialog's caption for that caller
};

// A settings file of numbering series: its name, its series and what a failed write says.
struct FileSerie {
  QString file;
  std::vector<Serie> serie;
  QString nonSalvato;
  // The series of a caller tag (trimmed, letter case counts); null for any other tag.
  const Serie *PerTag(const QString &tag) const;
};

// The four document series of Zizezevo_Vivirerizid.ini.
const FileSerie &Documenti();
// The document series of a caller tag; null for any other tag.
inline const Serie *PerTag(const QString &tag) { return Documenti().PerTag(tag); }

// A numbering start as every series takes it: a whole number of at least 1 in digits
// only, blanks around it allowed ("7", " 007 "); nothing for anything else ("-5", "0",
// "+3", "2,5", "abc", more than 18 digits).
std::optional<qlonglong> InizioValido(const QString &text);

// The number an editor's New proposes for its series: the start kept in the settings
// file (blank: "1") plus the records stored in the series' archive. A start that is not
// valid gives InizioNonValido before the archive is opened; a settings file or an archive
// that cannot be read gives ErroreArchivio. Reads only: the editor clears nothing before
// it has a number.
struct Proposta {
  enum Esito { Pronta, InizioNonValido, ErroreArchivio };
  Esito esito = ErroreArchivio;
  QString inizio;         // the start as read, "1" for a blank one
  qlonglong numero = 0;   // Pronta: start + stored records
};
Proposta ProssimoNumero(const QString &tag, TArchivio &archivio);
// The same for a series of another settings file.
Proposta ProssimoNumero(const FileSerie &file, const QString &tag, TArchivio &archivio);
// What every New does with its proposal: the start as read into `lblInizio`, then true
// when the number is ready; otherwise the series' warning (its "%1", if it has one, the
// start as read) or the archive message, and false: the editor clears nothing.
bool Pronta(const Proposta &proposta, QLabel *lblInizio, const QString &inizioNonValido);
}  // namespace Numerazione

class TfrmNumerazioneDoc : public Form {
  Q_OBJECT
public:
  explicit TfrmNumerazioneDoc(QWidget *owner = nullptr);

  // What an editor's numbering command does: the dialog for its tag, with its caption,
  // shown modally and freed.
  static void Apri(QWidget *owner, const QString &tag);

  QLabel *lblMemory;
  QGroupBox *grpNumerazione;
  // Leaving it turns a start that InizioValido refuses into "1": such a start never stays
  // in the field.
  Edit *txtInizio;
  Button *btnAnnulla, *btnApplica;

  // Writes the trimmed start into the tag's series (Annulla writes nothing). A failed write
  // shows the file's nonSalvato warning and the dialog stays open.
  void btnApplicaClick();
  void btnAnnullaClick() { close(); }

  static const QString kNonSalvato;

protected:
  // The dialog of another settings file's series, with its own caption.
  TfrmNumerazioneDoc(QWidget *owner, const Numerazione::FileSerie &file, const QString &caption);
  void FormShow() override;

private:
  const Numerazione::FileSerie &file_;
};
