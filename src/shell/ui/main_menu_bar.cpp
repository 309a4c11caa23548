#include "shell/ui/main_menu_bar.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <exception>
#include <string>

#include "base/record_file.h"
#include "exchange/folders/allstar_folder.h"
#include "exchange/folders/folder_maintenance.h"
#include "exchange/folders/playoff_folder.h"
#include "exchange/ui/zqcopydatabase.h"
#include "exchange/ui/zqcreateblankleague.h"
#include "exchange/ui/zqdeleteleaguefolders.h"
#include "exchange/ui/zqinstallform.h"
#include "exchange/ui/zqmodel.h"
#include "gamescreen/setup/play_menu.h"
#include "gamescreen/ui/play_menu_commands.h"
#include "gamescreen/ui/zqdescrips.h"
#include "gamescreen/ui/zqgamefilmslist.h"
#include "gamescreen/ui/zqgamesetup.h"
#include "gamescreen/ui/zqplayanalysis.h"
#include "gamescreen/ui/zqtranslationeditor.h"
#include "league/autoplay/ui/zqautoplay.h"
#include "league/autoplay/ui/zqstandingsbydate.h"
#include "league/fiction/create_request.h"
#include "league/schedule/ui/zqcomputerschedule.h"
#include "league/schedule/ui/zqimportcsvschedule.h"
#include "league/schedule/ui/zqschedule.h"
#include "league/ui/zqcreatefictionalplayer.h"
#include "league/ui/zqleaguetools.h"
#include "league/ui/zqplayoffs.h"
#include "league/ui/zqratings.h"
#include "league/ui/zqtransactions.h"
#include "platform/game_sound.h"
#include "platform/qt_conversions.h"
#include "postgame/ui/zqgamerecaps.h"
#include "program/program.h"
#include "reports/allstar_teams.h"
#include "shell/help_documents.h"
#include "shell/internet_commands.h"
#include "shell/menu_commands.h"
#include "shell/ui/zqabout.h"
#include "shell/ui/zqsetupform.h"
#include "storage/team_file.h"
#include "storage/ui/zqeraform.h"
#include "storage/ui/zqrulesform.h"

