/*
 * Holds the text of the e-invoice guide: four title constants, the main guide as an ordered array
 * of paragraphs joined on demand, three pages each kept as one text, and Apri, which fills the
 * help dialog with the main title and text. Every text is built fresh on each call from UTF-8
 * literals, and nothing beyond the four titles persists between calls. Paragraphs inside each text
 * are parted by CR LF twice, the same break Testo puts between the entries of the array.
 */
#include "einvoice/GuidaFattureXML.h"

#include "dialogs/InfoDialogs.h"
#include "ui/Services.h"

// Namespace-scope QString objects are ready only after this file's static initialization, so code
// that runs during static initialization in another file must not read them; kTitolo is the only
// title Apri uses.
const QString GuidaFattureXML::kTitolo = QStringLiteral("Applicazione Gestione Fatture XML.");
// Title of the export page; it goes with Esporta, which has no other tie to the main guide.
const QString GuidaFattureXML::kTitoloEsporta =
    QStringLiteral("Riepilogo fatture emesse ed esportazione dati in Microsoft Excel.");
// Title of the income summary page, paired with Riepilogo.
const QString GuidaFattureXML::kTitoloRiepilogo = QStringLiteral("Applicazione Riepilogo incassi percepiti.");
// Title of the turnover charts page, paired with Statistiche.
const QString GuidaFattureXML::kTitoloStatistiche = QStringLiteral("Applicazione Grafici statistici fatturato.");

