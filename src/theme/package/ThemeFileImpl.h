#pragma once

#include "theme/package/ThemeFile.h"

namespace vendrel::theme {

namespace mobile_pa {

/// Keeps the colours and two pictures in a colour skin.
class ThemeFileImpl : public ThemeFile {
public:
    using ThemeFile::ThemeFile;

protected:
    [[nodiscard]] std::optional<ColorScheme> readColors(io::PackedFile& packedFile,
                                                        ConfigJRC& config) const override;
    std::optional<ColorScheme> saveColors(io::PackedFile& packedFile) const override;
    [[nodiscard]] bool isReserved(const QString& entryName) const override;
};

} // namespace mobile_pa

namespace mobile_pb {

/// Keeps the colours in "SkinScheme.col".
class ThemeFileImpl : public ThemeFile {
public:
    using ThemeFile::ThemeFile;

protected:
    [[nodiscard]] std::optional<ColorScheme> readColors(io::PackedFile& packedFile,
                                                        ConfigJRC& config) const override;
    std::optional<ColorScheme> saveColors(io::PackedFile& packedFile) const override;
};

} // namespace mobile_pb

namespace mobile_pc {

using ThemeFileImpl = mobile_pb::ThemeFileImpl;

} // namespace mobile_pc

namespace qualcomm {

/// Always carries a file for each hidden slot: the group's default when the theme sets none.
class ThemeFileImpl : public mobile_pb::ThemeFileImpl {
public:
    using mobile_pb::ThemeFileImpl::ThemeFileImpl;

protected:
    [[nodiscard]] std::optional<QString> optionalFileOf(const Resource& resource) const override;
};

} // namespace qualcomm

} // namespace vendrel::theme
