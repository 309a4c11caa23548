#include "reports/ui/zqstatreport.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "exchange/ui/file_choice_dialogs.h"
#include "program/program.h"
#include "reports/graphicalbox/box_page.h"
#include "reports/report_box.h"
#include "reports/report_header.h"
#include "reports/report_viewer.h"
#include "reports/ui/box_page_view.h"
#include "reports/ui/report_page.h"
#include "shell/ui/window_texture.h"
#include "storage/report_output/report_html.h"

namespace ui {

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kWheelEntries = 51;

}  // namespace

ZQSTATREPORT::ZQSTATREPORT(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZQSTATREPORT");
  setWindowTitle("Veltro! Ruduvadodu Stat Report");
  BuildControls();
  // 0.93 of the screen's width and 0.92 of its height.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QSize size = screen->availableGeometry().size();
    resize(static_cast<int>(size.width() * 0.93), static_cast<int>(size.height() * 0.92));
  }
}

void ZQSTATREPORT::BuildControls() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  MenuBar = new QMenuBar(this);
  MenuBar->setObjectName("MenuBar");
  layout->setMenuBar(MenuBar);
  FILEMENU = MenuBar->addMenu("&File");
  FILEMENU->setObjectName("FILEMENU");
  PRINTREPORT = FILEMENU->addAction("&Print");
  PRINTREPORT->setObjectName("PRINTREPORT");
  DISKPRINT = FILEMENU->addAction("&Disk");
  DISKPRINT->setObjectName("DISKPRINT");
  HTMLREPORTMENU = FILEMENU->addAction("&Html");
  HTMLREPORTMENU->setObjectName("HTMLREPORTMENU");
  FontSizeMenu = MenuBar->addMenu("Report Font Size");
  FontSizeMenu->setObjectName("FontSizeMenu");
  for (int i = 1; i <= 9; ++i) {
    QAction* item = FontSizeMenu->addAction(QString::number(i + 5));
    item->setObjectName(QString("FontSizeSetting_%1").arg(i));
    connect(item, &QAction::triggered, this, [this, i] {
      ::ZQSTATREPORT::ChooseReportFontSize(p_, i);
      ShowReport();
    });
    FontSizeSetting.push_back(item);
  }
  BoxFontSizeMenu = MenuBar->addMenu("Box Font Size");
  BoxFontSizeMenu->setObjectName("BoxFontSizeMenu");
  SmallFontMenu = BoxFontSizeMenu->addAction("Small");
  SmallFontMenu->setObjectName("SmallFontMenu");
  MediumFontMen = BoxFontSizeMenu->addAction("Medium");
  MediumFontMen->setObjectName("MediumFontMen");
  LargeFontMenu = BoxFontSizeMenu->addAction("Large");
  LargeFontMenu->setObjectName("LargeFontMenu");
  EXITPRINT = MenuBar->addAction("E&xit");
  EXITPRINT->setObjectName("EXITPRINT");

  Body = new QWidget(this);
  Body->setObjectName("Body");
  layout->addWidget(Body, 1);
  StatPage = new ReportPage(Body);
  BoxView = new BoxPageView(Body);
  BoxView->hide();
  VScroll1 = new QScrollBar(Qt::Vertical, Body);
  VScroll1->setObjectName("VScroll1");
  VScroll1->setRange(1, 1);
  // The wheel list lies far off the page: it holds the focus, so that the keys move its entry, and the
  // wheel turned over the page moves it too; each entry is a proportional scroll position.
  WheelList = new QComboBox(Body);
  WheelList->setObjectName("WheelList");
  for (int i = 0; i < kWheelEntries; ++i) WheelList->addItem(QString::number(i));
  WheelList->move(-99999 / kTwipsPerPixel, 0);
  ExitCommand = new QPushButton("EXIT", Body);
  ExitCommand->setObjectName("ExitCommand");
  ExitCommand->move(-3000 / kTwipsPerPixel, 0);

  connect(PRINTREPORT, &QAction::triggered, this, &ZQSTATREPORT::PRINTREPORT_Click);
  connect(DISKPRINT, &QAction::triggered, this, &ZQSTATREPORT::DISKPRINT_Click);
  connect(HTMLREPORTMENU, &QAction::triggered, this, &ZQSTATREPORT::HTMLREPORTMENU_Click);
  const std::array<QAction*, 3> boxSizes = {SmallFontMenu, MediumFontMen, LargeFontMenu};
  for (int size = 0; size < 3; ++size)
    connect(boxSizes[static_cast<std::size_t>(size)], &QAction::triggered, this,
            [this, size] { BoxFontChosen(size); });
  connect(EXITPRINT, &QAction::triggered, this, &ZQSTATREPORT::ExitForm);
  connect(ExitCommand, &QPushButton::clicked, this, &ZQSTATREPORT::ExitForm);
  connect(VScroll1, &QScrollBar::valueChanged, this, &ZQSTATREPORT::ScrollChanged);
  connect(WheelList, &QComboBox::currentIndexChanged, this, &ZQSTATREPORT::WheelChosen);
  connect(StatPage, &ReportPage::pressed, this, [this](Qt::MouseButton) { ExitForm(); });
  // The wheel turned over the page or over the box picture moves the wheel list's entry.
  const auto turnWheel = [this](int notches) {
    WheelList->setCurrentIndex(std::clamp(WheelList->currentIndex() + notches, 0, kWheelEntries - 1));
  };
  connect(StatPage, &ReportPage::wheelTurned, this, turnWheel);
  connect(BoxView, &BoxPageView::tabClicked, this, &ZQSTATREPORT::BoxTabClicked);
  connect(BoxView, &BoxPageView::closeRequested, this, &ZQSTATREPORT::ExitForm);
  connect(BoxView, &BoxPageView::searchChanged, this, [this](const QString&) {
    ShowReport();
    BoxView->SearchText->setFocus();
  });
  connect(BoxView, &BoxPageView::wheelTurned, this, turnWheel);
}

