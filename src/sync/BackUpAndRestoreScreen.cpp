#include "sync/BackUpAndRestoreScreen.h"

#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "shared/Theme.h"
#include "sync/Http.h"

#include <QLabel>
#include <QPalette>

namespace {

constexpr int ContentHeight = 420;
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

BackUpAndRestoreScreen::~BackUpAndRestoreScreen() = default;

QWidget* BackUpAndRestoreScreen::makeView(const QSize& size, int top)
{
    auto* view = platform::Color::filledView(nullptr, m_screens.theme.appBgColor());
    view->resize(size);

    const int width = size.width() - 2 * SideMargin;
    m_content = new QWidget(view);
    m_content->setObjectName("m_view");
    m_content->setGeometry(SideMargin, top, width, ContentHeight);

    auto* picture = new platform::ImageView(platform::Image::named("wifi_backup.png"), m_content);
    picture->setGeometry((width - 240) / 2, 0, 240, 150);

    const QColor teal = platform::Color::rgb(19, 216, 207);
    const QColor grey = platform::Color::grey(191);
    auto* title = makeLabel(m_content, QStringLiteral("Wi-Fi Backup & Restore"),
                            platform::Font::named("HelveticaNeue-Medium", 19), platform::Color::white());
    title->setGeometry(0, 160, width, 26);
    auto* steps = makeLabel(m_content,
                            QStringLiteral("Connect this device and your computer to the same Wi-Fi network, then "
                                           "open this address in a web browser on your computer:"),
                            platform::Font::named("HelveticaNeue-Light", 15), grey);
    steps->setGeometry(0, 196, width, 64);

    m_displayUrlLabel = makeLabel(m_content, QString(), platform::Font::named("HelveticaNeue-Medium", 18), teal);
    m_displayUrlLabel->setObjectName("displayUrlLabel");
    m_displayUrlLabel->setAlignment(Qt::AlignCenter);
    m_displayUrlLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_displayUrlLabel->setGeometry(0, 266, width, 54);
    m_showActivity = new platform::ActivityIndicatorView(m_content);
    m_showActivity->setObjectName("showActivity");
    m_showActivity->move((width - m_showActivity->width()) / 2, 283);

    auto* note = makeLabel(m_content,
                           QStringLiteral("The page lets you download a backup of your data, or upload a backup to "
                                          "restore it here. Keep this screen open meanwhile."),
                           platform::Font::named("HelveticaNeue-Light", 13), grey);
    note->setGeometry(0, 330, width, 80);

    m_showActivity->startAnimating();
    return view;
}

void BackUpAndRestoreScreen::displayInfo(const QString& text)
{
    m_showActivity->stopAnimating();
    m_displayUrlLabel->setText(text);
}

void BackUpAndRestoreScreen::stop()
{
    m_showActivity->startAnimating();
    m_displayUrlLabel->clear();
}

void BackUpAndRestoreScreen::viewWillAppear(bool animated)
{
    platform::ViewController::viewWillAppear(animated);
    m_http.reset();
    m_http = Http::initWithServer(m_backup);
    m_http->setDelegate(this);
}

void BackUpAndRestoreScreen::viewWillDisappear(bool animated)
{
    platform::ViewController::viewWillDisappear(animated);
    if (m_http)
        m_http->stop();
}
