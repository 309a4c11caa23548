// Writes one of the program's help documents as a PDF file from its text (tools/documents/): a line
// "# Title" is a heading, other lines are paragraphs, wrapped to the page; the pages are letter size in
// the standard Helvetica faces, which every PDF viewer has, so that no font is embedded. The same text
// gives the same file on every machine.
//
// Usage: build_document <text file> <pdf path>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Advance widths of Helvetica for the characters 32..126, in thousandths of the font size.
constexpr int kHelvetica[95] = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333,  278, 278, 556, 556, 556,
    556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556, 1015, 667, 667, 722, 722, 667,
    611, 778, 722, 278, 500, 667, 556, 833, 722, 778, 667, 778, 722, 667,  611, 722, 667, 944, 667,
    667, 611, 278, 278, 278, 469, 556, 333, 556, 556, 500, 556, 556, 278,  556, 556, 222, 222, 500,
    222, 833, 556, 556, 556, 556, 333, 500, 278, 556, 500, 722, 500, 500,  500, 334, 260, 334, 584};
// Helvetica-Bold is wider; headings are measured with these widths raised by a tenth.
constexpr double kPageWidth = 612, kPageHeight = 792, kMargin = 72;

double TextWidth(const std::string& text, double size, bool bold) {
  double w = 0;
  for (const char c : text) {
    const int code = static_cast<unsigned char>(c);
    w += code >= 32 && code <= 126 ? kHelvetica[code - 32] : 556;
  }
  return w * size / 1000.0 * (bold ? 1.1 : 1.0);
}

// A PDF string literal: parentheses and backslashes escaped; anything outside printable ASCII becomes '?'.
std::string Literal(const std::string& text) {
  std::string out = "(";
  for (const char c : text) {
    const int code = static_cast<unsigned char>(c);
    if (c == '(' || c == ')' || c == '\\') out += '\\';
    out += code >= 32 && code <= 126 ? c : '?';
  }
  return out + ")";
}

struct Line {
  std::string text;
  bool heading = false;
  double gapBefore = 0;  // extra space above the line
};

// The text's lines laid out: headings and paragraphs, each paragraph wrapped at word boundaries.
std::vector<Line> LayOut(const std::string& source) {
  std::vector<Line> lines;
  std::istringstream in(source);
  std::string raw;
  const double width = kPageWidth - 2 * kMargin;
  while (std::getline(in, raw)) {
    if (raw.empty()) continue;
    if (raw.rfind("# ", 0) == 0) {
      lines.push_back({raw.substr(2), true, lines.empty() ? 0.0 : 10.0});
      continue;
    }
    std::istringstream words(raw);
    std::string word, line;
    bool first = true;
    while (words >> word) {
      const std::string longer = line.empty() ? word : line + " " + word;
      if (!line.empty() && TextWidth(longer, 11, false) > width) {
        lines.push_back({line, false, first ? 4.0 : 0.0});
        first = false;
        line = word;
      } else {
        line = longer;
      }
    }
    if (!line.empty()) lines.push_back({line, false, first ? 4.0 : 0.0});
  }
  return lines;
}

// The content streams of the pages.
std::vector<std::string> Pages(const std::vector<Line>& lines) {
  std::vector<std::string> pages;
  std::string page;
  double y = kPageHeight - kMargin;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Line& line = lines[i];
    const double size = line.heading ? (i == 0 ? 18 : 13) : 11;
    const double step = size * 1.35 + line.gapBefore;
    if (y - step < kMargin && !page.empty()) {
      pages.push_back(page);
      page.clear();
      y = kPageHeight - kMargin;
    }
    y -= step;
    char position[64];
    std::snprintf(position, sizeof position, "%.0f %.1f Td ", kMargin, y);
    page += std::string("BT /") + (line.heading ? "F2 " : "F1 ") + std::to_string(static_cast<int>(size)) +
            " Tf " + position + Literal(line.text) + " Tj ET\n";
  }
  if (!page.empty()) pages.push_back(page);
  return pages;
}

std::string Pdf(const std::vector<std::string>& pages) {
  std::vector<std::string> objects;  // object n is objects[n - 1]
  const int pagesObject = 3, fontRegular = 1, fontBold = 2;
  objects.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
  objects.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>");
  objects.push_back("");  // the page tree, filled in below
  std::string kids;
  for (const std::string& content : pages) {
    objects.push_back("<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content +
                      "endstream");
    const int contentObject = static_cast<int>(objects.size());
    objects.push_back("<< /Type /Page /Parent " + std::to_string(pagesObject) +
                      " 0 R /MediaBox [0 0 612 792] /Resources << /Font << /F1 " +
                      std::to_string(fontRegular) + " 0 R /F2 " + std::to_string(fontBold) +
                      " 0 R >> >> /Contents " + std::to_string(contentObject) + " 0 R >>");
    kids += std::to_string(objects.size()) + " 0 R ";
  }
  objects[pagesObject - 1] =
      "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages.size()) + " >>";
  objects.push_back("<< /Type /Catalog /Pages " + std::to_string(pagesObject) + " 0 R >>");
  const int catalog = static_cast<int>(objects.size());

  std::string out = "%PDF-1.4\n";
  std::vector<std::size_t> offsets;
  for (std::size_t n = 0; n < objects.size(); ++n) {
    offsets.push_back(out.size());
    out += std::to_string(n + 1) + " 0 obj\n" + objects[n] + "\nendobj\n";
  }
  const std::size_t xref = out.size();
  out += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
  for (const std::size_t offset : offsets) {
    char entry[32];
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
    out += entry;
  }
  out += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root " + std::to_string(catalog) +
         " 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: build_document <text file> <pdf path>\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "build_document: cannot read %s\n", argv[1]);
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  const std::string pdf = Pdf(Pages(LayOut(text.str())));
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out << pdf;
  if (!out) {
    std::fprintf(stderr, "build_document: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
