#include "warehouse/Inventario.h"

#include "common/ArticoloRecord.h"
#include "common/Numbers.h"
#include "common/Text.h"

RowFormat RigaInventario() {
  using A = ArticoloFields;
  return {{A::Codice, 30}, "  ", {A::Marca, A::Modello, 40}, "  Costo: € ", {A::Costo, 12}, "  Giacenza: ",
          {A::Giacenza, 12}, "  Valore: € ", A::Valore};
}

Inventario CaricaInventario(const QString &tipologia) {
  Inventario inventario;
  const bool filtrato = !Trim(tipologia).isEmpty();
  const QString cercato = LowerAscii(tipologia);
  const RowSelector elencato = [&](const RecordBuffer &record) {
    const auto &articolo = static_cast<const TArticolo &>(record);
    if (filtrato) {
      const QString categoria = articolo.LeggiCampo(TArticolo::Tipologia);
      if (categoria.isEmpty() || !LowerAscii(categoria).contains(cercato)) return RowChoice::Skip;
    }
    if (const auto valore = ParseNumber(articolo.LeggiCampo(TArticolo::Valore)))
      inventario.totale += double(*valore);
    else
      ++inventario.valoriIlleggibili;
    return RowChoice::List;
  };
  ScanResult letto = ScorriRighe(ArchiveType::Of<TArticolo>(ArchivioMagazzino), RigaInventario(), elencato);
  inventario.righe = std::move(letto.rows);
  inventario.ok = letto.ok;
  return inventario;
}

QString TestoTotale(double totale) {
  const long double shown = ParseNumber(FormatNumber(totale)).value_or(0);
  return QString::fromUtf8("€ ") + NormalizzaImporto(FormatNumber(Arrotonda(shown, 4)));
}

QString AvvisoValoriIlleggibili(int quanti) {
  return QString::fromUtf8(
             "Attenzione: il valore di %1 articoli non è un numero ed è stato contato come zero nel totale.\r\n\r\n"
             "Aprire le schede e salvarle per ricalcolarne il valore.")
      .arg(quanti);
}
