#include "shell/ui/command_registry.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "folders/program_folders.h"
#include "program/dashboard_requests.h"

namespace ui {

void CommandRegistry::Register(::ZQMAINMENU::CommandName name, Handler handler, EnabledRule enabled) {
  const std::string key(name.value);
  if (!::ZQMAINMENU::IsCommandName(name.value))
    throw std::logic_error("no command of the main window is named \"" + key + "\"");
  if (!handler) throw std::logic_error("the command \"" + key + "\" is registered without a handler");
  if (!commands_.emplace(key, Command{std::move(handler), std::move(enabled)}).second)
    throw std::logic_error("the command \"" + key + "\" is registered twice");
}

bool CommandRegistry::Registered(::ZQMAINMENU::CommandName name) const {
  return commands_.find(name.value) != commands_.end();
}

bool CommandRegistry::Available(const Program& p, ::ZQMAINMENU::CommandName name) const {
  const auto it = commands_.find(name.value);
  return it != commands_.end() && (!it->second.enabled || it->second.enabled(p));
}

bool CommandRegistry::Run(::ZQMAINMENU::CommandName name, CommandHost& host) const {
  if (!Available(host.program(), name)) return false;
  commands_.find(name.value)->second.handler(host);
  return true;
}

void CommandHost::paintAsOnReturn() {
  if (dashboard::RefreshRequested(program())) {
    refreshNews();
  } else {
    paintNews();
  }
}

bool MakerFolderRule(const Program& p) { return ::ZQMAINMENU::MakerFolderExists(p); }

}  // namespace ui
