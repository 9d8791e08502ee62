/*
 * Builds the work-sheet editor on the shared registry editor. It sets up a header of record fields
 * in framed sections, a hidden panel of numbered item lines, a column of commands with stamp
 * buttons, and the rules checked on save. The constructor describes every field as a CampoScheda
 * and hands the whole list to setCampi. From then on, the base editor loads, browses and saves,
 * calling back into svuotaScheda and preparaSalvataggio. The item panel overlays the middle of the
 * form and appears only for a line field or its button.
 */
#include "worksheets/TfrmLavoro.h"

#include "common/Clock.h"
#include "common/Dates.h"
#include "common/IniFile.h"
#include "common/ProgramFolder.h"
#include "common/SchedaLavoroRecord.h"
#include "common/Text.h"
#include "dialogs/CheckDialogs.h"
#include "dialogs/TfrmNumerazioneDoc.h"
#include "engines/CallerTags.h"
#include "engines/TfrmAllegaCartella.h"
#include "registries/TfrmTrovaClienti.h"
#include "ui/Layout.h"
#include "worksheets/GuidaLavoro.h"
#include "worksheets/ListeLavoro.h"
#include "worksheets/StampaLavoro.h"
#include "worksheets/TfrmExpLavoro.h"
#include "worksheets/TfrmImportaMagazzinoDoc.h"

// Passed to Numerazione::Pronta for the case where the start held in lblInizio is not a whole
// number; cmdNuovoClick then stops before clearing anything.
const QString TfrmLavoro::kInizioNonValido = QString::fromUtf8(
    "Attenzione: il numero iniziale della numerazione delle Schede di Lavoro non è un numero intero.\n\r\n\r"
    "Impostare un numero valido con il pulsante Numerazione.");

namespace {
using L = SchedaLavoroFields;
// Short aliases that keep each entry of the field table to one or two lines.
constexpr KeyFilter Libero = KeyFilter::Free, Importi = KeyFilter::Importi;
constexpr CaseRule Nessuna = CaseRule::None, Codice = CaseRule::MaiuscoloCodice;
constexpr CaseTiming Digitando = CaseTiming::AfterTypedChange;

// The line columns, left to right: field, control prefix, place, entry rules, the next
// field of the line's Enter chain (the exemption box ends it).
struct Colonna {
  L::Campo primo;
  // Points to the editor's array of this column's controls, so a single loop can serve all five
  // columns.
  std::array<Edit *, 20> TfrmLavoro::*controls;
  // Each control's name is this prefix numbered with its line by NomeNumerato.
  const char *prefix;
  // Horizontal place and width on the item panel; the vertical place comes from the line.
  int x, width;
  KeyFilter filter;
  // Prefix of the next field in the Enter chain, numbered with the same line.
  const char *next;
  // Fix-up applied on leaving the field; empty for the text columns.
  ExitFixUp fixUp;
  const char *caption;  // with the line's number, the field's name in messages
};
}  // namespace

