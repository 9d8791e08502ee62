/*
 * Builds the help texts of the sales documents: the main help page, joined from fixed Italian
 * paragraphs, and the pages of the four spreadsheet exports. Each export page is one opening
 * paragraph followed by the same two-paragraph usage text from PaginaEsporta. The titles are
 * global QString constants kept apart from the texts, so whoever shows a page pairs it with its
 * title. The texts are rebuilt from literals on each call and hold no state. Apri is the one
 * function here that shows anything: it fills a help dialog with kTitolo and Testo() and runs it
 * through showModal.
 */
#include "salesdocs/GuidaPreventivi.h"

#include <QStringList>

#include "dialogs/InfoDialogs.h"
#include "ui/Services.h"

// Title of the main help page; Apri sets it on the dialog next to the text of Testo().
const QString GuidaPreventivi::kTitolo = QStringLiteral("Emissione di preventivi e DDT.");
// Title for the quotes' export page; the header pairs it with EsportaPreventiviBrevi as well, so
// the 30-line quotes' export page shows this same title.
const QString GuidaPreventivi::kTitoloEsporta =
    QStringLiteral("Esportazione archivio preventivi in Microsoft Excel.");
// Title for EsportaDDT's page; the 30-line transport documents' export has a title of its own,
// kTitoloEsportaDDTBrevi.
const QString GuidaPreventivi::kTitoloEsportaDDT = QStringLiteral("Esportazione archivio DDT in Microsoft Excel.");

