#pragma once

#include "platform/ui/NavigationBarAppearance.h"

#include <QPointer>
#include <QWidget>

class QLabel;

namespace platform {

class BarButtonItem;
class Button;
class NavigationItem;

// The bar across the top of a navigation stack: the top item's title in the
// middle, its bar buttons at the sides, and a back button captioned after
// the item below when the top item has no left button of its own.
class NavigationBar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Height = 44;

    explicit NavigationBar(QWidget* parent = nullptr);

    static NavigationBarAppearance defaultAppearance();
    static void setDefaultAppearance(const NavigationBarAppearance& appearance);
    NavigationBarAppearance appearance() const { return m_appearance; }
    void setAppearance(const NavigationBarAppearance& appearance);

    // Shows top; backItem is the item below it, or null at the root.
    void setItems(NavigationItem* backItem, NavigationItem* top);
    NavigationItem* topItem() const;

    QLabel* titleLabel() const { return m_title; }
    Button* backButton() const { return m_back; }
    Button* leftButton() const { return m_left; }
    Button* rightButton() const { return m_right; }

    QSize sizeHint() const override;

signals:
    void backRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void layoutContents();
    void showItem(Button* button, BarButtonItem* item, QPointer<QWidget>& shownCustomView);
    void styleButton(Button* button);

    NavigationBarAppearance m_appearance;
    QPointer<NavigationItem> m_top;
    QPointer<NavigationItem> m_backItem;
    QLabel* m_title;
    QString m_fullTitle;
    Button* m_back;
    Button* m_left;
    Button* m_right;
    QPointer<QWidget> m_leftCustom;
    QPointer<QWidget> m_rightCustom;
};

} // namespace platform
