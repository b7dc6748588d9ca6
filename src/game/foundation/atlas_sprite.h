// atlas_sprite.h — a named sprite set: every sprite under one resource path, by name.
//
// Index
//   AtlasSprite  loads "Images/Room_Texture1" once; GetSprite("Turtle") or nullptr + log line;
//                Unchanged() tells whether its folders still give the pictures it read
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sprite.h"

namespace star::game {

using SpriteRef = std::shared_ptr<const Sprite>;

class AtlasSprite {
  public:
    AtlasSprite() = default;
    explicit AtlasSprite(std::string_view path) { LoadSprite(path); }

    // Adds every sprite under `path`, named without its extension.
    void LoadSprite(std::string_view path);
    // The sprite, or nullptr with the log line "以下のspriteが見つかりません: <name>" (after
    // reading the folders again, for pictures that arrived since).
    SpriteRef GetSprite(std::string_view imgName) const;
    size_t size() const { return spriteDic_.size(); }
    // Whether the engine's folders give the very pictures this set read (none were dropped
    // for new assets): a set made again would be the same.
    bool Unchanged() const;

  private:
    std::vector<std::string> paths_;  // the folders read, read again on a miss
    std::vector<SpriteRef> read_;     // what they gave, in order
    mutable std::map<std::string, SpriteRef, std::less<>> spriteDic_;
};

}  // namespace star::game
