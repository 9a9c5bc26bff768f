# The browser build's libraries, compiled here from Debian's sources that tools/fetch-web-sources
# put in the cache outside the tree. They carry the target names Debian's -dev packages give the
# desktop build, so the rest of the build is the same for both. Emscripten's own ports would
# download at build time and are never used.
set(HUE_WEB_CACHE "$ENV{HOME}/.cache/hue-chain-web" CACHE PATH
    "Where tools/fetch-web-sources put the browser build's library sources")
if(DEFINED ENV{HUE_WEB_CACHE})
    set(HUE_WEB_CACHE "$ENV{HUE_WEB_CACHE}" CACHE PATH "" FORCE)
endif()
set(WEB_SRC "${HUE_WEB_CACHE}/src")
if(NOT EXISTS "${WEB_SRC}/sqlite3/sqlite3.c")
    message(FATAL_ERROR "The browser build's library sources are missing from ${WEB_SRC}; "
                        "run tools/install-deps --web")
endif()

# Other people's code: built as it is, without the project's warnings, optimised for size as the
# rest of the page (the web preset's flags).
function(web_library name)
    add_library(${name} STATIC ${ARGN})
    target_compile_options(${name} PRIVATE -w)
endfunction()

# SDL2 needs no configure step in the browser: its config header picks the Emscripten one.
set(SDL_SRC "${WEB_SRC}/SDL2/src")
set(SDL_FOLDERS
    . atomic audio audio/emscripten audio/dummy audio/disk cpuinfo dynapi events file
    filesystem/emscripten haptic haptic/dummy joystick joystick/emscripten joystick/virtual
    loadso/dlopen locale locale/emscripten misc misc/emscripten power power/emscripten render
    render/software render/opengles2 sensor sensor/dummy stdlib thread thread/generic timer
    timer/unix video video/emscripten video/dummy video/yuv2rgb)
set(SDL_SOURCES)
foreach(folder ${SDL_FOLDERS})
    file(GLOB found "${SDL_SRC}/${folder}/*.c")
    list(APPEND SDL_SOURCES ${found})
endforeach()
web_library(web_sdl2 ${SDL_SOURCES})
target_include_directories(web_sdl2 PUBLIC "${WEB_SRC}/SDL2/include")
# The game draws no video frames: without SDL's YUV formats its WebGL renderer compiles 6 shaders
# as it opens instead of 17, each a round trip to the browser's GPU process before the first frame.
target_compile_definitions(web_sdl2 PRIVATE SDL_HAVE_YUV=0)
add_library(SDL2::SDL2 ALIAS web_sdl2)

set(IMAGE_SRC "${WEB_SRC}/SDL2_image")
file(GLOB IMAGE_SOURCES "${IMAGE_SRC}/IMG*.c")
web_library(web_sdl2_image ${IMAGE_SOURCES})
target_include_directories(web_sdl2_image PUBLIC "${IMAGE_SRC}")
target_compile_definitions(web_sdl2_image PRIVATE
    LOAD_PNG LOAD_JPG USE_STBIMAGE SDL_IMAGE_SAVE_PNG=0 SDL_IMAGE_SAVE_JPG=0)
# The splash's picture and the 62 the home menu waits for decode on the page's one thread: at -O2
# their decoder costs 2 KB more download and takes about 40 ms less before the splash is drawn.
target_compile_options(web_sdl2_image PRIVATE -O2)
target_link_libraries(web_sdl2_image PUBLIC web_sdl2)
add_library(SDL2_image::SDL2_image ALIAS web_sdl2_image)

set(MIXER_SRC "${WEB_SRC}/SDL2_mixer")
file(GLOB MIXER_SOURCES "${MIXER_SRC}/src/*.c" "${MIXER_SRC}/src/codecs/*.c")
web_library(web_sdl2_mixer ${MIXER_SOURCES})
target_include_directories(web_sdl2_mixer PUBLIC "${MIXER_SRC}/include"
    PRIVATE "${MIXER_SRC}/src" "${MIXER_SRC}/src/codecs")
target_compile_definitions(web_sdl2_mixer PRIVATE MUSIC_WAV MUSIC_MP3_DRMP3)
target_link_libraries(web_sdl2_mixer PUBLIC web_sdl2)
add_library(SDL2_mixer::SDL2_mixer ALIAS web_sdl2_mixer)

# FreeType with nothing optional: SDL2_ttf needs none of it.
foreach(option ZLIB BZip2 PNG HarfBuzz BrotliDec)
    set(CMAKE_DISABLE_FIND_PACKAGE_${option} ON)
endforeach()
set(FT_DISABLE_ZLIB ON CACHE BOOL "" FORCE)
set(FT_DISABLE_BZIP2 ON CACHE BOOL "" FORCE)
set(FT_DISABLE_PNG ON CACHE BOOL "" FORCE)
set(FT_DISABLE_HARFBUZZ ON CACHE BOOL "" FORCE)
set(FT_DISABLE_BROTLI ON CACHE BOOL "" FORCE)
set(SKIP_INSTALL_ALL ON)
add_subdirectory("${WEB_SRC}/freetype" "${CMAKE_BINARY_DIR}/web-libraries/freetype"
    EXCLUDE_FROM_ALL SYSTEM)
target_compile_options(freetype PRIVATE -w)
# Only the modules that read and draw TrueType faces (cmake/web/ftmodule.h).
target_include_directories(freetype PRIVATE "${CMAKE_CURRENT_LIST_DIR}/web")
target_compile_definitions(freetype PRIVATE "FT_CONFIG_MODULES_H=<ftmodule.h>")

web_library(web_sdl2_ttf "${WEB_SRC}/SDL2_ttf/SDL_ttf.c")
target_include_directories(web_sdl2_ttf PUBLIC "${WEB_SRC}/SDL2_ttf")
target_link_libraries(web_sdl2_ttf PUBLIC web_sdl2 freetype)
add_library(SDL2_ttf::SDL2_ttf ALIAS web_sdl2_ttf)

# One thread in the browser, no extensions to load, and none of what the game never calls or
# writes in its SQL (JSON, deprecated calls, progress callbacks, shared cache, declared types).
web_library(web_sqlite3 "${WEB_SRC}/sqlite3/sqlite3.c")
target_include_directories(web_sqlite3 PUBLIC "${WEB_SRC}/sqlite3")
target_compile_definitions(web_sqlite3 PRIVATE SQLITE_THREADSAFE=0 SQLITE_OMIT_LOAD_EXTENSION
    SQLITE_OMIT_JSON SQLITE_OMIT_DEPRECATED SQLITE_OMIT_PROGRESS_CALLBACK SQLITE_OMIT_SHARED_CACHE
    SQLITE_OMIT_DECLTYPE SQLITE_DEFAULT_MEMSTATUS=0 SQLITE_MAX_EXPR_DEPTH=0)
add_library(SQLite::SQLite3 ALIAS web_sqlite3)

web_library(web_tinyxml2 "${WEB_SRC}/tinyxml2/tinyxml2.cpp")
target_include_directories(web_tinyxml2 PUBLIC "${WEB_SRC}/tinyxml2")
add_library(tinyxml2::tinyxml2 ALIAS web_tinyxml2)

# Threads: the browser build runs on one; nothing links pthreads.
add_library(Threads::Threads INTERFACE IMPORTED)
