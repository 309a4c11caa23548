// The play-by-play message: before the host presents a play it sends the play's lines, cues, spoken
// texts and animation values, and the client writes them into its own values to present the same play.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "base/numtext.h"
#include "engine/control/exchange_calls.h"
#include "exchange/internet/net_codec.h"
#include "exchange/internet/net_messages.h"
#include "program/coach_state.h"
#include "program/court_markers_state.h"
#include "program/narration_state.h"
#include "program/offense_set_state.h"
#include "program/possession_state.h"
#include "program/program.h"
#include "program/side.h"
#include "program/sound_state.h"

namespace {

using ZQINTERNET::kPlayByPlaySlot;
using ZQINTERNET::NetIsCourtSlot;
using ZQINTERNET::NetIsGameSide;
using ZQINTERNET::NetIsPlace;
using ZQINTERNET::NetPlayByPlayRecord;
using ZQINTERNET::NetReadRecord;
using ZQINTERNET::NetSlotPayload;
using ZQINTERNET::NetWireByte;
using ZQINTERNET::NetWireInteger;
using ZQINTERNET::NetWithin;

constexpr int kPbpLines = NarrationState::kLines;
constexpr int kFullCourtSteps = 90;  // the lines whose full-court values travel
// Full-court spot codes 0..309, as the court's spot tables hold them.
constexpr int kFullCourtSpotCodes =
    static_cast<int>(std::tuple_size_v<decltype(CourtMarkersState::FullCourtSpotX)>);

// A result that puts points on the board: "FTG" or a result beginning with "G".
bool IsScoringResult(std::string_view code) { return code == "FTG" || (!code.empty() && code[0] == 'G'); }

// The result a five-character field names (its text without blanks at either end): the code itself, or
// the first code that the field's width cuts to the same text ("HOLD BALL" travels as "HOLD").
std::optional<PlayResult> ResultOfField(const std::string& text) {
  if (const auto r = PlayResultFromCode(text)) return r;
  for (std::size_t i = 0; i < kPlayResultCodes.size(); ++i) {
    const std::string_view code = kPlayResultCodes[i];
    if (code.size() > 5 && numtext::Trim(std::string(code.substr(0, 5))) == text)
      return static_cast<PlayResult>(i);
  }
  return std::nullopt;
}

char FlagLetter(const FixedText<1>& t) { return t.bytes[0]; }

// A one-letter yes/no field: "Y", "N", or blank or zero for no.
bool IsFlagLetter(char c) { return c == 'Y' || c == 'N' || c == ' ' || c == '\0'; }

}  // namespace