void ZQSTATREPORT::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) Activate();
}

void ZQSTATREPORT::Activate() {
  move(x(), 100 / kTwipsPerPixel);
  ::ZQSTATREPORT::LoadReport(p_);
  TakeOwnerIcon(*this);
  {
    const QSignalBlocker blocker(VScroll1);
    VScroll1->setRange(1, ::ZQSTATREPORT::ScrollMaximum(p_.reports.ReportLineCount));
    VScroll1->setValue(1);
  }
  TopLine = 1;
  ShowReport();
}

void ZQSTATREPORT::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  PlaceScrollBar();
  if (p_.reports.ReportViewerActive == 1) ShowReport();
}

void ZQSTATREPORT::PlaceScrollBar() {
  StatPage->setGeometry(0, 0, Body->width(), Body->height());
  BoxView->setGeometry(0, 0, Body->width(), Body->height());
  const int width = VScroll1->sizeHint().width();
  VScroll1->setGeometry(Body->width() - width, 0, width, Body->height());
  VScroll1->raise();
}

void ZQSTATREPORT::ShowReport() {
  WheelList->setFocus();
  PlaceScrollBar();
  const int w = Body->width() * kTwipsPerPixel;
  const int sw = VScroll1->width() * kTwipsPerPixel;
  ::ZQSTATREPORT::PrepareBoxScore(p_);
  const bool box = p_.reports.BoxPictureShown == 1;
  StatPage->setVisible(!box);
  BoxView->setVisible(box);
  if (box) p_.reports.ReportScrolled = 0;
  const int points = ::ZQSTATREPORT::RowFontPoints(p_);
  if (p_.reports.ReportScrolled != 1) {
    const ReportPage::Logo& logo = StatPage->TeamImage(1);
    reports::HeaderWindow window;
    window.width = w;
    window.scrollBarWidth = sw;
    window.row1Left = 100;
    window.row1Width = w - sw - 160;
    window.logoTop = logo.box.top();
    window.logoHeight = logo.box.height();
    window.logoWidth = logo.box.width();
    window.oneTeamOption = p_.teamReports.OneTeamOption;
    window.shownTeam = p_.teamReports.ShownTeam;
    window.teamLabelCaption = p_.teamReports.TeamLabelCaption;
    window.teamLabelForeColor = p_.teamReports.TeamLabelForeColor;
    window.teamLabelBackColor = p_.teamReports.TeamLabelBackColor;
    window.headlineWidth = [](const std::string& caption) {
      return ReportPage::HeadlineWidth(QString::fromStdString(caption));
    };
    const reports::PageHeader header = reports::ReportPageHeader(p_, window);
    StatPage->SetHeader(header);
    StatPage->SetRowLayout(window.row1Left, window.row1Width, header.firstRowTop);
    if (box) {
      ShowBoxScore(header);
      return;
    }
  }
  std::array<::ZQSTATREPORT::PageRow, ::ZQSTATREPORT::kPageRows> rows;
  for (int k = 1; k <= ::ZQSTATREPORT::kPageRows; ++k)
    rows[static_cast<std::size_t>(k - 1)] = ::ZQSTATREPORT::PageRowAt(p_, TopLine, k);
  StatPage->SetRows(rows, points, ::ZQSTATREPORT::RowHeight(points));
}

void ZQSTATREPORT::ShowBoxScore(const reports::PageHeader& header) {
  graphicalbox::BoxWindow& w = boxPage_.window;
  w.width = Body->width() * kTwipsPerPixel;
  w.height = Body->height() * kTwipsPerPixel;
  w.scrollBarWidth = VScroll1->width() * kTwipsPerPixel;
  if (header.band.visible)
    w.header = {static_cast<double>(header.band.left), static_cast<double>(header.band.top),
                static_cast<double>(header.band.width), static_cast<double>(header.band.height)};
  for (std::size_t i = 0; i < 2; ++i) {
    const reports::LogoView& logo = header.logos[i];
    w.teamImage[i] = {static_cast<double>(logo.left), static_cast<double>(logo.top),
                      static_cast<double>(logo.width), static_cast<double>(logo.height)};
  }
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QSize size = screen->size();
    w.screenWidth = size.width() * kTwipsPerPixel;
    w.screenHeight = size.height() * kTwipsPerPixel;
  }
  w.searchText = BoxView->SearchText->text().toStdString();
  ::ZQSTATREPORT::SetupBoxScore2014(p_, boxPage_);
  // The page's scroll bar reaches 50 twips below the window, as the page lays itself out.
  VScroll1->resize(VScroll1->width(), static_cast<int>(boxPage_.scrollBarHeight / kTwipsPerPixel));
  ::ZQSTATREPORT::DisplayBoxScore2014(p_, boxPage_);
  {
    const QSignalBlocker blocker(VScroll1);
    VScroll1->setRange(1, boxPage_.scrollMaximum);
    VScroll1->setValue(1);
  }
  BoxView->SetPage(boxPage_, header);
}

