# Precompiled headers, for the test build.
#
# Most of a test build's compile time went to parsing the same system headers again in every batch: the
# standard library's in every file, Qt's in every window, GoogleTest's in every test. With
# RDD_PRECOMPILED_HEADERS each kind of target parses them once, into a precompiled header that its
# targets of the same flags share (the first target of a kind builds it, the others reuse it). Only
# system headers go in, never the program's own, so that a file still has to include each header of the
# program that it uses; tools/syntax_check.cmake compiles the changed files without them, so that a
# missing include of a system header is found too.
#
#   rdd_precompile_headers(<target> <kind> [<reuse>])
#
# <kind> is STD (the standard library), QT (and Qt's widgets), TEST (and GoogleTest) or QT_TEST (all of
# them). A target given <reuse> compiles with that target's precompiled header (it must have the same
# compile flags); any other builds its own.
option(RDD_PRECOMPILED_HEADERS "Compile the system headers once for each kind of target" OFF)

set(RDD_PCH_STD <algorithm> <array> <cmath> <cstddef> <cstdint> <cstring> <filesystem> <fstream>
  <functional> <map> <memory> <optional> <set> <string> <string_view> <utility> <vector>)
set(RDD_PCH_QT <QApplication> <QCheckBox> <QComboBox> <QDialog> <QFont> <QGroupBox> <QImage> <QLabel>
  <QLineEdit> <QListWidget> <QMouseEvent> <QPixmap> <QPushButton> <QShowEvent> <QString> <QTimer>
  <QWidget>)
set(RDD_PCH_TEST <gtest/gtest.h>)

function(rdd_precompile_headers target kind)
  if(NOT RDD_PRECOMPILED_HEADERS)
    return()
  endif()
  if(ARGC GREATER 2)
    target_precompile_headers(${target} REUSE_FROM ${ARGV2})
    return()
  endif()
  set(headers ${RDD_PCH_STD})
  if(kind STREQUAL "QT" OR kind STREQUAL "QT_TEST")
    list(APPEND headers ${RDD_PCH_QT})
  endif()
  if(kind STREQUAL "TEST" OR kind STREQUAL "QT_TEST")
    list(APPEND headers ${RDD_PCH_TEST})
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
