/*
 * Passes lookups, loads and releases on to the one shared TextureCache, and stops null file names
 * before they reach it.
 */
#include "Classes/kit/ResourceUtil.h"

#include "engine/resources/TextureCache.h"

using engine::Texture;
using engine::TextureCache;

Texture* ResourceUtil::getTexureFromCache(const char* fileName) {
    if (!fileName)
        return nullptr;
    // A hit returns here without asking for a load; only a miss goes on to addImage.
    if (Texture* cached = TextureCache::instance().textureForKey(fileName))
        return cached;
    return getTexureFromFile(fileName);
}

Texture* ResourceUtil::getTexureFromFile(const char* fileName) {
    if (!fileName)
        return nullptr;
    return TextureCache::instance().addImage(fileName);
}

void ResourceUtil::releaseTextureByName(const char* fileName) {
    if (!fileName)
        return;
    TextureCache::instance().removeTextureForKey(fileName);
}

void ResourceUtil::releaseTextureByTexture(Texture* texture) {
    TextureCache::instance().removeTexture(texture);
}
