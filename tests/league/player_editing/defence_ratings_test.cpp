// The defence ratings a user sets in the player editor or the ratings grid are the player's own: the
// team's next load keeps them rather than deriving them again from his base defence ratings.
#include <gtest/gtest.h>

#include "league/player_editing/player_editor.h"
#include "league/player_editing/roster_grids.h"
#include "support/fixture_league.h"
#include "teams/team_loader.h"

namespace {

class EditedDefenceTest : public fixture_league::FixtureLeagueTest {};

TEST_F(EditedDefenceTest, DefenceRatingsSetInTheEditorOrTheGridSurviveTheTeamsNextLoad) {
  p.teamSlots.CurrentTeam = 1;
  p.teamSlots.SlotIndex = TeamSlot{1};
  for (int place : {2, 3}) p.teamSlots.Player(TeamSlot{1}, place).DefenseMarker = 0;

  ZqModifyPlayer::Editor editor(p);
  editor.Form_Activate(TeamSlot{1}, RosterPlace{2}, 1);
  editor.RatingList_Click(11, 9);
  editor.RatingList_Click(12, 1);
  ASSERT_TRUE(editor.SaveCommand_Click());

  p.roster.RosterRowCount = 1;
  p.roster.RosterOrder[1] = 3;
  const GridEditing::Grid shown = ZQEDITRATINGS::DisplayRoster(p, TeamSlot{1}).Cells;
  GridEditing::Grid grid = shown;
  grid[1][10] = "1";
  grid[1][11] = "9";
  ZQEDITRATINGS::SAVECHANGES_Click(p, TeamSlot{1}, grid);

  ZQLOADTEAM::SaveTeam(p, TeamSlot{1}, 1);
  ZQLOADTEAM::LoadTeam(p, TeamSlot{1}, 1);
  EXPECT_EQ(+p.teamSlots.Player(TeamSlot{1}, 2).ManDefense, 9);
  EXPECT_EQ(+p.teamSlots.Player(TeamSlot{1}, 2).InsideDefense, 1);
  EXPECT_EQ(+p.teamSlots.Player(TeamSlot{1}, 3).ManDefense, 1);
  EXPECT_EQ(+p.teamSlots.Player(TeamSlot{1}, 3).InsideDefense, 9);
}

}  // namespace
