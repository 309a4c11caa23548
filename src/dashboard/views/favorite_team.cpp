#include "dashboard/views/favorite_team.h"

#include <array>
#include <cmath>

#include "base/index.h"
#include "base/numtext.h"
#include "dashboard/click_actions.h"
#include "engine/setup/point_spread.h"
#include "program/program.h"
#include "teams/team_loader.h"

namespace ZQMAINMENU {

namespace {

using base::Ix;

constexpr std::array<double, 15> kTeamPageShares{0.21,  0.08,  0.05,  0.055, 0.055, 0.055, 0.055, 0.055,
                                                 0.055, 0.055, 0.055, 0.055, 0.055, 0.055, 0.055};
constexpr std::array<const char*, 15> kTeamPageHeadings{"",     "Pos ", "Ht ",  "G ",   "Min ",
                                                        "FG% ", "3P% ", "FT% ", "Reb ", "Ast ",
                                                        "St ",  "Bk ",  "To ",  "Pf ",  "Avg "};

std::string DropTeamCode(std::string s) {
  s = numtext::RTrim(s);
  for (const char* code : {" L", " C", " N", " A", " K"})
    if (numtext::Right(s, 2) == code) return s.substr(0, s.size() - 2);
  return s;
}

// One row of fifteen cells from the row's left edge and top; returns the first cell's index.
int TeamPageRow(ViewCells& cells, const ViewArea& a, const std::array<std::string, 15>& captions, double left,
                double top, bool summary) {
  const int first = cells.Index() + 1;
  for (std::size_t c = 0; c < captions.size(); ++c) {
    NewsLabel& l = cells.Take();
    l.Caption = captions[c];
    SetWidth(l, kTeamPageShares[c] * a.NewsWidth);
    if (c > 0 && !(c == 1 && !summary)) l.Alignment = 1;
    if (summary) {
      l.BackColor = 0;
      l.ForeColor = 0xFFFFFF;
    }
    if (c == 0)
      MoveLabel(l, left, top);
    else
      PlaceAfter(l, cells.Previous());
  }
  return first;
}

std::string PerGame(double count, double games) { return numtext::Format(count / games, "##.0") + " "; }
std::string Percent(int made, int attempts) {
  return attempts < 1 ? "--- " : numtext::Format(static_cast<double>(made) / attempts, "#.000") + " ";
}

std::string MonthShort(const Program& p, int month) {
  // MonthNames runs September to August.
  const int position = (month + 3) % 12 + 1;
  return numtext::Left(p.phrases.MonthNames[Ix(position)], 3);
}

std::string CityOf(const Program& p, int team) {
  return team >= 0 && Ix(team) < p.league.Teams.size() ? p.league.Teams[Ix(team)].City.trimmed() : "";
}

}  // namespace

std::string TeamDisplayName(const std::string& city, const std::string& nickname) {
  const std::string name = DropTeamCode(city);
  const std::string nick = DropTeamCode(nickname);
  if (numtext::Val(city) == 0 && name != nick) return name + " " + nick;
  return nick;
}

std::string SpreadText(Program& p, int visitor, int home, bool neutral) {
  TeamSlots& slots = p.teamSlots;
  // The spread is worked out on the two slots' teams, which keep the game's teams and court after.
  slots.SlotTeam[Side::Visitor] = static_cast<std::int16_t>(visitor);
  slots.SlotTeam[Side::Home] = static_cast<std::int16_t>(home);
  setup::WorkOutPointSpread(p, neutral);
  const FlowState& f = p.session.flow;
  const double vp = p.league.Teams[Ix(visitor)].PowerValue, hp = p.league.Teams[Ix(home)].PowerValue;
  if (vp == 0 || hp == 0 || f.SpreadFavorite == 0) return "NL";
  const int favourite = f.SpreadFavorite == 1 ? visitor : home;
  return p.league.Teams[Ix(favourite)].Abbreviation.trimmed() + " by" +
         numtext::Str(static_cast<int>(std::fabs(f.PointSpread)));
}

int DisplaySnapShotFavoriteTeam(Program& p, const ViewArea& a, int listIndex) {
  NewsLabels& news = p.dashboard.News;
  ViewCells cells(news);
  const int entry = listIndex - 6;
  const int team = entry >= 1 && entry < static_cast<int>(p.dashboard.TeamsByName.size())
                       ? p.dashboard.TeamsByName[Ix(entry)]
                       : 0;
  if (team <= 0 || team > kLeagueTeams) {
    ZQMAINMENU::LeaveDashboardTeam(p, team);
    return 0;
  }
  ZQMAINMENU::LeaveDashboardTeamInSlotOne(p, team);
  ZQLOADTEAM::LoadTeam(p, ZQMAINMENU::kDashboardTeamSlot, team);
  const TeamSlots& slots = p.teamSlots;
  const TeamRecord& t = p.league.Teams[Ix(team)];

  NewsLabel& title = news.TeamLabel;
  title.Caption = TeamDisplayName(t.City.str(), t.Nickname.str()) + std::string(12, ' ') +
                  std::to_string(t.Wins) + "-" + std::to_string(t.Losses);
  title.BackColor = t.HomeForeColor;
  title.ForeColor = t.HomeBackColor;
  title.Width = LayoutTwips(a.PictureWidth - 80);
  title.Height = kTeamLabelHeight;
  title.Left = 40;
  title.Top = 40;
  title.Visible = true;

  const int games = t.Wins + t.Losses;
  int statSet = games > 0 ? 2 : 1;
  if (p.league.LeagueRules.HideRealStats == 1) statSet = 2;
  if (games == 0 && statSet == 2) return team;

  news.LayoutX = title.Left;
  news.LayoutY = title.Top + title.Height + 40;
  {
    std::array<std::string, 15> headings;
    for (std::size_t c = 0; c < headings.size(); ++c) headings[c] = kTeamPageHeadings[c];
    TeamPageRow(cells, a, headings, news.LayoutX, news.LayoutY, true);
    cells.At(1).FontBold = true;
    cells.At(2).Alignment = 0;  // "Pos " stands on the left, over the players' positions
  }
  news.LayoutY = LayoutTwips(cells.At(cells.Index() - 1).Top + cells.At(cells.Index() - 1).Height - 6.0);

  // The players with a game, best scorer first (points over games and a tenth, in whole tenths).
  const bool threes = p.league.LeagueRules.ThreePointShot == 1;
  auto order = [&](const PlayerRecord& r) {
    const StatLine s = r.Stats[statSet];
    return static_cast<int>(numtext::Int(s.Points() / (s.Games + 0.1) * 10 + 0.5));
  };
  int best = 0;
  for (int k = 1; k <= 30; ++k) best = std::max(best, order(slots.Player(ZQMAINMENU::kDashboardTeamSlot, k)));
  for (int value = best; value >= 0; --value) {
    for (int k = 1; k <= 30; ++k) {
      const PlayerRecord& r = slots.Player(ZQMAINMENU::kDashboardTeamSlot, k);
      const StatLine s = r.Stats[statSet];
      if (order(r) != value || s.Games < 1 || r.TeamNumber != team) continue;
      const double g = s.Games;
      std::string positions;
      for (int pos : {r.PrimaryPosition, r.SecondaryPosition, r.SpotPosition})
        if (pos >= 1 && pos <= 5) positions += " " + p.settings.PositionAbbrev[Ix(pos)];
      const std::array<std::string, 15> row{
          "   " + r.FirstName.trimmed() + " " + r.LastName.trimmed(),
          positions,
          std::to_string(r.HeightFeet) + "-" + std::to_string(r.HeightInches),
          std::to_string(s.Games) + " ",
          PerGame(s.Minutes, g),
          Percent(s.FieldGoalsMade, s.FieldGoalsAttempted),
          threes ? Percent(s.ThreesMade, s.ThreesAttempted) : "--- ",
          Percent(s.FreeThrowsMade, s.FreeThrowsAttempted),
          PerGame(s.Rebounds, g),
          PerGame(s.Assists, g),
          PerGame(s.Steals, g),
          PerGame(s.BlockedShots, g),
          PerGame(s.Turnovers, g),
          PerGame(s.PersonalFouls, g),
          PerGame(s.Points(), g)};
      const int first = TeamPageRow(cells, a, row, news.LayoutX, news.LayoutY, false);
      for (int i = first; i <= cells.Index(); ++i) cells.Link(i, kLinkPlayer, r.PlayerId);
      news.LayoutY = LayoutTwips(cells.At(cells.Index() - 1).Top + cells.At(cells.Index() - 1).Height - 6.0);
    }
  }

  if (statSet == 2) {
    for (int line : {1, 2}) {
      const TeamStatLine s = t.SeasonTotals[line];
      const double g = games;
      const std::array<std::string, 15> row{line == 1 ? "   Total" : "   Opponent",
                                            "",
                                            "",
                                            std::to_string(games) + " ",
                                            "",
                                            Percent(s.FieldGoalsMade, s.FieldGoalsAttempted),
                                            threes ? Percent(s.ThreesMade, s.ThreesAttempted) : "--- ",
                                            Percent(s.FreeThrowsMade, s.FreeThrowsAttempted),
                                            PerGame(s.Rebounds, g),
                                            PerGame(s.Assists, g),
                                            PerGame(s.Steals, g),
                                            PerGame(s.BlockedShots, g),
                                            PerGame(s.Turnovers, g),
                                            PerGame(s.PersonalFouls, g),
                                            PerGame(s.Points(), g)};
      TeamPageRow(cells, a, row, news.LayoutX, news.LayoutY, true);
      news.LayoutY = LayoutTwips(cells.At(cells.Index() - 1).Top + cells.At(cells.Index() - 1).Height - 6.0);
    }
  }
  for (int i = 1; i <= cells.Index() && i <= NewsLabels::kLabels; ++i)
    if (numtext::Trim(cells.At(i).Caption) == ".0") cells.At(i).Caption = "--- ";

  const double h = cells.At(1).Height;
  news.LayoutY = LayoutTwips(news.LayoutY + h / 2);
  if (!(a.PictureHeight - 3 * h < news.LayoutY)) {
    // Games played, newest first: the months from April back to May (this list's year starts in May),
    // days down, games of one day in the order of the results table.
    NewsLabel& recent = cells.Take();
    recent.Caption = "Recent Games";
    SetWidth(recent, 0.42 * a.NewsWidth);
    recent.Alignment = 2;
    recent.BackColor = 0;
    recent.ForeColor = 0xFFFFFF;
    MoveLabel(recent, news.LayoutX, news.LayoutY);
    const std::int32_t listTop = news.LayoutY;
    news.LayoutY = LayoutTwips(news.LayoutY + h);
    const int results = std::min<int>(p.league.ResultCount, static_cast<int>(p.league.Results.size()) - 1);
    auto gameLine = [&](const ScheduleGameRecord& r, const std::string& second, double secondShare) {
      NewsLabel& date = cells.Take();
      date.Caption = "  " + MonthShort(p, r.Month) + numtext::Str(static_cast<int>(r.Day));
      SetWidth(date, 0.08 * a.NewsWidth);
      MoveLabel(date, news.LayoutX, news.LayoutY);
      NewsLabel& other = cells.Take();
      other.Caption = second;
      SetWidth(other, secondShare * a.NewsWidth + 7);
      PlaceAfter(other, cells.Previous());
    };
    bool room = true;
    for (int position = 12; position >= 1 && room; --position) {
      const int month = (position + 3) % 12 + 1;
      for (int day = 31; day >= 1 && room; --day) {
        for (int j = 1; j <= results && room; ++j) {
          const ScheduleGameRecord& r = p.league.Results[Ix(j)];
          if (r.Month != month || r.Day != day || (r.Teams[1] != team && r.Teams[2] != team)) continue;
          if (a.PictureHeight - 2.5 * h < news.LayoutY) {
            room = false;
            break;
          }
          gameLine(r,
                   CityOf(p, r.Teams[1]) + numtext::Str(static_cast<int>(r.Scores[1])) + " " +
                       CityOf(p, r.Teams[2]) + numtext::Str(static_cast<int>(r.Scores[2])),
                   0.34);
          for (int k : {cells.Index() - 1, cells.Index()}) cells.LinkBox(k, r.BoxFile.trimmed());
          news.LayoutY = LayoutTwips(LineBelow(cells.Previous()) + 2);
        }
      }
    }

    // Games to come, in season order: September to August, days up.
    news.LayoutX = LayoutTwips(a.PictureWidth * 0.445);
    NewsLabel& upcoming = cells.Take();
    upcoming.Caption = "Upcoming Games";
    SetWidth(upcoming, 0.42 * a.NewsWidth);
    upcoming.Alignment = 2;
    upcoming.BackColor = 0;
    upcoming.ForeColor = 0xFFFFFF;
    news.LayoutY = listTop;
    MoveLabel(upcoming, news.LayoutX, news.LayoutY);
    news.LayoutY = LayoutTwips(news.LayoutY + h);
    const int scheduled =
        std::min<int>(p.league.ScheduleCount, static_cast<int>(p.league.Schedule.size()) - 1);
    room = true;
    for (int position = 1; position <= 12 && room; ++position) {
      const int month = (position + 7) % 12 + 1;
      for (int day = 1; day <= 31 && room; ++day) {
        for (int j = 1; j <= scheduled && room; ++j) {
          const ScheduleGameRecord& r = p.league.Schedule[Ix(j)];
          if (r.Status.str() != "U" || r.Month != month || r.Day != day ||
              (r.Teams[1] != team && r.Teams[2] != team))
            continue;
          if (a.PictureHeight - 2.5 * h < news.LayoutY) {
            room = false;
            break;
          }
          const int visitor = r.Teams[1], home = r.Teams[2];
          // Kept (a): a team number of a damaged schedule outside the team table would read past it.
          if (visitor < 0 || home < 0 || Ix(visitor) >= p.league.Teams.size() ||
              Ix(home) >= p.league.Teams.size())
            continue;
          const bool neutral = r.Neutral == 1;
          const std::string spread = SpreadText(p, visitor, home, neutral);
          gameLine(r, CityOf(p, visitor) + (neutral ? " vs " : " @ ") + CityOf(p, home), 0.25);
          NewsLabel& s = cells.Take();
          s.Caption = spread;
          SetWidth(s, 0.09 * a.NewsWidth + 7);
          PlaceAfter(s, cells.Previous());
          news.LayoutY = LayoutTwips(cells.Previous().Top + cells.Previous().Height - 6.0);
        }
      }
    }
  }

  NewsLabel& coach = news.CoachLabel;
  coach.Caption = t.Coach.trimmed();
  coach.BackColor = t.HomeForeColor;
  coach.ForeColor = t.HomeBackColor;
  coach.Width = LayoutTwips(0.42 * a.NewsWidth);
  coach.Height = title.Height;
  coach.Left = title.Left;
  coach.Top = LayoutTwips(a.PictureHeight - coach.Height - 60);
  coach.Visible = numtext::CharCount(coach.Caption) >= 4;
  return team;
}

}  // namespace ZQMAINMENU
