#include "warehouse/TfrmSottoscorta.h"

#include "app/Forms.h"
#include "common/Numbers.h"
#include "registries/CallerTags.h"
#include "warehouse/RigaArticolo.h"
#include "warehouse/TfrmMagazzino.h"

namespace {
// A stock or threshold that cannot be read ends the list at that article.
RowChoice SottoScorta(const RecordBuffer &record) {
  const auto &articolo = static_cast<const TArticolo &>(record);
  const auto giacenza = ParseNumber(articolo.LeggiCampo(TArticolo::Giacenza));
  const auto soglia = ParseNumber(articolo.LeggiCampo(TArticolo::Sottoscorta));
  if (!giacenza || !soglia) return RowChoice::Stop;
  return *giacenza <= *soglia ? RowChoice::List : RowChoice::Skip;
}

ListDialogConfig Configurazione() {
  return {" Materiali in esaurimento",
          ArchiveType::Of<TArticolo>(ArchivioMagazzino),
          RigaArticolo(),
          {},
          SottoScorta,
          {},
          "Materiali in esaurimento",
          LoaderIntoEditor([]() -> QWidget * { return forms().frmMagazzino; })};
}
}  // namespace

TfrmSottoscorta::TfrmSottoscorta(QWidget *owner) : ListDialog(Configurazione(), owner) {}
