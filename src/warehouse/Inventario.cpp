/*
 * Loads the inventory by scanning the warehouse archive, formats its total and words the warning
 * about numbers that could not be read. The category filter and the running total both live in the
 * selector that the scan calls for each article; a failed scan throws all of it away.
 */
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
  const RowSelector elencato = [&](const RecordBuffer &record) -> RowDecision {
    const auto &articolo = static_cast<const TArticolo &>(record);
    if (filtrato) {
      const QString categoria = articolo.LeggiCampo(TArticolo::Tipologia);
      // An article with an empty category is skipped under any filter; otherwise "gom" matches
      // "Gomme" once both are lower-cased.
      if (categoria.isEmpty() || !LowerAscii(categoria).contains(cercato)) return RowChoice::Skip;
    }
    const auto valore = ParseNumber(articolo.LeggiCampo(TArticolo::Valore));
    // An unreadable value adds 0 to the total, but the row is still listed, with a true second
    // argument marking it as not a number.
    inventario.totale += double(valore.value_or(0));
    return RowDecision(RowChoice::List, !valore);
  };
  ScanResult letto = ScorriRighe(ArchiveType::Of<TArticolo>(ArchivioMagazzino), RigaInventario(), elencato);
  if (!letto.ok) {  // nothing of an archive read in part
    // Resetting also drops the partial total the selector had already summed.
    inventario = {};
    inventario.ok = false;
    return inventario;
  }
  inventario.righe = std::move(letto.rows);
  inventario.valoriIlleggibili = letto.notNumbers;
  return inventario;
}

std::optional<QString> TestoTotale(double totale) {
  // Four decimals; TestoImporto's nullopt for an out-of-range amount passes through unchanged.
  const std::optional<QString> importo = TestoImporto(totale, 4);
  if (!importo) return std::nullopt;
  return QString::fromUtf8("€ ") + *importo;
}

QString AvvisoNumeriIlleggibili(NumeriArticolo quali, int articoli) {
  struct Testi {
    const char *numeri, *dove, *rimedio;
  };
  static const Testi testi[] = {
      {"il valore", " nel totale", "Aprire le schede e salvarle per ricalcolarne il valore."},
      {"la giacenza o il preavviso sottoscorta", "", "Aprire le schede e correggere questi valori."},
  };
  // quali indexes testi directly, so the table must follow NumeriArticolo's order: Valore first,
  // GiacenzaSottoscorta second.
  const Testi &t = testi[int(quali)];
  return QString::fromUtf8("Attenzione: %1 di %2 non è un numero ed è stato contato come zero%3.\r\n\r\n%4")
      .arg(QString::fromUtf8(t.numeri), Conteggio(articoli, "articolo", "articoli"), QString::fromUtf8(t.dove),
           QString::fromUtf8(t.rimedio));
}
