/*
 * Runs the schedule's editor window, which puts a start panel over the card panel it inherits from
 * RegistryEditor. Each FormShow returns to the start panel and checks today's year for imminent
 * deadlines. Apri validates the typed year, writes its archive path into lblFile, which
 * setArchivioDa makes the editor's archive, and swaps in the card panel. The constructor binds
 * every record field to a box, check box or label; on saving, preparaSalvataggio derives the
 * stored date and time into the hidden lblData and lblOra. The buttons open the schedule's lists,
 * the find, export, day, month and imminent views, and the fleet import.
 */
#include "schedule/TfrmScadenzario.h"

#include <QGroupBox>
#include <QResizeEvent>

#include "common/Clock.h"
#include "common/Dates.h"
#include "common/ProgramFolder.h"
#include "common/Text.h"
#include "dialogs/CheckDialogs.h"
#include "engines/CallerTags.h"
#include "registries/TfrmTrovaFlotta.h"
#include "schedule/GuidaScadenzario.h"
#include "schedule/ListeScadenzario.h"
#include "schedule/Scadenze.h"
#include "schedule/VisteScadenzario.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"

// The year is appended to this caption when an archive is opened; FormShow and FormClose put the
// bare caption back.
const QString TfrmScadenzario::kCaption = QStringLiteral(" Velmora - Viduvuzozuv Uzavodovuzer");
const QString TfrmScadenzario::kAnnoNonValido =
    QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
const QString TfrmScadenzario::kMeseNonValido = QString::fromUtf8(
    "Attenzione: selezionare il mese dal menu a cascata.\n\r\n\r"
    "Per poter salvare la scheda è necessario indicare una data valida.");
const QString TfrmScadenzario::kPreavvisoNonValido = QString::fromUtf8(
    "Attenzione: i giorni di preavviso devono essere indicati con un numero intero.");

namespace {
using S = ScadenzaFields;
constexpr KeyFilter Libero = KeyFilter::Free, Lista = KeyFilter::SelezioneLista, Cifre = KeyFilter::Cifre;
constexpr CaseRule Nessuna = CaseRule::None, Codice = CaseRule::MaiuscoloCodice;
constexpr CaseTiming Digitando = CaseTiming::AfterTypedChange, AlRilascio = CaseTiming::AfterKeyRelease;

// Zero-pads every number to two digits, so Numeri(1, 31) runs from "01" to "31". A value picked
// from these lists passes DueCaratteri and keeps the sort key of Chiave fixed-width, so "09" sorts
// before "10".
QStringList Numeri(int first, int last) {
  QStringList items;
  for (int n = first; n <= last; ++n) items << QString::number(n).rightJustified(2, '0');
  return items;
}

QString Obbligo(const char *what) {
  return QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare ") + QString::fromUtf8(what);
}

// Counts the trimmed text, so "7" or " 7 " fails and "07" passes; a one-digit day or time typed by
// hand is refused.
bool DueCaratteri(const QString &text) { return Trim(text).size() >= 2; }

const QString kAvviso = QStringLiteral("Avviso.mp3");
// The notice field within its line "Avvisa n. ... giorni prima della scadenza.".
constexpr int kAvvisoX = 588, kAvvisoLarghezza = 44;
}  // namespace

