// object_controller.h — the node registry: every node below a root, by name.
//
// Index
//   NodeMap           name → node handle (a removed node resolves to nullptr)
//   ObjectController  class-level current map that GetAllNodes fills; HideDictionary starts a
//                     new one and leaves the old one to whoever took it
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/node.h"

namespace star::game {

// Name → node. Missing names yield nullptr and one warning.
class NodeMap {
  public:
    Node* operator[](std::string_view name) const;
    bool Contains(std::string_view name) const { return map_.contains(std::string(name)); }
    void Put(const std::string& name, Node& node) { map_[name] = node.ref(); }
    size_t size() const { return map_.size(); }

  private:
    std::unordered_map<std::string, NodeRef> map_;
};
using NodeMapPtr = std::shared_ptr<NodeMap>;

class ObjectController {
  public:
    // The map registrations fill; layouts keep the pointer they took.
    static NodeMapPtr ObjectGO();
    // Adds every descendant of `target` (depth first, tree order; later visits win).
    static void GetAllNodes(Node& target);
    // Replaces the current map with a new empty one. The old map is not cleared.
    static void HideDictionary();
    static void Reset();

  private:
    static inline NodeMapPtr current_;
};

}  // namespace star::game
