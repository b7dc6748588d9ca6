// node_tree.h — the node tree: owns every node, its roots and deferred removal.
//
// Index
//   NodeTree  node storage (slots + generations), roots in drawing order, find by path,
//             removal deferred to the end of the frame
//
// Subsystems that only need nodes include this, not engine.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "engine/slot_alloc.h"

namespace star {

class Engine;

// Owns every node. Ids are slot + generation, so dead ids never resolve.
class NodeTree {
  public:
    explicit NodeTree(Engine& engine) : engine_(engine) {}
    ~NodeTree();
    NodeTree(const NodeTree&) = delete;
    NodeTree& operator=(const NodeTree&) = delete;

    // A new node, active, under `parent` (nullptr: a root of the current screen).
    Node& Create(std::string name, Node* parent = nullptr);
    Node* Resolve(NodeId id) const { return nodes_.Get(id); }
    Engine& engine() const { return engine_; }
    // Queues a node (and its subtree) for removal at the end of the frame.
    void Destroy(Node& node);
    // Frees the queued nodes (frame step 5). Looks each id up again: removing twice is harmless.
    void FlushDestroyed();
    // Frees every node at once (shutdown, restart).
    void Clear();

    // Roots in drawing order: screen roots, persistent nodes, overlays.
    std::vector<Node*> Roots() const;
    // The same without a copy, valid until a root is added or removed.
    const std::vector<Node*>& RootsInPlace() const { return roots_; }
    // Marks a root as living across screen changes, drawn on `layer`.
    void MakePersistent(Node& root, RootLayer layer = RootLayer::Persistent);
    // Every node whose name chain ends with the slash path ("Popup/ButtonClose"), tree order.
    std::vector<Node*> FindAll(std::string_view path, bool includeInactive = true) const;
    // First match of FindAll, preferring active nodes.
    Node* Find(std::string_view path) const;
    size_t Count() const { return nodes_.Count(); }

  private:
    friend class Node;
    void AttachRoot(Node& node);
    void DetachRoot(Node& node);
    void InsertRoot(Node& node);
    void FreeSubtree(Node& node);

    Engine& engine_;
    SlotAlloc<Node, NodeId> nodes_;
    std::vector<Node*> roots_;
    std::vector<NodeId> destroyQueue_;
    uint64_t nextRootSeq_ = 1;
};

}  // namespace star
