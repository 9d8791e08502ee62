#pragma once
// The work-sheet menu: a year opens the editor on that year's archive, or the summary
// menu of that year.
#include "dialogs/SubMenu.h"
#include "ui/Controls.h"

class TfrmMenuLavoro : public SubMenu {
  Q_OBJECT
public:
  explicit TfrmMenuLavoro(QWidget *owner = nullptr);

  QLabel *lblInformazioni, *intAnnoLavoro, *titAnnoLavoro, *intAnnoRiepLavoro, *titAnnoRiepLavoro;
  Edit *txtAnnoLavoro, *txtAnnoRiepLavoro;
  Button *btnApriLavoro, *btnApriRiepLavoro;
  PictureButton *imgGuida, *imgEsci;

  // The year's archive, program folder + year + ".lav" (ArchivioAnno), goes into the
  // lblFile of the editor (the year into its lblAnno and caption) or of the summary menu.
  void btnApriLavoroClick();
  void btnApriRiepLavoroClick();

protected:
  void FormShow() override;
};
