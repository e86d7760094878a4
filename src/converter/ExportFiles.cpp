#include "converter/ExportFiles.h"

#include "base/Exception.h"
#include "io/Files.h"
#include "io/Storage.h"
#include "theme/package/ThemeFile.h"

#include <QDir>
#include <QSet>

namespace vendrel::converter {

using base::IOException;

namespace {

/// Two runs with one target would each take the other's work for their own.
QSet<QString> targetsInUse;

} // namespace

ExportFiles::~ExportFiles()
{
    base::printingFailures([this] { finish(false); });
}

void ExportFiles::setTargetAside()
{
    const QFileInfo target(m_target);
    const QString claim = target.dir().canonicalPath() + '/' + target.fileName();
    if (targetsInUse.contains(claim))
        throw IOException("Another export is writing [" + m_target + ']');
    if (target.exists() && !target.isFile())
        throw IOException("[" + m_target + "] is not a file");

    if (target.exists()) {
        const QString aside = io::Storage::createTempName(m_target) + ".old";
        if (!io::renameOver(m_target, aside))
            throw IOException("Cannot replace [" + m_target + ']');
        m_oldTarget = aside;
    }
    m_claim = claim;
    targetsInUse.insert(claim);
}

void ExportFiles::finish(bool isSuccess)
{
    QFile::remove(m_source);
    QFile::remove(theme::ThemeFile::sideFileOf(m_source));
    if (!m_claim)
        return;
    targetsInUse.remove(*m_claim);
    m_claim.reset();

    if (isSuccess && QFileInfo(m_target).isFile()) {
        if (m_oldTarget)
            QFile::remove(*m_oldTarget);
        return;
    }
    putTargetBack();
    if (isSuccess)
        throw IOException("The converter did not write [" + m_target + ']');
}

void ExportFiles::putTargetBack() const
{
    QFile::remove(m_target);
    if (m_oldTarget && !io::renameOver(*m_oldTarget, m_target))
        throw IOException("The previous file is now [" + *m_oldTarget + ']');
}

} // namespace vendrel::converter
