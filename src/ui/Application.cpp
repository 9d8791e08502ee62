/*
 * Sets up the Qt application: closing the last window does not quit, font substitutes are
 * registered, and Qt's Italian translation is installed when it is found. notify turns an escaped
 * exception into a message box. Terminate leaves the event loop unless a test has put its own
 * function in place.
 */
#include "ui/Application.h"

#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <exception>

#include "ui/Services.h"

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {
  setQuitOnLastWindowClosed(false);  // only the login form and the main menu end the program
  registerFontSubstitutes();
  // If the translation file is missing, load fails and nothing is installed, so Qt's own dialogs
  // keep their default language.
  if (qtItaliano_.load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qt"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    installTranslator(&qtItaliano_);
}

bool Application::notify(QObject *receiver, QEvent *event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception &error) {
    msg::plain(QString::fromLocal8Bit(error.what()));
  } catch (...) {
    msg::plain(QString::fromUtf8("Errore imprevisto."));
  }
  // Reached only after a caught exception: the event is reported as not handled.
  return false;
}

void Application::registerFontSubstitutes() {
  QFont::insertSubstitution("Arial", "Liberation Sans");
  QFont::insertSubstitution("Courier New", "Liberation Mono");
  QFont::insertSubstitution("Verdana", "DejaVu Sans");
  // Tahoma is Verdana drawn narrower: the condensed face keeps its captions to their width.
  QFont::insertSubstitution("Tahoma", "DejaVu Sans Condensed");
}

namespace {
// A function-local static, so it is initialised on first use. An empty std::function tests false,
// which selects the default exit.
std::function<void()> &terminateOverride() {
  static std::function<void()> override;
  return override;
}
}  // namespace

void Application::Terminate() {
  if (terminateOverride())
    terminateOverride()();
  else
    QCoreApplication::exit(0);
}

void Application::setTerminateForTests(std::function<void()> terminate) {
  terminateOverride() = std::move(terminate);
}
