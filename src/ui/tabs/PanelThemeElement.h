#pragma once

#include "base/Localization.h"
#include "theme/Theme.h"
#include "ui/selection/SelectionController.h"
#include "ui/tabs/JThemeElementList.h"
#include "ui/widgets/Panels.h"

class QTabWidget;
class QVBoxLayout;

namespace vendrel::ui {

class JFramedPanel;

/// The base of the tabs that edit one kind of element: the controls for the selected one on the left,
/// the list on the right. It keeps its selection and the shared one in step.
class PanelThemeElement : public JLighterPanel,
                          theme::ThemeEventListener,
                          ResourceSelectionListener,
                          SVGPreviewSelectionListener,
                          base::Localized {
public:
    /// Lists and validates the visible ones among `elements`, and selects the first.
    void linkView(ThemeElements elements);
    void unlinkView();

    [[nodiscard]] bool isEmpty() const { return m_allList->getThemeElements().empty(); }
    [[nodiscard]] theme::ThemeElement* getSelectedThemeElement() const { return m_selectedElement; }

    /// What the frame around the controls needs.
    [[nodiscard]] QSize getResourceSelectionFrameDimension() const;

    /// The width that the tabs have in common; a frame whose controls need more takes more.
    void setResourceSelectionFrameWidth(int width);

    void currentLocaleChanged() override;

protected:
    enum class Lists { All, AllAndByPreview };

    /// `className` is part of the keys of the tab's titles.
    PanelThemeElement(const QString& className, Lists lists);

    /// Where a kind puts its controls.
    [[nodiscard]] QVBoxLayout& controls() const { return *m_controls; }

    /// Shows the selected element in the controls; there is none once the tab is unlinked.
    virtual void notifyChangeList() = 0;

    /// Announces and validates the selected element after the tab has changed it.
    void updateResourceSelected();

private:
    void themeElementValueChanged(theme::Theme& theme, theme::ThemeElement& element) override;
    void selectedResourceChanged(theme::Theme& theme, theme::ThemeElement& element) override;
    void selectedSVGPreviewChanged(SVGComponent& preview, const QStringList& ids) override;

    void changeList(theme::ThemeElement* element);

    QString m_keyPrefix;
    JFramedPanel* m_selectFrame;
    JFramedPanel* m_listsFrame;
    QVBoxLayout* m_controls;
    QTabWidget* m_listTabs;
    JThemeElementList* m_allList;
    JThemeElementList* m_previewList;
    theme::Theme* m_theme = nullptr;
    theme::ThemeElement* m_selectedElement = nullptr;
};

} // namespace vendrel::ui
