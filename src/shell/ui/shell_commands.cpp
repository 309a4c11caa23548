#include "shell/ui/shell_commands.h"

#include <string>
#include <utility>

#include "base/record_file.h"
#include "folders/help_documents.h"
#include "platform/shell_open.h"
#include "program/program.h"
#include "shell/internet_commands.h"
#include "shell/shut_down.h"
#include "shell/ui/command_registry.h"
#include "shell/ui/main_menu_bar.h"
#include "shell/ui/zqabout.h"
#include "shell/ui/zqsetupform.h"
#include "storage/team_file.h"

namespace ui {

namespace {

// A web page of the Internet menu, asked of the desktop under the hourglass (what the desktop makes of
// it is not looked at); a request that cannot be made is told when the page has a message for it. True
// when the request was made.
bool OpenMenuWebPage(CommandHost& host, const ::ZQMAINMENU::WebPage& page) {
  host.setHourglass(true);
  const bool requested = platform::RequestWebAddress(page.address, host.urlOpener());
  host.setHourglass(false);
  if (!requested && !page.failMessage.empty())
    host.program().prompts->Message(page.failMessage, page.failMessage);
  return requested;
}

void RegisterActiveSeason(CommandRegistry& registry) {
  namespace command = ::ZQMAINMENU::command;
  // The active season window is kept after Save and made afresh after a cancel. Its button to install
  // a season is there when the installation command is. The dashboard then shows the open league,
  // recomputed when Save opened one.
  registry.Register(command::SETUP, [setup = KeptWindow<ZQSETUPFORM>()](CommandHost& host) {
    ZQSETUPFORM& form = setup.Get(host, host.commandAvailable(command::INSTALLSEASONFORM));
    host.runModal(form, [&form] { form.ShowModal(); });
    if (setup.Find() != nullptr && setup.Find()->Discarded()) setup.Discard();
    host.paintAsOnReturn();
  });

  // The command row's "Season": the active season window, then the league's teams and the dashboard
  // anew.
  registry.Register(command::MainCommandSeason, [](CommandHost& host) {
    if (!host.runCommand(command::SETUP)) return;
    Program& p = host.program();
    try {
      ZQLOAD::LoadAllTeams(p);
    } catch (const base::FileError& e) {
      // Kept (a): a team file that cannot be read would end the program.
      p.prompts->Message(e.what(), "Ruduvadodu");
    }
    host.refreshNews();
  });
}

void RegisterInternetCommands(CommandRegistry& registry) {
  namespace command = ::ZQMAINMENU::command;
  registry.Register(command::InternetDisconnect, [](CommandHost& host) {
    ::ZQMAINMENU::CloseHeadToHeadConnection(host.program());
    for (::ZQMAINMENU::CommandName top :
         {::ZQMAINMENU::menu::PLAYGAME, ::ZQMAINMENU::menu::ReportsMenu, ::ZQMAINMENU::menu::ORGANIZEMENU,
          ::ZQMAINMENU::menu::UTILITIESMENU}) {
      host.setEntryEnabled(top, true);
    }
    host.connectionEnded();
  });
  registry.Register(command::FINDIPADDRESS, [](CommandHost& host) {
    if (OpenMenuWebPage(host, ::ZQMAINMENU::IpLookupPage())) host.paintNews();
  });
  registry.Register(command::OpenWindowsFirewallPort1452, [](CommandHost& host) {
    host.setHourglass(true);
    const bool added = ::ZQMAINMENU::InternetOpenPort(host.program());
    host.setHourglass(false);
    if (!added) return;
    host.program().prompts->Message(::ZQMAINMENU::kPortOpenedMessage, ::ZQMAINMENU::kPortOpenedMessage);
    host.paintNews();
  });
  registry.Register(command::ForwardPort1452Router, [](CommandHost& host) {
    OpenMenuWebPage(host, ::ZQMAINMENU::PortForwardingPage());
    host.paintNews();
  });
  const std::pair<::ZQMAINMENU::CommandName, ::ZQMAINMENU::WebPage (*)()> makerPages[] = {
      {command::ServiceUpdates, ::ZQMAINMENU::ServicePage},
      {command::ShopForBasketballSeasons, ::ZQMAINMENU::SeasonShopPage},
      {command::VisitVELTRO, ::ZQMAINMENU::MakerHomePage}};
  for (const auto& [name, page] : makerPages) {
    registry.Register(name, [page](CommandHost& host) {
      if (OpenMenuWebPage(host, page())) host.paintNews();
    });
  }
}

void RegisterHelpCommands(CommandRegistry& registry) {
  namespace command = ::ZQMAINMENU::command;
  registry.Register(command::ManualMenu,
                    [](CommandHost& host) { OpenHelpDocument(host.program(), true, host.urlOpener()); });
  registry.Register(command::StrategyGuideMenu,
                    [](CommandHost& host) { OpenHelpDocument(host.program(), false, host.urlOpener()); });
  // The about window is made once; "Ok" hides it and the next showing finds it again.
  registry.Register(command::AboutMenu, [about = KeptWindow<ZqAbout>()](CommandHost& host) {
    ZqAbout& form = about.Get(host);
    host.runModal(form, [&form] { form.ShowModal(); });
  });
}

}  // namespace

void RegisterShellCommands(CommandRegistry& registry) {
  namespace command = ::ZQMAINMENU::command;
  RegisterActiveSeason(registry);
  RegisterInternetCommands(registry);
  RegisterHelpCommands(registry);
  registry.Register(command::EXITMENU, [](CommandHost& host) {
    ::ZQMAINMENU::CloseConnectionBeforeExit(host.program());
    host.exitProgram();
  });
}

}  // namespace ui
