/*
 * Supplies, in the GuidaRegistri namespace, the Italian help pages of the customer, supplier and
 * vehicle registries and of their spreadsheet exports. Each function builds a fixed list of
 * paragraphs and joins them with HelpTexts::kParagraphBreak. The caller therefore gets one
 * QString, with that separator between paragraphs and none before the first or after the last. No
 * function keeps state or caches its result: every call rebuilds the list, so the calls can be
 * made in any order and as often as needed. Only Esportazione varies its text, choosing one phrase
 * by its argument.
 */
#include "registries/RegistryHelpTexts.h"

#include <QStringList>

#include "dialogs/HelpGuide.h"

namespace GuidaRegistri {

// Help page of the customer editor. Several sentences state behaviour that other code must keep.
// Cognome and nome are required on Salva. Duplica appends a new card and leaves the shown one
// unchanged. A card takes up to three attachments. The check buttons sit beside codice fiscale,
// partita IVA, carta and IBAN. The sentences are plain text with no link to that code, so changing
// any of these means editing the matching paragraph by hand.
QString Clienti() {
  // Paragraphs in display order, each with its topic in the comment above it. QStringLiteral turns
  // each literal into a QString at compile time. Accented letters such as à and è come through as
  // the source file's encoding delivers them.
  const QStringList paragraphs = {
      // What the application is for
      QStringLiteral(
          "L'applicazione Anagrafica Clienti raccoglie in un unico archivio i dati di tutti i clienti "
          "dell'officina. Quando si compilano le schede di lavoro, i preventivi, i documenti di trasporto e le "
          "fatture elettroniche, i dati del cliente si importano da qui con un clic, senza doverli digitare di "
          "nuovo. L'archivio funziona anche da rubrica: da ogni scheda si può scrivere una e-mail al cliente e "
          "controllare il codice fiscale, la partita IVA, il numero della carta di credito e l'IBAN."),
      // The fields
      QStringLiteral(
          "Di ogni cliente si possono annotare cognome e nome, la denominazione della ditta, il sesso, il "
          "telefono preferenziale (il numero al quale il cliente desidera essere chiamato), l'indirizzo e il "
          "comune di residenza con provincia e CAP, la data e il comune di nascita, i telefoni di casa, "
          "dell'ufficio e il cellulare, l'indirizzo PEC e l'indirizzo e-mail, il codice fiscale, la partita IVA, "
          "il numero e la scadenza della carta di credito, l'IBAN e il Codice Destinatario, cioè il codice che "
          "il Sistema di Interscambio (SdI) attribuisce a chi riceve le fatture elettroniche."),
      // The vehicle and the notes
      QStringLiteral(
          "Nella sezione del veicolo si registrano il tipo di veicolo, la marca e il modello, il numero di "
          "telaio, la data di immatricolazione, l'alimentazione e la targa; i dati del mezzo si possono anche "
          "importare dal parco automezzi con il pulsante accanto alla targa. Il campo \"Note\" accoglie "
          "liberamente qualsiasi altra informazione utile sul cliente."),
      // Entering and changing a card
      QStringLiteral(
          "Per inserire un nuovo cliente si preme Nuovo, si compilano i campi (cognome e nome sono "
          "obbligatori) e si preme Salva. Per modificare una scheda già in archivio la si visualizza con le "
          "frecce di scorrimento o con la ricerca, si apportano le modifiche e si preme di nuovo Salva."),
      // Pending matters and the follow-up list
      QStringLiteral(
          "Nel campo \"Questioni in sospeso\" si annotano le faccende ancora da chiudere con il cliente. "
          "Spuntando la casella \"Da ricontattare\" si ricorda che il cliente va richiamato: il pulsante Da "
          "ricontattare mostra in ogni momento l'elenco di tutti i clienti con la casella spuntata."),
      // Duplicating a card
      QStringLiteral(
          "Se un cliente possiede più veicoli conviene tenere una scheda per ogni veicolo: si visualizza la "
          "scheda del cliente, si preme Duplica, si cambiano i dati del veicolo e si preme Salva. La nuova "
          "scheda viene aggiunta all'archivio e quella di partenza resta invariata."),
      // Searching
      QStringLiteral(
          "Il pulsante Trova apre la ricerca delle schede in archivio: si possono indicare uno o più filtri "
          "contemporaneamente, anche solo una parte del testo cercato, e dall'elenco dei risultati si apre "
          "con un doppio clic la scheda desiderata."),
      // Attachments
      QStringLiteral(
          "Con Allega file si possono collegare a ogni scheda fino a tre file di qualsiasi tipo, come documenti, "
          "fotografie o fogli di calcolo, ciascuno con una breve descrizione. I file allegati si aprono in "
          "qualsiasi momento con il pulsante Apri della finestra degli allegati."),
      // Checks and e-mail
      QStringLiteral(
          "I pulsanti accanto ai campi controllano la correttezza del codice fiscale, della partita IVA, del "
          "numero di carta di credito e dell'IBAN; di una partita IVA valida viene indicato anche l'ufficio "
          "provinciale che l'ha rilasciata. Il pulsante accanto all'indirizzo e-mail avvia il programma di "
          "posta elettronica con il destinatario già inserito."),
      // Printing, PDF and export
      QStringLiteral(
          "La scheda visualizzata si può vedere in anteprima, stampare oppure salvare in formato PDF. Con "
          "Esporta archivio tutte le schede dell'archivio vengono esportate in un file di Microsoft Excel."),
  };
  // join puts one separator between neighbouring paragraphs: ten paragraphs here give nine breaks,
  // with nothing appended after the last.
  return paragraphs.join(HelpTexts::kParagraphBreak);
}

// Help page of the supplier editor. It states that only the company name is required on Salva. Its
// paragraph on the check buttons repeats the customer page almost word for word, so a change to
// those buttons calls for editing both pages.
QString Fornitori() {
  // There is no vehicle section here. The supply paragraph names the articles supplied, the offers
  // and discounts, and the way goods are ordered. These match the supplier export's colArticoli,
  // colOfferte and colOrdine columns.
  const QStringList paragraphs = {
      // What the application is for
      QStringLiteral(
          "L'applicazione Anagrafica Fornitori raccoglie i dati di tutti i fornitori dell'officina. Quando si "
          "compilano le schede del magazzino autoricambi, i dati del fornitore si importano da qui senza "
          "doverli digitare di nuovo. L'archivio funziona anche da rubrica: da ogni scheda si può scrivere "
          "una e-mail al fornitore e controllare il codice fiscale, la partita IVA, il numero della carta di "
          "credito e l'IBAN."),
      // The data
      QStringLiteral(
          "Di ogni fornitore si possono annotare la denominazione della ditta, il titolare o responsabile, "
          "l'indirizzo della sede con città, provincia e CAP, le modalità di pagamento concordate, i numeri di "
          "telefono di casa, dell'ufficio, del cellulare e del fax, l'indirizzo e-mail, il recapito "
          "preferenziale al quale il fornitore desidera essere contattato, il codice fiscale, la partita IVA, "
          "il numero della carta di credito con la sua scadenza e l'IBAN bancario."),
      // Supply
      QStringLiteral(
          "Nei campi dedicati alla fornitura si annotano gli articoli che si acquistano abitualmente dal "
          "fornitore, le offerte e gli sconti concessi e le modalità con cui si ordina la merce; il campo "
          "\"Note\" accoglie liberamente ogni altra informazione."),
      // Entering and changing a card
      QStringLiteral(
          "Per inserire un nuovo fornitore si preme Nuovo, si compilano i campi (la denominazione della ditta "
          "è obbligatoria) e si preme Salva. Per modificare una scheda già in archivio la si visualizza con le "
          "frecce di scorrimento o con la ricerca, si apportano le modifiche e si preme di nuovo Salva."),
      // Pending matters and the follow-up list
      QStringLiteral(
          "Nel campo \"Questioni in sospeso\" si annotano le faccende ancora da chiudere con il fornitore. "
          "Spuntando la casella \"Da ricontattare\" si ricorda che il fornitore va ricontattato: il pulsante "
          "Da ricontattare mostra l'elenco di tutti i fornitori con la casella spuntata."),
      // Duplicating a card
      QStringLiteral(
          "Il pulsante Duplica serve a tenere più schede per uno stesso fornitore, per esempio una per ogni "
          "categoria di merce: si visualizza la scheda, si preme Duplica, si cambiano i dati e si preme Salva."),
      // Searching
      QStringLiteral(
          "Il pulsante Trova cerca le schede in archivio con uno o più filtri contemporaneamente: si possono "
          "trovare per esempio tutti i fornitori di un certo tipo di articolo, oppure quelli con determinate "
          "questioni in sospeso e una certa parola nel campo \"Note\"."),
      // Attachments
      QStringLiteral(
          "Con Allega file si possono collegare a ogni fornitore fino a tre file di qualsiasi tipo, come la "
          "copia digitale del contratto di fornitura, ciascuno con una breve descrizione. I file si aprono in "
          "qualsiasi momento con il pulsante Apri della finestra degli allegati."),
      // Checks and e-mail
      QStringLiteral(
          "I pulsanti accanto ai campi controllano la correttezza del codice fiscale, della partita IVA, del "
          "numero di carta di credito e dell'IBAN; di una partita IVA valida viene indicato anche l'ufficio "
          "provinciale che l'ha rilasciata. Il pulsante accanto all'indirizzo e-mail avvia il programma di "
          "posta elettronica del computer con il destinatario già inserito."),
      // Printing, PDF and export
      QStringLiteral(
          "La scheda visualizzata si può vedere in anteprima, stampare oppure salvare in formato PDF. Con "
          "Esporta archivio tutte le schede vengono esportate in un file di Microsoft Excel."),
  };
  // Joined the same way as the customer page: ten paragraphs, nine breaks.
  return paragraphs.join(HelpTexts::kParagraphBreak);
}

// Help page of the vehicle editor. It names four required fields (Tipo veicolo, Marca, Modello and
// Targa), against one or two on the other pages. It also lists fields that Flotta() in
// RegistryExports.cpp does not export, such as peso massimo, km al litro and numero degli assi.
QString Flotta() {
  // Eight paragraphs, so the join gives seven breaks. The fuel list in the first paragraph
  // (benzina, diesel, elettricità, GPL, ibrida or metano) is plain text, so it has to be kept in
  // step by hand with the choices the fuel field offers.
  const QStringList paragraphs = {
      // What a card records
      QStringLiteral(
          "L'applicazione Parco Automezzi tiene una scheda per ogni veicolo: il tipo di veicolo, la marca, il "
          "modello, il colore, l'alimentazione (benzina, diesel, elettricità, GPL, ibrida o metano), la targa, "
          "gli impianti e gli accessori, il numero di telaio, la data di immatricolazione, la cilindrata, i "
          "cavalli fiscali o i kW, la data e il prezzo di acquisto, l'apparato Telepass, il numero dei posti, "
          "il peso massimo, la tessera Viacard, i km al litro, la destinazione e l'uso, gli pneumatici, il "
          "numero degli assi, la compatibilità ambientale e gli estremi del libretto di circolazione e del "
          "certificato di proprietà."),
      // Incidents, insurance, condition and owner
      QStringLiteral(
          "Si possono inoltre annotare la compagnia di assicurazione, gli incidenti subiti e lo stato del "
          "veicolo, oltre al proprietario o responsabile con il suo codice fiscale e il telefono preferenziale."),
      // Attachments
      QStringLiteral(
          "A ogni scheda si possono allegare file di qualsiasi tipo, per esempio la scansione del libretto di "
          "circolazione, del certificato di proprietà o del contratto di assicurazione."),
      // Creating a card
      QStringLiteral(
          "Per registrare un nuovo veicolo si preme Nuovo, si compilano i campi e si preme Salva; \"Tipo "
          "veicolo\", \"Marca\", \"Modello\" e \"Targa\" sono obbligatori. I dati del proprietario si possono "
          "importare dall'archivio dei clienti con il pulsante accanto al suo nome."),
      // Updating a card
      QStringLiteral(
          "Per aggiornare una scheda la si ritrova con la ricerca oppure con le frecce di scorrimento "
          "(precedente, successiva, prima, ultima), si apportano le modifiche e si preme Salva."),
      // Searching
      QStringLiteral(
          "Il pulsante Trova cerca le schede anche con una chiave parziale, formata da una o più parole "
          "consecutive, e con più filtri contemporaneamente; l'elenco dei risultati si può stampare."),
      // Vehicles for sale
      QStringLiteral(
          "Tenendo aggiornata la casella \"Veicolo in vendita\" si ottiene con il pulsante In vendita l'elenco "
          "di tutti i veicoli messi in vendita."),
      // Printing, PDF and export
      QStringLiteral(
          "Ogni scheda si può stampare o salvare in formato PDF, e con Esporta archivio l'intero archivio viene "
          "esportato in un file di Microsoft Excel."),
  };
  return paragraphs.join(HelpTexts::kParagraphBreak);
}

// Help page of an export dialog. RegistryExports.cpp calls it once per dialog, with
// Archivio::Clienti, Fornitori or Flotta.
QString Esportazione(Archivio archivio) {
  // The chained conditionals test Clienti, then Fornitori, and any other value falls to the
  // vehicle phrase. For example, Archivio::Fornitori makes the first paragraph read "Il pulsante
  // di esportazione scrive i dati anagrafici di tutti i fornitori in un foglio di lavoro …". A new
  // Archivio value would also get the vehicle phrase unless a branch is added here.
  const QString contenuto = archivio == Archivio::Clienti     ? QStringLiteral("i dati anagrafici di tutti i clienti")
                            : archivio == Archivio::Fornitori ? QStringLiteral("i dati anagrafici di tutti i fornitori")
                                                              : QStringLiteral("tutte le schede del parco automezzi");
  // Three paragraphs, and only the first depends on the archive. The phrase is spliced by
  // operator+ between two fixed halves. The space that ends "scrive " and the one that starts " in
  // un foglio" are what separate the words, so both must stay.
  const QStringList paragraphs = {
      QStringLiteral("Il pulsante di esportazione scrive ") + contenuto +
          QStringLiteral(" in un foglio di lavoro che si apre con qualsiasi programma in grado di gestire i "
                         "file in formato XLS."),
      QStringLiteral(
          "Una volta aperta la finestra con la griglia dei dati, un clic sull'icona del foglio di calcolo crea "
          "subito il file XLS con le schede dell'archivio; rispondendo sì alla domanda che segue il file viene "
          "aperto."),
      QStringLiteral("A questo punto il file si può salvare sul disco con il nome che si preferisce."),
  };
  // Three paragraphs joined with two breaks, the same separator as the editor pages.
  return paragraphs.join(HelpTexts::kParagraphBreak);
}

}  // namespace GuidaRegistri
