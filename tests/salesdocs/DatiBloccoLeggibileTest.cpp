// The dialogs of an editor's hidden block (the vehicle of the tyre quote and of the 30-line
// quote, the transport data of the 30-line transport document) stand their texts on the
// window's black-to-white gradient only where they can be read.
#include <QLabel>
#include <functional>
#include <memory>

#include "salesdocs/TfrmDatiTrasporto_PB.h"
#include "salesdocs/TfrmDatiVeicolo_PB.h"
#include "support/Contrasto.h"
#include "support/Harness.h"
#include "tyres/TfrmDatiVeicolo.h"

namespace {

class DatiBloccoLeggibileTest : public UiTest {};

// Every text stands out from what is behind it by at least 4.5:1.
TEST_F(DatiBloccoLeggibileTest, EveryTextStandsOutFromWhatIsBehindIt) {
  const struct {
    const char *name;
    std::function<std::unique_ptr<DatiBloccoDialog>()> make;
    int texts;  // the instruction line and one caption per field
  } dialogs[] = {
      {"TfrmDatiVeicolo", [] { return std::make_unique<TfrmDatiVeicolo>(); }, 1 + 6},
      {"TfrmDatiVeicolo_PB", [] { return std::make_unique<TfrmDatiVeicolo_PB>(); }, 1 + 6},
      {"TfrmDatiTrasporto_PB", [] { return std::make_unique<TfrmDatiTrasporto_PB>(); }, 1 + 7},
  };
  for (const auto &d : dialogs) {
    SCOPED_TRACE(d.name);
    const std::unique_ptr<DatiBloccoDialog> dialog = d.make();
    drive::activate(dialog.get());
    int texts = 0;
    for (QLabel *label : dialog->findChildren<QLabel *>()) {
      if (label->text().isEmpty() || !label->isVisible()) continue;
      ++texts;
      EXPECT_GE(ContrastoSulloSfondo(label), 4.5) << label->objectName().toStdString();
    }
    EXPECT_EQ(texts, d.texts);
  }
}

}  // namespace
