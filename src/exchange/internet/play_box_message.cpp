// The play box message: at each stop of the host's loop for a user's decision the host sends its play
// box and the state the client's screen needs; the client stores the state and draws its prompt.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/numtext.h"
#include "engine/control/exchange_calls.h"
#include "engine/flow/game_loop.h"
#include "exchange/internet/client_prompt.h"
#include "exchange/internet/net_codec.h"
#include "exchange/internet/net_messages.h"
#include "program/program.h"
#include "program/side.h"

namespace {

using ZQINTERNET::kPlayBoxMarker;
using ZQINTERNET::kPlayBoxSlot;
using ZQINTERNET::NetIsCourtSlot;
using ZQINTERNET::NetIsGameSide;
using ZQINTERNET::NetIsPlace;
using ZQINTERNET::NetPlayBoxRecord;
using ZQINTERNET::NetReadRecord;
using ZQINTERNET::NetSlotPayload;
using ZQINTERNET::NetWireByte;
using ZQINTERNET::NetWireInteger;
using ZQINTERNET::NetWireYes;
using ZQINTERNET::NetWithin;

int PlaceOnCourt(const Program& p, Side side, int k) { return p.session.game.OnCourt[side][k]; }

}  // namespace

namespace ZQINTSENDDATA {

std::string BuildPlayBox(const Program& p) {
  NetPlayBoxRecord r{};
  const GameState& g = p.session.game;
  const GameScreenModel& m = p.session.screen;
  const PossessionState& ps = p.session.possession;
  r.Situation = SituationCode(g.Situation);
  r.DecidingSide = NetWireByte(SideNumberOrZero(g.DecidingSide));
  r.ShootEnabled = NetWireYes(m.ShootCommand.Enabled);
  r.FreeThrowEnabled = NetWireYes(m.FreeThrowCommand.Enabled);
  r.FastbreakEnabled = NetWireYes(m.FastbreakCommand.Enabled);
  r.PassEnabled = NetWireYes(m.PASSCommand.Enabled);
  r.ContinueEnabled = NetWireYes(m.ContinueCommand.Enabled);
  r.DriveEnabled = NetWireYes(m.DriveCommand.Enabled);
  r.StrategyEnabled = NetWireYes(m.DefenseCommand.Enabled);
  r.ComputerEnabled = NetWireYes(m.ComputerCommand.Enabled);
  r.OffenseFrameShown = NetWireYes(m.OffenseFrameVisible);
  r.DefenseFrameShown = NetWireYes(m.DefenseFrameVisible);
  for (int i = 0; i <= 4; ++i) {
    if (base::Ix(i) < m.PlayGridRows.size()) r.PlayGridLines[i] = m.PlayGridRows[base::Ix(i)];
  }
  const Side o = g.OffenseSide;
  if (NetIsGameSide(SideNumber(o))) {
    for (int k = 1; k <= 5; ++k) {
      const int player = PlaceOnCourt(p, o, k);
      r.ShotOption[k] = NetWireByte(g.ShotOption[o][player]);
      r.ActiveMatchups[k] = NetWireByte(p.session.coach.ActiveMatchups[o][k]);
      r.CourtSpot[k] = NetWireInteger(g.CourtSpot[o][player]);
    }
    for (int player = 1; player <= 30; ++player) {
      r.FastbreakOffense[player] = NetWireByte(p.session.coach.FastbreakOffense[o][player]);
    }
  }
  if (NetIsGameSide(SideNumber(g.DefenseSide))) {
    for (int player = 1; player <= 30; ++player) {
      r.FastbreakDefense[player] = NetWireByte(p.session.coach.FastbreakDefense[g.DefenseSide][player]);
    }
  }
  for (int k = 1; k <= 5; ++k) r.SlotOpenStatus[k] = NetWireByte(ps.SlotOpenStatus[k]);
  r.TimeoutCalled = NetWireByte(g.TimeoutCalled);
  r.BallHandler = NetWireByte(g.BallHandler);
  r.PlayLabel = m.PlayLabel.Caption;
  r.PlayerLabel = m.PlayerLabel.Caption;
  r.ShooterLabel = m.ShooterLabel.Caption;
  r.RatingLabel = m.RatingLabel.Caption;
  r.DefenseListIndex = NetWireInteger(m.DefenseListIndex);
  r.DefenseHelpListIndex = NetWireInteger(m.DefenseHelpListIndex);
  r.ShotClock = NetWireInteger(g.ShotClock);
  r.GameClock = NetWireInteger(g.GameClock);
  r.OffenseSide = NetWireByte(SideNumber(g.OffenseSide));
  r.DefenseSide = NetWireByte(SideNumber(g.DefenseSide));
  r.ComputerPlaysUntil = StopPointCode(g.ComputerPlaysUntil);
  r.TimeoutEnabled = NetWireYes(m.TimeoutCommand.Enabled);
  r.NetBenchScreenDue = NetWireByte(p.session.bench.BenchOnClient);
  for (Side side : kSides) {
    const int s = SideNumber(side);  // the record's index of the side
    const int team = p.teamSlots.SlotTeam[side];
    if (team < 0 || base::Ix(team) >= p.league.Teams.size()) continue;
    const TeamRecord& t = p.league.Teams[base::Ix(team)];
    r.HomeForeColor[s] = t.HomeForeColor;
    r.HomeBackColor[s] = t.HomeBackColor;
    r.RoadForeColor[s] = t.RoadForeColor;
    r.RoadBackColor[s] = t.RoadBackColor;
  }
  for (int k = 1; k <= 5; ++k) {
    r.SlotGridColumn[k] = NetWireByte(p.session.offenseSet.SlotColumn[base::Ix(k)]);
    r.SlotGridRow[k] = NetWireByte(p.session.offenseSet.SlotRow[base::Ix(k)]);
  }
  r.FastbreakAttackers = NetWireByte(ps.FastbreakAttackers);
  r.ReboundState = NetWireByte(ps.ReboundState);
  r.NextPeriodDefenseSide = NetWireByte(SideNumberOrZero(g.NextPeriodDefenseSide));
  r.ComputerMatchupsRule = p.league.LeagueRules.ComputerMatchups;
  r.ShootCaption = numtext::Trim(m.ShootCommand.Caption);
  r.PassCaption = numtext::Trim(m.PASSCommand.Caption);
  r.DriveCaption = numtext::Trim(m.DriveCommand.Caption);
  r.BackcourtStart = NetWireByte(p.session.booking.BackcourtStart);
  r.InboundSpot = NetWireByte(ps.InboundSpot);
  r.InbounderSlot = NetWireByte(ps.InbounderSlot);
  r.InboundReceiverSlot = NetWireByte(ps.InboundReceiverSlot);
  r.PossessionContinues = NetWireByte(p.session.narration.PossessionContinues);
  r.BenchShown = NetWireYes(m.BenchCommand.Visible);
  r.LayoutMarker = kPlayBoxMarker;
  for (Side side : kSides)
    r.JumpBallPlayer[SideNumber(side)] = NetWireByte(p.session.flow.JumpBallPlayer[side]);
  return NetSlotPayload(r, kPlayBoxSlot);
}

bool SendsPlayState(const Program& p) { return p.session.game.ComputerPlaysUntil == StopPoint::None; }

void HideClientFramesOnHost(Program& p) {
  const std::optional<Side> local = p.session.flow.NetHostTeam;
  GameScreenModel& m = p.session.screen;
  if (local != p.session.game.OffenseSide) m.OffenseFrameVisible = false;
  if (local != p.session.game.DefenseSide) m.DefenseFrameVisible = false;
}

}  // namespace ZQINTSENDDATA

