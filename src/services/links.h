// links.h — outgoing links to web pages and stores.
//
// Index
//   IsOpenableUrl       the rule for outgoing links: http/https with a host, nothing else
//   Links               opens web and store addresses; refuses anything unsafe
//   HeadlessLinks       records the addresses instead of opening them (tests, headless runs)
//   MakeDeviceLinks     the device form (SDL_OpenURL), in backend/sdl_links.cpp
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "services/layer.h"

namespace star {

// True for "http://" or "https://" addresses (scheme in any case) with a non-empty host and no
// spaces or control characters. Everything else (javascript:, file:, intent:, …) is refused.
bool IsOpenableUrl(std::string_view url);

// Hands addresses to the system browser or store.
class Links {
  public:
    virtual ~Links() = default;
    // Opens `url` when IsOpenableUrl allows it; otherwise logs a warning naming it. Returns
    // whether the address was handed on.
    bool Open(std::string_view url);

  protected:
    virtual bool Launch(const std::string& url) = 0;
};

// Records the addresses it is asked to open and logs "open link: <url>".
class HeadlessLinks final : public Links {
  public:
    const std::vector<std::string>& opened() const { return opened_; }

  protected:
    bool Launch(const std::string& url) override;

  private:
    std::vector<std::string> opened_;
};

// Opens addresses with SDL_OpenURL.
std::unique_ptr<Links> MakeDeviceLinks();

}  // namespace star
