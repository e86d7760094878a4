#pragma once

#include "base/ListenerList.h"
#include "theme/messages/ThemeMessage.h"

#include <QPointer>
#include <QWidget>

namespace vendrel::theme {
class Theme;
}

namespace vendrel::ui {

class SVGComponent;

// A listener leaves the hub when it is destroyed.

class ResourceSelectionListener {
public:
    virtual ~ResourceSelectionListener();
    virtual void selectedResourceChanged(theme::Theme& theme, theme::ThemeElement& element) = 0;
};

class ThemeMessageSelectionListener {
public:
    virtual ~ThemeMessageSelectionListener();
    virtual void selectedThemeMessageChanged(theme::Theme* theme, const theme::ThemeMessagePtr& message) = 0;
};

class ThemeMessageFilterListener {
public:
    virtual ~ThemeMessageFilterListener();
    virtual void themeMessageKeyFilterChanged(theme::Theme* theme, const QStringList& filter) = 0;
};

class SVGPreviewSelectionListener {
public:
    virtual ~SVGPreviewSelectionListener();

    /// `ids` are those of the preview's drawing, sorted.
    virtual void selectedSVGPreviewChanged(SVGComponent& preview, const QStringList& ids) = 0;
};

/// The selection that all views share; for the GUI thread only. Every setter notifies, even of the same
/// value, but one that is called from a notification of its own kind does nothing.
class SelectionController {
public:
    static SelectionController& getInstance();

    void addResourceSelectionListener(ResourceSelectionListener* listener)
    {
        m_resource.listeners.addOnce(listener);
    }
    void removeResourceSelectionListener(ResourceSelectionListener* listener)
    {
        m_resource.listeners.remove(listener);
    }
    void addThemeMessageSelectionListener(ThemeMessageSelectionListener* listener)
    {
        m_message.listeners.addOnce(listener);
    }
    void removeThemeMessageSelectionListener(ThemeMessageSelectionListener* listener)
    {
        m_message.listeners.remove(listener);
    }
    void addThemeMessageFilterListener(ThemeMessageFilterListener* listener)
    {
        m_filter.listeners.addOnce(listener);
    }
    void removeThemeMessageFilterListener(ThemeMessageFilterListener* listener)
    {
        m_filter.listeners.remove(listener);
    }
    void addSVGPreviewSelectionListener(SVGPreviewSelectionListener* listener)
    {
        m_preview.listeners.addOnce(listener);
    }
    void removeSVGPreviewSelectionListener(SVGPreviewSelectionListener* listener)
    {
        m_preview.listeners.remove(listener);
    }

    [[nodiscard]] theme::Theme* getSelectedTheme() const { return m_theme; }
    [[nodiscard]] theme::ThemeElement* getSelectedThemeElement() const { return m_resource.value; }
    [[nodiscard]] const theme::ThemeMessagePtr& getSelectedThemeMessage() const { return m_message.value; }
    [[nodiscard]] const std::optional<QStringList>& getSelectedThemeMessageFilter() const
    {
        return m_filter.value;
    }
    [[nodiscard]] SVGComponent* getSelectedSVGPreview() const { return m_preview.value; }

    // No element, or a key that names none, changes nothing.
    void setSelectedResource(theme::ThemeElement* element);
    void setSelectedResource(theme::Theme& theme, const QString& key);

    /// No message is a selection too.
    void setSelectedThemeMessage(const theme::ThemeMessagePtr& message);
    void setThemeMessageFilter(theme::Theme* theme, const QStringList& filter);
    void setSVGPreview(SVGComponent* preview);

    /// Forgets everything that belongs to a theme, without notifying.
    void releaseTheme();

    void setErrorList(QWidget* list) { m_errorList = list; }
    void setNonConformantList(QWidget* list) { m_nonConformantList = list; }
    void setNonConformantByPreview(QWidget* list) { m_nonConformantByPreview = list; }

    // Each brings a list of the report to the front, if there is one.
    void showErrorList() const { show(m_errorList); }
    void showNonConformantList() const { show(m_nonConformantList); }
    void showNonConformantByPreview() const { show(m_nonConformantByPreview); }

private:
    template <typename Listener, typename Value>
    struct Channel {
        base::ListenerList<Listener> listeners;
        Value value{};
        bool firing = false;
    };

    SelectionController();
    static void show(QWidget* list);

    theme::Theme* m_theme = nullptr;
    Channel<ResourceSelectionListener, theme::ThemeElement*> m_resource;
    Channel<ThemeMessageSelectionListener, theme::ThemeMessagePtr> m_message;
    Channel<ThemeMessageFilterListener, std::optional<QStringList>> m_filter;
    Channel<SVGPreviewSelectionListener, SVGComponent*> m_preview;
    QPointer<QWidget> m_errorList;
    QPointer<QWidget> m_nonConformantList;
    QPointer<QWidget> m_nonConformantByPreview;
};

} // namespace vendrel::ui
