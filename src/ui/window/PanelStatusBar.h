#pragma once

#include "base/Localization.h"
#include "base/Resource.h"
#include "theme/Theme.h"
#include "ui/selection/SelectionController.h"
#include "ui/selection/ThemeLinkInterface.h"

#include <atomic>

class QBoxLayout;
class QLabel;

namespace vendrel::ui {

/// The selected element's hint, the package's size, and the numbers of errors and of conflicts that are
/// not ignored. A click on a number brings up its list.
class PanelStatusBar : public QWidget,
                       public ThemeLinkInterface,
                       theme::ThemeEventListener,
                       theme::ThemeMessageListener,
                       ResourceSelectionListener,
                       base::Localized {
public:
    explicit PanelStatusBar(QWidget* parent = nullptr);

    void linkView(theme::Theme& theme) override;
    void unlinkView() override;

    [[nodiscard]] theme::Theme* getCurrTheme() const { return m_theme; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    struct Counter {
        QLabel* picture;
        QLabel* text;

        [[nodiscard]] bool owns(const QWidget* widget) const;
    };

    void themeSaved(theme::Theme& /*theme*/) override { refresh(); }
    void themeElementValueChanged(theme::Theme& /*theme*/, theme::ThemeElement& /*element*/) override
    {
        refresh();
    }
    void themeMessageAdded(theme::Theme& /*theme*/, const theme::ThemeMessagePtr& /*message*/) override
    {
        refresh();
    }
    void themeMessageRemoved(theme::Theme& /*theme*/, const theme::ThemeMessagePtr& /*message*/) override
    {
        refresh();
    }
    void themeIgnoredMessageAdded(theme::Theme& /*theme*/, const theme::ThemeMessagePtr& /*message*/) override
    {
        refresh();
    }
    void themeIgnoredMessageRemoved(theme::Theme& /*theme*/,
                                    const theme::ThemeMessagePtr& /*message*/) override
    {
        refresh();
    }
    void currentLocaleChanged() override { refresh(); }
    void selectedResourceChanged(theme::Theme& theme, theme::ThemeElement& element) override;

    static Counter addCounter(QBoxLayout& row, const base::IconFile& icon, const QString& name);

    /// Has the texts set once, after whatever else is about to change.
    void refresh();
    void showTexts();

    QLabel* m_message;
    QLabel* m_themeSize;
    Counter m_errors{};
    Counter m_conflicts{};
    theme::Theme* m_theme = nullptr;
    theme::ThemeElement* m_hintedElement = nullptr;
    std::atomic_bool m_refreshPosted = false; ///< Set by any thread that changes what the bar shows.
};

} // namespace vendrel::ui
