#pragma once

#include "platform/ui/Image.h"

#include <QAbstractButton>
#include <QColor>
#include <QHash>
#include <QMargins>

namespace platform {

// A button with a tag and, per state (normal, highlighted while pressed,
// selected, disabled), a title, title colour, picture and background
// picture. A state without its own value shows the normal one.
// pressed() is the touch down, clicked() the touch up inside.
class Button : public QAbstractButton
{
    Q_OBJECT

public:
    enum class State { Normal, Highlighted, Selected, Disabled };

    explicit Button(QWidget* parent = nullptr);
    explicit Button(const QString& title, QWidget* parent = nullptr);

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    bool isHighlighted() const { return isDown(); }
    // The state whose look is shown now.
    State state() const;

    void setTitle(const QString& title, State state = State::Normal);
    QString title(State state = State::Normal) const;
    QString currentTitle() const;
    void setTitleColor(const QColor& color, State state = State::Normal);
    QColor currentTitleColor() const;
    void setImage(const Image& image, State state = State::Normal);
    Image image(State state = State::Normal) const;
    Image currentImage() const;
    void setBackgroundImage(const Image& image, State state = State::Normal);
    Image backgroundImage(State state = State::Normal) const;
    Image currentBackgroundImage() const;
    void setBackgroundColor(const QColor& color);

    void setContentAlignment(Qt::Alignment alignment);
    void setContentEdgeInsets(const QMargins& insets);
    // Taps pass through to the view below while off; the look stays.
    void setUserInteractionEnabled(bool enabled);
    bool isUserInteractionEnabled() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // A button that has the keyboard (only one given a focus policy can)
    // is pressed by Return and Enter as by Space.
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Look
    {
        QString title;
        bool hasTitle = false;
        QColor titleColor;
        Image image;
        Image background;
    };
    template <typename T>
    T lookup(T Look::*field, State state, bool (*present)(const T&)) const;

    QHash<int, Look> m_looks;
    int m_tag = 0;
    bool m_selected = false;
    QColor m_backgroundColor;
    Qt::Alignment m_alignment = Qt::AlignCenter;
    QMargins m_insets;
};

} // namespace platform
