#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace vendrel::io {

/// Supplies the files that an XML document refers to, from wherever the program keeps them rather
/// than from where the document says.
class SystemResolver {
public:
    virtual ~SystemResolver() = default;

    /// The content that stands for `systemId`, or nothing.
    [[nodiscard]] std::optional<QByteArray> resolveEntity(const QString& publicId,
                                                          const QString& systemId) const;

protected:
    /// `name` is the last component of the system id.
    [[nodiscard]] virtual std::optional<QByteArray> resolve(const QString& publicId,
                                                            const QString& name) const = 0;
};

/// Serves the reference file of the name asked for.
class ReferenceResolver : public SystemResolver {
protected:
    [[nodiscard]] std::optional<QByteArray> resolve(const QString& publicId,
                                                    const QString& name) const override;
};

/// Serves "config.dtd" whatever is asked for.
class DefaultConfigJRCResolver : public ReferenceResolver {
protected:
    [[nodiscard]] std::optional<QByteArray> resolve(const QString& publicId,
                                                    const QString& /*name*/) const override
    {
        return ReferenceResolver::resolve(publicId, "config.dtd");
    }
};

/// Serves the "config.dtd" of one family whatever is asked for.
class ConfigJrcResolver : public ReferenceResolver {
public:
    explicit ConfigJrcResolver(QString mobileFamily) : m_mobileFamily(std::move(mobileFamily)) {}

protected:
    [[nodiscard]] std::optional<QByteArray> resolve(const QString& publicId,
                                                    const QString& /*name*/) const override
    {
        return ReferenceResolver::resolve(publicId, m_mobileFamily + "/config.dtd");
    }

private:
    QString m_mobileFamily;
};

} // namespace vendrel::io