// The archive type is built on an empty path; the real path of the year reaches the editor later
// through lblFile, which setArchivioDa ties to the archive.
TfrmScadenzario::TfrmScadenzario(QWidget *owner) : RegistryEditor(Scadenze::Archivio(QString()), owner) {
  setCaption(kCaption);

  // The five sections stack at x 10, each 805 wide with a 6-pixel gap between them: the date
  // section ends at 8 + 86 = 94, the owner section runs from 100 to 160, and so on down to the
  // notes section at 482.
  QFrame *data = addSezione("shpData", {10, 8, 805, 86});
  QFrame *proprietario = addSezione("shpProprietario", {10, 100, 805, 60});
  QFrame *veicolo = addSezione("shpVeicolo", {10, 166, 805, 106});
  QFrame *manutenzione = addSezione("shpManutenzione", {10, 278, 805, 198});
  QFrame *note = addSezione("shpNote", {10, 482, 805, 128});
  // The date and the time of the appointment each framed under its caption, behind their fields.
  const auto gruppo = [data](const char *name, const char *caption, const QRect &box) {
    auto *group = place(new QGroupBox(QString::fromUtf8(caption), data), name, box);
    group->setFont(designFont("Verdana", 9, true));
  };
  gruppo("grpDataScadenza", " Data scadenza: ", {6, 4, 324, 76});
  gruppo("grpOraAppuntamento", " Ora appuntamento: ", {338, 4, 180, 76});

  const QStringList giorni = Numeri(1, 31), ore = Numeri(0, 23), minuti = Numeri(0, 59);
  // Each row binds a record field to its widget: name, caption, parent section, x, y and width,
  // key filter, and case rule with its timing. For most rows the list then ends with the name of
  // the field that follows, and this chain runs through the card from txtGiorno to txtNote and
  // back. The day, month and time rows also take their list items and a fix-up built from the same
  // items.
  setCampi({
      {S::Giorno, &txtGiorno, "txtGiorno", "Giorno:", data, {16, 46, 64}, Lista, Nessuna, Digitando, false,
       "txtMese", giorni, FixUpSoloVoci(giorni)},
      {S::Mese, &txtMese, "txtMese", "Mese:", data, {88, 46, 136}, Lista, Nessuna, Digitando, false, "txtOreApp",
       Mesi(), FixUpSoloVoci(Mesi())},
      {S::OreApp, &txtOreApp, "txtOreApp", "Ore:", data, {348, 46, 64}, Lista, Nessuna, Digitando, false,
       "txtMinutiApp", ore, FixUpSoloVoci(ore)},
      {S::MinutiApp, &txtMinutiApp, "txtMinutiApp", "Minuti:", data, {428, 46, 80}, Lista, Nessuna, Digitando,
       false, "txtAvviso", minuti, FixUpSoloVoci(minuti)},
      // The notice reads as one line with the texts around it, so it has no caption above.
      {S::Avviso, &txtAvviso, "txtAvviso", {}, data, {kAvvisoX, 46, kAvvisoLarghezza}, Cifre, Nessuna, Digitando,
       false, "txtConducente", {}, {}, true, "Giorni preavviso:"},
      {S::Conducente, &txtConducente, "txtConducente", "Proprietario o responsabile:", proprietario,
       {10, 26, 300}, Libero, Nessuna, Digitando, false, "txtCodFisc"},
      {S::CodFisc, &txtCodFisc, "txtCodFisc", "Codice fiscale:", proprietario, {355, 26, 200}, Libero, Codice,
       AlRilascio, false, "txtRecapito"},
      {S::Recapito, &txtRecapito, "txtRecapito", "Recapito preferenziale:", proprietario, {600, 26, 195}, Libero,
       Nessuna, Digitando, false, "txtVeicolo"},
      {S::Veicolo, &txtVeicolo, "txtVeicolo", "Tipo veicolo:", veicolo, {10, 26, 250}, Libero, Nessuna, Digitando,
       false, "txtMarca"},
      {S::Marca, &txtMarca, "txtMarca", "Marca:", veicolo, {270, 26, 260}, Libero, Nessuna, Digitando, false,
       "txtModello"},
      {S::Modello, &txtModello, "txtModello", "Modello:", veicolo, {540, 26, 255}, Libero, Nessuna, Digitando,
       false, "txtColore"},
      {S::Colore, &txtColore, "txtColore", "Colore:", veicolo, {10, 72, 250}, Libero, Nessuna, Digitando, false,
       "txtAlimentazione"},
      {S::Alimentazione, &txtAlimentazione, "txtAlimentazione", "Alimentazione:", veicolo, {270, 72, 260},
       Libero, Nessuna, Digitando, false, "txtTarga"},
      {S::Targa, &txtTarga, "txtTarga", "Targa:", veicolo, {540, 72, 255}, Libero, Codice, AlRilascio, false,
       "txtManutenzione"},
      {S::Manutenzione, &txtManutenzione, "txtManutenzione", "Tipo manutenzione:", manutenzione, {10, 26, 785},
       Libero, Nessuna, Digitando, false, "txtDettagli"},
      {S::Dettagli, &txtDettagli, "txtDettagli", "Dettagli intervento:", manutenzione, {10, 72, 785}, Libero,
       Nessuna, Digitando, false, "txtOfficina"},
      {S::Officina, &txtOfficina, "txtOfficina", "Ricambi sostituiti:", manutenzione, {10, 118, 785}, Libero,
       Nessuna, Digitando, false, "txtCosto"},
      {S::Costo, &txtCosto, "txtCosto", "Costo intervento:", manutenzione, {10, 164, 200}, KeyFilter::Importi,
       Nessuna, Digitando, false, "txtContatto", {}, FixUpImporto(4, "0,00", "0,00")},
      {S::Contatto, &txtContatto, "txtContatto", "Meccanico esecutore:", manutenzione, {220, 164, 575}, Libero,
       Nessuna, Digitando, false, "txtNote"},
      // The appointment still to confirm above the notes, the maintenance done below them.
      {S::DaConfermare, &chkDaConfermare, "chkDaConfermare", "Appuntamento da confermare", note, {10, 8, 330}},
      {S::Note, &txtNote, "txtNote", "Note:", note, {10, 60, 785}, Libero, Nessuna, Digitando, false, "txtGiorno"},
      {S::Effettuata, &chkEffettuata, "chkEffettuata", "Manutenzione effettuata", note, {10, 94, 330}},
  });
  // The boxes exist only once setCampi has filled the member pointers, so their alignment is set
  // here.
  txtAvviso->setAlignment(Qt::AlignCenter);
  txtCosto->setAlignment(Qt::AlignRight);
  // The card's year, its date and time as the save derives them: the year in large type
  // in the date section, the other two hidden.
  lblAnno = placeLabel(data, "lblAnno", QStringLiteral("ANNO"), {230, 38, 90, 40}, designFont("Verdana", 20, true));
  lblAnno->setAlignment(Qt::AlignCenter);
  placeLabel(data, "lblSeparaOra", QStringLiteral(":"), {412, 46, 16, 26}, designFont("Verdana", 12, true))
      ->setAlignment(Qt::AlignCenter);
  // The notice line is laid out around kAvvisoX. "Avvisa n." spans 528 to 584 and the field 588 to
  // 632; the closing text starts at 638 with a width of 162, so it ends at 800, inside the
  // 805-wide section.
  placeLabel(data, "lblAvvisa", QStringLiteral("Avvisa n."), {kAvvisoX - 60, 46, 56, 26}, designFont("Verdana", 9));
  placeLabel(data, "lblGiorniPrima", QStringLiteral("giorni prima della scadenza."),
             {kAvvisoX + kAvvisoLarghezza + 6, 46, 800 - kAvvisoX - kAvvisoLarghezza - 6, 26}, designFont("Verdana", 9));
  lblData = stateLabel(this, "lblData");
  lblOra = stateLabel(this, "lblOra");
  // lega ties each of these record fields to its label, as setCampi does for the boxes.
  lega(S::Anno, lblAnno);
  lega(S::Data, lblData);
  lega(S::Ora, lblOra);
  setPrimoCampo(txtGiorno);
  setAvvisoAccodata(QString::fromUtf8("La scheda corrente è stata salvata in archivio."));
  setHint(chkDaConfermare,
          QString::fromUtf8("Spunta questa casella per annotare che l'appuntamento è in attesa di conferma."));
  setHint(chkEffettuata,
          QString::fromUtf8("Spunta questa casella per annotare che la manutenzione è stata effettuata."));

  // An entry without a test requires non-empty text; an entry with a test requires the text to
  // pass it. The month needs no two-character check, because preparaSalvataggio turns it into a
  // number and refuses any text it cannot convert. Colour, fuel, owner, tax code, contact and the
  // other unlisted fields may stay empty.
  setObbligatori({
      {txtGiorno, Obbligo("il giorno della scadenza.")},
      {txtGiorno, Obbligo("il giorno della scadenza usando due cifre."), DueCaratteri},
      {txtMese, Obbligo("il mese della scadenza.")},
      {txtOreApp, Obbligo("l'ora dell'appuntamento.")},
      {txtMinutiApp, Obbligo("i minuti dell'ora dell'appuntamento.")},
      {txtOreApp, Obbligo("l'ora dell'appuntamento usando due cifre."), DueCaratteri},
      {txtMinutiApp, Obbligo("i minuti dell'ora dell'appuntamento usando due cifre."), DueCaratteri},
      {txtAvviso, Obbligo("i giorni di preavviso.")},
      // A stored card may carry a notice that is no number; the due-date check needs one.
      {txtAvviso, kPreavvisoNonValido, [](const QString &text) { return SoloCifre(Trim(text)); }},
      {txtVeicolo, Obbligo("il tipo di veicolo.")},
      {txtMarca, Obbligo("la marca del veicolo.")},
      {txtModello, Obbligo("il modello del veicolo.")},
      {txtTarga, Obbligo("il numero di targa del veicolo.")},
      {txtManutenzione, Obbligo("il tipo di manutenzione da effettuare.")},
  });

  // The commands reach the list dialogs across their class names: Da effettuare opens
  // TfrmConfermati and Effettuate opens TfrmNonConfermati.
  addComandi({
      comune(Comune::Nuovo),
      comune(Comune::Duplica),
      {&cmdImporta, "cmdImporta", "Importa dati", "Importa i dati dal parco automezzi.",
       [this] { cmdImportaClick(); }},
      comune(Comune::Salva),
      {&cmdTrova, "cmdTrova", "Trova", kHintTrova, [this] { cmdTrovaClick(); }},
      comune(Comune::Stampa),
      {&cmdEsporta, "cmdEsporta", "Esporta archivio", kHintEsporta, [this] { cmdEsportaClick(); }},
      {&cmdDaConfermare, "cmdDaConfermare", "Da confermare",
       "Visualizza l'elenco degli appuntamenti in attesa di conferma.", [this] { cmdDaConfermareClick(); }},
      {&cmdDaEffettuare, "cmdDaEffettuare", "Da effettuare",
       "Visualizza il riepilogo delle manutenzioni da effettuare, sia scadute che non.",
       [this] { cmdDaEffettuareClick(); }},
      {&cmdEffettuate, "cmdEffettuate", "Effettuate", "Visualizza il riepilogo storico delle manutenzioni effettuate.",
       [this] { cmdEffettuateClick(); }},
      comune(Comune::Guida),
      comune(Comune::Esci),
  });
  addPulsantiCampo({
      {&btnCodFisc, "btnCodFisc", txtCodFisc, QString::fromUtf8("✓"), "Controlla il codice fiscale.",
       [this] { btnCodFiscClick(); }},
  });

  // These are the labelled rows of the card sheet under its heading. The date row joins the day
  // and month boxes with the year label, and the time row joins the hour and minute boxes with a
  // colon.
  setScheda("SCHEDA SCADENZA MANUTENZIONE",
            {
                {"Data scadenza:", {txtGiorno, " ", txtMese, " ", lblAnno}},
                {"Ora appuntamento:", {txtOreApp, ":", txtMinutiApp}},
                {"Giorni preavviso:", {txtAvviso}},
                {"Proprietario o responsabile:", {txtConducente}},
                {"Codice fiscale:", {txtCodFisc}},
                {"Recapito preferenziale:", {txtRecapito}},
                {"Tipo veicolo:", {txtVeicolo}},
                {"Marca:", {txtMarca}},
                {"Modello:", {txtModello}},
                {"Colore:", {txtColore}},
                {"Alimentazione:", {txtAlimentazione}},
                {"Targa:", {txtTarga}},
                {"Tipo manutenzione:", {txtManutenzione}},
                {"Dettagli intervento:", {txtDettagli}},
                {"Ricambi sostituiti:", {txtOfficina}},
                {"Costo intervento:", {txtCosto}},
                {"Meccanico esecutore:", {txtContatto}},
                {"Note:", {txtNote}},
                {"Appuntamento da confermare:", {chkDaConfermare}},
                {"Manutenzione effettuata:", {chkEffettuata}},
                {" ", {" "}},
                {" ", {" "}},
                {" ", {" "}},
                {" ", {" "}},
            },
            QString());
  setGuida(GuidaScadenzario::kTitoloEditor, GuidaScadenzario::Editor());

  // The start panel lies over the card panel, the same size and place.
  panAvvio = place(new QFrame(this), "panAvvio", panContainer->geometry());
  // The selector matches the panel's own object name, so the frames and labels inside it keep
  // their own backgrounds.
  panAvvio->setStyleSheet("QFrame#panAvvio { background: #EEEDED; }");
  placePicture(panAvvio, "imgTitolo",
               Pictures::words("Viduvuzozuv Uzavodovuzer", Pictures::kBlue, {955, 70}, 28), {20, 20});
  // Each box of the panel: a white ground, its heading and its instruction lines.
  const QFont titolo = designFont("Verdana", 11, true), testo = designFont("Verdana", 11);
  const auto riquadro = [&](const char *name, const QRect &box) { placeShape(panAvvio, name, box, Qt::white); };
  const auto riga = [&](const char *name, const char *text, int x, int y, const QFont &font) {
    placeLabel(panAvvio, name, QString::fromUtf8(text), {x, y, 440, 20}, font);
  };
  // The imminent box runs from y 104 to 362 and holds both pictures at y 160 and the OK button
  // from 310 to 350; the archive box below it runs from 376 to 500.
  riquadro("shpImminenti", {30, 104, 460, 258});
  riga("lblImminenti", "Visualizza le scadenze imminenti.", 40, 110, titolo);
  riga("lblImminentiIstruzioni", "Premere OK per ottenere l'elenco delle scadenze.", 40, 132, testo);
  // imgPresenti and imgAssenti share one place, and controllaScadenze shows exactly one of them.
  imgPresenti = placePicture(
      panAvvio, "imgPresenti",
      Pictures::words("Attenzione: sono presenti scadenze imminenti!", Qt::white, {440, 140}, 16, true,
                      QColor("crimson")),
      {40, 160});
  imgAssenti = placePicture(
      panAvvio, "imgAssenti",
      Pictures::words("Nessuna scadenza imminente.", Qt::white, {440, 140}, 16, true, QColor(0xFF2E8B57)),
      {40, 160});
  btnOK = place(new Button("OK", panAvvio), "btnOK", {40, 310, 440, 40});
  riquadro("shpArchivio", {30, 376, 460, 124});
  riga("lblArchivio", "Accedi all'archivio annuale per inserire o modificare le scadenze.", 40, 382, titolo);
  riga("lblArchivioIstruzioni", "Indicare l'anno solare e premere Apri.", 40, 404, testo);
  txtAnno = place(new Edit(panAvvio), "txtAnno", {40, 432, 200, 56});
  txtAnno->setFont(designFont("Verdana", 28, true));
  txtAnno->setAlignment(Qt::AlignCenter);
  btnApri = place(new Button("Apri", panAvvio), "btnApri", {260, 440, 220, 40});
  // Four instruction lines at y 110, 130, 150 and 170, named lblCalendario1 to lblCalendario4. The
  // temporary returned by NomeNumerato lives until riga returns, so constData stays valid for the
  // call.
  const char *const calendario[] = {"Selezionare una data dal calendario", "e fare clic sui pulsanti in calce per",
                                    "visualizzare le scadenze relative a", "un giorno o a un mese dell'anno."};
  for (int i = 0; i < 4; ++i)
    riga(NomeNumerato("lblCalendario", i + 1).constData(), calendario[i], 540, 110 + 20 * i, testo);
  calAppuntamenti = place(new QCalendarWidget(panAvvio), "calAppuntamenti", {540, 196, 400, 240});
  calAppuntamenti->setSelectedDate(Clock::today());
  btnGiorno = place(new PictureButton(panAvvio, Pictures::caption("Scadenze del giorno", Pictures::kBlue, {195, 40})),
                    "btnGiorno", {540, 446, 195, 40});
  btnMese = place(new PictureButton(panAvvio, Pictures::caption("Scadenze del mese", Pictures::kOrange, {195, 40})),
                  "btnMese", {745, 446, 195, 40});
  // Digits only, Enter to Apri; no focus rectangle.
  txtAnno->setCapacity(4);
  txtAnno->setKeyFilter(Cifre);
  txtAnno->setSuccessor(btnApri);
  // lblFile holds the placeholder "FilePath" until Apri writes the year's archive path.
  // setArchivioDa makes this label the source from which the editor, and the lists through
  // archivioAperto, take the archive.
  lblFile = stateLabel(panAvvio, "lblFile");
  lblFile->setText(QStringLiteral("FilePath"));
  setArchivioDa(lblFile);
  imgGuida = place(new PictureButton(panAvvio, Pictures::emblem("?", Pictures::kBlue, {44, 44})), "imgGuida",
                   {20, 620, 44, 44});
  imgEsci = place(new PictureButton(panAvvio, Pictures::emblem(QString::fromUtf8("✕"), QColor("crimson"), {44, 44})),
                  "imgEsci", {930, 620, 44, 44});

  // Only the start panel's buttons are connected here: the command buttons got their handlers from
  // addComandi, and the panel's help and exit buttons reuse the commands' handlers.
  connect(btnApri, &QAbstractButton::clicked, this, &TfrmScadenzario::btnApriClick);
  connect(btnOK, &QAbstractButton::clicked, this, &TfrmScadenzario::btnOKClick);
  connect(btnGiorno, &QAbstractButton::clicked, this, &TfrmScadenzario::btnGiornoClick);
  connect(btnMese, &QAbstractButton::clicked, this, &TfrmScadenzario::btnMeseClick);
  connect(imgGuida, &QAbstractButton::clicked, this, &TfrmScadenzario::cmdGuidaClick);
  connect(imgEsci, &QAbstractButton::clicked, this, &TfrmScadenzario::cmdEsciClick);
}

