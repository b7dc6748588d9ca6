#include "engine/sprite.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <string>

#include <tinyxml2.h>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/paths.h"

namespace star {
namespace {

std::string Normalise(std::string_view resource) {
    std::string r(resource);
    if (!r.starts_with("Images/")) r = "Images/" + r;
    return r;
}

bool ParseLength(const char* text, float& out) {
    if (!text) return false;
    char* end = nullptr;
    const float v = std::strtof(text, &end);
    if (end == text || v <= 0) return false;
    out = v;
    return true;
}

// How much of a file's head is searched for its root element's start tag.
constexpr std::streamsize kHeadBytes = 64 * 1024;

// The root element's start tag (`<svg ...>`) from the head of an XML file, after a byte-order
// mark, the XML declaration, comments and a doctype; empty when the head holds none. A load needs
// only the picture's size: parsing the whole picture (nanosvg does it when it is drawn) cost
// milliseconds a room, on the way to its first frame.
std::string RootStartTag(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string head(static_cast<size_t>(kHeadBytes), '\0');
    in.read(head.data(), kHeadBytes);
    head.resize(static_cast<size_t>(in.gcount()));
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

bool SpriteLibrary::ReadSvgSize(const std::filesystem::path& file, Vec2& size) {
    tinyxml2::XMLDocument doc;
    std::string root = RootStartTag(file);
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
    if (ParseLength(svg->Attribute("width"), w) && ParseLength(svg->Attribute("height"), h)) {
        size = {w, h};
        return true;
    }
    if (const char* vb = svg->Attribute("viewBox")) {
        float x, y;
        if (std::sscanf(vb, "%f %f %f %f", &x, &y, &w, &h) == 4 && w > 0 && h > 0) {
            size = {w, h};
            return true;
        }
    }
    return false;
}

std::shared_ptr<const Sprite> SpriteLibrary::LoadFile(const std::string& resource,
                                                      const std::filesystem::path& file) {
    if (auto it = cache_.find(resource); it != cache_.end()) return it->second;
    Vec2 size;
    if (!ReadSvgSize(file, size)) {
        LogError("sprite unreadable (not an SVG with width and height): " + file.string());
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
