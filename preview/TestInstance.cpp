/*
 * Serves one function-local static to each caller, so callers must not delete it.
 */
#include "preview/TestInstance.h"

#include "platform/runtime/Log.h"

TestInstance* TestInstance::instance() {
    static TestInstance shared;
    return &shared;
}

void TestInstance::CallData() { plat::Log::Info("sasdas"); }
