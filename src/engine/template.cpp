/*
 * Turns JSON templates into validated TemplateNode trees and builds live nodes from them. Text
 * comes in through ReadText, is depth-checked and parsed by Parse, and is then checked field by
 * field by Parser::Node, which calls itself for children and goes through Nested for references to
 * other templates. Get keeps each successful result in cache_ under its resource path, so later
 * instances skip reading and checking. Instantiate hands the tree to Build, which creates nodes
 * top down, and only afterwards switches the root on. Parsing faults travel back as one error
 * string; Instantiate by resource path logs it and returns nullptr.
 */
#include "engine/template.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/button.h"
#include "engine/component.h"
#include "engine/engine.h"
#include "engine/files.h"
#include "engine/json_depth.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/registry.h"
#include "engine/sprite.h"

namespace star {
namespace {

using nlohmann::json;

// Counted in slashes of the parent's path: a child of the root sees "Root" (0 slashes), so nodes
// up to 100 levels below the root pass and level 101, whose parent path holds 100 slashes, is
// refused.
constexpr long kMaxNodeDepth = 100;

// Collects the first error with its location.
struct Parser {
    // Goes in front of the error text. A nested template gets its own Parser with its own file
    // name, so a fault names the file that holds it. The fields are filled by position in braces,
    // so their order matters to both places that make a Parser.
    std::string file;
    const ComponentRegistry& registry;
    const TemplateLibrary::Loader* loader = nullptr;  // null: nested templates are refused
    // Shared by pointer with the parsers of nested templates, so each of them sees the whole chain
    // above it.
    std::vector<std::string>* including = nullptr;    // templates being expanded, outermost first
    std::string error;

    // The result is false so that callers can write "return Fail(...)". The first message stays
    // and later ones are dropped, so a caller that fails again on the way out can't hide the
    // original cause. A message reads like "a.json: Root/Icon: size: expected [w, h], found 3".
    bool Fail(const std::string& path, const std::string& field, const std::string& what) {
        if (error.empty()) error = file + ": " + path + ": " + field + ": " + what;
        return false;
    }

    // `out` must have room for maxN floats. Entries past the array's length are left as the caller
    // set them, which is how optional trailing numbers get their defaults: [1, 0, 0] read into {1,
    // 1, 1, 1} gives an alpha of 1.
    bool Numbers(const json& j, float* out, size_t minN, size_t maxN, const std::string& path,
                 const char* field, const char* expected) {
        if (!j.is_array() || j.size() < minN || j.size() > maxN)
            return Fail(path, field, std::string("expected ") + expected + ", found " + j.dump());
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number())
                return Fail(path, field,
                            std::string("expected ") + expected + ", found " + j.dump());
            out[i] = j[i].get<float>();
        }
        return true;
    }

    // A plain string is short for an object with only "value"; the other settings then stay at
    // TextSpec's defaults.
    bool Text(const json& j, TextSpec& spec, const std::string& path) {
        if (j.is_string()) {
            spec.value = j.get<std::string>();
            return true;
        }
        if (!j.is_object()) return Fail(path, "text", "expected a string or an object");
        // Names are checked before any value is read, so a misspelt field such as "colour" is an
        // error rather than a setting that silently has no effect.
        static const std::set<std::string> known{"value", "size", "align", "wrap", "color", "bold"};
        for (const auto& [k, v] : j.items()) {
            if (!known.contains(k)) return Fail(path, "text." + k, "unknown field");
        }
        if (j.contains("value")) {
            if (!j["value"].is_string()) return Fail(path, "text.value", "expected a string");
            spec.value = j["value"].get<std::string>();
        }
        if (j.contains("size")) {
            if (!j["size"].is_number() || j["size"].get<float>() <= 0)
                return Fail(path, "text.size", "expected a positive number");
            spec.size = j["size"].get<float>();
        }
        if (j.contains("wrap")) {
            // Zero is accepted here, unlike for "size", which must be above it.
            if (!j["wrap"].is_number() || j["wrap"].get<float>() < 0)
                return Fail(path, "text.wrap", "expected a width ≥ 0");
            spec.wrap = j["wrap"].get<float>();
        }
        if (j.contains("bold")) {
            if (!j["bold"].is_boolean()) return Fail(path, "text.bold", "expected true or false");
            spec.bold = j["bold"].get<bool>();
        }
        if (j.contains("align")) {
            // A value that isn't a string becomes "", which matches no name below and so ends in
            // the same error as an unknown word.
            const std::string a = j["align"].is_string() ? j["align"].get<std::string>() : "";
            if (a == "left")
                spec.align = TextAlign::Left;
            else if (a == "center")
                spec.align = TextAlign::Center;
            else if (a == "right")
                spec.align = TextAlign::Right;
            else
                return Fail(path, "text.align", "expected \"left\", \"center\" or \"right\"");
        }
        if (j.contains("color")) {
            float c[4] = {1, 1, 1, 1};
            if (!Numbers(j["color"], c, 3, 4, path, "text.color", "[r, g, b] or [r, g, b, a]"))
                return false;
            spec.color = {c[0], c[1], c[2], c[3]};
        }
        return true;
    }

