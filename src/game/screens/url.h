// url.h — the outgoing links of the title and ending screens.
//
// Index
//   URL  class-level: the store page, the maker's app list, the privacy policy and the social
//        page, each read from the settings ("links.…"), and Open, which hands one to the system
//
// Addresses are deployment settings, never built in. The store and app-list pages follow the
// build's platform mode (iOS: the App Store page; any other mode: the Google Play page); the
// privacy policy follows the device language. Only http and https addresses are opened: the
// engine's links service refuses anything else with a log line.
#pragma once

#include <string>
#include <string_view>

#include "game/foundation/initializer.h"

namespace star::game {

class URL {
  public:
    using PlatformMode = Initializer::PlatformMode;

    static std::string GetStoreURL() { return GetStoreURL(Initializer::platformMode()); }
    static std::string OtherAppURL() { return OtherAppURL(Initializer::platformMode()); }
    static std::string PrivacyPolicyURL() { return PrivacyPolicyURL(Initializer::language); }
    static std::string GetTwitterURL();

    // The same for a given platform mode or language.
    static std::string GetStoreURL(PlatformMode mode);
    static std::string OtherAppURL(PlatformMode mode);
    static std::string PrivacyPolicyURL(std::string_view language);

    // Hands `url` to the system browser or store; false when it was refused.
    static bool Open(const std::string& url);
};

}  // namespace star::game
