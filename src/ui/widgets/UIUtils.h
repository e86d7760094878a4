#pragma once

#include "base/VendrelException.h"

#include <QMessageBox>

/// Modal message boxes in the user's language. Their texts are never taken for HTML.
namespace vendrel::ui::UIUtils {

void showErrorMessage(QWidget* parent, const std::exception& failure);
void showErrorMessage(QWidget* parent, const QString& key, const base::MessageParams& params = {});
void showWarnMessage(QWidget* parent, const std::exception& failure);
void showWarnMessage(QWidget* parent, const QString& key, const base::MessageParams& params = {});
void showInfoMessage(QWidget* parent, const QString& key);

/// Closing the box answers Cancel where that is offered, else No.
[[nodiscard]] QMessageBox::StandardButton ask(QWidget* parent, const QString& textKey,
                                              const QString& titleKey, QMessageBox::StandardButtons buttons);

/// Shows `text` as it is, under a localized title.
QMessageBox::StandardButton showMessage(QWidget* parent, QMessageBox::Icon icon, const QString& titleKey,
                                        const QString& text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok);

} // namespace vendrel::ui::UIUtils