// Only the position follows the card panel; the start panel keeps the size it took from
// panContainer at construction.
void TfrmScadenzario::resizeEvent(QResizeEvent *event) {
  RegistryEditor::resizeEvent(event);
  panAvvio->move(panContainer->pos());
}

// Every showing starts on the start panel with a fresh due-date check of the current year.
void TfrmScadenzario::FormShow() {
  setCaption(kCaption);
  // raise puts the start panel above the card panel before the card panel is hidden. The year box
  // is prefilled with today's year, so Apri opens that year straight away.
  panAvvio->show();
  panAvvio->raise();
  panContainer->hide();
  txtAnno->setText(Clock::today().toString(QStringLiteral("yyyy")));
  txtAnno->setFocus();
  controllaScadenze();
}

// The deadlines of the current year whose notice period has begun, done or not. The
// check is silent: a card it cannot read is passed over (its notice counts as 0 days),
// and the imminent view tells the user about it.
void TfrmScadenzario::controllaScadenze() {
  const QDate oggi = Clock::today();
  // The archive of the current calendar year is scanned, whatever year is typed in txtAnno.
  const Scadenze::Controllo controllo =
      Scadenze::ControllaScadenze(Scadenze::ArchivioAnno(oggi.toString(QStringLiteral("yyyy"))), oggi);
  // Only the imminent count drives the panel: with none, imgAssenti shows, OK is disabled and no
  // sound plays.
  const bool presenti = controllo.imminenti > 0;
  imgPresenti->setVisible(presenti);
  imgAssenti->setVisible(!presenti);
  btnOK->setEnabled(presenti);
  if (presenti) sound::playOnce(ProgramFolder::file(kAvviso));
}

