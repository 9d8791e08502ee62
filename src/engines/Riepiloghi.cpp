/*
 * Drives a summary over a period through two forms that share state through labels. MenuRiepilogo
 * builds the year field and two date groups with one lambda, and copies the year into both group
 * labels as it is typed. Its Visualizza click runs the checks in order, writes the composed dates
 * into the state labels lblDataInizio and lblDataFine, then hands the parsed interval to the
 * derived leggi and apriElenco. ElencoRiepilogo::mostra reads those same labels back through
 * Testi::menu, so the list shows the interval of the last click that passed. Closing the list
 * hides the filter form's waiting notice; closing the filter form goes back to the main menu.
 */
#include "engines/Riepiloghi.h"

#include "common/Dates.h"
#include "common/ProgramFolder.h"
#include "common/Text.h"
#include "dialogs/InfoDialogs.h"
#include "lists/ListPrintout.h"
#include "ui/FieldTable.h"
#include "ui/Layout.h"
#include "ui/MenuPrincipale.h"
#include "ui/Pictures.h"
#include "ui/Services.h"

const QString MenuRiepilogo::kArchivioNonAccessibile =
    QStringLiteral("Attenzione: il file di archivio non risulta accessibile.");

namespace {
// It begins with line breaks so that it stands after the sentence naming the wrong date, and both
// messages about a date that does not exist end with it.
const QString kDataValida =
    QString::fromUtf8("\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare una data valida.");

// Every item has two digits, from "01" to "31", and every month gets all 31 days. A date such as
// the 31st of the fourth month passes the lists and is caught only by ParseDate in
// btnVisualizzaClick.
QStringList Giorni() {
  QStringList giorni;
  for (int n = 1; n <= 31; ++n) giorni << QString::number(n).rightJustified(2, '0');
  return giorni;
}

// A month field keeps a month's name in any letter case; anything else is emptied.
QString SoloMesi(const QString &text) { return NumeroMese(text).isEmpty() ? QString() : text; }

// "dd/mm/yyyy" from the day, the month's name and the year as the fields show them.
QString ComponiData(const ComboEdit *giorno, const ComboEdit *mese, const QLabel *anno) {
  // The year is taken from the group's label, not from txtAnno, so that label must be current;
  // mostraAnno keeps it so on key release and on exit. The month's name becomes its number through
  // NumeroMese, so ParseDate gets the text in the "dd/mm/yyyy" shape.
  return Trim(giorno->text()) + '/' + NumeroMese(mese->text()) + '/' + Trim(anno->text());
}
}  // namespace

// --- MenuRiepilogo ----------------------------------------------------------------------

