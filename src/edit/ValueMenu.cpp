#include "edit/ValueMenu.h"

#include "platform/ui/Button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

namespace {

// A clear layer over the host that closes the menu when tapped.
class Backdrop : public QWidget
{
public:
    explicit Backdrop(QWidget* host)
        : QWidget(host)
    {
        setObjectName(QStringLiteral("valueMenuBackdrop"));
        setGeometry(host->rect());
    }
    std::function<void()> tapped;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        event->accept();
        if (tapped)
            tapped();
    }
};

} // namespace

ValueMenu::ValueMenu(const QStringList& items, QWidget* backdrop)
    : QWidget(backdrop)
    , m_items(items)
    , m_backdrop(backdrop)
{
    setObjectName(QStringLiteral("valueMenu"));
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("background: rgb(30, 30, 30); border-radius: 6px;"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(2);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new platform::Button(items[i], this);
        button->setTitleColor(Qt::white);
        button->setContentEdgeInsets(QMargins(8, 4, 8, 4));
        connect(button, &platform::Button::clicked, this, [this, i] { choose(i); });
        layout->addWidget(button);
        m_buttons.append(button);
    }
    adjustSize();
}

ValueMenu* ValueMenu::showFor(QLabel* label, const QStringList& items, QWidget* host)
{
    if (ValueMenu* shown = shownIn(host))
        shown->close();
    auto* backdrop = new Backdrop(host);
    auto* menu = new ValueMenu(items, backdrop);
    backdrop->tapped = [menu] { menu->close(); };
    const QPoint labelTop = label->mapTo(host, QPoint(label->width() / 2, 0));
    const int x = std::clamp(labelTop.x() - menu->width() / 2, 0, std::max(0, host->width() - menu->width()));
    const int y = std::max(0, labelTop.y() - menu->height() - 4);
    menu->move(x, y);
    backdrop->show();
    backdrop->raise();
    return menu;
}

ValueMenu* ValueMenu::shownIn(QWidget* host)
{
    for (auto* backdrop : host->findChildren<QWidget*>(QStringLiteral("valueMenuBackdrop"), Qt::FindDirectChildrenOnly))
        if (auto* menu = backdrop->findChild<ValueMenu*>())
            return menu;
    return nullptr;
}

platform::Button* ValueMenu::button(int index) const
{
    return m_buttons.value(index);
}

void ValueMenu::choose(int index)
{
    close();
    emit chosen(index);
}

void ValueMenu::close()
{
    if (m_backdrop) {
        m_backdrop->hide();
        m_backdrop->deleteLater();
    }
}