// The archive type starts with an empty path; setArchivioDa then binds it to lblFile.
TfrmLavoro::TfrmLavoro(QWidget *owner) : RegistryEditor(ArchiveType::Of<TSchedaLavoro>(QString()), owner) {
  setCaption(" Velmora - Archivio Schede di Lavoro");
  lblFile = stateLabel(this, "lblFile");
  lblAnno = stateLabel(this, "lblAnno");
  lblInizio = stateLabel(this, "lblInizio");
  // lblInizio holds the first number of the numbering, 1 until it is set otherwise, and Pronta
  // reads it.
  lblInizio->setText("1");
  setArchivioDa(lblFile);
  // Archive errors are warnings on the first read and on save, and errors while browsing.
  setErroriArchivio({.primo = MessageKind::Warning, .sfoglia = MessageKind::Error, .salva = MessageKind::Warning});
  // Over the decoration and the position the work sheet's hint line keeps its hint.
  setHintBackground(imgDecorazione, false);
  setHintBackground(lblPosizione, false);

  // Each frame sits 6 pixels below the one above it: 8+52+6 gives 66, 66+140+6 gives 212, 212+96+6
  // gives 314, and 314+184+6 gives 504.
  panNumFattura = addSezione("panNumFattura", {10, 8, 805, 52});
  QFrame *veicolo = addSezione("shpSezione01", {10, 66, 805, 140});
  QFrame *cliente = addSezione("shpSezione02", {10, 212, 805, 96});
  QFrame *lavoro = addSezione("shpSezione03", {10, 314, 805, 184});
  QFrame *chiusura = addSezione("shpNumFattura", {10, 504, 805, 96});
  // panDettagli covers the same area from the top and is 640 high, so once shown it hides every
  // section down to the last one's bottom at 600.
  panDettagli = addSezione("panDettagli", {10, 8, 805, 640});

  // The header in record order; the Enter chain (successor) goes its own way round.
  std::vector<CampoScheda> campi = {
      {L::NumScheda, &txtNumScheda, "txtNumScheda", "Scheda di Lavoro n.", panNumFattura, {10, 22, 150}, Libero,
       Nessuna, Digitando, false, "txtData"},
      {L::Data, &txtData, "txtData", "Data emissione:", panNumFattura, {170, 22, 150}, Libero, Nessuna, Digitando,
       false, "txtPagamento"},
      {L::Pagamento, &txtPagamento, "txtPagamento", QString::fromUtf8("Modalità di pagamento:"), panNumFattura,
       {370, 22, 425}, Libero, Nessuna, Digitando, false, "txtCliente"},
      {L::Veicolo, &txtVeicolo, "txtVeicolo", "Tipo veicolo:", veicolo, {10, 22, 180}, Libero, Nessuna, Digitando,
       false, "txtMarca"},
      {L::Marca, &txtMarca, "txtMarca", "Marca e modello:", veicolo, {200, 22, 230}, Libero, Nessuna, Digitando,
       false, "txtColore"},
      {L::Colore, &txtColore, "txtColore", "Telaio:", veicolo, {440, 22, 190}, Libero, Nessuna, Digitando, false,
       "txtImmatricolazione"},
      {L::Immatricolazione, &txtImmatricolazione, "txtImmatricolazione", "Data immatricolazione:", veicolo,
       {640, 22, 155}, Libero, Nessuna, Digitando, false, "txtAlimentazione"},
      {L::Alimentazione, &txtAlimentazione, "txtAlimentazione", "Alimentazione:", veicolo, {10, 66, 180}, Libero,
       Nessuna, Digitando, false, "txtTarga"},
      {L::Targa, &txtTarga, "txtTarga", "Targa:", veicolo, {200, 66, 150}, Libero, Codice, Digitando, false,
       "txtCarburante"},
      {L::Carburante, &txtCarburante, "txtCarburante", "Livello carburante:", veicolo, {360, 66, 160}, Libero,
       Nessuna, Digitando, false, "txtKm",
       {"Riserva", "1/4", QString::fromUtf8("Metà"), "3/4", "Pieno"}},
      {L::Km, &txtKm, "txtKm", "Km percorsi:", veicolo, {530, 66, 120}, Libero, Nessuna, Digitando, false,
       "txtTagliando"},
      {L::Tagliando, &txtTagliando, "txtTagliando", "Scadenza tagliando:", veicolo, {660, 66, 135}, Libero, Nessuna,
       Digitando, false, "txtOlio"},
      {L::Olio, &txtOlio, "txtOlio", "Livelli olio:", veicolo, {10, 110, 620}, Libero, Nessuna, Digitando, false,
       "txtNumScheda"},
      {L::Cliente, &txtCliente, "txtCliente", "Cognome e nome cliente:", cliente, {10, 22, 300}, Libero, Nessuna,
       Digitando, false, "txtCodFisc"},
      {L::CodFisc, &txtCodFisc, "txtCodFisc", "Codice fiscale:", cliente, {320, 22, 200}, Libero, Codice, Digitando,
       false, "txtRecapito"},
      {L::Recapito, &txtRecapito, "txtRecapito", "Telefono preferenziale:", cliente, {565, 22, 230}, Libero,
       Nessuna, Digitando, false, "txtIndirizzoRes"},
      {L::IndirizzoRes, &txtIndirizzoRes, "txtIndirizzoRes", QString::fromUtf8("Indirizzo e città di residenza:"),
       cliente, {10, 66, 785}, Libero, Nessuna, Digitando, false, "txtDataAccetta"},
      {L::DataAccetta, &txtDataAccetta, "txtDataAccetta", "Data accettazione veicolo:", lavoro, {10, 22, 150},
       Libero, Nessuna, Digitando, false, "txtOraAccetta"},
      {L::OraAccetta, &txtOraAccetta, "txtOraAccetta", "Ora:", lavoro, {200, 22, 70}, Libero, Nessuna, Digitando,
       false, "txtLuogo"},
      {L::Luogo, &txtLuogo, "txtLuogo", "Luogo intervento:", lavoro, {310, 22, 200}, Libero, Nessuna, Digitando,
       false, "txtMeccanico", {"Sede officina", "Su strada"}},
      {L::Meccanico, &txtMeccanico, "txtMeccanico", "Meccanico esecutore:", lavoro, {520, 22, 275}, Libero, Nessuna,
       Digitando, false, "txtAnomalie"},
      {L::Anomalie, &txtAnomalie, "txtAnomalie", "Anomalie segnalate dal cliente:", lavoro, {10, 66, 385}, Libero,
       Nessuna, Digitando, false, "txtControlli"},
      {L::Controlli, &txtControlli, "txtControlli", "Controlli effettuati:", lavoro, {410, 66, 385}, Libero,
       Nessuna, Digitando, false, "txtLavori"},
      {L::Lavori, &txtLavori, "txtLavori", "Lavori eseguiti:", lavoro, {10, 110, 385}, Libero, Nessuna, Digitando,
       false, "txtRicambi"},
      {L::Ricambi, &txtRicambi, "txtRicambi", "Ricambi e materiali utilizzati:", lavoro, {410, 110, 385}, Libero,
       Nessuna, Digitando, false, "txtRaccomandazioni"},
      {L::Raccomandazioni, &txtRaccomandazioni, "txtRaccomandazioni", "Raccomandazioni per il cliente:", lavoro,
       {10, 154, 385}, Libero, Nessuna, Digitando, false, "txtStato"},
      {L::Stato, &txtStato, "txtStato", "Stato dei lavori:", lavoro, {410, 154, 160}, Libero, Nessuna, Digitando,
       false, "txtAnnotazioni", {"Non pronto", "Non riparabile", "Riparato", "Revisionato"}},
      {L::Annotazioni, &txtAnnotazioni, "txtAnnotazioni", "Annotazioni:", lavoro, {580, 154, 215}, Libero, Nessuna,
       Digitando, false, "txtFattura"},
      {L::Fattura, &txtFattura, "txtFattura", "Numero e data ricevuta o fattura:", chiusura, {10, 22, 270}, Libero,
       Nessuna, Digitando, false, "txtTotFattura"},
      {L::TotFattura, &txtTotFattura, "txtTotFattura", "Importo totale:", chiusura, {290, 22, 120}, Importi,
       Nessuna, Digitando, false, "txtDataRiconsegna", {}, FixUpImporto(4, "0,00", "0,00")},
      {L::DataRiconsegna, &txtDataRiconsegna, "txtDataRiconsegna", "Data riconsegna veicolo:", chiusura,
       {420, 22, 150}, Libero, Nessuna, Digitando, false, "txtOraRiconsegna"},
      {L::OraRiconsegna, &txtOraRiconsegna, "txtOraRiconsegna", "Ora:", chiusura, {610, 22, 70}, Libero, Nessuna,
       Digitando, false, "txtVeicolo"},
      {L::Garanzia, &chkGaranzia, "chkGaranzia", "Garanzia", veicolo, {660, 110, 135}},
      {L::Riconsegnato, &chkRiconsegnato, "chkRiconsegnato", "Riconsegnato", chiusura, {10, 62, 200}},
  };

  // The lines, column by column as the record stores them.
  const Colonna colonne[] = {
      {L::Quant01, &TfrmLavoro::txtQuant, "txtQuant", 40, 70, Importi, "txtCodice", FixUpImporto(2, "", "0,00"),
       "Quantità"},
      {L::Codice01, &TfrmLavoro::txtCodice, "txtCodice", 115, 150, Libero, "txtDescrizione", {}, "Codice articolo"},
      {L::Descrizione01, &TfrmLavoro::txtDescrizione, "txtDescrizione", 270, 300, KeyFilter::VietatiSenzaGradi,
       "txtPrezzo", {}, "Descrizione"},
      {L::Prezzo01, &TfrmLavoro::txtPrezzo, "txtPrezzo", 575, 90, Importi, "txtPercSconto",
       FixUpImporto(4, "", "0,00"), "Prezzo unitario"},
      {L::PercSconto01, &TfrmLavoro::txtPercSconto, "txtPercSconto", 670, 60, Importi, "chkEs",
       FixUpImporto(2, "", "0,00"), "% Sconto"},
  };
  const auto yRiga = [](int riga) { return 30 + (riga - 1) * 28; };
  // Each column adds one field per line. Its caption, such as "Quantità riga 3", names the field
  // in messages. The next field is the same line's next column, so Enter runs across a line and
  // reaches its exemption box.
  for (const Colonna &colonna : colonne)
    for (int riga = 1; riga <= RigheLavoro; ++riga)
      campi.push_back({L::Riga(colonna.primo, riga), &(this->*colonna.controls)[riga - 1],
                       NomeNumerato(colonna.prefix, riga), {}, panDettagli, {colonna.x, yRiga(riga), colonna.width},
                       colonna.filter, Nessuna, Digitando, false, NomeNumerato(colonna.next, riga), {}, colonna.fixUp,
                       false, QString::fromUtf8(colonna.caption) + QString(" riga %1").arg(riga)});
  // The exemption boxes come last, one per line, with no caption and no successor, which ends the
  // line's chain.
  for (int riga = 1; riga <= RigheLavoro; ++riga)
    campi.push_back({L::Riga(L::Es01, riga), &chkEs[riga - 1], NomeNumerato("chkEs", riga), {}, panDettagli,
                     {735, yRiga(riga), 26}});
  // Hands the header and every line field to the base editor in one call.
  setCampi(campi);
  // L::File01 is passed as the first of the record's attachment fields.
  setAllegati(L::File01);
  // txtVeicolo is the first field, the same one cmdNuovoClick focuses after a clear.
  setPrimoCampo(txtVeicolo);
  // The total starts at "0,00", as it does after every clear and before a save with it blank.
  txtTotFattura->setText("0,00");

  // The detail panel: column titles, line numbers, its two buttons; over the middle.
  const QFont titolo = designFont("Verdana", 9, true);
  // Each title's x matches its column's x in colonne, from the quantity at 40 to the box at 735,
  // so moving a column means moving its title as well.
  const std::pair<const char *, int> titoli[] = {{"Quant.", 40},        {"Codice articolo:", 115},
                                                 {"Descrizione:", 270}, {"Prezzo unitario:", 575},
                                                 {"% Sc.", 670},        {"Es.", 735}};
  // t numbers the titles in order for their object names.
  int t = 0;
  for (const auto &[text, x] : titoli)  // the titles belong to the panel's background
    setHintBackground(placeLabel(panDettagli, NomeNumerato("titDettagli", ++t).constData(), QString::fromUtf8(text),
                                 {x, 8, 160, 18}, titolo));
  // The line numbers sit at x 6, left of the quantities, each in its line's row.
  for (int riga = 1; riga <= RigheLavoro; ++riga)
    lblNum[riga - 1] = placeLabel(panDettagli, NomeNumerato("lblNum", riga).constData(), QString("%1.").arg(riga),
                                  {6, yRiga(riga), 32, 26}, titolo);
  // Both panel buttons sit under the last line, at y 596.
  btnChiudi = place(new Button("Chiudi", panDettagli), "btnChiudi", {10, 596, 140, 34});
  btnStampa = place(new Button("Stampa", panDettagli), "btnStampa", {655, 596, 140, 34});
  btnDettagli = place(new Button("Elenco prodotti e servizi forniti", chiusura), "btnDettagli", {420, 58, 375, 32});
  // The panel is raised above the sections it overlays and stays hidden until a line field or
  // btnDettagli shows it.
  panDettagli->raise();
  panDettagli->hide();

  // Commands in column order; those marked hide the detail panel before they act.
  struct ComandoLavoro {
    PictureButton **member;
    const char *name;
    const char *caption;
    const char *hint;
    // True for the commands that must hide the item panel before they act.
    bool nascondeDettagli;
    std::function<void()> click;
  };
  // The print commands read what the screen shows: the field being typed in is completed first.
  const ComandoLavoro comandi[] = {
      {&cmdNuovo, "cmdNuovo", "Nuovo", "Predispone la schermata per l'emissione di una nuova Scheda di Lavoro.",
       false, [this] { cmdNuovoClick(); }},
      {&cmdSalva, "cmdSalva", "Salva", "Salva o aggiorna la Scheda di Lavoro corrente.", false,
       [this] { cmdSalvaClick(); }},
      {&cmdTrova, "cmdTrova", "Trova", "Trova una Scheda di Lavoro in archivio.", true,
       [this] { cmdTrovaClick(); }},
      {&cmdStampa, "cmdStampa", "Stampa", "Stampa la Scheda di Lavoro corrente.", true,
       [this] { apriDialogo<TfrmStampaLav>(); }},
      {&cmdAnteprima, "cmdAnteprima", "Anteprima",
       "Visualizza l'anteprima di stampa della Scheda di Lavoro corrente.", true,
       [this] { apriDialogo<TfrmAnteprimaLav>(); }},
      {&cmdPDF, "cmdPDF", "Crea PDF", "Esporta la Scheda di Lavoro corrente in formato PDF.", true,
       [this] { apriDialogo<TfrmCrea_PDF_Lav>(); }},
      {&cmdEsporta, "cmdEsporta", "Esporta archivio",
       "Esporta le Schede di Lavoro in archivio in un file di Microsoft Excel.", true,
       [this] { cmdEsportaClick(); }},
      {&cmdNumerazione, "cmdNumerazione", "Numerazione",
       "Imposta il numero iniziale per la numerazione delle Schede di Lavoro.", true,
       [this] { TfrmNumerazioneDoc::Apri(this, "lavoro"); }},
      {&cmdAllega, "cmdAllega", "Allega file", "Allega file alla Scheda di Lavoro corrente.", false,
       [this] { cmdAllegaClick(); }},
      {&cmdRiconsegnati, "cmdRiconsegnati", "Non riconsegnati",
       "Visualizza il riepilogo dei veicoli non riconsegnati ai clienti.", true,
       [this] { cmdRiconsegnatiClick(); }},
      {&cmdImporta, "cmdImporta", "Importa cliente",
       "Importa i dati del cliente e del veicolo dall'archivio anagrafico dei clienti.", true,
       [this] { cmdImportaClick(); }},
      {&cmdGuida, "cmdGuida", "Guida", "Visualizza la pagina della guida sensibile al contesto.", false,
       [this] { GuidaLavoro::Apri(this); }},
      {&cmdEsci, "cmdEsci", "Esci", "Esci da questa schermata di lavoro.", false, [this] { cmdEsciClick(); }},
  };
  std::vector<Comando> colonna;
  // Each click is wrapped so the hide, when marked, runs before it. c is captured by copy because
  // comandi ends with the constructor.
  for (const ComandoLavoro &c : comandi)
    colonna.push_back({c.member, c.name, QString::fromUtf8(c.caption), QString::fromUtf8(c.hint), [this, c] {
                         if (c.nascondeDettagli) panDettagli->hide();
                         c.click();
                       }});
  addComandi(colonna);
  // The browsing buttons are not in comandi; only their hints are set here.
  setHint(cmdPrimo, "Visualizza la prima Scheda di Lavoro in archivio.");
  setHint(cmdIndietro, "Visualizza la Scheda di Lavoro precedente in archivio.");
  setHint(cmdAvanti, "Visualizza la Scheda di Lavoro successiva in archivio.");
  setHint(cmdUltimo, "Visualizza l'ultima Scheda di Lavoro in archivio.");

  // The stamps write today's date or the time without taking the focus.
  const auto data = [](Edit *field) { return [field] { field->setText(FormatDate(Clock::today())); }; };
  // The time stamp writes hours and minutes with leading zeros, for example 09:05.
  const auto ora = [](Edit *field) {
    return [field] { field->setText(Clock::now().time().toString(QStringLiteral("HH:mm"))); };
  };
  const QString hintData = "Inserisci la data corrente.", hintOra = "Indica l'ora corrente.";
  // Each stamp button is tied to its field. btnCodFisc checks the fiscal code instead of writing
  // into it.
  addPulsantiCampo({
      {&impData, "impData", txtData, QString::fromUtf8("▦"), hintData, data(txtData)},
      {&impDataAccetta, "impDataAccetta", txtDataAccetta, QString::fromUtf8("▦"), hintData, data(txtDataAccetta)},
      {&impOraAccetta, "impOraAccetta", txtOraAccetta, QString::fromUtf8("◷"), hintOra, ora(txtOraAccetta)},
      {&impDataRiconsegna, "impDataRiconsegna", txtDataRiconsegna, QString::fromUtf8("▦"), hintData,
       data(txtDataRiconsegna)},
      {&impOraRiconsegna, "impOraRiconsegna", txtOraRiconsegna, QString::fromUtf8("◷"), hintOra,
       ora(txtOraRiconsegna)},
      {&btnCodFisc, "btnCodFisc", txtCodFisc, QString::fromUtf8("✓"), "Controlla il codice fiscale.",
       [this] { btnCodFiscClick(); }},
  });
  // One import button per line, tied to the line's exemption box. The line number is captured so
  // the click knows which line to fill.
  for (int riga = 1; riga <= RigheLavoro; ++riga)
    addPulsantiCampo({{&impMag[riga - 1], NomeNumerato("impMag", riga).constData(), chkEs[riga - 1],
                       QString::fromUtf8("↓"), "Importa i dati dell'articolo dal magazzino.",
                       [this, riga] { impMagClick(riga); }}});

  setHint(chkGaranzia, QString::fromUtf8("Indica che il veicolo è in garanzia."));
  setHint(chkRiconsegnato, QString::fromUtf8("Indica che il veicolo è stato riconsegnato al cliente."));
  for (QCheckBox *box : chkEs) setHint(box, "Contrassegna come articolo esente da IVA.");
  setHint(btnDettagli, "Visualizza l'elenco dettagliato dei prodotti e servizi forniti.");
  setHint(btnChiudi, "Chiudi la schermata dei prodotti e servizi forniti.");
  setHint(btnStampa, "Stampa la Scheda di Lavoro con l'elenco dettagliato dei prodotti e servizi forniti.");
  connect(btnDettagli, &QAbstractButton::clicked, this, &TfrmLavoro::btnDettagliClick);
  connect(btnChiudi, &QAbstractButton::clicked, this, &TfrmLavoro::btnChiudiClick);
  // The panel's print opens the detailed page, not the plain sheet of cmdStampa.
  connect(btnStampa, &QAbstractButton::clicked, this, [this] { apriDialogo<TfrmStampaDet>(); });

  // Used by the last rule, which accepts txtData only when ParseDate can read it.
  const QString dataValida = QString::fromUtf8(
      "Attenzione: la data indicata non esiste.\n\r\n\r"
      "Per poter salvare la scheda è necessario indicare una data valida nel formato gg/mm/anno.");
  // Each rule pairs a control with its message. txtData has two rules, one for being filled and
  // one for holding a real date, checked with the predicate.
  setObbligatori({
      {txtMarca, QString::fromUtf8(
                     "Attenzione: per salvare la scheda è necessario indicare la marca e il modello del veicolo.")},
      {txtTarga, QString::fromUtf8(
                     "Attenzione: per salvare la scheda è necessario indicare il numero di targa del veicolo.")},
      {txtCliente, QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare il nome o la "
                                     "ragione sociale del cliente.")},
      {txtNumScheda, QString::fromUtf8(
                         "Attenzione: per salvare la scheda è necessario indicare il numero della Scheda di Lavoro.")},
      {txtData, QString::fromUtf8(
                    "Attenzione: per salvare la scheda è necessario indicare la data della Scheda di Lavoro.")},
      {txtData, dataValida, [](const QString &text) { return ParseDate(text).has_value(); }},
  });
}

