#include "shell/ui/main_menu_bar.h"

#include <QAction>
#include <QMenu>
#include <string>

#include "folders/help_documents.h"
#include "platform/game_sound.h"
#include "platform/qt_conversions.h"
#include "program/program.h"
#include "shell/menu_commands.h"
#include "shell/ui/all_commands.h"

namespace ui {

namespace {

// An entry that cannot run says why in its tool tip, where the menu tree gives a reason.
void ShowWhyDisabled(QAction* action, const std::string& tip) {
  action->setToolTip(!action->isEnabled() && !tip.empty() ? platform::Q(tip) : QString());
}

}  // namespace

QString EntryObjectName(::ZQMAINMENU::CommandName name) {
  return QString::fromUtf8(name.value.data(), static_cast<qsizetype>(name.value.size()));
}

MainMenuBar::MainMenuBar(Program& p, QWidget* mainWindow) : MainMenuBar(p, mainWindow, RegisterAllCommands) {}

MainMenuBar::MainMenuBar(Program& p, QWidget* mainWindow,
                         const std::function<void(CommandRegistry&)>& registerCommands)
    : QMenuBar(mainWindow),
      p_(p),
      owner_(mainWindow != nullptr ? mainWindow : this),
      runModal_([](QDialog&, const std::function<void()>& showModal) { showModal(); }),
      openUrl_(platform::DesktopOpenUrl) {
  setObjectName("MainMenuBar");
  registerCommands(registry_);
  for (const ::ZQMAINMENU::MenuEntry& e : ::ZQMAINMENU::MenuTree()) {
    const QString name = EntryObjectName(e.name);
    QMenu* parentMenu = e.parent.empty() ? nullptr : menus_.at(EntryObjectName(e.parent));
    if (e.kind == ::ZQMAINMENU::MenuKind::Command) {
      QAction* action = parentMenu != nullptr ? parentMenu->addAction(platform::Q(e.caption))
                                              : addAction(platform::Q(e.caption));
      action->setObjectName(name);
      const ::ZQMAINMENU::CommandName command = e.name;
      connect(action, &QAction::triggered, this, [this, command] { registry_.Run(command, *this); });
      actions_[name] = action;
      RefreshEntry(name);
      if (parentMenu != nullptr)
        connect(parentMenu, &QMenu::aboutToShow, this, [this, name] { RefreshEntry(name); });
    } else {
      QMenu* m = parentMenu != nullptr ? parentMenu->addMenu(platform::Q(e.caption))
                                       : addMenu(platform::Q(e.caption));
      m->setObjectName(name);
      m->setToolTipsVisible(true);  // only the entries that say why they are disabled have one
      m->menuAction()->setObjectName(name);
      menus_[name] = m;
      actions_[name] = m->menuAction();
    }
  }
}

platform::EspeakVoice& MainMenuBar::narratorVoice() {
  if (narratorVoice_ == nullptr) narratorVoice_ = new platform::EspeakVoice(this);
  return *narratorVoice_;
}

QAction* MainMenuBar::entry(const QString& objectName) const {
  auto it = actions_.find(objectName);
  return it == actions_.end() ? nullptr : it->second;
}

QMenu* MainMenuBar::menu(const QString& objectName) const {
  auto it = menus_.find(objectName);
  return it == menus_.end() ? nullptr : it->second;
}

bool MainMenuBar::runCommand(::ZQMAINMENU::CommandName name) {
  const QString objectName = EntryObjectName(name);
  if (menus_.count(objectName) != 0) return false;
  // An entry of the menu bar runs while it is enabled; a button's command while it is available.
  RefreshEntry(objectName);
  QAction* action = entry(objectName);
  if (action != nullptr && !action->isEnabled()) return false;
  return registry_.Run(name, *this);
}

bool MainMenuBar::runCommand(const QString& objectName) {
  const std::string name = objectName.toStdString();
  return runCommand(::ZQMAINMENU::CommandName{name});
}

bool MainMenuBar::commandAvailable(::ZQMAINMENU::CommandName name) const {
  return registry_.Available(p_, name);
}

void MainMenuBar::setEntryEnabled(::ZQMAINMENU::CommandName name, bool enabled) {
  setEntryEnabled(EntryObjectName(name), enabled);
}

void MainMenuBar::setEntryEnabled(const QString& objectName, bool enabled) {
  QAction* action = entry(objectName);
  if (action == nullptr) return;
  if (menus_.count(objectName) != 0) {
    action->setEnabled(enabled);
    return;
  }
  if (enabled) {
    turnedOff_.erase(objectName);
  } else {
    turnedOff_.insert(objectName);
  }
  RefreshEntry(objectName);
}

void MainMenuBar::RefreshEntry(const QString& objectName) {
  if (menus_.count(objectName) != 0) return;
  QAction* action = entry(objectName);
  if (action == nullptr) return;
  const std::string name = objectName.toStdString();
  action->setEnabled(turnedOff_.count(objectName) == 0 &&
                     registry_.Available(p_, ::ZQMAINMENU::CommandName{name}));
  if (const ::ZQMAINMENU::MenuEntry* e = ::ZQMAINMENU::FindMenuEntry(name))
    ShowWhyDisabled(action, e->disabledTip);
}

void MainMenuBar::setHourglass(bool on) {
  if (on) {
    owner_->setCursor(Qt::WaitCursor);
  } else {
    owner_->unsetCursor();
  }
}

void OpenHelpDocument(Program& p, bool manual, const platform::UrlOpener& open) {
  const ::ZQMAINMENU::ProgramDocument document =
      manual ? ::ZQMAINMENU::ManualDocument(p) : ::ZQMAINMENU::StrategyGuideDocument(p);
  const std::string path = ::ZQMAINMENU::DocumentToOpen(p, document);
  if (path.empty()) {
    p.prompts->Message(document.missingMessage, document.missingMessage);
    return;
  }
  // What the desktop makes of the request is not looked at.
  platform::OpenLocalDocument(path, open);
}

}  // namespace ui
