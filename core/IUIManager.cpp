/*
 * Clears the shared pointer on destruction, unless another manager has replaced it.
 */
#include "core/IUIManager.h"

IUIManager* IUIManager::instance = nullptr;

IUIManager::~IUIManager() {
    if (instance == this) instance = nullptr;
}