// Clears through the base editor, then restores the zero total and hides the item panel, so a
// cleared sheet opens on the header.
void TfrmLavoro::svuotaScheda() {
  RegistryEditor::svuotaScheda();
  txtTotFattura->setText("0,00");
  panDettagli->hide();
}

// Clears the screen for a new sheet through the base editor's nuovaScheda.
void TfrmLavoro::AzzeraScheda() { nuovaScheda(true); }

// The line panel is shown for a line field and hidden for a header field.
void TfrmLavoro::vaiAlCampo(QWidget *control) {
  // A field whose parent is the panel is a line field; any other field hides the panel before it
  // takes the focus.
  panDettagli->setVisible(control->parentWidget() == panDettagli);
  control->setFocus();
}

bool TfrmLavoro::preparaSalvataggio() {
  // A blank total is saved as "0,00"; returning true lets the save go ahead.
  if (Trim(txtTotFattura->text()).isEmpty()) txtTotFattura->setText("0,00");
  return true;
}

// The number is the start of the settings plus the sheets already stored. Nothing is
// cleared before the settings and the archive have been read.
void TfrmLavoro::cmdNuovoClick() {
  TArchivio file = archivio();
  // With a start of 1 and 11 sheets already stored, the proposal is 12; on an empty archive it is
  // 1.
  const Numerazione::Proposta proposta = Numerazione::ProssimoNumero("lavoro", file);
  // If the proposal cannot be used, Pronta gets lblInizio and the message, and the screen is left
  // as it was.
  if (!Numerazione::Pronta(proposta, lblInizio, kInizioNonValido)) return;

  AzzeraScheda();
  // The number, today's date and the focus are set after the clear, which would otherwise blank
  // them.
  txtNumScheda->setText(QString::number(proposta.numero));
  txtData->setText(FormatDate(Clock::today()));
  txtVeicolo->setFocus();
}

