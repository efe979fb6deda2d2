#pragma once

// The line-ups: their model, its routes (pd 1047, and the power after pd 1025 and 1077), the
// hero model's view of them, and the editor's components.
void RegisterBuZhen();
