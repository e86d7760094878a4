#pragma once

#include "theme/package/ConfigJRC.h"

namespace vendrel::theme {

/// "config.jrk", the configuration of the later generations. It adds settings, applications and the
/// phone models, by which alone its group is found.
class ConfigJRK : public ConfigJRC {
public:
    static constexpr char entryName[] = "config.jrk";
    static constexpr char colorSchemeKey[] = "text_colors";

    /// For reading.
    ConfigJRK() = default;

    /// For writing.
    explicit ConfigJRK(QStringList models) : m_models(std::move(models)) {}

    /// From its "app" line, or else from a "res" line.
    [[nodiscard]] QString applicationValue(const QString& key) const override;

    /// An application counts with its descriptor and its archive.
    [[nodiscard]] QStringList namedEntries() const override;

    [[nodiscard]] QString fileName() const override { return entryName; }
    [[nodiscard]] std::optional<QString> getFamily() const override { return std::nullopt; }
    [[nodiscard]] QStringList getModels() const override { return m_models.value_or(QStringList()); }

protected:
    [[nodiscard]] QString rootName() const override { return "package"; }
    [[nodiscard]] QString tableName() const override { return "format"; }
    bool parseSummary(const QString& name, const io::XmlReader& cursor) override;
    bool parseResources(const QString& name, const io::XmlReader& cursor) override;

    /// The models of the first summary are the theme's; those of later ones do not count.
    void finishSummary() override;
    void buildElement(const FormatElement& element) override;
    [[nodiscard]] QString saveResource() const override;

    /// Whether an optional resource at its default still gets a line.
    [[nodiscard]] virtual bool listsDefaultOf(const FormatElement& /*element*/) const { return false; }

private:
    std::optional<QStringList> m_models;
    QStringList m_summaryModels; ///< While reading: those of the summary being read.
    Values m_applicationHash;
};

/// Also lists the default files of hidden slots, which these packages carry.
class ConfigJRKQualcomm : public ConfigJRK {
public:
    using ConfigJRK::ConfigJRK;

protected:
    [[nodiscard]] bool listsDefaultOf(const FormatElement& element) const override;
};

} // namespace vendrel::theme