MenuRiepilogo::MenuRiepilogo(const Impostazioni &impostazioni, QWidget *owner) : Form(owner) {
  setCaption(impostazioni.caption);
  setClientSize(900, 480, false);
  setPlacement(Placement::Maximised);

  titAnno = placeText(this, "titAnno", "Anno:", {40, 76, 80, 32}, 12, true);
  txtAnno = place(new Edit(this), "txtAnno", {120, 72, 100, 36});
  txtAnno->setFont(designFont("Verdana", 12, true));

  // The two ends of the interval: day, month and the year.
  const auto estremo = [this, &impostazioni](QGroupBox *&group, const char *name, const char *title, int x,
                                             ComboEdit *&giorno, const char *giornoName, ComboEdit *&mese,
                                             const char *meseName, QLabel *&anno, const char *annoName) {
    // Both ends use the same 400 by 98 box at the same height; only x changes, 40 for the start
    // and 460 for the end.
    group = place(new QGroupBox(QString::fromUtf8(title), this), name, {x, 264, 400, 98});
    group->setFont(designFont("Verdana", 10, true));
    const int y = impostazioni.giornoEMese ? 52 : 42;  // under their captions, or in the middle of the frame
    giorno = place(new ComboEdit(group), giornoName, {12, y, 70, 32});
    giorno->setItems(Giorni());
    mese = place(new ComboEdit(group), meseName, {92, y, 180, 32});
    mese->setItems(Mesi());
    // "ANNO" stays only until the form is shown, because FormShow calls mostraAnno and that
    // replaces it with the year field's trimmed text.
    anno = placeText(group, annoName, "ANNO", {284, y + 4, 100, 24}, 12, true);
    for (ComboEdit *combo : {giorno, mese}) {
      combo->setFont(designFont("Verdana", 12, true));
      if (!impostazioni.giornoEMese) continue;
      // The caption above the list: "lblGiornoInizio" for txtGiornoInizio.
      const QByteArray caption = "lbl" + combo->objectName().toLatin1().mid(3);
      placeLabel(group, caption.constData(), combo == giorno ? QStringLiteral("Giorno:") : QStringLiteral("Mese:"),
                 {combo->x(), 30, combo->width(), 18}, designFont("Verdana", 10));
    }
  };
  estremo(grpInizio, "grpInizio", " Data inizio intervallo: ", 40, txtGiornoInizio, "txtGiornoInizio",
          txtMeseInizio, "txtMeseInizio", lblAnnoInizio, "lblAnnoInizio");
  estremo(grpFine, "grpFine", " Data fine intervallo: ", 460, txtGiornoFine, "txtGiornoFine", txtMeseFine,
          "txtMeseFine", lblAnnoFine, "lblAnnoFine");

  lblAttendere = placeLabel(this, "lblAttendere", "Caricamento riepilogo in corso. Attendere...", {40, 372, 820, 24},
                            designFont("Verdana", 12, true), QColor(0xFF008B8B));
  // It is hidden at the start and shown only by a mouse press on Visualizza. fermati hides it when
  // a check stops the summary, and the list's FormClose hides it otherwise.
  lblAttendere->hide();
  btnVisualizza = place(new Button("Visualizza riepilogo", this), "btnVisualizza", {40, 410, 240, 40});
  btnEsci = place(new Button("Esci", this), "btnEsci", {740, 410, 120, 40});
  for (Button *button : {btnVisualizza, btnEsci}) button->setFont(designFont("Verdana", 12, true));
  // These two labels only hold state: the dates built by the last Visualizza click, which the list
  // later reads for its interval line.
  lblDataInizio = stateLabel(this, "lblDataInizio");
  lblDataFine = stateLabel(this, "lblDataFine");

  // Days and months are chosen from their lists: typing is refused, a pasted text that
  // is not in the list is emptied on leaving.
  const KeyFilter Lista = KeyFilter::SelezioneLista;
  // Enter moves from the start's day to its month, then to the end's day and month, and finally to
  // Visualizza.
  configureFields({
      {.field = txtGiornoInizio->edit(), .capacity = 2, .filter = Lista, .successor = txtMeseInizio,
       .fixUp = FixUpSoloVoci(Giorni())},
      {.field = txtMeseInizio->edit(), .capacity = 9, .filter = Lista, .successor = txtGiornoFine, .fixUp = SoloMesi},
      {.field = txtGiornoFine->edit(), .capacity = 2, .filter = Lista, .successor = txtMeseFine,
       .fixUp = FixUpSoloVoci(Giorni())},
      {.field = txtMeseFine->edit(), .capacity = 9, .filter = Lista, .successor = btnVisualizza, .fixUp = SoloMesi},
  });
  // The year is copied on every key release, so both labels follow the field while the user types.
  // It is copied again on leaving the field, in case a change did not come from a key.
  txtAnno->onKeyUp = [this](KeyEvent &) { mostraAnno(); };
  txtAnno->onExit = [this] { mostraAnno(); };

  // Pressed with the mouse only: a click made with the keyboard shows no notice.
  connect(btnVisualizza, &Button::mouseDown, this, &MenuRiepilogo::btnVisualizzaMouseDown);
  // When the button is pressed with the mouse, mouseDown runs before clicked, so the waiting
  // notice is already painted while the checks run and the archive is read.
  connect(btnVisualizza, &QAbstractButton::clicked, this, &MenuRiepilogo::btnVisualizzaClick);
  // Closing this form calls FormClose, and that brings back the main menu.
  connect(btnEsci, &QAbstractButton::clicked, this, &QWidget::close);
}

// No check is made here. Any text, trimmed, goes into both labels; the year is checked only in
// btnVisualizzaClick.
void MenuRiepilogo::mostraAnno() {
  lblAnnoInizio->setText(Trim(txtAnno->text()));
  lblAnnoFine->setText(Trim(txtAnno->text()));
}

void MenuRiepilogo::FormShow() {
  // Both the text and the list selection are cleared, so a choice made the last time the form was
  // open does not come back.
  for (ComboEdit *combo : {txtGiornoInizio, txtMeseInizio, txtGiornoFine, txtMeseFine}) {
    combo->setText(QString());
    combo->setItemIndex(-1);
  }
  mostraAnno();
}

void MenuRiepilogo::FormClose() { TornaAlMenuPrincipale(); }

void MenuRiepilogo::btnVisualizzaMouseDown() {
  lblAttendere->show();
  lblAttendere->repaint();  // seen before the archive is read
}

// Every check that fails leaves through this method, so the waiting notice never stays on screen
// after a stop.
void MenuRiepilogo::fermati(QWidget *field) {
  lblAttendere->hide();
  if (field) field->setFocus();
}

