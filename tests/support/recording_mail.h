// A mail composer for tests: records each message it is asked to open; `opens` says whether a composer
// starts.
#pragma once

#include <vector>

#include "base/mail_composer.h"

namespace testsupport {

class RecordingMail final : public base::MailComposer {
 public:
  std::vector<base::MailMessage> messages;
  bool opens = true;
  bool Compose(const base::MailMessage& message) override {
    messages.push_back(message);
    return opens;
  }
};

}  // namespace testsupport
