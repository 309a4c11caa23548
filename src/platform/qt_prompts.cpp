#include "platform/qt_prompts.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSpacerItem>
#include <QStyle>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "base/cp1252.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "platform/fixed_font.h"
#include "platform/qt_conversions.h"

namespace platform {
namespace {
using platform::Q;
const QString kProgramName = QStringLiteral("Ruduvadodu");

QString TitleOr(const std::string& title) { return title.empty() ? kProgramName : Q(title); }

// A message box of the prompt's kind: the information icon for a message, the question icon for a
// question, the critical icon for a refusal or a question before an act that cannot be undone, the
// warning icon for a question that warns. The box is at least
// as wide as its title needs, so that the window manager shows the whole title: the title's text in a
// bold face and room for the title bar's icon and buttons, within the screen's width. A title that
// only repeats the message, or that no title bar on the screen could show whole, gives way to the
// program's name: the message itself stands in the box.
QMessageBox::StandardButton ShowBox(QWidget* parent, QMessageBox::Icon icon, const std::string& title,
                                    const std::string& text, QMessageBox::StandardButtons buttons) {
  QMessageBox box(icon, TitleOr(title), Q(text), buttons, parent);
  if (box.windowTitle().trimmed() == box.text().trimmed()) box.setWindowTitle(kProgramName);
  QFont titleFont = box.font();
  titleFont.setBold(true);
  const int bar = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
  const int room = 5 * std::max(bar, 16);
  int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + room;
  if (const QScreen* screen = box.screen()) {
    const int widest = screen->availableGeometry().width() * 9 / 10;
    if (width > widest) {
      box.setWindowTitle(kProgramName);
      width = QFontMetrics(titleFont).horizontalAdvance(kProgramName) + room;
    }
  }
  // A message box sizes itself to its texts; a spacer across its grid holds it to the width.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
  }
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

void QtPrompts::Message(const std::string& text, const std::string& title) {
  ShowBox(parent_, QMessageBox::Information, title, text, QMessageBox::Ok);
}

void QtPrompts::MessageStop(const std::string& text, const std::string& title) {
  ShowBox(parent_, QMessageBox::Critical, title, text, QMessageBox::Ok);
}

void QtPrompts::MessageStopOkCancel(const std::string& text, const std::string& title) {
  ShowBox(parent_, QMessageBox::Critical, title, text, QMessageBox::Ok | QMessageBox::Cancel);
}

void QtPrompts::ShowTextFile(const std::string& path, const std::string& title) {
  // Read within the largest size a file of the program can have: a longer one is damaged.
  std::string bytes;
  try {
    bytes = base::ReadWholeFile(base::ResolveCase(path));
  } catch (const base::FileError& e) {
    Message("The file \"" + path + "\" cannot be shown: " + e.what() + ".", title);
    return;
  }
  QDialog dialog(parent_);
  dialog.setWindowTitle(TitleOr(title));
  auto* layout = new QVBoxLayout(&dialog);
  auto* text = new QPlainTextEdit(&dialog);
  text->setReadOnly(true);
  text->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Reports are laid out in fixed columns.
  text->setFont(FixedColumnFont());
  text->setPlainText(Q(base::Cp1252ToUtf8(bytes)));
  layout->addWidget(text);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  dialog.resize(800, 600);
  dialog.exec();
}

bool QtPrompts::AskYesNo(const std::string& text, const std::string& title) {
  return ShowBox(parent_, QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No) ==
         QMessageBox::Yes;
}

bool QtPrompts::AskYesNoStop(const std::string& text, const std::string& title) {
  return ShowBox(parent_, QMessageBox::Critical, title, text, QMessageBox::Yes | QMessageBox::No) ==
         QMessageBox::Yes;
}

bool QtPrompts::AskYesNoWarning(const std::string& text, const std::string& title) {
  return ShowBox(parent_, QMessageBox::Warning, title, text, QMessageBox::Yes | QMessageBox::No) ==
         QMessageBox::Yes;
}

base::Answer QtPrompts::AskYesNoCancel(const std::string& text, const std::string& title) {
  auto r = ShowBox(parent_, QMessageBox::Question, title, text,
                   QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  if (r == QMessageBox::Yes) return base::Answer::Yes;
  if (r == QMessageBox::No) return base::Answer::No;
  return base::Answer::Cancel;
}

std::optional<std::string> QtPrompts::InputText(const std::string& prompt, const std::string& title,
                                                const std::string& initial) {
  bool ok = false;
  QString s = QInputDialog::getText(parent_, TitleOr(title), Q(prompt), QLineEdit::Normal, Q(initial), &ok);
  if (!ok) return std::nullopt;
  return s.toStdString();
}

std::optional<std::string> QtPrompts::ChooseFile(const std::string& title, const std::string& folder,
                                                 const std::string& filter, bool forSaving) {
  QString file = forSaving ? QFileDialog::getSaveFileName(parent_, Q(title), Q(folder), Q(filter))
                           : QFileDialog::getOpenFileName(parent_, Q(title), Q(folder), Q(filter));
  if (file.isEmpty()) return std::nullopt;
  return file.toStdString();
}

void QtPrompts::Beep() { QApplication::beep(); }

void QtPrompts::Yield() { QCoreApplication::processEvents(); }

// A pause on the event thread lets the window go on drawing and taking clicks (the watched game's Pause
// button is pressed during one): a nested event loop that a timer ends.
void QtPrompts::SleepMs(int ms) {
  if (QCoreApplication::instance() == nullptr) {
    QThread::msleep(static_cast<unsigned long>(ms > 0 ? ms : 0));
    return;
  }
  QEventLoop loop;
  QTimer::singleShot(ms > 0 ? ms : 0, &loop, &QEventLoop::quit);
  loop.exec();
}

int QtPrompts::ScreenWidth() const {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().width() : 1024;
}

}  // namespace platform
