/*
 * Grades a type code by a switch: 41 gives 7, 46 gives 2, and a code without a case, such as 141,
 * gives 1.
 */
#include "core/ResourceType.h"

int ResourceType::GetResourceRare(int type) {
    switch (type) {
    case 41: return 7;
    case 19: case 42: return 6;
    case 3: case 43: return 5;
    case 18: case 32: case 39: case 44: return 4;
    case 1: case 4: case 7: case 10: case 14: case 25: case 26: case 29: case 30: case 34: case 40: case 45: return 3;
    case 46: case 47: return 2;
    default: return 1;
    }
}
