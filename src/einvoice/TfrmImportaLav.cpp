/*
 * Builds the work-sheet import: a ListDialog with no archive named at construction, plus a year
 * panel laid over the dialog's start panel. FormShow shows only the year panel, filled with the
 * current year. btnApriClick validates the year and names that year's archive file through
 * ArchivioAnno and setArchivio. It then swaps the year panel for the start panel, where the search
 * runs. A double-click on a listed sheet under the caller tag "fatturexml" hands the record to
 * ImportaSchedaLavoro. That function writes four columns of the editor's first RigheLavoro lines
 * and marks those lines' results as stale.
 */
#include "einvoice/TfrmImportaLav.h"

#include "common/Clock.h"
#include "common/ProgramFolder.h"
#include "common/Text.h"
#include "dialogs/SubMenu.h"
#include "einvoice/FormeFatture.h"
#include "einvoice/TfrmFattureXML.h"
#include "ui/FieldTable.h"
#include "ui/Layout.h"
#include "ui/Services.h"
#include "worksheets/ListeLavoro.h"
#include "worksheets/RigaLavoro.h"

namespace {
using L = SchedaLavoroFields;

ListDialogConfig Configurazione() {
  // The archive is the year's, named by "Apri"; until then none.
  const ArchiveType archive = ArchiveType::Of<TSchedaLavoro>(QString());
  // Caption, archive, row layout, the work sheets' filters with the customer caption, then the
  // list texts and the loader.
  return {" Importa dati da Scheda di Lavoro",
          archive,
          RigaLavoro(),
          FiltriLavoro("Cognome e nome Cliente:"),
          {},
          "Il presente elenco contiene ",
          "Riepilogo Schede di Lavoro emesse",
          LoaderByTag({{QStringLiteral("fatturexml"),
                        ForRecord<TSchedaLavoro>([](const TSchedaLavoro &scheda, int, const QString &) {
                          // This tag is all lower case, unlike the sales documents' "fattureXML";
                          // the caller's tag must match it exactly.
                          ImportaSchedaLavoro(scheda);
                        })}})};
}

// A word-wrapped Verdana 10 label, bold on request. The text is read as UTF-8 so accented captions
// keep their letters.
QLabel *Testo(QWidget *parent, const char *name, const char *text, const QRect &box, bool bold = false) {
  QLabel *label = placeLabel(parent, name, QString::fromUtf8(text), box, designFont("Verdana", 10, bold));
  label->setWordWrap(true);
  return label;
}

// A Verdana 12 button for the row at the foot of the year panel.
Button *Pulsante(QWidget *parent, const char *name, const char *caption, const QRect &box) {
  auto *button = place(new Button(QString::fromUtf8(caption), parent), name, box);
  button->setFont(designFont("Verdana", 12));
  return button;
}
}  // namespace

// Only quantity, description, unit price and discount are copied. The VAT rate and nature of these
// lines are left as they were.
void ImportaSchedaLavoro(const TSchedaLavoro &scheda) {
  TfrmFattureXML &editor = *formeFatture().frmFattureXML;
  using Linea = TfrmFattureXML::Linea;
  // Member pointers pair each line-01 field with its editor column, so one loop serves all four
  // columns. L::Riga(primo, n) steps from the line-01 field to line n; for example, Prezzo01 with
  // n = 3 reads the third line's price.
  const std::pair<L::Campo, Edit *Linea::*> colonne[] = {{L::Quant01, &Linea::txtQuant},
                                                         {L::Descrizione01, &Linea::txtDescBene},
                                                         {L::Prezzo01, &Linea::txtPrezzoUni},
                                                         {L::PercSconto01, &Linea::txtPercSconto}};
  // Each value as stored, trimmed (LeggiCampo trims), with no conversion.
  for (const auto &[primo, controllo] : colonne)
    for (int n = 1; n <= RigheLavoro; ++n) (editor.linea(n).*controllo)->setText(scheda.LeggiCampo(L::Riga(primo, n)));
  // The lines' amounts and the totals were computed for the old quantities and prices.
  for (int n = 1; n <= RigheLavoro; ++n)
    LineaNonCalcolata(editor.linea(n).controlli(), {editor.lblAllImponibile, editor.lblAllImposta, editor.lblTotFattura});
  // Any earlier XML check no longer covers the copied lines.
  editor.btnCreaXML->setEnabled(false);
}

