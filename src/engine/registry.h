// registry.h — component types and their methods by name, so templates can create components
// with properties and bind button listeners ("GameManager.OnClickLeftButton").
//
// Index
//   ComponentRegistry   type name → factory, property setters, bindable methods
//   TypeBuilder<T>      fluent registration: .Field("waitTime", &T::waitTime).Method(...)
//   RegisterEngineTypes the engine's own components (Button)
//
//   registry.Register<FlashingAnimationController>("FlashingAnimationController")
//       .Field("waitTime", &FlashingAnimationController::waitTime)
//       .Field("flashTime", &FlashingAnimationController::flashTime);
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/component.h"
#include "engine/math.h"

namespace star {

// Reads a JSON value into a field; returns an error text ("" when fine).
namespace detail {
std::string ReadField(const nlohmann::json& j, bool& out);
std::string ReadField(const nlohmann::json& j, int& out);
std::string ReadField(const nlohmann::json& j, float& out);
std::string ReadField(const nlohmann::json& j, double& out);
std::string ReadField(const nlohmann::json& j, std::string& out);
std::string ReadField(const nlohmann::json& j, Vec3& out);
std::string ReadField(const nlohmann::json& j, Color& out);
std::string ReadField(const nlohmann::json& j, std::vector<std::string>& out);
std::string ReadField(const nlohmann::json& j, std::vector<int>& out);
std::string ReadField(const nlohmann::json& j, std::vector<float>& out);
}  // namespace detail

class ComponentRegistry {
  public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    using Setter = std::function<std::string(Component&, const nlohmann::json&)>;
    using Method = std::function<void(Component&)>;
    using Caster = std::function<bool(const Component&)>;

    struct TypeInfo {
        std::string name;
        Factory make;
        Caster is;  // true when a component is of this type (or derived)
        std::map<std::string, Setter, std::less<>> fields;
        std::map<std::string, Method, std::less<>> methods;
    };

    template <class T>
    class TypeBuilder {
      public:
        explicit TypeBuilder(TypeInfo& info) : info_(info) {}
        template <class F>
        TypeBuilder& Field(std::string name, F T::*member) {
            info_.fields[std::move(name)] = [member](Component& c, const nlohmann::json& j) {
                return detail::ReadField(j, static_cast<T&>(c).*member);
            };
            return *this;
        }
        TypeBuilder& Method(std::string name, void (T::*method)()) {
            info_.methods[std::move(name)] = [method](Component& c) {
                (static_cast<T&>(c).*method)();
            };
            return *this;
        }

      private:
        TypeInfo& info_;
    };

    // Registering a name twice replaces the earlier entry (tests re-register fixtures).
    template <class T>
    TypeBuilder<T> Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>);
        TypeInfo& info = types_[name];
        info = TypeInfo{};
        info.name = name;
        info.make = [] { return std::make_unique<T>(); };
        info.is = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
        return TypeBuilder<T>(info);
    }

    const TypeInfo* Find(std::string_view name) const;
    // Creates a component with its properties set. On error returns nullptr and fills `error`.
    std::unique_ptr<Component> Create(std::string_view type, const nlohmann::json& props,
                                      std::string& error) const;
    // Splits "Type.Method" and checks both exist; fills `error` otherwise.
    bool CheckBinding(std::string_view binding, std::string& error) const;
    // Calls "Type.Method" on the component of that type nearest to `from` (itself or an
    // ancestor, else the first in tree order among the loaded roots). False if none is found.
    bool Invoke(std::string_view binding, Node& from) const;
    std::vector<std::string> TypeNames() const;

  private:
    std::map<std::string, TypeInfo, std::less<>> types_;
};

void RegisterEngineTypes(ComponentRegistry& registry);

}  // namespace star
