/*
 * Defines the shared library pointer and activity handle, both initially empty.
 */
#include "account/sdk/AggregatorLibrary.h"

AggregatorLibrary* AggregatorLibrary::installed = nullptr;
AggregatorLibrary::Context AggregatorLibrary::activityHandle = 0;