namespace {
// Paragraphs of the main help page in display order, stored as UTF-8 literals because they hold
// accented letters. A paragraph added here appears in Testo() at its position with no other
// change. The escaped quotes belong to the text: they surround the caption of the "N." button.
const char *const kParagrafi[] = {
    "Velmora mette a disposizione due applicazioni, ossia l'Archivio Preventivi e l'Archivio DDT, per la compilazione e la stampa di preventivi e di documenti di trasporto (DDT). Tali documenti sono disponibili in due diversi formati: il primo consente di inserire fino a cinquanta voci su due pagine di un foglio A4, mentre il secondo occupa una sola pagina ma può contenere fino a trenta voci. La compilazione dei documenti è facilitata dalla possibilità di importare gli articoli presenti nel magazzino dei ricambi auto effettuando, se si desidera, l'aggiornamento della giacenza. Le informazioni riguardanti la propria Ditta sono salvate in automatico alla chiusura della schermata di lavoro.",
    "I dati degli articoli elencati nel preventivo o nel DDT da cinquanta voci potranno essere importati nella fattura elettronica velocizzandone, quindi, la compilazione.",
    "L'applicazione per l'emissione dei preventivi risulta utile per accontentare il cliente che vuole sapere i costi prima di richiedere un servizio. I preventivi hanno una loro numerazione progressiva, che è gestita direttamente dal software. Si può velocizzare la compilazione di un preventivo importando dal magazzino i dati relativi ai prodotti aggiornando o meno la giacenza, mentre i dati del cliente possono essere importati dal relativo archivio anagrafico.",
    "L'applicazione per l'emissione dei documenti di trasporto fornisce tutto l'occorrente per gestire la documentazione dei beni viaggianti, permettendo l'archiviazione e la stampa dei DDT che, come è noto, hanno sostituito le bolle di accompagnamento. I DDT, come i preventivi, hanno una loro numerazione progressiva gestita direttamente dal programma. La compilazione del DDT è facilitata dalla possibilità di importare dal magazzino i dati relativi ai prodotti aggiornando o meno la giacenza, mentre i dati del cliente possono essere importati dal relativo archivio anagrafico.",
    "Come nelle schede di accettazione degli automezzi, è possibile utilizzare un logo personalizzato da far apparire nei DDT e nei preventivi e si può stabilire da che numero far partire la numerazione automatica dei documenti. Il calcolo del totale e dell'ammontare dell'IVA in base all'aliquota specificata è un'operazione effettuata automaticamente dal programma. Tutti gli importi sono calcolati in euro con supporto fino a quattro cifre dopo la virgola e arrotondamento del totale ai due centesimi.",
    "Per inserire un nuovo preventivo o DDT in archivio, bisogna innanzitutto fare clic sul pulsante Nuovo, compilare i campi di testo che interessano e premere Salva. Per aggiornare una scheda esistente, basta visualizzarla nella schermata di lavoro, effettuare le modifiche e premere Salva. La parte del preventivo o del DDT relativa ai dati del cliente può essere compilata velocemente importando le informazioni dal corrispondente archivio anagrafico. I dati riguardanti la Ditta emittente (che normalmente sono sempre gli stessi) restano memorizzati quando si esce dalla schermata per la stesura del documento.",
    "Per impostare il numero iniziale dal quale far partire la numerazione dei preventivi e dei DDT bisogna servirsi dell'apposito pulsante contraddistinto dalla scritta \"N.\". E' possibile, inoltre, allegare file di qualsiasi genere a ciascun documento da cinquanta voci.",
    "Relativamente ai documenti da trenta voci, un'apposita casella consente di prendere nota dei preventivi in sospeso (ad esempio, di quelli che bisogna ancora consegnare ai clienti oppure di quelli contenenti articoli il cui prezzo potrebbe subire delle variazioni). Premendo il pulsante contraddistinto dall'icona della mano con una moneta, si ottiene l'elenco di tutti i preventivi in sospeso presenti in archivio. Nel preventivo da trenta voci è inoltre possibile indicare i dati del veicolo del cliente. Per quanto riguarda i DDT da trenta voci, è possibile visualizzare l'elenco dei documenti relativi ai carichi non ancora consegnati. Oltre ai dati relativi alla Ditta emittente, al cliente e ai prodotti venduti, nel DDT è possibile indicare le generalità del vettore, la destinazione della merce, la causale del trasporto, la tipologia di porto (franco o assegnato), l'aspetto esteriore dei beni, la data e l'ora di inizio trasporto e di consegna. In calce al DDT sono anche presenti appositi spazi per la firma del vettore e di chi ritira la merce.",
    "Nel preventivo da cinquanta voci è possibile inserire l'oggetto del documento, ossia una descrizione riassuntiva della merce e dei servizi forniti al cliente. Sul retro del documento va invece riportato l'elenco dettagliato degli stessi beni o servizi. Esistono appositi campi di testo in cui indicare i dati della Ditta emittente, quelli del cliente (comprensivi di recapito telefonico preferenziale, codice fiscale, indirizzo e luogo dove effettuare la consegna della merce), l'eventuale acconto versato dal cliente, il saldo dovuto, il termine di consegna concordato, le condizioni di pagamento e ulteriori annotazioni. Inoltre è possibile indicare se l'accordo prevede la fornitura di determinati servizi quali il trasporto della merce e il montaggio. Per ognuno di tali servizi, qualora presenti, può essere riportato il relativo prezzo.",
    "Nel preventivo da cinquanta voci si può anche indicare il nome del vettore in caso di trasporto della merce, le eventuali garanzie sugli articoli, i servizi esclusi che vanno pagati a parte, la tipologia di assistenza fornita, gli orari di apertura dell'azienda, la persona di contatto e la data di scadenza del preventivo.",
    "Come già accennato, la stampa del preventivo da cinquanta voci occupa le due pagine di un solo foglio in formato A4 contenenti, sul fronte, i dati del cliente e le condizioni generali di vendita e, sul retro, l'elenco dettagliato dei beni e servizi forniti.",
    "Con il pulsante Trova, l'utente può recuperare un preventivo in archivio utilizzando uno o più filtri di ricerca. E' possibile, ad esempio, ottenere l'elenco di tutti i preventivi emessi in una certa data oppure di quelli relativi alla vendita di specifici articoli.",
    "Gli estremi dei preventivi possono essere esportati in un file di Excel.",
    "Riguardo ai Documenti di Trasporto, oltre ai dati relativi alla Ditta emittente, al cliente e ai prodotti venduti, nel DDT è possibile indicare le generalità del vettore, la destinazione della merce, la causale del trasporto, la tipologia di porto (franco o assegnato), l'aspetto esteriore dei beni, la data e l'ora di inizio trasporto e di consegna. In calce al DDT sono anche presenti appositi spazi per la firma del vettore e di chi ritira la merce. Nel DDT da cinquanta voci è possibile inserire il riferimento ad un eventuale ordine di acquisto, il numero dei colli, il peso dei beni, le persone a bordo, il prezzo totale della merce da consegnare, l'importo dell'acconto e quello del saldo. E' presente anche il campo delle note in cui si può tenere traccia di qualsiasi informazione aggiuntiva. Le parole inserite in questo campo possono essere eventualmente utilizzate come chiave di ricerca. Sul retro del documento va invece riportato l'elenco dettagliato dei beni o servizi trasportati.",
    "Esistono appositi campi di testo in cui indicare i dati del venditore, quelli dell'acquirente (comprensivi di recapito telefonico preferenziale, codice fiscale, indirizzo e luogo dove effettuare la consegna della merce), il termine di consegna concordato e le condizioni di pagamento.",
    "La stampa del DDT occupa le due pagine di un solo foglio in formato A4 contenenti, sul fronte, i dati del cliente e del trasporto e, sul retro, l'elenco dettagliato dei beni e servizi forniti.",
    "Anche nel caso dei DDT si può stabilire da che numero far partire la numerazione dei documenti servendosi dell'apposito pulsante contraddistinto dalla scritta \"N.\". E' possibile, inoltre, allegare file di qualsiasi genere a ciascun documento di trasporto.",
    "Con il pulsante Trova, l'utente può recuperare un DDT in archivio utilizzando uno o più filtri di ricerca. E' possibile, ad esempio, ottenere l'elenco di tutti i DDT emessi in una certa data oppure di quelli relativi al trasporto di specifici articoli.",
    "Gli estremi dei DDT possono essere esportati in un file di Excel.",
};
}  // namespace

