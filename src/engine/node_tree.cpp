/*
 * Creates nodes, keeps the roots sorted for drawing, finds nodes by path and removes them in two
 * stages. Destroy marks a subtree and queues the id of its top node; the memory stays valid until
 * FlushDestroyed resolves that id and frees the subtree. Parent links, child lists and the root
 * list describe the same tree, so they have to change together: a node is either in its parent's
 * `children_` or in `roots_`.
 */
#include "engine/node_tree.h"

#include <algorithm>
#include <memory>

#include "engine/component.h"

namespace star {

NodeTree::~NodeTree() = default;

Node& NodeTree::Create(std::string name, Node* parent) {
    const NodeId id = nodes_.Emplace([&](NodeId fresh) {
        return std::unique_ptr<Node>(new Node(*this, fresh, std::move(name)));
    });
    Node& node = *nodes_.Get(id);
    if (parent) {
        node.parent_ = parent;
        parent->children_.push_back(&node);
        // No hooks are needed here, as the new node has no components yet; under an inactive
        // parent it simply starts inactive.
        node.activeInHierarchy_ = parent->activeInHierarchy_;
    } else {
        AttachRoot(node);
        node.activeInHierarchy_ = true;
    }
    return node;
}

void NodeTree::AttachRoot(Node& node) {
    node.rootSeq_ = nextRootSeq_++;
    InsertRoot(node);
}

// Roots stay sorted as they come and go: frames walk them every step, and sorting them each
// time was a tenth of a headless run.
void NodeTree::InsertRoot(Node& node) {
    // By layer, then by when each became a root.
    const auto drawsBefore = [](const Node* a, const Node* b) {
        if (a->rootLayer_ != b->rootLayer_) return a->rootLayer_ < b->rootLayer_;
        return a->rootSeq_ < b->rootSeq_;
    };
    // Sequence numbers come from a counter, so a new root lands after the others of its layer.
    roots_.insert(std::upper_bound(roots_.begin(), roots_.end(), &node, drawsBefore), &node);
}

void NodeTree::DetachRoot(Node& node) {
    auto it = std::find(roots_.begin(), roots_.end(), &node);
    if (it != roots_.end()) roots_.erase(it);
}

void NodeTree::MakePersistent(Node& root, RootLayer layer) {
    if (root.parent_) root.SetParent(nullptr);
    root.persistent_ = true;
    if (root.rootLayer_ == layer) return;
    // The layer is a sort key, so the root leaves the list before it changes. It keeps its
    // `rootSeq_`: with 5 it lands between roots 3 and 9 of the new layer.
    DetachRoot(root);
    root.rootLayer_ = layer;
    InsertRoot(root);
}

std::vector<Node*> NodeTree::Roots() const {
    return roots_;
}

void NodeTree::Destroy(Node& node) {
    if (node.destroying_) return;
    std::vector<Node*> stack{&node};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        // The whole subtree is marked before RefreshAndNotify, so a Destroy call made from there
        // on one of these nodes returns at the check above and queues nothing twice.
        n->destroying_ = true;
        for (Node* c : n->children_) stack.push_back(c);
    }
    node.RefreshAndNotify();
    destroyQueue_.push_back(node.id_);
}

void NodeTree::FreeSubtree(Node& node) {
    // OnDestroy in tree order, then free children before their parent.
    std::vector<Node*> order;
    std::vector<Node*> stack{&node};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        order.push_back(n);
        // Pushed in reverse so that the first child is popped first: A with children B and C gives
        // the order A, B, C.
        for (auto it = n->children_.rbegin(); it != n->children_.rend(); ++it) stack.push_back(*it);
    }
    // Every hook runs before anything is unlinked or freed, so it can still reach the rest of the
    // subtree.
    for (Node* n : order)
        for (auto& c : n->components_) Component::DeliverDestroy(*c);
    if (node.parent_) {
        auto& s = node.parent_->children_;
        // Relies on the node being in its parent's list; erasing end() would be undefined.
        s.erase(std::find(s.begin(), s.end(), &node));
        node.parent_ = nullptr;
    } else {
        DetachRoot(node);
    }
    // Parents precede their children in `order`, so walking it backwards (C, B, A) frees the
    // children first.
    for (auto it = order.rbegin(); it != order.rend(); ++it) nodes_.Free((*it)->id_);
}

void NodeTree::FlushDestroyed() {
    // OnDestroy hooks may queue more removals: flush until the queue stays empty.
    while (!destroyQueue_.empty()) {
        std::vector<NodeId> queue;
        // The loop below walks a local list, because a hook that queues another removal would
        // invalidate iterators into `destroyQueue_`.
        queue.swap(destroyQueue_);
        for (NodeId id : queue)
            if (Node* n = Resolve(id)) FreeSubtree(*n);
    }
}

void NodeTree::Clear() {
    // Walks a copy, since hooks run by Destroy may change `roots_`.
    for (Node* root : std::vector<Node*>(roots_)) Destroy(*root);
    FlushDestroyed();
}

std::vector<Node*> NodeTree::FindAll(std::string_view path, bool includeInactive) const {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t slash = path.find('/', start);
        // For the last part `slash` is npos and substr clamps the length to what is left. An empty
        // path yields one empty part.
        parts.push_back(path.substr(start, slash - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    std::vector<Node*> found;
    std::vector<Node*> stack;
    const auto roots = Roots();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(*it);
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        // Skips the descendants too, as their parent's children are never pushed.
        if (n->destroying_) continue;
        bool match = true;
        const Node* m = n;
        // Compares from the last part upward: for "Popup/ButtonClose" the node must be named
        // ButtonClose and its parent Popup, at whatever depth. Running out of ancestors is a
        // mismatch.
        for (auto p = parts.rbegin(); p != parts.rend(); ++p) {
            if (!m || m->name_ != *p) {
                match = false;
                break;
            }
            m = m->parent_;
        }
        if (match && (includeInactive || n->activeInHierarchy_)) found.push_back(n);
        for (auto c = n->children_.rbegin(); c != n->children_.rend(); ++c) stack.push_back(*c);
    }
    return found;
}

Node* NodeTree::Find(std::string_view path) const {
    const auto all = FindAll(path, true);
    for (Node* n : all)
        if (n->activeInHierarchy_) return n;
    return all.empty() ? nullptr : all.front();
}

}  // namespace star