void MenuRiepilogo::btnVisualizzaClick() {
  // The pending entry of the focused field is applied before the checks read the fields.
  commitFocusedField();
  // The dates are cleared first, so after a failed check they hold nothing from an earlier run.
  lblDataInizio->setText(QString());
  lblDataFine->setText(QString());

  // A year of four digits, then the four ends of the interval chosen from their lists.
  const auto scelto = [](const ComboEdit *combo) { return !Trim(combo->text()).isEmpty(); };
  // The checks run in the order of this table. Only the first one that fails is reported, and the
  // focus goes to its field.
  const struct {
    QWidget *field;
    bool ok;
    const char *warning;
  } obblighi[] = {
      {txtAnno, AnnoValido(txtAnno->text()), "Attenzione: indicare l'anno solare utilizzando quattro cifre."},
      {txtGiornoInizio, scelto(txtGiornoInizio),
       "Attenzione: indicare il giorno di inizio intervallo selezionandolo dall'elenco a cascata."},
      {txtMeseInizio, scelto(txtMeseInizio),
       "Attenzione: indicare il mese di inizio intervallo selezionandolo dall'elenco a cascata."},
      {txtGiornoFine, scelto(txtGiornoFine),
       "Attenzione: indicare il giorno di fine intervallo selezionandolo dall'elenco a cascata."},
      {txtMeseFine, scelto(txtMeseFine),
       "Attenzione: indicare il mese di fine intervallo selezionandolo dall'elenco a cascata."},
  };
  for (const auto &obbligo : obblighi) {
    if (obbligo.ok) continue;
    msg::warning(QString::fromUtf8(obbligo.warning));
    return fermati(obbligo.field);
  }

  // The start date is built and checked before the end date is built. If the start does not exist,
  // lblDataFine stays empty.
  lblDataInizio->setText(ComponiData(txtGiornoInizio, txtMeseInizio, lblAnnoInizio));
  const std::optional<QDate> inizio = ParseDate(lblDataInizio->text());
  if (!inizio) {
    msg::plain("Attenzione: la data " + Trim(lblDataInizio->text()) + " di inizio intervallo non esiste." +
               kDataValida);
    return fermati(txtGiornoInizio);
  }
  lblDataFine->setText(ComponiData(txtGiornoFine, txtMeseFine, lblAnnoFine));
  const std::optional<QDate> fine = ParseDate(lblDataFine->text());
  if (!fine) {
    msg::plain("Attenzione: la data " + Trim(lblDataFine->text()) + " di fine intervallo non esiste." + kDataValida);
    return fermati(txtGiornoFine);
  }
  // A start equal to the end passes; only an end strictly earlier than the start stops the
  // summary. No field takes the focus, because either end could be the wrong one.
  if (*inizio > *fine) {
    msg::plain("Attenzione: la data di fine intervallo (" + Trim(lblDataFine->text()) +
               QString::fromUtf8(") non può essere anteriore a quella di inizio intervallo (") +
               Trim(lblDataInizio->text()) +
               QString::fromUtf8(").\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare un intervallo "
                                 "di tempo valido."));
    return fermati(nullptr);
  }
  // The derived form reads its archive with its own filters over the parsed interval.
  const RiepilogoPeriodo riepilogo = leggi(*inizio, *fine);
  if (!riepilogo.ok) {  // no list rather than a list of part of the archive
    msg::plain(kArchivioNonAccessibile);
    return fermati(nullptr);
  }
  // According to the header, the derived form shows the list modally.
  apriElenco(riepilogo);
}

// --- ElencoRiepilogo --------------------------------------------------------------------