namespace ZQINTGETDATA {

bool ReceivePlayBox(Program& p, std::string_view payload) {
  NetPlayBoxRecord r;
  if (!NetReadRecord(payload, kPlayBoxSlot, r)) return false;
  const std::optional<Situation> situation = SituationFromCode(r.Situation.rtrimmed());
  const std::optional<StopPoint> point = StopPointFromCode(r.ComputerPlaysUntil.rtrimmed());
  if (!situation || !point || !NetIsGameSide(r.DecidingSide) || !NetIsGameSide(r.OffenseSide) ||
      !NetIsGameSide(r.DefenseSide) || r.OffenseSide == r.DefenseSide || !NetIsPlace(r.BallHandler) ||
      r.TimeoutCalled > 1 || r.NetBenchScreenDue > 1 || !NetWithin(r.NextPeriodDefenseSide, 0, 2) ||
      r.InboundSpot > 4 || !NetIsCourtSlot(r.InbounderSlot) || !NetIsCourtSlot(r.InboundReceiverSlot) ||
      !NetWithin(r.DefenseListIndex, -1, 5) || !NetWithin(r.DefenseHelpListIndex, -1, 4) ||
      r.FastbreakAttackers > 5 || r.ReboundState > 3 || r.ComputerMatchupsRule > 1) {
    return false;
  }
  for (int k = 1; k <= 5; ++k) {
    if (r.ShotOption[k] > 3 || !NetIsCourtSlot(r.ActiveMatchups[k])) return false;
    // The court display grid's columns 0..6 and rows 0..5.
    if (r.SlotGridColumn[k] > 6 || r.SlotGridRow[k] > 5) return false;
  }
  for (int player = 1; player <= 30; ++player) {
    if (r.FastbreakOffense[player] > 1 || r.FastbreakDefense[player] > 1) return false;
  }
  const bool jumpers = r.LayoutMarker == kPlayBoxMarker;
  if (jumpers && (!NetIsPlace(r.JumpBallPlayer[1]) || !NetIsPlace(r.JumpBallPlayer[2]))) return false;
  for (Side side : kSides) {
    const int team = p.teamSlots.SlotTeam[side];
    if (team < 0 || base::Ix(team) >= p.league.Teams.size()) return false;
  }

  p.session.screen.PlayPictureEnabled = true;
  p.presentation->EnableGameScreen(p);
  // The offense's five as they stand (the sender's offense is the side in the record).
  std::array<int, 6> places{};
  for (int k = 1; k <= 5; ++k) places[base::Ix(k)] = PlaceOnCourt(p, static_cast<Side>(r.OffenseSide), k);
  ZQGAMECALLS::ApplyPeerPlayBox(p, r, *situation, *point, jumpers, places);
  // The host's loop names the sides at each stop; the window title here names them alike.
  ZQSETPLAYBOX::BuildSideNames(p);
  p.session.bench.BenchOnClient = r.NetBenchScreenDue;
  p.session.narration.PossessionContinues = r.PossessionContinues;
  p.league.LeagueRules.ComputerMatchups = r.ComputerMatchupsRule;
  for (Side side : kSides) {
    const int s = SideNumber(side);  // the record's index of the side
    TeamRecord& t = p.league.Teams[base::Ix(p.teamSlots.SlotTeam[side])];
    t.HomeForeColor = r.HomeForeColor[s];
    t.HomeBackColor = r.HomeBackColor[s];
    t.RoadForeColor = r.RoadForeColor[s];
    t.RoadBackColor = r.RoadBackColor[s];
  }
  // A custom play chosen here for an earlier decision is forgotten.
  PlayCallState& c = p.session.playCall;
  c.CustomPlayType = c.CustomPlayPlayer = c.CustomPlayActive = 0;
  ShowPlayBoxPrompt(p, r);
  return true;
}

}  // namespace ZQINTGETDATA
