#include "theme/messages/ThemeMessageManager.h"

#include "theme/Doc.h"

namespace vendrel::theme {

using Listener = ThemeMessageListener;

void ThemeMessageManager::bad(ThemeElement& element, const QString& message,
                              const base::MessageParams& params, ThemeElement* offended)
{
    addMessage(std::make_shared<ThemeErrorMessage>(element, message, params, offended));
}

void ThemeMessageManager::addMessage(const ThemeMessagePtr& message)
{
    message->setIgnored(m_ignoredKeys.contains(message->getMessageKey()));
    if (m_themeMessages.insert_or_assign(message->getMessageKey(), message).second)
        count(*message, +1);
    m_listeners.notify(message->isIgnored() ? &Listener::themeIgnoredMessageAdded
                                            : &Listener::themeMessageAdded,
                       m_theme, message);
}

void ThemeMessageManager::removeMessage(const QString& key)
{
    const ThemeMessagePtr message = find(key);
    if (!message)
        return;
    m_themeMessages.erase(key);
    count(*message, -1);
    m_listeners.notify(message->isIgnored() ? &Listener::themeIgnoredMessageRemoved
                                            : &Listener::themeMessageRemoved,
                       m_theme, message);
}

void ThemeMessageManager::count(const ThemeMessage& message, int step)
{
    m_errorCounter += message.isError() ? step : 0;
    m_nonConformantCounter += message.isConflict() ? step : 0;
    m_ignoredCounter += message.isIgnored() ? step : 0;
}

void ThemeMessageManager::ignoreNonConformant(const QString& key)
{
    if (m_ignoredKeys.contains(key))
        return;
    m_ignoredKeys << key;
    Doc::setThemeDirty();

    if (const ThemeMessagePtr message = find(key)) {
        message->setIgnored(true);
        ++m_ignoredCounter;
        m_listeners.notify(&Listener::themeIgnoredMessageAdded, m_theme, message);
        m_listeners.notify(&Listener::themeMessageRemoved, m_theme, message);
    }
}

void ThemeMessageManager::unignoreNonConformant(const ThemeMessage& conflict)
{
    // A side file may name a key twice.
    if (m_ignoredKeys.removeAll(conflict.getMessageKey()) == 0)
        return;
    Doc::setThemeDirty();

    if (const ThemeMessagePtr message = find(conflict.getMessageKey())) {
        message->setIgnored(false);
        --m_ignoredCounter;
        m_listeners.notify(&Listener::themeMessageAdded, m_theme, message);
        m_listeners.notify(&Listener::themeIgnoredMessageRemoved, m_theme, message);
    }
}

ThemeMessagePtr ThemeMessageManager::find(const QString& key) const
{
    const auto found = m_themeMessages.find(key);
    return found == m_themeMessages.end() ? nullptr : found->second;
}

void ThemeMessageManager::takeOver(ThemeMessageManager& previous)
{
    for (const ThemeMessagePtr& message : previous.getMessages())
        previous.removeMessage(message->getMessageKey());
    for (const ThemeMessagePtr& message : getMessages()) {
        previous.m_listeners.notify(message->isIgnored() ? &Listener::themeIgnoredMessageAdded
                                                         : &Listener::themeMessageAdded,
                                    m_theme, message);
    }
    m_listeners.takeOver(previous.m_listeners);
}

std::vector<ThemeMessagePtr> ThemeMessageManager::getMessages() const
{
    std::vector<ThemeMessagePtr> messages;
    messages.reserve(m_themeMessages.size());
    for (const auto& [key, message] : m_themeMessages)
        messages.push_back(message);
    return messages;
}

void ThemeMessageManager::clearAll()
{
    m_themeMessages.clear();
    m_ignoredKeys.clear();
    m_ignoredCounter = 0;
}

} // namespace vendrel::theme
