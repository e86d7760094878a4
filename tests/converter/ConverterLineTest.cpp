/*
 * Checks the decoding of single converter lines into type, text, percentage and success.
 */
#include "converter/ConverterLine.h"
#include "support/Support.h"

namespace vendrel::converter {
namespace {

TEST(ConverterLineTest, DecodesTheProtocol)
{
    using enum ConverterLine::Type;
    const QString eighty(80, 'x');
    // A text ends at the next colon or after 80 characters, so "7:a:b" leaves "7:a". An end counts
    // as a success for the identifiers 0 and 00, but not for 000.
    const std::pair<QString, ConverterLine> cases[] = {
        {"WARN:1203:Image too large", {WARN, "1203:Image too large"}},
        {"ERRO::no identifier", {ERRO, ":no identifier"}},
        {"INFO:7:a:b", {INFO, "7:a"}},
        {"INFO:7::b", {INFO, "7:"}},
        {"INFO:7:" + eighty + "y", {INFO, "7:" + eighty}},
        {"PROG:45", {PROG, {}, 45}},
        {"PROG:-5:more", {PROG, {}, -5}},
        {"_END:0:Done", {END, "0:Done", 0, true}},
        {"_END:00:Done", {END, "00:Done", 0, true}},
        {"_END:000:Done", {END, "000:Done"}},
        {"_END:1:Failed", {END, "1:Failed"}},
    };
    for (const auto& [line, decoded] : cases)
        EXPECT_EQ(ConverterLine::decode(line), decoded) << line;

    // Lines without a known type at their start are ignored as noise.
    for (const QString line : {"", "FOO:1:x", ":INFO:1:x", "info:1:x", "plain text"})
        EXPECT_EQ(ConverterLine::decode(line).type, Ignored) << line;
    // Lines that break the protocol are malformed; 2147483648 is one more than an int holds.
    for (const QString line : {":", "::", "_END:0", "INFO:12:", "PROG", "PROG:abc", "PROG:+4", "PROG: 4",
                               "PROG:-", "PROG:2147483648"})
        EXPECT_EQ(ConverterLine::decode(line).type, Malformed) << line;
}

} // namespace
} // namespace vendrel::converter