namespace ZQINTSENDDATA {

void CapPlayLines(Program& p) {
  NarrationState& n = p.session.narration;
  if (n.PbpLineCount > kPbpLines) n.PbpLineCount = kPbpLines;
}

std::string BuildPlayByPlay(const Program& p) {
  NetPlayByPlayRecord r{};
  const NarrationState& n = p.session.narration;
  const GameState& g = p.session.game;
  const BookingState& b = p.session.booking;
  const PossessionState& ps = p.session.possession;
  const int count = std::min<int>(n.PbpLineCount, kPbpLines);
  r.PbpLineCount = NetWireByte(count);
  for (int j = 1; j <= count; ++j) {
    r.PbpLines[j] = n.PbpLines[base::Ix(j)];
    r.PbpLineCue[j] = NetWireByte(p.pbp.PbpLineMorph[base::Ix(j)]);
    r.PbpLineCode[j] = NetWireByte(n.PbpLineCode[base::Ix(j)]);
    r.PbpLineBallSlot[j] = NetWireByte(n.PbpLineBallSlot[base::Ix(j + 1)]);
  }
  r.PlayEventTitle = ps.PlayEventTitle;
  // The box line the play's first line goes to, so that the guest's box goes on as the host's.
  r.PbpLinePosition = NetWireByte(p.session.playCall.PbpLinesShown);
  for (int k = 1; k <= 5; ++k) {
    r.SlotGridColumn[k] = NetWireByte(p.session.offenseSet.SlotColumn[base::Ix(k)]);
    r.SlotGridRow[k] = NetWireByte(p.session.offenseSet.SlotRow[base::Ix(k)]);
  }
  r.InboundSpot = NetWireByte(ps.InboundSpot);
  r.InbounderSlot = NetWireByte(ps.InbounderSlot);
  r.InboundReceiverSlot = NetWireByte(ps.InboundReceiverSlot);
  r.BackcourtStart = NetWireByte(b.BackcourtStart);
  r.PossessionContinues = NetWireByte(n.PossessionContinues);
  r.PlaySituation = SituationCode(b.PlaySituation);
  r.PlayBallHandlerSlot = NetWireByte(b.PlayBallHandlerSlot);
  for (int step = 1; step <= 100; ++step) {
    r.PlayStepEvent[step] = NetWireByte(n.PlayStepEvent[base::Ix(step)]);
    r.PbpLineCrowdSound[step] = NetWireByte(n.PbpLineCrowdSound[base::Ix(step)]);
    r.PlayStepCrowdLevel[step] = p.sound.PbpLineCrowdIntensity[base::Ix(step)];
  }
  r.MilestonePlayer = NetWireByte(b.MilestonePlayer);
  r.MilestoneSide = NetWireByte(SideNumberOrZero(b.MilestoneSide));
  r.MilestoneLine = b.MilestoneLine;
  r.ShotBlocked = ps.ShotBlocked ? "Y" : "N";
  r.ShotFlagText = b.LastShotBlocked ? "Y" : "N";
  r.PlayOffenseSide = NetWireByte(SideNumber(b.PlayOffenseSide));
  r.PlayDefenseSide = NetWireByte(SideNumber(b.PlayDefenseSide));
  r.DunkFlag = b.DunkShot ? 1 : 0;
  r.ScoreCallText = p.pbp.ScoreCallText;
  r.FoulCallText = p.pbp.FoulCallText;
  r.PossessionCallText = n.PossessionCallText;
  r.PeriodEndCallText = p.pbp.PeriodEndCallText;
  r.SubstitutionCallText = p.session.lineups.SubstitutionCallText;
  const std::string_view result = PlayResultText(g);
  r.PlayResult = result;
  if (IsScoringResult(result))
    r.ScoringPlay = p.session.log.ScoringPlays[base::Ix(p.session.log.ScoringPlayCount)];
  const FlowState& f = p.session.flow;
  r.TipWinnerSide = NetWireByte(SideNumberOrZero(f.TipWinnerSide));
  r.TipOffFlag = NetWireByte(f.TipDeflectSlot);
  r.TipSide = NetWireByte(SideNumberOrZero(f.TipDeflectSide));
  r.TipDirection = NetWireByte(f.TipReceiverSlot);
  for (Side side : kSides) r.JumpBallPlayer[SideNumber(side)] = NetWireByte(f.JumpBallPlayer[side]);
  r.ReboundKind = NetWireByte(p.session.coach.ReboundAnimationCode);
  r.JumpBallSpot = NetWireByte(n.JumpBallCircle);
  r.FullCourtMarkerIndex = NetWireByte(b.FreeThrowMarkerSlot);
  // The full court's per-line values: the line's ball move or turnover code, the defender cutting off
  // its drive, and whether the ball handler drives on it.
  for (int step = 1; step <= kFullCourtSteps; ++step) {
    r.PlayStepAction[step] = NetWireByte(n.PbpLineAnimCue[base::Ix(step)]);
    r.PlayStepToSlot[step] = NetWireByte(n.PbpLineCutOffSlot[base::Ix(step)]);
    r.PlayStepFromSlot[step] = NetWireByte(n.PbpLineDrive[base::Ix(step)]);
  }
  for (int player = 1; player <= 30; ++player)
    r.FullCourtPlayerSpot[player] = NetWireInteger(ps.FastbreakSpot[b.PlayOffenseSide][base::Ix(player)]);
  r.HelpDefenderSlot = NetWireByte(b.HelpDefenderSlot);
  r.DefenderMoveCode1.bytes[0] = p.fullCourtAnimation.FoulerApproachSide;
  r.DefenderMoveCode2.bytes[0] = p.fullCourtAnimation.HelpApproachSide;
  if (NetIsGameSide(SideNumber(g.OffenseSide))) {
    for (int k = 1; k <= 5; ++k)
      r.CourtSpot[k] = NetWireInteger(g.CourtSpot[g.OffenseSide][g.OnCourt[g.OffenseSide][k]]);
  }
  r.TimeoutSide = NetWireByte(SideNumberOrZero(f.TimeoutSide));
  // The player ejected in the step, the player the ball went out of bounds off, the team rebound and
  // the player who brought the ball up, which the banner and the animations show.
  r.IncidentPlayer = NetWireByte(ps.EjectedPlayer);
  r.IncidentSide = NetWireByte(SideNumberOrZero(ps.EjectedSide));
  r.DeflectorSlot = NetWireByte(n.LastTouchSlot);
  r.DeflectorSide = NetWireByte(SideNumberOrZero(n.LastTouchSide));
  r.ReboundFlag = NetWireByte(p.session.coach.TeamRebound);
  r.BringUpPlayer = NetWireByte(n.BallBringer);
  r.PassToSlot = NetWireByte(n.PassReceiverSlot);
  r.PassFromSlot = NetWireByte(p.session.coach.AssisterSlot);
  r.BlockKind = NetWireByte(p.session.coach.ShotBlockerSlot);
  // How the narration told the shot, which the animations follow: a layup, a cut-off drive, an air
  // ball, a swish, off the glass.
  r.ShotTakenFlag = NetWireByte(n.PlainShotLine);
  r.DriveShotFlag = NetWireByte(n.DriveCutOff);
  r.ShotMissedFlag = NetWireByte(n.AirBall);
  r.ShotCueSpare = NetWireByte(n.SwishShot);
  r.ShotFinishFlag = NetWireByte(n.BankShotUsed);
  return NetSlotPayload(r, kPlayByPlaySlot);
}

}  // namespace ZQINTSENDDATA

