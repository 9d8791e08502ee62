#include "warehouse/TfrmSottoscorta.h"

#include "common/Numbers.h"
#include "engines/CallerTags.h"
#include "engines/RigaArticolo.h"
#include "warehouse/FormeMagazzino.h"
#include "warehouse/Inventario.h"

namespace {
// A stock or threshold that is not a number counts as 0; the list goes on and the user
// is told afterwards how many articles had one.
RowDecision SottoScorta(const RecordBuffer &record) {
  const auto &articolo = static_cast<const TArticolo &>(record);
  const auto giacenza = ParseNumber(articolo.LeggiCampo(TArticolo::Giacenza));
  const auto soglia = ParseNumber(articolo.LeggiCampo(TArticolo::Sottoscorta));
  return {giacenza.value_or(0) <= soglia.value_or(0) ? RowChoice::List : RowChoice::Skip, !giacenza || !soglia};
}

ListDialogConfig Configurazione() {
  return {" Materiali in esaurimento",
          ArchiveType::Of<TArticolo>(ArchivioMagazzino),
          RigaArticolo(),
          {},
          SottoScorta,
          {},
          "Materiali in esaurimento",
          LoaderIntoEditor([]() -> QWidget * { return formeMagazzino().frmMagazzino.form(); }),
          [](int articoli) { return AvvisoNumeriIlleggibili(NumeriArticolo::GiacenzaSottoscorta, articoli); }};
}
}  // namespace

TfrmSottoscorta::TfrmSottoscorta(QWidget *owner) : ListDialog(Configurazione(), owner) {}
