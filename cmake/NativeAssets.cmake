# The browser build's resources: the desktop's generator draws them, built for this machine in
# a tree of its own under the browser tree (only its `assets` target), so both builds ship the
# same pictures, sounds and fonts.
include(ExternalProject)
set(NATIVE_TREE "${CMAKE_BINARY_DIR}/native")
set(HUE_RESOURCES_DIR "${NATIVE_TREE}/Resources")
ExternalProject_Add(native_assets
    SOURCE_DIR "${PROJECT_SOURCE_DIR}"
    BINARY_DIR "${NATIVE_TREE}"
    CMAKE_GENERATOR Ninja
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DHUE_TESTS=OFF -DHUE_BENCH=OFF
    BUILD_COMMAND ${CMAKE_COMMAND} --build "${NATIVE_TREE}" --target assets
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS "${HUE_RESOURCES_DIR}/images/window_icon.png")
add_custom_target(assets DEPENDS native_assets)
