#include "league/transactions/league_tools.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>

#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "base/rollback_journal.h"
#include "engine/coach/general_manager.h"
#include "engine/computer_game_plan.h"
#include "engine/depth_chart.h"
#include "engine/setup/game_date.h"
#include "engine/setup/roster_changes.h"
#include "league/tools/statistics_zeroing.h"
#include "program/dashboard_requests.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/league_file_path.h"
#include "storage/league_journal.h"
#include "storage/records/draft_records.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"
#include "storage/schedule_file.h"
#include "storage/team_file.h"
#include "teams/default_salary.h"
#include "teams/player_load_fixups.h"
#include "teams/team_loader.h"

namespace ZQLEAGUETOOLS {

namespace {

constexpr TeamSlot kToolsTeamSlot{1};  // the tools load each team into slot 1

std::string LeaguePath(const Program& p, const std::string& name) {
  return base::ResolveCase(ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, name));
}

TeamRecord& Team(Program& p, int t) { return p.league.Teams[static_cast<std::size_t>(t)]; }

// Loads team `t` into slot 1 as the team windows do.
void LoadIntoSlot1(Program& p, int t) {
  p.teamSlots.SlotTeam[kToolsTeamSlot] = static_cast<std::int16_t>(t);
  ZQLOADTEAM::LoadTeam(p, kToolsTeamSlot, t);
}

// A name built from record texts used as a picture file name: one file-name component.
std::string FileNameComponent(std::string name) {
  for (char& c : name)
    if (c == '/' || c == '\\') c = '_';
  return name;
}

void ShowBusy(const BusyPointer& busy, bool on) {
  if (busy) busy(on);
}

// Runs `job` under the league journal, with the busy pointer while it works: all its writes stay, or
// none does. A failure is told to the user under `title`, with the normal pointer; false then.
bool UnderJournal(Program& p, const std::string& title, const BusyPointer& busy,
                  const std::function<void()>& job) {
  storage::LeagueJournalScope scope(p);
  ShowBusy(busy, true);
  try {
    job();
    scope.Commit();
    ShowBusy(busy, false);
    return true;
  } catch (const base::JournalStopped&) {
    throw;  // a stop as by a crash: the journal stays for the next opening
  } catch (const std::exception& e) {
    ShowBusy(busy, false);
    p.prompts->Message(std::string(e.what()) + " " + scope.RollBackAndTell("the tools"), title);
    return false;
  }
}

bool UnderJournal(Program& p, const std::string& title, const std::function<void()>& job) {
  return UnderJournal(p, title, {}, job);
}

void ReleaseAllPlayers(Program& p) {
  ChangeEveryPlayer(p, [&](PlayerRecord& player) {
    const int t = player.TeamNumber;
    if (t < 1 || t > kLeagueTeams) return;
    // The first team he was released from stays recorded.
    if (player.OriginalTeamMarker != 22) {
      player.OriginalTeamMarker = 22;
      player.OriginalTeam.set(Team(p, t).Abbreviation.trimmed());
    }
    // He keeps his team's real totals, which his efficiency rating reads.
    ZQLOADTEAM::CopyRealTeamTotals(player, Team(p, t), 119);
    player.TeamNumber = 999;
    player.DepthRank.fill(0);
    for (int period = 1; period <= 5; ++period)
      for (int segment = 1; segment <= 20; ++segment) player.Rotation(period, segment) = 0;
  });
  for (int t = 1; t <= kLeagueTeams; ++t) {
    if (Team(p, t).City.trimmed().empty()) continue;
    LoadIntoSlot1(p, t);
    Team(p, t).Roster.fill(0);
    ZQLOADTEAM::SaveTeam(p, kToolsTeamSlot, t);
  }
  // The draft's picks: the register keeps its order, the log of manual picks is emptied.
  {
    base::RecordFile reg(LeaguePath(p, kDraftRegisterFileName), kDraftRegisterRecordLength,
                         p.journal.OpenJournal);
    for (int round = 1; round <= kDraftRegisterRounds; ++round) {
      DraftRegisterRow row{};
      reg.readRecord(round, row);
      row.PickPlayers.fill(0);
      reg.writeRecord(round, row);
    }
  }
  DraftLogRecord log{};
  base::RecordFile(LeaguePath(p, kDraftLogFileName), kDraftLogRecordLength, p.journal.OpenJournal)
      .writeRecord(kDraftPicksLogRecordNumber, log);
  p.sideFiles.DraftPicksLog[1] = log;
  for (int round = 1; round <= kDraftRegisterRounds; ++round)
    p.sideFiles.DraftRegister[static_cast<std::size_t>(round)].PickPlayers.fill(0);
}

void DeleteAllTeams(Program& p) {
  p.league.ScheduleCount = 0;
  ZQLOAD::SaveSchedule(p);
  base::RewriteWholeFile(LeaguePath(p, kTeamFileName), "", p.journal.OpenJournal);
  for (TeamRecord& t : p.league.Teams) t = TeamRecord{};
  ZQLOAD::SaveAllTeams(p);
  ZQLOAD::LoadAllTeams(p);
}

}  // namespace

