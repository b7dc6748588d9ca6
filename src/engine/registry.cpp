/*
 * Turns JSON values into typed C++ values, builds components by type name and calls component
 * methods named by "Component.Method" bindings. The ReadField overloads return an error text,
 * empty on success, and Create expects the same of the field setters stored with a type. Create,
 * CheckBinding and Invoke all start from Find, so a type must be registered before its name is
 * used. CheckBinding tests a binding against the registered types alone, while Invoke also needs a
 * matching component in the node tree.
 */
#include "engine/registry.h"

#include "engine/backdrop.h"
#include "engine/button.h"
#include "engine/log.h"
#include "engine/node_tree.h"

namespace star {
namespace detail {
namespace {
// Dumps the whole value it is given, so one bad element in an array is reported with the full
// array around it.
std::string Expected(const char* what, const nlohmann::json& j) {
    return std::string("expected ") + what + ", found " + j.dump();
}
// Fills `out` from the front and leaves entries past j.size() as they were, so callers preset them
// as defaults. `out` needs room for maxCount values. A bad element stops the loop with earlier
// ones already written, which is why callers pass a scratch array.
template <class V>
std::string ReadNumbers(const nlohmann::json& j, V* out, size_t minCount, size_t maxCount,
                        const char* what) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return Expected(what, j);
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return Expected(what, j);
        out[i] = j[i].get<V>();
    }
    return {};
}
}  // namespace

std::string ReadField(const nlohmann::json& j, bool& out) {
    if (!j.is_boolean()) return Expected("true or false", j);
    out = j.get<bool>();
    return {};
}
std::string ReadField(const nlohmann::json& j, int& out) {
    // A number written as 3.0 is refused here, since the parser stores it as floating point.
    if (!j.is_number_integer()) return Expected("an integer", j);
    out = j.get<int>();
    return {};
}
std::string ReadField(const nlohmann::json& j, float& out) {
    if (!j.is_number()) return Expected("a number", j);
    out = j.get<float>();
    return {};
}
std::string ReadField(const nlohmann::json& j, double& out) {
    if (!j.is_number()) return Expected("a number", j);
    out = j.get<double>();
    return {};
}
std::string ReadField(const nlohmann::json& j, std::string& out) {
    if (!j.is_string()) return Expected("a string", j);
    out = j.get<std::string>();
    return {};
}
std::string ReadField(const nlohmann::json& j, Vec3& out) {
    // Starting from the current value lets [x, y] keep z: (0, 0, 5) read from [1, 2] becomes (1,
    // 2, 5). On an error `out` is unchanged.
    float v[3] = {out.x, out.y, out.z};
    if (auto e = ReadNumbers(j, v, 2, 3, "[x, y] or [x, y, z]"); !e.empty()) return e;
    out = {v[0], v[1], v[2]};
    return {};
}
std::string ReadField(const nlohmann::json& j, Color& out) {
    // As with Vec3, the current alpha stays when only three numbers are given.
    float v[4] = {out.r, out.g, out.b, out.a};
    if (auto e = ReadNumbers(j, v, 3, 4, "[r, g, b] or [r, g, b, a] in 0..1"); !e.empty()) return e;
    out = {v[0], v[1], v[2], v[3]};
    return {};
}
std::string ReadField(const nlohmann::json& j, std::vector<std::string>& out) {
    if (!j.is_array()) return Expected("an array of strings", j);
    // The array replaces the old contents instead of adding to them. After an error `out` holds
    // the elements before the bad one.
    out.clear();
    for (const auto& e : j) {
        if (!e.is_string()) return Expected("an array of strings", j);
        out.push_back(e.get<std::string>());
    }
    return {};
}
std::string ReadField(const nlohmann::json& j, std::vector<int>& out) {
    if (!j.is_array()) return Expected("an array of integers", j);
    out.clear();
    for (const auto& e : j) {
        if (!e.is_number_integer()) return Expected("an array of integers", j);
        out.push_back(e.get<int>());
    }
    return {};
}
std::string ReadField(const nlohmann::json& j, std::vector<float>& out) {
    if (!j.is_array()) return Expected("an array of numbers", j);
    out.clear();
    for (const auto& e : j) {
        if (!e.is_number()) return Expected("an array of numbers", j);
        out.push_back(e.get<float>());
    }
    return {};
}
}  // namespace detail

