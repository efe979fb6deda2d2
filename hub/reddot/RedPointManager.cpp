#include "hub/reddot/RedPointManager.h"

RedPointManager* RedPointManager::Instance() {
    static RedPointManager hub; // one for the whole run
    return &hub;
}
