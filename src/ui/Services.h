#pragma once
// The services every form uses, each behind a small interface so that tests can
// install doubles: message boxes, the modal show of per-use dialogs, the open and
// save file dialogs, the shell and the sound player. The clock and the program folder
// live in common/.
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>

class QWidget;
class Form;

enum class MessageKind {
  Plain,         // one OK button
  Warning,       // OK and Cancel; the answer is ignored
  Information,   // OK and Cancel; the answer is ignored
  Error,         // OK and Cancel; the answer is ignored
  Confirmation,  // Yes and No
};

enum class MessageAnswer { Ok, Cancel, Yes, No };

class MessageService {
public:
  virtual ~MessageService() = default;
  virtual MessageAnswer show(MessageKind kind, const QString &text) = 0;
};

class ModalService {
public:
  virtual ~ModalService() = default;
  // Shows the dialog modally and returns when it has closed.
  virtual void run(Form &dialog) = 0;
};

// The program's own: the dialog's window, in front of the others and blocking them, with
// an event loop of its own until it closes.
class WindowModal : public ModalService {
public:
  void run(Form &dialog) override;
};

// Filters are given as "Description|*.a;*.b|Description|*.c", in order.
class FileDialogService {
public:
  virtual ~FileDialogService() = default;
  // The chosen full path, or an empty text when the user cancels.
  virtual QString openFile(QWidget *owner, const QString &title, const QString &filter) = 0;
  // The dialog asks before an existing file is replaced; a name typed without an extension
  // gets `defaultSuffix` when one is given.
  virtual QString saveFile(QWidget *owner, const QString &title, const QString &filter,
                           const QString &suggestedPath, const QString &defaultSuffix = QString()) = 0;
};

class ShellService {
public:
  virtual ~ShellService() = default;
  // Hands the address to the desktop, which opens it with whatever it associates with it,
  // and returns at once. When the desktop cannot open it, `failed` runs: at once, or later
  // from the event loop, when the desktop's opener reports it.
  virtual void open(const QUrl &url, std::function<void()> failed) = 0;
};

// The desktop's own opener, the one the program uses.
class DesktopShell : public ShellService {
public:
  void open(const QUrl &url, std::function<void()> failed) override;
};

// Plays a sound file in the background while the user works.
class SoundService {
public:
  virtual ~SoundService() = default;
  // Starts the file playing once and returns at once. A file that cannot be decoded, or
  // a machine without an audio device, plays nothing and reports nothing.
  virtual void play(const QString &path) = 0;
  // Stops the sound; harmless when nothing plays.
  virtual void stop() = 0;
};

// A one-line input box: caption, prompt, the preset answer, and "OK" / "Annulla".
class InputService {
public:
  virtual ~InputService() = default;
  // The text as the user left it, or nothing when the box was cancelled.
  virtual std::optional<QString> ask(const QString &caption, const QString &prompt, const QString &preset) = 0;
};

struct Services {
  MessageService *messages;
  ModalService *modal;
  FileDialogService *files;
  ShellService *shell;
  SoundService *sound;
  InputService *input;
};

// The services in force: the real ones unless a test installed doubles.
Services &services();
// Test seam: installs the given services; returns the ones they replace.
Services installServices(const Services &replacement);

// Message boxes. Texts are kept verbatim (with their LF and CR); only the display
// normalises the line breaks.
namespace msg {
void plain(const QString &text);
void warning(const QString &text);
void information(const QString &text);
void error(const QString &text);
// True unless the user answers No.
bool confirm(const QString &text);
}  // namespace msg

// What the real message boxes show: the text with its line breaks (CR LF, LF CR, CR)
// made single LFs, and the button captions of each kind, in order.
QString messageDisplayText(const QString &text);
QStringList messageButtonCaptions(MessageKind kind);

// Asks for one line of text through the input service; nothing when cancelled.
std::optional<QString> InputQuery(const QString &caption, const QString &prompt, const QString &preset);

// Shows a per-use dialog modally through the modal service.
void showModal(Form &dialog);

namespace sound {
// Plays the file once when it exists; a missing file plays nothing and says nothing.
void playOnce(const QString &path);
void stop();
}  // namespace sound
