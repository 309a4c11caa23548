#include "league/schedule/schedule_menu.h"

#include <string>

#include "base/record_file.h"
#include "program/program.h"
#include "storage/schedule_file.h"

namespace ZQMAINMENU {

bool ScheduleMenuMayOpen(Program& p) {
  try {
    ZQLOAD::LoadSchedule(p);
  } catch (const base::FileError& e) {
    const std::string text = std::string("The schedule could not be read: ") + e.what();
    p.prompts->Message(text, "Schedule");
  }
  bool played = false;
  for (int g = 1; g <= p.league.ScheduleCount; ++g)
    played = played || p.league.Schedule[static_cast<std::size_t>(g)].Status.str() == "P";
  if (!played) return true;
  const std::string question = "Warning: Games have already been played! Continue?";
  return p.prompts->AskYesNoStop(question, question);
}

}  // namespace ZQMAINMENU
