#pragma once

#include <QList>
#include <QWidget>

namespace platform {
class Button;
class ImageView;
}

// The phone's bottom bar: five buttons side by side, favourites (tag 0),
// categories (1), "+" (2), settings (3) and the tour (4). The "+" picture
// lies in a view of its own above its button, so that it can turn.
class RootTabBarView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int barHeight = 49;

    explicit RootTabBarView(QWidget* parent = nullptr);

    platform::Button* favouriteBtn;
    platform::Button* categoryBtn;
    platform::Button* addBtn;
    platform::Button* settingBtn;
    platform::Button* browserBtn;
    platform::ImageView* addImagV;

    // The five buttons from left to right.
    QList<platform::Button*> buttons() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};
