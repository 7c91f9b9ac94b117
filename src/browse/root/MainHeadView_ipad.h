#pragma once

#include <QWidget>

class QLabel;

namespace platform {
class Button;
class ImageView;
}

// The tablet main screen's header: its background picture, the settings
// and sync buttons on the left, the title, the tour and browser buttons on
// the right.
class MainHeadView_ipad : public QWidget
{
    Q_OBJECT

public:
    explicit MainHeadView_ipad(QWidget* parent = nullptr);

    platform::ImageView* headImagV;
    platform::Button* settingBtn;
    platform::Button* syncBtn;
    platform::Button* tourBtn;
    platform::Button* webBtn;
    QLabel* titleLbel;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
