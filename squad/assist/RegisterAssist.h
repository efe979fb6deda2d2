#pragma once

class DataPool;
namespace plat {
class ComponentRegistry;
}

// The assist heroes: pd 1113 into ZhuZhanModel, the red dots' copy, the artifact list's reading,
// and the assist and bounty-task screens.
void RegisterAssistModels(DataPool& pool);
void RegisterAssist(plat::ComponentRegistry& r);
