/*
 * Fits many pictures onto one labelled sheet. add() shrinks each picture as it arrives, so only
 * thumbnails are held until render(). render() then goes over the entries twice: first to find the
 * height of each row, which fixes the canvas size, then to draw checker, thumbnail and name cell
 * by cell. The second pass gets the thumbnail height back by subtracting the label and gap that
 * the first pass added, so the two must change together.
 */
#include "tools/assetgen/sheet/ContactSheet.h"

#include <algorithm>
#include <cmath>

namespace {

// Five columns line up the five colors of each dot family.
constexpr int kColumns = 5;
constexpr int kCellWidth = 240;
constexpr int kMaxThumbWidth = 220;
constexpr int kMaxThumbHeight = 240;
constexpr int kLabelHeight = 24;
constexpr int kGap = 12;
constexpr int kLabelSize = 13;
constexpr Color kBackdrop = rgb(128, 128, 128);
// A fine checker under each thumbnail shows which parts of a picture are transparent.
constexpr Color kCheckerLight = rgb(138, 138, 138);
constexpr Color kCheckerDark = rgb(118, 118, 118);
constexpr Color kInk = rgb(16, 16, 16);

void checker(Canvas& sheet, int x0, int y0, int width, int height) {
    constexpr int kSquare = 8;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Squares count from the thumbnail's own corner, so each one starts light: (8, 0)
            // gives 1, dark, and (8, 8) gives 2, light.
            const bool light = ((x / kSquare) + (y / kSquare)) % 2 == 0;
            sheet.setPixel(x0 + x, y0 + y, light ? kCheckerLight : kCheckerDark);
        }
    }
}

} // namespace

void ContactSheet::add(const std::string& name, const Canvas& picture) {
    // The tighter limit wins and the 1 forbids enlarging: 440 x 240 gives min(1, 0.5, 1) = 0.5,
    // stored as 220 x 120.
    const float scale = std::min({1.0f, static_cast<float>(kMaxThumbWidth) / picture.width(),
                                  static_cast<float>(kMaxThumbHeight) / picture.height()});
    if (scale >= 1) {
        entries_.push_back({name, picture});
        return;
    }
    // A very thin picture could round to nothing: 2000 x 2 scales by 0.11 to a height of 0.22,
    // which is held at 1.
    entries_.push_back(
        {name,
         picture.resized(std::max(1, static_cast<int>(std::lround(picture.width() * scale))),
                         std::max(1, static_cast<int>(std::lround(picture.height() * scale))))});
}

Canvas ContactSheet::render(Fonts& fonts) const {
    std::vector<int> rowHeights;
    for (std::size_t first = 0; first < entries_.size(); first += kColumns) {
        int tallest = 0;
        // The last row may be short: with 7 entries it covers indexes 5 and 6 only.
        for (std::size_t i = first; i < std::min(entries_.size(), first + kColumns); ++i) {
            tallest = std::max(tallest, entries_[i].thumbnail.height());
        }
        rowHeights.push_back(tallest + kLabelHeight + kGap);
    }
    // This first gap is the margin above the top row. With no entries it is the whole height.
    int height = kGap;
    for (int h : rowHeights) {
        height += h;
    }
    Canvas sheet(kColumns * kCellWidth, height);
    sheet.fill(roundedBox({-2, -2, sheet.width() + 2.0f, sheet.height() + 2.0f}, 0), kBackdrop);

    int top = kGap;
    for (std::size_t row = 0; row < rowHeights.size(); ++row) {
        const int thumbRowHeight = rowHeights[row] - kLabelHeight - kGap;
        for (std::size_t col = 0; col < kColumns; ++col) {
            const std::size_t i = row * kColumns + col;
            if (i >= entries_.size()) {
                break;
            }
            const Canvas& thumb = entries_[i].thumbnail;
            // Thumbnails are centred across the cell and stand on a common baseline just above the
            // labels, so shorter ones leave their space on top.
            const int left = static_cast<int>(col) * kCellWidth + (kCellWidth - thumb.width()) / 2;
            const int y = top + thumbRowHeight - thumb.height();
            // The checker must go down before the thumbnail, or it would cover the picture.
            checker(sheet, left, y, thumb.width(), thumb.height());
            sheet.draw(thumb, static_cast<float>(left), static_cast<float>(y));
            const std::string& name = entries_[i].name;
            const int size = fonts.fittingSize(name, kLabelSize, kCellWidth - 8, Weight::Regular);
            fonts.draw(sheet, name,
                       {(static_cast<float>(col) + 0.5f) * kCellWidth,
                        static_cast<float>(top + thumbRowHeight) + kLabelHeight / 2.0f},
                       size, Weight::Regular, kInk);
        }
        top += rowHeights[row];
    }
    return sheet;
}
