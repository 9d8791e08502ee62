#pragma once
// The help dialog, the about box, the credits box and the recipient-code information.
// Each is created afresh for one showing, modal above its owner, and freed after it.
#include <QPlainTextEdit>

#include "ui/Controls.h"
#include "ui/Form.h"

// The help dialog: the caller sets lblTitolo and txtGuida, then shows it.
class TfrmGuida : public Form {
  Q_OBJECT
public:
  explicit TfrmGuida(QWidget *owner = nullptr);
  QLabel *imgLogo;
  QLabel *lblTitolo;
  QPlainTextEdit *txtGuida;
  LinkText *lnkWeb;
  PictureButton *imgPDF;
  Button *btnChiudi;

  void lnkWebClick();

protected:
  void FormShow() override;
};

class TfrmInfo : public Form {
  Q_OBJECT
public:
  explicit TfrmInfo(QWidget *owner = nullptr);
  QLabel *imgLogo;
  LinkText *lnkWeb;
  PictureButton *imgEmail;
  Button *btnChiudi;

  void lnkWebClick();
};

class TfrmSplash : public Form {
  Q_OBJECT
public:
  explicit TfrmSplash(QWidget *owner = nullptr);
  QLabel *imgLogo;
  LinkText *lnkWeb;
  PictureButton *imgWeb;
  Button *btnChiudi;

  void lnkWebClick();
};

class TfrmIstruzioni : public Form {
  Q_OBJECT
public:
  explicit TfrmIstruzioni(QWidget *owner = nullptr);
  QLabel *icoTitolo, *icoGuidaCodDest;
  QFrame *linTitolo01, *linTitolo02;
  QLabel *imgCorpo;
  Button *btnChiudi;
};