    // Overrides go over the nested template's root: components of the same type take the
    // given properties, other components and children are added, every other field replaces.
    static json Merge(json base, const json& over) {
        // Both sides are still raw JSON here, so the result goes through the same checks in Node
        // as a template written out in full. Replacement is whole: "text": {"size": 20} over
        // {"value": "OK", "size": 12} loses "OK".
        for (const auto& [key, v] : over.items()) {
            // Node sends any object with "template" to Nested, so copying the key across would
            // make the merged node expand again instead of being read.
            if (key == "template") continue;
            if (key == "components" && v.is_array() && base.contains("components") &&
                base["components"].is_array()) {
                for (const json& c : v) {
                    // Only the first component of that type is changed. The search runs afresh for
                    // each override, so it also finds one added a moment ago: two overrides of a
                    // type the base lacks end up as a single component. Entries that aren't
                    // objects match nothing, are appended, and are refused later by Node.
                    auto same = std::find_if(
                        base["components"].begin(), base["components"].end(), [&](const json& b) {
                            return c.is_object() && b.is_object() && c.contains("type") &&
                                   b.contains("type") && b["type"] == c["type"];
                        });
                    if (same == base["components"].end())
                        base["components"].push_back(c);
                    else
                        same->update(c);
                }
            } else if (key == "children" && v.is_array() && base.contains("children") &&
                       base["children"].is_array()) {
                for (const json& c : v) base["children"].push_back(c);
            } else {
                // Also taken when the base has no "components" or "children" array, where
                // replacing and adding come to the same, and when the override's value isn't an
                // array, which Node then refuses.
                base[key] = v;
            }
        }
        return base;
    }

    // {"template": "Prefabs/Common/CloseButton", ...overrides}: the other template, expanded
    // here with the overrides applied.
    bool Nested(const json& j, TemplateNode& out, const std::string& parentPath) {
        const json& ref = j["template"];
        // An unnamed nested node is called after its template until it is loaded.
        const std::string where =
            (parentPath.empty() ? "" : parentPath + "/") +
            (j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>()
             : ref.is_string()                           ? "[" + ref.get<std::string>() + "]"
                                                         : std::string("?"));
        if (!ref.is_string() || !IsSafeResourcePath(ref.get<std::string>()))
            return Fail(where, "template", "expected \"Prefabs/Set/Name\", found " + ref.dump());
        const std::string resource = ref.get<std::string>();
        if (!loader || !including)
            return Fail(where, "template", "nested templates need a template library");
        // `including` holds only the templates open at this moment, so using one template for two
        // siblings is fine; a template that reaches itself is not. With A including B and B
        // including A, the message ends "cycle: A -> B -> A".
        if (std::find(including->begin(), including->end(), resource) != including->end()) {
            std::string chain;
            for (const auto& r : *including) chain += r + " -> ";
            return Fail(where, "template", "cycle: " + chain + resource);
        }
        std::string nestedFile, e;
        // The loader fills nestedFile with the path it read, which the messages below and the
        // inner parser need; on failure its reason is in `e`.
        const auto text = (*loader)(resource, nestedFile, e);
        if (!text) return Fail(where, "template", e);
        if (const auto tooDeep = CheckJsonDepth(*text))
            return Fail(where, "template", nestedFile + ": " + *tooDeep);
        json base = json::parse(*text, nullptr, false);
        if (base.is_discarded() || !base.is_object())
            return Fail(where, "template", nestedFile + ": invalid JSON");
        // Merge drops the override's "template" but keeps the base's fields, so this check
        // guarantees that the merged node has no reference left and Node reads it directly.
        if (base.contains("template"))
            return Fail(where, "template", nestedFile + ": a template's root cannot be nested");
        Parser inner{nestedFile, registry, loader, including, {}};
        // Pushed just before the expansion and popped on success and failure alike, so siblings
        // parsed later see only their own ancestors.
        including->push_back(resource);
        // The caller's parentPath goes in unchanged: paths in errors then run from the outermost
        // root, and the depth limit counts across files instead of starting again in each one.
        const bool ok = inner.Node(Merge(std::move(base), j), out, parentPath);
        including->pop_back();
        if (!ok) return Fail(where, "template \"" + resource + "\"", inner.error);
        return true;
    }