namespace ZQINTGETDATA {

bool ReceivePlayByPlay(Program& p, std::string_view payload) {
  NetPlayByPlayRecord r;
  if (!NetReadRecord(payload, kPlayByPlaySlot, r)) return false;
  const std::optional<Situation> situation = SituationFromCode(r.PlaySituation.rtrimmed());
  const std::string resultText = r.PlayResult.trimmed();
  const std::optional<PlayResult> result = ResultOfField(resultText);
  const char blocked = FlagLetter(r.ShotBlocked);
  const char lastBlocked = FlagLetter(r.ShotFlagText);
  if (!situation || !result || !IsFlagLetter(blocked) || !IsFlagLetter(lastBlocked) ||
      !NetWithin(r.PlayOffenseSide, 0, 2) || !NetWithin(r.PlayDefenseSide, 0, 2) ||
      !NetWithin(r.MilestoneSide, 0, 2) || !NetIsPlace(r.MilestonePlayer) ||
      !NetWithin(r.TipWinnerSide, 0, 2) || !NetIsCourtSlot(r.TipOffFlag) || !NetWithin(r.TipSide, 0, 2) ||
      !NetIsCourtSlot(r.TipDirection) || !NetIsCourtSlot(r.FullCourtMarkerIndex) ||
      !NetIsPlace(r.IncidentPlayer) || !NetWithin(r.IncidentSide, 0, 2) || !NetIsCourtSlot(r.DeflectorSlot) ||
      !NetWithin(r.DeflectorSide, 0, 2) || !NetIsPlace(r.BringUpPlayer) || !NetIsCourtSlot(r.PassToSlot) ||
      !NetIsCourtSlot(r.PassFromSlot) || !NetIsCourtSlot(r.BlockKind) || !NetIsPlace(r.JumpBallPlayer[1]) ||
      !NetIsPlace(r.JumpBallPlayer[2]) || !NetIsCourtSlot(r.HelpDefenderSlot) ||
      !NetIsCourtSlot(r.PlayBallHandlerSlot) || r.InboundSpot > 4 || !NetIsCourtSlot(r.InbounderSlot) ||
      !NetIsCourtSlot(r.InboundReceiverSlot) || !NetIsPlace(r.ScoringPlay.Scorer) ||
      !NetWithin(r.ScoringPlay.ScoringSide, 0, 2) || r.PbpLinePosition > PbpState::kBoxLabels + 1) {
    return false;
  }
  for (int k = 1; k <= 5; ++k) {
    // The court display grid's columns 0..6 and rows 0..5.
    if (r.SlotGridColumn[k] > 6 || r.SlotGridRow[k] > 5) return false;
  }
  for (int step = 1; step <= kFullCourtSteps; ++step) {
    if (!NetIsCourtSlot(r.PlayStepToSlot[step])) return false;
  }
  for (int player = 1; player <= 30; ++player) {
    // A full-court spot code indexes the court's spot tables.
    if (!NetWithin(r.FullCourtPlayerSpot[player], 0, kFullCourtSpotCodes - 1)) return false;
  }
  for (int j = 1; j <= kPbpLines; ++j) {
    // A line's side 0..2, and the court slot 1..5 the ball goes to (6 in the air, 0 none).
    if (r.PbpLineCode[j] > 2 || r.PbpLineBallSlot[j] > 6) return false;
  }

  NarrationState& n = p.session.narration;
  p.pbp.PbpLineMorph.fill(0);
  n.PlayStepEvent.fill(0);
  n.PbpLineCrowdSound.fill(0);
  n.PbpLineBallSlot.fill(0);
  for (std::string& line : n.PbpLines) line.clear();
  n.PbpLineCount = static_cast<std::int16_t>(std::min<int>(r.PbpLineCount, kPbpLines));
  for (int j = 1; j <= kPbpLines; ++j) {
    n.PbpLines[base::Ix(j)] = r.PbpLines[j].rtrimmed();
    p.pbp.PbpLineMorph[base::Ix(j)] = r.PbpLineCue[j];
    n.PbpLineCode[base::Ix(j)] = r.PbpLineCode[j];
    n.PbpLineBallSlot[base::Ix(j + 1)] = r.PbpLineBallSlot[j];
  }
  ZQGAMECALLS::ApplyPeerPlay(p, r, *situation, blocked == 'Y', lastBlocked == 'Y', *result);
  p.session.playCall.PbpLinesShown = r.PbpLinePosition;
  n.JumpBallCircle = r.JumpBallSpot;
  n.LastTouchSlot = r.DeflectorSlot;
  n.LastTouchSide = SideFromNumber(r.DeflectorSide);
  n.BallBringer = r.BringUpPlayer;
  n.PassReceiverSlot = r.PassToSlot;
  n.PlainShotLine = r.ShotTakenFlag;
  n.DriveCutOff = r.DriveShotFlag;
  n.AirBall = r.ShotMissedFlag;
  n.SwishShot = r.ShotCueSpare;
  n.BankShotUsed = r.ShotFinishFlag;
  for (int step = 1; step <= kFullCourtSteps; ++step) {
    n.PbpLineAnimCue[base::Ix(step)] = r.PlayStepAction[step];
    n.PbpLineCutOffSlot[base::Ix(step)] = r.PlayStepToSlot[step];
    n.PbpLineDrive[base::Ix(step)] = r.PlayStepFromSlot[step];
  }
  n.PossessionContinues = r.PossessionContinues;
  for (int step = 1; step <= 100; ++step) {
    n.PlayStepEvent[base::Ix(step)] = r.PlayStepEvent[step];
    n.PbpLineCrowdSound[base::Ix(step)] = r.PbpLineCrowdSound[step];
    p.sound.PbpLineCrowdIntensity[base::Ix(step)] = r.PlayStepCrowdLevel[step];
  }
  p.pbp.ScoreCallText = r.ScoreCallText.trimmed();
  p.pbp.FoulCallText = r.FoulCallText.trimmed();
  n.PossessionCallText = r.PossessionCallText.trimmed();
  p.pbp.PeriodEndCallText = r.PeriodEndCallText.trimmed();
  p.fullCourtAnimation.FoulerApproachSide = FlagLetter(r.DefenderMoveCode1);
  p.fullCourtAnimation.HelpApproachSide = FlagLetter(r.DefenderMoveCode2);
  if (IsScoringResult(resultText)) p.session.log.AppendScoringPlay() = r.ScoringPlay;
  return true;
}

}  // namespace ZQINTGETDATA
