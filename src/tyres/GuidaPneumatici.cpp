/*
 * Builds the help texts of the tyre applications as strings of paragraphs separated by
 * HelpTexts::kParagraphBreak. Testo turns plain UTF-8 literals into a page. Paragrafi joins texts
 * that are already QStrings, which lets one page embed whole other pages: Menu puts its own
 * paragraph before the complete deposit and quote pages, and Esporta follows its paragraph with
 * the export steps from GuidaScadenzario. The page titles are the constants, each one a sentence
 * ending in a full stop. Every function rebuilds its text on each call.
 */
#include "tyres/GuidaPneumatici.h"

#include <QStringList>

#include "dialogs/HelpGuide.h"
#include "schedule/GuidaScadenzario.h"

namespace GuidaPneumatici {
namespace {
// Joins the texts as they are. When one of them is a whole page, that page keeps its own breaks
// inside it, so the result has breaks both between the parts and within them.
QString Paragrafi(std::initializer_list<QString> paragraphs) {
  return QStringList(paragraphs).join(HelpTexts::kParagraphBreak);
}
// Each literal is decoded as UTF-8, which keeps accented letters such as è and à intact; an empty
// list gives an empty string.
QString Testo(std::initializer_list<const char *> paragraphs) {
  QStringList texts;
  for (const char *paragraph : paragraphs) texts << QString::fromUtf8(paragraph);
  return texts.join(HelpTexts::kParagraphBreak);
}
}  // namespace

// These constants live at namespace scope, so they are set up before main runs. Their order
// against the static objects of other files is unspecified, so no static initializer elsewhere
// should read them.
const QString kTitoloDeposito = QStringLiteral("Applicazione Pneumatici in deposito.");
const QString kTitoloEsporta = QStringLiteral("Esportazione pneumatici in deposito in Microsoft Excel.");
const QString kTitoloMenu = QStringLiteral("Applicazione Vizozidu Rudezevozi.");
const QString kTitoloPreventivi = QStringLiteral("Applicazione Preventivi per pneumatici.");
const QString kTitoloEsportaPreventivi =
    QStringLiteral("Esportazione archivio preventivi per pneumatici in Microsoft Excel.");

QString Deposito() {
  // Each comma-separated literal is one paragraph; adjacent literals with no comma between them
  // are joined by the compiler into the same paragraph. Of the thirteen paragraphs, the eighth
  // states the rules of the In scadenza and Scaduti lists, which Interventi::InScadenza and
  // Interventi::Scaduto in ListePneumatici.cpp carry out.
  return Testo({
      "L'applicazione Pneumatici in deposito consente di gestire facilmente il deposito delle gomme dei clienti, "
      "il loro montaggio sui veicoli a cambio stagione e qualsiasi altro intervento di manutenzione programmato "
      "sulle ruote, come ad esempio la convergenza e l'equilibratura. In ogni momento è possibile sapere quali "
      "pneumatici richiedono un intervento, su quale scaffale del magazzino si trova uno pneumatico oppure se è "
      "montato sul veicolo di un cliente.",
      "Per inserire una nuova scheda in archivio si preme il pulsante Nuovo, si compilano i campi che interessano "
      "e si fa clic su Salva. Per modificare una scheda esistente basta richiamarla nella schermata di lavoro, "
      "cambiare i dati e fare clic su Salva.",
      "Il pulsante Duplica crea una nuova scheda a partire da quella visualizzata, riportandone tutti i dati "
      "tranne i file allegati: è utile, ad esempio, per registrare un altro pneumatico della stessa automobile. "
      "Dopo aver apportato le modifiche si preme Salva per inserire la nuova scheda in archivio.",
      "Le icone a forma di freccia permettono di scorrere le schede in archivio una a una e di passare "
      "direttamente alla prima o all'ultima.",
      "Per ogni pneumatico si possono indicare la marca e il modello, la stagionalità (estivo, invernale o 4 "
      "stagioni), i valori dell'etichetta europea relativi al consumo di carburante, all'aderenza sul bagnato e "
      "alla rumorosità esterna di rotolamento espressa in decibel, la posizione sul veicolo, le misure, lo "
      "spessore del battistrada in millimetri, il tipo di cerchio, l'ubicazione in magazzino, la sezione, la "
      "serie, l'indice di carico, l'indice di velocità e il codice DOT, che riporta la data di fabbricazione. "
      "Marca, modello e valori dell'etichetta possono essere importati dal magazzino ricambi.",
      "I dati del veicolo (tipo, marca e modello, telaio, data di immatricolazione, alimentazione e targa) e "
      "quelli del proprietario (nome, codice fiscale e telefono preferenziale) possono essere digitati oppure "
      "importati dall'archivio anagrafico dei clienti e dal parco automezzi.",
      "La casella Pneumatico in deposito va spuntata quando lo pneumatico è custodito nel magazzino "
      "dell'officina e lasciata vuota quando è montato sul veicolo del cliente.",
      "I pulsanti In scadenza e Scaduti mostrano gli interventi ancora da effettuare in base alla data del "
      "prossimo intervento e ai giorni di preavviso: il primo elenca gli interventi in scadenza e quelli già "
      "scaduti, il secondo soltanto quelli scaduti. Spuntando la casella Assolto, la scheda non compare più in "
      "nessuno dei due elenchi.",
      "Il pulsante Stampa produce la ricevuta di deposito o di montaggio da consegnare al cliente, che ricorda "
      "anche la data e il tipo del prossimo intervento e indica dove è custodito lo pneumatico.",
      "Il pulsante Trova consente di cercare le schede usando più criteri contemporaneamente; l'elenco dei "
      "risultati può essere stampato e, con un doppio clic, ogni scheda può essere richiamata nella schermata di "
      "lavoro.",
      "Il pulsante Etichetta stampa l'etichetta da apporre sullo pneumatico prima di riporlo in magazzino, con "
      "marca e modello, misure, posizione sul veicolo, nome e telefono del cliente, veicolo e targa, data e tipo "
      "del prossimo intervento. L'etichetta ha le dimensioni di una carta di credito, così da poter essere "
      "inserita in una bustina di plastica da legare allo pneumatico.",
      "Con la funzione Allega file si possono collegare a ogni scheda fino a tre file di qualsiasi tipo, "
      "ciascuno con la propria descrizione, che si aprono con il pulsante Apri.",
      "Il pulsante Esporta archivio scrive tutte le schede in un file che può essere aperto con Microsoft Excel, "
      "Open Office, Libre Office o con qualsiasi altro programma in grado di leggere i file in formato XLS.",
  });
}

QString Esporta() {
  // The first paragraph is decoded explicitly because Paragrafi takes QStrings. The steps
  // paragraph comes from GuidaScadenzario, so the export steps read the same in the schedule and
  // in the tyre deposit.
  return Paragrafi({
      QString::fromUtf8(
          "Il pulsante Esporta archivio consente di esportare l'archivio degli pneumatici in deposito in un foglio "
          "di lavoro di Microsoft Excel, che potrà essere aperto con qualsiasi software in grado di gestire i file "
          "in formato XLS (ad esempio, con Open Office, Libre Office o Microsoft Office)."),
      GuidaScadenzario::PassiEsportazione(),
  });
}

QString EsportaPreventivi() {
  // Unlike Esporta, this page writes the export steps out in full rather than taking them from
  // GuidaScadenzario, so a change to the shared steps does not reach it.
  return Testo({
      "Il pulsante Esporta archivio consente di esportare tutti i preventivi per pneumatici in archivio in un "
      "foglio di lavoro di Microsoft Excel, che potrà essere aperto con qualsiasi software in grado di gestire i "
      "file in formato XLS (ad esempio, Open Office, Libre Office o Microsoft Office).",
      "Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic sull'icona di Excel. Questa "
      "operazione crea in tempo reale un file in formato XLS contenente le schede in archivio, che potrà essere "
      "aperto immediatamente rispondendo affermativamente al messaggio di domanda che appare.",
      "A questo punto è sufficiente salvare il file sul proprio disco fisso assegnandogli un nome qualsiasi.",
  });
}

QString Preventivi() {
  // Returned as one whole page so that Menu can embed it unchanged after the deposit page.
  return Testo({
      "L'applicazione Preventivi per pneumatici è studiata per la compilazione e la stampa (su carta o su file "
      "PDF) di preventivi contenenti informazioni sul consumo, sull'aderenza e sulla rumorosità degli pneumatici "
      "che il cliente intende acquistare presso la propria attività. Gli articoli possono essere importati dal "
      "magazzino ricambi con l'aggiornamento automatico delle giacenze, mentre i dati del cliente e del veicolo "
      "possono essere ripresi dall'archivio anagrafico.",
      "Sui preventivi compare il logo personalizzato della propria ditta ed è possibile stabilire il numero da "
      "cui far partire la numerazione. Il totale e l'IVA vengono calcolati automaticamente in base all'aliquota "
      "indicata e, per ogni riga, un'apposita casella permette di contrassegnare l'articolo come esente da IVA. "
      "Gli importi sono espressi in euro con un massimo di quattro decimali e il totale è arrotondato al "
      "centesimo.",
      "I dati della ditta emittente vengono salvati automaticamente alla chiusura della finestra.",
      "Per inserire un nuovo preventivo si preme il pulsante Nuovo, si compilano i campi e si fa clic su Salva. "
      "Il pulsante Nuovo attribuisce al preventivo un numero che tiene conto di quanti preventivi sono già "
      "presenti in archivio, partendo da 1 se l'archivio è vuoto; per far partire la numerazione da un numero "
      "superiore si utilizza l'apposita funzione. Per modificare un preventivo esistente basta richiamarlo, "
      "cambiare i dati e fare clic su Salva. La casella In sospeso contrassegna i preventivi non ancora "
      "confermati dal cliente, che possono essere riepilogati in un elenco da stampare. Per ogni riga si può "
      "indicare una percentuale di sconto.",
      "La funzione di ricerca consente di trovare i preventivi usando più criteri contemporaneamente, ad esempio "
      "tutti i preventivi di un giorno, di un cliente o dei clienti di una stessa città.",
      "Il pulsante con la lente di ingrandimento mostra l'anteprima di stampa del preventivo, mentre il pulsante "
      "PDF lo salva in un file in formato PDF.",
      "Il pulsante Esporta archivio scrive tutti i preventivi in un file che può essere aperto con qualsiasi "
      "programma in grado di leggere i file in formato XLS.",
  });
}

// The menu's own opening paragraph, then the pages of its two applications.
QString Menu() {
  // The result is three parts joined by two breaks: the menu paragraph, the whole deposit page and
  // the whole quote page. The deposit page has thirteen paragraphs and the quote page seven, so
  // the menu page has twenty-one in all.
  return Paragrafi({
      QString::fromUtf8(
          "L'ambiente Vizozidu Rudezevozi consente di accedere a due applicazioni rivolte ai meccanici gommisti. "
          "La prima permette di custodire gli pneumatici dei clienti tra una stagione e l'altra e di programmare "
          "gli interventi di manutenzione su di essi; la seconda permette di emettere preventivi per la vendita di "
          "pneumatici."),
      Deposito(),
      Preventivi(),
  });
}
}  // namespace GuidaPneumatici
