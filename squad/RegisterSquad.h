#pragma once

class DataPool;

// The squads: the model and its routes, the squad screens, and the hooks of the layers below
// that read the squad (the result tips, the red dots, the hero picker).
void RegisterSquad();
void RegisterSquadModels(DataPool& pool);
// The slots of the result tips and the hero picker (again after a test resets them).
void RegisterSquadHooks();