const ComponentRegistry::TypeInfo* ComponentRegistry::Find(std::string_view name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : &it->second;
}

// Stops at the first problem, sets `error` and destroys the half-filled component with its
// unique_ptr. On success `error` is not touched, so callers should test the returned pointer.
std::unique_ptr<Component> ComponentRegistry::Create(std::string_view type,
                                                     const nlohmann::json& props,
                                                     std::string& error) const {
    const TypeInfo* info = Find(type);
    if (!info) {
        error = "unknown component type \"" + std::string(type) +
                "\" (register it in the game's RegisterGameTypes)";
        return nullptr;
    }
    auto component = info->make();
    component->typeName_ = info->name;
    for (const auto& [key, value] : props.items()) {
        // "type" is reserved for the component's type name, so a field registered under that name
        // could not be set from here.
        if (key == "type") continue;
        auto field = info->fields.find(key);
        if (field == info->fields.end()) {
            error = "component " + info->name + " has no property \"" + key + "\"";
            return nullptr;
        }
        if (std::string e = field->second(*component, value); !e.empty()) {
            error = "component " + info->name + " property \"" + key + "\": " + e;
            return nullptr;
        }
    }
    return component;
}

// Splits at the first dot, as Invoke does: "Button.a.b" means type "Button" and method "a.b".
bool ComponentRegistry::CheckBinding(std::string_view binding, std::string& error) const {
    const size_t dot = binding.find('.');
    if (dot == std::string_view::npos) {
        error = "expected \"Component.Method\", found \"" + std::string(binding) + "\"";
        return false;
    }
    const TypeInfo* info = Find(binding.substr(0, dot));
    if (!info) {
        error = "unknown component type \"" + std::string(binding.substr(0, dot)) + "\"";
        return false;
    }
    if (!info->methods.contains(binding.substr(dot + 1))) {
        error = "component " + info->name + " has no bindable method \"" +
                std::string(binding.substr(dot + 1)) + "\" (register it with .Method)";
        return false;
    }
    return true;
}

bool ComponentRegistry::Invoke(std::string_view binding, Node& from) const {
    const size_t dot = binding.find('.');
    if (dot == std::string_view::npos) return false;
    const TypeInfo* info = Find(binding.substr(0, dot));
    if (!info) return false;
    auto method = info->methods.find(binding.substr(dot + 1));
    if (method == info->methods.end()) return false;
    // The first component of the node that passes the type's own test wins.
    auto match = [&](Node& n) -> Component* {
        for (auto& c : n.components())
            if (info->is(*c)) return c.get();
        return nullptr;
    };
    Component* target = nullptr;
    // The nearest match counts, beginning with `from` itself and going up through its parents; the
    // whole tree is searched only if this finds nothing.
    for (Node* n = &from; n && !target; n = n->parent()) target = match(*n);
    if (!target) {
        std::vector<Node*> stack;
        const auto roots = from.tree().Roots();
        // Pushed in reverse so the first root is popped first. With children pushed the same way,
        // the search visits a parent before its children and siblings in order.
        for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(*it);
        while (!stack.empty() && !target) {
            Node* n = stack.back();
            stack.pop_back();
            // Skipping before the children are pushed leaves out the entire subtree of a node
            // being destroyed.
            if (n->IsDestroying()) continue;
            target = match(*n);
            for (auto c = n->children().rbegin(); c != n->children().rend(); ++c)
                stack.push_back(*c);
        }
    }
    if (!target) {
        LogError("button listener \"" + std::string(binding) + "\" of " + from.Path() + ": no " +
                 info->name + " component is loaded");
        return false;
    }
    method->second(*target);
    return true;
}

std::vector<std::string> ComponentRegistry::TypeNames() const {
    std::vector<std::string> names;
    for (const auto& [name, info] : types_) names.push_back(name);
    return names;
}

// Create refuses a property that has no entry in the type's fields, so a new settable member needs
// its own Field call.
void RegisterEngineTypes(ComponentRegistry& registry) {
    registry.Register<Button>("Button").Field("interactable", &Button::interactable);
    registry.Register<Backdrop>("Backdrop");
}

}  // namespace star