// Find and customer import open with the tag "lavoro", which the caller tables map back to this
// editor.
void TfrmLavoro::cmdTrovaClick() { OpenWithTag<TfrmTrovaLavoro>(this, "lavoro"); }
void TfrmLavoro::cmdRiconsegnatiClick() { apriDialogo<TfrmDaRiconsegnare>(); }
void TfrmLavoro::cmdEsportaClick() { apriDialogo<TfrmExpLavoro>(); }
void TfrmLavoro::cmdImportaClick() { OpenWithTag<TfrmTrovaClienti>(this, "lavoro"); }
void TfrmLavoro::cmdAllegaClick() { AllegaFile(this, "lavoro"); }
void TfrmLavoro::btnCodFiscClick() { ControllaCodiceFiscale(this, txtCodFisc->text()); }

void TfrmLavoro::btnDettagliClick() {
  panDettagli->show();
  txtQuant[0]->setFocus();
}

void TfrmLavoro::btnChiudiClick() {
  panDettagli->hide();
  // The focus returns to the button that opens the panel.
  btnDettagli->setFocus();
}

void TfrmLavoro::impMagClick(int riga) {
  TfrmImportaMagazzinoDoc picker(this);
  picker.lblMemory->setText(QString::fromLatin1(NomeNumerato("lav_art_", riga)));
  const QString quantita = Trim(txtQuant[riga - 1]->text());
  // A quantity already typed is passed on; an empty one leaves the picker's own quantity as it is.
  if (!quantita.isEmpty()) picker.txtQuant->setText(quantita);
  // The picker is modal and lives on the stack, so it is destroyed when the user closes it.
  showModal(picker);
}
