#include "worksheets/TfrmRiepLavoro.h"

#include "app/Forms.h"
#include "app/TfrmAvvio.h"
#include "common/Dates.h"
#include "common/ProgramFolder.h"
#include "common/SchedaLavoroRecord.h"
#include "common/Text.h"
#include "registries/CallerTags.h"
#include "registries/TfrmTrovaClienti.h"
#include "reports/ListPrintout.h"
#include "schedule/Scadenze.h"
#include "ui/FieldTable.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"
#include "ui/Services.h"
#include "worksheets/GuidaLavoro.h"

const QString TfrmMenuRiepLavoro::kArchivioNonAccessibile =
    QStringLiteral("Attenzione: il file di archivio non risulta accessibile.");

QString TfrmRiepLavoro::ultimaRicerca_;

namespace {
const QString kCaption = QStringLiteral(" Velmora - Riepilogo Schede di Lavoro");
const QString kDataValida =
    QString::fromUtf8("\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare una data valida.");

QStringList Giorni() {
  QStringList giorni;
  for (int n = 1; n <= 31; ++n) giorni << QString::number(n).rightJustified(2, '0');
  return giorni;
}

// A month field keeps a month's name in any letter case; anything else is emptied.
QString SoloMesi(const QString &text) { return Scadenze::NumeroMese(text).isEmpty() ? QString() : text; }

// "dd/mm/yyyy" from the day, the month's name and the year as the fields show them.
QString ComponiData(const ComboEdit *giorno, const ComboEdit *mese, const QLabel *anno) {
  return Trim(giorno->text()) + '/' + Scadenze::NumeroMese(mese->text()) + '/' + Trim(anno->text());
}

QLabel *Testo(QWidget *parent, const char *name, const char *text, const QRect &at, int size = 10,
              bool bold = false) {
  QLabel *label = placeLabel(parent, name, QString::fromUtf8(text), at, designFont("Verdana", size, bold));
  label->setWordWrap(true);
  return label;
}

PictureButton *Immagine(QWidget *parent, const char *name, const QString &symbol, const QRect &at) {
  return place(new PictureButton(parent, Pictures::emblem(symbol, Pictures::kBlue, at.size())), name, at);
}
}  // namespace

// --- TfrmMenuRiepLavoro -----------------------------------------------------------------

