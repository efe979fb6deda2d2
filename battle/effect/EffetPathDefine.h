#pragma once

namespace plat {
struct EnumInfo;
}

// How the second part of a skill effect reaches its targets.
enum class EffetPathDefine : int {
    None = 0,          // each copy appears at its end point
    TweenPosition = 1, // each copy travels from the caster to its end point
};

extern const plat::EnumInfo kEffetPathDefineEnum;
