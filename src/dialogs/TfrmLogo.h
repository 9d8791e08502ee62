#pragma once
// The company logo dialog: shows the logo in force and lets the user choose another
// picture, go back to the default picture or blank the logo. Only "Applica e chiudi"
// writes the choice into Logo.bmp; until then it is a proposal.
#include <QFrame>
#include <QImage>

#include "ui/Controls.h"
#include "ui/Form.h"

class TfrmLogo : public Form {
  Q_OBJECT
public:
  explicit TfrmLogo(QWidget *owner = nullptr);

  QLabel *imgTitolo;
  QFrame *shpTesto;
  QLabel *imgLogo;  // the proposal, scaled to fit
  PictureButton *imgEuro;
  PictureButton *btnCancLogo;
  Button *btnAnnulla, *btnSfoglia, *btnApplica;

  // The proposed picture at its own size: what "Applica e chiudi" saves.
  const QImage &logo() const { return logo_; }

  void btnSfogliaClick();
  void imgEuroClick();
  void btnCancLogoClick();
  void btnApplicaClick();
  void btnAnnullaClick();

protected:
  void FormShow() override;

private:
  void mostra(const QImage &picture);
  QImage logo_;
};