TfrmMenuRiepLavoro::TfrmMenuRiepLavoro(QWidget *owner) : Form(owner) {
  setCaption(kCaption);
  setClientSize(900, 480, false);
  setPlacement(Placement::Maximised);

  lblRigo01 = Testo(this, "lblRigo01",
                    "E' possibile visualizzare il riepilogo per intervallo di tempo delle Schede di Lavoro emesse per "
                    "ciascun cliente o automezzo.",
                    {40, 16, 820, 20});
  lblRigo02 = Testo(this, "lblRigo02", "Compilare i campi sottostanti e premere il pulsante Visualizza riepilogo.",
                    {40, 36, 820, 20});
  titAnno = Testo(this, "titAnno", "Anno:", {40, 76, 80, 32}, 12, true);
  txtAnno = place(new Edit(this), "txtAnno", {120, 72, 100, 36});
  lblCliente = Testo(this, "lblCliente", "Cognome e nome cliente:", {40, 122, 500, 18}, 10, true);
  txtCliente = place(new Edit(this), "txtCliente", {40, 142, 500, 32});
  impCodTariffa = Immagine(this, "impCodTariffa", QString::fromUtf8("⌕"), {548, 142, 32, 32});
  lblTarga = Testo(this, "lblTarga", "Targa automezzo:", {600, 122, 260, 18}, 10, true);
  txtTarga = place(new Edit(this), "txtTarga", {600, 142, 260, 32});
  lblRigo03 = Testo(this, "lblRigo03",
                    "Indicare l'anno solare di interesse, il cognome e nome del cliente e la targa del suo automezzo.",
                    {40, 184, 820, 20});
  lblRigo04 = Testo(this, "lblRigo04",
                    "Per ottenere il riepilogo di tutte le Schede di Lavoro, lasciare in bianco i campi di testo.",
                    {40, 204, 820, 20});
  lblRigo05 = Testo(this, "lblRigo05",
                    "Indicare l'intervallo di tempo relativo al periodo da riepilogare in base alla data di emissione "
                    "delle Schede di Lavoro.",
                    {40, 236, 820, 20});
  for (Edit *field : {txtAnno, txtCliente, txtTarga}) field->setFont(designFont("Verdana", 12, true));

  // The two ends of the interval: day, month and the year of the archive.
  const auto estremo = [this](QGroupBox *&group, const char *name, const char *title, int x, ComboEdit *&giorno,
                              const char *giornoName, ComboEdit *&mese, const char *meseName, QLabel *&anno,
                              const char *annoName) {
    group = place(new QGroupBox(QString::fromUtf8(title), this), name, {x, 264, 400, 76});
    group->setFont(designFont("Verdana", 10, true));
    giorno = place(new ComboEdit(group), giornoName, {12, 30, 70, 32});
    giorno->setItems(Giorni());
    mese = place(new ComboEdit(group), meseName, {92, 30, 180, 32});
    mese->setItems(Scadenze::Mesi());
    anno = Testo(group, annoName, "ANNO", {284, 34, 100, 24}, 12, true);
    for (ComboEdit *combo : {giorno, mese}) combo->setFont(designFont("Verdana", 12, true));
  };
  estremo(grpInizio, "grpInizio", " Data inizio intervallo: ", 40, txtGiornoInizio, "txtGiornoInizio",
          txtMeseInizio, "txtMeseInizio", lblAnnoInizio, "lblAnnoInizio");
  estremo(grpFine, "grpFine", " Data fine intervallo: ", 460, txtGiornoFine, "txtGiornoFine", txtMeseFine,
          "txtMeseFine", lblAnnoFine, "lblAnnoFine");

  lblAttendere = placeLabel(this, "lblAttendere", "Caricamento riepilogo in corso. Attendere...", {40, 352, 820, 24},
                            designFont("Verdana", 12, true), QColor(0xFF008B8B));
  lblAttendere->hide();
  btnVisualizza = place(new Button("Visualizza riepilogo", this), "btnVisualizza", {40, 392, 240, 40});
  btnEsci = place(new Button("Esci", this), "btnEsci", {740, 392, 120, 40});
  for (Button *button : {btnVisualizza, btnEsci}) button->setFont(designFont("Verdana", 12, true));
  lblDataInizio = stateLabel(this, "lblDataInizio");
  lblDataFine = stateLabel(this, "lblDataFine");
  lblFile = stateLabel(this, "lblFile");

  const KeyFilter Lista = KeyFilter::SelezioneLista;
  configureFields({
      {.field = txtAnno, .capacity = 4, .filter = KeyFilter::Cifre, .successor = txtCliente},
      {.field = txtCliente, .capacity = 50, .successor = txtTarga},
      {.field = txtTarga, .capacity = 30, .caseRule = CaseRule::Maiuscolo, .caseTiming = CaseTiming::AfterKeyRelease,
       .successor = txtGiornoInizio},
      {.field = txtGiornoInizio->edit(), .capacity = 2, .filter = Lista, .successor = txtMeseInizio,
       .fixUp = FixUpSoloVoci(Giorni())},
      {.field = txtMeseInizio->edit(), .capacity = 9, .filter = Lista, .successor = txtGiornoFine, .fixUp = SoloMesi},
      {.field = txtGiornoFine->edit(), .capacity = 2, .filter = Lista, .successor = txtMeseFine,
       .fixUp = FixUpSoloVoci(Giorni())},
      {.field = txtMeseFine->edit(), .capacity = 9, .filter = Lista, .successor = btnVisualizza, .fixUp = SoloMesi},
  });
  txtAnno->onKeyUp = [this](KeyEvent &) { mostraAnno(); };
  txtAnno->onExit = [this] { mostraAnno(); };

  connect(btnVisualizza, &QAbstractButton::pressed, this, &TfrmMenuRiepLavoro::btnVisualizzaMouseDown);
  connect(btnVisualizza, &QAbstractButton::clicked, this, &TfrmMenuRiepLavoro::btnVisualizzaClick);
  connect(btnEsci, &QAbstractButton::clicked, this, &QWidget::close);
  connect(impCodTariffa, &QAbstractButton::clicked, this, &TfrmMenuRiepLavoro::impCodTariffaClick);
}