    // Fills `out` from one node object and recurses for its children; on false, `out` may be half
    // filled and must be thrown away. Parse and Nested both enter here.
    bool Node(const json& j, TemplateNode& out, const std::string& parentPath) {
        if (!j.is_object()) return Fail(parentPath, "children", "expected a node object");
        // Nested templates nest further than one file's JSON may: building and walking a tree
        // recurse once a level.
        if (std::count(parentPath.begin(), parentPath.end(), '/') >= kMaxNodeDepth)
            return Fail(parentPath, "children",
                        "nodes nested deeper than " + std::to_string(kMaxNodeDepth) + " levels");
        if (j.contains("template")) return Nested(j, out, parentPath);
        if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
            return Fail(parentPath.empty() ? "(root)" : parentPath + "/?", "name",
                        "every node needs a non-empty name");
        // Read ahead of the loop because every message below needs the full path.
        out.name = j["name"].get<std::string>();
        const std::string path = parentPath.empty() ? out.name : parentPath + "/" + out.name;
        // nlohmann::json walks keys in sorted order, not file order. A fault under "children" is
        // therefore reported before one in the same node's "pos", wherever they stand in the file.
        for (const auto& [key, v] : j.items()) {
            if (key == "name") continue;
            if (key == "active" || key == "raycast" || key == "nativeSize") {
                if (!v.is_boolean()) return Fail(path, key, "expected true or false");
                (key == "active"    ? out.active
                 : key == "raycast" ? out.raycast
                                    : out.nativeSize) = v.get<bool>();
            } else if (key == "pos" || key == "rot" || key == "scale") {
                Vec3& target = key == "pos" ? out.pos : key == "rot" ? out.rot : out.scale;
                // Starts from the current value so that a missing z keeps its default: "scale":
                // [2, 2] changes x and y only.
                float f[3] = {target.x, target.y, target.z};
                if (!Numbers(v, f, 2, 3, path, key.c_str(), "[x, y] or [x, y, z]")) return false;
                target = {f[0], f[1], f[2]};
            } else if (key == "color") {
                float c[4] = {1, 1, 1, 1};
                if (!Numbers(v, c, 3, 4, path, "color", "[r, g, b] or [r, g, b, a] in 0..1"))
                    return false;
                out.color = {c[0], c[1], c[2], c[3]};
            } else if (key == "sprite") {
                // Only the form of the path is checked. Whether the picture exists shows when
                // Build asks the sprite library for it.
                if (!v.is_string() || v.get<std::string>().find('/') == std::string::npos ||
                    !IsSafeResourcePath(v.get<std::string>()))
                    return Fail(path, "sprite", "expected \"Set/Name\", found " + v.dump());
                out.sprite = v.get<std::string>();
            } else if (key == "size") {
                // Can stay unset: with both limits at 2, Numbers either fills both entries or
                // fails.
                float s[2];
                if (!Numbers(v, s, 2, 2, path, "size", "[w, h]")) return false;
                out.size = Vec2{s[0], s[1]};
            } else if (key == "text") {
                TextSpec spec;
                if (!Text(v, spec, path)) return false;
                out.text = spec;
            } else if (key == "hit") {
                if (v.is_boolean()) {
                    out.hit.kind =
                        v.get<bool>() ? TemplateHit::Kind::Rect : TemplateHit::Kind::None;
                } else {
                    float s[2];
                    if (!Numbers(v, s, 2, 2, path, "hit", "true, false or [w, h]")) return false;
                    out.hit = {TemplateHit::Kind::Size, {s[0], s[1]}};
                }
            } else if (key == "button") {
                if (!v.is_object()) return Fail(path, "button", "expected { \"onClick\": ... }");
                // Set even for an empty object, so "button": {} makes a button with no bindings.
                out.button = true;
                for (const auto& [bk, bv] : v.items()) {
                    if (bk != "onClick") return Fail(path, "button." + bk, "unknown field");
                    std::vector<std::string> bindings;
                    if (bv.is_string())
                        bindings.push_back(bv.get<std::string>());
                    else if (bv.is_array()) {
                        for (const auto& b : bv) {
                            if (!b.is_string())
                                return Fail(path, "button.onClick", "expected method names");
                            bindings.push_back(b.get<std::string>());
                        }
                    } else {
                        return Fail(path, "button.onClick", "expected \"Component.Method\"");
                    }
                    for (const auto& b : bindings) {
                        std::string e;
                        // Bindings are checked against the registry now, so a wrong method name
                        // fails the template when it is loaded, not when the button is pressed.
                        if (!registry.CheckBinding(b, e)) return Fail(path, "button.onClick", e);
                    }
                    out.onClick = std::move(bindings);
                }
            } else if (key == "components") {
                if (!v.is_array()) return Fail(path, "components", "expected an array");
                for (size_t i = 0; i < v.size(); ++i) {
                    const json& c = v[i];
                    const std::string field = "components[" + std::to_string(i) + "]";
                    if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                        return Fail(path, field, "expected { \"type\": \"Name\", ... }");
                    std::string e;
                    // A trial creation checks the type and every property value.
                    if (!registry.Create(c["type"].get<std::string>(), c, e))
                        return Fail(path, field, e);
                    // The whole object is kept as the properties, "type" included, since Build
                    // passes it to the same Create call that has just accepted it.
                    out.components.push_back({c["type"].get<std::string>(), c});
                }
            } else if (key == "children") {
                if (!v.is_array()) return Fail(path, "children", "expected an array");
                for (const auto& child : v) {
                    out.children.emplace_back();
                    // The reference to back() stays valid during the recursion, because deeper
                    // calls append to the child's own list and never to this one.
                    if (!Node(child, out.children.back(), path)) return false;
                }
            } else {
                return Fail(path, key,
                            "unknown field (known: name, active, pos, rot, scale, "
                            "color, sprite, nativeSize, size, text, hit, raycast, "
                            "components, children, button, template)");
            }
        }
        return true;
    }
};

}  // namespace

