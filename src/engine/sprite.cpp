#include "engine/sprite.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <tinyxml2.h>

#include "engine/engine.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/paths.h"

namespace star {
namespace {

std::string Normalise(std::string_view resource) {
    std::string r(resource);
    if (!r.starts_with("Images/")) r = "Images/" + r;
    return r;
}

// How much of a file's head is searched for its root element's start tag.
constexpr size_t kHeadBytes = 64 * 1024;

// The root element's start tag (`<svg ...>`) from the head of an XML file, after a byte-order
// mark, the XML declaration, comments and a doctype; empty when the head holds none. A load needs
// only the picture's size: parsing the whole picture (nanosvg does it when it is drawn) cost
// milliseconds a room, on the way to its first frame.
std::string RootStartTag(const std::string& head) {
    size_t i = head.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    const auto skipPast = [&](std::string_view end) {
        const size_t at = head.find(end, i);
        i = at == std::string::npos ? head.size() : at + end.size();
    };
    while (i < head.size()) {
        if (std::isspace(static_cast<unsigned char>(head[i]))) {
            ++i;
        } else if (head.compare(i, 2, "<?") == 0) {
            skipPast("?>");
        } else if (head.compare(i, 4, "<!--") == 0) {
            skipPast("-->");
        } else if (head.compare(i, 2, "<!") == 0) {  // a doctype, maybe with an internal subset
            const size_t mark = head.find_first_of("[>", i);
            skipPast(mark != std::string::npos && head[mark] == '[' ? "]>" : ">");
        } else if (head[i] == '<') {
            char quote = 0;  // a '>' inside an attribute's value does not end the tag
            for (size_t j = i + 1; j < head.size(); ++j) {
                const char c = head[j];
                if (quote) {
                    if (c == quote) quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '>') {
                    return head.substr(i, j + 1 - i);
                }
            }
            return "";
        } else {
            return "";  // text before the root element: not a picture
        }
    }
    return "";
}

}  // namespace

bool ParseSvgSide(const char* text, float& out) {
    if (!text) return false;
    char* end = nullptr;
    const float v = std::strtof(text, &end);
    // Also refuses inf and nan: a side past kMaxSvgSide overflows the pixel sums drawing it.
    if (end == text || !(v > 0 && v <= kMaxSvgSide)) return false;
    while (*end == ' ') ++end;
    if (*end && std::string_view(end) != "px") return false;  // 100%, 10cm: not our art
    out = v;
    return true;
}

bool ParseSvgViewBox(const char* text, float v[4]) {
    if (!text) return false;
    std::string s(text);
    for (char& c : s)
        if (c == ',') c = ' ';
    if (std::sscanf(s.c_str(), "%f %f %f %f", &v[0], &v[1], &v[2], &v[3]) != 4) return false;
    const auto fits = [](float x) { return std::abs(x) <= kMaxSvgSide; };  // false for nan
    return fits(v[0]) && fits(v[1]) && v[2] > 0 && fits(v[2]) && v[3] > 0 && fits(v[3]);
}

bool SpriteLibrary::ReadSvgSize(const std::filesystem::path& file, Vec2& size, std::string& error) {
    tinyxml2::XMLDocument doc;
    const std::optional<std::string> head = ReadRegularFileHead(file, kHeadBytes, error);
    if (!head) return false;
    error = "not an SVG with a width and height (or a viewBox) from 0 to " +
            std::to_string(static_cast<int>(kMaxSvgSide));
    std::string root = RootStartTag(*head);
    if (!root.empty() && !root.ends_with("/>")) {
        const size_t nameEnd = root.find_first_of(" \t\r\n/>", 1);
        root += "</" + root.substr(1, nameEnd - 1) + ">";  // closed, it parses on its own
    }
    // Without a start tag in the head, the whole file is parsed (and its fault reported).
    const tinyxml2::XMLError parsed =
        root.empty() ? doc.LoadFile(file.c_str()) : doc.Parse(root.data(), root.size());
    if (parsed != tinyxml2::XML_SUCCESS) return false;
    const tinyxml2::XMLElement* svg = doc.RootElement();
    if (!svg || std::string_view(svg->Name()) != "svg") return false;
    float w = 0, h = 0;
    if (ParseSvgSide(svg->Attribute("width"), w) && ParseSvgSide(svg->Attribute("height"), h)) {
        size = {w, h};
        return true;
    }
    if (float vb[4]; ParseSvgViewBox(svg->Attribute("viewBox"), vb)) {
        size = {vb[2], vb[3]};
        return true;
    }
    return false;
}

std::shared_ptr<const Sprite> SpriteLibrary::LoadFile(const std::string& resource,
                                                      const std::filesystem::path& file) {
    if (auto it = cache_.find(resource); it != cache_.end()) return it->second;
    Vec2 size;
    if (std::string why; !ReadSvgSize(file, size, why)) {
        LogError("sprite unreadable: " + file.string() + ": " + why);
        cache_[resource] = nullptr;
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->resource = resource;
    sprite->name = resource.substr(resource.rfind('/') + 1);
    sprite->file = file;
    sprite->size = size;
    cache_[resource] = sprite;
    return sprite;
}

std::shared_ptr<const Sprite> SpriteLibrary::Load(std::string_view resourceIn) {
    const std::string resource = Normalise(resourceIn);
    if (auto it = cache_.find(resource); it != cache_.end()) return it->second;
    auto file = engine_.assets().Resolve(resource + ".svg");
    if (!file) {
        LogError("sprite not found: " + resource + " (expected assets/" + resource + ".svg)");
        cache_[resource] = nullptr;
        return nullptr;
    }
    return LoadFile(resource, *file);
}

std::vector<std::shared_ptr<const Sprite>> SpriteLibrary::LoadFolder(std::string_view folderIn) {
    const std::string folder = Normalise(folderIn);
    // Every room lists its atlas folders as it is built: the disk is read once a folder.
    if (auto it = folders_.find(folder); it != folders_.end()) return it->second;
    std::vector<std::shared_ptr<const Sprite>> sprites;
    std::map<std::string, std::filesystem::path> files;
    if (!IsSafeResourcePath(folder)) return sprites;
    for (const auto& root : engine_.assets().dirs) {
        const auto dir = root / folder;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
            if (entry.path().extension() != ".svg") continue;
            files.emplace(entry.path().stem().string(), entry.path());  // first root wins
        }
    }
    for (const auto& [stem, path] : files)
        if (auto s = LoadFile(folder + "/" + stem, path)) sprites.push_back(std::move(s));
    // A folder with no pictures yet is read again next time: the browser build's later rooms
    // arrive after the title.
    if (!sprites.empty()) folders_.emplace(folder, sprites);
    return sprites;
}

}  // namespace star
