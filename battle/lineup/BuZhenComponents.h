/*
 * Declares the single call that registers the line-up editor's components.
 */
#pragma once

namespace plat {
class ComponentRegistry;
}

void RegisterBuZhenComponents(plat::ComponentRegistry& registry);
