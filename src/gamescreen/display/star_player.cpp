#include "gamescreen/display/star_player.h"

#include "base/index.h"
#include "base/numtext.h"
#include "engine/control/display_calls.h"
#include "gamescreen/display/display_files.h"
#include "program/head_to_head_link.h"
#include "program/program.h"
#include "storage/setup_file.h"

namespace ZqStarPlayer {

namespace {

using base::Ix;

// A photo name with "_" right before the dot of a three- or four-letter extension means no photo.
bool MarkedNoPhoto(const std::string& name) {
  const std::size_t n = name.size();
  if (n >= 6 && name[n - 5] == '.' && name[n - 6] == '_') return true;
  return n >= 5 && name[n - 4] == '.' && name[n - 5] == '_';
}

}  // namespace

bool ShouldOpen(const Program& p) {
  const GameState& g = p.session.game;
  const BookingState& b = p.session.booking;
  return p.settings.QXsetup.NotablesPause >= 1 &&
         (g.Controllers[Side::Visitor] == Controller::Human ||
          g.Controllers[Side::Home] == Controller::Human) &&
         b.MilestonePlayer > 0 && b.MilestoneSide;
}

StarPlayerView Activate(Program& p, double width, double height, double screenWidth, double screenHeight) {
  StarPlayerView v;
  const BookingState& b = p.session.booking;
  if (!b.MilestoneSide) return v;  // opened only for a milestone of a side
  const Side side = *b.MilestoneSide;
  const PlayerRecord& player = p.teamSlots.Player(side, b.MilestonePlayer);
  const TeamRecord& team = p.league.Teams.at(Ix(p.teamSlots.SlotTeam[side]));
  v.Caption = player.FirstName.trimmed() + " " + player.LastName.trimmed();
  v.NameForeColor = team.HomeForeColor;
  v.NameBackColor = team.HomeBackColor;
  ZQGAMECALLS::SetMilestoneLine(p, numtext::Trim(b.MilestoneLine));
  v.Text = "\r" + b.MilestoneLine;
  v.TextForeColor = team.HomeBackColor;
  v.TextBackColor = team.HomeForeColor;
  v.ShapeBorderColor = team.HomeBackColor;
  v.ShapeFillColor = team.ThirdColor;

  const std::string photo = player.PhotoFile.trimmed();
  const std::string ext = numtext::UCase(numtext::Right(photo, 4));
  if (!MarkedNoPhoto(photo) && (ext == ".BMP" || ext == ".GIF" || ext == ".JPG" || ext == "JPEG"))
    v.Photo = ZqGameDisplay::PhotoFile(p.folders.PhotoFolder, photo, 51);
  if (player.PrimaryPosition >= 1 && player.PrimaryPosition <= 5) v.GenericPosition = player.PrimaryPosition;

  SetupRecord& setup = p.settings.QXsetup;
  v.Left = setup.StarPopupLeft;
  v.Top = setup.StarPopupTop;
  if (width + v.Left > screenWidth) setup.StarPopupLeft = 0, v.Left = 0;
  if (height + v.Top > screenHeight) setup.StarPopupTop = 0, v.Top = 0;
  if (p.exchange.NetClientSide) {
    v.OkEnabled = true;
    v.PleaseWaitVisible = false;
  }
  return v;
}

void ClickOkButton(Program& p, double left, double top) {
  p.settings.QXsetup.StarPopupLeft = numtext::CLng(left);
  p.settings.QXsetup.StarPopupTop = numtext::CLng(top);
  ZQLOAD::SaveSetup(p);
  // The guest tells the host; the code fills the message's 20 characters and carries no payload.
  if (p.exchange.NetClientSide && p.headToHead != nullptr) p.headToHead->Send("CLIENT-DONE-STARPLAY");
}

bool MayCloseByCloseBox(const Program& p) { return !p.exchange.NetHostSide && !p.exchange.NetClientSide; }

}  // namespace ZqStarPlayer
