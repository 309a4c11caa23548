// The card's header: corrections of the record, the header labels, the pictures, the name line's
// colours and the team, original-team, position and nickname lines.
#include <algorithm>
#include <optional>
#include <string>

#include "base/index.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "cards/playercard/player_card.h"
#include "league/roster/roster_pictures.h"
#include "program/league_limits.h"
#include "program/program.h"

namespace ZQPLAYERCARD {

namespace {

using base::Ix;
using numtext::Trim;
using numtext::UCase;

constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr std::int32_t kRed = 0xFF;
constexpr std::int32_t kOrange = 0x80FF;

bool LeagueTeam(int team) { return team >= 1 && team <= kLeagueTeams; }

int PlayingTimeOf(const Program& p, TeamSlot slot, int place) {
  const std::optional<Side> side = slot.GameSide();  // slots 1 and 2 only: the draft room's slot 3 has none
  return side ? p.session.game.PlayingTime[*side][place] : 0;
}

// A stored name of a picture file in `folder`, as a full path, when it is one file name there.
std::string PictureIn(const std::string& folder, const std::string& stored) {
  const std::string name = Trim(stored);
  if (name.empty() || folder.empty() || !base::IsBareFileName(name)) return "";
  const std::string path = base::ExistingPath(base::JoinPath(folder, name));
  return path;
}

// The existing photo that a stored photo name names in the photo folder, or in a subfolder of it
// ("Rookies\smith.jpg"); "" when there is none or the name would leave the folder.
std::string PhotoIn(const std::string& folder, const std::string& stored) {
  const std::string name = Trim(stored);
  if (name.empty() || folder.empty()) return "";
  const std::string path = base::PathInFolder(folder, name);
  return path.empty() ? "" : base::ExistingPath(path);
}

std::string Last(const std::string& s, std::size_t n) { return s.size() > n ? s.substr(s.size() - n) : s; }

}  // namespace

std::string CareerYearText(const PlayerRecord& r) {
  int year = 0;
  if (r.DebutYear > 1930 && r.DebutYear <= 2050 && r.DebutYear <= r.BaseYear)
    year = r.BaseYear - r.DebutYear + 1;
  if (year == 0 && r.Age >= 17 && r.Age <= 24) year = 1;
  std::string text;
  if (year <= 1 && r.Age <= 24 && r.Sex.str() != "W") text = "Rookie";
  if (text != "Rookie" && year != 0) text = "Year: " + std::to_string(year);
  if (r.PlayerType.str() == "C") text = r.CollegeYear.trimmed();
  return text;
}

std::string SalaryText(const Program& p, const PlayerRecord& r) {
  const std::int64_t salary = p.league.LeagueRules.SalaryValue == 1 ? r.RealSalary : r.Salary;
  return "Salary: " + numtext::Format(static_cast<double>(salary) * 1000.0, "###,###,000");
}

std::string HealthText(const Program& p, const PlayerRecord& r, TeamSlot slot, int place, bool& red) {
  red = false;
  if (r.InjuryReturnMonth == 0 && r.SuspensionGames < 1) return "Healthy";
  std::string text;
  const int month = r.InjuryReturnMonth;
  text = "Injured until " + (month <= 12 ? p.phrases.MonthNames[Ix(month)] : std::string()) + " " +
         std::to_string(r.InjuryReturnDay);
  if (r.InjuryQuestionable == 1) text += "?";
  if (r.InjuryType >= 1 && r.InjuryType < p.settings.InjuryNames.size()) {
    const std::string& injury = p.settings.InjuryNames[r.InjuryType];
    if (numtext::CharCount(injury) >= 3) text += " (" + injury + ")";
  }
  if (r.SuspensionGames >= 1) {
    const int games = r.SuspensionGames;
    text = "Suspended " + std::to_string(games) + (games == 1 ? " Game" : " Games");
    const std::optional<Side> side = slot.GameSide();
    if (side && p.session.possession.EjectedInGame[*side][place] == 1) text = "Suspended";
  }
  red = true;
  return " " + Trim(text) + " ";
}

int UsagePenaltyLevel(const Program& p, TeamSlot slot, int place) {
  const RulesRecord& rules = p.league.LeagueRules;
  const GameFlags& flags = p.session.flags;
  if (rules.UsagePenalties != 1) return 0;
  if (flags.GameType == GameType::Exhibition && flags.GameInProgress) return 0;
  const PlayerRecord& r = p.teamSlots.Player(slot, place);
  const StatLine real = r.Stats[kRealSet];
  const StatLine replay = r.Stats[kReplaySet];
  int level = 0;
  if (!(rules.UsageGamesExemption != 0 && real.Games >= rules.UsageGamesExemption) && real.Games > 0) {
    const double ratio = static_cast<double>(replay.Games) / real.Games;
    for (int x = 1; x <= 3; ++x)
      if ((100.0 + rules.UsageGamesLevels[x]) / 100.0 < ratio) level = x;
  }
  if (!(rules.UsageMinutesExemption != 0 && real.Minutes >= 100 * rules.UsageMinutesExemption) &&
      real.Minutes > 0) {
    const double ratio = (replay.Minutes + PlayingTimeOf(p, slot, place) / 600.0) / real.Minutes;
    for (int x = 1; x <= 3; ++x)
      if (level < x && (100.0 + rules.UsageMinutesLevels[x]) / 100.0 < ratio) level = x;
  }
  if (rules.MinutesPerGameExemption >= 1) {
    const double perGame = replay.Games > 0 ? static_cast<double>(replay.Minutes) / replay.Games : 0.0;
    if (perGame < rules.MinutesPerGameExemption) level = 0;
  }
  return level;
}

void ActivateFreeAgentMode(const Program& p, Card& card) {
  if (p.dashboard.PlayerGrid.Rows() < 16000) card.FreeAgentMode = card.DraftRoomVisible;
}

SeasonModeView SeasonMode(const Program& p) {
  if (p.league.LeagueRules.PlayoffModule == 1) return {"Playoffs", kRed};
  return {"Regular Season", kOrange};
}

HeaderView DisplayHeader(Program& p, Card& card, TeamSlot slot, RosterPlace place, int team,
                         int windowWidth) {
  (void)windowWidth;
  HeaderView h;
  PlayerRecord& r = p.teamSlots.Player(slot, place);
  const bool teamRecord = team >= 0 && team < static_cast<int>(p.league.Teams.size());
  const std::string first = r.FirstName.trimmed();
  const std::string last = r.LastName.trimmed();

  // 2, 3. The second salary starts at 0; a picture's name is no nickname.
  if (r.VersionMarker13 != 99) {
    r.VersionMarker13 = 99;
    r.RealSalary = 0;
  }
  const std::string nick = UCase(Last(r.Nickname.trimmed(), 4));
  if (nick == ".WMF" || nick == ".JPG" || nick == ".JPE" || nick == ".GIF" || nick == ".BMP")
    r.Nickname.set("");

  // 4 to 11.
  if (teamRecord && team < 721 && p.league.Teams[Ix(team)].TeamType.str() == "C")
    h.CollegeLabel = r.CollegeYear.str();
  h.CareerYearLabel = CareerYearText(r);
  h.MiscInfoLabel = r.College.trimmed();
  h.MiscInfoLabel2 = r.Notes.trimmed();
  const std::string type = r.PlayerType.str();
  const std::string word = type == "A" ? "ABA" : type == "C" ? "College" : type == "D" ? "Draft" : "Pro";
  h.PlayerTypeLabel = word + "/" + r.Sex.str();
  h.ReportButton = "View/Print " + first + " " + last + " Report";
  h.InternetButton = first + " " + last + " on the Web";
  if (r.Age > 0) h.AgeLabel = std::to_string(r.Age) + " years old";
  std::string hw =
      r.HeightFeet != 0 ? std::to_string(r.HeightFeet) + "-" + std::to_string(r.HeightInches) : "";
  if (r.Weight > 0) hw += "  " + std::to_string(r.Weight) + " lbs";
  h.HeightWeightLabel = Trim(hw);

  // 12 to 15.
  const int level = UsagePenaltyLevel(p, slot, place.Number());
  p.card.CardUsageLevel = static_cast<std::int16_t>(level);
  if (level > 0) {
    h.UsageWarningLabel = " " + last + " Is Subject To Usage Penalties! ";
    h.UsageWarningVisible = true;
  }
  h.SalaryLabel = SalaryText(p, r);
  h.InjuryLabel = HealthText(p, r, slot, place.Number(), h.InjuryRed);
  h.YearLabel = std::to_string(r.BaseYear) + "-" + std::to_string(r.BaseYear + 1);

  // 16. The photo, then the uniform of the side (road for the visitors during a game), then the
  // generic picture of his primary position.
  if (std::string photo = PhotoIn(p.folders.PhotoFolder, r.PhotoFile.str()); !photo.empty())
    h.PictureFiles.push_back(photo);
  if (team >= 0 && team < static_cast<int>(p.teamSlots.GamePlans.size())) {
    const int uniform = p.session.flags.GameInProgress && slot == Side::Visitor ? 1 : 2;
    const std::string name = p.teamSlots.GamePlans[Ix(team)].UniformPictures[uniform].str();
    if (std::string file = PictureIn(p.folders.UniformsFolder, name); !file.empty())
      h.PictureFiles.push_back(file);
  }
  h.GenericPosition = r.PrimaryPosition >= 1 && r.PrimaryPosition <= 5 ? r.PrimaryPosition : 0;

  // 17. The logo: a picture name of 6 characters or more, a file of at least 50 bytes.
  if (LeagueTeam(team)) h.LogoFile = ZQROSTER::FindTeamPictures(p, team).Logo;

  // 18, 19. The caption and the name line.
  h.Caption = r.FirstName.rtrimmed() + " " + r.LastName.rtrimmed();
  h.PLAYERLabel = " " + Trim(h.Caption) + " ";
  const std::string uniformNumber = r.UniformNumber.trimmed();
  if (!uniformNumber.empty() &&
      (numtext::Val(uniformNumber) > 0 || uniformNumber == "0" || uniformNumber == "00"))
    h.PLAYERLabel = " " + uniformNumber + h.PLAYERLabel;

  // 21. The colours.
  if (!LeagueTeam(team)) card.FreeAgentMode = true;
  if (card.FreeAgentMode) {
    h.NameFore = kWhite;
    h.NameBack = 0;
    h.ThirdColor = 0;
  } else {
    const TeamRecord& t = p.league.Teams[Ix(team)];
    h.NameFore = t.RoadForeColor & 0xFFFFFF;
    h.NameBack = t.RoadBackColor & 0xFFFFFF;
    h.ThirdColor = t.ThirdColor & 0xFFFFFF;
  }

  // The team line.
  if (card.FreeAgentMode) {
    h.CITYLabel = "Free Agent";
    h.CityFore = kWhite;
    h.CityBack = 0;
  } else {
    h.CITYLabel = p.league.Teams[Ix(team)].City.trimmed();
    h.CityFore = h.NameFore;
    h.CityBack = h.NameBack;
  }

  // The first-team line (the team the player first played for): shown when it differs from the
  // abbreviation of the slot's team.
  std::string original;
  const int slotTeam = p.teamSlots.SlotTeam[slot];
  if (place.Number() >= 1 && place.Number() <= 30 && LeagueTeam(slotTeam)) {
    const std::string o = r.OriginalTeam.trimmed();
    const std::string a = p.league.Teams[Ix(slotTeam)].Abbreviation.trimmed();
    if (UCase(o) != UCase(a)) original = "(" + o + ")";
  }
  if (card.FreeAgentMode) {
    const std::string o = p.teamSlots.Player(Side::Visitor, 1).OriginalTeam.trimmed();
    if (!o.empty()) original = "(" + o + ")";
  }
  if (Trim(original) == "()") original.clear();
  h.OriginalTeamLabel = original;

  // The position line.
  const std::array<int, 3> positions = {r.PrimaryPosition, r.SecondaryPosition, r.SpotPosition};
  auto abbrev = [&](int pos) { return pos >= 1 && pos <= 5 ? p.settings.PositionAbbrev[Ix(pos)] : ""; };
  std::string line = abbrev(positions[0]);
  for (int i = 1; i <= 2; ++i)
    if (positions[Ix(i)] != 0) line += "-" + abbrev(positions[Ix(i)]);
  if (p.league.LeagueRules.TraditionalPositions == 1) {
    bool guard = false, forward = false, center = false;
    for (int pos : positions) {
      guard = guard || pos == 1 || pos == 2;
      forward = forward || pos == 3 || pos == 4;
      center = center || pos == 5;
    }
    line = Trim(std::string(guard ? "G" : "") + (forward ? " F" : "") + (center ? " C" : ""));
  }
  h.PositionLabel = line;
  h.NicknameLabel = r.Nickname.trimmed();
  return h;
}

}  // namespace ZQPLAYERCARD
