// The main window's menu bar: the whole menu tree with its captions, each entry named by its control
// name. Entries whose commands are not built yet are disabled (the table of shell/menu_commands.h).
// Windows opened here are modal; the command goes on when the window closes.
#pragma once

#include <QMenuBar>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>

#include "platform/shell_open.h"

class QAction;
class QDialog;
namespace platform {
class EspeakVoice;
}
class QMenu;
struct Program;

namespace ui {

// Opens the program folder's manual (or strategy guide) with the desktop's open action, or tells the
// user that it is missing.
void OpenHelpDocument(Program& p, bool manual, const platform::UrlOpener& open = platform::DesktopOpenUrl);

class ZQCOPYDATABASE;
class ZQCREATEBLANKLEAGUE;
class ZQERAFORM;
class ZQGAMEsetup;
class ZQINSTALLFORM;
class ZQMODEL;
class ZQRULESFORM;
class ZQSETUPFORM;
class ZqAbout;
class ZqCreateFictionalPlayer;
class ZqDeleteLeagueFolders;
class ZqTransactions;
class zqratings;

class MainMenuBar : public QMenuBar {
  Q_OBJECT
 public:
  // Shows a window modally: `showModal` runs the window's own modal showing. The default runner just
  // calls it; a test puts a runner that works the window and returns without blocking.
  using ModalRunner = std::function<void(QDialog& window, const std::function<void()>& showModal)>;

  MainMenuBar(Program& p, QWidget* mainWindow);

  // Runs the command of the entry with that object name, as a click on it does (the main window's
  // command row runs menu commands this way). False when the entry is disabled, is a menu or does
  // not exist.
  bool runCommand(const QString& objectName);

  // Enables or disables an entry or a menu (the dashboard's playoff entries, the head-to-head
  // window's menus). An entry whose command cannot run stays disabled.
  void setEntryEnabled(const QString& objectName, bool enabled);

  QAction* entry(const QString& objectName) const;  // a command or a menu's own action

  // The narrator's voice outside a game (the translation editor and the speech test), made when it
  // first speaks.
  platform::EspeakVoice& NarratorVoice();
  QMenu* menu(const QString& objectName) const;

  void setModalRunner(ModalRunner runner) { runModal_ = std::move(runner); }
  void setUrlOpener(platform::UrlOpener opener) { openUrl_ = std::move(opener); }

 signals:
  // The Exit command closed what it had to close: the main window ends the program.
  void exitRequested();
  // The dashboard is to be repainted (after a web page was opened).
  void paintNewsRequested();
  // The league's players changed: the dashboard's aggregates are to be recomputed and repainted.
  void newsRefreshRequested();
  // Disconnect ended the head-to-head connection: the main window clears its connection line.
  void connectionClosed();

 private:
  void Dispatch(const QString& name);

  void SwtchToPlayoffsMenu_Click();
  void CreatePlayoffFolderMenu_Click();
  void CreateAllStarFolderMenu_Click();
  void MODELLEAGUEMENU_Click();
  void TransactionsAndRosterToolsMenu_Click();
  void RULES_Click();
  void SCHEDULEMENU_Click();
  void ERAMENU_Click();
  void GameRecapsMenu_Click();
  template <class W>
  void ShowKept(W& window);
  void SCHEDULEDGAME_Click();
  void StandingsByDateMenu_Click();
  void SETUP_Click();
  void GAMEPREFERENCES_Click();
  void GENERATEDEFAULT_Click();
  void INSTALLSEASONFORM_Click();
  void Reinstall_Click(const QString& name);
  void InternetDisconnect_Click();
  void FINDIPADDRESS_Click();
  void OpenWindowsFirewallPort1452_Click();
  void ForwardPort1452Router_Click();
  void CREATEBLANKLEAGUEMENU_Click();
  void COPYCURRENTDATABASE_Click();
  void DeleteLeagueFolderMenu_Click();
  void OpenMakerPage(bool shop, bool home);
  void OpenHelpDocument(bool manual);
  void AboutMenu_Click();
  void CreateFictionalPlayersMenu_Click();
  void EXITMENU_Click();

  void SetHourglass(bool on);

  Program& p_;
  QWidget* owner_;  // the main window: owner of the windows opened here, and its pointer shape
  std::map<QString, QAction*> actions_;
  std::map<QString, QMenu*> menus_;
  ModalRunner runModal_;
  platform::UrlOpener openUrl_;

  QPointer<ZQRULESFORM> rulesForm_;
  platform::EspeakVoice* narratorVoice_ = nullptr;  // made when the narrator first speaks here
  QPointer<ZQERAFORM> eraForm_;
  QPointer<ZQSETUPFORM> setupForm_;
  QPointer<ZQGAMEsetup> gameSetup_;
  QPointer<ZQINSTALLFORM> installForm_;
  QPointer<ZqAbout> about_;
  QPointer<ZqCreateFictionalPlayer> fictionForm_;
  QPointer<zqratings> ratingsForm_;
  QPointer<ZQCREATEBLANKLEAGUE> createBlankLeague_;
  QPointer<ZQCOPYDATABASE> copyDatabase_;
  QPointer<ZqDeleteLeagueFolders> deleteLeagueFolders_;
  QPointer<ZQMODEL> model_;
  QPointer<ZqTransactions> transactions_;  // made once: it shows again what it showed
};

}  // namespace ui
