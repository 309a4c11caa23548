#include "league/player_editing/ui/zqmodifyplayer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <cmath>

#include "base/index.h"
#include "platform/choice_controls.h"
#include "platform/form_kit.h"
#include "platform/qt_conversions.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"

namespace ui {

namespace {

using platform::Q;
using Lists = ::ZqModifyPlayer::Lists;

QLineEdit* EditorBox(QWidget* parent, const QString& name, int x, int y, int w, int maxLength) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setGeometry(x, y, w, 22);
  box->setMaxLength(maxLength);
  return box;
}

QComboBox* EditorList(QWidget* parent, const QString& name, const std::vector<std::string>& entries, int x,
                      int y, int w) {
  return platform::DropDown(parent, name.toUtf8().constData(), entries, x, y, w);
}

QLabel* EditorCaption(QWidget* parent, const QString& name, const char* text, int x, int y, int w) {
  QLabel* label = platform::Label(parent, text, x, y, w);
  label->setObjectName(name);
  return label;
}

void EditorSelect(QComboBox* list, int index) {
  const QSignalBlocker block(list);
  list->setCurrentIndex(index < list->count() ? index : -1);
}

void EditorSetText(QLineEdit* box, const std::string& text) {
  const QSignalBlocker block(box);
  box->setText(Q(text));
}

std::string EditorText(const QLineEdit* box) { return box->text().toStdString(); }

}  // namespace

