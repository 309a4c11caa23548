#include "gamescreen/playbyplay/pbp_box.h"

#include <algorithm>
#include <cstddef>

#include "base/index.h"
#include "base/numtext.h"
#include "program/program.h"

namespace ZQshowPBP {

namespace {

constexpr std::int32_t kBlack = 0, kWhite = 16777215, kGreen = 65280, kRed = 255;

using base::Ix;

bool EarlierCode4(const NarrationState& n, int line) {
  for (int l = 1; l < line; ++l) {
    if (n.PbpLineEvent[Ix(l)] == 4) return true;
  }
  return false;
}

}  // namespace

void LayOutBox(Program& p, std::int32_t boxBackColor) {
  const SetupRecord& setup = p.settings.QXsetup;
  auto& box = p.pbp.Box;
  for (int k = 0; k <= PbpState::kBoxLabels; ++k) {
    PbpBoxLabel& label = box[Ix(k)];
    label.ToolTip.clear();
    label.Bold = setup.PbpFontBold != 0;
    label.FontSize = setup.PbpFontSize + 9;
    label.Height = label.FontSize * 28 + 3;
    label.IconVisible = false;
    // The icon takes label 1's height and its own label's top as they stand before this layout moves them.
    label.IconHeight = box[1].Height - 40;
    label.IconTop = label.Top + 15;
    label.Top = k == 0 ? kFirstLabelTop : box[Ix(k - 1)].Top + label.Height - 7;
    label.Visible = false;
    label.Caption.clear();
    label.ForeColor = kBlack;
    label.BackColor = boxBackColor;
  }
}

void ClearBox(Program& p) {
  for (PbpBoxLabel& label : p.pbp.Box) {
    label.Caption.clear();
    label.Visible = false;
    label.IconVisible = false;
  }
}

int FindFitLimit(Program& p, int boxHeight) {
  int limit = 13;
  for (int n = 1; n <= PbpState::kBoxLabels; ++n) {
    const PbpBoxLabel& label = p.pbp.Box[Ix(n)];
    if (label.Top + label.Height + 10 < boxHeight) limit = n;
  }
  p.pbp.FitLimit = limit;
  return limit;
}

ResultIcon IconFor(int code, bool shotBlocked, bool firstOfKind, std::int32_t currentLabelBack) {
  switch (code) {
    case 1:
    case 2:
    case 3:
      return {true, numtext::CStr(code), kGreen, kBlack};
    case 4:
      if (firstOfKind) return {true, "A", 16776960, kBlack};
      return {};
    case 11:
      return {true, "F", kRed, kWhite};
    case 21:
      return {true, "ST", currentLabelBack, kWhite};
    case 22:
      if (shotBlocked) return {true, "BK", currentLabelBack, kWhite};
      return {};
    case 23:
      return {true, "TO", currentLabelBack, kWhite};
    case 33:
      return {true, "R", 16512, kWhite};
    case 71:
      return {true, "I!", 32896, kWhite};
    case 72:
      return {true, "E!", 32896, kWhite};
    case 73:
      return {true, "DQ!", 32896, kWhite};
    case 81:
      return {true, "T!", kRed, kBlack};
    default:
      return {};
  }
}

int WriteBoxLine(Program& p, int line, std::int32_t currentLabelBack) {
  PbpState& pbp = p.pbp;
  const NarrationState& n = p.session.narration;
  int& shown = p.session.playCall.PbpLinesShown;
  if (shown < 0) shown = 0;
  int k = shown + line - 1;
  const int fit = std::clamp(pbp.FitLimit, 0, PbpState::kBoxLabels);
  auto& box = pbp.Box;
  if (k > fit) {
    for (int j = 0; j < fit; ++j) {
      PbpBoxLabel& to = box[Ix(j)];
      PbpBoxLabel& from = box[Ix(j + 1)];
      to.ForeColor = from.ForeColor;
      to.BackColor = from.BackColor;
      to.Caption = from.Caption;
      to.ToolTip = from.ToolTip;  // the tool tip travels with its caption
      to.IconForeColor = from.IconForeColor;
      to.IconBackColor = from.IconBackColor;
      to.IconVisible = from.IconVisible;
      from.IconVisible = false;
      to.IconCaption = from.IconCaption;
    }
    k = fit;
  }
  PbpBoxLabel& label = box[Ix(k)];
  const int code = n.PbpLineCode[Ix(line)];
  label.ForeColor = kBlack;
  label.BackColor = kWhite;
  if (p.settings.QXsetup.TeamColorPbp != 0 && (code == 1 || code == 2)) {
    const int team = p.teamSlots.SlotTeam[TeamSlot{code}];
    if (team >= 1 && Ix(team) < p.league.Teams.size()) {
      const TeamRecord& t = p.league.Teams[Ix(team)];
      const bool visitor = team == p.teamSlots.SlotTeam[Side::Visitor];
      label.ForeColor = visitor ? t.RoadForeColor : t.HomeForeColor;
      label.BackColor = visitor ? t.RoadBackColor : t.HomeBackColor;
    }
  }
  const std::string& text = n.PbpLines[Ix(line)];
  label.Visible = true;
  label.Caption = " " + numtext::RTrim(numtext::Left(text, 90));
  label.ToolTip = "  " + numtext::Trim(text) + "  ";
  pbp.ReplayList.push_back(label.Caption);
  if (p.settings.QXsetup.PbpResultIcons == 1) {
    const int icon = n.PbpLineEvent[Ix(line)];
    const ResultIcon r =
        IconFor(icon, p.session.possession.ShotBlocked, !EarlierCode4(n, line), currentLabelBack);
    if (r.Shown) {
      label.IconCaption = r.Caption;
      label.IconBackColor = r.BackColor;
      label.IconForeColor = r.ForeColor;
      label.IconVisible = true;
    }
  }
  return k;
}

}  // namespace ZQshowPBP
