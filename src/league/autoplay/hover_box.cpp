#include "league/autoplay/hover_box.h"

#include <cstdlib>
#include <memory>
#include <optional>

#include "base/cp1252.h"
#include "base/index.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "program/program.h"
#include "storage/league_file_path.h"
#include "storage/records/box_record.h"

namespace ZQAUTOPLAY {

namespace {

using base::Ix;

const TeamRecord& TeamOf(const Program& p, int team) {
  static const TeamRecord kNone{};
  return team >= 0 && team < kTeamNumbers ? p.league.Teams.at(Ix(team)) : kNone;
}

// Characters start..start+count-1 (1-based) of a stored line's bytes, as UTF-8; blanks past its end.
std::string Mid(const std::string& line, int start, int count) {
  std::string out;
  for (int i = start; i < start + count; ++i) {
    out += (i >= 1 && Ix(i) <= line.size()) ? line[Ix(i - 1)] : ' ';
  }
  return base::Cp1252ToUtf8(out);
}

// A section's header: the line and the columns of its captions Min, Reb, Ast and Pts.
struct Header {
  int line = 0;
  int min = 0, reb = 0, ast = 0, pts = 0;
};

std::optional<Header> FindHeader(const std::vector<std::string>& lines, int from) {
  for (int l = from; l <= kBoxTextLines; ++l) {
    const std::string& text = lines[Ix(l)];
    if (Mid(text, 17, 10) != "Min     FG") continue;
    Header h;
    h.line = l;
    for (int k = 1; k <= kBoxTextWidth; ++k) {
      const std::string three = numtext::UCase(Mid(text, k, 3));
      if (three == "MIN") h.min = k;
      if (three == "REB") h.reb = k;
      if (three == "AST") h.ast = k;
      if (three == "PTS") h.pts = k;
    }
    // Minutes and rebounds start one before their captions.
    if (h.min < 2 || h.reb < 2 || h.ast < 1 || h.pts < 1) return std::nullopt;
    return h;
  }
  return std::nullopt;
}

void AddSection(const Program& p, const std::vector<std::string>& lines, const Header& h,
                const TeamRecord& team, std::vector<HoverBoxLine>& out) {
  HoverBoxLine header;
  header.Header = true;
  header.BackColor = team.HomeForeColor;
  header.ForeColor = team.HomeBackColor;
  header.Text = "   " + numtext::Left(team.City.str(), 15) + "  Min  Reb Ast Pts";
  out.push_back(header);
  for (int l = h.line + 1; l <= h.line + 12 && l <= kBoxTextLines; ++l) {
    const std::string& text = lines[Ix(l)];
    if (Mid(text, 1, 5) == "     " || numtext::Left(numtext::Trim(Mid(text, 1, kBoxTextWidth)), 5) == "TOTAL")
      break;
    std::string caption;
    if (l <= h.line + 5) {
      caption = numtext::RightField(p.settings.PositionAbbrev[Ix(l - h.line)], 2) + Mid(text, 1, 15) + " ";
    } else {
      caption = " " + Mid(text, 1, 15) + "  ";
    }
    caption += Mid(text, h.min - 1, 5) + "  ";
    const int rebounds = static_cast<int>(numtext::Val(numtext::Right(Mid(text, h.reb - 1, 5), 2)));
    caption += numtext::RightField(std::to_string(std::abs(rebounds)), 3) + " ";
    caption += Mid(text, h.ast, 3) + " " + Mid(text, h.pts, 3);
    HoverBoxLine line;
    line.Text = caption;
    out.push_back(line);
  }
}

}  // namespace

std::string HoverLogo(const Program& p, int team) {
  const TeamRecord& t = TeamOf(p, team);
  const std::string name = t.LogoFile.trimmed();
  const std::string four = numtext::UCase(numtext::Right(name, 4));
  const bool picture = four == ".JPG" || four == ".BMP" || four == ".GIF" || four == ".WMF" ||
                       numtext::UCase(numtext::Right(name, 5)) == ".JPEG";
  if (!picture || t.City.isBlank() || name.size() < 7 || !base::IsBareFileName(name)) return "";
  const std::string path = base::ExistingPath(p.folders.LogoFolder + name);
  if (path.empty() || base::FileLength(path) < 50) return "";
  return path;
}

std::vector<HoverBoxLine> CompactBoxLines(const Program& p, const BoxScoreFront& box, int visitor, int home) {
  std::vector<std::string> lines(Ix(kBoxTextLines + 1));
  for (int l = 1; l <= kBoxTextLines; ++l) lines[Ix(l)] = base::Utf8ToCp1252(box.TextLines[l].str());
  std::vector<HoverBoxLine> out;
  const std::optional<Header> first = FindHeader(lines, 1);
  if (!first) return out;
  AddSection(p, lines, *first, TeamOf(p, visitor), out);
  // The home section follows the visitor's: it is looked for from line 10 once the visitor showed
  // players, and never at or before the visitor's header.
  const int from = std::max(out.size() > 1 ? 10 : 1, first->line + 1);
  if (const std::optional<Header> second = FindHeader(lines, from))
    AddSection(p, lines, *second, TeamOf(p, home), out);
  return out;
}

HoverBoxView MouseBoxDisplay(Program& p, int game) {
  HoverBoxView view;
  p.dayDisplay.HoverGame = game;
  if (p.league.LeagueRules.ScoreTicker == 1) {
    view.Hidden = true;
    return view;
  }
  const ScheduleGameRecord& record = p.league.Schedule.at(Ix(game));
  const int teams[] = {0, record.Teams[1], record.Teams[2]};
  for (Side side : kSides) {
    const int number = teams[SideNumber(side)];
    const TeamRecord& team = TeamOf(p, number);
    HoverTeamLine& line = side == Side::Visitor ? view.Visitor : view.Home;
    line.NameText =
        team.City.trimmed() + " " + numtext::Str(static_cast<int>(record.Scores[SideNumber(side)]));
    line.RecordText = record.Records[SideNumber(side)].trimmed();
    line.BackColor = team.HomeForeColor;
    line.ForeColor = team.HomeBackColor;
    line.LogoPath = HoverLogo(p, number);
  }
  // A box file name from the schedule names one file of the league folder, or no box.
  const std::string boxName = record.BoxFile.trimmed();
  if (!base::IsBareFileName(boxName)) return view;
  // The text box score lies in the front of the record.
  auto box = std::make_unique<BoxScoreFront>();
  base::RecordFile(base::ResolveCase(ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, boxName)),
                   kBoxRecordLength)
      .readRecord(1, *box);
  view.Lines = CompactBoxLines(p, *box, teams[1], teams[2]);
  view.Shown = !view.Lines.empty();
  return view;
}

}  // namespace ZQAUTOPLAY
