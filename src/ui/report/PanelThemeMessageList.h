#pragma once

#include "base/Localization.h"
#include "theme/messages/ThemeMessageManager.h"
#include "ui/selection/SelectionController.h"
#include "ui/selection/ThemeLinkInterface.h"

class QMenu;

namespace vendrel::ui {

class JThemeMessageList;

/// One list of the report. It mirrors those of the theme's messages that pass its filter.
class PanelThemeMessageList : public QWidget,
                              public ThemeLinkInterface,
                              public SVGPreviewSelectionListener,
                              theme::ThemeMessageListener,
                              base::Localized {
public:
    void linkView(theme::Theme& theme) override;
    void unlinkView() override;

    /// Refills the list with the messages whose elements all have one of these keys, given sorted.
    void setFilterMessageKey(const std::optional<QStringList>& keys);
    [[nodiscard]] const std::optional<QStringList>& getFilterMessageKey() const { return m_filterKeys; }

    [[nodiscard]] theme::ThemeMessagePtr getSelectedThemeMessage() const;
    void setSelectedThemeMessage(const theme::ThemeMessagePtr& message);

    /// Selects the element of the selected message for editing.
    void goToSelectedResource();

protected:
    PanelThemeMessageList();

    [[nodiscard]] virtual bool isOfMyKind(const theme::ThemeMessage& message) const = 0;

    /// Whether this is the list that follows the events of the ignored messages instead of the others.
    [[nodiscard]] virtual bool listsIgnored() const { return false; }

    /// Adds two items to the row menu, which do `action` for the selected message and for all listed ones.
    void
    addMenuItems(const QString& key,
                 const std::function<void(theme::ThemeMessageManager&, const theme::ThemeMessage&)>& action);

private:
    void themeMessageAdded(theme::Theme& theme, const theme::ThemeMessagePtr& message) override;
    void themeMessageRemoved(theme::Theme& theme, const theme::ThemeMessagePtr& message) override;
    void themeIgnoredMessageAdded(theme::Theme& theme, const theme::ThemeMessagePtr& message) override;
    void themeIgnoredMessageRemoved(theme::Theme& theme, const theme::ThemeMessagePtr& message) override;
    void selectedSVGPreviewChanged(SVGComponent& preview, const QStringList& ids) override;
    void currentLocaleChanged() override;

    [[nodiscard]] bool filter(const theme::ThemeMessage& message) const;
    void addIfListed(const theme::ThemeMessagePtr& message);
    void addMenuItem(const QString& key, const std::function<void()>& action);

    JThemeMessageList* m_list;
    QMenu* m_menu;
    theme::Theme* m_theme = nullptr; ///< Asked for its manager each time, since the theme may replace it.
    std::optional<QStringList> m_filterKeys;
};

class PanelThemeErrorList : public PanelThemeMessageList {
protected:
    [[nodiscard]] bool isOfMyKind(const theme::ThemeMessage& message) const override
    {
        return message.isError();
    }
};

class PanelThemeNonConformantList : public PanelThemeMessageList {
public:
    PanelThemeNonConformantList();

protected:
    [[nodiscard]] bool isOfMyKind(const theme::ThemeMessage& message) const override
    {
        return message.isConflict();
    }
};

class PanelThemeIgnoredNonConformantList : public PanelThemeMessageList {
public:
    PanelThemeIgnoredNonConformantList();

protected:
    [[nodiscard]] bool isOfMyKind(const theme::ThemeMessage& message) const override
    {
        return message.isConflict();
    }
    [[nodiscard]] bool listsIgnored() const override { return true; }
};

} // namespace vendrel::ui
