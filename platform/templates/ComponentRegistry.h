#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/runtime/Component.h"

namespace plat {

// Type name -> blank-instance factory, for the template loader. Filled by explicit
// registration calls at start-up (RegisterPlatformComponents, then each layer's own), never by
// static initialisers: a static library drops objects nothing references.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    // The registry the app and the template cache use unless given another.
    static ComponentRegistry& Global();

    template <class T>
    void Register() {
        Register(T::kTypeName, [] { return std::make_unique<T>(); });
    }
    // A second registration of the same name replaces the first.
    void Register(std::string typeName, Factory factory);

    bool Has(std::string_view typeName) const;
    // nullptr for an unknown name.
    std::unique_ptr<Component> Create(std::string_view typeName) const;

private:
    std::map<std::string, Factory, std::less<>> factories_;
};

// The platform's own components: colliders, the widget toolkit's, and the skeletal players,
// sound sources and render data components.
void RegisterPlatformComponents(ComponentRegistry& registry = ComponentRegistry::Global());

} // namespace plat
