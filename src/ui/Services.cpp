/*
 * Supplies the program's real services: message boxes, a modal runner, file dialogs, a desktop
 * opener, sound and text input. They are function-local statics gathered in current(), which
 * services() returns and installServices overwrites whole. The msg and sound helpers, InputQuery
 * and showModal go through services() on every call, so a replacement installed later takes effect
 * at once. showModal first offers the dialog to PickerKeys, then runs it through the modal
 * service.
 */
#include "ui/Services.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <memory>
#include <vector>

#include "ui/Form.h"
#include "ui/PickerKeys.h"

namespace {

struct MessageButton {
  // Held as UTF-8 and converted with fromUtf8, so captions such as "Sì" keep their accent.
  const char *caption;  // UTF-8
  QMessageBox::ButtonRole role;
  MessageAnswer answer;
};

// The buttons of each kind, in order; the first answer is also the answer of a box
// closed without a button.
std::vector<MessageButton> buttonsOf(MessageKind kind) {
  const MessageButton ok{"OK", QMessageBox::AcceptRole, MessageAnswer::Ok};
  switch (kind) {
    case MessageKind::Plain: return {ok};
    case MessageKind::Warning:
    case MessageKind::Information:
    case MessageKind::Error: return {ok, {"Annulla", QMessageBox::RejectRole, MessageAnswer::Cancel}};
    case MessageKind::Confirmation:
      return {{"Sì", QMessageBox::YesRole, MessageAnswer::Yes}, {"No", QMessageBox::NoRole, MessageAnswer::No}};
  }
  // Reached only for a kind value outside the listed cases.
  return {ok};
}

class RealMessages : public MessageService {
public:
  MessageAnswer show(MessageKind kind, const QString &text) override {
    struct Look {
      QMessageBox::Icon icon;
      const char *title;
    };
    // Rows are picked by int(kind), so their order has to follow the order of MessageKind's
    // values.
    static const Look looks[] = {
        {QMessageBox::NoIcon, "Velmora"},          {QMessageBox::Warning, "Attenzione"},
        {QMessageBox::Information, "Informazione"}, {QMessageBox::Critical, "Errore"},
        {QMessageBox::Question, "Conferma"},
    };
    const Look &look = looks[int(kind)];
    // The box's parent is the active window, which can be null when no window of the program is
    // active.
    QMessageBox box(look.icon, QString::fromUtf8(look.title), messageDisplayText(text), QMessageBox::NoButton,
                    QApplication::activeWindow());
    const std::vector<MessageButton> buttons = buttonsOf(kind);
    std::vector<QAbstractButton *> added;
    for (const MessageButton &button : buttons)
      added.push_back(box.addButton(QString::fromUtf8(button.caption), button.role));
    box.exec();
    // The clicked button is matched by pointer to the one added at the same index. A box closed
    // without a button matches none and gives the first entry's answer.
    for (size_t i = 0; i < added.size(); ++i)
      if (box.clickedButton() == added[i]) return buttons[i].answer;
    return buttons.front().answer;
  }
};

// "Desc|*.a;*.b|Desc2|*.c" -> "Desc (*.a *.b);;Desc2 (*.c)"
QString qtFilter(const QString &filter) {
  // Parts are taken in pairs, and an odd trailing part with no pattern is dropped. For example,
  // "Testo|*.txt;*.csv" gives "Testo (*.txt *.csv)".
  const QStringList parts = filter.split('|');
  QStringList entries;
  for (int i = 0; i + 1 < parts.size(); i += 2)
    entries << QString("%1 (%2)").arg(parts[i], QString(parts[i + 1]).replace(';', ' '));
  return entries.join(";;");
}

class RealFileDialogs : public FileDialogService {
public:
  QString openFile(QWidget *owner, const QString &title, const QString &filter) override {
    return QFileDialog::getOpenFileName(owner, title, QString(), qtFilter(filter));
  }
  QString saveFile(QWidget *owner, const QString &title, const QString &filter, const QString &suggestedPath,
                   const QString &defaultSuffix) override {
    QFileDialog dialog(owner, title, suggestedPath, qtFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    // A cancelled dialog, or one with nothing selected, gives an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().constFirst();
  }
};

// The platform's media player, made at the first sound. It loads and plays in the
// background; a sound it cannot load ends in its error state, which nobody is told of.
class RealSound : public SoundService {
public:
  void play(const QString &path) override {
    // With no audio output device, nothing is created or played.
    if (QMediaDevices::audioOutputs().isEmpty()) return;
    if (!player_) {
      player_ = std::make_unique<QMediaPlayer>();
      output_ = std::make_unique<QAudioOutput>();
      player_->setAudioOutput(output_.get());
    }
    // Stopping first cuts off a sound still playing before the new source is set.
    player_->stop();
    player_->setLoops(1);
    player_->setSource(QUrl::fromLocalFile(path));
    player_->play();
  }
  void stop() override {
    if (player_) player_->stop();
  }

private:
  std::unique_ptr<QMediaPlayer> player_;
  std::unique_ptr<QAudioOutput> output_;
};

class RealInput : public InputService {
public:
  std::optional<QString> ask(const QString &caption, const QString &prompt, const QString &preset) override {
    QInputDialog box(QApplication::activeWindow());
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowTitle(caption);
    box.setLabelText(prompt);
    box.setTextValue(preset);
    box.setOkButtonText(QStringLiteral("OK"));
    box.setCancelButtonText(QStringLiteral("Annulla"));
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    return box.textValue();
  }
};

// The statics are built on the first call. services holds pointers to them, so installServices
// replaces only the pointer set and never the objects.
Services &current() {
  static RealMessages messages;
  static WindowModal modal;
  static RealFileDialogs files;
  static DesktopShell shell;
  static RealSound sound;
  static RealInput input;
  static Services services{&messages, &modal, &files, &shell, &sound, &input};
  return services;
}

}  // namespace

Services &services() { return current(); }

// Qt's desktop services tell only that the desktop's opener started, not that anything
// opened: xdg-open, where the desktop has it, runs in the background instead, and its exit
// status tells. Its messages reach the program's log.
void DesktopShell::open(const QUrl &url, std::function<void()> failed) {
  // Wraps the callback so an empty one is simply skipped.
  const auto fail = [failed = std::move(failed)] {
    if (failed) failed();
  };
  const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (xdgOpen.isEmpty()) {
    if (!QDesktopServices::openUrl(url)) fail();
    return;
  }
  // The process is parented to the application. Each path that ends it (finished, or a failed
  // start) schedules its deletion.
  auto *opener = new QProcess(QCoreApplication::instance());
  // The opener's output goes to this program's own stdout and stderr, and its input reads from the
  // null device, so it never waits on a terminal.
  opener->setProcessChannelMode(QProcess::ForwardedChannels);
  opener->setStandardInputFile(QProcess::nullDevice());
  QObject::connect(opener, &QProcess::finished, opener, [opener, fail](int code, QProcess::ExitStatus status) {
    opener->deleteLater();
    if (status != QProcess::NormalExit || code != 0) fail();
  });
  // A crash ends in finished as well; only a start that failed ends here.
  QObject::connect(opener, &QProcess::errorOccurred, opener, [opener, fail](QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart) return;
    opener->deleteLater();
    fail();
  });
  // A local file is passed as a plain path and anything else as its encoded URL.
  opener->start(xdgOpen, {url.isLocalFile() ? url.toLocalFile() : QString::fromUtf8(url.toEncoded())});
}

