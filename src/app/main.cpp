// Ruduvadodu: a desktop program for playing and managing basketball leagues.
#include <QApplication>
#include <QMessageBox>
#include <memory>

#include "base/rng.h"
#include "platform/qt_prompts.h"
#include "program/program.h"
#include "shell/program_folders.h"
#include "shell/startup.h"
#include "shell/ui/zqmainmenu.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Ruduvadodu");

  auto program = std::make_unique<Program>();
  auto prompts = std::make_unique<platform::QtPrompts>();
  platform::QtPrompts* qtPrompts = prompts.get();
  program->prompts = std::move(prompts);

  try {
    shell::StartUp(*program, shell::HomeFolder(), RDD_DATA_DIR, base::StartupSeed());
  } catch (const std::exception& e) {
    QMessageBox::critical(nullptr, "Ruduvadodu", QString::fromStdString(e.what()));
    return 1;
  }

  ZQMAINMENU window(*program);
  qtPrompts->setParent(&window);
  window.show();
  return app.exec();
}
