#include "platform/runtime/BoxCollider.h"
#include "platform/templates/ComponentRegistry.h"

namespace plat {

void RegisterPlatformComponents(ComponentRegistry& r) {
    r.Register<BoxCollider>();
}

} // namespace plat
