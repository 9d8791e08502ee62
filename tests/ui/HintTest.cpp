// The hint line and the buttons: pointer moves write hints into panInfo, picture
// buttons take no focus.
#include <QTest>

#include "TestForm.h"

namespace {

class HintTest : public FormTest {};

// A control with a hint shows it; the form and its backgrounds (panels, and the labels and
// pictures marked as background) empty the line; any other control keeps the last hint.
TEST_F(HintTest, PointerMovesWriteTheHintOfTheControlUnderThem) {
  QLabel *caption = placeLabel(&form, "lblCodice", "Codice:", {150, 20, 80, 24}, designFont("Verdana", 9));
  QLabel *banner = placePicture(&form, "imgSfondo", Pictures::emblem("S", Pictures::kBlue, {40, 40}), {360, 140});
  setHintBackground(banner);
  QWidget *panel = place(new QWidget(&form), "panPiede", {0, 250, 420, 30});
  for (QWidget *added : {static_cast<QWidget *>(caption), static_cast<QWidget *>(banner), panel}) added->show();
  form.hide();
  drive::activate(&form);  // shown again: the pointer's moves over the new controls count too
  EXPECT_EQ(form.hintLine(), form.panInfo);
  EXPECT_EQ(form.panInfo->text(), "Pronto") << "the design text stays until the first move";
  struct Move {
    QWidget *over;
    const char *shown;
  };
  const Move moves[] = {
      {form.cmdSalva, "Salva la scheda"},
      {form.txtCodice, "Salva la scheda"},  // edit fields keep the last hint
      {form.txtProv, "Salva la scheda"},
      {form.chkAttivo, "Scheda attiva"},
      {form.imgStampa, "Stampa la scheda"},
      {&form, ""},
      {form.cmdSalva, "Salva la scheda"},
      {form.panBordo, ""},
      {form.chkAttivo, "Scheda attiva"},
      {form.imgLogo, "Scheda attiva"},  // a picture keeps it
      {caption, "Scheda attiva"},       // and so does a caption
      {banner, ""},
      {form.cmdSalva, "Salva la scheda"},
      {panel, ""},
      {form.imgStampa, "Stampa la scheda"},
      {form.txtProv->edit(), "Stampa la scheda"},
  };
  for (const Move &move : moves) {
    drive::hover(move.over);
    EXPECT_EQ(form.panInfo->text(), move.shown) << move.over->objectName().toStdString();
  }
}

TEST_F(HintTest, ControlsOfAnotherWindowLeaveTheHintLineAlone) {
  auto *dialog = new TestForm;
  dialog->setParent(&form, Qt::Window);
  form.hide();
  drive::activate(&form);  // shown again with the dialog among its children
  drive::hover(form.cmdSalva);
  drive::activate(dialog);
  drive::hover(dialog->panBordo);
  EXPECT_EQ(form.panInfo->text(), "Salva la scheda");
  EXPECT_EQ(dialog->panInfo->text(), "");
}

TEST_F(HintTest, PictureButtonsTakeNoFocusTextButtonsDo) {
  form.watch(form.txtCodice, log);
  int printed = 0, saved = 0;
  QObject::connect(form.imgStampa, &QAbstractButton::clicked, [&printed] { ++printed; });
  QObject::connect(form.cmdSalva, &QAbstractButton::clicked, [&saved] { ++saved; });
  drive::focus(form.txtCodice);
  drive::click(form.imgStampa);
  EXPECT_EQ(printed, 1);
  EXPECT_TRUE(form.txtCodice->hasFocus());
  EXPECT_EQ(log, QStringList({"txtCodice enter"}));

  drive::click(form.cmdSalva);
  EXPECT_EQ(saved, 1);
  EXPECT_TRUE(form.cmdSalva->hasFocus());
  EXPECT_EQ(log, QStringList({"txtCodice enter", "txtCodice exit:"}));

  // Enter belongs to the fields: it never presses a button for them.
  drive::focus(form.txtCodice);
  drive::press(form.txtCodice, Qt::Key_Return);
  EXPECT_EQ(saved, 1);
}

TEST_F(HintTest, LinkTextTurnsOrangeWhileHeldAndClicksOnRelease) {
  auto *link = place(new LinkText("www.example.it", &form), "lnkWeb", {20, 250, 200, 24});
  auto *picture = place(new PictureButton(&form, Pictures::emblem("@", Pictures::kBlue, {24, 24})), "imgWeb",
                        {230, 250, 24, 24});
  link->addPicture(picture);
  link->show();
  picture->show();
  int clicks = 0;
  QObject::connect(link, &LinkText::clicked, [&clicks] { ++clicks; });
  EXPECT_EQ(link->colour(), LinkText::kNormal);
  QTest::mousePress(link, Qt::LeftButton);
  EXPECT_EQ(link->colour(), LinkText::kPressed);
  QTest::mouseRelease(link, Qt::LeftButton);
  EXPECT_EQ(link->colour(), LinkText::kNormal);
  EXPECT_EQ(clicks, 1);
  QTest::mousePress(picture, Qt::LeftButton);
  EXPECT_EQ(link->colour(), LinkText::kPressed);
  QTest::mouseRelease(picture, Qt::LeftButton);
  EXPECT_EQ(link->colour(), LinkText::kNormal);
  EXPECT_EQ(clicks, 2);
}

}  // namespace
