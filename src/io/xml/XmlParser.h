#pragma once

#include "io/xml/SystemResolver.h"
#include "io/xml/XmlElement.h"

namespace vendrel::io {

enum class ExternalDtd { Ignore, Load, Validate };

/// Parses a document into its root element, or throws ParseException.
///
/// No file or address that the document names is ever read; only `resolver` supplies files. Size,
/// depth and entity expansion are bounded. Without a resolver, which is how a stranger's document is
/// read, entities may only stand for short plain texts.
[[nodiscard]] std::unique_ptr<XmlElement> parseXml(const QByteArray& document,
                                                   const SystemResolver* resolver = nullptr,
                                                   ExternalDtd dtd = ExternalDtd::Ignore);

} // namespace vendrel::io
