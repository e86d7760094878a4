/*
 * Shows modal message boxes and returns the button that was pressed. The error, warning,
 * information and question helpers first turn an exception or a key into a finished text, then
 * pass it to showMessage, where the box is built, run and deleted.
 */
#include "ui/widgets/UIUtils.h"

#include "base/Localization.h"

#include <QPointer>

namespace vendrel::ui {

using base::Localization;

namespace {

constexpr char errorTitle[] = "UIUtils.error_title";
constexpr char warningTitle[] = "UIUtils.warning_title";

} // namespace

QMessageBox::StandardButton UIUtils::showMessage(QWidget* parent, QMessageBox::Icon icon,
                                                 const QString& titleKey, const QString& text,
                                                 QMessageBox::StandardButtons buttons)
{
    // On the heap, since the parent may go while the box is open.
    const QPointer box = new QMessageBox(icon, Localization::get(titleKey), {}, buttons, parent);
    // The box was constructed with an empty text, so the format is already in force when the text
    // arrives.
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    // The Enter key answers Yes wherever Yes is offered, also in a box with Yes, No and Cancel.
    box->setDefaultButton(buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok);
    const auto answer = static_cast<QMessageBox::StandardButton>(box->exec());
    // If the parent has deleted the box meanwhile, the QPointer is null and this does nothing.
    delete box;
    return answer;
}

void UIUtils::showErrorMessage(QWidget* parent, const std::exception& failure)
{
    showMessage(parent, QMessageBox::Critical, errorTitle, Localization::describe(failure));
}

void UIUtils::showErrorMessage(QWidget* parent, const QString& key, const base::MessageParams& params)
{
    showMessage(parent, QMessageBox::Critical, errorTitle, Localization::get(key, params));
}

void UIUtils::showWarnMessage(QWidget* parent, const std::exception& failure)
{
    showMessage(parent, QMessageBox::Warning, warningTitle, Localization::describe(failure));
}

void UIUtils::showWarnMessage(QWidget* parent, const QString& key, const base::MessageParams& params)
{
    showMessage(parent, QMessageBox::Warning, warningTitle, Localization::get(key, params));
}

void UIUtils::showInfoMessage(QWidget* parent, const QString& key)
{
    // showMessage looks this title up like the others, so "Message" is a key too.
    showMessage(parent, QMessageBox::Information, "Message", Localization::get(key));
}

QMessageBox::StandardButton UIUtils::ask(QWidget* parent, const QString& textKey, const QString& titleKey,
                                         QMessageBox::StandardButtons buttons)
{
    return showMessage(parent, QMessageBox::Question, titleKey, Localization::get(textKey), buttons);
}

} // namespace vendrel::ui
