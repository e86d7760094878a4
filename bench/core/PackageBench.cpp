/*
 * Times saving and opening a theme package of 100 pictures and 10 sounds, each beside the same
 * work done with bare libzip, Qt and Xerces calls. package() builds the file once, and all four
 * benchmarks start from it. barePack() packs the entries again and flushes the result; bareOpen()
 * unpacks them, then decodes the pictures and parses the XML files, including those of the
 * catalogue. Cleaning up after an opening is kept out of the measured time.
 */
#include "Workload.h"
#include "harness/Figure.h"

#include "base/Text.h"
#include "io/Files.h"
#include "io/Storage.h"
#include "theme/Doc.h"
#include "theme/Theme.h"
#include "theme/package/ThemeFile.h"

#include <QDir>
#include <QRandomGenerator>

#include <xercesc/parsers/SAXParser.hpp>
#include <zip.h>

namespace vendrel::bench {
namespace {

using theme::Doc;

/// A gradient with grain, about 15 kB as a PNG.
QImage grainyPicture(QRandomGenerator& random)
{
    QImage picture(pictureSize, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        // The exclusive or changes only the lowest three bits of each channel. With sides of 96
        // pixels the sums reach 190 at most, so each fits its byte.
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(2 * x, 2 * y, x + y) ^ (random.generate() & 0x070707));
    }
    return picture;
}

/// Gives the path of a package of about 2 MB.
const QString& package()
{
    // Runs at the first call only; later calls give the stored path. It creates and closes a
    // document itself, so that call must come before the caller opens one.
    static const QString file = [] {
        theme::Theme& theme = Doc::create(packageGroup());
        QRandomGenerator random(1);
        for (int number = 0; number < pictureCount; ++number) {
            const QString key = "picture" + QString::number(number);
            grainyPicture(random).save(scratchPath(key + ".png"));
            theme.getResource(key)->set(scratchPath(key + ".png"));
        }
        for (int number = 0; number < soundCount; ++number) {
            const QString key = "sound" + QString::number(number);
            QByteArray sound(60'000, '\0');
            // Random bytes hardly shrink under deflate, so the sounds bring nearly their full 10 *
            // 60,000 bytes into the package.
            std::ranges::generate(sound, [&] { return static_cast<char>(random.generate()); });
            io::writeFile(scratchPath(key + ".mp3"), sound);
            theme.getResource(key)->set(scratchPath(key + ".mp3"));
        }
        Doc::saveAs(scratchPath("theme.jqt"));
        Doc::close(true);
        return scratchPath("theme.jqt");
    }();
    return file;
}

void barePack(benchmark::State& state)
{
    const io::PackedFile unpacked(package());
    const QStringList files = unpacked.dirListing();
    const QString target = scratchPath("bare.zip");
    for ([[maybe_unused]] auto _ : state) {
        // Without ZIP_TRUNCATE, the second round would find the entries of the first still in the
        // archive.
        zip_t* archive = zip_open(target.toUtf8(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const QString& file : files) {
            zip_source_t* source = zip_source_file(archive, file.toUtf8(), 0, -1);
            const zip_int64_t index = zip_file_add(archive, base::fileNameOf(file).toUtf8(), source, 0);
            zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, 9);
        }
        // libzip reads the sources and compresses them only here, so the unpacked files have to
        // exist until then.
        zip_close(archive);
        io::flushToDisk(target);
    }
}
// Wall-clock time counts, because waiting for the disk uses no processor time.
BENCHMARK(barePack)->UseRealTime();

void save(benchmark::State& state)
{
    Doc::open(package());
    for ([[maybe_unused]] auto _ : state)
        Doc::save();
    Doc::close(true);
}
BENCHMARK(save)->UseRealTime();

/// Gives the paths of the unpacked files.
QStringList unpackBare(const QString& file, const QString& folder)
{
    QStringList paths;
    QDir().mkdir(folder);
    zip_t* archive = zip_open(file.toUtf8(), ZIP_RDONLY, nullptr);
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
        zip_stat_t status;
        zip_stat_index(archive, index, 0, &status);
        QByteArray content(static_cast<qsizetype>(status.size), Qt::Uninitialized);
        zip_file_t* entry = zip_fopen_index(archive, index, 0);
        zip_fread(entry, content.data(), status.size);
        zip_fclose(entry);
        paths << folder + '/' + status.name;
        io::writeFile(paths.last(), content);
    }
    zip_discard(archive);
    return paths;
}

void bareOpen(benchmark::State& state)
{
    const QString& file = package();
    const QString folder = scratchPath("bare");
    for ([[maybe_unused]] auto _ : state) {
        for (const QString& path : unpackBare(file, folder) + packageGroupFiles()) {
            if (path.endsWith(".png"))
                benchmark::DoNotOptimize(QImage(path, "PNG"));
            else if (!path.endsWith(".mp3") && !path.endsWith(".col"))
                xercesc::SAXParser().parse(path.toUtf8().constData());
        }
        // Deleting the files is not part of opening, so the clock stands still meanwhile.
        state.PauseTiming();
        io::Storage::deleteDirectory(folder);
        state.ResumeTiming();
    }
}
BENCHMARK(bareOpen)->UseRealTime();

void open(benchmark::State& state)
{
    const QString& file = package();
    for ([[maybe_unused]] auto _ : state) {
        Doc::open(file);
        state.PauseTiming();
        Doc::close(true);
        state.ResumeTiming();
    }
}
BENCHMARK(open)->UseRealTime();

const Figure figures[] = {
    {"save, 100 pictures and 10 sounds", "save", {"barePack"}, 2},
    {"open, 100 pictures and 10 sounds", "open", {"bareOpen"}, 3},
};

} // namespace
} // namespace vendrel::bench
