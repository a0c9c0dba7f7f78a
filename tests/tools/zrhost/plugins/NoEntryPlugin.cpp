// NoEntryPlugin.cpp - a module that uses the framework but has no entry point of
// its own: looking its entry point up finds the framework library's instead.
#include <zrparameter/ZrParameters.h>

ZR_MODULE_EXPORT int zrManagerExists() {
    return ZrParameterManager::mpParamManager != nullptr;
}
