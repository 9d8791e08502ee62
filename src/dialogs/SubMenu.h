#pragma once
// A sub-menu between the main menu and the forms of one group of applications (work
// sheets, tyres, sales documents, invoices). It keeps the form to show next in its hidden
// label lblMemory, a destination tag: every show sets "avvio" (the main menu), an "Apri"
// whose year passes sets its own tag and closes the menu. However the menu closes (Apri,
// its exit picture, the window's close box), FormClose shows the destination of the tag
// of that moment and the menu hides.
#include <QLabel>
#include <functional>
#include <vector>

#include "ui/Edit.h"
#include "ui/Form.h"

class SubMenu : public Form {
  Q_OBJECT
public:
  QLabel *lblMemory;

  static const QString kAnnoNonValido;

protected:
  // One row of the dispatch table: the tag, the global instance it shows (a null instance:
  // closing then only brings back the main menu) and what the
  // menu writes into it first.
  struct Destinazione {
    const char *tag;
    Form *(*form)();
    std::function<void()> prima = {};
  };

  explicit SubMenu(QWidget *owner = nullptr);
  // The menu's destinations besides "avvio", which every sub-menu has.
  void setDestinazioni(std::vector<Destinazione> destinazioni);

  // An "Apri" on a year field: exactly four digits, or the warning and the focus back in
  // the field with nothing changed. Then `scrivi` fills the destination from the year,
  // the tag is set and the menu closes.
  void apriAnno(Edit *anno, const char *tag, const std::function<void(const QString &anno)> &scrivi);
  // A button that leads straight to a destination: its tag is set and the menu closes;
  // while the destination has no instance the menu stays open as it was.
  void vaiA(const char *tag);

  void FormShow() override;
  void FormClose() override;

private:
  // The row of that tag, or null.
  const Destinazione *destinazione(const QString &tag) const;

  std::vector<Destinazione> destinazioni_;
};

