/*
 * Supplies the help pages of the warehouse, its export and the inventory as text built on each
 * call. Magazzino writes all its paragraphs in one literal with CR LF CR LF written inline.
 * Esportazione and Inventario instead join separate paragraph strings with
 * HelpTexts::kParagraphBreak. The inventory windows show Inventario under kTitoloInventario
 * through ApriGuida.
 */
#include "warehouse/WarehouseHelpTexts.h"

#include <QStringList>

#include "dialogs/HelpGuide.h"

namespace GuidaMagazzino {

// This is a single UTF-8 literal, and its paragraph breaks are typed as CR LF CR LF inside the
// text rather than taken from kParagraphBreak. A new paragraph here needs the same break written
// by hand.
QString Magazzino() {
  return QString::fromUtf8(
      "Il magazzino autoricambi raccoglie gli articoli e i servizi che si richiamano durante la compilazione "
      "di preventivi, documenti di trasporto, fatture e schede di lavoro. Permette inoltre di consultare "
      "l'elenco della merce in esaurimento e di eseguire un inventario parziale o totale con il valore "
      "complessivo della merce in giacenza.\r\n\r\n"
      "Ogni scheda registra il codice dell'articolo, la tipologia, la marca e il modello, la descrizione da "
      "usare in fattura, gli accessori, la collocazione in magazzino, il fornitore con i suoi recapiti, la data "
      "e il documento di acquisto e, per gli pneumatici, la classe di consumo, l'aderenza sul bagnato e la "
      "rumorosità esterna di rotolamento.\r\n\r\n"
      "Per inserire una nuova scheda premere Nuovo, compilare i campi e premere Salva. Per modificare una "
      "scheda cercarla con Trova o scorrere l'archivio con le frecce, apportare le modifiche e premere Salva. "
      "Con Stampa e Crea PDF si ottiene la scheda su carta o in formato PDF.\r\n\r\n"
      "Il campo Giacenza indica i pezzi disponibili: i pulsanti \"+\" e \"-\" aggiungono o sottraggono una "
      "quantità. La giacenza si aggiorna anche dai documenti che importano gli articoli dal magazzino.\r\n\r\n"
      "Il pulsante Calcola ricava il prezzo IVA inclusa dal prezzo e dall'aliquota; Calcola valore moltiplica "
      "il costo per la giacenza; Scorpora ricava il prezzo senza IVA dal prezzo IVA inclusa.\r\n\r\n"
      "Il preavviso sottoscorta è il numero di pezzi sotto il quale l'articolo compare nell'elenco "
      "Sottoscorta.\r\n\r\n"
      "La Tipologia è la chiave degli inventari parziali: indicare lo stesso valore su tutte le schede della "
      "stessa categoria di merce.\r\n\r\n"
      "Nelle Note si annotano informazioni libere, che la ricerca permette di ritrovare.\r\n\r\n"
      "Le ricerche si fanno per chiave parziale su uno o più campi e i risultati si possono stampare.\r\n\r\n"
      "Cerca sul Web cerca informazioni sull'articolo in base alla marca e al modello.\r\n\r\n"
      "A ogni scheda si possono allegare fino a tre file.\r\n\r\n"
      "Esporta archivio trasferisce tutte le schede in un foglio di calcolo.");
}

// The page has three paragraphs in list order, joined by kParagraphBreak, so reordering the list
// reorders the page.
QString Esportazione() {
  return QStringList{
      QStringLiteral("Il pulsante di esportazione scrive tutte le schede del magazzino autoricambi in un foglio di "
                     "lavoro che si apre con qualsiasi programma in grado di gestire i file in formato XLS."),
      QStringLiteral(
          "Una volta aperta la finestra con la griglia dei dati, un clic sull'icona del foglio di calcolo crea "
          "subito il file XLS con le schede dell'archivio; rispondendo sì alla domanda che segue il file viene "
          "aperto."),
      QStringLiteral("A questo punto il file si può salvare sul disco con il nome che si preferisce."),
  }
      .join(HelpTexts::kParagraphBreak);
}

// The page has four paragraphs: opening the inventory, what each row and the total show, how
// Tipologia makes a partial inventory, and printing.
QString Inventario() {
  return QStringList{
      QString::fromUtf8(
          "Per ottenere l'inventario si preme il pulsante Inventario del menu principale, si indica nel campo "
          "della finestra successiva una tipologia di articoli e si preme il pulsante Visualizza. Senza alcuna "
          "tipologia l'inventario comprende tutti gli articoli in magazzino."),
      QString::fromUtf8(
          "Per ogni articolo l'inventario mostra il codice, la marca e il modello, il costo, la giacenza e il "
          "valore ottenuto moltiplicando il costo per la giacenza; in fondo compare il capitale totale presente "
          "in magazzino, cioè la somma dei valori di tutti gli articoli elencati."),
      QString::fromUtf8(
          "Il campo Tipologia della scheda articolo assegna l'articolo a una categoria: per ottenere un "
          "inventario parziale occorre indicare lo stesso valore in tutte le schede della stessa categoria."),
      QString::fromUtf8("Il pulsante Stampa inventario stampa l'elenco visualizzato con il valore totale in fondo."),
  }
      .join(HelpTexts::kParagraphBreak);
}

}  // namespace GuidaMagazzino
