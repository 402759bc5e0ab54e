#pragma once

#include "modelservice/ModelServiceFactory.h"

// The one factory of the process: every memory-API query on it makes a new device memory API,
// one per editor instance. It starts with one reference and deletes itself with its last
// release, after which MemAPI_Factory makes a new one.
class J5VFactory : public ModelServiceFactory {
public:
    J5VFactory() = default;
    ~J5VFactory() override;

    // A new, fully initialised device memory API with one reference, without outer object.
    IMemAPI* createModelServiceIMemAPI() override;
};

// The console library's export: the process's factory, made by the first call; every later
// call adds a reference to it. The caller releases it.
extern "C" J5VFactory* MemAPI_Factory();
