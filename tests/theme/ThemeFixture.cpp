/*
 * Gives the theme tests one current theme at a time, a log of its events and a way to compare
 * contents. create() and open() close the old theme, then attach the log to the new one and empty
 * it, so a test sees only what it causes itself. fillEverySlot() and values() belong together: one
 * gives the slots distinct contents, the other reads them back as bytes, independent of where the
 * files lie.
 */
#include "ThemeFixture.h"

#include "base/Debug.h"
#include "io/Files.h"
#include "theme/catalogue/MobileGroupManager.h"

namespace vendrel::theme {

ThemeFixture::ThemeFixture()
{
    base::Debug::turnOff();
    // The catalogue is read once, so this must come before any test looks at another installation.
    std::ignore = MobileGroupManager::getInstance();
}

void ThemeFixture::TearDown()
{
    // Must come before the check, since an open theme may still have work files.
    Doc::close(true);
    EXPECT_THAT(test::temporaryFiles(), testing::IsEmpty());
}

MobileGroup& ThemeFixture::groupOf(const QString& family)
{
    return *MobileGroupManager::getInstance().getGroupsByFamily(family).at(0);
}

void ThemeFixture::create(const QString& family)
{
    Doc::close(true);
    listenTo(Doc::create(groupOf(family)));
}

void ThemeFixture::open(const QString& file)
{
    Doc::close(true);
    // If opening throws, the old theme is already closed and no log is attached.
    listenTo(Doc::open(file));
}

void ThemeFixture::createSigned(const QString& family)
{
    create(family);
    slot("Author:").set("Ana");
    // Setting the author counts as a change, so the theme is declared clean again and the event
    // removed from the log.
    Doc::setThemeClean();
    m_log.take();
}

void ThemeFixture::listenTo(Theme& theme)
{
    theme.addThemeEventListener(&m_log);
    theme.getErrorManager().addThemeErrorListener(&m_log);
    m_log.take();
}

QString ThemeFixture::writeApplication(const QString& baseName, const QByteArray& descriptor) const
{
    const test::Folder icons;
    m_folder.writeZip(baseName + ".jar",
                      {{"red.png", io::readFile(icons.writePicture("a.png", {2, 2}, Qt::red))},
                       {"blue.png", io::readFile(icons.writePicture("b.png", {2, 2}, Qt::blue))},
                       {"code", baseName.toUtf8()}});
    return m_folder.write(baseName + ".jad", descriptor);
}

void ThemeFixture::fillEverySlot(int variant)
{
    // Variant 0 counts from 1 and variant 1 from 101. The number is also the red part of a colour,
    // so it must not exceed 255.
    int number = 100 * variant;
    for (FormatElement* element : theme().getResources()) {
        const QString text = QString::number(++number);
        const QString name = "sources/" + text;
        const QColor color(number, 7, 9, Color::opaqueAlpha);
        if (const auto* visual = dynamic_cast<Visual*>(element))
            element->set(m_folder.writePicture(name + ".png", visual->getDimension(), color));
        else if (dynamic_cast<Application*>(element))
            element->set(writeApplication(name, "MIDlet-Name: " + text.toUtf8()));
        else if (dynamic_cast<Sound*>(element))
            element->set(m_folder.write(name + ".mid", test::noise(2000 + number)));
        else if (dynamic_cast<Color*>(element))
            element->setValue(color);
        else
            element->set("<" + text + '>');
    }
}

test::Entries ThemeFixture::values()
{
    test::Entries values;
    for (const FormatElement* element : theme().getResources()) {
        QByteArray& value = values[element->getKey()];
        const auto* resource = dynamic_cast<const Resource*>(element);
        if (const auto* color = dynamic_cast<const Color*>(element))
            value = color->getColor().name(QColor::HexArgb).toUtf8();
        else if (resource && !resource->isEmpty())
            value = io::readFile(resource->getFile());
        else
            value = element->get().toString().replace("pixels", "pixel").toUtf8();

        if (const auto* application = dynamic_cast<const Application*>(element);
            application && !element->isEmpty())
            value += io::readFile(application->getJarFile());
    }
    return values;
}

} // namespace vendrel::theme