ElencoRiepilogo::ElencoRiepilogo(const Testi &testi, QWidget *owner) : Form(owner), testi_(testi) {
  setCaption(testi.caption);
  setClientSize(1000, 640, false);
  setPlacement(Placement::Maximised);
  lblCliente = placeText(this, "lblCliente", testi.filtro, {16, 12, 180, 24}, 10, true);
  // These placeholder texts, like the interval and the total, are replaced by mostra before the
  // list is shown.
  titTipologia = placeText(this, "titTipologia", "- - -", {200, 12, 780, 24}, 10, true);
  lblRigo01 = placeText(this, "lblRigo01", testi.istruzione, {16, 44, 960, 20});
  lblRigo02 = placeText(this, "lblRigo02",
                    "Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare di nuovo clic "
                    "su Trova.",
                    {16, 64, 960, 20});
  txtTrova = place(new Edit(this), "txtTrova", {16, 92, 600, 28});
  btnTrova = place(new Button("Trova", this), "btnTrova", {626, 92, 120, 28});
  lstRecords = place(new RowList(this), "lstRecords", {16, 130, 968, 400});
  infIntervallo = placeText(this, "infIntervallo", "Intervallo selezionato:", {16, 544, 180, 24});
  lblIntervallo = placeText(this, "lblIntervallo", "Dal gg/mm/aaaa al gg/mm/aaaa", {196, 544, 380, 24}, 10, true);
  infTotCosti = placeText(this, "infTotCosti", testi.totale, {580, 544, 180, 24});
  lblTotCosti = placeLabel(this, "lblTotCosti", "0,00", {760, 540, 224, 28}, designFont("Verdana", 12, true),
                           QColor(0x80, 0, 0));
  lblTotCosti->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  btnStampa = place(new Button("Stampa riepilogo", this), "btnStampa", {16, 590, 200, 36});
  btnEsci = place(new Button("Esci", this), "btnEsci", {226, 590, 120, 36});
  imgGuida = place(new PictureButton(this, Pictures::emblem("?", Pictures::kBlue, {48, 48})), "imgGuida",
                   {936, 584, 48, 48});
  lblConta = stateLabel(this, "lblConta");
  lblConta->setText("0");

  connect(btnTrova, &QAbstractButton::clicked, this, &ElencoRiepilogo::btnTrovaClick);
  connect(btnStampa, &QAbstractButton::clicked, this, &ElencoRiepilogo::btnStampaClick);
  connect(btnEsci, &QAbstractButton::clicked, this, &QWidget::close);
  connect(imgGuida, &QAbstractButton::clicked, this, &ElencoRiepilogo::imgGuidaClick);
}

void ElencoRiepilogo::mostra(const RiepilogoPeriodo &riepilogo, const QString &filtro, const QString &avviso) {
  // The interval line is built from the filter form's state labels, that is, the dates of its last
  // Visualizza click that passed the checks.
  const MenuRiepilogo &menu = *testi_.menu();
  lblConta->setText(QString::number(riepilogo.filtri));
  // A filter that is empty or only spaces shows the "- - -" placeholder.
  titTipologia->setText(Trim(filtro).isEmpty() ? QStringLiteral("- - -") : Trim(filtro));
  lstRecords->setRows(riepilogo.righe);
  lblIntervallo->setText("Dal   " + Trim(menu.lblDataInizio->text()) + "   al   " + Trim(menu.lblDataFine->text()));
  // When TestoTotaleRiepilogo gives no text, the label shows kTotaleNonScritto and
  // kTotaleFuoriIntervallo is added to the notice. A blank line separates it from a notice the
  // caller already gave.
  const std::optional<QString> totale = TestoTotaleRiepilogo(riepilogo.totale);
  lblTotCosti->setText(totale.value_or(kTotaleNonScritto));
  avviso_ = avviso;
  if (!totale) avviso_ += (avviso_.isEmpty() ? QString() : QStringLiteral("\r\n\r\n")) + kTotaleFuoriIntervallo;
}

void ElencoRiepilogo::FormShow() {
  txtTrova->setFocus();
  // The notice gathered by mostra is shown each time the list is shown, after the find field takes
  // the focus.
  if (!avviso_.isEmpty()) msg::warning(avviso_);
}

void ElencoRiepilogo::FormClose() {
  lstRecords->clear();
  // On a successful summary nothing else hides the filter form's waiting notice, so it is hidden
  // here.
  testi_.menu()->lblAttendere->hide();
}

// Every list of the same class shares the last find text through ultimaRicerca, so another click
// on Trova moves on to the next entry with that key.
void ElencoRiepilogo::btnTrovaClick() { lstRecords->trova(txtTrova->text(), *testi_.ultimaRicerca); }

void ElencoRiepilogo::imgGuidaClick() {
  TfrmGuida guida(this);
  guida.lblTitolo->setText(testi_.guidaTitolo);
  // The help text is built each time by calling the table's function.
  guida.txtGuida->setPlainText(testi_.guida());
  showModal(guida);
}

void ElencoRiepilogo::btnStampaClick() {
  // An empty list stops here with a warning, before the question is asked.
  if (lstRecords->count() == 0) {
    msg::warning(QStringLiteral("Operazione di stampa non applicabile: il riepilogo non contiene nessuna voce."));
    return;
  }
  if (!msg::confirm(QStringLiteral("Si vuole stampare il presente riepilogo?"))) return;
  // The rows are printed as they appear in the list, followed by the dashed line, the interval and
  // the total.
  QStringList righe = lstRecords->rowTexts();
  righe << QStringLiteral("- - - - - - - - - - - - - - - -")
        << "INTERVALLO SELEZIONATO:    " + Trim(lblIntervallo->text())
        << QString::fromUtf8(testi_.rigaTotale) + Trim(lblTotCosti->text());
  // With no footer in the table an empty text is passed; the header says the list printout then
  // uses its own footer.
  StampaLista(this, titoloStampa(), righe, testi_.piede ? QString::fromUtf8(testi_.piede) : QString());
}
