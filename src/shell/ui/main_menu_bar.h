// The main window's menu bar: the whole menu tree with its captions (shell/menu_commands.h), each entry
// named by its control name. The commands are those the areas register (shell/ui/command_registry.h);
// an entry that no area registers is disabled. The menu bar is the commands' host: it gives them the
// Program, the main window, the modal runner, the URL opener, the hourglass, the narrator's voice and
// the main window's notifications. Windows opened here are modal; the command goes on when the window
// closes.
#pragma once

#include <QMenuBar>
#include <QString>
#include <functional>
#include <map>
#include <set>

#include "platform/shell_open.h"
#include "shell/command_names.h"
#include "shell/ui/command_registry.h"

class QAction;
class QMenu;
namespace platform {
class EspeakVoice;
}
struct Program;

namespace ui {

// The object name of the entry or button of a command or menu: its name.
QString EntryObjectName(::ZQMAINMENU::CommandName name);

// Opens the program folder's manual (or strategy guide) with the desktop's open action, or tells the
// user that it is missing, or that the desktop has no program to open it.
void OpenHelpDocument(Program& p, bool manual, const platform::UrlOpener& open = platform::DesktopOpenUrl);

class MainMenuBar : public QMenuBar, public CommandHost {
  Q_OBJECT
 public:
  using ModalRunner = ui::ModalRunner;

  // The menu bar with every area's commands (RegisterAllCommands).
  MainMenuBar(Program& p, QWidget* mainWindow);
  // The menu bar with the commands that `registerCommands` registers.
  MainMenuBar(Program& p, QWidget* mainWindow, const std::function<void(CommandRegistry&)>& registerCommands);

  // Runs the command of the entry or button with that name, as a click on it does (the main window's
  // command row and buttons run their commands this way). False when the entry is disabled or is a
  // menu, or when no area registered the command or its rule does not hold now.
  bool runCommand(::ZQMAINMENU::CommandName name) override;
  bool runCommand(const QString& objectName);

  // Enables or disables an entry or a menu (the dashboard's playoff entries, the head-to-head
  // window's menus). An entry whose command cannot run stays disabled; whether it can is asked again
  // each time its menu opens and when it is run, so that a rule on files sees them as they are then.
  void setEntryEnabled(::ZQMAINMENU::CommandName name, bool enabled) override;
  void setEntryEnabled(const QString& objectName, bool enabled);

  // True when the command is registered and its rule holds (for the main window's buttons).
  bool commandAvailable(::ZQMAINMENU::CommandName name) const override;

  QAction* entry(const QString& objectName) const;  // a command or a menu's own action
  QMenu* menu(const QString& objectName) const;

  void setModalRunner(ModalRunner runner) { runModal_ = std::move(runner); }
  void setUrlOpener(platform::UrlOpener opener) { openUrl_ = std::move(opener); }

  // The host of the commands.
  Program& program() override { return p_; }
  QWidget* owner() override { return owner_; }
  const ModalRunner& modalRunner() const override { return runModal_; }
  const platform::UrlOpener& urlOpener() const override { return openUrl_; }
  void setHourglass(bool on) override;
  // The narrator's voice outside a game (the translation editor and the speech test), made when it
  // first speaks.
  platform::EspeakVoice& narratorVoice() override;
  void paintNews() override { emit paintNewsRequested(); }
  void setNews() override { emit setNewsRequested(); }
  void refreshNews() override { emit newsRefreshRequested(); }
  void exitProgram() override { emit exitRequested(); }
  void connectionEnded() override { emit connectionClosed(); }

 signals:
  // The Exit command closed what it had to close: the main window ends the program.
  void exitRequested();
  // The dashboard is to be repainted (after a web page was opened).
  void paintNewsRequested();
  // The dashboard's aggregates are to be recomputed, without a repaint.
  void setNewsRequested();
  // The league's players changed: the dashboard's aggregates are to be recomputed and repainted.
  void newsRefreshRequested();
  // Disconnect ended the head-to-head connection: the main window clears its connection line.
  void connectionClosed();

 private:
  Program& p_;
  QWidget* owner_;  // the main window: owner of the windows opened here, and its pointer shape
  CommandRegistry registry_;
  // Enables an entry as it stands now: not turned off, and its command available; says why not.
  void RefreshEntry(const QString& objectName);

  std::map<QString, QAction*> actions_;
  std::map<QString, QMenu*> menus_;
  std::set<QString> turnedOff_;  // entries that setEntryEnabled(false) turned off
  ModalRunner runModal_;
  platform::UrlOpener openUrl_;
  platform::EspeakVoice* narratorVoice_ = nullptr;  // made when the narrator first speaks here
};

}  // namespace ui
