#pragma once

#include <QString>

namespace Artwork {

// Writes one PNG per kind of image into folder ("buttons.png", "knobs.png" ...), every image
// labelled with its name, so that a person can look at the whole set at once. Tall strips show
// their first, middle and last cells; wide backgrounds are scaled down. Returns false with a
// message when a sheet cannot be written.
bool writeContactSheets(const QString& folder, QString* error);

} // namespace Artwork
