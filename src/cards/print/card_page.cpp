#include "cards/print/card_page.h"

#include "base/numtext.h"

namespace ZQPrintPlayerCards {

void CardPage::SetOrientation(PageOrientation orientation) {
  orientation_ = orientation;
  DrawStep step;
  step.kind = DrawStep::Kind::Orientation;
  step.orientation = orientation;
  steps_.push_back(step);
}

void CardPage::Print(const std::string& text) {
  DrawStep step;
  step.kind = DrawStep::Kind::Text;
  step.x = CurrentX;
  step.y = CurrentY;
  step.font = Font;
  step.text = text;
  steps_.push_back(step);
  CurrentX += TextWidth(text);
}

void CardPage::PrintLine(const std::string& text) {
  Print(text);
  CurrentX = 0;
  CurrentY += LineHeight();
}

void CardPage::PaintPicture(CardPicture picture, const std::string& path, double x, double y, double width,
                            double height) {
  DrawStep step;
  step.kind = DrawStep::Kind::Picture;
  step.picture = picture;
  step.path = path;
  step.x = x;
  step.y = y;
  step.width = width;
  step.height = height;
  steps_.push_back(step);
}

void CardPage::EndDoc() {
  DrawStep step;
  step.kind = DrawStep::Kind::EndDocument;
  steps_.push_back(step);
}

void CardPage::LabelledLine(double x, const std::string& label, const std::string& value) {
  CurrentX = x;
  Font.bold = true;
  Print(label);
  Font.bold = false;
  PrintLine(value);
}

std::string CardPage::Rule(double width) const {
  const double underscore = TextWidth("_");
  if (!(underscore > 0)) return "";
  const int n = numtext::CInt(numtext::CLng(width) / underscore - 3);
  return std::string(static_cast<std::size_t>(n > 0 ? n : 0), '_');
}

}  // namespace ZQPrintPlayerCards
