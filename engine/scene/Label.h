#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace engine {

class Texture;

// One line of text in a font; its content size is the text's measured size. The default anchor
// is the centre, the default colour white.
class Label : public Node {
public:
    static Label* create(const std::string& text, const std::string& fontName, float fontSize);
    ~Label() override;

    virtual void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // What is drawn and measured; a text field shows its placeholder here.
    virtual const std::string& displayedText() const { return text_; }
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(float fontSize);
    float getFontSize() const { return fontSize_; }

    void draw(const RenderContext& context, const AffineTransform& nodeToWorld) override;

protected:
    Label();
    bool initWithString(const std::string& text, const std::string& fontName, float fontSize);
    void refresh();

private:
    std::string text_;
    std::string fontName_;
    float fontSize_ = 0;
    Texture* texture_ = nullptr;
    float textureScale_ = 0;
};

} // namespace engine
