// The play-call, client-lineup, rotation and lineup messages: the client's calls and choices going to
// the host, and the host's five on court coming back.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/numtext.h"
#include "engine/control/exchange_calls.h"
#include "engine/control/game_calls.h"
#include "engine/control/lineup_calls.h"
#include "engine/control/strategy_calls.h"
#include "exchange/internet/net_codec.h"
#include "exchange/internet/net_messages.h"
#include "program/program.h"
#include "program/roster_place.h"

namespace {

using ZQINTERNET::kClientLineupSlot;
using ZQINTERNET::kLineupSlot;
using ZQINTERNET::kPlayCallSlot;
using ZQINTERNET::kRotationSlot;
using ZQINTERNET::NetClientLineupRecord;
using ZQINTERNET::NetIsGameSide;
using ZQINTERNET::NetIsPlace;
using ZQINTERNET::NetLineupRecord;
using ZQINTERNET::NetPlayCallRecord;
using ZQINTERNET::NetReadRecord;
using ZQINTERNET::NetRotationRecord;
using ZQINTERNET::NetSlotPayload;
using ZQINTERNET::NetWireByte;

// The texts of the timeout focus list, by focus.
constexpr std::array<std::string_view, 6> kFocusTexts = {"",           "Offense",  "Defense",
                                                         "Rebounding", "Pressure", "Fastbreak"};
static_assert(static_cast<int>(TimeoutFocusKind::Fastbreak) == 5);

bool FocusOfText(std::string_view text, TimeoutFocusKind& focus) {
  if (text == "None" || text.empty()) {
    focus = TimeoutFocusKind::None;
    return true;
  }
  if (text == "Rebound") text = "Rebounding";
  for (std::size_t i = 0; i < kFocusTexts.size(); ++i) {
    if (kFocusTexts[i] == text) {
      focus = static_cast<TimeoutFocusKind>(i);
      return true;
    }
  }
  return false;
}

// The last regulation period or an overtime with two minutes or less left.
bool LateInGame(const Program& p) {
  const GameState& g = p.session.game;
  return g.Period >= p.league.LeagueRules.PeriodsPerGame && g.GameClock <= 1200;
}

// Five roster places of one side's court: each a place, none twice.
bool IsFiveOnCourt(const std::array<int, 6>& places) {
  for (int k = 1; k <= 5; ++k) {
    if (!NetIsPlace(places[base::Ix(k)])) return false;
    for (int j = 1; j < k; ++j) {
      if (places[base::Ix(k)] != 0 && places[base::Ix(k)] == places[base::Ix(j)]) return false;
    }
  }
  return true;
}

}  // namespace

