#pragma once

#include <QList>
#include <QPointer>

#include <functional>

class QWidget;

namespace platform {
class Button;
class ImageView;
}

// The expandable header of the tablet's left-pane lists: 60 points high, 90
// expanded, when one more button shows. What lies below follows its height.
class TabletPaneHeader
{
public:
    // Lays out what lies below a header of the given height; called inside
    // the header's animation, so frames set with ViewAnimation move smoothly.
    using LayoutBelow = std::function<void(int headerHeight)>;

    TabletPaneHeader(QWidget* view, LayoutBelow layoutBelow);

    QWidget* headView() const { return m_headView; }
    platform::ImageView* headImagV() const { return m_headImagV; }
    int height() const;
    bool isExpanded() const { return m_expanded; }

    // The expand button (its arrow turns) and the button shown only while expanded.
    void setExpandButton(platform::Button* button);
    void setExpandedOnlyButton(platform::Button* button);

    // The header's buttons; button(tag) finds one by its tag.
    void setButtons(const QList<platform::Button*>& buttons) { m_buttons = buttons; }
    const QList<platform::Button*>& buttons() const { return m_buttons; }
    platform::Button* button(int tag) const;

    // Expands or collapses over 0.3 s.
    void toggle();
    // Collapses at once.
    void collapse();

private:
    void apply();

    QWidget* m_headView;
    platform::ImageView* m_headImagV;
    LayoutBelow m_layoutBelow;
    QPointer<platform::Button> m_clickBtn;
    QPointer<platform::Button> m_expandedOnly;
    QList<platform::Button*> m_buttons;
    bool m_expanded = false;
};
