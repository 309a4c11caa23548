#include "gamescreen/display/refresh.h"

#include <algorithm>

#include "base/index.h"
#include "base/numtext.h"
#include "engine/control/analysis_calls.h"
#include "engine/control/display_calls.h"
#include "engine/control/play_calls.h"
#include "engine/control/strategy_calls.h"
#include "engine/flow/game_loop.h"
#include "engine/flow/game_tools.h"
#include "program/program.h"

namespace ZqGameDisplay {

namespace {

using base::Ix;

const TeamRecord& TeamOf(const Program& p, Side side) {
  return p.league.Teams.at(Ix(p.teamSlots.SlotTeam[side]));
}

// A side of the game: the visitor or the home team (the screen is not drawn before the game sets them).
bool IsPlayingSide(Side side) { return side == Side::Visitor || side == Side::Home; }

bool StartsWith(Situation s, std::string_view prefix) {
  return SituationCode(s).substr(0, prefix.size()) == prefix;
}

// From the last regulation period on (overtime included) the second inbound option applies.
int InboundMinutesOption(const Program& p) {
  const bool late = p.session.game.Period >= p.league.LeagueRules.PeriodsPerGame;
  return p.settings.QXsetup.BackcourtDisplay[late ? 1 : 0];
}

void InboundFlags(Program& p) {
  const GameState& g = p.session.game;
  const PossessionState& ps = p.session.possession;
  const std::int16_t& backcourt = p.session.booking.BackcourtStart;  // BackcourtInbound
  // (BackcourtPhase is BackcourtInboundPhase.)
  ZQGAMECALLS::ResetInboundForDisplay(p, StartsWith(g.Situation, "TIMEOUT"),
                                      StartsWith(g.Situation, "QUARTER"));
  if (ps.InboundSpot > 0) {
    ZQSETPLAYBOX::DecideInboundPhase(p);
    ZQGAMECALLS::ClearBackcourtStart(p);
  }
  if (backcourt == 1) {
    int phase = 1;
    if (InboundMinutesOption(p) == 0) phase = 0;
    const int pressure = g.DefensePressure[g.DefenseSide];
    if (pressure == 2 || pressure == 4) phase = 1;
    ZQGAMECALLS::SetBackcourtPhase(p, phase);
  }
  if (g.Situation == Situation::Fastbreak || g.Situation == Situation::OffensiveRebound ||
      p.session.booking.OffensiveRebound == 1)
    ZQGAMECALLS::SetBackcourtPhase(p, 0);
}

std::string Record(const TeamRecord& t) {
  return " (" + std::to_string(t.Wins) + "-" + std::to_string(t.Losses) + ")";
}

}  // namespace

std::string DeadballText(const Program& p) {
  const GameState& g = p.session.game;
  const int spot = p.session.possession.InboundSpot;
  static constexpr Situation kDead[] = {Situation::FreeThrowWait,   Situation::FreeThrowShoot,
                                        Situation::DeadBallDefense, Situation::DeadBallOffense,
                                        Situation::TimeoutDefense,  Situation::TimeoutOffense,
                                        Situation::QuarterDefense,  Situation::QuarterOffense,
                                        Situation::JumpBall1,       Situation::JumpBall2};
  bool dead = spot >= 1;
  for (Situation s : kDead) dead = dead || g.Situation == s;
  if (!dead) return "";
  std::string text = StartsWith(g.Situation, "TIMEOUT") ? "Dead Ball - Timeout" : "     Dead Ball     ";
  if (spot > 0) {
    const std::string& name = p.session.narration.SideName[g.OffenseSide];
    static constexpr const char* kSpots[] = {"", "Baseline", "Side Court", "Backcourt"};
    if (spot == 4) {
      text = TeamOf(p, g.OffenseSide).Abbreviation.trimmed() + " Inbounding: " + "Backcourt (Baseline)";
    } else {
      text = name + " Inbounding: " + (spot <= 3 ? kSpots[spot] : "");
    }
  }
  return "  " + text + "  ";
}

std::string DefenseText(const Program& p) {
  const GameState& g = p.session.game;
  static constexpr const char* kTypes[] = {" Man", " 2-1-2 Zone", " 2-3 Zone", " 3-2 Zone"};
  static constexpr const char* kPressures[] = {"", " (H-Trap)", " (H-Press)", " (F-Trap)", " (F-Press)"};
  const int type = g.DefenseType[g.DefenseSide];
  const int pressure = g.DefensePressure[g.DefenseSide];
  std::string text = "Defense: ";
  if (type >= 0 && type <= 3) text += kTypes[type];
  if (pressure >= 1 && pressure <= 4) text += kPressures[pressure];
  return text;
}

std::string WindowTitle(const Program& p) {
  const GameState& g = p.session.game;
  const bool playoffs = p.session.flags.PlayoffMode;
  const int month = g.CurrentMonthOrder;
  std::string title = (month >= 1 && month <= 12 ? p.phrases.MonthNames[Ix(month)] : std::string()) + " " +
                      std::to_string(g.CurrentDay) + ", " + std::to_string(g.CurrentYear) + "    ";
  title += "  " + p.session.narration.SideName[Side::Visitor];
  if (!playoffs) title += Record(TeamOf(p, Side::Visitor));
  title += " vs " + p.session.narration.SideName[Side::Home];
  if (!playoffs) title += Record(TeamOf(p, Side::Home));
  const std::string venue = p.session.possession.NeutralCourt
                                ? "Neutral Court"
                                : numtext::RTrim(TeamOf(p, Side::Home).ArenaName.str());
  title += std::string(10, ' ') + venue + std::string(10, ' ');
  const int series = g.PlayoffSeries;
  if (playoffs && series > 0 && series <= 15) {
    title = "Playoff Game            " + title;
    const PlayoffRecord& record = p.sideFiles.Playoffs[1];
    const int bracket =
        p.sideFiles.PlayoffGame >= 1 && p.sideFiles.PlayoffGame <= 5 ? p.sideFiles.PlayoffGame : 1;
    const int round =
        p.sideFiles.PlayoffRounds >= 0 && p.sideFiles.PlayoffRounds <= 5 ? p.sideFiles.PlayoffRounds : 0;
    if (record.SeriesLength[round] != 1) {
      const int a = record.HomeWins(bracket, series), b = record.AwayWins(bracket, series);
      auto name = [&](int team) {
        return team >= 1 && Ix(team) < p.league.Teams.size() ? p.league.Teams[Ix(team)].City.trimmed() : "";
      };
      const std::string pad(12, ' ');
      if (a + b == 0) {
        title += pad + "Game One";
      } else if (a == b) {
        title += pad + "Series tied at " + (a == 1 ? std::string("one") : std::to_string(a));
      } else if (a > b) {
        title += pad + name(record.HomeTeams(bracket, series)) + " leads the series " + std::to_string(a) +
                 " to " + std::to_string(b);
      } else {
        title += pad + name(record.AwayTeams(bracket, series)) + " leads the series " + std::to_string(b) +
                 " to " + std::to_string(a);
      }
    }
  }
  return title;
}

RefreshView RefreshGameScreen(Program& p, const RefreshMeasures& m) {
  RefreshView v;
  const GameState& g = p.session.game;
  const SetupRecord& setup = p.settings.QXsetup;
  const RulesRecord& rules = p.league.LeagueRules;
  if (!IsPlayingSide(g.OffenseSide) || !IsPlayingSide(g.DefenseSide) ||
      g.ComputerPlaysUntil != StopPoint::None)
    return v;
  v.Drawn = true;
  if (g.DefenseSide == g.OffenseSide) ZQGAMECALLS::SetDefenseSide(p, Opposite(g.OffenseSide));
  // The base font size of the labels here is at least 4 (the layout's own rule takes 10 for 4 or less).
  p.gameDisplay.GameFontSize = std::max(4, numtext::CInt(m.WindowWidth * 0.00058));

  // Menus.
  for (int i = 0; i < kZoomItems; ++i)
    v.ZoomItemEnabled[Ix(i)] = !(rules.PeriodsPerGame == 2 && (i == 2 || i == 3 || i >= 10));
  const int court = setup.CourtSize;
  if (court == 0) v.FullHalfCourtCaption = "Switch To Full Court";
  if (court == 1) v.FullHalfCourtCaption = "Switch To Half Court";
  v.QuickNarratorChecked = setup.NarratorOn != 0;
  v.QuickSoundEffectsChecked = setup.SoundEffects != 0;
  if (court == 0) {
    v.ShotVideoChecked = setup.BallMovement != 0;
    v.ShotVideoCaption = "Ball Movement";
  } else if (court == 1) {
    v.ShotVideoChecked = setup.VideoChalkboard != 0;
    v.ShotVideoCaption = "Video Chalkboard";
    v.VideoChalkBoardIconsEnabled = true;
  }
  v.FullCourtIconsEnabled = court != 0;
  auto item = [](int value) { return value >= 0 && value <= 4 ? value : -1; };
  v.FullCourtIconChecked = item(setup.FullCourtIcon[0]);
  v.VideoChalkboardIconChecked = item(setup.FullCourtIcon[1]);
  if (court == 0 || court == 1) v.IconSizeChecked = item(setup.PlayerFontSize[court]);  // IconSize

  // Inbound flags.
  InboundFlags(p);

  // The play area.
  v.PlayListFontSize = std::max(4, static_cast<int>(numtext::Int(m.OffenseFrameHeight / 3330 * 9.5)) + 1);
  v.PlayerChoiceListHeight = v.PlayListFontSize * 160 + 40;
  v.OvgImage.Width = m.OvgImageHeight * 3.11;
  v.OvgImage.Top = m.OvgImageTop;
  v.OvgImage.Height = m.OvgImageHeight;
  v.OvgImage.Left = m.PlayPictureWidth / 2 - v.OvgImage.Width / 2;
  const int arena = setup.ArenaIcon;
  if (arena == 1 || arena == 2) {
    v.ArenaPlaced = true;
    Rect& a = v.ArenaImage;
    if (arena == 1) {
      a.Top = m.DeadballLabelTop + m.DeadballLabelHeight + 20;
      a.Height = m.ShootCommandTop - m.DeadballLabelTop - 200 - m.DeadballLabelHeight - 20 -
                 m.BenchCommandHeight * 1.3;
    } else {
      a.Top = m.DeadballLabelTop;
      a.Height = m.ShootCommandTop - m.DeadballLabelTop - 200;
    }
    a.Width = a.Height * 2;
    a.Left = m.PlayLabelWidth / 2 - a.Width / 2;
  }
  v.OvgVisible = !p.session.screen.ArenaImage.Visible;
  v.PlayCallHelpCaption =
      std::string(21, ' ') +
      (setup.PlayCallHelp == 1 ? "Location   Rate  Defense" : "Location   Rate  Shot  FG%  To   F");
  v.PlayCallHelpFontSize = v.PlayListFontSize;
  const double helpHeight = v.PlayListFontSize * 25;
  v.PlayCallHelpLabel = {m.PlayerChoiceListLeft + 20, m.PlayerChoiceListTop - helpHeight,
                         std::max(0.0, m.PlayerChoiceListWidth - 20), helpHeight};

  // The court picture before a period starts.
  v.LoadCourtImage =
      !p.session.flow.GameUnderway || g.GameClock >= rules.MinutesPerPeriod * 600 || p.gameStart.ResumedGame;
  if (g.FastMode == 1) return v;
  v.LabelsDrawn = true;
  if (g.ComputerPlaysUntil != StopPoint::None) {
    v.ZoomLabelShown = true;
    return v;
  }
  v.DeadballCaption = DeadballText(p);
  v.DeadballVisible = !v.DeadballCaption.empty();
  // A league without a shot clock keeps both labels hidden, as the game's start left them.
  v.ShotClockLabelsChanged = true;
  v.ShotClockLabelsVisible = rules.ShotClockSeconds != 0 && g.GameClock >= g.ShotClock;
  v.ChatEnabled = p.session.flow.NetHostTeam.has_value();
  if (g.GameOver) return v;

  ZQGAMETOOLS::CalculateCourtRatings(p);
  v.Panels = true;
  // The defense label sits at the bottom right on the full court while the home side defends the
  // left basket, else at the bottom left.
  auto placeDefenseLabel = [&] {
    const double top = m.CourtPictureHeight - m.DefenseLabelHeight - 60;
    const double left =
        court != 0 && g.DefenseSide != Side::Home ? m.CourtPictureWidth - m.DefenseLabelWidth - 60 : 40;
    v.DefenseLabel = {left, top, m.DefenseLabelWidth, m.DefenseLabelHeight};
  };
  placeDefenseLabel();
  const int order = g.CurrentMonthOrder;
  if (order >= 5 && order <= 12) ZQGAMECALLS::SetCurrentMonth(p, order - 4);
  if (order >= 1 && order <= 4) ZQGAMECALLS::SetCurrentMonth(p, order + 8);
  v.Title = WindowTitle(p);
  // While an internet game's free-throw call is on its way, the ball handler's slot, the zone rule
  // and the defense label wait for the next refresh.
  if (p.session.playCall.NetPlayCode == "FREETHROW") return v;

  const int handlerSlot = p.session.possession.BallHandlerSlot;
  if (handlerSlot == 0 || g.ShotClock == rules.ShotClockSeconds * 10) ZQGAMECALLS::SetBallHandlerSlot(p, 1);
  if (rules.ZoneLegal != 1)
    ZQGAMECALLS::SetStrategy(p, g.DefenseSide, ZQGAMECALLS::StrategySetting::DefenseType, 0);
  v.DefenseLabelDrawn = true;
  v.DefenseCaption = " " + DefenseText(p) + " ";
  v.DefenseFontSize = p.gameDisplay.GameFontSize * 0.75;
  placeDefenseLabel();
  return v;
}

}  // namespace ZqGameDisplay