void SetStartStop(Program& p, TeamSlot slot) {
  for (int place = 1; place <= 30; ++place) {
    PlayerRecord& r = p.teamSlots.Player(slot, place);
    r.AvailableStartMonth = 1;
    r.AvailableStartDay = 1;
    r.AvailableEndMonth = 12;
    r.AvailableEndDay = 31;
  }
}

void SetRealLifeUsage(PlayerRecord& r) {
  const StatLine real = r.Stats[kRealSet];
  const double x = real.Games >= 1 ? static_cast<double>(real.Minutes) / real.Games : 0.0;
  r.UsageMinutes = static_cast<std::uint8_t>(std::clamp(numtext::Int(x), 0.0, 255.0));
  r.PreferredPositions.fill(0);
  // Positions read from the file are checked before they index the five.
  for (int position : {+r.PrimaryPosition, +r.SecondaryPosition, +r.SpotPosition})
    if (position >= 1 && position <= 5) r.PreferredPositions[position] = 1;
  r.OnlyPlayInBlowouts = r.NeverPlayInBlowouts = 0;
  r.PlayAtCrunchTime = r.DontPlayCrunchTime = 0;
  r.DontPlayWhenTired = 1;
  const double f = r.PlayerType.str() == "C" ? 40.0 : 48.0;
  if (f - x < 3) r.DontPlayWhenTired = 0;
  if (f - x > 3 && x / f > 0.75) r.NeverPlayInBlowouts = 1;
  if (x / f < 0.2) r.OnlyPlayInBlowouts = 1;
  if (x / f < 0.4) r.DontPlayCrunchTime = 1;
  if (x / f > 0.7) r.PlayAtCrunchTime = 1;
}

void SetRealLifeUsagePLAYER(Program& p, TeamSlot slot, int team) {
  for (int place = 1; place <= 30; ++place) {
    PlayerRecord& r = p.teamSlots.Player(slot, place);
    if (r.TeamNumber == team) SetRealLifeUsage(r);
  }
}

void DaysOff(Program& p) {
  setup::ClearGameDay(p);
  UnderJournal(p, "League Tools", [&] {
    for (int t = 1; t <= kLeagueTeams; ++t) {
      if (Team(p, t).City.trimmed().empty()) continue;
      LoadIntoSlot1(p, t);
      ZQLOADTEAM::SaveTeam(p, kToolsTeamSlot, t);
    }
  });
}

std::string RosterLimitCaption(const Program& p) {
  const int limit = p.league.LeagueRules.RosterLimit;
  if (limit == 0) return "Set All Rosters To League Limit (N/A)";
  return "Set All Rosters To League Limit (" + std::to_string(limit) + ")";
}

bool RosterLimitOffered(const Program& p) { return p.league.LeagueRules.RosterLimit != 0; }

bool DraftTools(Program& p, const DraftToolChoices& choices, const BusyPointer& busy) {
  const std::string question = "Execute Draft Tools?";
  if (!p.prompts->AskYesNoStop(question, question)) return false;
  dashboard::RequestRefresh(p);
  const bool done = UnderJournal(p, question, busy, [&] {
    if (choices.ReleaseAllPlayers) ReleaseAllPlayers(p);
    if (choices.DeleteAllTeams) DeleteAllTeams(p);
  });
  if (!done) return false;
  p.prompts->Message("Draft Tools Complete!", "Draft Tools Complete!");
  return true;
}

void CoachingTools(Program& p, const CoachingToolChoices& c, const BusyPointer& busy) {
  TeamSlots& ts = p.teamSlots;
  const bool done = UnderJournal(p, "Coaching Tools", busy, [&] {
    for (int t = 1; t <= kLeagueTeams; ++t) {
      if (Team(p, t).InUse != 1) continue;
      LoadIntoSlot1(p, t);
      if (c.ClearDepth) ZQROSTER::ClearDepthChart(p, kToolsTeamSlot);
      if (c.ClearRotations) ZQROSTER::ClearRotationGrid(p, kToolsTeamSlot, t);
      if (c.ComputerDepth) ZQROSTER::GenerateDepth(p, kToolsTeamSlot, t);
      if (c.GamePlans) ZQcomputerCoach::GenerateGamePlan(p, kToolsTeamSlot, t);
      if (c.ComputerSpecialtyLineups) ZQROSTER::GenerateSpecials(p, kToolsTeamSlot, t);
      if (c.SetStartStop) SetStartStop(p, kToolsTeamSlot);
      if (c.RealLifeUsage) SetRealLifeUsagePLAYER(p, kToolsTeamSlot, t);
      // A box left checked from a league with a limit changes nothing in a league without one.
      if (c.SetAllRostersToLeagueLimit && RosterLimitOffered(p)) {
        for (int place = 1; place <= 30; ++place) {
          ts.Player(kToolsTeamSlot, place).Availability = 99;
          ts.PlayerInactive[kToolsTeamSlot][static_cast<std::size_t>(place)] = 1;
        }
        setup::ForceRosterToLimit(p, true);
        ZqGeneralManager::CountRosterAndPayroll(p, kToolsTeamSlot);
        ZqGeneralManager::ChooseInactivePlayers(p, kToolsTeamSlot);
        setup::ForceRosterToLimit(p, false);
      }
      ZQLOADTEAM::SaveTeam(p, kToolsTeamSlot, t);
    }
    if (c.SetAllPlayersActive) SetAllPlayersActive(p, 1);
  });
  setup::ForceRosterToLimit(p, false);
  if (done) p.prompts->Message("Coaching Tools Complete!", "Coaching Tools Complete!");
}

