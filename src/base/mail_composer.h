// A mail message handed to the user's own mail program: the program opens its composer filled in, and
// the user reads it and sends it (nothing is sent without the user). The desktop layer implements it;
// tests record the messages.
#pragma once

#include <string>
#include <vector>

namespace base {

struct MailMessage {
  std::vector<std::string> recipients;  // mail addresses
  std::string subject;
  std::string body;
  std::vector<std::string> attachments;  // full paths of files
};

class MailComposer {
 public:
  virtual ~MailComposer() = default;
  // Opens the mail composer with `message`; false when no composer could be started.
  virtual bool Compose(const MailMessage& message) = 0;
};

}  // namespace base