TfrmImportaLav::TfrmImportaLav(QWidget *owner) : ListDialog(Configurazione(), owner) {
  // The year panel takes the start panel's geometry, so the two panels cover the same place when
  // one replaces the other.
  panAnno = place(new QFrame(this), "panAnno", panAvvio->geometry());
  auto *box = place(new QFrame(panAnno), "shpAnno", {16, 8, 801, 200});
  box->setStyleSheet("QFrame#shpAnno { background: white; }");
  lblTitolo = placeLabel(box, "lblTitolo", "Importa dati da archivio annuale Schede di Lavoro.", {20, 14, 760, 24},
                         designFont("Verdana", 12, true));
  txtAnno = place(new Edit(box), "txtAnno", {20, 52, 100, 32});
  txtAnno->setFont(designFont("Verdana", 14, true));
  txtAnno->setAlignment(Qt::AlignCenter);
  lblIndicare = Testo(box, "lblIndicare", "Indicare l'anno solare e premere Apri.", {136, 58, 640, 20}, true);
  lblNota01 = Testo(box, "lblNota01",
                    "Utilizzare questo ambiente per compilare il documento attingendo i dati da una Scheda di Lavoro.",
                    {20, 104, 760, 40});
  lblNota02 = Testo(box, "lblNota02", "N.B. Ciascun documento può importare i dati da una sola Scheda di Lavoro.",
                    {20, 148, 760, 20});
  btnClose = Pulsante(panAnno, "btnClose", "Chiudi", {16, 480, 140, 36});
  btnApri = Pulsante(panAnno, "btnApri", "Apri", {520, 480, 140, 36});
  btnNoCerca = Pulsante(panAnno, "btnNoCerca", "Cerca", {677, 480, 140, 36});
  // Shown disabled: from the year panel, only Apri or Chiudi lead anywhere.
  btnNoCerca->setEnabled(false);
  // At most four characters, digits only; focus then passes to Apri.
  configureFieldRules({{.field = txtAnno, .capacity = 4, .filter = KeyFilter::Cifre, .successor = btnApri}});
  // A state label holding the archive path that setArchivio receives.
  lblFile = stateLabel(this, "lblFile");

  connect(btnApri, &QAbstractButton::clicked, this, &TfrmImportaLav::btnApriClick);
  connect(btnClose, &QAbstractButton::clicked, this, &QWidget::close);
}

// The year step comes first, with the current year.
void TfrmImportaLav::FormShow() {
  // The base setup runs first; its panels are then hidden in favour of the year step.
  ListDialog::FormShow();
  panAvvio->hide();
  panContainer->hide();
  panAnno->show();
  txtAnno->setText(QString::number(Clock::today().year()));
  txtAnno->setFocus();
}

// Exactly four digits, or the warning and the year step again. The archive is only named
// here: whether it exists is the search's business.
void TfrmImportaLav::btnApriClick() {
  // Commits the field being edited, so text() reads what was typed.
  commitFocusedField();
  if (!AnnoValido(txtAnno->text())) {
    msg::warning(SubMenu::kAnnoNonValido);
    txtAnno->setFocus();
    return;
  }
  // The path comes from the trimmed year and the work-sheet extension, so each year has its own
  // archive file.
  lblFile->setText(ArchivioAnno(Trim(txtAnno->text()), QString::fromLatin1(EstensioneLavoro)));
  setArchivio(lblFile->text());
  panAvvio->show();
  panContainer->hide();
  panAnno->hide();
  // The search starts at the sheet-number filter.
  filterField("txtNumScheda")->setFocus();
}
