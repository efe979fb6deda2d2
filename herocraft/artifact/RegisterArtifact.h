#pragma once

class DataPool;
namespace plat {
class ComponentRegistry;
}

// The artifacts: the model and its three routes (pd 1095, 1096, 1103), the list, artifact,
// task and popup screens with their rows and cells, the red dots' copy of the model and the
// hero screens' ways into the list and the information popup.
void RegisterArtifact(plat::ComponentRegistry& registry);
// The model part alone, for a player-data root made in tests.
void RegisterArtifactModels(DataPool& pool);
