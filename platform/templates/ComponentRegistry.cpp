/*
 * Keeps the factories in a map that Register fills and Create and Has only read, so a type must be
 * registered before it is created.
 */
#include "platform/templates/ComponentRegistry.h"

namespace plat {

ComponentRegistry& ComponentRegistry::Global() {
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::Register(std::string typeName, Factory factory) {
    factories_[std::move(typeName)] = std::move(factory);
}

// The map's std::less<> lets find take the view without building a string.
bool ComponentRegistry::Has(std::string_view typeName) const { return factories_.find(typeName) != factories_.end(); }

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) const {
    auto it = factories_.find(typeName);
    if (it == factories_.end()) return nullptr;
    return it->second();
}

} // namespace plat
