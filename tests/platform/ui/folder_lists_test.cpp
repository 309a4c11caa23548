#include "platform/folder_lists.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QStringList>
#include <filesystem>
#include <fstream>

#include "support/temp_folder.h"

namespace {

constexpr int kPathRole = Qt::UserRole + 7;

QStringList Texts(const QListWidget& list) {
  QStringList texts;
  for (int i = 0; i < list.count(); ++i) texts << list.item(i)->text();
  return texts;
}

// The folder list shows the folder it is in by its full path, first and current, then ".." and the
// subfolders; each entry opens its own folder.
TEST(FolderListsTest, TheFolderListIsHeadedByTheFolderItIsIn) {
  testsupport::TempFolder temp;
  const QString folder = QString::fromStdString(temp.path());
  std::filesystem::create_directories(temp.file("beta"));
  std::filesystem::create_directories(temp.file("Alpha"));
  std::ofstream(temp.file("notes.txt")) << "x";
  QListWidget list;
  EXPECT_EQ(platform::FillFolderList(list, folder + "/beta/..", kPathRole), folder);
  EXPECT_EQ(Texts(list), (QStringList{folder, "..", "Alpha", "beta"}));
  ASSERT_NE(list.currentItem(), nullptr);
  EXPECT_EQ(list.currentRow(), 0);
  EXPECT_EQ(list.item(0)->data(kPathRole).toString(), folder);
  EXPECT_EQ(list.item(1)->data(kPathRole).toString(),
            QString::fromStdString(std::filesystem::path(temp.path()).parent_path().string()));
  EXPECT_EQ(list.item(3)->data(kPathRole).toString(), folder + "/beta");
  EXPECT_EQ(list.textElideMode(), Qt::ElideLeft) << "a long path keeps its last folders in view";

  // The root has no "..".
  EXPECT_EQ(platform::FillFolderList(list, "/", kPathRole), "/");
  EXPECT_EQ(list.item(0)->text(), "/");
  EXPECT_FALSE(Texts(list).contains(".."));
  EXPECT_EQ(list.currentRow(), 0);

  // A path that is no folder leaves the list as it was.
  platform::FillFolderList(list, folder, kPathRole);
  EXPECT_EQ(platform::FillFolderList(list, folder + "/notes.txt", kPathRole), QString());
  EXPECT_EQ(Texts(list), (QStringList{folder, "..", "Alpha", "beta"}));
}

}  // namespace
