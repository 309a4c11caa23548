// UserPrompts on Qt: message boxes, input dialogs, file dialogs and the event loop.
#pragma once

#include <QPointer>
#include <QWidget>

#include "base/user_prompts.h"

namespace platform {

class QtPrompts : public base::UserPrompts {
 public:
  explicit QtPrompts(QWidget* parent = nullptr) : parent_(parent) {}
  void setParent(QWidget* parent) { parent_ = parent; }

  void Message(const std::string& text, const std::string& title = "") override;
  void MessageStop(const std::string& text, const std::string& title = "") override;
  void MessageStopOkCancel(const std::string& text, const std::string& title = "") override;
  bool AskYesNo(const std::string& text, const std::string& title = "") override;
  bool AskYesNoStop(const std::string& text, const std::string& title = "") override;
  bool AskYesNoWarning(const std::string& text, const std::string& title = "") override;
  base::Answer AskYesNoCancel(const std::string& text, const std::string& title = "") override;
  std::optional<std::string> InputText(const std::string& prompt, const std::string& title,
                                       const std::string& initial) override;
  std::optional<std::string> ChooseFile(const std::string& title, const std::string& folder,
                                        const std::string& filter, bool forSaving) override;
  void ShowTextFile(const std::string& path, const std::string& title) override;
  void Beep() override;
  void Yield() override;
  void SleepMs(int ms) override;
  int ScreenWidth() const override;

 private:
  QPointer<QWidget> parent_;
};

}  // namespace platform