namespace ui {

namespace {

using platform::Q;

}  // namespace

MainMenuBar::MainMenuBar(Program& p, QWidget* mainWindow)
    : QMenuBar(mainWindow),
      p_(p),
      owner_(mainWindow != nullptr ? mainWindow : this),
      runModal_([](QDialog&, const std::function<void()>& showModal) { showModal(); }),
      openUrl_(platform::DesktopOpenUrl) {
  setObjectName("MainMenuBar");
  for (const ::ZQMAINMENU::MenuEntry& e : ::ZQMAINMENU::MenuTree()) {
    const QString name = Q(e.name);
    QMenu* parentMenu = e.parent.empty() ? nullptr : menus_.at(Q(e.parent));
    if (e.kind == ::ZQMAINMENU::MenuKind::Command) {
      QAction* action = parentMenu != nullptr ? parentMenu->addAction(Q(e.caption)) : addAction(Q(e.caption));
      action->setObjectName(name);
      action->setEnabled(::ZQMAINMENU::CommandAvailable(p_, e.name));
      connect(action, &QAction::triggered, this, [this, name] { Dispatch(name); });
      actions_[name] = action;
    } else {
      QMenu* m = parentMenu != nullptr ? parentMenu->addMenu(Q(e.caption)) : addMenu(Q(e.caption));
      m->setObjectName(name);
      m->menuAction()->setObjectName(name);
      menus_[name] = m;
      actions_[name] = m->menuAction();
    }
  }
}

platform::EspeakVoice& MainMenuBar::NarratorVoice() {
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

bool MainMenuBar::runCommand(const QString& objectName) {
  QAction* action = entry(objectName);
  if (action == nullptr || menus_.count(objectName) != 0 || !action->isEnabled()) return false;
  Dispatch(objectName);
  return true;
}

void MainMenuBar::setEntryEnabled(const QString& objectName, bool enabled) {
  QAction* action = entry(objectName);
  if (action == nullptr) return;
  const bool isMenu = menus_.count(objectName) != 0;
  action->setEnabled(enabled && (isMenu || ::ZQMAINMENU::CommandAvailable(p_, objectName.toStdString())));
}

void MainMenuBar::SetHourglass(bool on) {
  if (on) {
    owner_->setCursor(Qt::WaitCursor);
  } else {
    owner_->unsetCursor();
  }
}

// The commands that run; every other entry is disabled by the table and never reaches here.
void MainMenuBar::Dispatch(const QString& name) {
  if (name == "EXHIBITIONGAME") {
    ShowTeamChoiceGame(p_, owner_, ::ZQMAINMENU::SetExhibitionGame, runModal_);
  } else if (name == "ScenarioGameMenu") {
    ShowTeamChoiceGame(p_, owner_, ::ZQMAINMENU::SetScenarioGame, runModal_);
  } else if (name == "LEAGUEGAME") {
    ShowTeamChoiceGame(p_, owner_, ::ZQMAINMENU::SetUnscheduledLeagueGame, runModal_);
  } else if (name == "UnscheduledPlayoffGamesMenu") {
    ShowTeamChoiceGame(p_, owner_, ::ZQMAINMENU::SetUnscheduledPlayoffGame, runModal_);
  } else if (name == "RESUMEGAMEMENU") {
    ResumeSavedGame(p_, owner_, runModal_);
  } else if (name == "LEAGUETOOLSMENU") {
    ZQLEAGUETOOLS form(p_, owner_);
    runModal_(form, [&form] { form.exec(); });
  } else if (name == "TOURNAMENTGAMEMENU") {
    SetHourglass(true);
    ui::ShowPlayoffBracket(p_, owner_);
    SetHourglass(false);
  } else if (name == "TransactionsAndRosterToolsMenu") {
    TransactionsAndRosterToolsMenu_Click();
  } else if (name == "SwtchToPlayoffsMenu") {
    SwtchToPlayoffsMenu_Click();
  } else if (name == "CreatePlayoffFolderMenu") {
    CreatePlayoffFolderMenu_Click();
  } else if (name == "CreateAllStarFolderMenu") {
    CreateAllStarFolderMenu_Click();
  } else if (name == "MODELLEAGUEMENU") {
    MODELLEAGUEMENU_Click();
  } else if (name == "RULES") {
    RULES_Click();
  } else if (name == "SCHEDULEMENU") {
    SCHEDULEMENU_Click();
  } else if (name == "ERAMENU") {
    ERAMENU_Click();
  } else if (name == "GameRecapsMenu") {
    GameRecapsMenu_Click();
  } else if (name == "GameFilms") {
    ShowKept(ZQGameFilmsList::For(p_, owner_));
  } else if (name == "PlayAnalysisMenu") {
    ShowKept(ZqPlayAnalysis::For(p_, owner_));
  } else if (name == "PlayByPlayMenu") {
    ShowKept(ZQDESCRIPS::For(p_, owner_));
  } else if (name == "EditNarratorTranslationsMenu") {
    // The editor's test buttons speak with the narrator's voice, made once for the main window.
    ZqTranslationEditor form(p_, NarratorVoice(), owner_);
    runModal_(form, [&form] { form.exec(); });
  } else if (name == "SCHEDULEDGAME") {
    SCHEDULEDGAME_Click();
  } else if (name == "StandingsByDateMenu") {
    StandingsByDateMenu_Click();
  } else if (name == "SETUP") {
    SETUP_Click();
  } else if (name == "GAMEPREFERENCES") {
    GAMEPREFERENCES_Click();
  } else if (name == "GENERATEDEFAULT") {
    GENERATEDEFAULT_Click();
  } else if (name == "INSTALLSEASONFORM" || name == "InstallSeasonMenu") {
    INSTALLSEASONFORM_Click();
  } else if (name == "CleanLeagueFolder") {
    SetHourglass(true);
    ::ZQMAINMENU::CleanLeagueFolder_Click(p_);
    SetHourglass(false);
  } else if (name == "ClearOriginalTeamDesignationsMenu") {
    ::ZQMAINMENU::ClearOriginalTeamDesignationsMenu_Click(p_);
  } else if (name == "AssignVLTCourtsMenu") {
    ::ZQMAINMENU::AssignVLTCourtsMenu_Click(p_);
  } else if (name == "AssignVLTLogosMenu") {
    ::ZQMAINMENU::AssignVLTLogosMenu_Click(p_);
  } else if (name == "ReinstallSoundEffectsMenu" || name == "ReinstallCourtsMenu" ||
             name == "ReinstallGenericLogosMenu") {
    Reinstall_Click(name);
  } else if (name == "InternetDisconnect") {
    InternetDisconnect_Click();
  } else if (name == "FINDIPADDRESS") {
    FINDIPADDRESS_Click();
  } else if (name == "OpenWindowsFirewallPort1452") {
    OpenWindowsFirewallPort1452_Click();
  } else if (name == "ForwardPort1452Router") {
    ForwardPort1452Router_Click();
  } else if (name == "CREATEBLANKLEAGUEMENU") {
    CREATEBLANKLEAGUEMENU_Click();
  } else if (name == "COPYCURRENTDATABASE") {
    COPYCURRENTDATABASE_Click();
  } else if (name == "DeleteLeagueFolderMenu") {
    DeleteLeagueFolderMenu_Click();
  } else if (name == "ServiceUpdates") {
    OpenMakerPage(false, false);
  } else if (name == "ShopForBasketballSeasons") {
    OpenMakerPage(true, false);
  } else if (name == "VisitVELTRO") {
    OpenMakerPage(false, true);
  } else if (name == "ManualMenu") {
    OpenHelpDocument(true);
  } else if (name == "StrategyGuideMenu") {
    OpenHelpDocument(false);
  } else if (name == "AboutMenu") {
    AboutMenu_Click();
  } else if (name == "CreateFictionalPlayersMenu") {
    CreateFictionalPlayersMenu_Click();
  } else if (name == "EXITMENU") {
    EXITMENU_Click();
  }
}

void MainMenuBar::SwtchToPlayoffsMenu_Click() { ::ZQMAINMENU::SwitchSeasonMode(p_); }

void MainMenuBar::CreatePlayoffFolderMenu_Click() { ::ZQMAINMENU::CreatePlayoffFolder(p_); }

// The all-star folder takes its players from the league reports' all-star ranking.
void MainMenuBar::CreateAllStarFolderMenu_Click() {
  ::ZQMAINMENU::CreateAllStarFolder(
      p_, [](Program& p) { return ::ZQLEAGUEREPORTS::AllStarTeams(p).AllStarPlayer; });
}

// The transactions window is made once, so that an act before its Exit can keep what it shows.
void MainMenuBar::TransactionsAndRosterToolsMenu_Click() {
  if (transactions_ == nullptr) transactions_ = new ZqTransactions(p_, owner_);
  ZqTransactions* form = transactions_;
  runModal_(*form, [form] { form->exec(); });
}

// The model league window is made once; each showing sets its folders afresh.
void MainMenuBar::MODELLEAGUEMENU_Click() {
  if (model_ == nullptr) model_ = new ZQMODEL(p_, owner_);
  ZQMODEL* form = model_;
  runModal_(*form, [form] { form->ShowModal(); });
}

// The rules window is made once and reused; each showing re-reads the rules.
void MainMenuBar::RULES_Click() {
  if (rulesForm_ == nullptr) rulesForm_ = new ZQRULESFORM(p_, owner_);
  ZQRULESFORM* form = rulesForm_;
  runModal_(*form, [form] { form->ShowModal(); });
}

// The schedule editor is made anew for each showing and reads the schedule from its file.
void MainMenuBar::SCHEDULEMENU_Click() {
  ZQSCHEDULE form(p_, owner_);
  // The generator and import windows of this showing of the editor, each made once and hidden, not
  // destroyed, when it closes.
  QPointer<ZQCOMPUTERSCHEDULE> generator;
  QPointer<ZqImportCSVSchedule> importer;
  form.setGeneratorWindow([this, &generator](Program& p, QWidget* owner) {
    p.fiction.NewLeagueBatch = false;  // from the editor the generator saves the schedule and reports
    if (generator == nullptr) generator = new ZQCOMPUTERSCHEDULE(p, owner);
    ZQCOMPUTERSCHEDULE* window = generator;
    runModal_(*window, [window] { window->exec(); });
  });
  form.setImportWindow([this, &importer](Program& p, QWidget* owner) {
    if (importer == nullptr) importer = new ZqImportCSVSchedule(p, owner);
    ZqImportCSVSchedule* window = importer;
    runModal_(*window, [window] { window->exec(); });
  });
  runModal_(form, [&form] { form.ShowModal(); });
}

// The films list, the play analysis and the phrase editor are made once and hidden when left.
template <class W>
void MainMenuBar::ShowKept(W& window) {
  runModal_(window, [&window] { window.ShowModal(); });
}

// The game recaps window is made anew for each showing.
void MainMenuBar::GameRecapsMenu_Click() {
  ZqGameRecaps form(p_, owner_);
  runModal_(form, [&form] { form.ShowModal(); });
}

// The scheduled games are played in the auto-play window.
void MainMenuBar::SCHEDULEDGAME_Click() {
  ::ZQMAINMENU::SetScheduledGames(p_, false);
  ZQAUTOPLAY form(p_, owner_);
  runModal_(form, [&form] { form.ShowModal(); });
}

// The standings as of a date; the stored team records are read again when the window closes.
void MainMenuBar::StandingsByDateMenu_Click() {
  ZqStandingsByDate form(p_, owner_);
  runModal_(form, [&form] { form.ShowModal(); });
  ZQLOAD::LoadAllTeams(p_);
}

void MainMenuBar::ERAMENU_Click() {
  QApplication::beep();
  if (!p_.prompts->AskYesNo("Warning: Changing era data affects all aspects of the game...continue?",
                            "Warning!")) {
    return;
  }
  if (eraForm_ == nullptr) eraForm_ = new ZQERAFORM(p_, owner_);
  ZQERAFORM* form = eraForm_;
  bool kept = false;
  runModal_(*form, [form, &kept] { kept = form->ShowModal(); });
  // OK hides the window and it is kept as it was left; closed otherwise, it starts anew next time.
  if (!kept) delete eraForm_;
}

void MainMenuBar::SETUP_Click() {
  if (setupForm_ == nullptr) setupForm_ = new ZQSETUPFORM(p_, owner_);
  ZQSETUPFORM* form = setupForm_;
  runModal_(*form, [form] { form->ShowModal(); });
  if (setupForm_ != nullptr && setupForm_->Discarded()) delete setupForm_;
}

// The game preferences outside a game: the window is made once and kept, and the dashboard is
// refreshed afterwards.
void MainMenuBar::GAMEPREFERENCES_Click() {
  p_.session.flags.GameInProgress = false;
  if (gameSetup_ == nullptr) gameSetup_ = new ZQGAMEsetup(p_, owner_);
  ZQGAMEsetup* form = gameSetup_;
  runModal_(*form, [form] { form->ShowModal(); });
  p_.session.flags.GameInProgress = false;
  p_.shell.NewsRefresh = true;
}

// The generator rates every team of the league as the team file holds it now.
void MainMenuBar::GENERATEDEFAULT_Click() {
  try {
    ZQLOAD::LoadAllTeams(p_);
  } catch (const std::exception& e) {
    p_.prompts->Message(e.what(), "Generate Default Player Data");
    return;
  }
  if (ratingsForm_ == nullptr) ratingsForm_ = new zqratings(p_, owner_);
  zqratings* form = ratingsForm_;
  form->SetMode(::zqratings::GenerateMode::All);
  runModal_(*form, [form] { form->ShowModal(::zqratings::GenerateMode::All); });
  // Both buttons hide the window and it keeps its boxes; closed otherwise, it starts anew next time.
  if (ratingsForm_ != nullptr && ratingsForm_->Discarded()) delete ratingsForm_;
}

// The installation window is kept after an installation and made afresh after a cancel.
void MainMenuBar::INSTALLSEASONFORM_Click() {
  if (installForm_ == nullptr) installForm_ = new ZQINSTALLFORM(p_, owner_);
  ZQINSTALLFORM* form = installForm_;
  runModal_(*form, [form] { form->ShowModal(); });
  if (installForm_ != nullptr && installForm_->Discarded()) delete installForm_;
}

// The reinstall commands unpack their package again under the hourglass.
void MainMenuBar::Reinstall_Click(const QString& name) {
  SetHourglass(true);
  if (name == "ReinstallSoundEffectsMenu") {
    ::ZQMAINMENU::ReinstallSoundEffectsMenu_Click(p_);
  } else if (name == "ReinstallCourtsMenu") {
    ::ZQMAINMENU::ReinstallCourtsMenu_Click(p_);
  } else {
    ::ZQMAINMENU::ReinstallGenericLogosMenu_Click(p_);
  }
  SetHourglass(false);
}

void MainMenuBar::InternetDisconnect_Click() {
  // The head-to-head windows hold the sockets; none is open while they are not built.
  ::ZQMAINMENU::CloseHeadToHeadConnection(p_);
  for (const char* top : {"PLAYGAME", "ReportsMenu", "ORGANIZEMENU", "UTILITIESMENU"}) {
    setEntryEnabled(top, true);
  }
  emit connectionClosed();
}

void MainMenuBar::FINDIPADDRESS_Click() {
  SetHourglass(true);
  const bool opened = platform::OpenWebAddress(::ZQMAINMENU::IpLookupPage().address, openUrl_);
  SetHourglass(false);
  if (opened) emit paintNewsRequested();
}

void MainMenuBar::ForwardPort1452Router_Click() {
  SetHourglass(true);
  platform::OpenWebAddress(::ZQMAINMENU::PortForwardingPage().address, openUrl_);
  SetHourglass(false);
  emit paintNewsRequested();
}

// The new-league window is made once and keeps its choices; the player generator's counts start at 0.
void MainMenuBar::CREATEBLANKLEAGUEMENU_Click() {
  p_.fiction.AssignedPlayerCount = 0;
  p_.fiction.FreeAgentCount = 0;
  if (createBlankLeague_ == nullptr) createBlankLeague_ = new ZQCREATEBLANKLEAGUE(p_, owner_);
  ZQCREATEBLANKLEAGUE* form = createBlankLeague_;
  runModal_(*form, [form] { form->ShowModal(); });
}

// After the copy the open league's teams are read again and the dashboard recomputed.
void MainMenuBar::COPYCURRENTDATABASE_Click() {
  if (copyDatabase_ == nullptr) copyDatabase_ = new ZQCOPYDATABASE(p_, owner_);
  ZQCOPYDATABASE* form = copyDatabase_;
  runModal_(*form, [form] { form->ShowModal(); });
  p_.shell.NewsRefresh = true;
  try {
    ZQLOAD::LoadAllTeams(p_);
  } catch (const base::FileError& e) {
    p_.prompts->Message(e.what(), "Copy Database");
  }
}

void MainMenuBar::DeleteLeagueFolderMenu_Click() {
  if (deleteLeagueFolders_ == nullptr) deleteLeagueFolders_ = new ZqDeleteLeagueFolders(p_, owner_);
  ZqDeleteLeagueFolders* form = deleteLeagueFolders_;
  runModal_(*form, [form] { form->ShowModal(); });
}

// No firewall is managed here: the user is told which port to open.
void MainMenuBar::OpenWindowsFirewallPort1452_Click() {
  p_.prompts->Message(::ZQMAINMENU::FirewallPortMessage(),
                      "Port " + std::to_string(::ZQMAINMENU::kHeadToHeadPort));
  emit paintNewsRequested();
}

void MainMenuBar::OpenMakerPage(bool shop, bool home) {
  const ::ZQMAINMENU::WebPage page =
      shop ? ::ZQMAINMENU::SeasonShopPage()
           : (home ? ::ZQMAINMENU::MakerHomePage() : ::ZQMAINMENU::ServicePage());
  SetHourglass(true);
  const bool opened = platform::OpenWebAddress(page.address, openUrl_);
  SetHourglass(false);
  if (!opened) {
    p_.prompts->Message(page.failMessage, page.failMessage);
    return;
  }
  emit paintNewsRequested();
}

void OpenHelpDocument(Program& p, bool manual, const platform::UrlOpener& open) {
  const ::ZQMAINMENU::ProgramDocument document =
      manual ? ::ZQMAINMENU::ManualDocument(p) : ::ZQMAINMENU::StrategyGuideDocument(p);
  const std::string path = ::ZQMAINMENU::DocumentToOpen(p, document);
  if (path.empty()) {
    p.prompts->Message(document.missingMessage, document.missingMessage);
    return;
  }
  platform::OpenProgramDocument(p.folders.ProgramFolder, path, open);
}

void MainMenuBar::OpenHelpDocument(bool manual) { ui::OpenHelpDocument(p_, manual, openUrl_); }

// The about window is made once; "Ok" hides it and the next showing finds it again.
void MainMenuBar::AboutMenu_Click() {
  if (about_ == nullptr) about_ = new ZqAbout(p_, owner_);
  ZqAbout* form = about_;
  runModal_(*form, [form] { form->ShowModal(); });
}

// The players are spread over the league; the window is made once and hidden after each use.
void MainMenuBar::CreateFictionalPlayersMenu_Click() {
  ::ZqCreateFictionalPlayer::OpenFromMainWindow(p_);
  if (fictionForm_ == nullptr) fictionForm_ = new ZqCreateFictionalPlayer(p_, owner_);
  ZqCreateFictionalPlayer* form = fictionForm_;
  form->SetOpening(ZqCreateFictionalPlayer::Opening::MainWindow);
  runModal_(*form, [form] { form->ShowModal(); });
  emit newsRefreshRequested();
}

// The head-to-head windows would close their sockets here; none is open while they are not built.
void MainMenuBar::EXITMENU_Click() { emit exitRequested(); }

}  // namespace ui
