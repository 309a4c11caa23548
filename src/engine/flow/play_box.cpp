#include "engine/flow/play_box.h"

#include <filesystem>
#include <optional>

#include "base/numtext.h"
#include "base/paths.h"
#include "engine/flow/game_tools.h"
#include "program/coach_draws.h"

namespace ZQSETPLAYBOX {

using coach::Ix;

namespace {

const TeamRecord& Team(Program& p, Side side) { return coach::TeamOf(p, side); }

// The side whose call is pending, or the given side while the pending side is not a side of the game.
Side DecidingSideOr(const GameState& g, Side other) { return g.DecidingSide.value_or(other); }

std::string Rating(int value) { return std::to_string(value); }

void OffenseBox(Program& p, const std::string& team) {
  GameState& g = p.session.game;
  GameScreenModel& m = p.session.screen;
  PossessionState& ps = p.session.possession;
  const RulesRecord& rules = p.league.LeagueRules;
  g.DecidingSide = g.OffenseSide;
  m.PlayLabel.Visible = false;
  if (g.OffenseSide == Side::Visitor || g.OffenseSide == Side::Home) {
    m.PlayerLabel.ForeColor = Team(p, g.OffenseSide).RoadForeColor;
    m.PlayerLabel.BackColor = Team(p, g.OffenseSide).RoadBackColor;
  }
  m.OffenseFrameVisible = true;
  m.PASSCommand.Enabled = m.PlayerChoiceListEnabled = m.ComputerCommand.Enabled = true;
  bool shot = false;
  if (g.ShotClock + 15 < rules.ShotClockSeconds * 10) shot = true;
  if (rules.ShotClockSeconds == 0) shot = true;
  if (p.session.flow.TimeoutInProgress == 1) shot = false;
  if (p.session.flow.BurnCalled == 1) {
    shot = false;
    g.BallHandler = 0;
    ps.BallHandlerSlot = 0;
  }
  if (shot) {
    const int option = g.ShotOption[g.OffenseSide][Ix(g.BallHandler)];
    m.ShootCommand.Enabled = true;
    m.DriveCommand.Enabled = option != 1;
    const PlayerRecord& h = coach::Player(p, g.OffenseSide, g.BallHandler);
    std::string text = h.FirstName.trimmed() + " " + h.LastName.trimmed() + " With The Ball ";
    if (option == 1) text += "Inside.";
    if (option == 2) text += "Outside.";
    if (option == 3) text += "Beyond The Arc.";
    m.PlayLabel.Caption = " " + text + " ";
    const int slot = coach::CourtSlotOf(p, g.OffenseSide, g.BallHandler);
    if (slot > 0) ps.BallHandlerSlot = slot;
  } else {
    m.ShootCommand.Enabled = m.DriveCommand.Enabled = false;
    m.ShootCommand.Caption = "Shoot";
    m.DriveCommand.Caption = "Drive";
    m.PlayLabel.Caption = team + " Select A Play.";
    m.BallVisible = false;
    ps.BallHandlerSlot = 1;
    g.BallHandler = coach::OnCourt(p, g.OffenseSide, 1);
  }
  auto phase = [&](const char* text) {
    m.OffenseFrameVisible = false;
    m.PlayLabel.Caption = team + text;
    m.PlayLabel.Visible = true;
    m.ComputerCommand.Enabled = m.ShootCommand.Enabled = m.DriveCommand.Enabled = m.PASSCommand.Enabled =
        false;
    m.ContinueCommand.Enabled = true;
  };
  if (ps.InboundPhase == 1) phase(" Press 'Continue' To Inbound.");
  if (p.session.flow.BackcourtPhase == 1) phase(" Press 'Continue' To Frontcourt.");
}

void ReboundBox(Program& p) {
  GameState& g = p.session.game;
  GameScreenModel& m = p.session.screen;
  const PlayerRecord& h = coach::Player(p, g.OffenseSide, g.BallHandler);
  const std::string& name = p.session.narration.BallHandlerName;
  m.ShootCommand.Enabled = m.PASSCommand.Enabled = m.ComputerCommand.Enabled = true;
  m.ContinueCommand.Enabled = false;
  const int state = p.session.possession.ReboundState;
  if (state == 2) {
    m.DriveCommand.Enabled = true;
    m.DriveCommand.Caption = "Drive (" + Rating(h.DriveRating) + ")";
  }
  m.PASSCommand.Caption = h.PassingRating > 10 ? "Pass (10+)" : "Pass (" + Rating(h.PassingRating) + ")";
  const std::string pass = Rating(h.PassingRating);
  if (state == 1) {
    m.PlayLabel.Caption = name + " Shoot Inside (" + Rating(h.InsideRating) + ") Or Pass (" + pass + ")?";
    m.ShootCommand.Caption = "Shoot (" + Rating(h.InsideRating) + ")";
  } else if (state == 2) {
    m.PlayLabel.Caption = name + " Shoot Outside( " + Rating(h.OutsideRating) + "), Drive(" +
                          Rating(h.DriveRating) + "), Or Pass (" + pass + ")?";
    m.ShootCommand.Caption = "Shoot (" + Rating(h.OutsideRating) + ")";
  } else if (state == 3) {
    m.PlayLabel.Caption = name + " Shoot Three (" + Rating(h.ThreeRating) + ") Or Pass (" + pass + ")?";
    m.ShootCommand.Caption = "Shoot (" + Rating(h.ThreeRating) + ")";
  } else {
    m.PlayLabel.Caption.clear();
  }
}

void FastbreakBox(Program& p) {
  GameState& g = p.session.game;
  GameScreenModel& m = p.session.screen;
  m.FastbreakCommand.Enabled = m.PASSCommand.Enabled = m.ComputerCommand.Enabled = true;
  std::string list;
  for (int j = 1; j <= 5; ++j) {
    const int player = coach::OnCourt(p, g.OffenseSide, j);
    if (p.session.coach.FastbreakOffense[g.OffenseSide][Ix(player)] != 1) continue;
    const PlayerRecord& r = coach::Player(p, g.OffenseSide, player);
    list += r.ShortName.trimmed();
    if (p.league.LeagueRules.HideRealStats == 0) list += "-" + Rating(r.FastbreakRating);
    list += ", ";
  }
  if (list.size() >= 2) list = numtext::Trim(list.substr(0, list.size() - 2));
  m.PlayLabel.Caption = std::to_string(p.session.possession.FastbreakAttackers) + "-" +
                        std::to_string(p.session.possession.FastbreakDefenders) + " " + " Fastbreak (" +
                        list + ")?";
  m.PopupPlayResultLabel.Caption = "  FASTBREAK  ";
  m.PopupPlayResultLabel.Visible = true;
  m.PopupPlayResultLabelShapeVisible = true;
  m.PopupPlayResultSide = g.OffenseSide;
}

void DefensiveCallPanel(Program& p) {
  GameState& g = p.session.game;
  GameScreenModel& m = p.session.screen;
  PossessionState& ps = p.session.possession;
  const Side o = g.OffenseSide, d = g.DefenseSide;
  const int worst = p.session.coach.WorstFreeThrowShooter;
  double fraction = 1;
  std::string worstName;
  if (worst > 0) {
    const StatLine real = coach::Player(p, o, worst).Stats[kRealSet];
    if (real.FreeThrowsAttempted > 0)
      fraction = static_cast<double>(real.FreeThrowsMade) / real.FreeThrowsAttempted;
    worstName = coach::Player(p, o, worst).LastName.trimmed();
  }
  m.QuickFoulList = {"None", "Any Shooter", "Poor Shooter",
                     worstName + " " + numtext::Format(fraction, "#.000")};
  m.DefenseCommand.Enabled = false;
  m.PlayLabel.Visible = false;
  m.TimeoutDefenseCheck = p.session.flow.TimeoutAfterOppPossession[d] == 1;
  m.QuickFoulIndex = ps.QuickFoul[d];
  m.StealFoulCheck = ps.StealFoul[d] == 1;
  m.TimeoutDefenseCheckVisible = m.QuickFoulListVisible = m.StealFoulCheckVisible = m.QuickFoulLabelVisible =
      true;
  m.DefenseFrameVisible = true;
  const PlayerRecord& h = coach::Player(p, o, g.BallHandler);
  const std::string shortName = numtext::RTrim(h.ShortName.trimmed());
  std::string ball = shortName + " has the ball ";
  const TeamRecord& deciding = Team(p, DecidingSideOr(g, d));
  m.DefCallLabel.ForeColor = deciding.RoadForeColor;
  m.DefCallLabel.BackColor = deciding.RoadBackColor;
  m.DefCallLabel.Caption = p.session.narration.SideName[d] + " select defense and click Ok";
  m.DefCallLabel.Bold = true;
  std::string rating;
  const int option = g.ShotOption[o][Ix(g.BallHandler)];
  int c = 0, dbl = 0;
  const Side O = o;
  const std::size_t B = Ix(g.BallHandler);
  if (option == 1) {
    ball += "inside";
    rating = "Inside-" + Rating(h.InsideRating);
    c = ps.CoverageInside[O][B];
    dbl = ps.DoubleTeamInside[O][B];
  } else if (option == 2) {
    ball += "outside";
    rating = "Outside-" + Rating(h.OutsideRating) + " Drive-" + Rating(h.DriveRating);
    c = ps.CoverageOutside[O][B];
    dbl = ps.DoubleTeamOutside[O][B];
  } else if (option == 3) {
    ball = shortName + " beyond the arc";
    rating = "Three-" + Rating(h.ThreeRating);
    c = ps.CoverageThree[O][B];
    dbl = ps.DoubleTeamThree[O][B];
  }
  if (option >= 1 && option <= 3) {
    m.DefenseListIndex = c - 1;
    if (c == 5) m.DefenseListIndex = 2;
    if (c == 6) m.DefenseListIndex = 4;
    if (dbl == 1) m.DefenseListIndex = 5;
  }
  if (m.DefenseListIndex < 0) m.DefenseListIndex = 2;
  rating += " Pass-";
  rating += h.PassingRating > 10 ? "10+" : Rating(h.PassingRating);
  ball += ".";
  m.DefenseShapeBackColor = GameScreenModel::kGreen;
  // In an internet game a defence of the other computer's user is confirmed over there.
  const std::optional<Side> local = p.session.flow.NetHostTeam;
  if (local && *local != g.DecidingSide) m.DefenseShapeBackColor = GameScreenModel::kRed;
  m.ShooterLabel.Caption = " " + ball + " ";
  m.RatingLabel.Caption = p.league.LeagueRules.HideRealStats == 1 ? "" : rating;
  m.DefenseHelpListIndex = g.DefenseHelp[d];
}

}  // namespace

void ResetPlayButtons(GameSession& s) {
  GameScreenModel& m = s.screen;
  for (ScreenButton* b : {&m.PASSCommand, &m.ShootCommand, &m.DriveCommand, &m.FastbreakCommand,
                          &m.ComputerCommand, &m.ContinueCommand, &m.FreeThrowCommand}) {
    b->BackColor = m.PlayButtonBackColor;
    b->Enabled = false;
  }
  if (m.TimeoutCommand.Enabled) m.TimeoutCommand.Caption = "Timeout";
  s.game.DecidingSide = DecidingSideOr(s.game, s.game.DefenseSide);
  m.TimeoutCommand.Enabled = s.flow.TimeoutInProgress != 1;
  m.DefenseCommand.Enabled = false;
  m.OffenseFrameVisible = m.DefenseFrameVisible = false;
  m.PlayerChoiceListEnabled = false;
  ZQGAMETOOLS::ColorPlayButtons(s);
}

void OfferDeadBallBench(Program& p) {
  GameState& g = p.session.game;
  GameScreenModel& m = p.session.screen;
  const SetupRecord& setup = p.settings.QXsetup;
  const RulesRecord& rules = p.league.LeagueRules;
  const std::optional<Side> deciding = g.DecidingSide;
  m.BenchScreenOpened = false;
  int& prompt = m.DeadballBenchPrompt;
  prompt = 0;
  const bool last = g.Period >= rules.PeriodsPerGame;
  if (setup.BenchScreenAlways == 1) prompt = 1;
  if (setup.BenchScreenLastPeriod == 1 && last) prompt = 1;
  if (setup.BenchScreenLastTwoMinutes == 1 && last && g.GameClock < 1200) prompt = 1;
  if (setup.BenchScreenStartOfPeriod == 1 &&
      (g.GameClock == 0 || g.GameClock >= rules.MinutesPerPeriod * 600)) {
    prompt = 1;
  }
  const bool human = deciding && g.Controllers[*deciding] == Controller::Human;
  if (!human) return;  // the call is not the user's: no bench is offered
  const Side side = *deciding;
  if (setup.BenchScreenTiredPlayers == 1) {
    for (int j = 1; j <= 5; ++j) {
      const int player = coach::OnCourt(p, side, j);
      if (player != 0 && g.Energy[side][Ix(player)] <= 80) prompt = 1;
    }
  }
  auto offer = [&] {
    m.BenchCommand.Visible = false;
    m.BenchCommand.Caption = p.session.narration.SideName[side] + " Bench";
    ZQGAMETOOLS::LeaveSlotForGameScreen(p, side);
    if (prompt == 0) {
      m.BenchCommand.Visible = true;
    } else {
      m.BenchScreenOpened = true;
      p.presentation->ShowBenchScreen(p);
    }
  };
  for (int j = 1; j <= 5; ++j) {
    if (coach::OnCourt(p, side, j) == 0) {
      offer();
      break;
    }
  }
  const Situation s = g.Situation;
  if (IsFreeThrow(s) || s == Situation::Defense) {
    if (MayEndFreeThrows(g.OffenseCall)) {
      m.BenchCommand.Caption = p.session.narration.SideName[side] + " Bench";
      m.BenchCommand.Visible = true;
    }
  } else if (IsTimeout(s) || IsDeadBall(s) || IsQuarter(s) || s == Situation::JumpBall1 ||
             s == Situation::JumpBall2) {
    offer();
  }
}

void FillPlayBox(Program& p) {
  GameState& g = p.session.game;
  GameScreenModel& m = p.session.screen;
  const std::string team = p.session.narration.SideName[DecidingSideOr(g, Side::Visitor)];
  if (g.BallHandler > 0) {
    p.session.narration.BallHandlerName = coach::CompletedSurname(
        p, numtext::RTrim(coach::Player(p, g.OffenseSide, g.BallHandler).ShortName.trimmed()));
  }
  m.DefenseCommand.Enabled = true;
  m.ContinueCommand.Caption = "Continue";
  m.PlayPictureBackColor = GameScreenModel::kLightGrey;
  m.PlayLabel.Visible = true;
  m.BallVisible = true;
  const Situation s = g.Situation;
  if (s == Situation::DefenseCall) {
    DefensiveCallPanel(p);
  } else if (s == Situation::JumpBall1 || s == Situation::JumpBall2) {
    m.PlayLabel.Caption = " " + team + " Press 'Continue' When Ready.";
    m.ContinueCommand.Enabled = true;
  } else if (s == Situation::Offense) {
    OffenseBox(p, team);
  } else if (IsTimeout(s) || IsQuarter(s) || IsDeadBall(s)) {
    m.ContinueCommand.Enabled = true;
    if (IsOffenseSetUp(s) && p.session.possession.InboundPhase == 1) {
      m.PlayLabel.Caption = team + " Press 'Continue' To Inbound.";
    } else {
      m.PlayLabel.Caption = " " + team + " Press 'Continue' When Ready.";
    }
  } else if (s == Situation::OffensiveRebound) {
    ReboundBox(p);
  } else if (s == Situation::Fastbreak) {
    FastbreakBox(p);
  } else if (s == Situation::Defense) {
    m.ContinueCommand.Enabled = true;
    m.PlayLabel.Caption = team + " Continue.";
  } else if (s == Situation::FreeThrowWait) {
    m.ContinueCommand.Enabled = true;
    p.session.narration.BallHandlerName =
        coach::CompletedSurname(p, coach::Player(p, g.OffenseSide, g.BallHandler).LastName.trimmed());
    m.PlayLabel.Caption =
        " " + team + " Press Continue When Ready (" + p.session.narration.BallHandlerName + " at the line).";
  } else if (s == Situation::FreeThrowShoot) {
    m.FreeThrowCommand.Enabled = true;
    m.PlayLabel.Caption = p.session.narration.BallHandlerName + " - Shoot Free Throw";
  }
  const Side deciding = DecidingSideOr(g, Side::Visitor);
  m.PlayLabel.ForeColor = Team(p, deciding).RoadForeColor;
  m.PlayLabel.BackColor = Team(p, deciding).RoadBackColor;
  p.presentation->RefreshGameScreen(p);
  m.PlayerLabel.Caption = " " + m.PlayLabel.Caption;
  p.presentation->RedrawOffenseMarkers(p);
  ZQGAMETOOLS::ColorPlayButtons(p.session);
  if (p.exchange.NetHostSide) p.presentation->SendPlayBox(p);
  p.presentation->FocusPlayList(p);
  if (numtext::UCase(numtext::Right(numtext::Trim(m.PlayLabel.Caption), 14)) == "SELECT A PLAY.")
    m.BallVisible = false;
}

bool UsablePicture(const std::string& path) {
  if (path.empty()) return false;
  std::error_code ec;
  const std::string found = base::ResolveCase(path);
  if (!std::filesystem::is_regular_file(found, ec)) return false;
  const auto size = std::filesystem::file_size(found, ec);
  return !ec && size >= 50;
}

void LoadCoachImage(Program& p) {
  GameScreenModel& m = p.session.screen;
  m.CoachImage.Visible = false;
  m.CoachBesideArena = m.ArenaImage.Visible;
  const Side side = DecidingSideOr(p.session.game, Side::Visitor);
  const GamePlanRecord& plan = p.teamSlots.GamePlans.at(Ix(p.teamSlots.SlotTeam[side]));
  const std::string name = plan.CoachPicture.trimmed();
  // A picture name from the game plan names a file of the photo folder, never one outside it.
  const std::string path = base::PathInFolder(p.folders.PhotoFolder, name);
  if (UsablePicture(path)) {
    m.CoachImage.File = path;
    m.CoachImage.Visible = true;
  } else {
    m.CoachImage.File.clear();
  }
}

void LoadArenaImage(Program& p) {
  GameScreenModel& m = p.session.screen;
  const std::string name = coach::TeamOf(p, Side::Home).ArenaPicture.trimmed();
  const std::string upper = numtext::UCase(name);
  const std::string four = numtext::Right(upper, 4);
  bool usable = four == ".JPG" || four == ".JPE" || four == ".GIF" || four == ".BMP" || four == ".WMF" ||
                numtext::Right(upper, 5) == ".JPEG";
  // A picture name from the team record names a file of the arena folder, never one outside it.
  const std::string path = base::PathInFolder(p.folders.ArenasFolder, name);
  if (usable) usable = UsablePicture(path);
  if (name.size() < 6) usable = false;
  if (!usable) {
    m.ArenaImage.Visible = false;
    return;
  }
  m.ArenaImage.Visible = p.settings.QXsetup.ArenaIcon >= 1;
  m.ArenaImage.File = path;
}

}  // namespace ZQSETPLAYBOX

namespace ZQGAMETOOLS {

void ColorPlayButtons(GameSession& s) {
  if (s.game.ComputerPlaysUntil != StopPoint::None) return;
  GameScreenModel& m = s.screen;
  for (ScreenButton* b : {&m.PASSCommand, &m.ShootCommand, &m.FastbreakCommand, &m.DriveCommand,
                          &m.ComputerCommand, &m.ContinueCommand, &m.FreeThrowCommand}) {
    b->BackColor = b->Enabled ? GameScreenModel::kGreen : m.PlayButtonBackColor;
  }
  const std::optional<Side> local = s.flow.NetHostTeam;
  if (local && *local != s.game.DecidingSide) {
    for (ScreenButton* b : {&m.PASSCommand, &m.ShootCommand, &m.DriveCommand, &m.FastbreakCommand,
                            &m.ComputerCommand, &m.ContinueCommand, &m.FreeThrowCommand}) {
      b->BackColor = m.PlayButtonBackColor;
    }
  }
}

}  // namespace ZQGAMETOOLS
