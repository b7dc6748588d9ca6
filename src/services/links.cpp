// Outgoing links: only web addresses leave the game.
#include <cstdio>
#include <string>

#include "engine/log.h"
#include "services/links.h"

namespace star {
namespace {

// Lets an address out of the game only after checking its form. Open passes the text through
// IsOpenableUrl and hands what is accepted to the virtual Launch, which HeadlessLinks answers by
// recording the address. StartsWithNoCase folds the text's ASCII letters but not the prefix's, so
// prefixes must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
    for (const char ch : url) {
        // Where char is signed, bytes of 0x80 and above would be negative and fail the test below
        // as control characters.
        const auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7f) return false;
    }
    std::string_view rest;
    if (StartsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    // The host lies between the scheme and the first of / ? #, after any user info and
    // before any port.
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (const size_t at = authority.rfind('@'); at != std::string_view::npos)
        authority = authority.substr(at + 1);
    // Drops the port: "host:80" gives "host", while ":80" leaves nothing and is refused. Without a
    // colon rfind returns npos and the whole text is kept.
    const std::string_view host = authority.substr(0, authority.rfind(':'));
    return !host.empty();
}

bool Links::Open(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        LogWarn(
            "refused to open link \"" + Printable(url) +
            "\": only web addresses (http or https, with a host, no spaces or control characters)");
        return false;
    }
    return Launch(std::string(url));
}

bool HeadlessLinks::Launch(const std::string& url) {
    LogInfo("open link: " + url);
    opened_.push_back(url);
    return true;
}

}  // namespace star