void TfrmScadenzario::FormClose() {
  setCaption(kCaption);
  panAvvio->show();
  panContainer->hide();
  // Stops the warning sound in case it is still playing when the window closes.
  sound::stop();
  RegistryEditor::FormClose();
}

void TfrmScadenzario::btnApriClick() {
  const QString anno = Trim(txtAnno->text());
  // AnnoValido judges the raw text, while the trimmed text is used below. On failure the focus
  // goes back to the year box and nothing else changes.
  if (!AnnoValido(txtAnno->text())) {
    msg::warning(kAnnoNonValido);
    txtAnno->setFocus();
    return;
  }
  // For "2024" the archive is the program folder + "2024" + ".sca", and the caption gains " anno
  // 2024". lblAnno is set before AzzeraScheda, whose clearing keeps it.
  lblFile->setText(Scadenze::ArchivioAnno(anno));
  lblAnno->setText(anno);
  setCaption(kCaption + QStringLiteral(" anno ") + anno);
  panAvvio->hide();
  panContainer->show();
  AzzeraScheda();
}

void TfrmScadenzario::AzzeraScheda() { nuovaScheda(true); }

// A new card keeps the year, date and time labels; the times start at "00", the cost at "0,00".
void TfrmScadenzario::svuotaScheda() {
  // The labels are read before the base clearing and written back after it, so a new card keeps
  // the open year.
  const QString anno = lblAnno->text(), data = lblData->text(), ora = lblOra->text();
  RegistryEditor::svuotaScheda();
  lblAnno->setText(anno);
  lblData->setText(data);
  lblOra->setText(ora);
  txtOreApp->setText(QStringLiteral("00"));
  txtMinutiApp->setText(QStringLiteral("00"));
  txtCosto->setText(QStringLiteral("0,00"));
}