namespace ZQINTSENDDATA {

std::string BuildPlayCall(const Program& p) {
  const GameState& g = p.session.game;
  const PlayCallState& c = p.session.playCall;
  const PossessionState& ps = p.session.possession;
  const GameScreenModel& m = p.session.screen;
  NetPlayCallRecord r{};
  r.PlayCode = c.NetPlayCode;
  r.CallPlayerChoice = NetWireByte(c.ChosenPlayerSlot);
  r.OffenseCall = OffenseCallCode(g.OffenseCall);
  r.BallHandler = NetWireByte(g.BallHandler);
  r.PlayRoutineFlag = NetWireByte(ps.UsePlayNow);
  r.CalledPlayType = NetWireByte(c.CustomPlayType);
  r.CalledPlayPlayer = NetWireByte(c.CustomPlayPlayer);
  r.CalledPlayActive = NetWireByte(c.CustomPlayActive);
  r.DefenseCallType = NetWireByte(c.DefenseCallCoverage);
  r.DefenseCallHelp = NetWireByte(c.DefenseCallHelp);
  if (p.session.flow.NetHostTeam) {
    const Side own = *p.session.flow.NetHostTeam;
    r.QuickShot = NetWireByte(ps.QuickShot[own]);
    r.TimeoutFocus = kFocusTexts[static_cast<std::size_t>(ps.TimeoutFocus[own])];
    if (g.OffenseSide == own) r.IntentionalMissFt = ps.ForceFreeThrowMiss ? 1 : 0;
  }
  if (LateInGame(p)) {
    if (g.Situation == Situation::DefenseCall) {
      // A list without a selection goes as its first item, "None".
      r.QuickFoul = NetWireByte(m.QuickFoulIndex);
      r.StealFoul = m.StealFoulCheck ? 1 : 0;
      r.TimeoutAfterOppPossession = m.TimeoutDefenseCheck ? 1 : 0;
    }
    if (g.Situation == Situation::Offense) r.TimeoutAfterScore = m.TimeoutOffenseCheck ? 1 : 0;
  }
  return NetSlotPayload(r, kPlayCallSlot);
}

std::string BuildClientLineup(const Program& p) {
  NetClientLineupRecord r{};
  if (p.session.game.DecidingSide) {
    const Side side = *p.session.game.DecidingSide;
    for (int k = 1; k <= 5; ++k) r.OnCourt[k] = NetWireByte(p.session.game.OnCourt[side][k]);
    const LineupState& l = p.session.lineups;
    r.AutoSubTired = NetWireByte(l.AutoSubTired[side]);
    r.AutoSubFoulTrouble = NetWireByte(l.AutoSubFoulTrouble[side]);
    r.UseRotationGrid = NetWireByte(l.UseRotationGrid[side]);
  }
  r.FreeThrowShooterSub = NetWireByte(p.session.possession.FreeThrowSub);
  return NetSlotPayload(r, kClientLineupSlot);
}

std::string BuildRotation(const Program& p) {
  NetRotationRecord r{};
  if (p.session.flow.NetHostTeam) {
    const Side side = *p.session.flow.NetHostTeam;
    for (int player = 1; player <= 30; ++player) {
      const PlayerRecord& pr = p.teamSlots.Player(side, player);
      for (int v = 1; v <= 5; ++v) {
        for (int j = 1; j <= 20; ++j) r.Rotation(player, v, j) = pr.Rotation(v, j);
      }
      for (int k = 1; k <= 5; ++k) r.DepthRank(player, k) = pr.DepthRank[k];
    }
  }
  return NetSlotPayload(r, kRotationSlot);
}

std::string BuildLineup(const Program& p) {
  NetLineupRecord r{};
  for (Side side : kSides) {
    for (int k = 1; k <= 5; ++k)
      r.OnCourt(k, SideNumber(side)) = NetWireByte(p.session.game.OnCourt[side][k]);
  }
  return NetSlotPayload(r, kLineupSlot);
}

}  // namespace ZQINTSENDDATA

