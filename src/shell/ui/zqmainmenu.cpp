#include "shell/ui/zqmainmenu.h"

#include "program/program.h"

ZQMAINMENU::ZQMAINMENU(Program& p, QWidget* parent) : QMainWindow(parent), p_(p) {
  setObjectName("ZQMAINMENU");
  setWindowTitle("Ruduvadodu");
  resize(1024, 700);
}
