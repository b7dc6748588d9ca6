// sprite.h — SVG sprites by resource path, with their own size.
//
// Index
//   Sprite         one picture: resource path, file, own size (the SVG's width × height)
//   SpriteLibrary  finds sprites under assets/Images; loading reads only the SVG's header,
//                  rasterising happens lazily in the renderer
//   kMaxSvgSide    the largest width or height a picture may give (refused beyond it)
//   ParseSvgSide, ParseSvgViewBox  a picture's size attributes, refusing inf, nan and huge
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace star {

class Engine;

// A side longer than this (in reference pixels; the screen is 640 wide) is a broken picture.
inline constexpr float kMaxSvgSide = 16384;

// width="100" or "100px": true when above 0 and at most kMaxSvgSide.
bool ParseSvgSide(const char* text, float& out);
// viewBox="x y w h" (spaces or commas): true when every number is within ±kMaxSvgSide and w, h
// are above 0.
bool ParseSvgViewBox(const char* text, float v[4]);

// One SVG picture. Immutable once loaded; renderers cache their rasters by its address.
struct Sprite {
    std::string name;      // "Turtle"
    std::string resource;  // "Images/Room_Texture1/Turtle"
    std::filesystem::path file;
    Vec2 size;  // reference pixels
};

class SpriteLibrary {
  public:
    explicit SpriteLibrary(Engine& engine) : engine_(engine) {}

    // "Images/Set/Name" or the template form "Set/Name". Missing: a log line and nullptr.
    std::shared_ptr<const Sprite> Load(std::string_view resource);
    // Every sprite directly under a folder ("Images/Room_Texture1"), sorted by name.
    std::vector<std::shared_ptr<const Sprite>> LoadFolder(std::string_view folder);
    void ClearCache() {
        cache_.clear();
        folders_.clear();
    }

    // Reads width and height (or the viewBox) of an SVG file from its root element's start tag
    // (the rest of the picture is read when it is drawn); false if unreadable.
    // False with `error` (the reason, without the path) for a file that is not a picture.
    static bool ReadSvgSize(const std::filesystem::path& file, Vec2& size, std::string& error);

  private:
    std::shared_ptr<const Sprite> LoadFile(const std::string& resource,
                                           const std::filesystem::path& file);
    Engine& engine_;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> cache_;
    std::map<std::string, std::vector<std::shared_ptr<const Sprite>>, std::less<>> folders_;
};

}  // namespace star
