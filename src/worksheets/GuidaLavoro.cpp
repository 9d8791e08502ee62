/*
 * Holds the work sheets' help pages as arrays of UTF-8 text pieces and shows a page in the shared
 * help dialog. The titles are fixed strings. Each page function rebuilds its text on every call by
 * joining that page's pieces in order. Apri builds a TfrmGuida on the stack, fills its title label
 * and plain-text body, and shows it modally, so it returns only once the dialog is closed. The
 * editor's Guida command opens the default page, and the export configuration takes the export
 * page's title and text.
 */
#include "worksheets/GuidaLavoro.h"

#include "dialogs/InfoDialogs.h"
#include "ui/Services.h"

// Title of the default page, which Apri uses when the caller passes none, as the editor's Guida
// command does.
const QString GuidaLavoro::kTitolo = QStringLiteral("Emissione Schede di Lavoro.");
// Title of the export page; it goes with Esporta() into the export dialog's configuration.
const QString GuidaLavoro::kTitoloEsporta =
    QStringLiteral("Esportazione archivio Schede di Lavoro in Microsoft Excel.");
// Title of the summary page, to be paired with Riepilogo().
const QString GuidaLavoro::kTitoloRiepilogo = QStringLiteral("Riepilogo Schede di Lavoro.");

namespace {
// The pieces of the page; a piece that opens a paragraph starts with the break.
const char *const kPezzi[] = {
    "L'applicazione Schede di Lavoro è studiata per l'emissione del modulo di accettazione del veicolo in officina, ossia della scheda di lavorazione da stampare e consegnare al cliente su richiesta in cui registrare ogni intervento tecnico effettuato. Tale scheda riporta i dati dell'automezzo (targa, marca e modello, telaio, data di immatricolazione, tipo di alimentazione, livello del carburante, chilometri percorsi, data di scadenza del tagliando, livelli dell'olio, stato della garanzia), i dati del cliente, la data e l'ora dell'accettazione del veicolo in officina e il luogo in cui è stato effettuato l'intervento (ad esempio, presso l'officina o su strada), il nome del meccanico responsabile dei lavori, le anomalie segnalate dal cliente, i controlli effettuati, i lavori eseguiti, i ricambi e materiali utilizzati, le eventuali raccomandazioni per il cliente, la data e l'ora della riconsegna del veicolo al termine dei lavori.",
    "\r\n\r\n"
    "Con la funzione Riepilogo Schede di Lavoro Emesse è possibile ottenere il riepilogo per intervallo di tempo delle Schede di Lavoro relative a ciascun",
    " cliente o automezzo visualizzando il totale degli importi percepiti.",
    "\r\n\r\n"
    "La scheda di lavorazione consente anche di annotare lo stato dei lavori, ossia se l'automezzo è stato riparato o revisionato, se non è riparabile o se",
    " è pronto per la riconsegna. Nella scheda si può indicare il numero e la data della fattura che è stata rilasciata al cliente e l'importo della stessa. E' inoltre presente una sezione",
    " per compilare un elenco dettagliato dei prodotti e servizi forniti al cliente che potrà essere stampato o importato nelle fatture.",
    "\r\n\r\n"
    "Un'apposita casella permette di specificare se il veicolo è stato riconsegnato al cliente. Con un solo clic, è possibile visualizzare l'elenco degli",
    " automezzi non ancora riconsegnati ai clienti.",
    "\r\n\r\n"
    "Per inserire una Scheda di Lavoro in archivio, bisogna premere il pulsante Nuovo, descrivere l'intervento compilando le caselle che interessano e fare",
    " clic su Salva. Per aggiornare una scheda esistente, basta richiamarla nella schermata di lavoro con la funzione di ricerca oppure sfogliando, una a una, le schede in archivio con gli appositi",
    " pulsanti, cambiare i dati nei campi di testo e fare clic su Salva.",
    "\r\n\r\n"
    "Quando si preme il pulsante Nuovo, il software attribuisce al documento un numero che tiene conto di quante Schede di Lavoro sono già presenti in archivio,",
    " partendo da 1 se l'archivio è vuoto. Se si vuole far partire la numerazione automatica dei documenti da un numero superiore, è necessario utilizzare l'apposita funzione accessibile tramite il",
    " pulsante dedicato.",
    "\r\n\r\n"
    "La compilazione della scheda può essere velocizzata importando i dati dall'archivio dei clienti. Il pulsante Stampa serve a stampare su carta la Scheda di",
    " Lavoro selezionata, che all'occorrenza può essere visualizzata in anteprima o esportata in formato PDF. Se si desidera stampare una Scheda di Lavoro contenente l'elenco dettagliato dei prodotti",
    " e servizi forniti al cliente, bisogna premere il pulsante Stampa presente nella schermata in cui compare lo stesso elenco.",
    "\r\n\r\n"
    "La funzione Trova permette di creare riepiloghi degli interventi tecnici utilizzando più criteri di ricerca contemporaneamente. Ad esempio, si può ottenere",
    " il riepilogo degli interventi eseguiti da un certo meccanico in uno specifico giorno o mese dell'anno, a favore di un determinato cliente, su un preciso automezzo, e così via. A ciascuna scheda di",
    " lavorazione è possibile allegare file esterni di qualsiasi genere che potrebbero contenere, ad esempio, la documentazione relativa all'autoveicolo riparato o revisionato.",
    "\r\n\r\n"
    "Il pulsante Esporta archivio consente di esportare tutte le Schede di Lavoro in un foglio di lavoro di Microsoft Excel, che potrà essere aperto con qualsiasi",
    " software in grado di gestire i file in formato XLS (ad esempio, con Open Office, Libre Office o Microsoft Office).",
};

// The export page, built like the main one: the first piece is a whole paragraph, and each later
// paragraph starts with two CR LF pairs.
const char *const kEsporta[] = {
    "Il pulsante Esporta archivio consente di esportare tutte le Schede di Lavoro emesse in un anno solare in un foglio di lavoro di Microsoft Excel, che potrà essere aperto con qualsiasi software in grado di gestire i file in formato XLS (ad esempio, Open Office, Libre Office o Microsoft Office).",
    "\r\n\r\n"
    "Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic sull'icona di Excel. Questa operazione crea in tempo reale un file in",
    " formato XLS contenente le schede in archivio, che potrà essere aperto immediatamente rispondendo affermativamente al messaggio di domanda che appare.",
    "\r\n\r\n"
    "A questo punto è sufficiente salvare il file sul proprio disco fisso assegnandogli un nome qualsiasi.",
};

// The summary page. The quoted button caption is split into its own pieces, with the two quotation
// marks apart, and it joins back unchanged.
const char *const kRiepilogo[] = {
    "La schermata Riepilogo Schede di Lavoro consente di ottenere un estratto conto degli incassi percepiti con gli interventi di riparazione o revisione effettuati dalla propria zovuvadadez in un qualsiasi intervallo di tempo utilizzando il nome del cliente e/o la targa del suo automezzo come filtri di ricerca.",
    "\r\n\r\n"
    "Per ottenere il riepilogo degli interventi effettuati in un certo intervallo di tempo è sufficiente fare clic sul pulsante abbinato alla scritta ",
    "\"",
    "Riepilogo Schede di Lavoro emesse",
    "\"",
    " nella schermata per l'emissione delle Schede di Lavoro, indicare il nome del cliente e la targa del suo automezzo unitamente alla data di inizio e a quella di fine intervallo e premere",
    " il pulsante Visualizza riepilogo.",
    "\r\n\r\n"
    "L'estratto conto che si ottiene visualizza un elenco di tutti gli incassi percepiti nel periodo specificato, riportando per ogni Scheda di Lavoro la data di",
    " emissione, il nome del cliente, il suo recapito telefonico preferenziale, la marca, il modello e la targa dell'automezzo e l'importo totale della fattura abbinata.",
    "\r\n\r\n"
    "Per ottenere il riepilogo di tutte le Schede di Lavoro emesse a tutti i clienti nell'intervallo di tempo indicato, basta lasciare in bianco i campi di ricerca. Il",
    " riepilogo delle Schede di Lavoro visualizzato può essere stampato su carta facendo clic sull'apposito pulsante.",
};

// Joins the pieces of one page in array order. N, the piece count, is deduced from the array
// itself, so adding a piece to a page needs no other change.
template <std::size_t N>
QString Unisci(const char *const (&pieces)[N]) {
  QString text;
  // Each piece is decoded as UTF-8, which the accented letters of the literals need. The pieces
  // carry their own spaces and breaks, so nothing is inserted between them.
  for (const char *piece : pieces) text += QString::fromUtf8(piece);
  return text;
}
}  // namespace

// Every call builds a new QString from the array; nothing is cached between calls.
QString GuidaLavoro::Esporta() { return Unisci(kEsporta); }
QString GuidaLavoro::Riepilogo() { return Unisci(kRiepilogo); }

QString GuidaLavoro::Testo() { return Unisci(kPezzi); }

// Opens the help dialog modally over owner and returns when the user closes it; the dialog lives
// only for this call.
void GuidaLavoro::Apri(QWidget *owner, const QString &titolo, const QString &testo) {
  TfrmGuida guida(owner);
  guida.lblTitolo->setText(titolo);
  // The body is set as plain text, so the CR LF pairs break paragraphs and no text in the pages is
  // read as markup.
  guida.txtGuida->setPlainText(testo);
  showModal(guida);
}