ZqModifyPlayer::ZqModifyPlayer(Program& p, QWidget* parent) : QDialog(parent), p_(p), logic_(p) {
  setObjectName("ZqModifyPlayer");
  setWindowTitle("Modify Player");
  SetWindowTexture(*this, p_);
  TakeOwnerIcon(*this);
  resize(1110, 790);
  const Lists lists = ::ZqModifyPlayer::BuildLists(p_);

  PlayerLabel = EditorCaption(this, "PlayerLabel", "", 10, 6, 420);
  TeamLabel = EditorCaption(this, "TeamLabel", "", 440, 6, 300);
  for (QLabel* label : {PlayerLabel, TeamLabel}) {
    label->setFixedHeight(26);
    label->setAutoFillBackground(true);
  }

  // General information, body and type.
  HeadingLabel = EditorCaption(this, "HeadingLabel", " General Information", 10, 38, 320);
  struct Row {
    const char* caption;
    QLineEdit** box;
    const char* name;
    int maxLength;
  };
  const Row names[] = {{"First Name", &FirstNameText, "FirstNameText", 15},
                       {"Short Name", &ShortNameText, "ShortNameText", 15},
                       {"Last Name", &LastNameText, "LastNameText", 15},
                       {"Nickname", &NicknameText, "NicknameText", 20},
                       {"Uniform", &UniformText, "UniformText", 2}};
  int y = 62;
  for (const Row& row : names) {
    EditorCaption(this, QString(row.name) + "Label", row.caption, 10, y, 85);
    *row.box = EditorBox(this, row.name, 95, y, row.maxLength == 2 ? 40 : 140, row.maxLength);
    y += 26;
  }
  EditorCaption(this, "HeightLabel", "Height", 10, 196, 85);
  HeightFeetList = EditorList(this, "HeightFeetList", lists.Feet, 95, 196, 50);
  HeightInchesList = EditorList(this, "HeightInchesList", lists.Inches, 150, 196, 55);
  EditorCaption(this, "WeightLabel", "Weight", 10, 222, 85);
  WeightList = EditorList(this, "WeightList", lists.Weight, 95, 222, 70);
  EditorCaption(this, "AgeLabel", "Age", 10, 248, 85);
  AgeList = EditorList(this, "AgeList", lists.Age, 95, 248, 60);
  EditorCaption(this, "YearLabel", "Year", 170, 248, 40);
  YearList = EditorList(this, "YearList", lists.Year, 210, 248, 75);
  EditorCaption(this, "PlayerTypeLabel", "Player Type", 10, 278, 85);
  PlayerTypeList = EditorList(this, "PlayerTypeList", lists.PlayerType, 95, 278, 90);
  PlayerTypeSexList = EditorList(this, "PlayerTypeSexList", lists.Sex, 190, 278, 50);
  EditorCaption(this, "OriginalTeamLabel", "Original Team", 10, 304, 85);
  OriginalTeamText = EditorBox(this, "OriginalTeamText", 95, 304, 50, 3);
  EditorCaption(this, "SalaryLabel", "Salary(M)", 160, 304, 70);
  SalaryText = EditorBox(this, "SalaryText", 230, 304, 70, 6);
  UsePlayerFirstNameCheck =
      platform::CheckBox(this, "UsePlayerFirstNameCheck", "Frequently Use  First Name In PBP", 10, 330, 300);
  EditorCaption(this, "DebutLabel", "Debut", 10, 358, 85);
  DebutYearText = EditorBox(this, "DebutYearText", 95, 358, 60, 20);
  EditorCaption(this, "FavoriteShotLabel", "Favorite Shot", 10, 384, 85);
  FavoriteShotList = EditorList(this, "FavoriteShotList", lists.FavoriteShot, 95, 384, 90);
  EditorCaption(this, "DescriptionLabel", "Description", 10, 410, 85)->setToolTip(" shoots the ..");
  FavoriteShotText = EditorBox(this, "FavoriteShotText", 95, 410, 200, 20);
  EditorCaption(this, "SchoolLabel", "School", 10, 436, 85);
  InfoCollegeText = EditorBox(this, "InfoCollegeText", 95, 436, 200, 25);
  EditorCaption(this, "NotesLabel", "Notes", 10, 462, 85);
  InfoText = EditorBox(this, "InfoText", 95, 462, 200, 20);

  AvailabilityFrame = platform::Frame(this, "AvailabilityFrame", "Roster Availability", 10, 492, 320, 110);
  EditorCaption(AvailabilityFrame, "SuspensionLabel", "Current Suspension", 8, 20, 120);
  SuspensionText = EditorBox(AvailabilityFrame, "SuspensionText", 130, 20, 40, 2);
  EditorCaption(AvailabilityFrame, "StartLabel", "Start", 8, 48, 40);
  StartMonthList = EditorList(AvailabilityFrame, "StartMonthList", lists.Months, 50, 48, 130);
  StartDayList = EditorList(AvailabilityFrame, "StartDayList", lists.Days, 185, 48, 60);
  EditorCaption(AvailabilityFrame, "EndLabel", "End", 8, 76, 40);
  EndMonthList = EditorList(AvailabilityFrame, "EndMonthList", lists.Months, 50, 76, 130);
  EndDayList = EditorList(AvailabilityFrame, "EndDayList", lists.Days, 185, 76, 60);

  InactiveFrame = platform::Frame(this, "InactiveFrame", "Additional Inactive Periods", 10, 606, 320, 170);
  InactiveStartMonth.assign(6, nullptr);
  InactiveStartDay.assign(6, nullptr);
  InactiveStopMonth.assign(6, nullptr);
  InactiveStopDay.assign(6, nullptr);
  for (int k = 1; k <= 5; ++k) {
    const auto i = base::Ix(k);
    const int row = 20 + (k - 1) * 28;
    // Month lists wide enough for "September", day lists for "None".
    InactiveStartMonth[i] =
        EditorList(InactiveFrame, QString("InactiveStartMonth%1").arg(k), lists.InactiveMonths, 5, row, 84);
    InactiveStartDay[i] =
        EditorList(InactiveFrame, QString("InactiveStartDay%1").arg(k), lists.InactiveDays, 91, row, 56);
    EditorCaption(InactiveFrame, QString("ToLabel%1").arg(k), "to", 150, row, 14);
    InactiveStopMonth[i] =
        EditorList(InactiveFrame, QString("InactiveStopMonth%1").arg(k), lists.InactiveMonths, 165, row, 84);
    InactiveStopDay[i] =
        EditorList(InactiveFrame, QString("InactiveStopDay%1").arg(k), lists.InactiveDays, 251, row, 56);
  }

  // Ratings and positions.
  RatingsLabel = EditorCaption(this, "RatingsLabel", "Ratings", 345, 38, 200);
  for (int k = 0; k < ::ZqModifyPlayer::kRatingLists; ++k) {
    // Each list sits 60 twips (4 pixels) below the one above, its label 45 twips (3 pixels) below its
    // list's top.
    const int row = 62 + k * 26;
    RatingLabel.push_back(EditorCaption(this, QString("RatingLabel%1").arg(k),
                                        ::ZqModifyPlayer::kRatingCaptions[base::Ix(k)], 345, row + 3,
                                        110));
    RatingList.push_back(EditorList(this, QString("RatingList%1").arg(k),
                                    k == 16 ? lists.RealInside : lists.Rating, 455, row, 65));
    connect(RatingList.back(), &QComboBox::activated, this, [this, k](int index) {
      Collect();
      logic_.RatingList_Click(k, index);
      DrawOverallLabels();
    });
  }
  PositionsLabel = EditorCaption(this, "PositionsLabel", "Real Life Positions", 345, 512, 200);
  OverallRatingLabel.assign(4, nullptr);
  const char* positionCaptions[4] = {"", "Primary", "Secondary", "Spot"};
  QComboBox** positionLists[4] = {nullptr, &PrimaryPositionList, &SecondaryPositionList, &SpotPositionList};
  const char* positionNames[4] = {"", "PrimaryPositionList", "SecondaryPositionList", "SpotPositionList"};
  for (int k = 1; k <= 3; ++k) {
    const int row = 536 + (k - 1) * 26;
    EditorCaption(this, QString("%1Label").arg(positionCaptions[k]), positionCaptions[k], 345, row, 70);
    *positionLists[k] = EditorList(this, positionNames[k], lists.Positions, 415, row, 120);
    OverallRatingLabel[base::Ix(k)] =
        EditorCaption(this, QString("OverallRatingLabel%1").arg(k), "Overall", 540, row, 45);
    OverallRatingLabel[base::Ix(k)]->setToolTip(" Overall Rating At This Position ");
  }
  connect(PrimaryPositionList, &QComboBox::activated, this, [this](int index) {
    Collect();
    logic_.PrimaryPositionList_Click(index);
    DrawOverallLabels();
  });

  // Real statistics and the playing-time adjustment.
  RealStatsLabel = EditorCaption(this, "RealStatsLabel", "Real Stats", 595, 38, 150);
  for (int k = 0; k < ::ZqModifyPlayer::kStatBoxes; ++k) {
    const int column = k < 9 ? 0 : 1;
    // The boxes of a column touch; each label is centred on its box, its top at the box's middle less
    // 1.15 times half the label's height.
    constexpr int kBoxHeight = 22, kLabelHeight = 20;
    const int row = 62 + (k < 9 ? k : k - 9) * kBoxHeight;
    const int labelTop = row + static_cast<int>(std::lround(kBoxHeight / 2.0 - 1.15 * kLabelHeight / 2.0));
    StatLabel.push_back(EditorCaption(this, QString("StatLabel%1").arg(k),
                                      ::ZqModifyPlayer::kStatCaptions[base::Ix(k)], 595 + column * 100,
                                      labelTop, 35));
    StatText.push_back(EditorBox(this, QString("StatText%1").arg(k), 630 + column * 100, row, 55, 4));
    StatText.back()->setEnabled(false);
  }
  AllStatEditingCheck = platform::CheckBox(this, "AllStatEditingCheck", "Allow Stat Editing", 595, 282, 200);
  connect(AllStatEditingCheck, &QCheckBox::toggled, this, [this](bool on) {
    logic_.form.AllowStatEditing = on;
    for (QLineEdit* box : StatText) box->setEnabled(on);
  });
  ProjectionFrame =
      platform::Frame(this, "ProjectionFrame", "Real Playing Time Adjustment", 595, 310, 230, 150);
  EditorCaption(ProjectionFrame, "AdjustmentLabel", "Adjustment %", 8, 22, 90);
  ProjectionText = EditorBox(ProjectionFrame, "ProjectionText", 100, 22, 40, 2);
  ProjectionText->setText("10");
  ProjectionText->setToolTip(" Enter +/- Stat Percentage Adjustment ");
  ProjectionAdjustmentCommand.push_back(
      platform::Button(ProjectionFrame, "ProjectionAdjustmentCommand0", "-", 150, 20, 30));
  ProjectionAdjustmentCommand.push_back(
      platform::Button(ProjectionFrame, "ProjectionAdjustmentCommand1", "+", 185, 20, 30));
  ProjectionAdjustmentCommand[0]->setToolTip(" Lower Playing Time% ");
  ProjectionAdjustmentCommand[1]->setToolTip(" Raise Playing Time% ");
  for (int index = 0; index <= 1; ++index) {
    connect(ProjectionAdjustmentCommand[base::Ix(index)], &QPushButton::clicked, this, [this, index] {
      Collect();
      logic_.ProjectionAdjustmentCommand_Click(index);
      Draw();
    });
  }
  QLabel* all =
      EditorCaption(ProjectionFrame, "IncreaseLabel", "Increase or decrease ALL stat totals.", 8, 50, 215);
  all->setWordWrap(true);
  all->setFixedHeight(34);
  QLabel* note = EditorCaption(ProjectionFrame, "NoteLabel",
                               "Note: Very small % changes may NOT change small stats totals.", 8, 88, 215);
  note->setWordWrap(true);
  note->setFixedHeight(40);

  // Photo and the statistics from attributes.
  PhotoFrame = platform::Frame(this, "PhotoFrame", "Photo", 840, 38, 260, 300);
  ImageList = new QListWidget(PhotoFrame);
  ImageList->setObjectName("ImageList");
  ImageList->setGeometry(8, 20, 120, 240);
  PlayerImage = new QLabel(PhotoFrame);
  PlayerImage->setObjectName("PlayerImage");
  PlayerImage->setGeometry(135, 20, 115, 150);
  PlayerImage->setScaledContents(true);
  RestoreOriginalPhotoCommand =
      platform::Button(PhotoFrame, "RestoreOriginalPhotoCommand", "Restore Original Photo", 8, 266, 244);
  connect(ImageList, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    ShowPicture(logic_.ImageList_Click(item->text().toStdString()), true);
  });

  CreateStatsFrame =
      platform::Frame(this, "CreateStatsFrame", "Create Stats Based On Attributes", 840, 345, 260, 330);
  EditorCaption(CreateStatsFrame, "GamesLabel", "Games", 8, 22, 60);
  GameList = EditorList(CreateStatsFrame, "GameList", lists.Games, 75, 22, 60);
  EditorCaption(CreateStatsFrame, "MinutesLabel", "Min/G", 140, 22, 45);
  MinuteList = EditorList(CreateStatsFrame, "MinuteList", lists.Minutes, 190, 22, 60);
  for (int k = 0; k < ::ZqModifyPlayer::kAttributeLists; ++k) {
    const int row = 52 + k * 24;
    AttributeLabel.push_back(EditorCaption(CreateStatsFrame, QString("AttributeLabel%1").arg(k),
                                           ::ZqModifyPlayer::kAttributeCaptions[base::Ix(k)], 8, row, 80));
    AttributeList.push_back(
        EditorList(CreateStatsFrame, QString("AttributeList%1").arg(k), lists.Attribute, 90, row, 70));
  }
  CreateStatsCommand = platform::Button(CreateStatsFrame, "CreateStatsCommand", "Create Stats", 8, 296, 244);
  connect(CreateStatsCommand, &QPushButton::clicked, this, [this] {
    Collect();
    logic_.CreateStatsCommand_Click();
    Draw();
  });

  SaveCommand = platform::Button(this, "SaveCommand", "Save", 840, 700, 120);
  CancelCommand = platform::Button(this, "CancelCommand", "Cancel", 980, 700, 120);
  for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
  connect(SaveCommand, &QPushButton::clicked, this, [this] {
    Collect();
    if (logic_.SaveCommand_Click()) accept();
  });
  connect(CancelCommand, &QPushButton::clicked, this, [this] { reject(); });
  Draw();
}

