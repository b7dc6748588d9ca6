/*
 * Sprites are looked up by name in a map, while the folder paths and the sprites first read stay
 * listed in order. A miss reads those folders again; the change check compares them with that
 * list.
 */
#include "game/foundation/atlas_sprite.h"

#include "engine/engine.h"
#include "engine/log.h"

namespace star::game {

void AtlasSprite::LoadSprite(std::string_view path) {
    paths_.emplace_back(path);
    for (auto& sprite : Engine::Current()->sprites().LoadFolder(path)) {
        // A later sprite of the same name replaces the earlier one here, whereas the second
        // reading in GetSprite keeps what is there.
        spriteDic_[sprite->name] = sprite;
        read_.push_back(sprite);
    }
}

bool AtlasSprite::Unchanged() const {
    size_t at = 0;
    for (const std::string& path : paths_)
        for (const auto& sprite : Engine::Current()->sprites().LoadFolder(path))
            if (at >= read_.size() || read_[at++] != sprite) return false;
    // Fewer sprites than before also count as a change.
    return at == read_.size();
}

SpriteRef AtlasSprite::GetSprite(std::string_view imgName) const {
    if (auto it = spriteDic_.find(imgName); it != spriteDic_.end()) return it->second;
    // The browser fetches the later rooms' pictures after the title: a set read before they
    // landed is read again.
    for (const std::string& path : paths_)
        for (auto& sprite : Engine::Current()->sprites().LoadFolder(path))
            spriteDic_.emplace(sprite->name, sprite);
    if (auto it = spriteDic_.find(imgName); it != spriteDic_.end()) return it->second;
    LogInfo("以下のspriteが見つかりません: " + std::string(imgName));
    return nullptr;
}

}  // namespace star::game
