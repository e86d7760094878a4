/*
 * Times the painting of a theme's drawing and the contrast check of a theme, each beside a floor
 * of plain Qt calls. Both sides start from the shape list that shapesOf() gives: drawBare() paints
 * it directly, while the theme benchmarks open a document on a group generated from the same list.
 * The figures at the end join the benchmarks by name into lines of the report, so a renamed
 * function or a changed argument has to be changed there too.
 */
#include "Workload.h"
#include "harness/Figure.h"

#include "theme/DisplayBinding.h"
#include "theme/Doc.h"
#include "theme/Theme.h"
#include "theme/contrast/ContrastMeasures.h"

#include <QPainter>

namespace vendrel::bench {
namespace {

using theme::Doc;

void drawBare(QImage& image, const std::vector<Shape>& shapes, const QImage& icon)
{
    QFont font("DejaVu Sans");
    font.setPixelSize(Shape::fontPixels);
    font.setStyleStrategy(QFont::NoAntialias);

    QPainter painter(&image);
    painter.setFont(font);
    for (const Shape& shape : shapes) {
        painter.setPen(shape.color);
        painter.setBrush(shape.color);
        switch (shape.kind) {
        case Shape::Rect:
            // With a pen, drawRect() covers one pixel more than the rectangle's size each way. A
            // box of 20 x 10 is passed as 19 x 9, and outline and filling together cover 20 x 10.
            painter.drawRect(shape.box.adjusted(0, 0, -1, -1));
            break;
        case Shape::Ellipse:
            painter.drawEllipse(shape.box);
            break;
        case Shape::Line:
            painter.drawLine(shape.box.topLeft(), shape.box.bottomRight());
            break;
        case Shape::Polygon:
            painter.drawPolygon(shape.corners());
            break;
        case Shape::Text:
            painter.drawText(shape.box.bottomLeft(), Shape::text);
            break;
        default:
            painter.drawImage(shape.box.topLeft(), icon);
        }
    }
}

void bareDrawing(benchmark::State& state)
{
    const std::vector<Shape> shapes = shapesOf(200);
    const QImage icon = iconPicture();
    QImage image(screenSize, QImage::Format_RGB32);
    for ([[maybe_unused]] auto _ : state)
        drawBare(image, shapes, icon);
}
BENCHMARK(bareDrawing);

void bareScan(benchmark::State& state)
{
    using theme::contrast::getColourDifference;
    QImage image(screenSize, QImage::Format_RGB32);
    drawBare(image, shapesOf(200), iconPicture());
    for ([[maybe_unused]] auto _ : state) {
        int sum = 0;
        // Each pixel is compared with its right and its lower neighbour, so the last row and
        // column only serve as neighbours. On 240 x 320 pixels that makes 239 * 319 * 2 = 152482
        // comparisons.
        for (int y = 0; y + 1 < screenSize.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            const auto* below = reinterpret_cast<const QRgb*>(image.constScanLine(y + 1));
            for (int x = 0; x + 1 < screenSize.width(); ++x)
                sum += getColourDifference(row[x], row[x + 1]) + getColourDifference(row[x], below[x]);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(bareScan);

void drawingPass(benchmark::State& state)
{
    theme::DisplayBinding binding(Doc::create(drawingGroup(200)));
    binding.loadPreviewSVG();
    QImage image(screenSize, QImage::Format_RGB32);
    for ([[maybe_unused]] auto _ : state) {
        QPainter painter(&image);
        drawing::SVGManager::paint(painter, *binding.drawings().at(0));
    }
    // The document is shared by the whole program, so each benchmark closes its own before the
    // next one creates another.
    Doc::close(true);
}
BENCHMARK(drawingPass);

/// Every check binds the theme, builds the pixel map anew and replaces the messages.
void contrastCheck(benchmark::State& state)
{
    theme::Theme& theme = Doc::create(drawingGroup(static_cast<int>(state.range())));
    for ([[maybe_unused]] auto _ : state)
        theme.checkContrast();
    Doc::close(true);
}
BENCHMARK(contrastCheck)->Arg(200)->Arg(800);

const Figure figures[] = {
    {"drawing pass, 200 shapes", "drawingPass", {"bareDrawing"}, 5},
    {"contrast check, 200 shapes", "contrastCheck/200", {"bareDrawing", "bareScan"}, 10},
    {"contrast check, 800 shapes against 200", "contrastCheck/800", {"contrastCheck/200"}, 5},
};

} // namespace
} // namespace vendrel::bench
