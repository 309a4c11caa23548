#include "exchange/internet/game_start.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>

#include "base/index.h"
#include "engine/coach/general_manager.h"
#include "engine/control/exchange_calls.h"
#include "engine/control/play_calls.h"
#include "engine/control/setup_calls.h"
#include "engine/flow/game_tools.h"
#include "exchange/internet/message_framing.h"
#include "exchange/internet/net_codec.h"
#include "program/program.h"
#include "storage/records/game_plan_record.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"
#include "teams/player_availability.h"
#include "teams/team_left.h"

namespace {

using base::Ix;

constexpr int kNetSidePlayers = 30;
// The longest period a rules record can give (255 minutes), in tenths of a second.
constexpr std::int32_t kNetLongestPeriod = 255 * 600;

int NetCourtIndex(int slot, Side side) { return slot + 6 * SideNumber(side); }
int NetPlayerIndex(Side side, int place) { return (place - 1) + kNetSidePlayers * (SideNumber(side) - 1); }

// A team of the game: one the team table and the game plans both hold, as a league team is.
bool NetGameTeam(int team) { return team >= 1 && team <= kLeagueTeams; }

std::uint8_t NetByte(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }

std::int16_t NetSaturated16(std::int32_t v) {
  return static_cast<std::int16_t>(std::clamp<std::int32_t>(v, std::numeric_limits<std::int16_t>::min(),
                                                            std::numeric_limits<std::int16_t>::max()));
}

template <class Record>
void AppendNetSlot(std::string& out, const Record& record, std::size_t slot) {
  static_assert(sizeof(Record) <= 15000);
  const std::size_t at = out.size();
  out.resize(at + slot, '\0');
  std::memcpy(out.data() + at, &record, sizeof(Record));
}

template <class Record>
void ReadNetSlot(std::string_view payload, std::size_t slot, int index, Record& record) {
  std::memcpy(&record, payload.data() + slot * Ix(index), sizeof(Record));
}

void SendNetMessage(Program& p, std::string_view code, const std::string& payload) {
  if (p.headToHead != nullptr) p.headToHead->Send(ZQINTERNET::FrameMessage(code, payload));
}

// Every value of the record that indexes a table or a list lies within it.
bool NetGameDataSound(const ZQINTSENDDATA::NetGameDataRecord& r) {
  if (!NetGameTeam(r.VisitorTeam) || !NetGameTeam(r.HomeTeam)) return false;
  const std::optional<Side> opponent = SideFromNumber(r.OpponentSide);
  if (!opponent || r.LocalSide != SideNumber(Opposite(*opponent))) return false;
  if (r.MonthOrder > 12 || r.Month > 12 || r.Day > 31) return false;
  if (!SideFromNumber(r.DecidingSide)) return false;
  if (!SituationFromCode(r.Situation.rtrimmed())) return false;
  if (r.Period < 1 || r.Period >= GameState::kStoredPeriods) return false;
  if (r.GameClock < 0 || r.GameClock > kNetLongestPeriod || r.ShotClock < 0) return false;
  if (r.DisqualificationLevel > 10 || r.ThreePointShot > 1) return false;
  for (Side side : kSides) {
    for (int slot = 1; slot <= 5; ++slot) {
      const int i = NetCourtIndex(slot, side);
      if (!ZQINTERNET::NetIsNamedCourtSlot(r.DefenseMatchups[i])) return false;
      if (r.StartingLineup[i] > kNetSidePlayers || r.OnCourt[i] > kNetSidePlayers) return false;
    }
  }
  return true;
}

bool NetGameTeamsSet(const Program& p) {
  return NetGameTeam(p.teamSlots.SlotTeam[Side::Visitor]) && NetGameTeam(p.teamSlots.SlotTeam[Side::Home]);
}

}  // namespace

