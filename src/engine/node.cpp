/*
 * Implements the display tree's nodes: links, activity, transforms, labels and components. Changes
 * that can affect activity (SetParent, SetActive, and the tree's Destroy) go through
 * RefreshAndNotify, which first updates the flags of the whole subtree and then runs the component
 * hooks. World transforms are computed on demand by walking up the parents, so moving a node needs
 * no update of its children. Root nodes have no parent and are listed by the NodeTree instead.
 */
#include "engine/node.h"

#include <algorithm>

#include "engine/component.h"
#include "engine/log.h"
#include "engine/node_tree.h"
#include "engine/sprite.h"

namespace star {

NodeRef::NodeRef(const Node* node) {
    if (node) {
        tree_ = &node->tree();
        id_ = node->id();
    }
}

Node* NodeRef::get() const {
    return tree_ ? tree_->Resolve(id_) : nullptr;
}

Node::Node(NodeTree& tree, NodeId id, std::string name)
    : engine_(&tree.engine()), tree_(&tree), id_(id), name_(std::move(name)) {}

Node::~Node() = default;

void Node::SetParent(Node* parent) {
    // Same parent: only the sibling order changes, so no hooks run. For a root this does nothing.
    if (parent == parent_) {
        SetAsLastSibling();
        return;
    }
    // The walk starts at the new parent itself, so making a node its own parent is refused too. A
    // cycle would make the parent walks in Path and WorldTransform endless.
    for (Node* p = parent; p; p = p->parent_) {
        if (p == this) {
            LogError("SetParent refused: \"" + Path() +
                     "\" cannot become a child of its own "
                     "descendant \"" +
                     parent->Path() + "\"; move the descendant out first");
            return;
        }
    }
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    } else {
        tree_->DetachRoot(*this);
    }
    // The old link is removed first because parent_ tells which list holds the node. The local
    // position is kept, so the node may move in the world.
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
    } else {
        tree_->AttachRoot(*this);
    }
    RefreshAndNotify();
}

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Node::SetAsLastSibling() {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::find(s.begin(), s.end(), this));
    s.push_back(this);
}

// Takes the first live match at each level and never backtracks: for "Panel/ButtonOK" with two
// children named Panel, only the first is searched. An empty path gives nullptr.
Node* Node::Find(std::string_view path) const {
    const Node* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view head = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Node* next = nullptr;
        for (const Node* child : current->children_) {
            if (child->name_ == head && !child->destroying_) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return current == this ? nullptr : const_cast<Node*>(current);
}

Node* Node::FindDescendant(std::string_view name) const {
    for (Node* child : children_) {
        if (child->destroying_) continue;
        if (child->name_ == name) return child;
        if (Node* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

std::string Node::Path() const {
    std::string path = name_;
    for (const Node* p = parent_; p; p = p->parent_) path = p->name_ + "/" + path;
    return path;
}

// Each component lands in at most one list, and only if its node's effective state changed. A node
// with activeSelf_ true under an inactive parent stays inactive.
void Node::RefreshActiveInHierarchy(bool parentActive, std::vector<Component*>& enabled,
                                    std::vector<Component*>& disabled) {
    const bool now = parentActive && activeSelf_ && !destroying_;
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        for (auto& c : components_) (now ? enabled : disabled).push_back(c.get());
    }
    for (Node* child : children_) child->RefreshActiveInHierarchy(now, enabled, disabled);
}

void Node::SetActive(bool active) {
    // A node queued for removal can't be revived.
    if (destroying_ && active) return;
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshAndNotify();
}

// The lists hold raw pointers. A hook may call Destroy(), since that only queues the node and the
// pointers stay valid.
void Node::RefreshAndNotify() {
    std::vector<Component*> enabled, disabled;
    RefreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true, enabled, disabled);
    // Hooks run once every flag of the subtree is right, so a hook sees a consistent tree.
    for (Component* c : disabled) Component::DeliverDisable(*c);
    for (Component* c : enabled) Component::DeliverEnable(*c);
}

void Node::Destroy() {
    tree_->Destroy(*this);
}

Affine Node::WorldTransform() const {
    Affine m = LocalTransform();
    // Each parent goes on the left, so a point passes through the innermost transform first.
    for (const Node* p = parent_; p; p = p->parent_) m = p->LocalTransform() * m;
    return m;
}

Vec3 Node::WorldPosition() const {
    const Affine parentWorld = parent_ ? parent_->WorldTransform() : Affine{};
    const Vec2 p = parentWorld.Apply({position_.x, position_.y});
    return {p.x, p.y, position_.z};
}

void Node::SetWorldPosition(Vec3 p) {
    Vec2 local{p.x, p.y};
    // If the parent's transform can't be inverted, such as with scale 0, local keeps the world x
    // and y it started with.
    if (parent_) parent_->WorldTransform().InverseApply({p.x, p.y}, local);
    position_ = {local.x, local.y, p.z};
}

void Node::SetText(TextSpec spec) {
    // Overrides the caller's revision and continues from the current label: after revision 4 the
    // new text gets 5.
    spec.revision = (text_ ? text_->revision : 0) + 1;
    text_ = std::move(spec);
}

void Node::SetTextValue(std::string value) {
    if (!text_) {
        TextSpec spec;
        spec.value = std::move(value);
        SetText(std::move(spec));
        return;
    }
    // An equal value leaves the revision alone, so cached renderings stay valid.
    if (text_->value == value) return;
    text_->value = std::move(value);
    ++text_->revision;
}

std::optional<Vec2> Node::size() const {
    if (size_) return size_;
    if (sprite_) return sprite_->size;
    return std::nullopt;
}

std::optional<Rect> Node::LocalRect() const {
    if (auto s = size()) return Rect{{0, 0}, *s};
    return std::nullopt;
}

// Copies the size as it is now; later size changes don't alter the hit area. Without a size, the
// existing area is kept.
bool Node::SetHitAreaFromSize() {
    auto r = LocalRect();
    if (!r) return false;
    hit_ = r;
    return true;
}

Component& Node::AttachComponent(std::unique_ptr<Component> component, bool runHooks) {
    component->node_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    // On an inactive node the hooks wait until RefreshAndNotify finds it active.
    if (runHooks && activeInHierarchy_) Component::DeliverEnable(ref);
    return ref;
}

}  // namespace star
