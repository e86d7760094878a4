// Feeds libFuzzer's inputs to the reader that VENDREL_FUZZ_READER names; scripts/fuzz runs it.
// A reader may refuse an input with one of the program's failures. What it accepts, it must be able to
// write and read again.

#include "base/Installation.h"
#include "converter/ConverterLine.h"
#include "io/Files.h"
#include "io/PackedFile.h"
#include "io/Storage.h"
#include "io/image/PictureReader.h"
#include "theme/Doc.h"
#include "theme/Theme.h"
#include "theme/catalogue/MobileGroupManager.h"
#include "theme/elements/Application.h"
#include "theme/elements/Visual.h"
#include "theme/package/ColorScheme.h"
#include "theme/package/ConfigJRK.h"

#include <QDir>
#include <QGuiApplication>

namespace vendrel {
namespace {

using namespace theme;

QString scratch(const QString& name)
{
    return io::Storage::getPathname(io::Storage::TEMP, name);
}

QString written(const QString& name, const QByteArray& content)
{
    io::writeFile(scratch(name), content);
    return scratch(name);
}

// Tells an accepted input from a refused one. An incomplete save counts as accepted, any other
// base::Exception as a refusal. Other exceptions pass through and end the run, which libFuzzer
// reports.
template <typename Step>
bool succeeds(const Step& step)
{
    try {
        step();
        return true;
    } catch (const IncompleteSaveException&) {
        return true;
    } catch (const base::Exception&) {
        return false;
    }
}

void require(bool promiseKept)
{
    if (!promiseKept)
        std::abort();
}

/// Checksums would stop nearly every changed archive at the door. So an input may also be a list of
/// entries, each "@@name@@content", where a name that starts with "+" goes into the colour skin.
QString packageOf(const QByteArray& input)
{
    if (!input.startsWith("@@"))
        return written("in.jqt", input);

    io::PackedFile package;
    io::PackedFile skin;
    // Latin-1 maps each byte to one character and back, so contents stay unchanged.
    // "@@a@@1@@+b@@2" splits into an empty part, then a, 1, +b and 2: a goes into the package and
    // b into the skin. A last name without content is dropped.
    const QStringList parts = QString::fromLatin1(input).split("@@");
    for (qsizetype i = 1; i + 1 < parts.size(); i += 2) {
        const bool inSkin = parts[i].startsWith('+');
        (inSkin ? skin : package).writeEntry(parts[i].mid(inSkin ? 1 : 0), parts[i + 1].toLatin1());
    }
    // The skin is itself an archive inside the package, so it has to be written before the package
    // is saved.
    if (!skin.dirListing().isEmpty())
        skin.saveAs(package.getFile("colorSkin.jcw").value());
    package.saveAs(scratch("in.jqt"));
    return scratch("in.jqt");
}

void readPackage(const QByteArray& input)
{
    const QString copy = scratch("copy.jqt");
    // The copy must open again only if both opening and saving worked. The document is closed in
    // either case, so that the next input starts without one.
    const bool saved = succeeds([&] {
        Doc::open(packageOf(input));
        Doc::saveAs(copy);
    });
    Doc::close(true);
    require(!saved || succeeds([&] { Doc::open(copy); }));
    Doc::close(true);
    QFile::remove(copy);
    // Once the document is closed, no entry whose name starts with Vendrel may remain in the
    // scratch folder.
    require(QDir(scratch("")).entryList({"Vendrel*"}).isEmpty());
}

template <typename Config>
void readConfiguration(const QByteArray& input)
{
    // What the first object accepted is written out and has to be accepted by a fresh one; the two
    // are not compared.
    if (Config config; succeeds([&] { config.build(input); }))
        require(succeeds([&] { Config().build(config.toBytes()); }));
}

void readColorScheme(const QByteArray& input)
{
    // The first output may differ from the input, but reading and writing that output must give
    // the same bytes again.
    if (QByteArray bytes; succeeds([&] { bytes = ColorScheme(input).toBytes(); }))
        require(ColorScheme(bytes).toBytes() == bytes);
}

Theme& newTheme(const QString& family)
{
    Doc::close(true);
    return Doc::create(*MobileGroupManager::getInstance().getGroupsByFamily(family).at(0));
}

QString pictureFile(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QString file = scratch(QString::number(size.width()) + ".png");
    picture.save(file);
    return file;
}

QString applicationFile(const QByteArray& descriptor)
{
    // The archive is the same for every input, so it is made once; only the descriptor is written
    // anew.
    if (!QFile::exists(scratch("game.jar"))) {
        io::PackedFile archive;
        archive.copyFile(pictureFile({2, 2}), "icon.png");
        archive.saveAs(scratch("game.jar"));
    }
    return written("game.jad", descriptor);
}

void readDescriptor(const QByteArray& input)
{
    // The theme is created for the first input and stays open for the rest. That works because one
    // process serves a single reader, so nothing else closes the document.
    static FormatElement* const game = newTheme("mobile_pb").getResource("game");
    succeeds([&] { game->set(applicationFile(input)); });
}

/// Saves a filled theme of each family in the working folder, to make seeds of.
void writeSamples()
{
    for (const QString& family : MobileGroupManager::getInstance().getFamilies()) {
        for (FormatElement* element : newTheme(family).getResources()) {
            if (const auto* visual = dynamic_cast<Visual*>(element))
                element->set(pictureFile(visual->getDimension()));
            else if (dynamic_cast<Application*>(element))
                element->set(applicationFile("MIDlet-Name: Game\nMIDlet-1: Game, /icon.png, Main\n"));
            else if (dynamic_cast<Sound*>(element))
                element->set(written("tune.mid", "tune"));
            else if (element->isMandatory())
                element->set("text");
        }
        Doc::saveAs(family + ".jqt");
    }
    Doc::close(true);
}

const std::map<QString, void (*)(const QByteArray&)> readers = {
    {"package", readPackage},
    {"configuration",
     [](const QByteArray& input) {
         input.contains("<theme") ? readConfiguration<ConfigJRC>(input) : readConfiguration<ConfigJRK>(input);
     }},
    {"scheme", readColorScheme},
    {"bmp", [](const QByteArray& input) { io::BMP{input}; }},
    {"wbmp", [](const QByteArray& input) { io::WBMP{input}; }},
    {"descriptor", readDescriptor},
    {"converter",
     [](const QByteArray& input) {
         std::ignore = converter::ConverterLine::decode(QString::fromUtf8(input));
     }},
};

} // namespace
} // namespace vendrel

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Never destroyed: libFuzzer leaves by exit(), in the middle of anything.
    new QGuiApplication(*argc, *argv);
    vendrel::base::Installation::setFolder(VENDREL_INSTALLATION);
    // Without a reader's name the program only writes the samples. _Exit() leaves at once, without
    // destructors and before libFuzzer starts on any input.
    if (qEnvironmentVariableIsEmpty("VENDREL_FUZZ_READER")) {
        vendrel::writeSamples();
        std::_Exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    // Looked up once per process; at() throws on an unknown name instead of running nothing.
    static const auto read = vendrel::readers.at(qEnvironmentVariable("VENDREL_FUZZ_READER"));
    read(QByteArray(data, static_cast<qsizetype>(size)));
    return 0;
}