namespace ZQINTCHOOSETEAM {

std::array<std::string, 3> Form_Activate(Program& p) {
  ZQGAMECALLS::ClearInternetSidesChosen(p);
  std::array<std::string, 3> captions;
  for (Side side : kSides) {
    const int team = p.teamSlots.SlotTeam[side];
    const std::string city =
        team >= 0 && team < kTeamNumbers ? p.league.Teams[Ix(team)].City.trimmed() : std::string();
    captions[Ix(SideNumber(side))] = "Opponent coach " + city;
  }
  return captions;
}

void TeamCommand_Click(Program& p, Side side) {
  const Side local = Opposite(side);
  ZQGAMECALLS::SetInternetSides(p, side, local, local);
  ZQGAMECALLS::GiveDecisionTo(p, Side::Home);
}

}  // namespace ZQINTCHOOSETEAM

namespace ZQINTSENDDATA {

std::string GameDataPayload(const Program& p) {
  const GameState& g = p.session.game;
  const TeamSlots& t = p.teamSlots;
  const FlowState& f = p.session.flow;
  NetGameDataRecord r;
  std::memset(&r, 0, sizeof r);
  r.VisitorTeam = t.SlotTeam[Side::Visitor];
  r.HomeTeam = t.SlotTeam[Side::Home];
  r.OpponentSide = NetByte(SideNumberOrZero(f.NetOpponentSide));
  r.LocalSide = NetByte(SideNumberOrZero(f.NetLocalSide));
  r.MonthOrder = NetByte(g.CurrentMonthOrder);
  r.Month = NetByte(g.CurrentMonth);
  r.Day = NetByte(g.CurrentDay);
  r.Year = g.CurrentYear;
  r.DecidingSide = NetByte(SideNumberOrZero(g.DecidingSide));
  r.Situation = SituationCode(g.Situation);
  r.Period = 1;
  r.GameClock = p.league.LeagueRules.MinutesPerPeriod * 600;
  r.ShotClock = NetSaturated16(g.ShotClock);
  for (Side side : kSides) {
    for (int place = 1; place <= kNetSidePlayers; ++place) {
      r.MinutesTarget[NetPlayerIndex(side, place)] = t.MinutesTarget[side][Ix(place)];
      r.RestTarget[NetPlayerIndex(side, place)] = t.RestTarget[side][Ix(place)];
    }
    for (int slot = 1; slot <= 5; ++slot) {
      const int i = NetCourtIndex(slot, side);
      r.DefenseMatchups[i] = NetByte(g.DefenseMatchups[side][slot]);
      r.StartingLineup[i] = NetByte(f.StartingLineup[side][slot]);
      r.OnCourt[i] = NetByte(g.OnCourt[side][slot]);
    }
    r.TimeoutsLeft[SideNumber(side)] = NetByte(g.TimeoutsLeft[side]);
  }
  r.DisqualificationLevel = p.league.LeagueRules.DisqualificationLevel;
  r.ThreePointShot = p.league.LeagueRules.ThreePointShot;
  std::string out;
  AppendNetSlot(out, r, kGameDataSlot);
  return out;
}

std::string TeamGameDataPayload(const Program& p) {
  std::string out;
  for (Side side : kSides) AppendNetSlot(out, p.league.Teams.at(Ix(p.teamSlots.SlotTeam[side])), kTeamSlot);
  return out;
}

std::string PlayerGameDataPayload(const Program& p) {
  std::string out;
  out.reserve(2 * kNetSidePlayers * kPlayerSlot);
  for (Side side : kSides) {
    for (int place = 1; place <= kNetSidePlayers; ++place)
      AppendNetSlot(out, p.teamSlots.Player(side, place), kPlayerSlot);
  }
  return out;
}

std::string TeamCoachDataPayload(const Program& p) {
  std::string out;
  for (Side side : kSides)
    AppendNetSlot(out, p.teamSlots.GamePlans.at(Ix(p.teamSlots.SlotTeam[side])), kCoachSlot);
  return out;
}

void SendGameStart(Program& p) {
  SendNetMessage(p, "GAMEDATA", GameDataPayload(p));
  SendNetMessage(p, "TEAMGAMEDATA", TeamGameDataPayload(p));
  SendNetMessage(p, "PLAYERGAMEDATA", PlayerGameDataPayload(p));
  SendNetMessage(p, "TEAMCOACHDATA", TeamCoachDataPayload(p));
}

}  // namespace ZQINTSENDDATA

