#pragma once

namespace plat {
class ComponentRegistry;
}

// The account feature's start-up wiring (sign-in, server choice, role creation, real name):
// its components, routes and listeners. The host calls it after the UI layer's.
void RegisterAccountFeature(plat::ComponentRegistry& registry);

// The two halves, each in its own folder: sign-in (login/) and what follows it (role/, realname/).
void RegisterLoginParts(plat::ComponentRegistry& registry);
void RegisterRoleParts(plat::ComponentRegistry& registry);
// The channel SDK wrappers, reports and the share and store panels (sdk/, share/).
void RegisterSdkParts(plat::ComponentRegistry& registry);
