#include "app/SubMenu.h"

#include "app/Forms.h"
#include "app/TfrmAvvio.h"
#include "common/ProgramFolder.h"
#include "common/Text.h"
#include "ui/Layout.h"
#include "ui/Services.h"

const QString SubMenu::kAnnoNonValido =
    QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");

namespace {
constexpr char kAvvio[] = "avvio";
Form *avvio() { return forms().frmAvvio; }
}  // namespace

SubMenu::SubMenu(QWidget *owner) : Form(owner) {
  lblMemory = stateLabel(this, "lblMemory");
  lblMemory->setText(kAvvio);
  destinazioni_.push_back({kAvvio, avvio});
}

void SubMenu::setDestinazioni(std::vector<Destinazione> destinazioni) {
  destinazioni_.insert(destinazioni_.end(), destinazioni.begin(), destinazioni.end());
}

void SubMenu::FormShow() { lblMemory->setText(kAvvio); }

void SubMenu::apriAnno(Edit *anno, const char *tag, const std::function<void(const QString &)> &scrivi) {
  // Four digits and nothing else, so that a typed or pasted year never names a file
  // outside the program folder.
  if (!AnnoValido(anno->text())) {
    msg::warning(kAnnoNonValido);
    anno->setFocus();
    return;
  }
  scrivi(Trim(anno->text()));
  lblMemory->setText(QString::fromLatin1(tag));
  close();
}

void SubMenu::FormClose() {
  const QString tag = Trim(lblMemory->text());
  for (const Destinazione &destinazione : destinazioni_) {
    if (tag != QLatin1String(destinazione.tag)) continue;
    Form *form = destinazione.form();
    if (!form) break;  // not built yet: back to the main menu
    if (destinazione.prima) destinazione.prima();
    form->show();
    return;
  }
  avvio()->show();
}
