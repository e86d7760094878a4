#include "converter/Qualcomm.h"

#include "base/Exception.h"
#include "converter/ConfigQualcomm.h"

namespace vendrel::converter {

Qualcomm::~Qualcomm()
{
    if (!m_parser || m_hasEnded)
        return;
    const bool isSuccess = m_parser->hasSucceeded();
    m_parser.reset();
    base::printingFailures([this, isSuccess] { m_files.finish(isSuccess); });
}

void Qualcomm::process()
{
    if (std::exchange(m_started, true))
        return;
    const bool isRunning = reportingFailures([this] {
        const QStringList command = ConfigQualcomm::commandWords(m_files.source(), m_files.target());
        m_files.setTargetAside();
        QualcommParserListener& self = *this;
        m_parser = std::make_unique<QualcommParser>(command, self);
    });
    if (!isRunning)
        endProcess(false);
}

void Qualcomm::stop()
{
    if (m_parser)
        m_parser->cancel();
}

void Qualcomm::endProcess(bool isSuccess)
{
    m_hasEnded = true;
    reportingFailures([this, isSuccess] { m_files.finish(isSuccess); });
    m_listener.processEnded();
}

bool Qualcomm::reportingFailures(const std::function<void()>& step)
{
    try {
        step();
        return true;
    } catch (const std::exception& failure) {
        catchException(base::messageOf(failure), base::Resource::imageIconError);
        return false;
    }
}

} // namespace vendrel::converter
