/*
 * Keeps a file path as the value, together with the path, entry name and preview flag that
 * nameFile() sets as one. A new file passes through the virtual assign(), which checks before it
 * stores, whether it comes from an edit or from undo. A value at its default is recorded as null,
 * and restore() answers null by clearing.
 */
#include "theme/elements/Resource.h"

#include "base/Installation.h"
#include "base/Localization.h"
#include "base/Text.h"
#include "io/Files.h"
#include "io/xml/XmlElement.h"
#include "theme/UndoManager.h"

#include <QFileInfo>

namespace vendrel::theme {

Resource::Resource(const io::XmlElement& definition, Theme& theme)
    : FormatElement(definition, theme), m_supportedTypeExtensions(definition.childTexts(u"format"))
{
}

bool Resource::hasFile() const
{
    // After reset() the file is the default's bare name, which could name a stranger in the working folder.
    return !isEmpty() && QFileInfo::exists(m_fileValue);
}

qint64 Resource::getFileSize() const
{
    // The division drops the remainder: 1535 bytes give 1, and 1023 give 0.
    return hasFile() ? QFileInfo(m_fileValue).size() / 1024 : 0;
}

std::optional<QUrl> Resource::getDefaultURL() const
{
    if (defaultValue().toString().isEmpty())
        return std::nullopt;
    return base::getReferenceAsURL(m_basePath + '/' + defaultValue().toString());
}

// Judges the name, not the content: with "png" listed, "a.PNG" passes. An empty list refuses every
// file.
bool Resource::isSupportedFormat(const QString& file) const
{
    return !file.isEmpty()
        && m_supportedTypeExtensions.contains(base::afterLastDot(base::fileNameOf(file)),
                                              Qt::CaseInsensitive);
}

void Resource::checkFormat(const QString& file) const
{
    if (!isSupportedFormat(file))
        refuseFormat();
}

void Resource::refuseFormat()
{
    throw base::VRIllegalArgumentException("illegalArgumentException.file_format_not_supported");
}

bool Resource::assign(const QString& file)
{
    if (!io::isReadableFile(file))
        return false;
    checkFormat(file);
    storeFile(file);
    return true;
}

void Resource::nameFile(const QString& file)
{
    m_fileValue = file;
    m_suggestedFileName = base::fileNameOf(file);
    m_previewable = true;
}

void Resource::storeFile(const QString& file)
{
    // The names come first, since store() fires the change event and a listener may ask for the
    // file.
    nameFile(file);
    store(file);
}

void Resource::setValue(const QVariant& value)
{
    const QVariant old = valueForUndo();
    // An ignored file leaves no undo step. The new value is read back because assign() may store
    // another path than the one given.
    if (assign(value.toString()))
        UndoManager::getInstance().recordEvent(*this, old, valueForUndo());
}

void Resource::clear()
{
    const QVariant old = valueForUndo();
    clearWithoutUndo();
    UndoManager::getInstance().recordEvent(*this, old, {});
}

void Resource::clearWithoutUndo()
{
    // An override may need getFile() to let go of the old content, so this must run before
    // nameFile() empties the path.
    releaseContent();
    nameFile({});
    FormatElement::clearWithoutUndo();
}

void Resource::reset()
{
    clearWithoutUndo();
    // An optional element now names its default; a mandatory one holds the empty text, so its path
    // stays empty.
    nameFile(get().toString());
}

bool Resource::isCorrect()
{
    if (isMandatory() && isEmpty()) {
        reportBad("Resource.not_correct_error_not_selected");
        return false;
    }
    // Only the entry name is tested; folders on the way to the file may hold other characters.
    if (!base::Localization::hasJustPrintableAscii7(m_suggestedFileName)) {
        reportBad("Resource.not_correct_error_invalid_character");
        return false;
    }
    reportOk();
    return true;
}

bool Resource::restore(int /*fieldIndex*/, const QVariant& value)
{
    const QString file = value.toString();
    // An edit may ignore an unreadable file, but undo has to report that it could not put the
    // value back.
    if (file.isEmpty())
        clearWithoutUndo();
    else if (!assign(file))
        throw base::FileNotFoundException(file);
    return true;
}

void Resource::dispose()
{
    releaseContent();
    nameFile({});
    FormatElement::dispose();
}

} // namespace vendrel::theme
