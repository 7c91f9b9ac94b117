/*
 * Ties the life of a backup server to the screen's visibility and shows the text it is handed as
 * the server's delegate. Each appearance makes a new Http on the same WifiBackup; displayInfo then
 * replaces the spinner with the text, and stop brings the spinner back. The event filter ends and
 * restarts the server when the view is hidden and shown during an appearance. makeView has to run
 * before any of the callbacks, because it creates the label and spinner they use.
 */
#include "sync/BackUpAndRestoreScreen.h"

#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "shared/Theme.h"
#include "sync/Http.h"

#include <QEvent>
#include <QLabel>
#include <QPalette>

#include <algorithm>

namespace {

constexpr int AddressHeight = 54;
constexpr int SideMargin = 20;

QLabel* makeLabel(QWidget* parent, const QString& text, const QFont& font, const QColor& colour)
{
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

} // namespace

BackUpAndRestoreScreen::BackUpAndRestoreScreen(const ScreenContext& screens, WifiBackup& backup, QObject* parent)
    : platform::ViewController(parent)
    , m_screens(screens)
    , m_backup(backup)
{
}

// Defined here, where Http is a complete type, because the unique_ptr member needs that to delete
// it.
BackUpAndRestoreScreen::~BackUpAndRestoreScreen() = default;

QWidget* BackUpAndRestoreScreen::makeView(const QSize& size, int top)
{
    auto* view = platform::Color::filledView(nullptr, m_screens.theme.appBgColor());
    view->resize(size);

    const int width = size.width() - 2 * SideMargin;
    m_content = new QWidget(view);
    m_content->setObjectName("m_view");

    auto* picture = new platform::ImageView(platform::Image::named("wifi_backup.png"), m_content);
    picture->setGeometry((width - 240) / 2, 0, 240, 150);

    // The texts stack below the picture, each as tall as its wrapped lines.
    int y = 160;
    // Each call moves y on for the next text: the heading, if it fits its minimum of 26, takes y
    // from 160 to 160 + 26 + 10 = 196.
    const auto place = [&y, width](QLabel* label, int minimumHeight, int gap) {
        const int height = std::max(minimumHeight, label->heightForWidth(width));
        label->setGeometry(0, y, width, height);
        y += height + gap;
    };
    const QColor teal = platform::Color::rgb(19, 216, 207);
    const QColor grey = platform::Color::grey(191);
    place(makeLabel(m_content, QStringLiteral("Wi-Fi Backup & Restore"),
                    platform::Font::named("HelveticaNeue-Medium", 19), platform::Color::white()),
          26, 10);
    place(makeLabel(m_content,
                    QStringLiteral("Connect this device and your computer to the same Wi-Fi network, then "
                                   "open this address in a web browser on your computer:"),
                    platform::Font::named("HelveticaNeue-Light", 15), grey),
          0, 6);

    m_displayUrlLabel = makeLabel(m_content, QString(), platform::Font::named("HelveticaNeue-Medium", 18), teal);
    m_displayUrlLabel->setObjectName("displayUrlLabel");
    m_displayUrlLabel->setAlignment(Qt::AlignCenter);
    m_displayUrlLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_showActivity = new platform::ActivityIndicatorView(m_content);
    m_showActivity->setObjectName("showActivity");
    // This has to come before place(), which moves y past the address slot. A spinner 20 high
    // would sit at y + 17 in the 54-high slot, centred where the address will appear.
    m_showActivity->move((width - m_showActivity->width()) / 2, y + (AddressHeight - m_showActivity->height()) / 2);
    place(m_displayUrlLabel, AddressHeight, 10);

    place(makeLabel(m_content,
                    QStringLiteral("The page lets you download a backup of your data, or upload a backup to "
                                   "restore it here. Keep this screen open meanwhile."),
                    platform::Font::named("HelveticaNeue-Light", 13), grey),
          0, 0);
    // The last text was placed with a gap of 0, so y is now exactly the height of the whole block.
    m_content->setGeometry(SideMargin, top, width, y);

    m_showActivity->startAnimating();
    return view;
}

void BackUpAndRestoreScreen::displayInfo(const QString& text)
{
    m_showActivity->stopAnimating();
    m_displayUrlLabel->setText(text);
}

// Goes back to the waiting look, so that no old address stays on display.
void BackUpAndRestoreScreen::stop()
{
    m_showActivity->startAnimating();
    m_displayUrlLabel->clear();
}

void BackUpAndRestoreScreen::viewWillAppear(bool animated)
{
    platform::ViewController::viewWillAppear(animated);
    startServer();
}

void BackUpAndRestoreScreen::startServer()
{
    // Assignment alone would build the new server while the old one still existed; resetting first
    // means the two never overlap.
    m_http.reset();
    m_http = Http::initWithServer(m_backup);
    m_http->setDelegate(this);
}

// A view laid over the screen (a lock screen) hides it: the server stops
// while it is hidden and a new one starts when it shows again.
bool BackUpAndRestoreScreen::eventFilter(QObject* watched, QEvent* event)
{
    // isViewLoaded() is tested before view() so the filter does not ask for a view that is not
    // there yet. The m_http tests below make repeated events harmless: a second Hide finds no
    // server to stop, and a second Show finds one already present.
    if (isViewLoaded() && watched == view() && isAppeared()) {
        if (event->type() == QEvent::Hide && m_http) {
            m_http->stop();
            m_http.reset();
        } else if (event->type() == QEvent::Show && !m_http) {
            startServer();
        }
    }
    return platform::ViewController::eventFilter(watched, event);
}

void BackUpAndRestoreScreen::viewWillDisappear(bool animated)
{
    platform::ViewController::viewWillDisappear(animated);
    // There is no server here if a Hide event has already ended it. Otherwise the stopped object
    // stays in m_http until the next startServer or the destructor.
    if (m_http)
        m_http->stop();
}
