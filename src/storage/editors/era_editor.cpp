#include "storage/editors/era_editor.h"

#include <cstddef>
#include <limits>

#include "base/numtext.h"
#include "storage/records/era_record.h"

namespace ZQERAFORM {
namespace {

float Field(const EraYearRecord& r, EraBox box) {
  switch (box) {
    case EraBox::FGA:
      return r.FGA;
    case EraBox::FGM:
      return r.FGM;
    case EraBox::ThreePA:
      return r.ThreePA;
    case EraBox::ThreePM:
      return r.ThreePM;
    case EraBox::FTA:
      return r.FTA;
    case EraBox::FTM:
      return r.FTM;
    case EraBox::Reb:
      return r.Reb;
    case EraBox::OffReb:
      return r.OffReb;
    case EraBox::Ast:
      return r.Ast;
    case EraBox::TO:
      return r.TO;
    case EraBox::Blk:
      return r.Blk;
    case EraBox::Stl:
      return r.Stl;
    case EraBox::PF:
      return r.PF;
  }
  return 0;
}

void SetField(EraYearRecord& r, EraBox box, float v) {
  switch (box) {
    case EraBox::FGA:
      r.FGA = v;
      break;
    case EraBox::FGM:
      r.FGM = v;
      break;
    case EraBox::ThreePA:
      r.ThreePA = v;
      break;
    case EraBox::ThreePM:
      r.ThreePM = v;
      break;
    case EraBox::FTA:
      r.FTA = v;
      break;
    case EraBox::FTM:
      r.FTM = v;
      break;
    case EraBox::Reb:
      r.Reb = v;
      break;
    case EraBox::OffReb:
      r.OffReb = v;
      break;
    case EraBox::Ast:
      r.Ast = v;
      break;
    case EraBox::TO:
      r.TO = v;
      break;
    case EraBox::Blk:
      r.Blk = v;
      break;
    case EraBox::Stl:
      r.Stl = v;
      break;
    case EraBox::PF:
      r.PF = v;
      break;
  }
}

std::size_t Index(EraBox box) { return static_cast<std::size_t>(box); }

}  // namespace

std::string EraYearListItem(int seasonYear) { return std::to_string(seasonYear) + "   "; }

std::string EraSeasonText(int seasonYear) {
  return std::to_string(seasonYear) + "-" + std::to_string(seasonYear + 1);
}

std::string EraFrameCaption(int side, int seasonYear) {
  return (side == 0 ? "Pro: " : "College: ") + EraSeasonText(seasonYear);
}

std::string EraPercentText(const std::string& made, const std::string& attempts) {
  const double a = numtext::Val(attempts);
  const double pct = a > 0 ? numtext::Val(made) / a : 0;
  return numtext::Format(pct, "#.000");
}

EraSideTexts EraSideDisplay(const EraYearRecord& record) {
  EraSideTexts t;
  if (record.GamesPerTeam >= 1) t.Games = std::to_string(record.GamesPerTeam);
  for (int i = 0; i < kEraValueBoxes; ++i) {
    const auto box = static_cast<EraBox>(i);
    t.Values[Index(box)] = numtext::Format(Field(record, box), box == EraBox::FGA ? "##0.0" : "#0.0");
  }
  const auto& v = t.Values;
  t.Percentages[0] = EraPercentText(v[Index(EraBox::FGM)], v[Index(EraBox::FGA)]);
  t.Percentages[1] = EraPercentText(v[Index(EraBox::ThreePM)], v[Index(EraBox::ThreePA)]);
  t.Percentages[2] = EraPercentText(v[Index(EraBox::FTM)], v[Index(EraBox::FTA)]);
  return t;
}

EraEditResult ApplyEraGamesEdit(EraYearRecord& record, const std::string& text) {
  const double games = numtext::Val(text);
  // The field is 16 bits: a count it cannot hold is refused like a negative one.
  if (!(games >= 0) || games >= 32767.5) return {};
  record.GamesPerTeam = static_cast<std::int16_t>(numtext::CInt(games));
  return {true, false};
}

EraEditResult ApplyEraValueEdit(EraYearRecord& record, EraBox box, const std::string& text) {
  const double value = numtext::Val(text);
  // Kept (a): storing a number a single cannot hold would end the program (an overflow); it is refused.
  if (!(value <= std::numeric_limits<float>::max())) return {};
  if (box == EraBox::Reb) {
    if (!(value > 0)) return {};
    record.Reb = static_cast<float>(value);
    record.OffReb = static_cast<float>(numtext::Int(0.33 * value + 0.5));
    return {true, true};
  }
  if (!(value >= 0)) return {};
  SetField(record, box, static_cast<float>(value));
  return {true, false};
}

}  // namespace ZQERAFORM
