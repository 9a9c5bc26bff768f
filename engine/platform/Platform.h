#pragma once

#include "engine/platform/AudioDevice.h"
#include "engine/platform/FontRasterizer.h"
#include "engine/platform/HostServices.h"
#include "engine/platform/ImageDecoder.h"
#include "engine/platform/Renderer.h"

namespace engine::platform {

// Everything a backend provides. The host owns the objects; the engine only borrows them.
// Headless (tests) and SDL2 (the desktop window) are two equal sets.
struct Platform {
    Renderer* renderer = nullptr;
    ImageDecoder* images = nullptr;
    FontRasterizer* fonts = nullptr;
    AudioDevice* audio = nullptr;
    HostServices* host = nullptr;
};

// The platform in use; set by the host before the director runs its first scene, and
// uninstalled when the engine's runtime ends.
Platform& current();
void install(const Platform& platform);
// Tells the installed host that a saved file changed; nothing without a runtime or a host.
void tellSavedFilesChanged();

} // namespace engine::platform
