// The large card: the name and position over a rule, the emblem with the photo over it, the age and
// twelve ratings, twenty-one statistics in two columns and the team caption between two rules.
#include <string>

#include "cards/print/card_layouts.h"
#include "cards/print/card_values.h"
#include "program/program.h"

namespace ZQPrintPlayerCards {

namespace {

void LargeCardHead(CardPage& page, const Program& p, const PlayerRecord& r, double left, double top,
                   double halfWidth) {
  page.Font = CardFont{"Arial", 18, true, true, false};
  page.CurrentX = left;
  page.CurrentY = top;
  page.Print(CardName(r));
  const std::string position = PositionText(p, r.PrimaryPosition);
  page.CurrentX = left + halfWidth - page.TextWidth(position) - 400;
  page.CurrentY = top;
  page.Print(position);

  page.Font = CardFont{"ARIAL", 8, false, false, false};
  page.CurrentX = left;
  page.CurrentY = top + 290;
  page.PrintLine(page.Rule(halfWidth));

  page.Font = CardFont{"ARIAL", 18, true, true, false};
  const double h = page.LineHeight();
  page.PaintPicture(CardPicture::Emblem, "", left, top + h + 255, 1.5 * kHolderWidth, 1.5 * kHolderHeight);
  // The holder (1230 twips high) stays below the 1890 twips above which a photo would be made smaller;
  // the photo stands 180 twips higher than the emblem, which shows at its foot.
  const std::string photo = UsablePhoto(p, r);
  if (!photo.empty())
    page.PaintPicture(CardPicture::Photo, photo, left, top + h + 75, 1.5 * kHolderWidth, 1.5 * kHolderHeight);
}

void LargeCardBody(CardPage& page, const PlayerRecord& r, const TeamRecord& team, int line, double left,
                   double top, double halfWidth, double halfHeight) {
  // Bold and italic stay on from the head.
  page.Font.name = "COURIER NEW";
  page.Font.size = 10;
  const double ratingsTop = top + 0.1 * halfHeight - 250;
  page.CurrentY = ratingsTop;
  if (r.Age >= 1) page.LabelledLine(left + halfWidth - 1700, "Age ", std::to_string(r.Age));

  const double edge = left + halfWidth - 4000;
  page.CurrentY = ratingsTop;
  page.LabelledLine(edge, "Offense: ", RatingText(r.OffenseRating / 10, true));
  page.LabelledLine(edge, "Off-Inside: ", RatingText(r.InsideRating, false));
  page.LabelledLine(edge, "Off-Outside: ", RatingText(r.OutsideRating, false));
  page.LabelledLine(edge, "Off-Drive: ", RatingText(r.DriveRating, false));
  page.LabelledLine(edge, "Fastbreak: ", RatingText(r.FastbreakRating, false));
  page.LabelledLine(edge, "Passing: ", RatingText(r.PassingRating, true));
  page.LabelledLine(edge, "Defense-Out: ", RatingText(r.ManDefense, false));
  page.LabelledLine(edge, "Defense-To: ", RatingText(r.ForceTurnoverRating, false));
  page.LabelledLine(edge, "Reb-Defense: ", RatingText(r.DefReboundRating, true));
  page.LabelledLine(edge, "Reb-Offense: ", RatingText(r.OffReboundRating, true));
  page.LabelledLine(edge, "Durability: ", RatingText(r.DurabilityRating, false));
  page.LabelledLine(edge, "Sportsmanship: ", RatingText(r.SportsmanshipRating, false));

  page.Font = CardFont{"COURIER NEW", 10, page.Font.bold, true, false};
  const StatLine& st = CardStats(r, line);
  const double statsTop = top + 0.44 * halfHeight;
  const double first = left + 0.1 * halfWidth;
  page.CurrentY = statsTop;
  page.LabelledLine(first, "  G ", CountText(st.Games));
  page.LabelledLine(first, "Min ", CountText(st.Minutes));
  page.LabelledLine(first, "FGM ", CountText(st.FieldGoalsMade));
  page.LabelledLine(first, "FGA ", CountText(st.FieldGoalsAttempted));
  page.LabelledLine(first, "FG% ", RatioText(st.FieldGoalsMade, st.FieldGoalsAttempted));
  page.LabelledLine(first, "F3M ", CountText(st.ThreesMade));
  page.LabelledLine(first, "F3A ", CountText(st.ThreesAttempted));
  page.LabelledLine(first, "F3% ", RatioText(st.ThreesMade, st.ThreesAttempted));
  page.LabelledLine(first, "FTM ", CountText(st.FreeThrowsMade));
  page.LabelledLine(first, "FTA ", CountText(st.FreeThrowsAttempted));
  page.LabelledLine(first, "FT% ", RatioText(st.FreeThrowsMade, st.FreeThrowsAttempted));
  const double second = left + 0.47 * halfWidth;
  page.CurrentY = statsTop;
  page.LabelledLine(second, "Reb ", CountText(st.Rebounds));
  page.LabelledLine(second, "OReb", CountText(st.OffensiveRebounds));
  page.LabelledLine(second, "Ast ", CountText(st.Assists));
  page.LabelledLine(second, " St ", CountText(st.Steals));
  page.LabelledLine(second, " Bk ", CountText(st.BlockedShots));
  page.LabelledLine(second, " To ", CountText(st.Turnovers));
  page.LabelledLine(second, " Pf ", CountText(st.PersonalFouls));
  page.LabelledLine(second, " Dq ", CountText(st.Disqualifications));
  page.LabelledLine(second, "Pts ", CountText(st.Points()));
  page.LabelledLine(second, "Ave ", AverageText(st.Points(), st.Games));

  const auto rule = [&](double y) {
    page.Font = CardFont{"ARIAL", 8, false, false, false};
    page.CurrentX = left;
    page.CurrentY = y;
    page.PrintLine(page.Rule(halfWidth));
  };
  rule(top + halfHeight - 2000);
  const std::string caption = std::to_string(team.SeasonYear) + " " + team.City.trimmed();
  page.Font = CardFont{"ARIAL", 18, true, true, false};
  page.CurrentX = left + halfWidth / 2 - page.TextWidth(caption) / 2;
  page.CurrentY = top + halfHeight - 1725;
  page.PrintLine(caption);
  rule(top + halfHeight - 1400);
}

}  // namespace

std::vector<DrawStep> PrintCardsPostcard(const Program& p, TeamSlot slot, int team,
                                         const std::vector<bool>& selected, int statsIndex,
                                         const CardMetrics& metrics) {
  const std::vector<int> places = SelectedPlaces(p, selected);
  CardPage page(metrics);
  if (places.empty()) return {};
  page.SetOrientation(PageOrientation::Portrait);
  const int line = statsIndex + 1;
  const PaperSize paper = page.Paper();
  const double halfWidth = paper.width / 2;
  const double halfHeight = paper.height / 2;

  const int count = static_cast<int>(places.size());
  for (int k = 1; k <= count; ++k) {
    const bool right = k % 2 == 0;
    const bool bottom = k % 4 == 3 || k % 4 == 0;
    const double left = 1 + (right ? halfWidth : 0);
    const double top = 1 + (bottom ? halfHeight : 0);
    const PlayerRecord& r = CardPlayer(p, slot, places[static_cast<std::size_t>(k - 1)]);
    LargeCardHead(page, p, r, left, top, halfWidth);
    LargeCardBody(page, r, CardTeam(p, team), line, left, top, halfWidth, halfHeight);
    if (k == count || k % 4 == 0) page.EndDoc();
  }
  return page.TakeSteps();
}

}  // namespace ZQPrintPlayerCards
