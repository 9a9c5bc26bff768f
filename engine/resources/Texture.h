#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/platform/Image.h"
#include "engine/platform/Renderer.h"

#include <string>

namespace engine {

// Pixels uploaded to the renderer. One texture pixel is one design unit of content.
class Texture : public Ref {
public:
    // Uploads `image`; `key` is the full path it came from (empty for generated pictures).
    static Texture* create(const platform::Image& image, const std::string& key = "");
    ~Texture() override;

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return {float(width_), float(height_)}; }
    const std::string& getKey() const { return key_; }
    platform::TextureId getId() const { return id_; }

    // Linear filtering, for sprites drawn scaled or rotated.
    void setAntiAliasTexParameters();
    void setAliasTexParameters();
    bool isSmooth() const { return smooth_; }

    // Replaces the pixels behind this same object (the lost-context reload).
    void reload(const platform::Image& image);

private:
    Texture() = default;
    void upload(const platform::Image& image);
    void setSmooth(bool smooth);

    platform::TextureId id_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool smooth_ = false;
    std::string key_;
};

} // namespace engine
