// Prompts that note, with each text they show, whether the hourglass was up.
#pragma once

#include <QApplication>
#include <string>
#include <vector>

#include "base/scripted_prompts.h"

namespace testsupport {

class CursorNotingPrompts : public base::ScriptedPrompts {
 public:
  std::vector<std::string> noted;
  void Message(const std::string& text, const std::string& title) override {
    Note(text);
    ScriptedPrompts::Message(text, title);
  }
  bool AskYesNo(const std::string& text, const std::string& title) override {
    Note(text);
    return ScriptedPrompts::AskYesNo(text, title);
  }

 private:
  void Note(const std::string& text) {
    noted.push_back(text + (QApplication::overrideCursor() != nullptr ? " (hourglass)" : ""));
  }
};

}  // namespace testsupport
