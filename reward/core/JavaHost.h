#pragma once
// The Android host layer's Java side as the reward layer's bridge sees it: static fields and
// static methods of named Java classes, called with plain values, through the engine's host
// bridge. A run without a host attached fails every call; tests attach a scripted one, the
// desktop game attaches LocalHost.
#include "engine/host/HostBridge.h"
#include "engine/host/HostValue.h"

// A Java object handle of the host (the current activity); an empty handle stands for none.
using JavaObject = engine::HostObject;
using JavaValue = engine::HostValue;
using JavaHost = engine::HostBridge;
