#include "converter/ConverterLine.h"

#include "base/Text.h"

#include <QHash>

namespace vendrel::converter {

namespace {

constexpr int posMsgType = 0;
constexpr int posMsgID = 1;
constexpr int posMsgDesc = 2;

ConverterLine decodeProgress(const QList<QStringView>& fields)
{
    const QStringView number = fields.value(posMsgID);
    const auto progress = number.startsWith('+') ? std::nullopt : base::toInt(number);
    if (!progress)
        return {ConverterLine::Malformed};
    return {.type = ConverterLine::PROG, .progress = *progress};
}

QString formatMsg(const QList<QStringView>& fields)
{
    QStringView description = fields[posMsgDesc].left(ConverterLine::tamMsg);
    if (!description.isEmpty() && description.back().isHighSurrogate())
        description.chop(1);
    return fields[posMsgID].toString() + ':' + description.toString();
}

} // namespace

ConverterLine ConverterLine::decode(QStringView line)
{
    static const QHash<QStringView, Type> msgTable{
        {u"ERRO", ERRO}, {u"WARN", WARN}, {u"INFO", INFO}, {u"PROG", PROG}, {u"_END", END}};

    if (line.isEmpty())
        return {Ignored};
    while (line.endsWith(':'))
        line.chop(1);
    if (line.isEmpty())
        return {Malformed};

    const QList<QStringView> fields = line.split(':');
    const Type type = msgTable.value(fields[posMsgType], Ignored);
    if (type == Ignored)
        return {Ignored};
    if (type == PROG)
        return decodeProgress(fields);
    if (fields.size() <= posMsgDesc)
        return {Malformed};
    const QStringView id = fields[posMsgID];
    return {.type = type, .text = formatMsg(fields), .isSuccess = type == END && (id == u"0" || id == u"00")};
}

} // namespace vendrel::converter
