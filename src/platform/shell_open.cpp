#include "platform/shell_open.h"

#include <QDesktopServices>
#include <filesystem>
#include <optional>
#include <system_error>

#include "shell/internet_commands.h"

namespace platform {

bool DesktopOpenUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

namespace {

// The address as a URL the desktop may be given: an http or https address only.
std::optional<QUrl> WebUrl(const std::string& address) {
  if (!ZQMAINMENU::IsWebAddress(address)) return std::nullopt;
  QUrl url(QString::fromStdString(address), QUrl::StrictMode);
  if (!url.isValid()) return std::nullopt;
  const QString scheme = url.scheme().toLower();
  if (scheme != "http" && scheme != "https") return std::nullopt;
  return url;
}

}  // namespace

bool OpenWebAddress(const std::string& address, const UrlOpener& open) {
  const std::optional<QUrl> url = WebUrl(address);
  return url && open(*url);
}

bool RequestWebAddress(const std::string& address, const UrlOpener& open) {
  const std::optional<QUrl> url = WebUrl(address);
  if (!url) return false;
  open(*url);
  return true;
}

bool OpenLocalDocument(const std::string& path, const UrlOpener& open) {
  std::error_code ec;
  if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return false;
  return open(QUrl::fromLocalFile(QString::fromStdString(path)));
}

}  // namespace platform
