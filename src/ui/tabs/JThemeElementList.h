#pragma once

#include "base/Localization.h"

#include <QAbstractListModel>
#include <QListView>

namespace vendrel::theme {
class ThemeElement;
}

namespace vendrel::ui {

using ThemeElements = std::vector<theme::ThemeElement*>;

/// One row per element. A row's text is the element's name, with the accepted sizes for a picture.
class ThemeElementListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] const ThemeElements& getThemeElements() const { return m_elements; }
    void setThemeElements(ThemeElements elements);

    /// For elements ordered by key: the row, or else minus the row where it would go, minus one.
    [[nodiscard]] int find(const theme::ThemeElement& element) const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;

private:
    ThemeElements m_elements;
};

/// Lists elements with their status; colours get a swatch and resources their file's name.
class JThemeElementList : public QListView, base::Localized {
    Q_OBJECT

public:
    explicit JThemeElementList(QWidget* parent = nullptr);

    [[nodiscard]] const ThemeElements& getThemeElements() const { return m_model->getThemeElements(); }
    void setThemeElements(ThemeElements elements);
    [[nodiscard]] bool holds(const theme::ThemeElement* element) const;

    [[nodiscard]] theme::ThemeElement* getSelected() const;

    /// Scrolls to the element. One that is not listed clears the selection.
    void setSelected(const theme::ThemeElement* element);

    /// The width of the name column, which fits every name.
    [[nodiscard]] int labelWidth() const { return m_labelWidth; }

signals:
    void elementSelected(theme::ThemeElement* element);

protected:
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    void currentLocaleChanged() override;
    void measureLabels();

    ThemeElementListModel* m_model;
    int m_labelWidth = 0;
};

} // namespace vendrel::ui
