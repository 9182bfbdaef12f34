// How a member function becomes one of the host's callbacks, and the callbacks that a test can make fail.
#pragma once

#include <functional>

#include "platform/host_abi.h"

namespace tonvale::host {

enum class Callback {
    kAbort,
    kAdvanceState,
    kDisplayPixels,
    kNewHandle,
    kLockHandle,
    kAllocateBuffer,
    kLockBuffer,
    kAllocateBlock,
    kAcquireSuite,
    kRegistry,    // Register, Get
    kDescriptor,  // Make, and every put and get
};

// Asked at each fallible callback; true makes it fail.
using FailureRule = std::function<bool(Callback)>;

// What a callback that was made to fail gives, where the interface names no code.
constexpr OSErr kInjectedError = -36;

// Above 0 while a callback runs, so that a test can tell the host's allocations from a plug-in's.
inline int callbackDepth = 0;

// Callbacks have no context argument, so they go to the object that is calling the plug-in.
template <class Object>
inline Object* callbackTarget = nullptr;

template <auto Method>
struct Thunk;

template <class Object, class Result, class... Arguments, Result (Object::*Method)(Arguments...)>
struct Thunk<Method> {
    static Result Call(Arguments... arguments) noexcept {
        struct Scope {
            Scope() { ++callbackDepth; }
            ~Scope() { --callbackDepth; }
        } scope;
        return (callbackTarget<Object>->*Method)(arguments...);
    }
};

template <auto Method>
constexpr auto kCallback = &Thunk<Method>::Call;

}  // namespace tonvale::host
