// A program with one rated player (place 1 of slot 1) on team 5, a pro team, and the era rows of the
// seasons the rating tests use.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "program/program.h"
#include "program/team_slot.h"
#include "storage/records/era_record.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"

class RatingTest : public ::testing::Test {
 protected:
  static constexpr TeamSlot kSlot{1};
  static constexpr int kPlace = 1, kTeam = 5, kYear = 1990;

  std::unique_ptr<Program> program = std::make_unique<Program>();
  Program& p = *program;

  RatingTest() {
    p.teamSlots.SlotIndex = kSlot;
    p.teamSlots.CurrentTeam = kTeam;
    team().TeamType.set("P");
    team().Sex.set("M");
    team().SeasonYear = kYear;
    player().PlayerType.set("P");
    player().Sex.set("M");
    player().BaseYear = kYear;
    p.ratings.RatingYear = kYear;
    for (int year : {1950, 1955, 1962, 1967, 1971, 1973, kYear}) {
      FillEra(p.era.EraPro(year));
      FillEra(p.era.EraCollege(year));
    }
  }

  // A season of 82 games with plain per-game team figures.
  static void FillEra(EraYearRecord& e) {
    e.GamesPerTeam = 82;
    e.FGA = 85, e.FGM = 40, e.ThreePA = 10, e.ThreePM = 3.5f, e.FTA = 28, e.FTM = 21;
    e.Reb = 43, e.OffReb = 12.3f, e.Ast = 24, e.Stl = 8, e.Blk = 5, e.TO = 15, e.PF = 24;
  }

  PlayerRecord& player() { return p.teamSlots.Player(kSlot, kPlace); }
  StatLine& real() { return player().Stats[kRealSet]; }
  TeamRecord& team() { return p.league.Teams[kTeam]; }
  EraYearRecord& pro(int year = kYear) { return p.era.EraPro(year); }
};
