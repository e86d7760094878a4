#pragma once

#include "theme/catalogue/MobileGroup.h"

#include <QColor>
#include <QPolygon>

namespace vendrel::bench {

inline constexpr QSize screenSize(240, 320);
inline constexpr int pictureCount = 100;
inline constexpr int soundCount = 10;
inline constexpr QSize pictureSize(96, 96);

struct Shape {
    enum Kind { Rect, Ellipse, Line, Polygon, Text, Image, KindCount };
    static constexpr char text[] = "Menu";
    static constexpr int fontPixels = 11;

    [[nodiscard]] QPolygon corners() const { return {box.topLeft(), box.topRight(), box.bottomLeft()}; }

    Kind kind;
    QRect box;
    QColor color;
};

/// A ground, and all kinds of shapes in turn scattered over it. The same at every call.
[[nodiscard]] std::vector<Shape> shapesOf(int count);

/// What every shape of the kind Image shows.
[[nodiscard]] QImage iconPicture();

// Groups of a catalogue that is made for the benchmarks and takes the installation's place.

/// One drawing of 200 or 800 shapes, each with an element of its own.
[[nodiscard]] theme::MobileGroup& drawingGroup(int shapeCount);

/// The same with 200 shapes, and the slots "picture0"... and "sound0"...
[[nodiscard]] theme::MobileGroup& packageGroup();

/// The XML files of the catalogue that opening a theme of packageGroup() reads.
[[nodiscard]] QStringList packageGroupFiles();

/// A path in a folder that goes at the end of the run.
[[nodiscard]] QString scratchPath(const QString& name);

} // namespace vendrel::bench