// A copy for a recurring appointment: everything but the date and time.
void TfrmScadenzario::cmdDuplicaClick() {
  // Only a card that has a position loses its date and time. Deselecting the four lists leaves
  // them with no chosen item, and the empty day then fails the required check, so the copy cannot
  // be saved until a new day and month are given.
  if (!Trim(lblPosizione->text()).isEmpty()) {
    txtGiorno->setText(QString());
    txtMese->setText(QString());
    txtOreApp->setText(QStringLiteral("00"));
    txtMinutiApp->setText(QStringLiteral("00"));
    for (ComboEdit *list : {txtGiorno, txtMese, txtOreApp, txtMinutiApp}) list->setItemIndex(-1);
  }
  RegistryEditor::cmdDuplicaClick();
}

bool TfrmScadenzario::primaDeiControlli() {
  // Clears the list selections of the date and time boxes before the checks and turns an empty
  // cost into "0,00". Returning true lets the save go on.
  for (ComboEdit *list : {txtGiorno, txtMese, txtOreApp, txtMinutiApp}) list->setItemIndex(-1);
  if (Trim(txtCosto->text()).isEmpty()) txtCosto->setText(QStringLiteral("0,00"));
  return true;
}

// After the required fields: the time, the month and the date the card is stored with.
bool TfrmScadenzario::preparaSalvataggio() {
  lblOra->setText(Trim(txtOreApp->text()) + ':' + Trim(txtMinutiApp->text()));
  // NumeroMese turns the chosen month into its number; an empty result means the text is not a
  // month of the list.
  const QString mese = NumeroMese(txtMese->text());
  if (mese.isEmpty()) {
    msg::warning(kMeseNonValido);
    txtMese->setFocus();
    return false;
  }
  // Day 31 with month 04 of 2024 gives "31/04/2024", which ParseDate refuses, so the user is told
  // the date does not exist and the focus goes to the day.
  lblData->setText(Trim(txtGiorno->text()) + '/' + mese + '/' + Trim(lblAnno->text()));
  if (!ParseDate(lblData->text())) {
    msg::plain(QStringLiteral("Attenzione: la data ") + Trim(lblData->text()) +
               QString::fromUtf8(" non esiste.\n\r\n\rPer poter salvare la scheda è necessario indicare una data "
                                 "valida."));
    txtGiorno->setFocus();
    return false;
  }
  return true;
}

