/*
 * Turns a platform mode or language into a settings key, reads that key from the current engine on
 * each call, and hands a chosen address to the links service.
 */
#include "game/screens/url.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "services/services.h"

namespace star::game {

namespace {

// A link setting; a missing one reads as "" (which Open refuses) with a warning naming it.
std::string Link(const std::string& key) {
    const Engine* engine = Engine::Current();
    // With no engine running the value is empty as well, so the warning below can appear even
    // though the setting exists.
    const std::string value = engine ? engine->settings().GetString(key, "") : "";
    if (value.empty()) LogWarn("link setting " + key + " is not set");
    return value;
}

const char* PlatformKey(URL::PlatformMode mode) {
    return mode == URL::PlatformMode::iOS ? "ios" : "android";
}

}  // namespace

std::string URL::GetStoreURL(PlatformMode mode) {
    return Link(std::string("links.store.") + PlatformKey(mode));
}

std::string URL::OtherAppURL(PlatformMode mode) {
    return Link(std::string("links.otherApps.") + PlatformKey(mode));
}

// The match is exact: "japanese" or an empty language gets the other policy.
std::string URL::PrivacyPolicyURL(std::string_view language) {
    return Link(language == "Japanese" ? "links.privacyPolicy.japanese"
                                       : "links.privacyPolicy.other");
}

std::string URL::GetTwitterURL() {
    return Link("links.social");
}

bool URL::Open(const std::string& url) {
    Engine* engine = Engine::Current();
    // The null check must come first, since Services::Of takes the engine by reference.
    return engine && Services::Of(*engine).links().Open(url);
}

}  // namespace star::game
