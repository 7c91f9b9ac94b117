#pragma once

#include "platform/ui/DelegatePointer.h"
#include "platform/ui/PopoverDelegate.h"
#include "platform/ui/ViewController.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

namespace platform {

class OverlayView;
class PopoverFrame;

// A tablet popover: a content controller shown in a frame whose arrow points
// at a rectangle of a view, above a transparent layer that closes it when
// tapped. The content controller hears the appearance hooks.
class Popover : public QObject
{
    Q_OBJECT

public:
    enum ArrowDirection {
        ArrowDirectionUp = 1,
        ArrowDirectionDown = 2,
        ArrowDirectionLeft = 4,
        ArrowDirectionRight = 8,
        ArrowDirectionAny = 15,
        ArrowDirectionUnknown = -1,
    };

    explicit Popover(ViewController* content, QObject* parent = nullptr);
    ~Popover() override;

    ViewController* contentViewController() const;
    void setContentViewController(ViewController* content, bool animated = false);
    void setPopoverContentSize(const QSize& size, bool animated = false);
    PopoverDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(PopoverDelegate* delegate) { m_delegate = delegate; }

    // rect is in view's coordinates; directions are ArrowDirection flags.
    void presentPopoverFromRect(const QRect& rect, QWidget* view, int permittedArrowDirections, bool animated);
    void dismissPopoverAnimated(bool animated);
    bool isPopoverVisible() const { return m_visible; }
    int popoverArrowDirection() const { return m_arrowDirection; }
    // The frame while shown.
    PopoverFrame* frame() const;

    static QList<Popover*> visiblePopovers();

signals:
    void dismissed();

private:
    QRect place(const QSize& area);
    void backgroundTapped();

    QPointer<ViewController> m_content;
    QSize m_contentSize{320, 480};
    DelegatePointer<PopoverDelegate> m_delegate;
    QPointer<OverlayView> m_overlay;
    QPointer<PopoverFrame> m_frame;
    QRect m_anchor;
    int m_permitted = ArrowDirectionAny;
    int m_arrowDirection = ArrowDirectionUnknown;
    bool m_visible = false;
};

} // namespace platform
