#pragma once

// The red-dot hub's place in the run: the hub starts at the end of the start-up data and is
// cleared on a reset; the hero screen and the line-up editor ask its predicates, the campaign's
// screens its flags; and until the arena and payment features land, their few read fields are
// kept from pd 1012 and 1054 here.
void RegisterRedPoints();