void ZqModifyPlayer::SetPlayer(TeamSlot slot, RosterPlace place, int team) {
  slot_ = slot;
  place_ = place.Number();
  team_ = team;
}

void ZqModifyPlayer::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  logic_.Form_Activate(slot_, RosterPlace{place_}, team_);
  const ::ZqModifyPlayer::Form& f = logic_.form;
  ImageList->clear();
  for (const std::string& name : f.Photos) ImageList->addItem(Q(name));
  ShowPicture(f.PhotoPath, false);
  Draw();
}

void ZqModifyPlayer::ShowPicture(const std::string& path, bool keepOnFailure) {
  QPixmap picture;
  if (!path.empty() && picture.load(Q(path))) {
    PlayerImage->setPixmap(picture);
  } else if (!keepOnFailure) {
    PlayerImage->clear();
  }
}

void ZqModifyPlayer::DrawOverallLabels() {
  for (int k = 1; k <= 3; ++k)
    OverallRatingLabel[base::Ix(k)]->setText(Q(logic_.form.OverallLabels[base::Ix(k)]));
}

void ZqModifyPlayer::Draw() {
  const ::ZqModifyPlayer::Form& f = logic_.form;
  if (!f.Caption.empty()) setWindowTitle(Q(f.Caption));
  PlayerLabel->setText(Q(f.PlayerLabel));
  HeadingLabel->setText(Q(f.PlayerLabel.empty() ? std::string(" General Information") : f.PlayerLabel));
  TeamLabel->setText(Q(f.TeamLabel));
  const QString colours = "background-color: " + platform::CssColor(f.LabelBackColor) +
                          "; color: " + platform::CssColor(f.LabelForeColor) + ";";
  for (QLabel* label : {PlayerLabel, TeamLabel, HeadingLabel, RatingsLabel, PositionsLabel, RealStatsLabel})
    label->setStyleSheet(colours);

  {
    const QSignalBlocker block(UsePlayerFirstNameCheck);
    UsePlayerFirstNameCheck->setChecked(f.UseFirstName);
  }
  EditorSetText(SalaryText, f.Salary);
  SalaryText->setEnabled(f.SalaryEnabled);
  EditorSelect(PlayerTypeList, f.PlayerType);
  EditorSelect(PlayerTypeSexList, f.Sex);
  EditorSetText(OriginalTeamText, f.OriginalTeam);
  EditorSetText(SuspensionText, f.Suspension);
  EditorSetText(FirstNameText, f.FirstName);
  EditorSetText(LastNameText, f.LastName);
  EditorSetText(ShortNameText, f.ShortName);
  EditorSetText(NicknameText, f.Nickname);
  EditorSetText(UniformText, f.Uniform);
  EditorSetText(InfoCollegeText, f.College);
  EditorSetText(InfoText, f.Notes);
  EditorSetText(DebutYearText, f.DebutYear);
  EditorSelect(FavoriteShotList, f.FavoriteShot);
  EditorSetText(FavoriteShotText, f.FavoriteShotText);
  EditorSelect(AgeList, f.Age);
  EditorSelect(YearList, f.Year);
  EditorSelect(HeightFeetList, f.HeightFeet);
  EditorSelect(HeightInchesList, f.HeightInches);
  EditorSelect(WeightList, f.Weight);
  EditorSelect(PrimaryPositionList, f.Primary);
  EditorSelect(SecondaryPositionList, f.Secondary);
  EditorSelect(SpotPositionList, f.Spot);
  for (int k = 0; k < ::ZqModifyPlayer::kRatingLists; ++k)
    EditorSelect(RatingList[base::Ix(k)], f.Ratings[base::Ix(k)]);
  DrawOverallLabels();
  EditorSelect(StartMonthList, f.StartMonth);
  EditorSelect(EndMonthList, f.EndMonth);
  EditorSelect(StartDayList, f.StartDay);
  EditorSelect(EndDayList, f.EndDay);
  for (int k = 1; k <= 5; ++k) {
    const auto i = base::Ix(k);
    EditorSelect(InactiveStartMonth[i], f.InactiveStartMonth[i]);
    EditorSelect(InactiveStartDay[i], f.InactiveStartDay[i]);
    EditorSelect(InactiveStopMonth[i], f.InactiveStopMonth[i]);
    EditorSelect(InactiveStopDay[i], f.InactiveStopDay[i]);
  }
  for (int k = 0; k < ::ZqModifyPlayer::kStatBoxes; ++k) {
    EditorSetText(StatText[base::Ix(k)], f.Stats[base::Ix(k)]);
    StatText[base::Ix(k)]->setEnabled(f.AllowStatEditing);
  }
  {
    const QSignalBlocker block(AllStatEditingCheck);
    AllStatEditingCheck->setChecked(f.AllowStatEditing);
  }
  EditorSetText(ProjectionText, f.Projection);
  EditorSelect(GameList, f.Games);
  EditorSelect(MinuteList, f.Minutes);
  for (int k = 0; k < ::ZqModifyPlayer::kAttributeLists; ++k)
    EditorSelect(AttributeList[base::Ix(k)], f.Attributes[base::Ix(k)]);
}

