#include "schedule/Scadenze.h"

#include "common/Dates.h"
#include "common/ProgramFolder.h"
#include "common/Text.h"

namespace Scadenze {
using S = ScadenzaFields;

const QStringList &Mesi() {
  static const QStringList mesi = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                                   "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};
  return mesi;
}

QString NumeroMese(const QString &nome) {
  const QString wanted = LowerAscii(Trim(nome));
  for (int i = 0; i < Mesi().size(); ++i)
    if (LowerAscii(Mesi()[i]) == wanted) return QString::number(i + 1).rightJustified(2, '0');
  return QString();
}

QString NomeMese(const QString &numero) {
  bool ok = false;
  const int n = numero.toInt(&ok);
  return ok && numero.size() == 2 && n >= 1 && n <= 12 ? LowerAscii(Mesi()[n - 1]) : QString();
}

QString ArchivioAnno(const QString &anno) {
  return ::ArchivioAnno(anno, QLatin1String(EstensioneScadenzario));
}

ArchiveType Archivio(const QString &percorso) { return ArchiveType::Of<TScadenza>(percorso); }

Valutazione Valuta(const TScadenza &scheda, const QDate &oggi) {
  Valutazione esito;
  const QString avviso = scheda.LeggiCampo(S::Avviso);
  const bool avvisoLeggibile = !avviso.isEmpty() && SoloCifre(avviso);
  const int giorni = avvisoLeggibile ? avviso.toInt() : 0;
  const std::optional<QDate> data = ParseDate(scheda.LeggiCampo(S::Data));
  esito.illeggibile = !avvisoLeggibile || !data;
  esito.imminente = data && data->addDays(-giorni) <= oggi && oggi <= *data;
  return esito;
}

Controllo ControllaScadenze(const QString &percorso, const QDate &oggi) {
  Controllo controllo;
  TArchivio archivio(percorso, TScadenza::Size);
  TScadenza scheda;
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
