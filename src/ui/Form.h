#pragma once
// The base of every window of the program. A form is built as its global instance the
// first time anything reaches it, or afresh for one use as a modal dialog (owner: the
// calling form).
// It gives its subclasses the show and close moments (FormShow, FormClose), the
// window's caption, size and placement, the hint line, and the commit of the focused
// field before a command reads the fields.
#include <QColor>
#include <QLabel>
#include <QWidget>

class Form : public QWidget {
  Q_OBJECT
public:
  enum class Placement { ScreenCentre, OwnerCentre, Maximised };

  explicit Form(QWidget *owner = nullptr);

  void setCaption(const QString &caption) { setWindowTitle(caption); }
  // The client area; fixed forms cannot be resized by the user.
  void setClientSize(int width, int height, bool fixed = true);
  void setPlacement(Placement placement);
  // A window with a caption but without the buttons of the title bar (it still closes
  // with the system's close key).
  void hideTitleButtons();
  // A vertical gradient behind the controls.
  void setGradient(const QColor &top, const QColor &bottom);

  // The hint line: pointer moves over a control with a hint show that hint there; over
  // the form and its backgrounds (panels, shapes, what setHintBackground marks) they
  // empty it; over any other control (fields, captions named or not, pictures) they keep it.
  void setHintLine(QLabel *panInfo) { panInfo_ = panInfo; }
  QLabel *hintLine() const { return panInfo_; }

  // Completes the focused field (its committed change and exit rules run) and leaves
  // no visible control focused. Every save and every command that reads typed values
  // calls it first.
  void commitFocusedField();

signals:
  void closed();

protected:
  virtual void FormShow() {}
  virtual void FormClose() {}

  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void watchPointerMoves();
  void showHintAt(const QPoint &globalPos);
  void showHintFor(QWidget *control);

  Placement placement_ = Placement::ScreenCentre;
  QColor gradientTop_, gradientBottom_;
  QLabel *panInfo_ = nullptr;
};
