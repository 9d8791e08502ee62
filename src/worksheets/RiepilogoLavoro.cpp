/*
 * Runs the period summary of work sheets by mapping the user's filters onto the generic period
 * summary. It then turns the summary's counts of unreadable values into a warning text.
 */
#include "worksheets/RiepilogoLavoro.h"

#include "common/Text.h"
#include "worksheets/RigaLavoro.h"

RiepilogoLavoro CaricaRiepilogoLavoro(const FiltriRiepilogo &filtri) {
  using L = SchedaLavoroFields;
  // Customer and plate filter the rows, Data bounds the interval, and TotFattura is the amount
  // that gets summed.
  return CaricaRiepilogo({.archivio = ArchiveType::Of<TSchedaLavoro>(filtri.archivio),
                          .riga = RigaLavoro(),
                          .filtri = {{L::Cliente, filtri.cliente}, {L::Targa, filtri.targa}},
                          .campoData = L::Data,
                          .campoImporto = L::TotFattura,
                          .inizio = filtri.inizio,
                          .fine = filtri.fine});
}

QString AvvisoRiepilogo(const RiepilogoLavoro &riepilogo) {
  QStringList parti;
  // Conteggio chooses the singular "scheda" for a count of 1 and the plural "schede" for more.
  if (riepilogo.importiIlleggibili > 0)
    parti << QString::fromUtf8("Attenzione: l'importo totale di %1 non è un numero ed è stato contato come zero.")
                 .arg(Conteggio(riepilogo.importiIlleggibili, "scheda", "schede"));
  if (riepilogo.dateIlleggibili > 0)
    parti << QString::fromUtf8("Attenzione: la data di emissione di %1 non è una data valida: il riepilogo non ne "
                               "tiene conto.")
                 .arg(Conteggio(riepilogo.dateIlleggibili, "scheda", "schede"));
  // With nothing unreadable there is no warning. Otherwise a closing instruction is added, and the
  // paragraphs are joined by a blank line.
  if (parti.isEmpty()) return {};
  parti << QStringLiteral("Aprire le schede e correggere questi valori.");
  return parti.join(QStringLiteral("\r\n\r\n"));
}
