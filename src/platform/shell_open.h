// The desktop's open action for web pages and the program's own documents. Only http and https
// addresses and files of the program folder are handed on; nothing else taken from data is opened.
#pragma once

#include <QUrl>
#include <functional>
#include <string>

namespace platform {

// What opens a URL; the desktop's own (QDesktopServices::openUrl) unless a test puts another.
using UrlOpener = std::function<bool(const QUrl&)>;

bool DesktopOpenUrl(const QUrl& url);

// Opens a web address; false when it is not an http or https address or the desktop cannot open it.
bool OpenWebAddress(const std::string& address, const UrlOpener& open = DesktopOpenUrl);
// Asks the desktop to open a web address without looking at its answer; false only when it is not an
// http or https address, which is not handed on.
bool RequestWebAddress(const std::string& address, const UrlOpener& open = DesktopOpenUrl);

// Opens the existing file `path` (a report file or page the program wrote) with the user's default
// application; false when it is no file or the desktop cannot open it.
bool OpenLocalDocument(const std::string& path, const UrlOpener& open = DesktopOpenUrl);

}  // namespace platform
