#include "theme/messages/ThemeMessage.h"

#include "base/Localization.h"
#include "theme/elements/ThemeElement.h"

namespace vendrel::theme {

ThemeMessage::ThemeMessage(ThemeElement& element, QString message, base::MessageParams params,
                           ThemeElement* offended)
    : m_element(&element),
      m_message(std::move(message)),
      m_messageParams(std::move(params)),
      m_offendedElement(offended)
{
    computeKey();
}

void ThemeMessage::setElement(ThemeElement& element)
{
    m_element = &element;
    computeKey();
}

void ThemeMessage::setOffendedElement(ThemeElement* element)
{
    m_offendedElement = element;
    computeKey();
}

void ThemeMessage::computeKey()
{
    m_messageKey = m_element->getKey();
    if (m_offendedElement)
        m_messageKey += '|' + m_offendedElement->getKey();
}

QString ThemeMessage::localizedText() const
{
    base::MessageParams params{m_element->getKey()};
    if (m_offendedElement)
        params.emplace_back(m_offendedElement->getKey());
    params.insert(params.end(), m_messageParams.begin(), m_messageParams.end());
    return base::Localization::get(m_message, params);
}

} // namespace vendrel::theme
