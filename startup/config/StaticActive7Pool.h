#pragma once
#include "startup/config/StaticActive15Pool.h"

// One task of the 7-day event: the same columns as the 15-day event's tasks.
struct StaticActive7Vo : StaticActive15Vo {
    using StaticActive15Vo::StaticActive15Vo;
};

// The 7-day event screen takes its number of days from the openDay of the last row.
class StaticActive7Pool : public StaticActiveDayPool<StaticActive7Vo> {};
