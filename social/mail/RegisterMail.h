#pragma once

namespace plat {
class ComponentRegistry;
}

// The mailbox: its model and route (pd 1050), its screens, and the mail red dot's read.
void RegisterMail(plat::ComponentRegistry& registry);