// Decodes every paragraph and puts a CRLF blank line between each pair, with none before the first
// or after the last. For example, the paragraphs "A", "B" and "C" give A, CR LF CR LF, B, CR LF CR
// LF, C.
QString GuidaPreventivi::Testo() {
  QStringList paragrafi;
  // fromUtf8 matches how the literals are stored, so letters such as è and à come out intact;
  // reading the bytes as Latin-1 would split each of them into two wrong characters.
  for (const char *paragrafo : kParagrafi) paragrafi << QString::fromUtf8(paragrafo);
  // The same CRLF pair separator is used by PaginaEsporta, so the main page and the export pages
  // break their paragraphs alike.
  return paragrafi.join(QStringLiteral("\r\n\r\n"));
}

namespace {
// An export page: what the export holds, then how it is used (the same for every export).
QString PaginaEsporta(const QString &primoParagrafo) {
  // Appends the fixed usage text after the caller's paragraph, using the same CRLF blank-line
  // break as Testo(). The usage text itself holds two paragraphs split the same way, so every
  // export page ends up with three paragraphs.
  return primoParagrafo +
         QString::fromUtf8(
             "\r\n\r\nDopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic sull'icona di "
             "Excel. Questa operazione crea in tempo reale un file in formato XLS contenente le schede in archivio, "
             "che potrà essere aperto immediatamente rispondendo affermativamente al messaggio di domanda che "
             "appare.\r\n\r\n"
             "A questo punto è sufficiente salvare il file sul proprio disco fisso assegnandogli un nome qualsiasi.");
}

// The first paragraph of the 50-line documents' pages, for the documents named `documenti`
// ("preventivi", "DDT").
QString PaginaEsporta50(const char *documenti) {
  // Fills the %1 of the shared opening sentence with the document name. QLatin1String is enough
  // because both callers pass plain ASCII words; for "DDT" the sentence reads "...esportare i dati
  // di tutti i DDT in un foglio...".
  return PaginaEsporta(
      QString::fromUtf8(
          "Il pulsante Esporta archivio consente di esportare i dati di tutti i %1 in un foglio di lavoro di "
          "Microsoft Excel, che potrà essere aperto con qualsiasi software in grado di gestire i file in formato XLS "
          "(ad esempio, Open Office, Libre Office o Microsoft Office).")
          .arg(QLatin1String(documenti)));
}
}  // namespace

// The quotes' page, built by PaginaEsporta50("preventivi"). Its opening speaks of all stored
// quotes, while the 30-line pages below speak of one calendar year.
QString GuidaPreventivi::Esporta() { return PaginaEsporta50("preventivi"); }
// The same page for the transport documents; only the word put in place of %1 differs.
QString GuidaPreventivi::EsportaDDT() { return PaginaEsporta50("DDT"); }

// Title of the 30-line transport documents' export page, spelling the documents out in full, as
// the text of EsportaDDTBrevi does.
const QString GuidaPreventivi::kTitoloEsportaDDTBrevi =
    QStringLiteral("Esportazione archivio Documenti di Trasporto in Microsoft Excel.");

// Writes its own opening paragraph instead of going through PaginaEsporta50, because this text
// speaks of the documents of one calendar year rather than of all of them. The usage paragraphs
// still come from PaginaEsporta.
QString GuidaPreventivi::EsportaDDTBrevi() {
  return PaginaEsporta(QString::fromUtf8(
      "Il pulsante Esporta archivio consente di esportare tutti i Documenti di Trasporto emessi in un anno solare in "
      "un foglio di lavoro di Microsoft Excel, che potrà essere aperto con qualsiasi software in grado di gestire i "
      "file in formato XLS (ad esempio, Open Office, Libre Office o Microsoft Office)."));
}

QString GuidaPreventivi::EsportaPreventiviBrevi() {
  // The plain literal reaches PaginaEsporta through QString's const char* constructor, which in Qt
  // reads it as UTF-8, the same as the explicit fromUtf8 calls elsewhere in this file.
  return PaginaEsporta(
      "Il pulsante Esporta archivio consente di esportare tutti i preventivi emessi in un anno solare in un foglio di "
      "lavoro di Microsoft Excel, che potrà essere aperto con qualsiasi software in grado di gestire i file in formato "
      "XLS (ad esempio, Open Office, Libre Office o Microsoft Office).");
}

// Shows the main help page in a modal dialog whose owner is `owner`.
void GuidaPreventivi::Apri(QWidget *owner) {
  // The dialog is a local object, so it lasts only for this call to Apri.
  TfrmGuida guida(owner);
  guida.lblTitolo->setText(kTitolo);
  // setPlainText shows the joined paragraphs as literal text, so nothing in them is read as
  // markup.
  guida.txtGuida->setPlainText(Testo());
  showModal(guida);
}
