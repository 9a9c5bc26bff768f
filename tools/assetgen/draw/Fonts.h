#pragma once

#include "tools/assetgen/draw/Canvas.h"

#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

enum class Weight { Regular, Bold };
enum class Align { Left, Centre, Right };

// Liberation Sans at any pixel size, opened on first use and closed with the object. TTF_Init
// must have succeeded before the first call.
class Fonts {
public:
    // `directory` holds LiberationSans-Regular.ttf and LiberationSans-Bold.ttf.
    explicit Fonts(std::string directory);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // False once a font file could not be opened (each failure is logged once).
    bool healthy() const { return healthy_; }
    // Width of the text in pixels at that size; 0 when the font is missing.
    int width(const std::string& text, int size, Weight weight);
    // The largest size up to `size` (and at least 8) at which the text fits in maxWidth.
    int fittingSize(const std::string& text, int size, int maxWidth, Weight weight);
    // Draws UTF-8 text whose capital letters are centred on anchor.y; anchor.x is the left
    // end, the middle or the right end by `align`.
    void draw(Canvas& canvas, const std::string& text, Vec2 anchor, int size, Weight weight,
              Color color, Align align = Align::Centre);

private:
    TTF_Font* font(int size, Weight weight);

    std::string directory_;
    std::map<std::pair<int, Weight>, TTF_Font*> open_;
    bool healthy_ = true;
};
