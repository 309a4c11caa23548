#include "storage/ui/storage_commands.h"

#include <QApplication>

#include "program/program.h"
#include "shell/ui/command_registry.h"
#include "storage/ui/zqeraform.h"
#include "storage/ui/zqrulesform.h"

namespace ui {

void RegisterStorageCommands(CommandRegistry& registry) {
  namespace command = ::ZQMAINMENU::command;

  // The rules window is made once and reused; each showing re-reads the rules.
  registry.Register(command::RULES, [rules = KeptWindow<ZQRULESFORM>()](CommandHost& host) {
    ZQRULESFORM& form = rules.Get(host);
    host.runModal(form, [&form] { form.ShowModal(); });
  });

  registry.Register(command::ERAMENU, [era = KeptWindow<ZQERAFORM>()](CommandHost& host) {
    Program& p = host.program();
    QApplication::beep();
    if (!p.prompts->AskYesNoStop("Warning: Changing era data affects all aspects of the game...continue?",
                                 "Warning!")) {
      return;
    }
    ZQERAFORM& form = era.Get(host);
    bool kept = false;
    host.runModal(form, [&form, &kept] { kept = form.ShowModal(); });
    // OK hides the window and it is kept as it was left; closed otherwise, it starts anew next time.
    if (!kept) era.Discard();
  });
}

}  // namespace ui