Services installServices(const Services &replacement) {
  // The old set is copied before it is overwritten, so a caller can put it back by installing the
  // returned value.
  const Services previous = current();
  current() = replacement;
  return previous;
}

namespace msg {
void plain(const QString &text) { services().messages->show(MessageKind::Plain, text); }
void warning(const QString &text) { services().messages->show(MessageKind::Warning, text); }
void information(const QString &text) { services().messages->show(MessageKind::Information, text); }
void error(const QString &text) { services().messages->show(MessageKind::Error, text); }
bool confirm(const QString &text) {
  // Any answer other than No counts as confirmed, including a box closed without a button, which
  // gives Yes, the first answer.
  return services().messages->show(MessageKind::Confirmation, text) != MessageAnswer::No;
}
}  // namespace msg

QString messageDisplayText(const QString &text) {
  // CRLF is replaced before the lone CR, so "a\r\nb" becomes "a\nb" rather than "a\n\nb".
  return QString(text).replace("\r\n", "\n").replace("\n\r", "\n").replace('\r', '\n');
}

QStringList messageButtonCaptions(MessageKind kind) {
  QStringList captions;
  for (const MessageButton &button : buttonsOf(kind)) captions << QString::fromUtf8(button.caption);
  return captions;
}

void WindowModal::run(Form &dialog) {
  // A picker that a key opened blocks the other windows itself (PickerKeys).
  if (!PickerKeys::isPicker(dialog)) dialog.setWindowModality(Qt::ApplicationModal);
  QEventLoop loop;
  QObject::connect(&dialog, &Form::closed, &loop, &QEventLoop::quit);
  dialog.show();
  // If the dialog is no longer visible after show, closed has already been emitted, and a loop
  // started now would never quit.
  if (dialog.isVisible()) loop.exec();
}

void showModal(Form &dialog) {
  // The result is not needed here. WindowModal reads the same state back through isPicker.
  PickerKeys::adopt(dialog);  // the picker a key is opening, if it is one
  services().modal->run(dialog);
}

std::optional<QString> InputQuery(const QString &caption, const QString &prompt, const QString &preset) {
  return services().input->ask(caption, prompt, preset);
}

namespace sound {
void playOnce(const QString &path) {
  // Only an existing regular file reaches the sound service. Any other path is ignored without a
  // message.
  if (QFileInfo(path).isFile()) services().sound->play(path);
}
void stop() { services().sound->stop(); }
}  // namespace sound
