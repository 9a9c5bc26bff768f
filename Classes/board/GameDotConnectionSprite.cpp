/*
 * Builds a chain segment from a picture in the texture cache and tells which two dots it joins.
 * The style picks one of four loaders, which differ only in the style index they use to look up
 * the picture's name, and that name is the cache key. The pictures have to be cached before a
 * chain is drawn.
 */
#include "Classes/board/GameDotConnectionSprite.h"

#include "Classes/board/DotImages.h"
#include "Classes/kit/KdLog.h"
#include "engine/base/Autoreleased.h"
#include "engine/resources/TextureCache.h"

namespace {

engine::Texture* cached(const char* name) {
    // A missing name gives a null texture without asking the cache.
    return name ? engine::TextureCache::instance().textureForKey(name) : nullptr;
}

} // namespace

GameDotConnectionSprite* GameDotConnectionSprite::createDotConnectionSprite(int style,
                                                                            int colorType) {
    engine::Texture* texture = nullptr;
    // Loader names count from one but styles from zero: style 2 uses
    // loadStyle3DotConnectionTexture, which passes index 2.
    switch (style) {
    case 1:
        texture = loadStyle2DotConnectionTexture(colorType);
        break;
    case 2:
        texture = loadStyle3DotConnectionTexture(colorType);
        break;
    case 3:
        texture = loadStyle4DotConnectionTexture(colorType);
        break;
    default:
        texture = loadStyle1DotConnectionTexture(colorType);
        break;
    }
    GameDotConnectionSprite* segment =
        engine::autoreleased(new GameDotConnectionSprite(), [&](GameDotConnectionSprite& s) {
            // A null texture is not caught earlier; creation then yields null, and the board draws
            // the chain without a trailing segment.
            return s.initWithTexture(texture);
        });
    if (!segment)
        KdLog("%s     %s", "GameDotConnectionSprite",
              "[createDotConnectionSprite] the segment's picture is not loaded.");
    return segment;
}

engine::Texture* GameDotConnectionSprite::loadStyle1DotConnectionTexture(int colorType) {
    return cached(DotImages::connectionImage(0, colorType));
}

engine::Texture* GameDotConnectionSprite::loadStyle2DotConnectionTexture(int colorType) {
    return cached(DotImages::connectionImage(1, colorType));
}

engine::Texture* GameDotConnectionSprite::loadStyle3DotConnectionTexture(int colorType) {
    return cached(DotImages::connectionImage(2, colorType));
}

engine::Texture* GameDotConnectionSprite::loadStyle4DotConnectionTexture(int colorType) {
    return cached(DotImages::connectionImage(3, colorType));
}

bool GameDotConnectionSprite::isSamePathConnection(int tagA, int tagB) const {
    // A segment fixed from tag 7 to tag 8 matches both (7, 8) and (8, 7), so the board can
    // recognise a finger going back over its last step.
    return (tagA == startDotTag && tagB == endDotTag) || (tagA == endDotTag && tagB == startDotTag);
}
