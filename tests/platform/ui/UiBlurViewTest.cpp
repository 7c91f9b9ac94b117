#include "PixelChecks.h"

#include "platform/ui/BlurView.h"
#include "platform/ui/Window.h"

#include <QLabel>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Rows of white text on a dark page, and a blur view laid over part of them.
struct BlurOverRows : ::testing::Test
{
    BlurOverRows()
    {
        window.setStyleSheet("background: rgb(28,28,28); color: white;");
        page = new QWidget(&window);
        page->setGeometry(0, 0, 320, 568);
        auto* rows = new QVBoxLayout(page);
        for (int i = 0; i < 12; ++i) {
            auto* row = new QLabel(QStringLiteral("Login anna.k%1@example.com").arg(i), page);
            row->setStyleSheet("font-size: 17px;");
            labels.push_back(row);
            rows->addWidget(row);
        }
        window.show();
    }

    QRect panelArea() const { return PixelChecks::areaIn(blur, &window); }

    void retext()
    {
        for (QLabel* label : labels)
            label->setText(QStringLiteral("Password Tr0ub4dor&3 %1").arg(label->text().size()));
    }

    platform::Window window{platform::Window::phoneSize(true)};
    QWidget* page = nullptr;
    std::vector<QLabel*> labels;
    platform::BlurView* blur = nullptr;
};

} // namespace

TEST_F(BlurOverRows, WhatLiesBeneathShowsOnlyBlurredWherePutAndAfterAMove)
{
    blur = new platform::BlurView(&window);
    blur->setBlurRadius(20);
    blur->setTintColor(QColor(0, 0, 0, 60));
    blur->setGeometry(0, 568, 320, 260);
    blur->show();
    // Slid up from below the window, as the editor's panels come in.
    blur->move(0, 568 - 260);
    EXPECT_TRUE(PixelChecks::hidesChangesBeneath(&window, panelArea(), [this] {
        retext();
        blur->updateBlur();
    }));

    // The picture is of the rows: it is no flat fill.
    const QImage drawn = PixelChecks::grab(&window, panelArea());
    EXPECT_LT(PixelChecks::shareOf(drawn, drawn.pixelColor(5, 5), 2), 0.95);
}

TEST_F(BlurOverRows, ATintAloneLetsTheTextThrough)
{
    // The fault the blur mends: a see-through panel fails the pixel check.
    auto* tint = new QWidget(&window);
    tint->setStyleSheet("background: rgba(0,0,0,60);");
    tint->setGeometry(0, 300, 320, 260);
    tint->show();
    const QRect area(0, 300, 320, 260);
    EXPECT_FALSE(PixelChecks::hidesChangesBeneath(&window, area, [this] { retext(); }));
}
