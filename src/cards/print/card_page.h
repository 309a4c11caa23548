// The printed player cards as draw steps: what goes on the printer, in twips from the top-left corner of
// the printable area, with font sizes in points. The card layouts write on a CardPage, which keeps the
// printer's current position and font the way the layouts rely on it and measures through CardMetrics;
// the window's painter draws the steps on the printer chosen, one print job per document.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace ZQPrintPlayerCards {

enum class PageOrientation { Portrait, Landscape };

struct CardFont {
  std::string name = "Arial";
  double size = 8;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const CardFont&) const = default;
};

// The paper's width and height in twips for one orientation.
struct PaperSize {
  double width = 0;
  double height = 0;
};

// What the layouts ask of the printer before drawing: the paper and the measures of a text.
class CardMetrics {
 public:
  virtual ~CardMetrics() = default;
  virtual PaperSize Paper(PageOrientation orientation) const = 0;
  virtual double TextWidth(const CardFont& font, const std::string& text) const = 0;
  // The height of one line of text in `font`: the step of ending a line.
  virtual double LineHeight(const CardFont& font) const = 0;
};

enum class CardPicture { Emblem, Photo };

struct DrawStep {
  enum class Kind {
    Orientation,  // the orientation of the next document
    Text,         // `text` in `font` with its top-left corner at (x, y)
    Picture,      // `picture` (a photo from `path`) stretched into x, y, width, height
    EndDocument,  // what was drawn since the last end goes to the printer as one job
  };
  Kind kind = Kind::Text;
  double x = 0, y = 0, width = 0, height = 0;
  CardFont font;
  std::string text;
  PageOrientation orientation = PageOrientation::Portrait;
  CardPicture picture = CardPicture::Emblem;
  std::string path;
};

// The printer as the layouts write on it: a font for the next text, a current position, texts that stay on
// the line or end it, pictures and the end of a document.
class CardPage {
 public:
  explicit CardPage(const CardMetrics& metrics) : metrics_(metrics) {}

  CardFont Font;
  double CurrentX = 0;
  double CurrentY = 0;

  void SetOrientation(PageOrientation orientation);
  PaperSize Paper() const { return metrics_.Paper(orientation_); }
  double TextWidth(const std::string& text) const { return metrics_.TextWidth(Font, text); }
  double LineHeight() const { return metrics_.LineHeight(Font); }
  // Prints at the current position and stays on the line: the position moves to the text's end.
  void Print(const std::string& text);
  // Prints and ends the line: back to the left edge, one line of the current font down.
  void PrintLine(const std::string& text);
  void PaintPicture(CardPicture picture, const std::string& path, double x, double y, double width,
                    double height);
  void EndDoc();

  // A row of the cards' tables: the label in bold staying on the line, the value in regular weight
  // ending it, at x.
  void LabelledLine(double x, const std::string& label, const std::string& value);
  // A rule of "_" in the current font, three characters shorter than `width` twips.
  std::string Rule(double width) const;

  const std::vector<DrawStep>& Steps() const { return steps_; }
  std::vector<DrawStep> TakeSteps() { return std::move(steps_); }

 private:
  const CardMetrics& metrics_;
  PageOrientation orientation_ = PageOrientation::Portrait;
  std::vector<DrawStep> steps_;
};

}  // namespace ZQPrintPlayerCards
