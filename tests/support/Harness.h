#pragma once
// What form tests stand on: a fresh temporary program folder, scripted doubles of every
// service (message boxes, modal dialogs, file dialogs, shell) and helpers that drive
// controls the way a person does.
#include <QAbstractButton>
#include <QByteArray>
#include <QComboBox>
#include <QTemporaryDir>
#include <QUrl>
#include <deque>
#include <functional>
#include <map>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "ui/Services.h"

class Form;

// Texts read plainly in test failures.
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }

struct ShownMessage {
  MessageKind kind;
  QString text;
};

class ScriptedMessages : public MessageService {
public:
  MessageAnswer show(MessageKind kind, const QString &text) override;
  // The answer to the next box; without one, boxes are answered OK / Yes.
  void answerNext(MessageAnswer answer) { answers.push_back(answer); }
  // Called while each box is open (what the form shows behind it).
  std::function<void(const ShownMessage &)> whileShown;
  std::vector<ShownMessage> shown;
  std::deque<MessageAnswer> answers;
};

class ScriptedModal : public ModalService {
public:
  // A modal dialog of the given class is handed to the script instead of waiting for a
  // person; the script plays the user and may close it. Without a script the dialog
  // is shown and closed at once.
  void run(Form &dialog) override;
  template <class Dialog>
  void script(std::function<void(Dialog &)> play) {
    scripts[Dialog::staticMetaObject.className()] = [play](Form &form) {
      play(static_cast<Dialog &>(form));
    };
  }
  std::vector<QString> shownClasses;
  std::map<QString, std::function<void(Form &)>> scripts;
};

class ScriptedFileDialogs : public FileDialogService {
public:
  QString openFile(QWidget *owner, const QString &title, const QString &filter) override;
  QString saveFile(QWidget *owner, const QString &title, const QString &filter, const QString &suggestedPath,
                   const QString &defaultSuffix = QString()) override;
  std::deque<QString> answers;  // the paths chosen, in order; none left: cancelled
  std::vector<QString> titles, filters;
  std::vector<QString> suggested, suffixes;  // of the save dialogs only
};

class RecordingShell : public ShellService {
public:
  void open(const QUrl &url, std::function<void()> failed) override {
    opened.push_back(url);
    if (fails && failed) failed();
  }
  std::vector<QUrl> opened;  // every address handed over, failed ones included
  bool fails = false;        // true: the desktop cannot open anything
};

// The warning of a link or file that the desktop could not open.
inline const QString kShellNonAperto = QString::fromUtf8(
    "Attenzione: il sistema non è riuscito ad aprire il file o il collegamento.\n\r\n\r"
    "Accertarsi che sul computer sia presente un programma in grado di aprirlo.");

// Records the sounds played and stopped; plays nothing.
class RecordingSound : public SoundService {
public:
  void play(const QString &path) override { played.push_back(path); }
  void stop() override { ++stops; }
  std::vector<QString> played;
  int stops = 0;
};

// Answers input boxes as scripted and records what each asked.
class ScriptedInput : public InputService {
public:
  std::optional<QString> ask(const QString &caption, const QString &prompt, const QString &preset) override;
  struct Domanda {
    QString caption, prompt, preset;
  };
  std::vector<Domanda> asked;
  // The answers, in order (nothing: cancelled); none left: the preset answer, accepted.
  std::deque<std::optional<QString>> answers;
};

// A test with its own program folder and scripted services.
class UiTest : public ::testing::Test {
protected:
  UiTest();
  ~UiTest() override;

  QString programFile(const QString &name) const;
  // Texts of the boxes shown so far, in order.
  std::vector<QString> shownTexts() const;

  QTemporaryDir folder;
  int terminations = 0;  // how often the program was told to end
  ScriptedMessages messages;
  ScriptedModal modal;
  ScriptedFileDialogs files;
  RecordingShell shell;
  RecordingSound sound;
  ScriptedInput input;

private:
  Services previous_;
};

// While it lives, every write to a file fails (for root too), as on a full or
// read-only disk.
class FileWritesFail {
public:
  FileWritesFail();
  ~FileWritesFail();

private:
  unsigned long long previousLimit_;
};

// A file made read-only for everyone, as a user who is not root meets it (the program
// refuses to replace it for root too). unchanged() tells whether its bytes and its mode
// are still those it had when it was made read-only.
class ReadOnlyFile {
public:
  explicit ReadOnlyFile(const QString &path);
  bool unchanged() const;

private:
  QString path_;
  QByteArray bytes_;
};

// Driving controls like a person.
namespace drive {
// Shows the window and makes it the active one.
void activate(QWidget *window);
// Gives the control the focus as a click or Tab would.
void focus(QWidget *control);
// The control that a person's keys reach in the window: the window is made active, and
// its focused control (the window itself when none) takes the keys.
QWidget *keyboardTarget(QWidget *window);
void type(QWidget *control, const QString &text);
void press(QWidget *control, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void click(QAbstractButton *button);
// Opens the combo's list and chooses the item in `row` with Enter.
void choose(QComboBox *combo, int row);
void hover(QWidget *control);
// Sends a paste of `text` as the context menu's Paste does.
void paste(QWidget *control, const QString &text);
}  // namespace drive
