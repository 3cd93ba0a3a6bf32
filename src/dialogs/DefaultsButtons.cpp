/*
 * Builds the pair of recall and register buttons for a dialog, with the caller's functions run on
 * their clicks. The row comes back without a parent, so the caller has to add it to a layout.
 */
#include "DefaultsButtons.h"

#include "CActDialog.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace {

QPushButton* defaultsButton(QWidget* dialog, const QString& text, int controlId, std::function<void()> onClick)
{
    auto* button = new QPushButton(text, dialog);
    CActDialog::SetControlId(button, controlId);
    button->setAutoDefault(false);
    // With the dialog as context, the connection ends when the dialog is destroyed.
    QObject::connect(button, &QPushButton::clicked, dialog, std::move(onClick));
    return button;
}

} // namespace

QHBoxLayout* CreateDefaultsButtons(QWidget* dialog, int recallId, int registerId, std::function<void()> onRecall,
                                   std::function<void()> onRegister)
{
    auto* row = new QHBoxLayout;
    row->addWidget(defaultsButton(dialog, QStringLiteral("初期値呼出(&G)"), recallId, std::move(onRecall)));
    row->addWidget(defaultsButton(dialog, QStringLiteral("初期値登録(&S)"), registerId, std::move(onRegister)));
    return row;
}
