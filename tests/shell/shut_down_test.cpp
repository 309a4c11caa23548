#include "shell/shut_down.h"

#include <gtest/gtest.h>

#include "base/scripted_prompts.h"
#include "engine/flow/game_tools.h"
#include "gamescreen/play/play_methods.h"
#include "gamescreen/screen/screen_commands.h"
#include "program/program.h"
#include "support/fixture_league.h"

namespace {

class EndCommandTest : public fixture_league::FixtureLeagueTest {
 protected:
  EndCommandTest() { p.prompts.reset(&prompts); }

  // The questions asked so far.
  std::size_t Asked() const { return prompts.shown.size(); }

  base::ScriptedPrompts& prompts = *new base::ScriptedPrompts;
};

// Escape ends the program without a question, except once a game's tip has been played: then No keeps
// the program and Yes ends it. A game the user ended on the game screen asks nothing any more.
TEST_F(EndCommandTest, AsksOnlyWhileAGameIsBeingPlayed) {
  EXPECT_TRUE(ZQMAINMENU::EndCommand_Click(p));

  p.session.flags.GameType = GameType::Exhibition;
  ZQGAMETOOLS::SetupGame(p);
  p.session.game.Controllers = {Controller::Human, Controller::Human};
  ZQGAMETOOLS::StartGame(p);
  EXPECT_TRUE(ZQMAINMENU::EndCommand_Click(p));  // the tip is still to come
  EXPECT_EQ(Asked(), 0u);

  // Continue until the opening tip is played.
  for (int press = 0; press < 6 && !p.session.flow.GameUnderway; ++press) ZQGAMESCREEN::ContinueChosen(p);
  ASSERT_TRUE(p.session.flow.GameUnderway);
  ASSERT_FALSE(p.session.game.GameOver);
  prompts.yesNo = {false, true};
  EXPECT_FALSE(ZQMAINMENU::EndCommand_Click(p));
  EXPECT_TRUE(ZQMAINMENU::EndCommand_Click(p));
  ASSERT_EQ(Asked(), 2u);
  EXPECT_EQ(prompts.shown[0].kind, "yesnostop");
  EXPECT_EQ(prompts.shown[0].text, "A game is in progress. End the program anyway?");
  EXPECT_EQ(prompts.shown[0].title, "End The Program?");

  prompts.yesNo = {true};
  ASSERT_TRUE(ZQGAMESCREEN::Form_QueryUnload(p));  // "End The Game In Progress?" Yes: saved for resuming
  prompts.shown.clear();
  EXPECT_TRUE(ZQMAINMENU::EndCommand_Click(p));
  EXPECT_EQ(Asked(), 0u);
}

}  // namespace