std::optional<TemplateNode> TemplateLibrary::Parse(std::string_view jsonText, std::string_view file,
                                                   const ComponentRegistry& registry,
                                                   std::string& error) {
    // With no loader, a template that refers to another one is refused in Nested.
    return Parse(jsonText, file, registry, nullptr, {}, error);
}

std::optional<TemplateNode> TemplateLibrary::Parse(std::string_view jsonText, std::string_view file,
                                                   const ComponentRegistry& registry,
                                                   const Loader* loader, std::string_view resource,
                                                   std::string& error) {
    if (const auto tooDeep = CheckJsonDepth(jsonText)) {
        error = std::string(file) + ": " + *tooDeep;
        return std::nullopt;
    }
    json j = json::parse(jsonText, nullptr, false);
    if (j.is_discarded()) {
        // Parse again with exceptions to get the position of the fault.
        try {
            json again = json::parse(jsonText);
            (void)again;
        } catch (const json::parse_error& e) {
            error = std::string(file) + ": invalid JSON: " + e.what();
            return std::nullopt;
        }
        error = std::string(file) + ": invalid JSON";
        return std::nullopt;
    }
    std::vector<std::string> including;
    // The template being parsed opens the chain itself, so a direct reference to itself is caught
    // as a cycle at the first step.
    if (!resource.empty()) including.emplace_back(resource);
    Parser parser{std::string(file), registry, loader, &including, {}};
    TemplateNode root;
    if (j.is_object() && j.contains("template")) {
        error = std::string(file) + ": (root): template: a template's root cannot be nested";
        return std::nullopt;
    }
    if (!parser.Node(j, root, "")) {
        error = parser.error;
        return std::nullopt;
    }
    return root;
}

bool TemplateLibrary::Exists(std::string_view resource) const {
    // True as soon as the file is found; its content isn't read, so Get may still fail.
    return engine_.assets().Resolve("templates/" + std::string(resource) + ".json").has_value();
}

std::optional<std::string> TemplateLibrary::ReadText(std::string_view resource, std::string& file,
                                                     std::string& error) const {
    const std::string rel = "templates/" + std::string(resource) + ".json";
    auto path = engine_.assets().Resolve(rel);
    if (!path) {
        error = "template not found: " + std::string(resource) + " (expected assets/" + rel + ")";
        return std::nullopt;
    }
    file = path->string();
    std::string why;
    std::optional<std::string> text = ReadRegularFile(*path, kMaxTextFileBytes, why);
    // The reason in `why` is worded to follow "it".
    if (!text) error = file + ": cannot be read: it " + why;
    return text;
}