namespace {
const char *const kParagrafi[] = {
    "L'applicazione Gestione Fatture XML consente di emettere fatture elettroniche relative alla cessione di beni e alla prestazione di servizi sia tra soggetti titolari di partita IVA (B2B) sia nei confronti dei consumatori finali (B2C), e di ottenere il riepilogo degli incassi percepiti in un periodo a scelta.",
    "La fattura elettronica creata con Velmora va trasmessa al cliente sotto forma di file XML attraverso il Sistema di Interscambio (SdI) dell'Agenzia delle Entrate, che controlla la presenza dei dati fiscali obbligatori e dell'indirizzo telematico del destinatario (il Codice Destinatario oppure l'indirizzo PEC). Lo stesso portale dell'Agenzia delle Entrate offre gratuitamente il servizio di conservazione sostitutiva a norma di legge delle fatture elettroniche.",
    "Il Sistema di Interscambio controlla che la partita IVA e il codice fiscale indicati in fattura siano presenti nell'Anagrafe Tributaria e conferma l'avvenuto recapito della fattura con una ricevuta di consegna che ne riporta la data e l'ora.",
    "Facendo clic sul link Impostazione aliquote IVA si accede alla finestra in cui indicare le tre aliquote IVA proposte durante la compilazione delle fatture. Ciascuna aliquota deve essere espressa inserendo due decimali dopo la virgola (ad esempio, 22,00). Per i beni e i servizi esenti non occorre indicare alcuna aliquota.",
    "Premendo il pulsante Crea/Modifica Fattura Elettronica si entra nella schermata di compilazione delle fatture. Per emettere una nuova fattura bisogna premere il pulsante raffigurante un foglio bianco. Così facendo, si attribuisce in automatico al documento un numero di cinque cifre, che all'occorrenza può essere modificato. Se l'archivio è vuoto, il software assegna alla fattura il numero \"00001\". Se si vuole far partire la numerazione automatica dei documenti da un numero superiore, bisogna premere il pulsante contraddistinto dalla lettera \"N\" ed impostare il numero iniziale desiderato.",
    "Accanto al numero della fattura, nella sezione in alto, si indicano il tipo di documento (fattura, acconto o anticipo su fattura o su parcella, nota di credito, nota di debito, parcella, integrazione per inversione contabile), la data di emissione e la divisa.",
    "La sezione DITTA EMITTENTE permette di indicare la denominazione della Ditta oppure il cognome e il nome del titolare: con la casella sottostante si sceglie quale dei due dati riportare nel file XML. Sono obbligatori la partita IVA e il codice fiscale, mentre i dati relativi all'iscrizione nel Registro delle Imprese (ufficio e numero REA, capitale sociale, socio unico, stato di liquidazione), il telefono e l'indirizzo email sono facoltativi. E' altresì obbligatorio indicare il proprio Regime Fiscale e l'indirizzo della sede legale.",
    "Il pulsante Logo permette di caricare il logo della Ditta emittente, che viene stampato sulla copia di cortesia cartacea della fattura; tale copia non ha alcun valore fiscale.",
    "La sezione DATI CLIENTE permette di indicare la denominazione della Ditta cliente oppure il cognome e il nome del titolare: anche in questo caso, con la casella sottostante si sceglie quale dei due dati riportare nel file XML.",
    "Il campo \"Partita IVA italiana/ID fiscale estero\" può non essere valorizzato quando si indica il codice fiscale di un soggetto privo di partita IVA; se mancano entrambi i dati, il file viene scartato. Va indicata la partita IVA italiana per i soggetti residenti e per i soggetti esteri che operano in Italia, altrimenti l'identificativo fiscale estero.",
    "Il campo \"Codice Destinatario\" può essere compilato con il codice di sette caratteri comunicato dal cliente. Se il cliente dovesse comunicare un indirizzo PEC (quale indirizzo telematico dove intende ricevere la fattura), il campo \"Codice Destinatario\" dovrà essere compilato con il valore \"0000000\" e, nel campo \"PEC Destinatario\", andrà riportato l'indirizzo PEC comunicato dal cliente. In tal caso bisogna spuntare la casella \"Inserisci in XML\" posta sotto il campo della PEC. Se il cliente non ha comunicato alcun indirizzo telematico, oppure si tratta di un consumatore finale, va inserito il solo valore \"0000000\".",
    "Se si inserisce solo il valore \"0000000\", la fattura non può essere recapitata e resta a disposizione del cliente nella sua area riservata del sito dell'Agenzia delle Entrate; l'emittente consegna al cliente una copia di cortesia su carta o in formato PDF.",
    "I campi riservati alla sede del cliente (indirizzo e numero civico, Comune, CAP e sigla provincia) sono a compilazione obbligatoria.",
    "La sezione BENI E SERVIZI permette di inserire i dati di ciascuna voce della fattura: quantità, descrizione, prezzo unitario, eventuale percentuale di sconto, aliquota IVA oppure natura dell'esenzione. L'utente può inserire fino a 50 voci in ciascuna fattura. Il software provvederà a calcolare l'imponibile e il prezzo totale. Nel caso di aliquota IVA uguale a zero, bisogna lasciare vuoto il relativo campo e selezionare la natura dell'esenzione. Le voci possono anche essere importate da un preventivo, da un DDT o da una Scheda di Lavoro in archivio.",
    "E' possibile velocizzare la compilazione delle voci con il pulsante posto a destra di ciascuna descrizione, che importa un articolo dal magazzino aggiornandone o meno la giacenza.",
    "La sezione ALTRI DATI consente di inserire nel file XML la causale della fattura, i dettagli del pagamento e i dati del documento di trasporto collegato. I dati del beneficiario vanno indicati solo se diverso dalla Ditta emittente. Allo stesso modo, il campo relativo al codice IBAN, composto da 27 caratteri, va compilato solo se il pagamento è eseguito mediante bonifico bancario. Il pulsante accanto al campo consente di controllarne la correttezza. Per la compilazione dei dettagli del pagamento è obbligatorio inserire i dati riguardanti le condizioni, le modalità e l'importo. L'importo del bollo virtuale va indicato quando la fattura è soggetta all'imposta di bollo, ad esempio nel regime forfettario. Le annotazioni personali non vengono riportate nel file XML e possono essere usate come filtro di ricerca.",
    "La sezione RIEPILOGO IMPORTI serve a visualizzare il riepilogo degli importi per aliquota IVA, con l'esigibilità dell'imposta per ciascuna aliquota (differita, immediata, scissione dei pagamenti) e un riferimento normativo per ciascuna riga. Quando si preme il pulsante Calcola, il software provvede non solo a calcolare i totali degli importi ma anche ad effettuare un controllo di tutti i dati inseriti in fattura affinché il file XML possa essere generato correttamente.",
    "La sezione CREAZIONE XML serve a generare il file XML da trasmettere. Vanno indicati il codice fiscale del soggetto trasmittente e il progressivo di invio di cinque caratteri, che distingue i nomi dei file inviati dallo stesso soggetto. Il software provvede in automatico a compilare questi due campi duplicando i dati usati per indicare il codice fiscale della Ditta emittente e il numero della fattura.",
    "Dopo aver indicato il codice fiscale del soggetto trasmittente e il progressivo di invio, bisogna premere il pulsante \"Controlla dati inseriti\". Al termine del controllo, si attiva in automatico il pulsante Crea file XML che consente, appunto, di salvare sul disco il file da inviare all'Agenzia delle Entrate. Il nome del file è generato in automatico e non deve essere modificato.",
    "Dopo aver creato il file XML, bisogna fare clic sul pulsante \"Trasmetti Fattura Elettronica\" che porta al portale Fatture e Corrispettivi dell'Agenzia delle Entrate, dove, dopo aver effettuato l'accesso, è possibile trasmettere la fattura.",
    "Una volta completata la compilazione della fattura elettronica, è possibile premere il pulsante Salva (icona del dischetto floppy) per archiviarla. Se la fattura è stata pagata, bisogna spuntare la casella \"Saldata\". Una fattura salvata può essere modificata prima dell'invio: basta richiamarla, apportare le modifiche e salvarla di nuovo. Le fatture si richiamano con la ricerca oppure con i pulsanti che visualizzano la prima, la precedente, la successiva e l'ultima fattura in archivio.",
    "Per effettuare la ricerca di una fattura in archivio bisogna premere il pulsante con l'icona della lente d'ingrandimento: è possibile cercare con chiavi parziali in uno o più campi contemporaneamente, ad esempio tutte le fatture di un cliente, oppure per causale o per annotazioni. I risultati della ricerca possono essere stampati.",
    "Il pulsante contraddistinto dall'icona di una mano con una moneta visualizza l'elenco di tutte le fatture non ancora saldate dai clienti.",
    "Con il pulsante Allega file (icona della graffetta) l'utente del software ha la possibilità di allegare fino a tre file a ciascuna fattura. Si può allegare, ad esempio, la ricevuta di consegna.",
    "Il pulsante Stampa permette di stampare su carta un documento di sintesi della fattura corrente, costituito da 2 pagine, che non ha valore fiscale ma che ha appunto lo scopo di fornire una sintesi dei dati riportati nella fattura elettronica da trasmettere all'Agenzia delle Entrate.",
    "Il pulsante con l'icona di Excel consente di esportare le fatture di un intervallo di date a scelta in un foglio di calcolo in formato XLS, leggibile con i più comuni programmi per ufficio.",
    "Come già accennato, per trasmettere al Sistema di Interscambio il file XML creato con Velmora si può caricarlo sul portale dell'Agenzia delle Entrate oppure inviarlo come allegato di un messaggio PEC. Il primo messaggio PEC va inviato all'indirizzo di posta certificata pubblicato dal Sistema di Interscambio, che risponde indicando l'indirizzo da usare per gli invii successivi.",
    "Si ribadisce che le fatture elettroniche vanno sempre inviate attraverso il Sistema di Interscambio: le fatture non inviate in questo modo si considerano non emesse. Se una fattura viene scartata, va corretta e inviata di nuovo, preferibilmente con la stessa data e lo stesso numero.",
    "Per tutte le fatture elettroniche inviate a privati non è obbligatoria la firma digitale: i file non firmati sono accettati, mentre per i file firmati viene verificato il certificato di firma.",
    "L'applicazione Riepilogo incassi percepiti consente di ottenere il riepilogo delle fatture emesse in un periodo a scelta, eventualmente filtrate per codice fiscale del cliente e per descrizione della prima voce.",
    "Per ottenere il riepilogo delle fatture emesse bisogna premere il pulsante del riepilogo nel menu delle fatture elettroniche, indicare gli eventuali filtri, la data di inizio e la data di fine del periodo e premere il pulsante \"Visualizza riepilogo\".",
    "L'estratto conto che si ottiene mostra l'elenco delle fatture con numero, data di emissione, denominazione del cliente, codice fiscale, descrizione e totale della fattura.",
    "Per ottenere il riepilogo di tutti gli importi percepiti basta lasciare vuoti i filtri. Il pulsante \"Stampa riepilogo\" consente di stampare l'elenco.",
    "L'applicazione Grafici statistici fatturato consente di visualizzare l'andamento mensile degli incassi di un anno solare, sotto forma di grafico a torta o a barre tridimensionali; gli importi comprendono l'IVA e i totali sono arrotondati all'euro.",
    "La prima operazione da eseguire per visualizzare i grafici consiste nello scegliere l'anno e premere il pulsante \"Apri\", che apre la finestra del grafico.",
    "Il grafico che appare è costituito da dodici barre, una per ciascun mese. Un pulsante posto in basso consente di passare al grafico a torta e un altro di tornare al grafico a barre.",
    "Il pulsante Stampa grafico consente di ottenere su carta il grafico visualizzato, con gli importi di ciascun mese.",
};
}  // namespace

