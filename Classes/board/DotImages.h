#pragma once

// The picture names of the dots, by colour style (0 to 3; any other style draws as style 0) and
// colour type (0 to 4). A colour type outside 0 to 4 has no picture: null.
namespace DotImages {

const char* dotImage(int style, int colorType);
// The segment drawn between two linked dots of this colour.
const char* connectionImage(int style, int colorType);
// The ring of a selected dot; one set serves every style.
const char* selectedImage(int colorType);

} // namespace DotImages
