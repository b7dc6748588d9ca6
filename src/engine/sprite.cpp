#include "engine/sprite.h"

#include <algorithm>
#include <cstdlib>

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

}  // namespace

bool SpriteLibrary::ReadSvgSize(const std::filesystem::path& file, Vec2& size) {
    tinyxml2::XMLDocument doc;
    if (doc.LoadFile(file.c_str()) != tinyxml2::XML_SUCCESS) return false;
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
    folders_.emplace(folder, sprites);
    return sprites;
}

}  // namespace star
