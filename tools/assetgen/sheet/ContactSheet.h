#pragma once

#include "tools/assetgen/draw/Canvas.h"
#include "tools/assetgen/draw/Fonts.h"

#include <string>
#include <vector>

// One picture showing every generated picture with its file name under it, on a neutral grey,
// so that a person can look the whole set over at once.
class ContactSheet {
public:
    // Keeps a thumbnail of the picture (shrunk only when it is larger than a cell).
    void add(const std::string& name, const Canvas& picture);
    // Lays the thumbnails out in rows, in the order they were added.
    Canvas render(Fonts& fonts) const;

private:
    struct Entry {
        std::string name;
        Canvas thumbnail;
    };

    std::vector<Entry> entries_;
};