void ZQSTATREPORT::BoxTabClicked(int index) {
  if (!::ZQSTATREPORT::BoxButton_Click(p_, boxPage_, index)) return;
  {
    const QSignalBlocker blocker(VScroll1);
    VScroll1->setRange(1, boxPage_.scrollMaximum);
    VScroll1->setValue(1);
  }
  {
    const QSignalBlocker blocker(WheelList);
    WheelList->setCurrentIndex(0);
  }
  BoxView->SetPage(boxPage_, BoxView->Header());
  WheelList->setFocus();
}

void ZQSTATREPORT::BoxFontChosen(int size) {
  if (!::ZQSTATREPORT::ChooseBoxFontSize(p_, size)) return;
  if (p_.reports.BoxPictureShown != 1) return;
  ::ZQSTATREPORT::DisplayBoxScore2014(p_, boxPage_);
  BoxView->SetPage(boxPage_, BoxView->Header());
  WheelList->setFocus();
}

void ZQSTATREPORT::ScrollChanged(int position) {
  p_.reports.ReportScrolled = 1;
  TopLine = position;
  // A box score shown as the box picture is redrawn only at the top; otherwise its picture scrolls.
  const bool boxKey = reports::ReportKey(p_.reports.ReportType).starts_with("BOX");
  if (!boxKey || p_.reports.BoxPictureShown == 0 || position == 1) ShowReport();
  if (boxKey && p_.reports.BoxPictureShown == 1)
    BoxView->SetPictureTop(
        ::ZQSTATREPORT::BoxPictureTop(position, static_cast<int>(boxPage_.BoxPicture.height),
                                      static_cast<int>(boxPage_.BackgroundPicture.height)));
}

void ZQSTATREPORT::WheelChosen(int index) {
  if (index < 0) return;
  VScroll1->setValue(::ZQSTATREPORT::WheelPosition(VScroll1->maximum(), index));
  p_.reports.ReportScrolled = 1;
  if (!reports::ReportKey(p_.reports.ReportType).starts_with("BOX")) ShowReport();
}

void ZQSTATREPORT::ExitForm() {
  {
    const QSignalBlocker blocker(WheelList);
    WheelList->setCurrentIndex(0);
  }
  ::ZQSTATREPORT::ExitForm(p_);
  QDialog::done(QDialog::Accepted);
}

void ZQSTATREPORT::reject() {}

void ZQSTATREPORT::closeEvent(QCloseEvent* event) {
  {
    const QSignalBlocker blocker(WheelList);
    WheelList->setCurrentIndex(0);
  }
  ::ZQSTATREPORT::FormUnload(p_);
  unloaded_ = true;
  event->accept();
  QDialog::done(QDialog::Rejected);
}

Printout ZQSTATREPORT::ZqStatReportPrint(QPrinter& printer) { return PrintReport(p_, printer); }

void ZQSTATREPORT::PRINTREPORT_Click() {
  setCursor(Qt::WaitCursor);
  QPrinter printer;
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() == QDialog::Accepted) ZqStatReportPrint(printer);
  unsetCursor();
  WheelList->setFocus();
}

std::string ZQSTATREPORT::AskSaveFile(const std::string& extension, bool beep) {
  p_.exportFile.ExportExtension = extension;
  ZqMakerSaveFile save(p_, this);
  save.ShowModal();
  bool ask = false;
  const std::string path = ::ZQSTATREPORT::ChosenSavePath(p_, extension, ask);
  if (ask) {
    if (beep) QApplication::beep();
    ZQDISKCHOICE choice(p_, this);
    choice.ShowModal();
  }
  return path;
}

void ZQSTATREPORT::DISKPRINT_Click() {
  const std::string path = AskSaveFile(".txt", true);
  if (!path.empty()) ::ZQSTATREPORT::SaveReportAsText(p_, path);
  ShowReport();
  WheelList->setFocus();
}

void ZQSTATREPORT::HTMLREPORTMENU_Click() {
  p_.exportFile.ExportCancelled = false;
  const std::string path = AskSaveFile(".htm", false);
  if (!path.empty() && !p_.exportFile.ExportCancelled) ::ZQSTATREPORT::SaveReportAsHtml(p_, path);
  WheelList->setFocus();
}

}  // namespace ui
