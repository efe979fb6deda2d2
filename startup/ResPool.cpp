/*
 * Calls the base only for its count and makes no object.
 */
#include "startup/ResPool.h"

std::any ResPool::NewObject() {
    ObjectVo::NewObject();
    return {};
}
