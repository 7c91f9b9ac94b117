/*
 * Assembles a fixed-height row of back button, title and either the caller's right-hand control or
 * blank space. The bar is returned without a parent, so the caller has to place or own it.
 */
#include "shared/TabletTitleBar.h"

#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>

QWidget* TabletTitleBar::make(const QString& title, const std::function<void()>& back, QLabel** titleLabel,
                              QWidget* right)
{
    auto* bar = new QWidget;
    bar->setObjectName("titleBar");
    bar->setFixedHeight(Height);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(10, 0, 10, 0);
    auto* backButton = new platform::Button(QStringLiteral("Back"), bar);
    backButton->setObjectName("back");
    backButton->setTitleColor(platform::Color::grey(191));
    // The connection keeps its own copy of back, which must hold a callable, since calling an
    // empty std::function throws.
    QObject::connect(backButton, &platform::Button::clicked, bar, [back] { back(); });
    auto* label = new QLabel(title, bar);
    label->setObjectName("naviLbel");
    label->setAlignment(Qt::AlignCenter);
    label->setFont(platform::Font::named("HelveticaNeue-Medium", 17));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, platform::Color::rgb(19, 216, 207));
    label->setPalette(palette);
    row->addWidget(backButton);
    row->addWidget(label, 1);
    // Without a right-hand control, a space as wide as the back button keeps the title centred in
    // the bar.
    if (right)
        row->addWidget(right);
    else
        row->addSpacing(backButton->sizeHint().width());
    if (titleLabel)
        *titleLabel = label;
    return bar;
}
