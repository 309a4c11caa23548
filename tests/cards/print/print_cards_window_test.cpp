// The player card window's print command and roster rows.
#include "cards/print/print_cards_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/scripted_prompts.h"
#include "program/program.h"

namespace {

using ZQPrintPlayerCards::PrintResult;

base::ScriptedPrompts& Prompts(Program& p) { return static_cast<base::ScriptedPrompts&>(*p.prompts); }

TEST(PrintCardsWindowTest, PrintAsksFirstAndTellsCompletionOnlyOfAFinishedRun) {
  const struct {
    std::vector<bool> selected;
    bool large;
    bool yes;
    PrintResult result;
    int printed;
    std::vector<std::string> shown;  // "kind:text"
  } cases[] = {
      {{false, false},
       false,
       true,
       PrintResult::Printed,
       0,
       {"message:No players have been selected to print!"}},
      {{true, false, true, true, true, true},
       false,
       false,
       PrintResult::Printed,
       0,
       {"yesno:Print 5 small cards?"}},
      {{true},
       true,
       true,
       PrintResult::Printed,
       1,
       {"yesno:Print 1 large cards?", "message:Printing Complete!"}},
      {{true},
       false,
       true,
       PrintResult::Failed,
       1,
       {"yesno:Print 1 small cards?", "message:The cards could not be printed!"}},
      {{true}, false, true, PrintResult::Cancelled, 1, {"yesno:Print 1 small cards?"}},
  };
  for (const auto& c : cases) {
    Program p;
    Prompts(p).yesNo.push_back(c.yes);
    int printed = 0;
    ZQPrintPlayerCards::PrintCommand_Click(p, c.selected, c.large, [&] {
      ++printed;
      return c.result;
    });
    EXPECT_EQ(printed, c.printed);
    std::vector<std::string> shown;
    for (const auto& s : Prompts(p).shown) {
      shown.push_back(s.kind + ":" + s.text);
      EXPECT_EQ(s.title, s.text);
    }
    EXPECT_EQ(shown, c.shown);
  }
}

TEST(PrintCardsWindowTest, TheListShowsTheRosterRowsAsLastCommaFirst) {
  Program p;
  p.teamSlots.SlotIndex = Side::Visitor;
  p.roster.RosterRowCount = 2;
  p.roster.RosterOrder[1] = 4;
  p.roster.RosterOrder[2] = 2;
  p.teamSlots.Player(Side::Visitor, 4).LastName.set("Smith");
  p.teamSlots.Player(Side::Visitor, 4).FirstName.set("John");
  p.teamSlots.Player(Side::Visitor, 2).LastName.set("Adams");
  EXPECT_EQ(ZQPrintPlayerCards::DisplayRoster(p, Side::Visitor),
            (std::vector<std::string>{"Smith,John", "Adams,"}));
}

}  // namespace