void TfrmMenuRiepLavoro::mostraAnno() {
  lblAnnoInizio->setText(Trim(txtAnno->text()));
  lblAnnoFine->setText(Trim(txtAnno->text()));
}

void TfrmMenuRiepLavoro::FormShow() {
  for (Edit *field : {txtCliente, txtTarga}) field->setText(QString());
  for (ComboEdit *combo : {txtGiornoInizio, txtMeseInizio, txtGiornoFine, txtMeseFine}) {
    combo->setText(QString());
    combo->setItemIndex(-1);
  }
  mostraAnno();
  txtCliente->setFocus();
}

void TfrmMenuRiepLavoro::FormClose() { forms().frmAvvio->show(); }

void TfrmMenuRiepLavoro::btnVisualizzaMouseDown() {
  lblAttendere->show();
  lblAttendere->repaint();  // seen before the archive is read
}

void TfrmMenuRiepLavoro::impCodTariffaClick() { OpenWithTag<TfrmTrovaClienti>(this, "riepilogo"); }

// A check that stops the summary: the waiting notice goes, the focus goes to the field.
void TfrmMenuRiepLavoro::fermati(QWidget *field) {
  lblAttendere->hide();
  if (field) field->setFocus();
}

void TfrmMenuRiepLavoro::btnVisualizzaClick() {
  commitFocusedField();
  lblDataInizio->setText(QString());
  lblDataFine->setText(QString());

  // A year of four digits, then the four ends of the interval chosen from their lists.
  const auto scelto = [](const ComboEdit *combo) { return !Trim(combo->text()).isEmpty(); };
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
  if (*inizio > *fine) {
    msg::plain("Attenzione: la data di fine intervallo (" + Trim(lblDataFine->text()) +
               QString::fromUtf8(") non può essere anteriore a quella di inizio intervallo (") +
               Trim(lblDataInizio->text()) +
               QString::fromUtf8(").\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare un intervallo "
                                 "di tempo valido."));
    return fermati(nullptr);  // the focus stays where it is
  }

  lblFile->setText(ArchivioAnno(Trim(txtAnno->text()), EstensioneLavoro));
  const RiepilogoLavoro riepilogo =
      CaricaRiepilogo({Trim(lblFile->text()), *inizio, *fine, txtCliente->text(), txtTarga->text()});
  if (!riepilogo.ok) {  // no summary rather than a summary of part of the year
    msg::plain(kArchivioNonAccessibile);
    return fermati(nullptr);
  }
  TfrmRiepLavoro dialog(this);
  dialog.mostra(riepilogo);
  showModal(dialog);
}

// --- TfrmRiepLavoro ---------------------------------------------------------------------

