#pragma once
#include <string>

// Race icon paths. Sits here until the camp war brings the shared race lookups and takes it over.
namespace ZhanChangRace {
std::string Icon(int race);
} // namespace ZhanChangRace
