/*
 * Builds the work-sheet menu, which has two boxes side by side, each with a four-digit year field
 * and an Apri button: one opens the work-sheet editor on that year's archive, the other opens the
 * summary menu for that year. Each button hands its year field and a destination tag to apriAnno,
 * together with a callback that writes the archive path, the year and the caption into the target
 * form. The constructor's destination table maps the tags "lavoro" and "rieplavoro" to forms taken
 * from formeLavoro(). Both year fields are reset to the current year whenever the menu is shown.
 */
#include "worksheets/TfrmMenuLavoro.h"

#include "common/Clock.h"
#include "common/ProgramFolder.h"
#include "common/SchedaLavoroRecord.h"
#include "common/Text.h"
#include "ui/FieldTable.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"
#include "worksheets/FormeLavoro.h"
#include "worksheets/GuidaLavoro.h"
#include "worksheets/TfrmLavoro.h"
#include "worksheets/TfrmRiepLavoro.h"

namespace {
// These are passed as functions rather than form pointers, so formeLavoro() is looked up each time
// they are called, not when the destination table is built.
Form *lavoro() { return formeLavoro().frmLavoro.form(); }
Form *riepilogo() { return formeLavoro().frmMenuRiepLavoro.form(); }
}  // namespace

TfrmMenuLavoro::TfrmMenuLavoro(QWidget *owner) : SubMenu(owner) {
  setCaption(" Velmora - Emissione Schede di Lavoro");
  setClientSize(900, 460, false);
  setPlacement(Placement::Maximised);
  setGradient(QColor(0xFF427AA8), Qt::white);

  const QFont testo = designFont("Verdana", 11);
  const QFont titolo = designFont("Verdana", 12, true);
  QFont anno = designFont("Verdana", 22);
  anno.setBold(true);
  lblInformazioni = placeLabel(this, "lblInformazioni",
                               QString::fromUtf8("In questo ambiente è possibile emettere Schede di Lavoro da "
                                                 "utilizzarsi dall'accettazione dei veicoli in officina alla loro "
                                                 "riconsegna ai clienti."),
                               {40, 30, 820, 50}, testo, Qt::white);
  lblInformazioni->setWordWrap(true);

  // Places one box: the heading at y 110, then the "Anno:" label, the year field at x+80 and the
  // button at x+230 on the row at y 150. For example, the second box at x 480 puts the field at
  // 560 and the button at 710. The field takes at most four digits and passes on to its button.
  const auto box = [&](int x, const char *heading, const char *headingName, const char *yearTitle, const char *edit,
                       const char *button, QLabel *&headingLabel, QLabel *&titleLabel, Edit *&field,
                       Button *&open) {
    headingLabel = placeLabel(this, headingName, QString::fromUtf8(heading), {x, 110, 380, 24}, titolo, Qt::white);
    titleLabel = placeLabel(this, yearTitle, "Anno:", {x, 150, 80, 48}, titolo, Qt::white);
    field = place(new Edit(this), edit, {x + 80, 150, 130, 48});
    field->setFont(anno);
    open = place(new Button("Apri", this), button, {x + 230, 150, 120, 48});
    open->setFont(titolo);
    configureFields({{.field = field, .capacity = 4, .filter = KeyFilter::Cifre, .successor = open}});
  };
  box(40, "Archivio Schede di Lavoro:", "intAnnoLavoro", "titAnnoLavoro", "txtAnnoLavoro", "btnApriLavoro",
      intAnnoLavoro, titAnnoLavoro, txtAnnoLavoro, btnApriLavoro);
  box(480, "Riepilogo Schede di Lavoro emesse:", "intAnnoRiepLavoro", "titAnnoRiepLavoro", "txtAnnoRiepLavoro",
      "btnApriRiepLavoro", intAnnoRiepLavoro, titAnnoRiepLavoro, txtAnnoRiepLavoro, btnApriRiepLavoro);

  // The help and exit emblems share one 44-pixel square. The exit button at x 816 ends at 860,
  // matching the right edge of the information label (40 + 820).
  const QSize corner(44, 44);
  imgGuida = place(new PictureButton(this, Pictures::emblem("?", Pictures::kBlue, corner)), "imgGuida",
                   QRect(QPoint(40, 380), corner));
  imgEsci = place(new PictureButton(this, Pictures::emblem(QString::fromUtf8("✕"), QColor("crimson"), corner)),
                  "imgEsci", QRect(QPoint(816, 380), corner));

  // "lavoro" leads to the editor. "rieplavoro" leads to the summary menu and also carries a hook
  // that copies the trimmed summary year into that menu's txtAnno.
  setDestinazioni({{"lavoro", lavoro},
                   {"rieplavoro", riepilogo,
                    [this] { formeLavoro().frmMenuRiepLavoro->txtAnno->setText(Trim(txtAnnoRiepLavoro->text())); }}});
  connect(btnApriLavoro, &QAbstractButton::clicked, this, &TfrmMenuLavoro::btnApriLavoroClick);
  connect(btnApriRiepLavoro, &QAbstractButton::clicked, this, &TfrmMenuLavoro::btnApriRiepLavoroClick);
  connect(imgGuida, &QAbstractButton::clicked, this, [this] { GuidaLavoro::Apri(this); });
  connect(imgEsci, &QAbstractButton::clicked, this, &QWidget::close);
}

// Runs the base FormShow first. Then both years are set from Clock::today(), formatted as four
// digits, and the focus goes to the archive year.
void TfrmMenuLavoro::FormShow() {
  SubMenu::FormShow();
  const QString year = Clock::today().toString(QStringLiteral("yyyy"));
  txtAnnoLavoro->setText(year);
  txtAnnoRiepLavoro->setText(year);
  txtAnnoLavoro->setFocus();
}

// For year "2027", the editor gets the ArchivioAnno path for that year with EstensioneLavoro, the
// label "2027" and the caption " Velmora - Archivio Schede di Lavoro anno 2027".
void TfrmMenuLavoro::btnApriLavoroClick() {
  apriAnno(txtAnnoLavoro, "lavoro", [](const QString &year) {
    TfrmLavoro *editor = formeLavoro().frmLavoro;
    editor->lblFile->setText(ArchivioAnno(year, EstensioneLavoro));
    editor->lblAnno->setText(year);
    editor->setCaption(" Velmora - Archivio Schede di Lavoro anno " + year);
  });
}

// The summary menu gets the same archive path, and the year in txtAnno and in both interval-year
// labels. This makes the interval start and end in the chosen year.
void TfrmMenuLavoro::btnApriRiepLavoroClick() {
  apriAnno(txtAnnoRiepLavoro, "rieplavoro", [](const QString &year) {
    TfrmMenuRiepLavoro *menu = formeLavoro().frmMenuRiepLavoro;
    menu->lblFile->setText(ArchivioAnno(year, EstensioneLavoro));
    menu->setCaption(" Velmora - Riepilogo Schede di Lavoro anno " + year);
    menu->txtAnno->setText(year);
    menu->lblAnnoInizio->setText(year);
    menu->lblAnnoFine->setText(year);
  });
}
