#include "league/draft/ui/draft_commands.h"

#include "league/draft/ui/zqcreatenewdraftleague.h"
#include "league/draft/ui/zqdrafteligibility.h"
#include "league/draft/ui/zqdraftform.h"
#include "league/draft/ui/zqdraftgeneralmanagers.h"
#include "league/draft/ui/zqdraftorder.h"
#include "program/program.h"
#include "shell/ui/command_registry.h"

namespace ui {

void RegisterDraftCommands(CommandRegistry& registry) {
  namespace command = ::ZQMAINMENU::command;
  registry.Register(command::DraftPlayersMenu, [](CommandHost& host) {
    ShowDraftRoom(host.program(), host.owner(), host.modalRunner(), 0);
    host.paintAsOnReturn();
  });
  registry.Register(command::DraftOrderMenu, [](CommandHost& host) {
    ZQDRAFTORDER& form = DraftOrderWindow(host.program(), host.owner());
    host.runModal(form, [&form] { form.exec(); });
  });
  registry.Register(command::DraftGeneralManagersMenu,
                    [managers = KeptWindow<ZQDRAFTGENERALMANAGERS>()](CommandHost& host) {
                      ZQDRAFTGENERALMANAGERS& form = managers.Get(host);
                      host.runModal(form, [&form] { form.exec(); });
                    });
  registry.Register(command::DraftEligibityRulesMenu,
                    [rules = KeptWindow<ZqDraftEligibility>()](CommandHost& host) {
                      ZqDraftEligibility& form = rules.Get(host);
                      host.runModal(form, [&form] { form.exec(); });
                    });
  // The new league becomes the open league: the dashboard shows it.
  registry.Register(command::CreateNewDraftLeagueMenu,
                    [create = KeptWindow<ZqCreateNewDraftLeague>()](CommandHost& host) {
                      ZqCreateNewDraftLeague& form = create.Get(host);
                      host.runModal(form, [&form] { form.exec(); });
                      host.refreshNews();
                    });
}

}  // namespace ui
