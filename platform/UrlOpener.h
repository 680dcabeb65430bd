#pragma once
// Opens a web address in the system browser. Only addresses that come from
// settings are opened: callers name the setting, never pass an address, so
// nothing a player types or a save holds can send the browser anywhere. Every
// address opened is logged; a headless run logs it and opens nothing.
#include <functional>
#include <string>

namespace platform {

class UrlOpener {
 public:
  /// Opens the address held by the setting `settingKey`. Returns false, with an
  /// error line, when the setting is missing or not an http(s) address.
  static bool OpenSetting(const std::string& settingKey);
  /// Headless runs (and tests) log instead of opening.
  static void SetHeadless(bool headless);
  /// Replaces the system browser (tests); null restores it.
  static void SetBrowser(std::function<bool(const std::string& url)> browser);
  /// Whether a text is an address the opener accepts: http:// or https://, no
  /// spaces or control characters.
  static bool IsWebAddress(const std::string& url);
};

}  // namespace platform
