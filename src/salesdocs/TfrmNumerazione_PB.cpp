/*
 * Supplies the two warnings and the series table of Numerazione.ini, and opens the numbering
 * dialog on that table for one editor's tag. DocumentiBrevi builds the table as a function-local
 * static the first time it is called, so every caller gets the same object, with kNonSalvato as
 * its failed-save message. Apri writes the tag into lblMemory, sets the caption of the series the
 * tag names, and shows the dialog modally.
 */
#include "salesdocs/TfrmNumerazione_PB.h"

#include <QLabel>

#include "ui/Services.h"

const QString TfrmNumerazione_PB::kNonSalvato = QString::fromUtf8(
    "Attenzione: non è stato possibile salvare il numero iniziale nel file delle impostazioni "
    "Numerazione.ini.\n\r\n\rAccertarsi di possedere i privilegi di scrittura nella cartella di "
    "installazione del programma.");

const QString TfrmNumerazione_PB::kDittaNonSalvata = QString::fromUtf8(
    "Attenzione: non è stato possibile salvare i dati della Ditta emittente nel file delle impostazioni "
    "Numerazione.ini.\n\r\n\rAccertarsi di possedere i privilegi di scrittura nella cartella di "
    "installazione del programma.");

const Numerazione::FileSerie &Numerazione::DocumentiBrevi() {
  static const FileSerie brevi{
      kFileBrevi,
      {
          {"ddt_pb", "Numerazione DDT Brevi", " Impostazione inizio numerazione DDT"},
          {"preventivi_pb", "Numerazione Preventivi Brevi", " Impostazione inizio numerazione preventivi"},
      },
      TfrmNumerazione_PB::kNonSalvato};
  return brevi;
}

TfrmNumerazione_PB::TfrmNumerazione_PB(QWidget *owner)
    : TfrmNumerazioneDoc(owner, Numerazione::DocumentiBrevi(), QStringLiteral(" Impostazione inizio numerazione")) {}

void TfrmNumerazione_PB::Apri(QWidget *owner, const QString &tag) {
  TfrmNumerazione_PB dialog(owner);
  dialog.lblMemory->setText(tag);
  // A tag that names neither series keeps the caption passed in the constructor.
  if (const Numerazione::Serie *serie = Numerazione::DocumentiBrevi().PerTag(tag))
    dialog.setCaption(QString::fromUtf8(serie->caption));
  showModal(dialog);
}
