#include "equip/model/EquipHeroSource.h"

EquipHeroSource* EquipHeroSource::current = nullptr;