namespace ZQINTGETDATA {

using ZQINTSENDDATA::NetGameDataRecord;

bool ReceiveGameData(Program& p, std::string_view payload) {
  if (payload.size() != ZQINTSENDDATA::kGameDataSlot) return false;
  NetGameDataRecord r;
  ReadNetSlot(payload, ZQINTSENDDATA::kGameDataSlot, 0, r);
  if (!NetGameDataSound(r)) return false;
  // The guest's game starts from a fresh session, as the host's does: nothing of its last game is left.
  ZQGAMETOOLS::NewGameSession(p);
  ZQGAMECALLS::SetGameInProgress(p, true);
  // Kept (a): the game preferences' Ok outside a game leaves fast mode on for two unwatched computer
  // coaches; this game is shown on the guest's screen, and in fast mode the guest would present no play
  // and never say it was viewed, and the host would wait for that for good.
  ZQGAMECALLS::SetFastMode(p, 0);
  ZQGAMETOOLS::SetupGame(p);
  TeamSlots& t = p.teamSlots;
  t.SlotTeam[Side::Visitor] = r.VisitorTeam;
  t.SlotTeam[Side::Home] = r.HomeTeam;
  for (Side side : kSides) {
    for (int place = 1; place <= kNetSidePlayers; ++place) {
      t.MinutesTarget[side][Ix(place)] = NetSaturated16(r.MinutesTarget[NetPlayerIndex(side, place)]);
      t.RestTarget[side][Ix(place)] = NetSaturated16(r.RestTarget[NetPlayerIndex(side, place)]);
    }
  }
  ZQGAMECALLS::ApplyPeerGameStart(p, r, *SituationFromCode(r.Situation.rtrimmed()));
  p.league.LeagueRules.DisqualificationLevel = r.DisqualificationLevel;
  p.league.LeagueRules.ThreePointShot = r.ThreePointShot;
  p.exchange.NetClientSide = true;
  return true;
}

bool ReceiveTeamGameData(Program& p, std::string_view payload) {
  if (payload.size() != 2 * ZQINTSENDDATA::kTeamSlot || !NetGameTeamsSet(p)) return false;
  for (Side side : kSides)
    ReadNetSlot(payload, ZQINTSENDDATA::kTeamSlot, SideNumber(side) - 1,
                p.league.Teams[Ix(p.teamSlots.SlotTeam[side])]);
  return true;
}

void LeaveCountedSideSlot(Program& p, Side side) { ZQLOADTEAM::LeaveSlotCurrent(p, side); }

bool ReceivePlayerGameData(Program& p, std::string_view payload) {
  if (payload.size() != 2 * kNetSidePlayers * ZQINTSENDDATA::kPlayerSlot) return false;
  for (Side side : kSides) {
    for (int place = 1; place <= kNetSidePlayers; ++place)
      ReadNetSlot(payload, ZQINTSENDDATA::kPlayerSlot, NetPlayerIndex(side, place),
                  p.teamSlots.Player(side, place));
  }
  // The game's set-up counted the rosters this computer held before; the game's players are counted
  // now, as the host counted them, for the roster-limit question of the guest's Continue: those the
  // host's records mark inactive sit out here too.
  for (Side side : kSides) {
    ZQLOADTEAM::MarkPlayersInactiveAsStored(p, TeamSlot{side});
    ZqGeneralManager::CountRosterAndPayroll(p, TeamSlot{side});
  }
  LeaveCountedSideSlot(p, Side::Home);
  return true;
}

bool ReceiveTeamCoachData(Program& p, std::string_view payload) {
  if (payload.size() != 2 * ZQINTSENDDATA::kCoachSlot || !NetGameTeamsSet(p)) return false;
  for (Side side : kSides)
    ReadNetSlot(payload, ZQINTSENDDATA::kCoachSlot, SideNumber(side) - 1,
                p.teamSlots.GamePlans[Ix(p.teamSlots.SlotTeam[side])]);
  return true;
}

}  // namespace ZQINTGETDATA
