#pragma once

namespace engine {
class Texture;
}

// Textures of the engine's cache by file name, for screens and buttons.
class ResourceUtil {
public:
    // The cached texture of the file, loading it first when the cache has none; null on failure
    // (a null name included).
    static engine::Texture* getTexureFromCache(const char* fileName);
    // The file loaded into the cache (or found there); null on failure.
    static engine::Texture* getTexureFromFile(const char* fileName);
    // Forgets the cached texture of that name; sprites that show it keep it alive.
    static void releaseTextureByName(const char* fileName);
    // Forgets that texture object; sprites that show it keep it alive.
    static void releaseTextureByTexture(engine::Texture* texture);
};
