/*
 * Holds the Italian text of the schedule's help pages. Each page is a list of UTF-8 literals
 * joined into one string by Paragrafi. The export page ends with the two steps of
 * PassiEsportazione, which other exports reuse, and the titles are constants shown with their
 * pages.
 */
#include "schedule/GuidaScadenzario.h"

#include <QStringList>

namespace GuidaScadenzario {
namespace {
// Converts each literal from UTF-8 so accented letters survive, and puts a blank line in CR LF
// form between paragraphs: two paragraphs give "A\r\n\r\nB", one gives itself alone, and none
// gives an empty string.
QString Paragrafi(std::initializer_list<const char *> paragraphs) {
  QStringList texts;
  for (const char *paragraph : paragraphs) texts << QString::fromUtf8(paragraph);
  return texts.join(QStringLiteral("\r\n\r\n"));
}
}  // namespace

// These are namespace-scope constants built during static initialisation; code running before main
// in another file should not read them, since the order of initialisation across files is not
// fixed.
const QString kTitoloEditor = QStringLiteral("Applicazione Viduvuzozuv Uzavodovuzer.");
const QString kTitoloEsporta =
    QStringLiteral("Esportazione archivio scadenzario manutenzioni in Microsoft Excel.");
const QString kTitoloViste = QStringLiteral("Visualizzazione scadenze.");

// Ten paragraphs. The required fields and the copy rule they describe match the checks of
// setObbligatori and cmdDuplicaClick in TfrmScadenzario.cpp, so a change there needs a matching
// change here.
QString Editor() {
  return Paragrafi({
      "L'applicazione Viduvuzozuv Uzavodovuzer consente di tenere sotto controllo scadenze e appuntamenti "
      "giornalieri, mensili o annuali dei veicoli da revisionare o da riparare e di essere avvertiti al "
      "sopraggiungere della data. Può servire per la manutenzione ordinaria e straordinaria, per il pagamento "
      "della tassa di possesso dei veicoli e per gli appuntamenti con i clienti.",
      "Per iniziare si indica l'anno solare nella schermata di avvio e si preme Apri; il pulsante Nuovo prepara "
      "una scheda vuota. Per salvare la scheda è necessario indicare la data e l'ora dell'appuntamento, i giorni "
      "di preavviso, il tipo di manutenzione e i dati del veicolo (tipo, marca, modello e targa).",
      "Per gli appuntamenti che si ripetono si usa il pulsante Duplica: tutti i dati della scheda corrente "
      "vengono riportati nella nuova scheda, tranne la data e l'ora, che vanno indicate di nuovo prima di "
      "premere Salva.",
      "Il pulsante Importa dati riprende dall'archivio del parco automezzi il proprietario o responsabile, il "
      "codice fiscale, il recapito e i sei dati del veicolo: tipo, marca, modello, colore, alimentazione e "
      "targa.",
      "I giorni di preavviso indicano quanti giorni prima della scadenza si vuole essere avvertiti. Ogni volta "
      "che si apre lo scadenzario, se vi sono scadenze imminenti compaiono un'immagine di avviso e un segnale "
      "sonoro e si attiva il pulsante OK, che mostra l'elenco delle scadenze imminenti. Con il calendario si "
      "possono visualizzare le scadenze del giorno o del mese selezionato.",
      "La casella Appuntamento da confermare permette di annotare gli appuntamenti non ancora confermati; "
      "l'elenco Da confermare li riepiloga con i nomi e i numeri di telefono da chiamare.",
      "Quando la manutenzione è stata svolta si spunta la casella Manutenzione effettuata e si salva la scheda. "
      "L'elenco Da effettuare mostra le manutenzioni ancora da svolgere: vi si può cercare una targa e, con un "
      "doppio clic, richiamare la scheda nella schermata di lavoro.",
      "Per ogni giorno si possono registrare tutte le scadenze che si desidera; gli elenchi le mostrano in "
      "ordine di data e ora, qualunque sia l'ordine in cui sono state inserite. L'elenco Effettuate raccoglie "
      "lo storico delle manutenzioni svolte.",
      "Il pulsante Trova apre la ricerca avanzata, che consente di cercare le schede usando più criteri "
      "contemporaneamente.",
      "Il pulsante Esporta archivio scrive tutte le schede dell'anno aperto in un file di Microsoft Excel.",
  });
}

// One introductory paragraph, then the same CR LF separator Paragrafi uses, then the two shared
// steps, so the page reads as three paragraphs.
QString Esporta() {
  return Paragrafi({
      "Il pulsante Esporta archivio consente di esportare tutte le schede dello scadenzario manutenzioni "
      "registrate in un anno solare in un foglio di lavoro di Microsoft Excel, che potrà essere aperto con "
      "qualsiasi software in grado di gestire i file in formato XLS (ad esempio, Open Office, Libre Office o "
      "Microsoft Office).",
  }) + QStringLiteral("\r\n\r\n") + PassiEsportazione();
}

// Kept apart from Esporta so that the pages of other whole-archive exports can append the same two
// steps.
QString PassiEsportazione() {
  return Paragrafi({
      "Dopo aver aperto la finestra con la griglia dei dati, è sufficiente fare clic sull'icona di Excel: il "
      "file viene creato immediatamente e può essere aperto subito rispondendo Sì alla domanda che segue.",
      "A questo punto basta salvare il file sul proprio disco con il nome che si preferisce.",
  });
}

// One page serves all three views (the imminent deadlines and the day and month lists), which is
// why it speaks of the OK button and the calendar together.
QString Viste() {
  return Paragrafi({
      "Per visualizzare l'elenco delle scadenze imminenti è sufficiente fare clic sul pulsante OK nell'ambiente "
      "dello Viduvuzozuv Uzavodovuzer. Il pulsante si attiva soltanto quando in archivio sono presenti "
      "appuntamenti imminenti.",
      "L'elenco delle scadenze imminenti tiene conto dei giorni di preavviso indicati per ogni appuntamento: "
      "può quindi mostrare anche appuntamenti ancora lontani, se si è chiesto di essere avvertiti con largo "
      "anticipo.",
      "I due pulsanti sotto il calendario richiamano gli appuntamenti del giorno o del mese selezionato.",
      "L'elenco è ordinato per data e ora, qualunque sia l'ordine in cui gli appuntamenti sono stati "
      "registrati.",
      "L'elenco può essere esportato in un foglio di lavoro facendo clic sull'icona di Excel e salvando il "
      "file prodotto.",
  });
}
}  // namespace GuidaScadenzario
