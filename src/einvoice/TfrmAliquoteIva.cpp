#include "einvoice/TfrmAliquoteIva.h"

#include <QLabel>

#include "common/IniFile.h"
#include "common/Numbers.h"
#include "common/Prezzi.h"
#include "common/ProgramFolder.h"
#include "common/Text.h"
#include "ui/FieldTable.h"
#include "ui/Layout.h"
#include "ui/Services.h"

const QString TfrmAliquoteIva::kNonSalvato = QString::fromUtf8(
    "Attenzione: il sistema non permette di salvare le impostazioni.\n\r\n\rAccertarsi di possedere i privilegi "
    "di scrittura nella cartella di installazione del programma.");

const QString TfrmAliquoteIva::kAliquotaZero = QString::fromUtf8(
    "Attenzione: l'aliquota IVA n. %1 è uguale a zero.\n\r\n\rPer i beni e i servizi esenti non occorre indicare "
    "alcuna aliquota: nelle linee dei documenti si lascia vuoto il campo dell'aliquota e si seleziona la natura "
    "dell'esenzione.");

const QString TfrmAliquoteIva::kNonValida = QString::fromUtf8(
    "Attenzione: l'aliquota IVA n. %1 (\"%2\") non è un numero da 0 a 100 con al massimo due decimali.\n\r\n\r"
    "Correggerla prima di salvare le impostazioni (es. 22,00).");

namespace {
const QString kSezione = QString::fromLatin1(kSezioneAliquote);

QLabel *istruzione(QWidget *parent, const char *name, const char *text, int y, const QColor &colour = Qt::black) {
  QLabel *label = placeLabel(parent, name, QString::fromUtf8(text), {24, y, 452, 36}, designFont("Verdana", 9), colour);
  label->setWordWrap(true);
  return label;
}
}  // namespace

TfrmAliquoteIva::TfrmAliquoteIva(QWidget *owner) : Form(owner) {
  setCaption(" Impostazione aliquote IVA");
  setClientSize(500, 420);
  setPlacement(Placement::OwnerCentre);
  hideTitleButtons();

  lblIstruzioni01 = istruzione(this, "lblIstruzioni01",
                               "Indica tre diverse aliquote IVA da utilizzare in fase di compilazione delle fatture "
                               "elettroniche.",
                               16);
  lblIstruzioni04 = istruzione(this, "lblIstruzioni04",
                               "Ciascuna aliquota deve essere espressa inserendo due decimali dopo la virgola "
                               "(es. 22,00).",
                               56, QColor(0xA5, 0x2A, 0x2A));
  // Rate n: "n." on its left, "%" on its right.
  const auto aliquota = [this](int n) {
    const QByteArray numero = "0" + QByteArray::number(n);
    const int y = 48 + n * 56;
    placeLabel(this, ("lblNumero" + numero).constData(), QString("%1.").arg(n), {130, y + 8, 30, 30},
               designFont("Verdana", 16, true));
    Edit *campo = place(new Edit(this), ("txtIva" + numero).constData(), {170, y, 140, 44});
    campo->setFont(designFont("Verdana", 20, true));
    campo->setAlignment(Qt::AlignCenter);
    placeLabel(this, ("lblPercento" + numero).constData(), "%", {320, y + 8, 30, 30}, designFont("Verdana", 16, true));
    return campo;
  };
  txtIva01 = aliquota(1);
  txtIva02 = aliquota(2);
  txtIva03 = aliquota(3);
  lblIstruzioni02 = istruzione(this, "lblIstruzioni02",
                               "Non è necessario indicare nessun valore per i beni o servizi esenti da IVA.", 276);
  lblIstruzioni03 = istruzione(this, "lblIstruzioni03",
                               "Premi Applica e chiudi per confermare le impostazioni o Annulla per uscire senza "
                               "salvare.",
                               312);
  btnAnnulla = place(new Button("Annulla", this), "btnAnnulla", {24, 362, 200, 40});
  btnApplica = place(new Button("Applica e chiudi", this), "btnApplica", {276, 362, 200, 40});
  for (Button *button : {btnAnnulla, btnApplica}) button->setFont(designFont("Verdana", 11));

  // Typing is limited to five digits and commas; Enter goes round the three fields; on
  // leaving, two decimals ("4" -> "4,00"), not a number "0,00", and blank the field's
  // default rate, so that a blank is never taken for a typed zero.
  const auto dueDecimali = [](int n) {
    return FixUpImporto(2, QString::fromLatin1(kAliquoteDefault[n]), QStringLiteral("0,00"));
  };
  configureFieldRules({
      {.field = txtIva01, .capacity = 5, .filter = KeyFilter::Importi, .successor = txtIva02, .fixUp = dueDecimali(0)},
      {.field = txtIva02, .capacity = 5, .filter = KeyFilter::Importi, .successor = txtIva03, .fixUp = dueDecimali(1)},
      {.field = txtIva03, .capacity = 5, .filter = KeyFilter::Importi, .successor = txtIva01, .fixUp = dueDecimali(2)},
  });

  connect(btnApplica, &QAbstractButton::clicked, this, &TfrmAliquoteIva::btnApplicaClick);
  connect(btnAnnulla, &QAbstractButton::clicked, this, &TfrmAliquoteIva::btnAnnullaClick);
}