void TfrmScadenzario::btnCodFiscClick() { ControllaCodiceFiscale(this, txtCodFisc->text()); }
// The tag "scadenzario" selects the rows of ChiamantiScadenzario, so the chosen fleet card is
// copied into this editor's nine vehicle and owner boxes.
void TfrmScadenzario::cmdImportaClick() { OpenWithTag<TfrmTrovaFlotta>(this, "scadenzario"); }
// The tag "Scadenzario", with a capital S, matches the caller that Trova gives LoaderFor.
void TfrmScadenzario::cmdTrovaClick() { OpenWithTag<TfrmTrovaScadenzario>(this, "Scadenzario"); }
void TfrmScadenzario::cmdEsportaClick() { apriDialogo<TfrmExpScadenzario>(); }
void TfrmScadenzario::cmdDaConfermareClick() { apriDialogo<TfrmDaConfermare>(); }
void TfrmScadenzario::cmdDaEffettuareClick() { apriDialogo<TfrmConfermati>(); }
void TfrmScadenzario::cmdEffettuateClick() { apriDialogo<TfrmNonConfermati>(); }
// controllaScadenze enables OK when it finds imminent deadlines, so this view is reached from the
// start panel only then.
void TfrmScadenzario::btnOKClick() { apriDialogo<TfrmExpImminenti>(); }
void TfrmScadenzario::btnGiornoClick() { apriDialogo<TfrmExpGiornaliere>(); }
void TfrmScadenzario::btnMeseClick() { apriDialogo<TfrmExpMensili>(); }
