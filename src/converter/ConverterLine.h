#pragma once

#include <QString>

namespace vendrel::converter {

/// One line of a converter's standard output: "TAG:identifier:description", or "PROG:percentage".
struct ConverterLine {
    enum Type { ERRO, WARN, INFO, PROG, END, Ignored, Malformed };

    /// The longest description that is kept.
    static constexpr int tamMsg = 80;

    Type type = Ignored;
    QString text = {}; ///< "identifier:description"
    int progress = 0;
    bool isSuccess = false; ///< An END whose identifier is "0" or "00".

    /// Takes any text, without its line end.
    [[nodiscard]] static ConverterLine decode(QStringView line);

    bool operator==(const ConverterLine&) const = default;
};

} // namespace vendrel::converter
