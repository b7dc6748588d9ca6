// node.h — the display tree: nodes, their handles and their properties.
//
// Index
//   NodeId     slot + generation; a dead node's id never names a new node
//   NodeRef    safe handle: resolves to nullptr once the node is gone
//   TextSpec   a text label on a node
//   Node       one element of the tree (name, active flag, transform, colour, sprite, text,
//              size, hit area, components, children)
//
// Lifetime: nodes are owned by the Engine's NodeTree. Node::Destroy() deactivates at once and
// frees at the end of the frame; every NodeRef to it then yields nullptr.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math.h"

namespace star {

class Engine;
class Node;
class NodeTree;
class Component;
struct Sprite;

// Slot index plus generation. Generation 0 is never used, so a default id is null.
struct NodeId {
    uint32_t slot = 0;
    uint32_t gen = 0;
    bool IsNull() const { return gen == 0; }
    friend bool operator==(const NodeId&, const NodeId&) = default;
};

// A handle that knows when its node is gone. Cheap to copy; never dangles.
class NodeRef {
  public:
    NodeRef() = default;
    NodeRef(const Node* node);  // NOLINT: implicit from a live node is the common case
    Node* get() const;
    Node* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    NodeId id() const { return id_; }
    friend bool operator==(const NodeRef& a, const NodeRef& b) { return a.id_ == b.id_; }

  private:
    const NodeTree* tree_ = nullptr;
    NodeId id_;
};

// Horizontal alignment of text.
enum class TextAlign { Left, Center, Right };

// A label drawn on a node: UTF-8 value, font size in reference pixels, wrap width (0: none).
struct TextSpec {
    std::string value;
    float size = 32;
    TextAlign align = TextAlign::Center;
    float wrap = 0;
    Color color = Color::White();
    bool bold = false;
    uint64_t revision = 0;  // bumped on every change so renderers can cache
};

// Root nodes draw by layer, then creation: the screen, persistent nodes, overlays.
enum class RootLayer : int { Screen = 0, Persistent = 100, Overlay = 200 };

// One element of the display tree.
class Node {
  public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node();

    Engine& engine() const { return *engine_; }
    NodeId id() const { return id_; }
    NodeRef ref() const { return NodeRef(this); }
    NodeTree& tree() const { return *tree_; }

    // --- naming and tree ---
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Node* parent() const { return parent_; }
    const std::vector<Node*>& children() const { return children_; }
    // Moves this node under `parent` (nullptr: becomes a root of the screen) as its last child.
    void SetParent(Node* parent);
    int SiblingIndex() const;
    void SetAsLastSibling();
    // A direct child by name, or a slash path of names ("Panel/ButtonOK"); nullptr if none.
    Node* Find(std::string_view path) const;
    // First descendant (depth first, tree order) with this name, at any depth.
    Node* FindDescendant(std::string_view name) const;
    // Slash path from the root, for messages ("GameScene(Clone)/Canvas/HintButton").
    std::string Path() const;

    // --- activity ---
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs OnEnable/OnDisable of every component below whose state changes, in tree order.
    void SetActive(bool active);
    // Queued for removal at the end of the frame (deactivated at once).
    bool IsDestroying() const { return destroying_; }
    void Destroy();

    // --- transform (local, relative to the parent; y up; degrees) ---
    Vec3 position() const { return position_; }
    Vec3 rotation() const { return rotation_; }
    Vec3 scale() const { return scale_; }
    void SetPosition(Vec3 p) { position_ = p; }
    void SetRotation(Vec3 r) { rotation_ = r; }
    void SetScale(Vec3 s) { scale_ = s; }
    Affine LocalTransform() const { return Affine::FromTRS(position_, rotation_.z, scale_); }
    Affine WorldTransform() const;
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 p);

    // --- look ---
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    void SetAlpha(float a) { color_.a = a; }
    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    // The sprite drawn at `size` when set, else at its own size. nullptr draws nothing.
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    const std::optional<TextSpec>& text() const { return text_; }
    void SetText(TextSpec spec);
    // Changes only the text's value (keeps size, colour, alignment).
    void SetTextValue(std::string value);
    void ClearText() { text_.reset(); }
    // Drawn size: the explicit size, else the sprite's own size, else none.
    std::optional<Vec2> size() const;
    void SetSize(std::optional<Vec2> size) { size_ = size; }

    // --- pointer input ---
    // Hit area in local coordinates, centred on the node's origin unless given otherwise.
    const std::optional<Rect>& hitArea() const { return hit_; }
    void SetHitArea(std::optional<Rect> rect) { hit_ = rect; }
    // A hit area of the node's drawn size (no-op returning false when it has no size).
    bool SetHitAreaFromSize();
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }
    // The drawn rectangle in local coordinates, if the node has a size.
    std::optional<Rect> LocalRect() const;

    // --- components ---
    // Creates a component; Awake/OnEnable run at once when the node is active in hierarchy.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        AttachComponent(std::move(owned), true);
        return ref;
    }
    template <class T>
    T* Get() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetInParents() const {
        for (const Node* n = this; n; n = n->parent_)
            if (T* t = n->Get<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Takes ownership; `runHooks` false leaves Awake/OnEnable to the caller (templates).
    Component& AttachComponent(std::unique_ptr<Component> component, bool runHooks);

    // --- screens ---
    bool persistent() const { return persistent_; }
    RootLayer rootLayer() const { return rootLayer_; }

  private:
    friend class NodeTree;
    friend class TemplateLibrary;
    Node(NodeTree& tree, NodeId id, std::string name);

    void RefreshAndNotify();
    void RefreshActiveInHierarchy(bool parentActive, std::vector<Component*>& enabled,
                                  std::vector<Component*>& disabled);

    Engine* engine_;
    NodeTree* tree_;
    NodeId id_;
    std::string name_;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    bool persistent_ = false;
    RootLayer rootLayer_ = RootLayer::Screen;
    uint64_t rootSeq_ = 0;
    Vec3 position_;
    Vec3 rotation_;
    Vec3 scale_{1, 1, 1};
    Color color_;
    std::shared_ptr<const Sprite> sprite_;
    std::optional<TextSpec> text_;
    std::optional<Vec2> size_;
    std::optional<Rect> hit_;
    bool raycastTarget_ = true;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace star