// Builds a new list on every call, one QString per array entry in array order, so a caller may
// change the list without touching the guide.
QStringList GuidaFattureXML::Paragrafi() {
  QStringList paragrafi;
  // The literals carry accented letters as UTF-8 bytes, so each is read with fromUtf8; the
  // range-for takes the array's size from its declaration, so no count needs to be kept by hand
  // here.
  for (const char *paragrafo : kParagrafi) paragrafi.push_back(QString::fromUtf8(paragrafo));
  return paragrafi;
}

// Joins with CR LF twice: the first line break ends a paragraph and the second leaves the empty
// line, with nothing after the last paragraph. With the paragraphs "A" and "B" the result is
// "A\r\n\r\nB"; a list of one paragraph comes back unchanged.
QString GuidaFattureXML::Testo() { return Paragrafi().join(QStringLiteral("\r\n\r\n")); }

// The export page: three paragraphs on the date range, the Excel icon and saving the XLS file. It
// shares subject but no text with the Excel entry of kParagrafi, so a change to one does not reach
// the other.
QString GuidaFattureXML::Esporta() {
  // The adjacent literals are joined by the compiler into one string before fromUtf8 reads it, so
  // the CR LF pairs inside it are the only paragraph breaks.
  return QString::fromUtf8(
      "Il riepilogo delle fatture emesse può riguardare un intervallo di tempo a scelta, anche superiore a un anno "
      "solare, e può essere esportato in un foglio di lavoro di Microsoft Excel, che può essere aperto con qualsiasi "
      "programma in grado di gestire i file in formato XLS. Per creare il riepilogo basta immettere la data di "
      "inizio e di fine intervallo e premere il pulsante Visualizza riepilogo.\r\n\r\n"
      "Una volta compilata la griglia, facendo clic sull'icona di Excel si crea immediatamente il file XLS; "
      "rispondendo affermativamente alla domanda che segue, il file viene aperto.\r\n\r\n"
      "A questo punto l'utente può salvare il file sul disco con il nome che preferisce.");
}

