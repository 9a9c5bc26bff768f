#include "tools/assetgen/sheet/ContactSheet.h"

#include <algorithm>
#include <cmath>

namespace {

// Five columns line up the five colours of each dot family.
constexpr int columns = 5;
constexpr int cellWidth = 240;
constexpr int maxThumbWidth = 220;
constexpr int maxThumbHeight = 240;
constexpr int labelHeight = 24;
constexpr int gap = 12;
constexpr int labelSize = 13;
constexpr Colour backdrop = rgb(128, 128, 128);
// A fine checker under each thumbnail shows which parts of a picture are transparent.
constexpr Colour checkerLight = rgb(138, 138, 138);
constexpr Colour checkerDark = rgb(118, 118, 118);
constexpr Colour ink = rgb(16, 16, 16);

void checker(Canvas& sheet, int x0, int y0, int width, int height) {
    constexpr int square = 8;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool light = ((x / square) + (y / square)) % 2 == 0;
            sheet.setPixel(x0 + x, y0 + y, light ? checkerLight : checkerDark);
        }
    }
}

} // namespace

void ContactSheet::add(const std::string& name, const Canvas& picture) {
    const float scale = std::min({1.0f, static_cast<float>(maxThumbWidth) / picture.width(),
                                  static_cast<float>(maxThumbHeight) / picture.height()});
    if (scale >= 1) {
        entries_.push_back({name, picture});
        return;
    }
    entries_.push_back(
        {name,
         picture.resized(std::max(1, static_cast<int>(std::lround(picture.width() * scale))),
                         std::max(1, static_cast<int>(std::lround(picture.height() * scale))))});
}

Canvas ContactSheet::render(Fonts& fonts) const {
    std::vector<int> rowHeights;
    for (std::size_t first = 0; first < entries_.size(); first += columns) {
        int tallest = 0;
        for (std::size_t i = first; i < std::min(entries_.size(), first + columns); ++i) {
            tallest = std::max(tallest, entries_[i].thumbnail.height());
        }
        rowHeights.push_back(tallest + labelHeight + gap);
    }
    int height = gap;
    for (int h : rowHeights) {
        height += h;
    }
    Canvas sheet(columns * cellWidth, height);
    sheet.fill(roundedBox({-2, -2, sheet.width() + 2.0f, sheet.height() + 2.0f}, 0), backdrop);

    int top = gap;
    for (std::size_t row = 0; row < rowHeights.size(); ++row) {
        const int thumbRowHeight = rowHeights[row] - labelHeight - gap;
        for (std::size_t col = 0; col < columns; ++col) {
            const std::size_t i = row * columns + col;
            if (i >= entries_.size()) {
                break;
            }
            const Canvas& thumb = entries_[i].thumbnail;
            const int left = static_cast<int>(col) * cellWidth + (cellWidth - thumb.width()) / 2;
            const int y = top + thumbRowHeight - thumb.height();
            checker(sheet, left, y, thumb.width(), thumb.height());
            sheet.draw(thumb, static_cast<float>(left), static_cast<float>(y));
            const std::string& name = entries_[i].name;
            const int size = fonts.fittingSize(name, labelSize, cellWidth - 8, Weight::Regular);
            fonts.draw(sheet, name,
                       {(static_cast<float>(col) + 0.5f) * cellWidth,
                        static_cast<float>(top + thumbRowHeight) + labelHeight / 2.0f},
                       size, Weight::Regular, ink);
        }
        top += rowHeights[row];
    }
    return sheet;
}
