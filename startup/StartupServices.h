#pragma once

// Registers the start-up layer's services with the root object (object pools, the table pool
// reading through the asset loader). Call once before the root object is made.
void RegisterStartupServices();