const TemplateNode* TemplateLibrary::Get(std::string_view resource, std::string& error) {
    // Only successes are cached: a template that failed is read again at the next call, so a file
    // that was missing or broken can load later.
    if (auto it = cache_.find(resource); it != cache_.end()) return it->second.get();
    std::string file;
    const auto text = ReadText(resource, file, error);
    if (!text) return nullptr;
    // Nested templates are fetched as text, not through Get, because overrides are merged into
    // JSON before it becomes a TemplateNode. They therefore leave no cache entry of their own.
    const Loader loader = [this](std::string_view r, std::string& f, std::string& e) {
        return ReadText(r, f, e);
    };
    auto parsed = Parse(*text, file, engine_.registry(), &loader, resource, error);
    if (!parsed) return nullptr;
    auto shared = std::make_shared<const TemplateNode>(std::move(*parsed));
    // The cache shares ownership, which keeps the returned raw pointer valid after `shared` goes
    // out of scope, for as long as the entry stays.
    cache_.emplace(std::string(resource), shared);
    return shared.get();
}

Node* TemplateLibrary::Instantiate(std::string_view resource, Node* parent,
                                   std::optional<std::string> rootName) {
    std::string error;
    const TemplateNode* tmpl = Get(resource, error);
    if (!tmpl) {
        LogError(error);
        return nullptr;
    }
    return Instantiate(*tmpl, parent, rootName ? *rootName : tmpl->name + "(Clone)");
}

// The name is a parameter because a root may be renamed, while children pass their own. The caller
// also sets activeSelf_: the loop at the end does it for children, Instantiate for the root.
Node& TemplateLibrary::Build(const TemplateNode& t, Node* parent, std::string name) {
    Node& n = engine_.tree().Create(std::move(name), parent);
    n.SetPosition(t.pos);
    n.SetRotation(t.rot);
    n.SetScale(t.scale);
    n.SetColor(t.color);
    if (!t.sprite.empty()) n.SetSprite(engine_.sprites().Load(t.sprite));
    // An explicit size wins over nativeSize. The sprite has to be set before this, since
    // nativeSize copies its size; without a loaded sprite, the node's size is left alone.
    if (t.size)
        n.SetSize(t.size);
    else if (t.nativeSize && n.sprite())
        n.SetSize(n.sprite()->size);
    if (t.text) n.SetText(*t.text);
    n.SetRaycastTarget(t.raycast);
    std::string error;
    for (const auto& spec : t.components) {
        auto c = engine_.registry().Create(spec.type, spec.props, error);
        if (c) n.AttachComponent(std::move(c), false);  // validated at parse time
    }
    if (t.button || !t.onClick.empty()) {
        auto button = std::make_unique<Button>();
        for (const auto& b : t.onClick) button->AddBinding(b);
        n.AttachComponent(std::move(button), false);
    }
    if (t.hit.kind == TemplateHit::Kind::Rect) {
        // Uses the size given above, so this must come after SetSize.
        if (!n.SetHitAreaFromSize())
            LogWarn("template node " + n.Path() + " asks for \"hit\": true but has no size");
    } else if (t.hit.kind == TemplateHit::Kind::Size) {
        n.SetHitArea(Rect{{0, 0}, t.hit.size});
    }
    for (const auto& child : t.children) {
        Node& c = Build(child, &n, child.name);
        c.activeSelf_ = child.active;
    }
    return n;
}

Node* TemplateLibrary::Instantiate(const TemplateNode& tmpl, Node* parent, std::string rootName) {
    // Build the whole tree inactive so no hook sees half of it, then activate once.
    Node& root = Build(tmpl, parent, std::move(rootName));
    root.activeSelf_ = false;
    root.activeInHierarchy_ = false;
    // Clears only activeInHierarchy_ below the root. The children's activeSelf_ keeps what Build
    // set, so a child written as inactive is still marked so when the root is switched on.
    std::vector<Node*> stack{&root};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        n->activeInHierarchy_ = false;
        for (Node* c : n->children()) stack.push_back(c);
    }
    // The template's own value goes in last, just before the single notification, so a root with
    // "active": false stays off.
    root.activeSelf_ = tmpl.active;
    root.RefreshAndNotify();
    return &root;
}

}  // namespace star
