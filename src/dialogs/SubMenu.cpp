/*
 * Sub-menu dispatch: the constructor puts the "avvio" row, which leads to the main menu, at the
 * head of the table, subclasses append theirs with setDestinazioni, and lblMemory holds the chosen
 * tag. Opening handlers set the tag and close. FormClose then looks the tag up, runs that row's
 * prima and shows its form, or falls back to the main menu.
 */
#include "dialogs/SubMenu.h"

#include "common/ProgramFolder.h"
#include "common/Text.h"
#include "ui/Layout.h"
#include "ui/MenuPrincipale.h"
#include "ui/Services.h"

const QString SubMenu::kAnnoNonValido =
    QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");

namespace {
constexpr char kAvvio[] = "avvio";
}  // namespace

SubMenu::SubMenu(QWidget *owner) : Form(owner) {
  lblMemory = stateLabel(this, "lblMemory");
  lblMemory->setText(kAvvio);
  // "avvio" is always the first row and destinazione returns the first match, so a later row with
  // the same tag is never chosen.
  destinazioni_.push_back({kAvvio, MenuPrincipale});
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

const SubMenu::Destinazione *SubMenu::destinazione(const QString &tag) const {
  for (const Destinazione &row : destinazioni_)
    if (tag == QLatin1String(row.tag)) return &row;
  return nullptr;
}

void SubMenu::vaiA(const char *tag) {
  const Destinazione *row = destinazione(QString::fromLatin1(tag));
  // With no row, or while the instance is null, the method returns before the tag changes, so the
  // menu stays open with its previous tag.
  if (!row || !row->form()) return;
  lblMemory->setText(QString::fromLatin1(tag));
  close();
}

void SubMenu::FormClose() {
  const Destinazione *row = destinazione(Trim(lblMemory->text()));
  Form *form = row ? row->form() : nullptr;
  if (!form) return TornaAlMenuPrincipale();  // an unknown tag, or no instance: back to the main menu
  // prima runs before show, so the destination is filled before it appears.
  if (row->prima) row->prima();
  form->show();
}