// The rates as stored, in one read: a blank or "0,00" key shows its default, anything else
// is shown exactly as read, a text that is not a rate too (the editors leave those out;
// here the user sees them to correct them).
void TfrmAliquoteIva::FormShow() {
  const IniFile ini(ProgramFolder::file(QString::fromLatin1(kFileAliquote)));
  for (int n = 0; n < 3; ++n) {
    const QString letta = ini.ReadString(kSezione, ChiaveAliquota(n), {});
    const QString inUso = AliquotaInUso(n, letta);
    campi()[std::size_t(n)]->setText(inUso == Trim(letta) ? letta : inUso);
  }
  txtIva01->setFocus();
}

void TfrmAliquoteIva::btnApplicaClick() {
  commitFocusedField();
  // A stored "0,00" reads as the key's default, so a rate of zero is never stored: exempt
  // goods take a nature in their line instead.
  for (int n = 0; n < 3; ++n)
    if (ParseNumber(campi()[std::size_t(n)]->text()) == 0) return msg::warning(kAliquotaZero.arg(n + 1));

  // Two rates that readers would take as one (compared as numbers: "22" is "22,00") would
  // leave the editors' rate lists a rate short: the three defaults instead.
  QStringList inUso;
  for (int n = 0; n < 3; ++n) inUso << AliquotaInUso(n, campi()[std::size_t(n)]->text());
  if (AliquoteOfferte(inUso).size() < inUso.size())
    for (int n = 0; n < 3; ++n) campi()[std::size_t(n)]->setText(QString::fromLatin1(kAliquoteDefault[n]));

  // Only rates are stored: a text that is not one (left as stored, however long) is
  // named, and nothing is written.
  for (int n = 0; n < 3; ++n) {
    const QString aliquota = Trim(campi()[std::size_t(n)]->text());
    if (!AliquotaValida(AliquotaInUso(n, aliquota))) {
      const QString mostrata = aliquota.size() > 20 ? PrimiCaratteri(aliquota, 20) + QStringLiteral("...") : aliquota;
      return msg::warning(kNonValida.arg(n + 1).arg(mostrata));
    }
  }
  std::vector<std::pair<QString, QString>> valori;
  for (int n = 0; n < 3; ++n) valori.emplace_back(ChiaveAliquota(n), Trim(campi()[std::size_t(n)]->text()));
  IniFile ini(ProgramFolder::file(QString::fromLatin1(kFileAliquote)));
  if (!ini.WriteStrings(kSezione, valori)) return msg::warning(kNonSalvato);
  close();
}
