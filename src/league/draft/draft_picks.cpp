#include "league/draft/draft_picks.h"

#include <algorithm>

#include "league/draft/computer_choice.h"
#include "league/draft/draft_room.h"
#include "league/draft/placement.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/draft_files.h"

namespace ZQDRAFTFORM {

namespace {

DraftRegisterRow& RoundRow(Program& p, int round) {
  return p.sideFiles.DraftRegister.at(static_cast<std::size_t>(round));
}

}  // namespace

PickRun ContinueCommand(Program& p, DraftRoom& room) {
  PickRun run;
  run.ran = true;
  DraftState& draft = p.draft;
  for (;;) {
    ZQLOAD::SaveDraftFiles(p);
    draft.DraftPickTeam = 0;
    room.HumanPickOnClock = false;
    const int rounds = std::min<int>(p.sideFiles.DraftSettings.at(1).Rounds, kDraftRegisterRounds);
    for (int round = 1; round <= rounds && draft.DraftPickTeam == 0; ++round) {
      run.pickLabel = "Round:" + std::to_string(round);
      const DraftRegisterRow& row = RoundRow(p, round);
      for (int pick = 1; pick <= kLeagueTeams; ++pick) {
        const int team = row.PickTeams[pick];
        if (team >= 1 && team <= kLeagueTeams && row.PickPlayers[pick] == 0) {
          draft.DraftPickTeam = static_cast<std::int16_t>(team);
          room.DraftRound = round, room.DraftPick = pick;
          break;
        }
      }
    }
    if (draft.DraftPickTeam == 0) {
      // A search that found nothing leaves its counters past their last values.
      room.DraftRound = rounds >= 1 ? rounds + 1 : 1;
      if (rounds >= 1) room.DraftPick = kLeagueTeams + 1;
      run.clockTeam = 0;
      p.prompts->Message("Round-By-Round Draft Is Complete!", "Round-By-Round Draft Is Complete!");
      return run;
    }
    run.clockTeam = draft.DraftPickTeam;
    const int manager = p.sideFiles.DraftSettings.at(1).GeneralManagers(draft.DraftPickTeam, 0);
    if (manager == 0) {
      room.HumanPickOnClock = true;
      room.SelectedPlayer = 0;
      run.draftEnabled = true;
      return run;
    }
    run.draftEnabled = false;
    if (manager != 1) return run;
    room.SelectedPlayer = ComputerSuggestPlayer(p, room);
    if (room.SelectedPlayer <= 0) {
      const char* text = "Round-By-Round Draft Is Complete (Free agents depleted).";
      p.prompts->Message(text, text);
      return run;
    }
    // The pick is made whether or not the team had room for the player.
    PutPlayerOnTeam(p, room);
    RoundRow(p, room.DraftRound).PickPlayers[room.DraftPick] = static_cast<std::int16_t>(room.SelectedPlayer);
  }
}

PickRun DraftCommand(Program& p, DraftRoom& room) {
  PickRun run;
  DraftState& draft = p.draft;
  if (draft.DraftPickTeam == 0) {
    p.prompts->Message("You must specify a team!", "You must specify a team!");
    return run;
  }
  if (room.SelectedPlayer == 0) {
    p.prompts->Message("You must specify a player!", "You must specify a player!");
    return run;
  }
  const bool roundByRound = p.sideFiles.DraftSettings.at(1).DraftMode == 2;
  if (roundByRound) {
    if (room.DraftRound == 0 || room.DraftPick == 0) {
      // The player is placed before the pick is looked at; he stays on the team.
      run.ran = true;
      PutPlayerOnTeam(p, room);
      const char* text =
          "You must specify the number of rounds and drafting order for a round by round draft.";
      p.prompts->Message(text, text);
      run.ran = false;
      return run;
    }
    const bool onClock = room.HumanPickOnClock && room.DraftRound >= 1 &&
                         room.DraftRound <= kDraftRegisterRounds && room.DraftPick >= 1 &&
                         room.DraftPick <= kLeagueTeams &&
                         RoundRow(p, room.DraftRound).PickTeams[room.DraftPick] == draft.DraftPickTeam &&
                         RoundRow(p, room.DraftRound).PickPlayers[room.DraftPick] == 0;
    if (!onClock) {
      const char* text =
          "You must specify the number of rounds and drafting order for a round by round draft.";
      p.prompts->Message(text, text);
      return run;
    }
    run.ran = true;
    PutPlayerOnTeam(p, room);
    RoundRow(p, room.DraftRound).PickPlayers[room.DraftPick] = static_cast<std::int16_t>(room.SelectedPlayer);
    room.HumanPickOnClock = false;
    run = ContinueCommand(p, room);
  } else {
    run.ran = true;
    PutPlayerOnTeam(p, room);
    DraftLogRecord& log = p.sideFiles.DraftPicksLog.at(1);
    for (int k = 1; k <= 8000; ++k) {
      if (log.Teams[k] != 0) continue;
      log.Teams[k] = draft.DraftPickTeam;
      log.Players[k] = static_cast<std::int16_t>(room.SelectedPlayer);
      break;
    }
    ZQLOAD::SaveDraftFiles(p);
    run.clockTeam = 0;
    run.draftEnabled = true;
  }
  room.SelectedPlayer = 0;
  return run;
}

}  // namespace ZQDRAFTFORM
