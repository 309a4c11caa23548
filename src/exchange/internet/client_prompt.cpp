// The client's play prompt, drawn from each received play box.
#include "exchange/internet/client_prompt.h"

#include <optional>
#include <string>

#include "base/numtext.h"
#include "engine/flow/play_box.h"
#include "exchange/internet/net_codec.h"
#include "program/program.h"

namespace ZQINTGETDATA {

namespace {

using ZQINTERNET::NetIsGameSide;

// The last period of regulation or an overtime.
bool LatePeriod(const Program& p) { return p.session.game.Period >= p.league.LeagueRules.PeriodsPerGame; }

// The team a side plays, when its team number is one of the league's.
const TeamRecord* TeamOfSide(const Program& p, Side side) {
  if (!NetIsGameSide(SideNumber(side))) return nullptr;
  const int team = p.teamSlots.SlotTeam[side];
  if (team < 0 || base::Ix(team) >= p.league.Teams.size()) return nullptr;
  return &p.league.Teams[base::Ix(team)];
}

// A label in the colours of a side's team: its road pair for the visitor, its home pair at home.
void ColorForSide(const Program& p, ScreenLabel& label, Side side) {
  const TeamRecord* t = TeamOfSide(p, side);
  if (t == nullptr) return;
  label.ForeColor = side == Side::Visitor ? t->RoadForeColor : t->HomeForeColor;
  label.BackColor = side == Side::Visitor ? t->RoadBackColor : t->HomeBackColor;
}

std::string TeamName(const Program& p, Side side) {
  const TeamRecord* t = TeamOfSide(p, side);
  return t == nullptr ? std::string() : t->City.trimmed();
}

}  // namespace

bool HoldBallOffered(const Program& p) {
  const GameState& g = p.session.game;
  return LatePeriod(p) && g.GameClock <= p.league.LeagueRules.ShotClockSeconds * 10 &&
         g.ShotClock >= g.GameClock;
}

bool LastShotOffered(const Program& p) {
  const GameState& g = p.session.game;
  return g.GameClock <= p.league.LeagueRules.ShotClockSeconds * 10 && g.ShotClock >= g.GameClock;
}

void ShowPlayBoxPrompt(Program& p, const ZQINTERNET::NetPlayBoxRecord& r) {
  const GameState& g = p.session.game;
  GameScreenModel& m = p.session.screen;
  const RulesRecord& rules = p.league.LeagueRules;
  const std::optional<Side> client = p.session.flow.NetOpponentSide;
  const bool late = LatePeriod(p);
  const bool offense = g.Situation == Situation::Offense;
  const bool defenseCall = g.Situation == Situation::DefenseCall;

  // The offence options follow the clock; elsewhere Hold Ball keeps its state.
  if (offense) {
    m.HoldBallCommand.Enabled = HoldBallOffered(p);
    m.Force3Command.Enabled = late && g.GameClock <= 1800 && rules.ThreePointShot == 1;
    m.BurnCommand.Enabled =
        ((late && g.GameClock <= 1800) || g.GameClock < 1200) && g.ShotClock > 19 && g.GameClock > 19;
  }
  m.ShootCommand.Caption = r.ShootCaption.trimmed();
  m.DriveCommand.Caption = r.DriveCaption.trimmed();
  m.PASSCommand.Caption = r.PassCaption.trimmed();
  m.ContinueCommand.Enabled = r.ContinueEnabled != 0;
  m.TimeoutCommand.Enabled = r.TimeoutEnabled != 0;
  m.PASSCommand.Enabled = r.PassEnabled != 0;
  m.FastbreakCommand.Enabled = r.FastbreakEnabled != 0;
  m.ShootCommand.Enabled = r.ShootEnabled != 0;
  m.DriveCommand.Enabled = r.DriveEnabled != 0;
  m.FreeThrowCommand.Enabled = r.FreeThrowEnabled != 0;
  m.DefenseCommand.Enabled = r.StrategyEnabled != 0;
  m.ComputerCommand.Enabled = r.ComputerEnabled != 0;
  // Each frame as the host's loop opened it, on this screen only for the side its user coaches.
  m.OffenseFrameVisible = r.OffenseFrameShown != 0 && client == g.OffenseSide;
  m.DefenseFrameVisible = r.DefenseFrameShown != 0 && client == g.DefenseSide;
  const bool bench = r.BenchShown != 0;
  m.BenchCommand.Enabled = m.BenchCommand.Visible = bench;
  m.BenchCommand.Caption = (client ? TeamName(p, *client) : std::string()) + " Bench";
  m.PlayerLabel.Caption = r.PlayerLabel.rtrimmed();
  m.RatingLabel.Caption = r.RatingLabel.rtrimmed();

  m.TimeoutDefenseCheckVisible = m.TimeoutOffenseCheckVisible = false;
  m.QuickFoulListVisible = m.StealFoulCheckVisible = false;
  if (late && g.GameClock < 1200) {
    const PossessionState& ps = p.session.possession;
    m.TimeoutOffenseCheckVisible = true;
    m.TimeoutOffenseCheck = p.session.flow.TimeoutAfterScore[g.OffenseSide] == 1;
    m.TimeoutDefenseCheck = p.session.flow.TimeoutAfterOppPossession[g.DefenseSide] == 1;
    m.TimeoutDefenseCheckVisible = m.QuickFoulListVisible = m.StealFoulCheckVisible = true;
    m.QuickFoulIndex = ps.QuickFoul[g.DefenseSide];
    m.StealFoulCheck = ps.StealFoul[g.DefenseSide] == 1;
  }
  m.QuickFoulLabelVisible = m.QuickFoulListVisible;

  if (defenseCall) {
    m.DefenseHelpListIndex = r.DefenseHelpListIndex;
    m.DefenseListIndex = r.DefenseListIndex;
    m.ShooterLabel.Caption = r.ShooterLabel.rtrimmed();
    if (p.session.flow.NetHostTeam == g.DecidingSide) m.DefenseShapeBackColor = GameScreenModel::kGreen;
  }
  ColorForSide(p, m.DefCallLabel, g.DefenseSide);
  m.DefCallLabel.Caption = TeamName(p, g.DefenseSide) + " select defense and click Ok";
  m.DefCallLabel.Bold = true;
  ColorForSide(p, m.PlayerLabel, g.OffenseSide);
  m.PlayLabel.Visible = !offense && !defenseCall;

  // Green for the offered buttons only when the decision is this user's.
  m.BenchCommand.BackColor = m.PlayButtonBackColor;
  ZQGAMETOOLS::ColorPlayButtons(p.session);

  m.ZOOMLabel.Visible = m.BusyPointer = g.ComputerPlaysUntil != StopPoint::None;
  m.PlayLabel.Caption = r.PlayLabel.rtrimmed();
  if (g.DecidingSide) ColorForSide(p, m.PlayLabel, *g.DecidingSide);
  m.PlayGridRows.clear();
  for (int i = 0; i <= 4; ++i) m.PlayGridRows.push_back(r.PlayGridLines[i].str());

  if (m.OffenseFrameVisible) {
    m.ChoosePlayList = {"Computer", "Inside", "Outside", "Three", "Drive", "Create"};
    if (HoldBallOffered(p)) m.ChoosePlayList.push_back("Hold Ball");
    m.ChoosePlayerList = {"Computer"};
    for (int k = 1; k <= 5; ++k) {
      const int player = g.OnCourt[g.OffenseSide][k];
      m.ChoosePlayerList.push_back(numtext::LTrim(p.settings.PositionAbbrev[base::Ix(k)]) + " " +
                                   numtext::RTrim(p.teamSlots.Player(g.OffenseSide, player).ShortName.str()));
    }
    m.ChoosePlayListIndex = m.ChoosePlayerListIndex = 0;
    m.PaceList = {"Very Slow", "Slow", "Normal", "Fast", "Very Fast"};
    if (late && g.GameClock <= 1200) m.PaceList.push_back("Quick Shot");
    if (LastShotOffered(p)) m.PaceList.push_back("Last Shot");
    const int pace = g.Pace[g.OffenseSide];
    m.PaceListIndex = pace >= 0 && pace < static_cast<int>(m.PaceList.size()) ? pace : -1;
  }

  p.presentation->PlaceCourtMarkers(p);
  p.presentation->RefreshGameScreen(p);
  // The bench the host handed over opens on this screen, as the screen opens it at its own dead balls.
  if (p.session.bench.BenchOnClient == 1) p.presentation->ShowBenchScreen(p);
}

}  // namespace ZQINTGETDATA
