/*
 * Provides the scripted doubles of the form services, the per-test setup and teardown, two
 * file-system conditions and the person-like control drivers. Message boxes, file dialogs and
 * input boxes each record what they were asked, then answer from a first-in, first-out queue, with
 * a default once it runs dry. Modal dialogs are shown and handed to a script chosen by the
 * dialog's class name. UiTest installs all of these and points the program folder at its temporary
 * directory; its destructor puts back the previous services, terminate hook, folder and clock.
 */
#include "support/Harness.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include "common/Clock.h"
#include "common/ProgramFolder.h"
#include "ui/Application.h"
#include "ui/Form.h"

#include <csignal>
#include <sys/resource.h>

// The box is recorded before whileShown runs, so the callback sees it as shown.back(). Queued
// answers are used up in order; with the queue empty, a Confirmation gets Yes and every other kind
// gets Ok.
MessageAnswer ScriptedMessages::show(MessageKind kind, const QString &text) {
  shown.push_back({kind, text});
  if (whileShown) whileShown(shown.back());
  if (!answers.empty()) {
    const MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  return kind == MessageKind::Confirmation ? MessageAnswer::Yes : MessageAnswer::Ok;
}

// The class name is recorded before the script runs, so a dialog the script closes still counts as
// shown. It is also the key that script<Dialog>() stores under. A dialog the script leaves open is
// closed, so run does not return with it visible.
void ScriptedModal::run(Form &dialog) {
  shownClasses.push_back(QString::fromLatin1(dialog.metaObject()->className()));
  dialog.show();
  const auto script = scripts.find(shownClasses.back());
  if (script != scripts.end()) script->second(dialog);
  if (dialog.isVisible()) dialog.close();
}

// An empty string, returned once the queue is empty, stands for a cancelled dialog.
QString ScriptedFileDialogs::openFile(QWidget *, const QString &title, const QString &filter) {
  titles.push_back(title);
  filters.push_back(filter);
  if (answers.empty()) return QString();
  const QString answer = answers.front();
  answers.pop_front();
  return answer;
}

// The suggestion and suffix are recorded here, then openFile records the title and filter, so open
// and save dialogs draw from one shared answer queue in call order.
QString ScriptedFileDialogs::saveFile(QWidget *, const QString &title, const QString &filter,
                                      const QString &suggestedPath, const QString &defaultSuffix) {
  suggested.push_back(suggestedPath);
  suffixes.push_back(defaultSuffix);
  return openFile(nullptr, title, filter);
}

// An empty queue returns the preset as if accepted; a queued empty optional stands for Cancel.
std::optional<QString> ScriptedInput::ask(const QString &caption, const QString &prompt, const QString &preset) {
  asked.push_back({caption, prompt, preset});
  if (answers.empty()) return preset;
  const std::optional<QString> answer = answers.front();
  answers.pop_front();
  return answer;
}

// The previous services are kept so the destructor can restore them. The terminate hook only
// counts, so a test can check that the program was told to end without it ending.
UiTest::UiTest() {
  ProgramFolder::setForTests(folder.path());
  previous_ = installServices({&messages, &modal, &files, &shell, &sound, &input});
  Application::setTerminateForTests([this] { ++terminations; });
}

UiTest::~UiTest() {
  installServices(previous_);
  Application::setTerminateForTests(nullptr);
  ProgramFolder::setForTests(QString());
  Clock::setForTests(nullptr);
}

QString UiTest::programFile(const QString &name) const { return folder.filePath(name); }

std::vector<QString> UiTest::shownTexts() const {
  std::vector<QString> texts;
  for (const ShownMessage &message : messages.shown) texts.push_back(message.text);
  return texts;
}

// Only the soft limit is lowered to zero and the hard limit is kept, so the destructor can raise
// it back.
FileWritesFail::FileWritesFail() {
  // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the test
  // process.
  std::signal(SIGXFSZ, SIG_IGN);  // a refused write then fails with an error instead of a signal
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  previousLimit_ = limit.rlim_cur;
  limit.rlim_cur = 0;
  setrlimit(RLIMIT_FSIZE, &limit);
}

FileWritesFail::~FileWritesFail() {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = previousLimit_;
  setrlimit(RLIMIT_FSIZE, &limit);
}

namespace {
// Read permission for owner, group and others, with no write or execute bits.
constexpr QFileDevice::Permissions kReadOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
QByteArray BytesOf(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}  // namespace

ReadOnlyFile::ReadOnlyFile(const QString &path) : path_(path), bytes_(BytesOf(path)) {
  EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
  EXPECT_TRUE(QFile::setPermissions(path, kReadOnly));
}

bool ReadOnlyFile::unchanged() const {
  // The current user's own bits are masked out, so only the owner, group and other bits are
  // compared against kReadOnly.
  const QFileDevice::Permissions mode =
      QFileInfo(path_).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
  return BytesOf(path_) == bytes_ && mode == kReadOnly;
}

namespace drive {

void activate(QWidget *window) {
  window->show();
  QApplication::setActiveWindow(window);
  QApplication::processEvents();
}

void focus(QWidget *control) {
  if (!control->window()->isActiveWindow()) activate(control->window());
  control->setFocus(Qt::MouseFocusReason);
  QApplication::processEvents();
}

QWidget *keyboardTarget(QWidget *window) {
  if (!window->isActiveWindow()) activate(window);
  return window->focusWidget() ? window->focusWidget() : window;
}

// Events go straight to the control rather than through the focus. For example, 'a' sends the key
// code of 'A' with text "a", while 'é' sends Key_unknown with text "é".
void type(QWidget *control, const QString &text) {
  for (QChar c : text) {
    // Qt's key codes of ASCII characters are their upper-case codes; others carry only the text.
    const int key = c.unicode() < 0x80 ? c.toUpper().unicode() : int(Qt::Key_unknown);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
    QApplication::sendEvent(control, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
    QApplication::sendEvent(control, &release);
  }
}

void press(QWidget *control, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(control, key, modifiers);
}

void click(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

void choose(QComboBox *combo, int row) {
  combo->showPopup();
  QAbstractItemView *list = combo->view();
  list->setCurrentIndex(combo->model()->index(row, 0));
  // Enter on the list's current index picks that row and closes the popup.
  QTest::keyClick(list, Qt::Key_Return);
  // The offscreen platform leaves no window active when the list closes; a desktop
  // gives the activation back to the combo's window.
  if (!combo->window()->isActiveWindow()) activate(combo->window());
}

void hover(QWidget *control) {
  // The move lands at (2,2) inside the control, with its global position mapped to match, and no
  // button is held.
  QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), control->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(control, &move);
}

void paste(QWidget *control, const QString &text) {
  QApplication::clipboard()->setText(text);
  // Only line edits receive the paste; for any other control, only the clipboard is set.
  if (auto *edit = qobject_cast<QLineEdit *>(control)) QMetaObject::invokeMethod(edit, "paste");
}

}  // namespace drive
