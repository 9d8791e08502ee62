#pragma once
// The application object. An error that no handler catches ends only the event being
// handled: its message is shown in a plain box and the program goes on.
#include <QApplication>
#include <QTranslator>
#include <functional>

class Application : public QApplication {
  Q_OBJECT
public:
  Application(int &argc, char **argv);
  bool notify(QObject *receiver, QEvent *event) override;

  // The fonts the forms name are not on Linux: map them to the ones of the nearest widths
  // (Courier New stays fixed-width, so list rows line up).
  static void registerFontSubstitutes();
  // Ends the program: the event loop returns and main() exits with code 0.
  static void Terminate();
  // Test seam: what Terminate does instead; a null function restores the default.
  static void setTerminateForTests(std::function<void()> terminate);

private:
  // Qt's own Italian translation, so the dialogs Qt draws (print, preview, file
  // choosers) speak Italian; the program's own boxes keep their texts.
  QTranslator qtItaliano_;
};
