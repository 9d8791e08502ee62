/*
 * Applies the schedule's rules to cards and archives without any window. Valuta judges one card
 * against a day, ControllaScadenze runs Valuta over the cards of a year's archive and adds up the
 * results, Chiave gives the sort key of the views, and AvvisoSchedeIlleggibili words the warning
 * for the cards that failed.
 */
#include "schedule/Scadenze.h"

#include "common/Dates.h"
#include "common/ProgramFolder.h"
#include "common/Text.h"

namespace Scadenze {
using S = ScadenzaFields;

QString ArchivioAnno(const QString &anno) {
  return ::ArchivioAnno(anno, QLatin1String(EstensioneScadenzario));
}

ArchiveType Archivio(const QString &percorso) { return ArchiveType::Of<TScadenza>(percorso); }

Valutazione Valuta(const TScadenza &scheda, const QDate &oggi) {
  Valutazione esito;
  const QString avviso = scheda.LeggiCampo(S::Avviso);
  // A notice such as "5" gives 5 days; an empty or non-digit notice gives 0 and marks the card
  // unreadable.
  const bool avvisoLeggibile = !avviso.isEmpty() && SoloCifre(avviso);
  const int giorni = avvisoLeggibile ? avviso.toInt() : 0;
  const std::optional<QDate> data = ParseDate(scheda.LeggiCampo(S::Data));
  esito.illeggibile = !avvisoLeggibile || !data;
  // With Data 10/03/2024 and a notice of 5, the card is imminent from 05/03 through 10/03 and no
  // longer on 11/03; with a notice of 0 it is imminent only on 10/03.
  esito.imminente = data && data->addDays(-giorni) <= oggi && oggi <= *data;
  return esito;
}

Controllo ControllaScadenze(const QString &percorso, const QDate &oggi) {
  Controllo controllo;
  TArchivio archivio(percorso, TScadenza::Size);
  TScadenza scheda;
  // If the archive cannot be opened, the scan is skipped and ok is false; the callback returns
  // true for each card so the scan goes on.
  controllo.ok = archivio.ApriArchivio() && archivio.Scorri(scheda, [&](int) {
    const Valutazione esito = Valuta(scheda, oggi);
    controllo.imminenti += esito.imminente;
    controllo.illeggibili += esito.illeggibile;
    return true;
  });
  archivio.ChiudiArchivio();
  return controllo;
}

QString Chiave(const TScadenza &scheda) {
  // mid(3, 2) takes the month from a date stored as gg/mm/aaaa.
  return scheda.LeggiCampo(S::Data).mid(3, 2) + scheda.LeggiCampo(S::Giorno) + scheda.LeggiCampo(S::OreApp) +
         scheda.LeggiCampo(S::MinutiApp);
}

QString AvvisoSchedeIlleggibili(int quante) {
  return QString::fromUtf8(
             "Attenzione: la data di scadenza o i giorni di preavviso di %1 non sono validi: le schede "
             "senza una data valida non sono state considerate, i giorni di preavviso non validi sono stati "
             "contati come zero.\r\n\r\nAprire le schede e correggerle.")
      .arg(Conteggio(quante, "scheda", "schede"));
}

}  // namespace Scadenze