void ZqModifyPlayer::Collect() {
  ::ZqModifyPlayer::Form& f = logic_.form;
  f.UseFirstName = UsePlayerFirstNameCheck->isChecked();
  f.Salary = EditorText(SalaryText);
  f.PlayerType = PlayerTypeList->currentIndex();
  f.Sex = PlayerTypeSexList->currentIndex();
  f.OriginalTeam = EditorText(OriginalTeamText);
  f.Suspension = EditorText(SuspensionText);
  f.FirstName = EditorText(FirstNameText);
  f.LastName = EditorText(LastNameText);
  f.ShortName = EditorText(ShortNameText);
  f.Nickname = EditorText(NicknameText);
  f.Uniform = EditorText(UniformText);
  f.College = EditorText(InfoCollegeText);
  f.Notes = EditorText(InfoText);
  f.DebutYear = EditorText(DebutYearText);
  f.FavoriteShot = FavoriteShotList->currentIndex();
  f.FavoriteShotText = EditorText(FavoriteShotText);
  f.Age = AgeList->currentIndex();
  f.Year = YearList->currentIndex();
  f.HeightFeet = HeightFeetList->currentIndex();
  f.HeightInches = HeightInchesList->currentIndex();
  f.Weight = WeightList->currentIndex();
  f.Primary = PrimaryPositionList->currentIndex();
  f.Secondary = SecondaryPositionList->currentIndex();
  f.Spot = SpotPositionList->currentIndex();
  for (int k = 0; k < ::ZqModifyPlayer::kRatingLists; ++k)
    f.Ratings[base::Ix(k)] = RatingList[base::Ix(k)]->currentIndex();
  f.StartMonth = StartMonthList->currentIndex();
  f.EndMonth = EndMonthList->currentIndex();
  f.StartDay = StartDayList->currentIndex();
  f.EndDay = EndDayList->currentIndex();
  for (int k = 1; k <= 5; ++k) {
    const auto i = base::Ix(k);
    f.InactiveStartMonth[i] = InactiveStartMonth[i]->currentIndex();
    f.InactiveStartDay[i] = InactiveStartDay[i]->currentIndex();
    f.InactiveStopMonth[i] = InactiveStopMonth[i]->currentIndex();
    f.InactiveStopDay[i] = InactiveStopDay[i]->currentIndex();
  }
  for (int k = 0; k < ::ZqModifyPlayer::kStatBoxes; ++k)
    f.Stats[base::Ix(k)] = EditorText(StatText[base::Ix(k)]);
  f.AllowStatEditing = AllStatEditingCheck->isChecked();
  f.Projection = EditorText(ProjectionText);
  f.Games = GameList->currentIndex();
  f.Minutes = MinuteList->currentIndex();
  for (int k = 0; k < ::ZqModifyPlayer::kAttributeLists; ++k)
    f.Attributes[base::Ix(k)] = AttributeList[base::Ix(k)]->currentIndex();
}

}  // namespace ui
