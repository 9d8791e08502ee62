#pragma once
// The main menu: one picture and one button per application, the about, help and
// credits pictures, the exit picture and the maker's banner. Closing it ends the program.
#include <QFrame>
#include <vector>

#include "ui/Controls.h"
#include "ui/Form.h"

class TfrmAvvio : public Form {
  Q_OBJECT
public:
  explicit TfrmAvvio(QWidget *owner = nullptr);

  QFrame *panContainer;
  QLabel *imgLogo, *imgTecnico, *imgSottotitolo;
  // The ten applications, in menu order; picture and button run the same handler.
  std::vector<PictureButton *> applicationPictures, applicationButtons;
  PictureButton *imgInfo, *imgGuida, *imgCopyright, *imgEsci, *imgSito;

  void imgInfoClick();
  void imgGuidaClick();
  void imgCopyrightClick();
  void imgSitoClick();
  void imgEsciClick();

protected:
  void FormClose() override;
  void resizeEvent(QResizeEvent *event) override;

private:
  void apriApplicazione(std::size_t index);
};
