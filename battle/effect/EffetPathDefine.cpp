/*
 * Describes EffetPathDefine as a table: names and values pair by index, and the count must match
 * both.
 */
#include "battle/effect/EffetPathDefine.h"

#include "platform/runtime/FieldVisitor.h"

namespace {
const char* const kNames[] = {"None", "TweenPosition"};
const int kValues[] = {int(EffetPathDefine::None), int(EffetPathDefine::TweenPosition)};
} // namespace

const plat::EnumInfo kEffetPathDefineEnum{kNames, kValues, 2};
