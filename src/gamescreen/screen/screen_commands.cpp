#include "gamescreen/screen/screen_commands.h"

#include <algorithm>

#include "base/index.h"
#include "base/numtext.h"
#include "engine/control/game_calls.h"
#include "engine/control/setup_calls.h"
#include "engine/flow/game_loop.h"
#include "engine/flow/play_box.h"
#include "folders/program_folders.h"
#include "gamescreen/aids/strategy_options.h"
#include "gamescreen/play/pause_chat_replay.h"
#include "postgame/box_tools.h"
#include "postgame/unfinished_game.h"
#include "program/dashboard_requests.h"
#include "program/program.h"
#include "storage/random_number.h"
#include "storage/report_output/report_kind.h"
#include "storage/report_output/report_router.h"
#include "storage/setup_file.h"

namespace ZQGAMESCREEN {

namespace {

constexpr std::int32_t kRed = 255;
constexpr std::int32_t kBlue = 255 << 16;
constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr std::int32_t kBrown = 128 + 256 * 64;
constexpr std::int32_t kZoomBrown = 192 + 256 * 64;

using base::Ix;

void Toggle(std::uint8_t& value) { value = value == 0 ? 1 : 0; }

MenuAct Saved(Program& p, MenuAct act) {
  ZQLOAD::SaveSetup(p);
  return act;
}

bool IconIndex(int index) { return index >= 0 && index < static_cast<int>(kIconItems.size()); }

}  // namespace

std::string_view ZoomMenuCaption(int index) {
  if (index < 0 || index >= kZoomMenuItems) return {};
  return StopPointCode(static_cast<StopPoint>(index + 1));
}

int LoadGameScreenTab(Program& p) {
  std::uint8_t& tab = p.settings.QXsetup.GameScreenTab;
  if (tab > 4) tab = 0;
  return tab;
}

LayoutInput ScaledLayoutInput(double width, double height) {
  const double x = width / kDesignWidth, y = height / kDesignHeight;
  LayoutInput in;
  in.Width = width;
  in.Height = height;
  in.PlayPicture = {0, 0, 8828 * x, 3690 * y};
  in.PbpWidth = 5595 * x;
  in.TabWidth = 3195 * x;
  in.Bench = {0, 0, 8790 * x, 6060 * y};
  in.OffenseFrameHeight = 2625 * y;
  in.Ovg = {0, 945 * y, 0, 975 * y};
  in.PauseWidth = 1500 * x;
  in.BenchCommandHeight = 420 * y;
  in.TimeLabel2Top = 0;
  in.TimeLabel2Height = 330 * y;
  in.ShotClockLabel2Width = 525 * x;
  in.CustomPlayerPictureWidth = 7035 * x;
  in.DeadballLabel = {0, 0, 3975 * x, 0};
  in.ZoomWidth = 2130 * x;
  in.ZoomHeight = 240 * y;
  in.ScoreLabelLeft = {0, 1035 * x, 4230 * x};
  in.PlayerLabelLeft = 810 * x;
  in.PlayerLabelWidth = 7410 * x;
  return in;
}

std::array<ZqGameDisplay::Rect, 51> PbpLineStack(double pbpWidth, double lineHeight) {
  std::array<ZqGameDisplay::Rect, 51> lines{};
  lines[0] = {60, 80, pbpWidth - 126, lineHeight};
  for (std::size_t i = 1; i < lines.size(); ++i) {
    lines[i] = lines[0];
    lines[i].Top = lines[i - 1].Top + lineHeight - 7;
  }
  return lines;
}

int ActivationFontSize(double widthTwips) { return std::max(4, numtext::CInt(widthTwips * 0.00058)); }

ActivateView Form_Activate(Program& p, double widthTwips) {
  ActivateView v;
  const GameState& g = p.session.game;
  p.gameDisplay.GameFontSize = ActivationFontSize(widthTwips);
  const Side offense = g.OffenseSide == Side::Home ? Side::Home : Side::Visitor;
  const bool aba = p.league.Teams.at(Ix(p.teamSlots.SlotTeam[offense])).TeamType.trimmed() == "A";
  v.Ball = {aba ? kRed : kBrown, 0};
  if (g.ComputerPlaysUntil != StopPoint::None) {
    v.ZoomColors = true;
    if (aba) {
      v.ZoomBall = {kRed, kWhite};
      if (draws::Roll(p, 2) == 1) v.ZoomBall.Border = kBlue;
      if (draws::Roll(p, 2) == 1) {
        v.ZoomBall = {kBlue, kWhite};
        if (draws::Roll(p, 2) == 1) v.ZoomBall.Border = kRed;
      }
    } else {
      v.ZoomBall = {kZoomBrown, kWhite};
    }
  }
  if (g.GameOver) {
    v.Stop = true;
    return v;
  }
  const bool underway = p.session.flow.GameUnderway;
  v.Refresh = !underway;
  v.Redraw = p.exchange.NetClientSide;
  v.StartGame = p.settings.QXsetup.WatchComputerGames == 1 &&
                g.Controllers[Side::Visitor] == Controller::Computer &&
                g.Controllers[Side::Home] == Controller::Computer && !underway;
  return v;
}

bool Form_QueryUnload(Program& p) {
  const GameState& g = p.session.game;
  if (g.Controllers[Side::Visitor] == Controller::Computer &&
      g.Controllers[Side::Home] == Controller::Computer)
    return true;
  const bool crossFolder = p.session.possession.UnsavableGame;
  if (crossFolder)
    p.prompts->Message("Exhibition games between teams from different folders can not be saved!");
  if (!p.prompts->AskYesNoWarning("Are you sure?", "End The Game In Progress?")) return false;
  if (crossFolder) return true;
  ZQGAMECALLS::ClearSaveGameKind(p);
  // Kept (b): a close while this computer's play step is presented saves nothing: that step is booked but
  // not finished (its time not run off, the ball not handed over), and the saves before it stand.
  if (p.gameDisplay.PbpPresenting == 0 || p.exchange.NetClientSide) ZqSaveGame::SaveUnfinishedGame(p);
  p.gameStart.GameScreenShown = 0;
  // An internet game ends with its connection.
  if (p.headToHead != nullptr) p.headToHead->Close();
  ZQGAMECALLS::LeaveGame(p);
  p.exchange.ClearNetSides();
  dashboard::WithdrawRefresh(p);
  p.session.screen.PauseCommand.Visible = false;
  p.session.screen.PauseCommand.Caption.clear();
  return true;
}

void ConnectionEnded(Program& p, bool guest) {
  const GameState& g = p.session.game;
  const bool inProgress = p.session.flags.GameInProgress && !g.GameOver;
  GameScreenModel& m = p.session.screen;
  m.ChatFrameVisible = false;  // the chat was the connection's
  if (!inProgress) return;
  // Kept (a): a screen left waiting for a peer that is gone would hold its user: the guest leaves the
  // game, whose engine ran on the host, and the host coaches both sides on.
  if (guest) {
    p.gameStart.GameScreenShown = 0;
    ZQGAMECALLS::LeaveGame(p);
    ZQGAMECALLS::SetGameUnderway(p, false);
    p.presentation->HideGameScreen(p);
    return;
  }
  if (p.gameDisplay.PbpPresenting == 0) {
    ZQGAMETOOLS::ColorPlayButtons(p.session);
    // Red marked a defence that the other computer's user confirms.
    if (m.DefenseShapeBackColor == GameScreenModel::kRed) m.DefenseShapeBackColor = GameScreenModel::kGreen;
    p.presentation->RefreshGameScreen(p);
  }
}

MenuAct FullHalfCourtMenu_Click(Program& p) {
  std::uint8_t& court = p.settings.QXsetup.CourtSize;  // FullCourtDisplay
  if (court == 0 || court == 1) court = court == 0 ? 1 : 0;
  return Saved(p, MenuAct::CourtAndLayout);
}

MenuAct FullCourtIconSubMenu_Click(Program& p, int index) {
  if (!IconIndex(index)) return MenuAct::None;
  p.settings.QXsetup.FullCourtIcon[0] = static_cast<std::uint8_t>(index);
  return Saved(p, MenuAct::Refresh);
}

MenuAct ShotVideoMenu_Click(Program& p) {
  SetupRecord& s = p.settings.QXsetup;
  if (s.CourtSize == 0) Toggle(s.BallMovement);
  if (s.CourtSize == 1) Toggle(s.VideoChalkboard);  // FullCourtChalkboard
  return Saved(p, MenuAct::CourtAndLayout);
}

MenuAct VideoChalkboardIconMenu_Click(Program& p, int index) {
  if (!IconIndex(index)) return MenuAct::None;
  p.settings.QXsetup.FullCourtIcon[1] = static_cast<std::uint8_t>(index);
  return Saved(p, MenuAct::Refresh);
}

MenuAct IconSizeSubMenu_Click(Program& p, int index) {
  SetupRecord& s = p.settings.QXsetup;
  // The markers' label size (IconSize), one per court display; a court setting other than half or full
  // court has none to set. The photo size is the preferences window's own.
  if (!IconIndex(index) || s.CourtSize > 1) return MenuAct::None;
  s.PlayerFontSize[s.CourtSize] = static_cast<std::uint8_t>(index);
  return Saved(p, MenuAct::Refresh);
}

MenuAct QuickSoundEffectsMenu_Click(Program& p) {
  Toggle(p.settings.QXsetup.SoundEffects);
  return Saved(p, MenuAct::Refresh);
}

MenuAct QuickNarratorMenu_Click(Program& p) {
  Toggle(p.settings.QXsetup.NarratorOn);
  return Saved(p, MenuAct::Refresh);
}

bool ZoomMenu_Click(Program& p, int index) {
  if (!ZQGAMESCREEN::LocalSideDecides(p) || index < 0 || index >= kZoomMenuItems) return false;
  ZQGAMECALLS::SetComputerPlaysUntil(p, static_cast<StopPoint>(index + 1));
  return true;
}

void GamescreenTab_Click(Program& p, int index) {
  if (index < 0 || index > 4) return;
  p.settings.QXsetup.GameScreenTab = static_cast<std::uint8_t>(index);
  ZQLOAD::SaveSetup(p);
}

CommandGate PlayByPlayMenu_Click(Program& p, ReportKind reportType) {
  const CommandGate gate = ShotChartGate(p);
  if (gate != CommandGate::Run) return gate;
  ZQBOXTOOLS::WritePlayLogText(p);
  p.reports.ReportType = reportType;
  ZQMAINMENU::StatReportXXX(p);
  return gate;
}

void PauseCommand(Program& p) {
  const std::string before = p.session.screen.PauseCommand.Caption;
  PauseCommand_Click(p);
  if (p.session.game.GameOver) return;
  if (before == "Start") ZQSETPLAYBOX::RunGameLoop(p);
  if (before == "Continue") ZQSETPLAYBOX::ContinuePausedGame(p);
}

void AltLCommand_Click(Program& p) {
  if (::ZQMAINMENU::MakerFolderExists(p)) p.session.screen.TestFrameVisible = true;
}

bool TestSetPlayBox(Program& p, const std::string& code) {
  const std::optional<Situation> situation = SituationFromCode(numtext::Trim(code));
  if (!situation) return false;
  const int slot = ZQLOAD::RandomWhole(p, 5);
  ZQGAMECALLS::StartTestSituation(p, *situation, slot);
  ZQSETPLAYBOX::RunGameLoop(p);
  p.session.playCall.MorphMarkers = 0;
  return true;
}

bool TestMorphSetPlayBox(Program& p, const std::string& code) {
  p.session.playCall.MorphMarkers = 1;
  const bool ran = TestSetPlayBox(p, code);
  p.session.playCall.MorphMarkers = 0;
  return ran;
}

void TestForceOffense(Program& p, Side side) {
  if (side != Side::Visitor && side != Side::Home) return;
  ZQGAMECALLS::SetOffenseSide(p, side);
  ZQSETPLAYBOX::RunGameLoop(p);
}

}  // namespace ZQGAMESCREEN
