/*
 * Builds the main menu's overview of the program as one text: a fixed list of Italian paragraphs,
 * from the program as a whole through each of its areas to closing words, joined with the help
 * guide's paragraph break. Every paragraph is literal text except the access paragraph, which
 * takes the initial password from Password at the moment the text is built.
 */
#include "app/HelpTexts.h"

#include <QStringList>

#include "app/Password.h"

namespace HelpTexts {

// The text is built anew on every call and nothing is cached, so a change to Password::kInitial
// appears here without any edit in this file. arg is applied only to the access paragraph's
// literal, so a %1 written in any other paragraph would be shown exactly as typed.
QString Avvio() {
  // The order of the list is the reading order: the program, electronic invoicing, the vehicle,
  // customer and supplier registries, the spare-parts warehouse and its inventory, work sheets and
  // their summary, tyre deposit and tyre quotes, the schedule, sales quotes and transport
  // documents, electronic invoices, the income summary and turnover chart, then spreadsheet
  // exports, network use, the password, portable use and backup, and a closing paragraph. A new
  // paragraph needs only one more element here; join supplies the separators.
  const QStringList paragraphs = {
      // The program
      QStringLiteral(
          "Velmora è il software gestionale pensato per meccanici, autofficine e gommisti. Permette di "
          "seguire i lavori di riparazione, manutenzione e revisione eseguiti sui veicoli, il deposito e il "
          "montaggio degli pneumatici dei clienti, e di tenere in ordine gli archivi di clienti, fornitori e "
          "automezzi. Comprende inoltre il magazzino dei ricambi con il suo inventario, gli appuntamenti e lo "
          "scadenzario delle manutenzioni, le schede di accettazione dei veicoli, i preventivi, i documenti di "
          "trasporto (DDT) e le fatture elettroniche in formato XML."),
      // Electronic invoicing
      QStringLiteral(
          "L'obbligo della fatturazione elettronica riguarda sia le vendite e le prestazioni tra aziende e "
          "professionisti titolari di partita IVA (B2B) sia quelle verso i consumatori privati (B2C). Con "
          "l'applicazione FATTURE XML di Velmora si emettono le fatture elettroniche per entrambi i tipi di "
          "cliente e si ottiene il riepilogo degli incassi ricevuti."),
      // Vehicle registry
      QStringLiteral(
          "Nell'archivio AUTOMEZZI si registrano i dati di ogni veicolo e del suo proprietario, e a ogni "
          "scheda si possono allegare documenti. I campi \"Tipo veicolo\", \"Marca\", \"Modello\" e \"Targa\" "
          "sono obbligatori. Con il pulsante Nuovo si inserisce un veicolo, con Salva lo si registra e con le "
          "frecce si scorrono le schede dell'archivio. La ricerca accetta chiavi parziali e più filtri "
          "contemporaneamente, e i risultati si possono stampare. Spuntando \"Veicolo in vendita\" il mezzo "
          "compare nell'elenco dei veicoli in vendita. Ogni scheda si può stampare o salvare in PDF, e "
          "l'archivio si può esportare in un foglio di calcolo."),
      // Customer registry
      QStringLiteral(
          "L'archivio CLIENTI conserva i dati anagrafici, i recapiti e i dati fiscali e bancari di ogni "
          "cliente, compreso il codice destinatario del Sistema di Interscambio per le fatture elettroniche e "
          "il veicolo del cliente. Con Nuovo si compila una nuova scheda e con Salva la si registra. Spuntando "
          "\"Da ricontattare\" il cliente entra nell'elenco dei clienti da richiamare. Se un cliente possiede "
          "un secondo veicolo basta duplicarne la scheda e cambiare i dati del mezzo. La ricerca ritrova "
          "rapidamente qualsiasi cliente. A ogni scheda si possono allegare fino a tre documenti, ciascuno con "
          "la sua descrizione, che si aprono con il pulsante \"Apri\". I pulsanti di controllo verificano "
          "codice fiscale, carta di credito, IBAN e partita IVA; di una partita IVA valida viene indicato "
          "anche l'ufficio provinciale che l'ha rilasciata. Il pulsante della posta elettronica apre il "
          "programma di posta con l'indirizzo del cliente già inserito. Le schede si stampano, si salvano in "
          "PDF e si esportano in un foglio di calcolo."),
      // Supplier registry
      QStringLiteral(
          "L'archivio FORNITORI funziona allo stesso modo: oltre ai dati anagrafici e fiscali conserva le "
          "condizioni di pagamento, gli articoli forniti abitualmente, gli sconti ottenuti e le modalità di "
          "ordinazione. Anche qui sono disponibili il segno \"Da ricontattare\" con il suo elenco, la "
          "duplicazione della scheda, la ricerca, gli allegati, i controlli di codice fiscale, carta di "
          "credito, IBAN e partita IVA, l'invio di una e-mail, la stampa, il PDF e l'esportazione in un "
          "foglio di calcolo."),
      // Spare-parts warehouse
      QStringLiteral(
          "L'applicazione AUTORICAMBI è il magazzino dei ricambi: per ogni articolo si registrano codice, "
          "descrizione, marca, modello, prezzi e aliquota IVA e, per gli pneumatici, i valori dell'etichetta "
          "europea. Gli articoli si inseriscono, si salvano, si scorrono, si stampano, si visualizzano in "
          "anteprima e si salvano in PDF. La giacenza si aggiorna con i pulsanti più e meno e diminuisce da "
          "sola quando gli articoli vengono importati nei documenti. Il pulsante \"Calcola\" ricava il prezzo "
          "IVA compresa dal prezzo e dall'aliquota, \"Calcola valore\" moltiplica il costo per la giacenza e "
          "\"Scorpora\" ricava il prezzo senza IVA da quello IVA compresa. Indicando la scorta minima, gli "
          "articoli scesi sotto quella soglia compaiono nell'elenco \"Sottoscorta\". Il campo tipologia "
          "raggruppa gli articoli per gli inventari parziali, le note aiutano a ritrovarli e un pulsante cerca "
          "sul web la marca e il modello dell'articolo. A ogni articolo si possono allegare fino a tre "
          "documenti, e il magazzino si esporta in un foglio di calcolo."),
      // Inventory
      QStringLiteral(
          "Con il pulsante \"INVENTARIO\" si sceglie una tipologia di articoli, oppure nessuna per l'intero "
          "magazzino, e si preme \"Visualizza\": compare l'elenco con codice, marca, modello, costo, giacenza "
          "e valore di ogni articolo (il costo per la giacenza) e, in fondo, il valore complessivo. Il "
          "pulsante \"Stampa inventario\" lo manda in stampa."),
      // Work sheets
      QStringLiteral(
          "Le SCHEDE LAVORO sono le schede di accettazione dei veicoli in officina: riportano i dati del "
          "cliente e del veicolo, i lavori richiesti, lo stato del lavoro, numero, data e importo della fattura "
          "e l'elenco dettagliato di prodotti e servizi, che si può stampare e importare nelle fatture. Un "
          "segno indica i veicoli riconsegnati al cliente, e un elenco mostra quelli non ancora riconsegnati. "
          "Il pulsante Nuovo numera la scheda in base alle schede già presenti nell'archivio, partendo da 1 "
          "quando l'archivio è vuoto; con il pulsante dedicato si può partire da un numero più alto. I dati "
          "del cliente si importano dall'anagrafica. Ogni scheda si stampa, anche in forma dettagliata, si "
          "visualizza in anteprima e si salva in PDF; la ricerca combina più criteri, si possono allegare "
          "documenti e l'archivio si esporta in un foglio di calcolo."),
      // Work-sheet summary
      QStringLiteral(
          "Il riepilogo delle schede lavoro mostra gli incassi di un periodo, filtrati per nome del cliente e "
          "per targa; lasciando vuoti i filtri si ottengono tutte le schede del periodo. Per ogni scheda "
          "compaiono data di emissione, cliente, telefono, marca, modello, targa e totale della fattura, e "
          "l'elenco si può stampare."),
      // Tyre management
      QStringLiteral(
          "La gestione degli pneumatici, dal pulsante PNEUMATICI, comprende due applicazioni: il deposito "
          "degli pneumatici dei clienti e i preventivi per pneumatici."),
      // Tyre deposit
      QStringLiteral(
          "Il deposito pneumatici segue le gomme custodite per i clienti, il cambio stagionale e gli altri "
          "interventi programmati. Le schede si creano, si salvano, si duplicano e si scorrono; per ogni "
          "pneumatico si annotano i valori dell'etichetta europea, la posizione sul veicolo, le misure, lo "
          "spessore del battistrada in millimetri, il tipo di cerchio, il luogo di custodia, sezione, serie, "
          "indice di carico e di velocità e il codice DOT. I dati del veicolo e del proprietario si importano "
          "dagli archivi dei clienti e degli automezzi. Il segno di deposito indica le gomme custodite e si "
          "toglie quando vengono montate. In base alla data del prossimo intervento e ai giorni di preavviso, "
          "Velmora elenca gli interventi in scadenza e quelli scaduti; spuntando \"Assolto\" la gomma esce da "
          "questi elenchi. Si possono stampare la ricevuta di deposito e un'etichetta in formato carta di "
          "credito, cercare le schede e richiamarle con un doppio clic, allegare documenti ed esportare "
          "l'archivio in un foglio di calcolo."),
      // Tyre quotes
      QStringLiteral(
          "I preventivi per pneumatici riportano i valori dell'etichetta europea e gli articoli importati dal "
          "magazzino, con l'aggiornamento della giacenza; i dati del cliente e del veicolo si importano dagli "
          "archivi. Si possono usare il proprio logo e scegliere il numero di partenza; totali e IVA si "
          "calcolano da soli, anche con righe esenti. Gli importi sono in euro con un massimo di quattro "
          "decimali e i totali sono arrotondati a due. I dati dell'emittente vengono salvati alla chiusura "
          "della finestra e la numerazione segue il numero dei preventivi archiviati. Un segno indica i "
          "preventivi in sospeso, riuniti in un apposito elenco, e ogni riga può avere il suo sconto. Sono "
          "disponibili la ricerca, l'anteprima, il PDF e l'esportazione in un foglio di calcolo."),
      // Maintenance schedule
      QStringLiteral(
          "Lo SCADENZARIO raccoglie le scadenze e gli appuntamenti di manutenzione dell'anno. Data e ora, "
          "giorni di preavviso, tipo di manutenzione e veicolo sono obbligatori. La duplicazione copia tutto "
          "tranne data e ora, e i dati del cliente e del veicolo si importano dall'archivio degli automezzi. "
          "All'apertura della finestra Velmora annuncia le scadenze imminenti con un messaggio e un avviso "
          "sonoro. Dal calendario si vedono gli impegni di un giorno o di un intero mese. Un segno indica gli "
          "appuntamenti da confermare, raccolti nel loro elenco; il segno di lavoro eseguito separa l'elenco "
          "dei lavori ancora da fare dallo storico di quelli fatti. Per ogni giorno si possono inserire tutti "
          "gli impegni che servono, elencati per data e ora; sono disponibili una ricerca avanzata e "
          "l'esportazione in un foglio di calcolo."),
      // Sales quotes and transport documents
      QStringLiteral(
          "Con PREVENTIVI si preparano preventivi e documenti di trasporto (DDT) in due formati: fino a "
          "cinquanta righe sui due lati di un foglio A4, oppure fino a trenta righe su una sola pagina. Gli "
          "articoli si importano dal magazzino, aggiornando la giacenza se lo si desidera, e i dati "
          "dell'emittente restano memorizzati alla chiusura della finestra. I documenti a cinquanta righe si "
          "possono importare in una fattura elettronica. Si possono usare il proprio logo e scegliere il "
          "numero di partenza con il pulsante \"N.\"; gli importi sono in euro con quattro decimali e i totali "
          "sono arrotondati a due. Ai documenti a cinquanta righe si possono allegare file; per quelli a "
          "trenta righe ci sono l'elenco dei preventivi in sospeso e quello dei DDT non ancora consegnati. "
          "Ogni tipo di documento ha i suoi campi di intestazione (dati del trasporto, consegna, pagamento, "
          "prestazioni e relativi prezzi); sono disponibili la ricerca e l'esportazione in un foglio di "
          "calcolo."),
      // Electronic invoices
      QStringLiteral(
          "Le FATTURE XML viaggiano attraverso il Sistema di Interscambio (SdI) dell'Agenzia delle Entrate, "
          "che ne controlla il contenuto prima di recapitarle. Si impostano le tre aliquote IVA, ciascuna con "
          "due decimali. Il pulsante Nuovo assegna un numero di cinque cifre (\"00001\" se l'archivio è "
          "vuoto) e il pulsante \"N\" stabilisce il numero di partenza. La fattura è divisa in sezioni: "
          "l'emittente, indicato con la ragione sociale oppure con nome e cognome del titolare; il cliente, "
          "con la stessa scelta e con le regole di partita IVA e codice fiscale; il codice destinatario di "
          "sette caratteri, oppure \"0000000\" quando si indica l'indirizzo PEC del cliente o quando non si "
          "conosce alcun indirizzo; fino a cinquanta righe, con il codice natura dove l'aliquota è zero, "
          "importabili dal magazzino, da una scheda lavoro, da un preventivo o da un DDT; il pagamento con "
          "l'IBAN di 27 caratteri, le note che restano fuori dal file XML e il bollo virtuale; i totali per "
          "aliquota con l'esigibilità dell'IVA e il controllo eseguito da \"Calcola\"; il codice fiscale del "
          "trasmittente e il progressivo di cinque caratteri, compilati automaticamente. Prima di \"Crea file "
          "XML\" si preme \"Controlla dati inseriti\"; il file si trasmette poi dal portale dell'Agenzia delle "
          "Entrate oppure per posta elettronica certificata. Le fatture si salvano, si segnano come pagate, "
          "si cercano e, finché non sono pagate, compaiono nell'elenco delle fatture da incassare; accettano "
          "allegati, si stampano in un riepilogo di due pagine e si esportano per periodo."),
      // Income summary
      QStringLiteral(
          "Il riepilogo degli incassi mostra le fatture di un periodo, filtrate se serve per codice fiscale "
          "del cliente e per descrizione della prima riga; per ogni fattura compaiono i dati principali e gli "
          "importi, e l'elenco si può stampare."),
      // Turnover charts
      QStringLiteral(
          "Il grafico del fatturato mostra gli incassi mese per mese di un anno solare, IVA compresa e "
          "arrotondati all'euro, come dodici barre tridimensionali oppure come grafico a torta, e si può "
          "stampare."),
      // Spreadsheet exports
      QStringLiteral(
          "Ogni archivio di Velmora si può esportare in un file per foglio di calcolo, da aprire con il "
          "proprio programma preferito per elaborare i dati o conservarne una copia."),
      // Local network
      QStringLiteral(
          "Velmora si può usare anche in una rete locale: installato in una cartella condivisa, permette a "
          "più postazioni di lavorare sugli stessi archivi."),
      // Access password
      QStringLiteral(
          "L'accesso a Velmora è protetto da una password, che si può cambiare in qualsiasi momento dalla "
          "finestra di accesso con il pulsante Cambia Password. Per il primo accesso si usa la password "
          "iniziale \"%1\", la stessa indicata nella finestra di accesso; conviene poi sostituirla con una "
          "password di propria scelta.")
          .arg(Password::kInitial),
      // Portable use and backup
      QStringLiteral(
          "Copiando la cartella del programma su una chiavetta USB, Velmora funziona direttamente da lì. "
          "Copiare la cartella è anche il modo più rapido per fare una copia di sicurezza di tutti gli "
          "archivi."),
      // Closing
      QStringLiteral(
          "Velmora nasce per semplificare il lavoro di tutti i giorni in officina e dal gommista: clienti, "
          "veicoli, ricambi, lavori, scadenze e documenti fiscali sono riuniti in un unico programma, semplice "
          "da usare. Buon lavoro!"),
  };
  // join puts kParagraphBreak only between neighbouring paragraphs, never before the first or
  // after the last, so the text opens with the program's description and ends with the closing
  // paragraph.
  return paragraphs.join(kParagraphBreak);
}

}  // namespace HelpTexts
