#pragma once
#include <string>

#include "platform/runtime/GameObject.h"

class PayModel;
struct StaticChongZhiVo;

// What the recharge screens share: the payment state, the product rows, the one claim request
// and the pressable state of a tapped button (ScreenKit::Clickable).
namespace PayUi {
const PayModel* Model();
const StaticChongZhiVo* Product(int id);
// A claim of the recharge rewards (ShouChongPacket with its operate code and id).
void Claim(int oprate, int id);
} // namespace PayUi
