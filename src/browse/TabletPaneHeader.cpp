/*
 * Switches a pane header between its two heights. toggle and collapse change m_expanded and the
 * arrow, then apply derives the frames, the extra button's alpha and the height given to the
 * callback from that one flag, so these agree. toggle runs apply inside an animation, while
 * collapse calls it directly.
 */
#include "browse/TabletPaneHeader.h"

#include "browse/TabletHeader.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ViewAnimation.h"

#include <QWidget>

using platform::ViewAnimation;

TabletPaneHeader::TabletPaneHeader(QWidget* view, LayoutBelow layoutBelow)
    : m_headView(new QWidget(view))
    , m_layoutBelow(std::move(layoutBelow))
{
    m_headView->setGeometry(0, 0, TabletHeader::paneWidth, TabletHeader::height);
    m_headImagV = TabletHeader::addBackground(m_headView);
    // The picture starts 90 points high in a 60-point header, which cuts off its lower 30 until
    // apply first gives both the same height.
    m_headImagV->resize(TabletHeader::paneWidth, TabletHeader::expandedHeight);
}

int TabletPaneHeader::height() const
{
    return m_expanded ? TabletHeader::expandedHeight : TabletHeader::height;
}

void TabletPaneHeader::setExpandButton(platform::Button* button)
{
    m_clickBtn = button;
    button->setImage(platform::Image::named(QStringLiteral("ipad_arrow1.png")));
}

void TabletPaneHeader::setExpandedOnlyButton(platform::Button* button)
{
    m_expandedOnly = button;
    // Hidden by alpha alone, so that apply can fade it in and out along with the change of height.
    ViewAnimation::setAlpha(button, 0);
}

void TabletPaneHeader::toggle()
{
    // Must change before apply runs, because height() and the alpha are read from it.
    m_expanded = !m_expanded;
    if (m_clickBtn)
        m_clickBtn->setImage(platform::Image::named(m_expanded ? QStringLiteral("ipad_arrow2.png")
                                                               : QStringLiteral("ipad_arrow1.png")));
    ViewAnimation::animate(0.3, [this] { apply(); });
}

void TabletPaneHeader::collapse()
{
    m_expanded = false;
    // The QPointer reads null if no expand button was set or if it has been destroyed since.
    if (m_clickBtn)
        m_clickBtn->setImage(platform::Image::named(QStringLiteral("ipad_arrow1.png")));
    apply();
}

void TabletPaneHeader::apply()
{
    ViewAnimation::setFrame(m_headView, QRect(0, 0, TabletHeader::paneWidth, height()));
    ViewAnimation::setFrame(m_headImagV, QRect(0, 0, TabletHeader::paneWidth, height()));
    if (m_expandedOnly)
        ViewAnimation::setAlpha(m_expandedOnly, m_expanded ? 1 : 0);
    if (m_layoutBelow)
        m_layoutBelow(height());
}

// The first button wins when tags repeat, and an unknown tag gives null. The list holds plain
// pointers, so each button must live as long as it is listed.
platform::Button* TabletPaneHeader::button(int tag) const
{
    for (platform::Button* button : m_buttons) {
        if (button->tag() == tag)
            return button;
    }
    return nullptr;
}