QString GuidaFattureXML::Riepilogo() {
  // Same form as Esporta: one literal read as UTF-8, with paragraphs parted by CR LF twice.
  return QString::fromUtf8(
      "L'applicazione Riepilogo incassi percepiti fornisce un estratto delle fatture emesse in un qualsiasi "
      "intervallo di tempo, eventualmente filtrate in base al codice fiscale del cliente e/o alla descrizione del "
      "bene o servizio riportato nella linea 1.\r\n\r\n"
      "Per accedervi, dal menu Gestione Fatture XML premere il pulsante Mostra riepilogo incassi percepiti; "
      "indicare quindi, se lo si desidera, i filtri di ricerca, poi la data di inizio e di fine intervallo, e "
      "premere il pulsante Visualizza riepilogo.\r\n\r\n"
      "Per ciascuna fattura il riepilogo mostra il numero progressivo, la data di emissione, la denominazione della "
      "Ditta cliente, il codice fiscale, la descrizione del bene o servizio e il totale fatturato.\r\n\r\n"
      "Lasciando in bianco i campi di ricerca si ottengono tutti gli importi incassati nell'intervallo di tempo. "
      "Il riepilogo delle fatture visualizzato può essere stampato su carta facendo clic sul pulsante Stampa "
      "riepilogo.");
}

// The charts page: four paragraphs. It describes the figures IncassiMensili yields: twelve monthly
// sums of document totals, each rounded to the whole euro as EuroInteri does.
QString GuidaFattureXML::Statistiche() {
  // Same form as the other pages; the wording overlaps entries 34 to 37 of kParagrafi, but the two
  // texts are kept apart.
  return QString::fromUtf8(
      "L'applicazione Grafici statistici fatturato mostra e stampa i grafici degli incassi mensili ricavati dalle "
      "fatture emesse nell'anno solare scelto, sotto forma di grafico a torta oppure di barre tridimensionali. "
      "Il grafico mostra le entrate al lordo dell'IVA relative a ciascun mese dell'anno arrotondando i totali "
      "all'euro.\r\n\r\n"
      "Per prima cosa bisogna indicare l'anno solare di interesse e premere il pulsante Apri: si accede così al "
      "grafico.\r\n\r\n"
      "Il grafico a barre è composto da dodici barre, una per ciascun mese, tanto più alte quanto maggiori sono gli "
      "incassi del mese. Con i pulsanti in calce si passa al grafico a torta e si torna al grafico a barre.\r\n\r\n"
      "Il pulsante Stampa grafico consente di stampare su carta il grafico visualizzato insieme ai valori "
      "mensili.");
}

// Shows the main guide only, kTitolo as the title and Testo as the text; the export, summary and
// chart pages are not reached through this function.
void GuidaFattureXML::Apri(QWidget *owner) {
  // The dialog is a local object built with owner, and it is destroyed when Apri returns.
  TfrmGuida guida(owner);
  // The title and text are set before showModal, so the dialog opens already filled.
  guida.lblTitolo->setText(kTitolo);
  // Plain text: no character of the guide is read as markup, and the text is rebuilt from the
  // array on each opening.
  guida.txtGuida->setPlainText(Testo());
  showModal(guida);
}