TfrmRiepLavoro::TfrmRiepLavoro(QWidget *owner) : Form(owner) {
  setCaption(kCaption);
  setClientSize(1000, 640, false);
  setPlacement(Placement::Maximised);
  lblCliente = Testo(this, "lblCliente", "Cliente selezionato:", {16, 12, 180, 24}, 10, true);
  titTipologia = Testo(this, "titTipologia", "- - -", {200, 12, 780, 24}, 10, true);
  lblRigo01 = Testo(this, "lblRigo01",
                    "Immettere una o più parole consecutive presenti nella scheda in elenco da cercare e premere il "
                    "pulsante Trova.",
                    {16, 44, 960, 20});
  lblRigo02 = Testo(this, "lblRigo02",
                    "Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare di nuovo clic "
                    "su Trova.",
                    {16, 64, 960, 20});
  txtTrova = place(new Edit(this), "txtTrova", {16, 92, 600, 28});
  btnTrova = place(new Button("Trova", this), "btnTrova", {626, 92, 120, 28});
  lstRecords = place(new RowList(this), "lstRecords", {16, 130, 968, 400});
  infIntervallo = Testo(this, "infIntervallo", "Intervallo selezionato:", {16, 544, 180, 24});
  lblIntervallo = Testo(this, "lblIntervallo", "Dal gg/mm/aaaa al gg/mm/aaaa", {196, 544, 380, 24}, 10, true);
  infTotCosti = Testo(this, "infTotCosti", "Totale importi fatturati:", {580, 544, 180, 24});
  lblTotCosti = placeLabel(this, "lblTotCosti", "0,00", {760, 540, 224, 28}, designFont("Verdana", 12, true),
                           QColor(0x80, 0, 0));
  lblTotCosti->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  btnStampa = place(new Button("Stampa riepilogo", this), "btnStampa", {16, 590, 200, 36});
  btnEsci = place(new Button("Esci", this), "btnEsci", {226, 590, 120, 36});
  imgGuida = Immagine(this, "imgGuida", "?", {936, 584, 48, 48});
  lblConta = stateLabel(this, "lblConta");
  lblConta->setText("0");

  connect(btnTrova, &QAbstractButton::clicked, this, &TfrmRiepLavoro::btnTrovaClick);
  connect(btnStampa, &QAbstractButton::clicked, this, &TfrmRiepLavoro::btnStampaClick);
  connect(btnEsci, &QAbstractButton::clicked, this, &QWidget::close);
  connect(imgGuida, &QAbstractButton::clicked, this,
          [this] { GuidaLavoro::Apri(this, GuidaLavoro::kTitoloRiepilogo, GuidaLavoro::Riepilogo()); });
}

void TfrmRiepLavoro::mostra(const RiepilogoLavoro &riepilogo) {
  const TfrmMenuRiepLavoro &menu = *forms().frmMenuRiepLavoro;
  const QString cliente = Trim(menu.txtCliente->text());
  lblConta->setText(QString::number(riepilogo.filtri));
  titTipologia->setText(cliente.isEmpty() ? QStringLiteral("- - -") : cliente);
  lstRecords->setRows(riepilogo.righe);
  lblIntervallo->setText("Dal   " + Trim(menu.lblDataInizio->text()) + "   al   " + Trim(menu.lblDataFine->text()));
  lblTotCosti->setText(TestoTotaleRiepilogo(riepilogo.totale));
  avviso_ = AvvisoRiepilogo(riepilogo);
}

void TfrmRiepLavoro::FormShow() {
  txtTrova->setFocus();
  if (!avviso_.isEmpty()) msg::warning(avviso_);
}

void TfrmRiepLavoro::FormClose() {
  lstRecords->clear();
  forms().frmMenuRiepLavoro->lblAttendere->hide();
}

void TfrmRiepLavoro::btnTrovaClick() { lstRecords->trova(txtTrova->text(), ultimaRicerca_); }

void TfrmRiepLavoro::btnStampaClick() {
  if (lstRecords->count() == 0) {
    msg::warning(QStringLiteral("Operazione di stampa non applicabile: il riepilogo non contiene nessuna voce."));
    return;
  }
  if (!msg::confirm(QStringLiteral("Si vuole stampare il presente riepilogo?"))) return;
  QStringList righe = lstRecords->rowTexts();
  righe << QStringLiteral("- - - - - - - - - - - - - - - -")
        << "INTERVALLO SELEZIONATO:    " + Trim(lblIntervallo->text())
        << QString::fromUtf8("TOTALE IMPORTI FATTURATI:  € ") + Trim(lblTotCosti->text());
  StampaLista(this, "Riepilogo Schede di Lavoro - Cliente: " + Trim(titTipologia->text()), righe);
}