namespace ZQINTGETDATA {

bool ReceivePlayCall(Program& p, std::string_view payload) {
  NetPlayCallRecord r;
  if (!NetReadRecord(payload, kPlayCallSlot, r) || !p.session.flow.NetOpponentSide) return false;
  const Side opponent = *p.session.flow.NetOpponentSide;
  // A code that no call has is stored too: the game screen runs nothing for it and repaints its buttons.
  const std::string code = r.PlayCode.rtrimmed();
  std::optional<OffenseCall> call;
  if (code == "PLAYGRID") {
    call = OffenseCallFromCode(r.OffenseCall.rtrimmed());
    // Kept (d): an offensive call that names none of the game's calls has no value the game's call can
    // hold, which every later play reads.
    if (!call) return false;
  }
  // A focus text that names none of the focuses is no focus: nothing tests for it.
  TimeoutFocusKind focus = TimeoutFocusKind::None;
  FocusOfText(r.TimeoutFocus.trimmed(), focus);
  // Kept (d): a ball handler beyond the 30 roster places would index the side's turnover and streak tables
  // past their end.
  if (!NetIsPlace(r.BallHandler)) return false;

  PlayCallState& c = p.session.playCall;
  c.NetPlayCode = code;
  c.ChosenPlayerSlot = r.CallPlayerChoice;
  c.CustomPlayType = r.CalledPlayType;
  c.CustomPlayPlayer = r.CalledPlayPlayer;
  c.CustomPlayActive = r.CalledPlayActive;
  c.DefenseCallCoverage = r.DefenseCallType;
  c.DefenseCallHelp = r.DefenseCallHelp;
  ZQGAMECALLS::ApplyPeerPlayCall(p, opponent, call, r, focus, LateInGame(p));
  return true;
}

bool ReceiveClientLineup(Program& p, std::string_view payload) {
  NetClientLineupRecord r;
  if (!NetReadRecord(payload, kClientLineupSlot, r) || !p.session.flow.NetOpponentSide) return false;
  const Side side = *p.session.flow.NetOpponentSide;
  std::array<int, 6> five{};
  for (int k = 1; k <= 5; ++k) five[base::Ix(k)] = r.OnCourt[k];
  if (!IsFiveOnCourt(five) || r.AutoSubTired > 1 || r.AutoSubFoulTrouble > 1 || r.UseRotationGrid > 1 ||
      !NetIsPlace(r.FreeThrowShooterSub)) {
    return false;
  }
  for (int k = 1; k <= 5; ++k) ZQGAMECALLS::PutOnCourt(p, side, k, RosterPlace{five[base::Ix(k)]});
  ZQGAMECALLS::SetSubstitutionOptions(p, side, r.AutoSubTired, r.AutoSubFoulTrouble, r.UseRotationGrid);
  ZQGAMECALLS::SetFreeThrowSub(p, r.FreeThrowShooterSub);
  return true;
}

bool ReceiveRotation(Program& p, std::string_view payload) {
  NetRotationRecord r;
  if (!NetReadRecord(payload, kRotationSlot, r) || !p.session.flow.NetOpponentSide) return false;
  const Side side = *p.session.flow.NetOpponentSide;
  // A rotation cell holds the court position 1..5 taken, 0 on the bench; a depth rank is 0..6.
  for (int player = 1; player <= 30; ++player) {
    for (int v = 1; v <= 5; ++v) {
      for (int j = 1; j <= 20; ++j) {
        if (r.Rotation(player, v, j) > 5) return false;
      }
    }
    for (int k = 1; k <= 5; ++k) {
      if (r.DepthRank(player, k) > 6) return false;
    }
  }
  for (int player = 1; player <= 30; ++player) {
    PlayerRecord& pr = p.teamSlots.Player(side, player);
    for (int v = 1; v <= 5; ++v) {
      for (int j = 1; j <= 20; ++j) pr.Rotation(v, j) = r.Rotation(player, v, j);
    }
    for (int k = 1; k <= 5; ++k) pr.DepthRank[k] = r.DepthRank(player, k);
  }
  p.session.bench.LineupChangeNow = RotationAsksForLineups(p) ? 1 : 0;
  return true;
}

bool RotationAsksForLineups(const Program& p) {
  const Situation s = p.session.game.Situation;
  const bool stoppage = IsFreeThrow(s) || IsDeadBall(s) || IsTimeout(s) || IsQuarter(s) ||
                        s == Situation::JumpBall1 || s == Situation::JumpBall2;
  return stoppage || p.session.possession.AfterStoppage == 1 || !p.session.flow.GameUnderway;
}

bool ReceiveLineup(Program& p, std::string_view payload) {
  NetLineupRecord r;
  if (!NetReadRecord(payload, kLineupSlot, r)) return false;
  BySide<std::array<int, 6>> five{};
  for (Side side : kSides) {
    for (int k = 1; k <= 5; ++k) five[side][base::Ix(k)] = r.OnCourt(k, SideNumber(side));
    if (!IsFiveOnCourt(five[side])) return false;
  }
  for (Side side : kSides) {
    for (int k = 1; k <= 5; ++k) ZQGAMECALLS::PutOnCourt(p, side, k, RosterPlace{five[side][base::Ix(k)]});
  }
  return true;
}

}  // namespace ZQINTGETDATA
