// The small card: the name over a rule, the emblem with the photo over it, the age and six ratings beside
// them, sixteen statistics in two columns, the positions, a second rule and the club's season and name.
#include <cstdlib>
#include <string>

#include "base/numtext.h"
#include "cards/print/card_layouts.h"
#include "cards/print/card_values.h"
#include "program/program.h"

namespace ZQPrintPlayerCards {

namespace {

struct SmallSheet {
  double CardWidth = 0, CardHeight = 0, LeftMargin = 0, TopMargin = 0;
};

// "2020-21 Name": the season year, "-", the next year's last two digits, a blank and the team name.
std::string SmallSeasonText(const TeamRecord& team) {
  const int year = team.SeasonYear;
  const int next = std::abs(year + 1) % 100;
  return std::to_string(year) + "-" + numtext::Format(next, "00") + " " + team.City.trimmed();
}

std::string SmallPositionsText(const Program& p, const PlayerRecord& r) {
  std::string text = PositionText(p, r.PrimaryPosition);
  if (r.SecondaryPosition != 0) text += " " + PositionText(p, r.SecondaryPosition);
  if (r.SpotPosition != 0) text += " " + PositionText(p, r.SpotPosition);
  return numtext::Trim(text);
}

// A centred line of the card's foot: centred on a point 130 twips left of the card's middle.
void SmallCentred(CardPage& page, double left, double width, double y, const std::string& text) {
  page.CurrentX = left - 130 + width / 2 - page.TextWidth(text) / 2;
  page.CurrentY = y;
  page.PrintLine(text);
}

void SmallCard(CardPage& page, const Program& p, const SmallSheet& s, const PlayerRecord& r,
               const TeamRecord& team, int line, double X, double Y) {
  page.Font = CardFont{"Arial", 12, true, true, false};
  page.CurrentX = X;
  page.CurrentY = Y;
  page.PrintLine(CardName(r));

  page.Font = CardFont{"Arial", 8, true, true, false};
  page.CurrentX = X;
  page.CurrentY = Y + 85;
  page.PrintLine(page.Rule(s.CardWidth));

  page.PaintPicture(CardPicture::Emblem, "", X, Y + 325, kHolderWidth, kHolderHeight);
  // The holder (1230 twips high) stays below the 1890 twips above which a photo would be made smaller.
  const std::string photo = UsablePhoto(p, r);
  if (!photo.empty()) page.PaintPicture(CardPicture::Photo, photo, X, Y + 325, kHolderWidth, kHolderHeight);

  page.Font = CardFont{"COURIER NEW", 10, false, true, false};
  const double ratingsLeft = X + 0.47 * s.CardWidth;
  page.CurrentY = Y + page.LineHeight() + 75;
  if (r.Age != 0) page.LabelledLine(ratingsLeft, "Age ", std::to_string(r.Age));
  page.LabelledLine(ratingsLeft, "Off: ", RatingText(r.OffenseRating / 10, true));
  page.LabelledLine(ratingsLeft, "Pass: ", RatingText(r.PassingRating, true));
  page.LabelledLine(ratingsLeft, "Def-Man: ", RatingText(r.ManDefense, false));
  page.LabelledLine(ratingsLeft, "Def-To: ", RatingText(r.ForceTurnoverRating, false));
  page.LabelledLine(ratingsLeft, "Reb-Def: ", RatingText(r.DefReboundRating, true));
  page.LabelledLine(ratingsLeft, "Reb-Off: ", RatingText(r.OffReboundRating, true));

  const StatLine& st = CardStats(r, line);
  const double statsTop = Y + 0.48 * s.CardHeight;
  page.CurrentY = statsTop;
  page.LabelledLine(X, "  G ", CountText(st.Games));
  page.LabelledLine(X, "Min ", CountText(st.Minutes));
  page.LabelledLine(X, " FG ", CountText(st.FieldGoalsMade));
  page.LabelledLine(X, "FG% ", RatioText(st.FieldGoalsMade, st.FieldGoalsAttempted));
  page.LabelledLine(X, " F3 ", CountText(st.ThreesMade));
  page.LabelledLine(X, "F3% ", RatioText(st.ThreesMade, st.ThreesAttempted));
  page.LabelledLine(X, " FT ", CountText(st.FreeThrowsMade));
  page.LabelledLine(X, "FT% ", RatioText(st.FreeThrowsMade, st.FreeThrowsAttempted));
  page.CurrentY = statsTop;
  page.LabelledLine(ratingsLeft, "Reb ", CountText(st.Rebounds));
  page.LabelledLine(ratingsLeft, "Ast ", CountText(st.Assists));
  page.LabelledLine(ratingsLeft, " St ", CountText(st.Steals));
  page.LabelledLine(ratingsLeft, " Bk ", CountText(st.BlockedShots));
  page.LabelledLine(ratingsLeft, " To ", CountText(st.Turnovers));
  page.LabelledLine(ratingsLeft, " Pf ", CountText(st.PersonalFouls));
  page.LabelledLine(ratingsLeft, "Pts ", CountText(st.Points()));
  page.LabelledLine(ratingsLeft, "Ave ", AverageText(st.Points(), st.Games));

  page.Font = CardFont{"ARIAL", 12, true, true, false};
  SmallCentred(page, X, s.CardWidth, Y + s.CardHeight - 800, SmallPositionsText(p, r));
  page.Font = CardFont{"ARIAL", 8, false, false, false};
  page.CurrentX = X;
  page.CurrentY = Y + s.CardHeight - 650;
  page.PrintLine(page.Rule(s.CardWidth));
  page.Font = CardFont{"ARIAL", 12, true, true, false};
  SmallCentred(page, X, s.CardWidth, Y + s.CardHeight - 475, SmallSeasonText(team));
}

}  // namespace

std::vector<DrawStep> PrintCardsBusinessCards(const Program& p, TeamSlot slot, int team,
                                              const std::vector<bool>& selected, int statsIndex,
                                              const CardMetrics& metrics) {
  const std::vector<int> places = SelectedPlaces(p, selected);
  CardPage page(metrics);
  if (places.empty()) return {};
  const int line = statsIndex + 1;
  page.SetOrientation(PageOrientation::Landscape);
  const PaperSize paper = page.Paper();
  const double W = numtext::CLng(paper.width);
  const double H = numtext::CLng(paper.height);
  SmallSheet s;
  s.CardWidth = (2.0 / 11) * W;
  s.CardHeight = (3.5 / 8.5) * H;
  s.LeftMargin = (0.5 / 11) * W;
  s.TopMargin = (0.75 / 8.5) * H - 50;

  const int count = static_cast<int>(places.size());
  for (int k = 1; k <= count; ++k) {
    const int column = k - 5 * static_cast<int>(k / 5.01);
    const bool secondRow = ((k - 1) / 5) % 2 == 1;  // cards 6..10, 16..20, ...
    const double left = s.LeftMargin + (column - 1) * s.CardWidth + 1;
    const double top = s.TopMargin + (secondRow ? s.CardHeight : 0) + 1;
    SmallCard(page, p, s, CardPlayer(p, slot, places[static_cast<std::size_t>(k - 1)]), CardTeam(p, team),
              line, left, top);
    if (k == count || k % 10 == 0) {
      page.EndDoc();
      page.SetOrientation(PageOrientation::Landscape);
    }
  }
  return page.TakeSteps();
}

}  // namespace ZQPrintPlayerCards
