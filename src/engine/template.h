// template.h — node templates in JSON: parsing with strict validation, caching, instantiation.
//
// Index
//   TemplateHit    the hit field: none, the node's rect, or an explicit size
//   TemplateNode   one parsed node of a template (fields as in the JSON)
//   TemplateLibrary  loads "Prefabs/Room1/Room1" from assets/templates/…json, instantiates it
//
// Fields: name, active, pos, rot, scale, color, sprite ("Set/Name"), nativeSize, size,
// text {value,size,align,wrap,color,bold}, hit (true | [w,h]), raycast, components, children,
// button {onClick: "Component.Method" | [...]}, template. Anything else fails the load with the
// file, the node path and the field. A template is validated whole before any node is made, so a
// bad template never leaves a half-built tree.
//
// Nested templates: {"template": "Prefabs/Common/CloseButton", "pos": [292, 432]} builds that
// template's root in place. The other fields override its root: components of a type it has
// take the given properties, further components and children are added, any other field
// replaces. Nesting is expanded at load, so a cycle or a missing file fails the whole load.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math.h"
#include "engine/node.h"

namespace star {

class ComponentRegistry;
class Engine;

// The "hit" field.
struct TemplateHit {
    enum class Kind { None, Rect, Size } kind = Kind::None;
    Vec2 size;
};

// One node of a parsed template.
struct TemplateNode {
    std::string name;
    bool active = true;
    Vec3 pos;
    Vec3 rot;
    Vec3 scale{1, 1, 1};
    Color color;
    std::string sprite;
    bool nativeSize = false;
    std::optional<Vec2> size;
    std::optional<TextSpec> text;
    TemplateHit hit;
    bool raycast = true;
    struct ComponentSpec {
        std::string type;
        nlohmann::json props;
    };
    std::vector<ComponentSpec> components;
    std::vector<std::string> onClick;  // button bindings; a Button is added when present
    bool button = false;
    std::vector<TemplateNode> children;
};

class TemplateLibrary {
  public:
    explicit TemplateLibrary(Engine& engine) : engine_(engine) {}

    // Reads a nested template's text by resource name, setting its file name for errors.
    using Loader = std::function<std::optional<std::string>(std::string_view resource,
                                                            std::string& file, std::string& error)>;

    // Parses and validates JSON text. On error returns nullopt and sets `error` to
    // "<file>: <node path>: <field>: <what>". Without a loader a nested template is an error;
    // `resource` is the text's own name, so a template nesting itself is caught.
    static std::optional<TemplateNode> Parse(std::string_view jsonText, std::string_view file,
                                             const ComponentRegistry& registry, std::string& error);
    static std::optional<TemplateNode> Parse(std::string_view jsonText, std::string_view file,
                                             const ComponentRegistry& registry,
                                             const Loader* loader, std::string_view resource,
                                             std::string& error);

    // "Prefabs/Room1/Room1" → assets/templates/Prefabs/Room1/Room1.json, parsed once, cached.
    const TemplateNode* Get(std::string_view resource, std::string& error);
    bool Exists(std::string_view resource) const;

    // Builds the template under `parent` (nullptr: a screen root). The root is named after the
    // template plus "(Clone)" unless `rootName` is given. Awake and OnEnable of the new tree
    // run before this returns. On any error: one log line and nullptr.
    Node* Instantiate(std::string_view resource, Node* parent,
                      std::optional<std::string> rootName = std::nullopt);
    Node* Instantiate(const TemplateNode& tmpl, Node* parent, std::string rootName);

    void ClearCache() { cache_.clear(); }

  private:
    std::optional<std::string> ReadText(std::string_view resource, std::string& file,
                                        std::string& error) const;
    Node& Build(const TemplateNode& tmpl, Node* parent, std::string name);

    Engine& engine_;
    std::map<std::string, std::shared_ptr<const TemplateNode>, std::less<>> cache_;
};

}  // namespace star
