// The controls the films, phrase editor and play analysis windows make beyond the form kit: named
// lists, drop-down lists, text boxes and labels placed in pixels, and the drawing of a list's texts
// with its selection without running its handlers.
#pragma once

#include <QString>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QWidget;

namespace ui::tool {

inline QString Q(const std::string& s) { return QString::fromStdString(s); }

QComboBox* Combo(QWidget* parent, const char* name, int x, int y, int w);
QListWidget* List(QWidget* parent, const char* name, int x, int y, int w, int h);
// A one-line text box that holds at most `maxLength` characters.
QLineEdit* Edit(QWidget* parent, const char* name, int maxLength, int x, int y, int w);
// A label of plain text with an object name.
QLabel* NamedLabel(QWidget* parent, const char* name, const QString& caption, int x, int y, int w,
                   int h = 20);

// Replaces the items when they differ and selects `row` (-1 = none); no handler runs.
void Fill(QComboBox* list, const std::vector<std::string>& items, int row);
void Fill(QListWidget* list, const std::vector<std::string>& items, int row);

}  // namespace ui::tool
