/*
 * Reads an address from a setting, checks that it is plain http or https text, and passes it to
 * the replacement browser if one is set, otherwise to SDL. The replacement and the headless flag
 * sit in one static, so they last until set again.
 */
#include "platform/UrlOpener.h"

#include <SDL.h>

#include "engine/Log.h"
#include "platform/Settings.h"

namespace platform {
namespace {

struct OpenerState {
  bool headless = false;
  std::function<bool(const std::string&)> browser;
};

OpenerState& State() {
  static OpenerState s;
  return s;
}

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

bool UrlOpener::IsWebAddress(const std::string& url) {
  size_t schemeEnd;
  if (StartsWith(url, "https://"))
    schemeEnd = 8;
  else if (StartsWith(url, "http://"))
    schemeEnd = 7;
  else
    return false;
  if (url.size() <= schemeEnd) return false;
  // Unsigned, because UTF-8 bytes such as 0xC3 could be negative as plain char and be refused as
  // control characters.
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;
  return true;
}

void UrlOpener::SetHeadless(bool headless) { State().headless = headless; }

void UrlOpener::SetBrowser(std::function<bool(const std::string&)> browser) { State().browser = std::move(browser); }

bool UrlOpener::OpenSetting(const std::string& settingKey) {
  std::string url = Settings::Instance().GetString(settingKey, "");
  if (!IsWebAddress(url)) {
    eng::Log::Error("No web address to open in the setting " + settingKey);
    return false;
  }
  OpenerState& s = State();
  // Asked before the headless flag, so a replacement receives the address even in a headless run,
  // and its result is returned.
  if (s.browser) {
    eng::Log::Info("Open URL: " + url);
    return s.browser(url);
  }
  if (s.headless) {
    eng::Log::Info("Open URL (headless, not opened): " + url);
    return true;
  }
  eng::Log::Info("Open URL: " + url);
  if (SDL_OpenURL(url.c_str()) != 0) {
    eng::Log::Error(std::string("The browser could not be opened: ") + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace platform
