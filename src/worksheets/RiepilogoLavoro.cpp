#include "worksheets/RiepilogoLavoro.h"

#include "common/Dates.h"
#include "common/Numbers.h"
#include "common/Text.h"
#include "worksheets/RigaLavoro.h"

RiepilogoLavoro CaricaRiepilogo(const FiltriRiepilogo &filtri) {
  using L = SchedaLavoroFields;
  const ArchiveType archivio = ArchiveType::Of<TSchedaLavoro>(filtri.archivio);
  const std::vector<SearchFilter> clienteTarga = {{L::Cliente, filtri.cliente}, {L::Targa, filtri.targa}};
  const RowSelector delCliente = SelettoreFiltri(archivio, clienteTarga);
  RiepilogoLavoro riepilogo;
  riepilogo.filtri = int(FiltriUsati(clienteTarga).size());
  ScanResult letto = ScorriRighe(archivio, RigaLavoro(), [&](const RecordBuffer &record) -> RowDecision {
    if (delCliente(record).choice == RowChoice::Skip) return RowChoice::Skip;
    const auto &scheda = static_cast<const TSchedaLavoro &>(record);
    const std::optional<QDate> data = ParseDate(scheda.LeggiCampo(L::Data));
    if (!data) {
      ++riepilogo.dateIlleggibili;
      return RowChoice::Skip;
    }
    if (*data < filtri.inizio || *data > filtri.fine) return RowChoice::Skip;
    const std::optional<long double> importo = ParseNumber(scheda.LeggiCampo(L::TotFattura));
    riepilogo.totale += double(importo.value_or(0));
    riepilogo.importiIlleggibili += importo ? 0 : 1;
    return RowChoice::List;
  });
  if (!letto.ok) {  // never a summary of part of the archive
    RiepilogoLavoro illeggibile;
    illeggibile.ok = false;
    return illeggibile;
  }
  OrdinaRighe(letto.rows);
  riepilogo.righe = std::move(letto.rows);
  return riepilogo;
}

QString TestoTotaleRiepilogo(double totale) {
  return FixImportoOnExit(FormatNumber(totale), 4, QStringLiteral("0,00"), QStringLiteral("0,00"));
}

QString AvvisoRiepilogo(const RiepilogoLavoro &riepilogo) {
  QStringList parti;
  if (riepilogo.importiIlleggibili > 0)
    parti << QString::fromUtf8("Attenzione: l'importo totale di %1 non è un numero ed è stato contato come zero.")
                 .arg(Conteggio(riepilogo.importiIlleggibili, "scheda", "schede"));
  if (riepilogo.dateIlleggibili > 0)
    parti << QString::fromUtf8("Attenzione: la data di emissione di %1 non è una data valida: il riepilogo non ne "
                               "tiene conto.")
                 .arg(Conteggio(riepilogo.dateIlleggibili, "scheda", "schede"));
  if (parti.isEmpty()) return {};
  parti << QStringLiteral("Aprire le schede e correggere questi valori.");
  return parti.join(QStringLiteral("\r\n\r\n"));
}
