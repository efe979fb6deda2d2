#pragma once
#include <string>

#include "platform/templates/TemplateCache.h"

namespace plat {
class ComponentRegistry;
class Runtime;
} // namespace plat

// The client's scenes as files: "Scenes/<name>" (res/Scenes/<name>.json) is
//   { "format": 1, "roots": [ NODE, ... ] }
// where each NODE is a template node (or an include) that becomes one root object, in order.
// A node with "once": true is made only when no root of its name exists yet: the root object,
// which the first scene makes and every later scene finds surviving. "live": [type, ...] adds
// components of those types to the root once it is live, never to the cached prototype (for
// components whose construction has process-wide effects, such as the root object's).
class SceneFile {
public:
    // Registers the eight scenes of SceneName with the runtime, each built from its file through
    // `source` (templates of the scenes' includes come from the same source).
    static void RegisterAll(plat::Runtime& rt, plat::TemplateSource source);
    static void RegisterAll(plat::Runtime& rt, plat::TemplateSource source, const plat::ComponentRegistry& registry);
};
