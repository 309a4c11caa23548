#include "exchange/ui/exchange_commands.h"

#include <utility>

#include "base/record_file.h"
#include "exchange/folders/allstar_folder.h"
#include "exchange/folders/folder_maintenance.h"
#include "exchange/folders/playoff_folder.h"
#include "exchange/ui/zqcopydatabase.h"
#include "exchange/ui/zqcreateblankleague.h"
#include "exchange/ui/zqdeleteleaguefolders.h"
#include "exchange/ui/zqexchangewindows.h"
#include "exchange/ui/zqimportcoaches.h"
#include "exchange/ui/zqimportplayerbiodata.h"
#include "exchange/ui/zqimportteamcolors.h"
#include "exchange/ui/zqinstallform.h"
#include "exchange/ui/zqinternet.h"
#include "exchange/ui/zqmailtools.h"
#include "exchange/ui/zqmodel.h"
#include "program/dashboard_requests.h"
#include "program/program.h"
#include "reports/league/allstar_teams.h"
#include "shell/ui/command_registry.h"
#include "storage/setup_file.h"
#include "storage/team_file.h"

namespace ui {

void RegisterExchangeCommands(CommandRegistry& registry) {
  namespace command = ::ZQMAINMENU::command;
  using Name = ::ZQMAINMENU::CommandName;

  registry.Register(command::SwtchToPlayoffsMenu,
                    [](CommandHost& host) { ::ZQMAINMENU::SwitchSeasonMode(host.program()); });
  registry.Register(command::CreatePlayoffFolderMenu,
                    [](CommandHost& host) { ::ZQMAINMENU::CreatePlayoffFolder(host.program()); });
  // The all-star folder takes its players from the league reports' all-star ranking.
  registry.Register(command::CreateAllStarFolderMenu, [](CommandHost& host) {
    ::ZQMAINMENU::CreateAllStarFolder(
        host.program(), [](Program& p) { return ::ZQLEAGUEREPORTS::AllStarTeams(p).AllStarPlayer; });
  });

  // The model league window is made once; each showing sets its folders afresh. A model it made is the
  // open league: the dashboard shows it.
  registry.Register(command::MODELLEAGUEMENU, [model = KeptWindow<ZQMODEL>()](CommandHost& host) {
    ZQMODEL& form = model.Get(host);
    host.runModal(form, [&form] { form.ShowModal(); });
    host.refreshNews();
  });

  // The new-league window is made once and keeps its choices; the player generator's counts start at 0.
  // A league it made is the open league: the dashboard shows it.
  registry.Register(command::CREATEBLANKLEAGUEMENU,
                    [createBlank = KeptWindow<ZQCREATEBLANKLEAGUE>()](CommandHost& host) {
                      host.program().fiction.AssignedPlayerCount = 0;
                      host.program().fiction.FreeAgentCount = 0;
                      ZQCREATEBLANKLEAGUE& form = createBlank.Get(host);
                      host.runModal(form, [&form] { form.ShowModal(); });
                      host.refreshNews();
                    });

  // After the copy the open league's teams are read again and the dashboard recomputed and repainted.
  registry.Register(command::COPYCURRENTDATABASE, [copy = KeptWindow<ZQCOPYDATABASE>()](CommandHost& host) {
    Program& p = host.program();
    ZQCOPYDATABASE& form = copy.Get(host);
    host.runModal(form, [&form] { form.ShowModal(); });
    dashboard::RequestRefresh(p);
    try {
      ZQLOAD::LoadAllTeams(p);
    } catch (const base::FileError& e) {
      p.prompts->Message(e.what(), "Copy Database");
    }
    host.refreshNews();
  });

  // League by mail: the export and import windows are made once and shown afresh each time.
  // After the export the settings file is read again into the settings record and the dashboard is
  // repainted.
  registry.Register(command::ExportGamesMenu2, [window = KeptWindow<ZQEXPORTGAMES>()](CommandHost& host) {
    ZQEXPORTGAMES& form = window.Get(host);
    host.runModal(form, [&form] { form.ShowModal(); });
    ZQLOAD::LoadSetup(host.program());
    host.paintNews();
  });
  // The zip window goes once it closes: the next use makes it anew.
  registry.Register(command::ZIPLEAGUEFILES, [window = KeptWindow<ZQZIPLEAGUEFILES>()](CommandHost& host) {
    ZQZIPLEAGUEFILES& form = window.Get(host);
    host.runModal(form, [&form] { form.ShowModal(); });
    window.Discard();
  });
  registry.Register(command::LEAGUEADDRESSBOOK, [window = KeptWindow<ZQADDRESSBOOK>()](CommandHost& host) {
    ZQADDRESSBOOK& form = window.Get(host);
    host.runModal(form, [&form] { form.ShowModal(); });
  });
  registry.Register(command::ImportGamesMenu, [window = KeptWindow<ZQIMPORTGAMES>()](CommandHost& host) {
    ZQIMPORTGAMES& form = window.Get(host);
    host.runModal(form, [&form] { form.ShowModal(); });
  });

  // Head-to-head play: the host and client windows, shown not modally; each is made anew after its
  // connection ended.
  registry.Register(command::HOSTGAMESESSION, [window = KeptWindow<ZQINTERNEThost>()](CommandHost& host) {
    ZQINTERNEThost& form = window.Get(host, &host);
    form.show();
  });
  registry.Register(command::JOINGAMESESSION, [window = KeptWindow<ZQINTERNETclient>()](CommandHost& host) {
    ZQINTERNETclient& form = window.Get(host, &host);
    form.show();
  });

  registry.Register(command::ImportCoachesMenu, [coaches = KeptWindow<ZQIMPORTCOACHES>()](CommandHost& host) {
    ZQIMPORTCOACHES& form = coaches.Get(host);
    host.runModal(form, [&form] { form.ShowModal(); });
  });
  registry.Register(command::ImportTeamColorsEtc,
                    [details = KeptWindow<ZqImportTeamColorsNicknamesLogos>()](CommandHost& host) {
                      ZqImportTeamColorsNicknamesLogos& form = details.Get(host);
                      host.runModal(form, [&form] { form.ShowModal(); });
                    });

  // The biography import is a maker's data tool: it runs only where the maker's folder exists.
  registry.Register(
      command::ImportPlayerBioCommand,
      [bio = KeptWindow<ZqImportPlayerBioData>()](CommandHost& host) {
        ZqImportPlayerBioData& form = bio.Get(host);
        host.runModal(form, [&form] { form.ShowModal(); });
      },
      MakerFolderRule);

  registry.Register(command::DeleteLeagueFolderMenu,
                    [deleteFolders = KeptWindow<ZqDeleteLeagueFolders>()](CommandHost& host) {
                      ZqDeleteLeagueFolders& form = deleteFolders.Get(host);
                      host.runModal(form, [&form] { form.ShowModal(); });
                    });

  // "Install Season" and "Season" show the one installation window, kept after an installation and
  // made afresh after a cancel. A season it installed is the open league: the dashboard shows it.
  const KeptWindow<ZQINSTALLFORM> install;
  for (Name name : {command::INSTALLSEASONFORM, command::InstallSeasonMenu}) {
    registry.Register(name, [install](CommandHost& host) {
      ZQINSTALLFORM& form = install.Get(host);
      host.runModal(form, [&form] { form.ShowModal(); });
      if (install.Find() != nullptr && install.Find()->Discarded()) install.Discard();
      host.refreshNews();
    });
  }

  // The folder clean-up and the packages unpacked again work under the hourglass.
  const std::pair<Name, void (*)(Program&)> underHourglass[] = {
      {command::CleanLeagueFolder, ::ZQMAINMENU::CleanLeagueFolder_Click},
      {command::ReinstallSoundEffectsMenu, ::ZQMAINMENU::ReinstallSoundEffectsMenu_Click},
      {command::ReinstallCourtsMenu, ::ZQMAINMENU::ReinstallCourtsMenu_Click},
      {command::ReinstallGenericLogosMenu, ::ZQMAINMENU::ReinstallGenericLogosMenu_Click}};
  for (const auto& [name, run] : underHourglass) {
    registry.Register(name, [run](CommandHost& host) {
      host.setHourglass(true);
      run(host.program());
      host.setHourglass(false);
    });
  }
  const std::pair<Name, void (*)(Program&)> plain[] = {
      {command::ClearOriginalTeamDesignationsMenu, ::ZQMAINMENU::ClearOriginalTeamDesignationsMenu_Click},
      {command::AssignVLTCourtsMenu, ::ZQMAINMENU::AssignVLTCourtsMenu_Click},
      {command::AssignVLTLogosMenu, ::ZQMAINMENU::AssignVLTLogosMenu_Click}};
  for (const auto& [name, run] : plain) {
    registry.Register(name, [run](CommandHost& host) { run(host.program()); });
  }
}

}  // namespace ui
