// Form-kit controls for choices: a check box and a drop-down list made with their object names, caption
// or entries and place (pixels), as the form kit makes labels and buttons.
#pragma once

#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QWidget;

namespace platform {

// A check box, 22 pixels high, unchecked.
QCheckBox* CheckBox(QWidget* parent, const char* name, const char* caption, int x, int y, int w);
// A drop-down list of `entries` (plain text), 22 pixels high, with nothing selected.
QComboBox* DropDown(QWidget* parent, const char* name, const std::vector<std::string>& entries, int x, int y,
                    int w);

}  // namespace platform
