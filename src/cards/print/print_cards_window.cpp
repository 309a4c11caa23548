#include "cards/print/print_cards_window.h"

#include <algorithm>

#include "base/numtext.h"
#include "cards/print/card_values.h"
#include "program/program.h"
#include "storage/setup_file.h"

namespace ZQPrintPlayerCards {

Activation Form_Activate(Program& p, TeamSlot slot, int teamNumber) {
  ZQLOAD::LoadSetup(p);
  Activation a;
  const TeamRecord& team = CardTeam(p, teamNumber);
  const std::string name = team.City.trimmed();
  a.TeamLabel = "  " + name + " Player Cards  ";
  a.TeamForeColor = team.HomeForeColor;
  a.TeamBackColor = team.HomeBackColor;
  a.Caption = "Print player cards for " + name;
  std::uint8_t& size = p.settings.QXsetup.PlayerCardLayout;
  if (size != 0 && size != 1) size = 1;
  a.CardOption = size;
  a.Rows = DisplayRoster(p, slot);
  return a;
}

std::vector<std::string> DisplayRoster(const Program& p, TeamSlot slot) {
  std::vector<std::string> rows;
  const int count = std::clamp<int>(p.roster.RosterRowCount, 0, 100);
  for (int r = 1; r <= count; ++r) {
    const int place = p.roster.RosterOrder[static_cast<std::size_t>(r)];
    if (place < 0 || place >= TeamSlots::kPlacesPerSlot) {
      rows.emplace_back(",");
      continue;
    }
    const PlayerRecord& player = CardPlayer(p, slot, place);
    rows.push_back(numtext::RTrim(player.LastName.str()) + "," + numtext::RTrim(player.FirstName.str()));
  }
  return rows;
}

void CardOption_Click(Program& p, int index) {
  p.settings.QXsetup.PlayerCardLayout = static_cast<std::uint8_t>(index == 0 ? 0 : 1);
  ZQLOAD::SaveSetup(p);
}

std::string PrintQuestion(int count, bool large) {
  return "Print" + numtext::Str(count) + " " + (large ? "large" : "small") + " cards?";
}

void PrintCommand_Click(Program& p, const std::vector<bool>& selected, bool large,
                        const std::function<PrintResult()>& print) {
  const int count = static_cast<int>(std::count(selected.begin(), selected.end(), true));
  if (count == 0) {
    p.prompts->Message(kNoPlayersSelected, kNoPlayersSelected);
    return;
  }
  const std::string question = PrintQuestion(count, large);
  if (!p.prompts->AskYesNo(question, question)) return;
  switch (print()) {
    case PrintResult::Printed:
      p.prompts->Message(kPrintingComplete, kPrintingComplete);
      break;
    case PrintResult::Failed:
      p.prompts->Message(kPrintingFailed, kPrintingFailed);
      break;
    case PrintResult::Cancelled:
      break;
  }
}

}  // namespace ZQPrintPlayerCards
