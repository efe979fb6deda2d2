#pragma once

// The shop layer's models, routes, screens and the slots it fills in the layers below it.
void RegisterShop();