bool TeamSetupTools(Program& p, const TeamSetupChoices& c, const BusyPointer& busy) {
  const std::string question = "Execute Team Setup Tools?";
  if (!p.prompts->AskYesNoStop(question, question)) return false;
  static constexpr const char* kTypes = "PCAO";
  static constexpr const char* kDraft = "SD";
  static constexpr const char* kSex = "MW";
  TeamSlots& ts = p.teamSlots;
  return UnderJournal(p, question, busy, [&] {
    for (int t = 1; t <= kLeagueTeams; ++t) {
      if (Team(p, t).InUse != 1) continue;
      LoadIntoSlot1(p, t);
      TeamRecord& team = Team(p, t);
      if (c.ClearPreviousTeamAbbreviations) {
        for (int place = 1; place <= 30; ++place) {
          ts.Player(kToolsTeamSlot, place).OriginalTeam.set("");
          ts.Player(kToolsTeamSlot, place).OriginalTeamMarker = 0;
        }
      }
      // The draft stock and the sex go only with the team type.
      if (c.SetTeamType && c.TeamType >= 0 && c.TeamType < 4) {
        team.TeamType.set(std::string(1, kTypes[c.TeamType]));
        if (c.TeamDraft >= 0 && c.TeamDraft < 2) team.DraftFlag.set(std::string(1, kDraft[c.TeamDraft]));
        if (c.TeamSex >= 0 && c.TeamSex < 2) team.Sex.set(std::string(1, kSex[c.TeamSex]));
        for (int place = 1; place <= 30; ++place) {
          ts.Player(kToolsTeamSlot, place).Sex = team.Sex;
          ts.Player(kToolsTeamSlot, place).PlayerType = team.TeamType;
        }
      }
      if (c.SetTeamYear && c.Year >= 0 && c.Year <= 2050 - 1946)
        team.SeasonYear = static_cast<std::int16_t>(1946 + c.Year);
      if (c.SetStrengthOfSchedule && c.StrengthOfSchedule >= 0 && c.StrengthOfSchedule <= 10)
        team.ScheduleStrength = static_cast<std::uint8_t>(c.StrengthOfSchedule);
      if (c.AssignTeamLogo) team.LogoFile.set(FileNameComponent(team.City.trimmed() + ".jpg"));
      if (c.AssignCourtGraphic)
        team.HalfCourtPicture.set(FileNameComponent("VLT-COURT-" + team.City.trimmed() + ".jpg"));
      ZQLOADTEAM::SaveTeam(p, kToolsTeamSlot, t);
    }
    if (c.ResetSalaries) {
      ChangeEveryPlayer(p, [&](PlayerRecord& player) {
        player.SalaryMarker = 77;
        zqratings::DefaultSALARY(p, player, zqratings::RatingSource::Player, true);
      });
    }
  });
}

std::string PhotoName(const PhotoChoices& c, const std::string& first, const std::string& last, int year) {
  std::string name;
  if (c.FirstLast)
    name = first + "_" + last;
  else if (c.LastFirst)
    name = last + "_" + first;
  else if (c.CommaFirstLast)
    name = first + "," + last;
  else
    name = last + "," + first;
  if (c.YearPrefix) name = std::to_string(year) + "-" + name;
  if (c.YearSuffix) name += "-" + std::to_string(year);
  return name;
}

bool DefaultPhotoNames(Program& p, const PhotoChoices& c) {
  const int checked = c.FirstLast + c.LastFirst + c.CommaFirstLast + c.CommaLastFirst;
  if (checked == 0) {
    p.prompts->Message("You must select a photo format!", "You must select a photo format!");
    return false;
  }
  if (checked > 1) {
    p.prompts->Message("You may select only one photo format!", "You may select only one photo format!");
    return false;
  }
  const std::string question =
      "Assign photo names in the format: " + PhotoName(c, "John", "Smith", 1957) + "." + c.FileType + "?";
  if (!p.prompts->AskYesNo(question, question)) return false;
  const bool done = UnderJournal(p, question, [&] {
    ChangeEveryPlayer(p, [&](PlayerRecord& player) {
      const int t = player.TeamNumber;
      if (!((t >= 1 && t <= kLeagueTeams) || t == 999)) return;
      player.PhotoFile.set(FileNameComponent(
          PhotoName(c, player.FirstName.trimmed(), player.LastName.trimmed(), player.BaseYear)));
      player.PhotoFile.set(player.PhotoFile.trimmed() + "." + c.FileType);
    });
  });
  if (!done) return false;
  p.prompts->Message("Player Photos Have Been Reset!", "Player Photos Have Been Reset!");
  return true;
}

}  // namespace ZQLEAGUETOOLS
