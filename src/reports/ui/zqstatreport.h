// The report viewer "Veltro! Ruduvadodu Stat Report": shows the report file a page of 100 rows at a time
// from the scroll position, scrolled by its scroll bar, the mouse wheel and the keys (through the
// wheel list that holds the focus: 51 steps over the whole report) and, when its lines are wider than
// the page, sideways by a horizontal scroll bar; prints it, saves it as text or as
// an HTML page, and changes the report's font size. A click on the page or a right click closes it by
// hiding it (it is kept for the next report); its close box unloads it.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "reports/graphicalbox/box_page.h"
#include "reports/report_header.h"
#include "reports/ui/report_printout.h"

class QAction;
class QComboBox;
class QMenu;
class QMenuBar;
class QPrinter;
class QPushButton;
class QScrollBar;
struct Program;

namespace ui {

class BoxPageView;
class ReportPage;

class ZQSTATREPORT : public QDialog {
  Q_OBJECT
 public:
  explicit ZQSTATREPORT(Program& p, QWidget* parent = nullptr);

  void ShowModal() { exec(); }

  // Draws the page from the loaded report at TopLine: a fresh draw lays out the header and the rows,
  // a draw after scrolling only refills the rows.
  void ShowReport();
  // Closes the viewer by hiding it; the report and its key are cleared.
  void ExitForm();
  // "&Print" without the print dialog: prints the loaded report on `printer`.
  Printout ZqStatReportPrint(QPrinter& printer);
  // True once the close box has unloaded the window; it is then made afresh for the next report.
  bool Unloaded() const { return unloaded_; }

  QMenuBar* MenuBar = nullptr;
  QMenu* FILEMENU = nullptr;
  QAction* PRINTREPORT = nullptr;
  QAction* DISKPRINT = nullptr;
  QAction* HTMLREPORTMENU = nullptr;
  QMenu* FontSizeMenu = nullptr;
  std::vector<QAction*> FontSizeSetting;  // elements 1..9 at 0..8, captioned "6".."14"
  QMenu* BoxFontSizeMenu = nullptr;
  QAction* SmallFontMenu = nullptr;
  QAction* MediumFontMen = nullptr;
  QAction* LargeFontMenu = nullptr;
  QAction* EXITPRINT = nullptr;
  QWidget* Body = nullptr;
  ReportPage* StatPage = nullptr;  // the rows StatLabel(1..100), the headline, logos and band
  BoxPageView* BoxView = nullptr;  // a box-score report as the graphical box score
  QScrollBar* VScroll1 = nullptr;
  // Along the page's bottom, shown while the widest row passes the rows' right edge: moves the rows'
  // text sideways, in pixels.
  QComboBox* WheelList = nullptr;
  QPushButton* ExitCommand = nullptr;
  int TopLine = 1;

 public slots:
  void reject() override;  // Escape does nothing: the viewer closes only by its own ways

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  // Draws a box-score report as the graphical box score from the header of the page.
  void ShowBoxScore(const reports::PageHeader& header);
  void BoxTabClicked(int index);
  void BoxFontChosen(int size);
  void Activate();
  void PlaceScrollBar();
  // The horizontal scroll bar's range for the rows as laid out: hidden while every row fits.
  void ScrollChanged(int position);
  void WheelChosen(int index);
  void PRINTREPORT_Click();
  void DISKPRINT_Click();
  void HTMLREPORTMENU_Click();
  // The save dialog with `extension`, then, for an existing file of 20 bytes or more, the overwrite
  // dialog (after a beep when `beep`): the file to write, or "" when the save dialog was cancelled.
  std::string AskSaveFile(const std::string& extension, bool beep);

  Program& p_;
  bool unloaded_ = false;
  graphicalbox::BoxPage boxPage_;
};

}  // namespace ui
