// The fixture league on the game screen: Atlanta (team 1) visiting Boston (team 2), five on court on
// each side, the box grid's columns all on with 8 name characters, and a game line for a few players.
#pragma once

#include "gamescreen/panels/box_grid.h"
#include "program/program.h"
#include "support/fixture_league.h"

namespace panels_test {

class PanelsTest : public fixture_league::FixtureLeagueTest {
 protected:
  PanelsTest() {
    p.settings.PositionAbbrev = {"", "PG", "SG", "SF", "PF", "C"};
    SetupRecord& s = p.settings.QXsetup;
    s.CourtSize = 0;
    for (auto* column :
         {&s.RosterGridPosition, &s.RosterGridFatigue, &s.RosterGridMinutes, &s.RosterGridFieldGoals,
          &s.RosterGridThrees, &s.RosterGridFreeThrows, &s.RosterGridRebounds, &s.RosterGridAssists,
          &s.RosterGridSteals, &s.RosterGridBlocks, &s.RosterGridTurnovers, &s.RosterGridFouls,
          &s.RosterGridPoints})
      (*column)[0] = 1;
    s.NameLength[0] = 8;
    s.RosterGridFontSize[0] = 2;
    s.AdditionalStats = 0;
    p.league.LeagueRules.ThreePointShot = 1;
    for (Side side : kSides)
      for (int i = 1; i <= 30; ++i) player(side, i).Stats[kGameSet] = StatLine{};
    teamOf(Side::Visitor).Wins = teamOf(Side::Visitor).Losses = teamOf(Side::Home).Wins = teamOf(Side::Home).Losses = 0;
  }

  // Gives a player a game line: field goals, threes and free throws made of attempted, and minutes.
  void Played(Side side, int i, int fgm, int fga, int tpm, int tpa, int ftm, int fta, int tenths) {
    StatLine& l = player(side, i).Stats[kGameSet];
    l.FieldGoalsMade = static_cast<std::int16_t>(fgm);
    l.FieldGoalsAttempted = static_cast<std::int16_t>(fga);
    l.ThreesMade = static_cast<std::int16_t>(tpm);
    l.ThreesAttempted = static_cast<std::int16_t>(tpa);
    l.FreeThrowsMade = static_cast<std::int16_t>(ftm);
    l.FreeThrowsAttempted = static_cast<std::int16_t>(fta);
    p.session.game.PlayingTime[side][i] = tenths;
  }

  // Grids of `rows` rows of 240 twips, 6240 twips wide (font size 10 + choice - 1).
  void Fill(int rows = 30) {
    ZqGameDisplay::BoxGridMeasures m;
    for (Side side : kSides) {
      m.Width[side] = 6240;
      m.Height[side] = rows * 240 / 0.9;
    }
    m.FirstRowHeight = 240;
    ZqGameDisplay::FillGameGrid(p, m);
  }
  const std::string& row(Side side, int r) {
    return p.statPanels.GameGrid[side].Rows.at(static_cast<std::size_t>(r));
  }
  int rowPlayer(Side side, int r) {
    return p.playAids
        .GameGridRowPlayer[static_cast<std::size_t>(SideNumber(side))][static_cast<std::size_t>(r)];
  }
};

}  // namespace panels_test
