#pragma once

class ShopDataVo;

// What the camp-war red dot reads of the shops, copied after each message: the camp-war stock and
// this refresh's purchases.
void CopyToHub(const ShopDataVo& shop);
