/*
 * Finds entity content by file name: resolveEntity() keeps what follows the last slash of the
 * system id, hands it to the virtual resolve(), and turns standard exceptions other than
 * ParseException into an empty result.
 */
#include "io/xml/SystemResolver.h"

#include "base/Exception.h"
#include "base/Installation.h"

namespace vendrel::io {

std::optional<QByteArray> SystemResolver::resolveEntity(const QString& publicId,
                                                        const QString& systemId) const
{
    qsizetype separator = systemId.lastIndexOf('/');
    if (separator == 0)
        separator = systemId.lastIndexOf('\\');
    try {
        return resolve(publicId, systemId.mid(separator + 1));
    } catch (const base::ParseException&) {
        // Caught first, so that the general handler below does not reduce it to a logged message
        // and an empty result.
        throw;
    } catch (const std::exception& failure) {
        base::printHandled(failure, " on resolving entity " + systemId + '.');
        return std::nullopt;
    }
}

std::optional<QByteArray> ReferenceResolver::resolve(const QString& /*publicId*/, const QString& name) const
{
    const auto file = base::getReferenceAsStream(name);
    return file ? std::optional(file->readAll()) : std::nullopt;
}

} // namespace vendrel::io
