#pragma once

#include "engine/backends/web/BrowserStorage.h"
#include "host/desktop/DesktopHost.h"

// What the engine asks of the page: the desktop's keyboard and quit handling (the page has
// SDL's text input too), and every saved change copied out to IndexedDB.
class WebHost : public DesktopHost {
public:
    using DesktopHost::DesktopHost;

    void savedFilesChanged() override { engine::backends::browser_storage::save(); }
};
