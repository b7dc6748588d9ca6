/*
 * Fills one shared name-to-node map by walking a tree. The map is held by shared pointer, so
 * replacing or resetting the current one leaves a map taken earlier usable.
 */
#include "game/foundation/object_controller.h"

#include "engine/log.h"

namespace star::game {

Node* NodeMap::operator[](std::string_view name) const {
    auto it = map_.find(std::string(name));
    if (it == map_.end()) {
        LogWarn("node map has no node \"" + std::string(name) + "\"");
        return nullptr;
    }
    return it->second.get();
}

NodeMapPtr ObjectController::ObjectGO() {
    if (!current_) current_ = std::make_shared<NodeMap>();
    return current_;
}

void ObjectController::GetAllNodes(Node& target) {
    NodeMap& map = *ObjectGO();
    for (Node* child : target.children()) {
        // Put overwrites: with A/Door visited before B/Door, "Door" ends up as B's.
        map.Put(child->name(), *child);
        GetAllNodes(*child);
    }
}

void ObjectController::HideDictionary() {
    current_ = std::make_shared<NodeMap>();
}

void ObjectController::Reset() {
    current_.reset();
}

}  // namespace star::game
