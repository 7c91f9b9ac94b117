/*
 * Drives a one-row table whose switch links or unlinks the cloud account and whose footer explains
 * the service's state. Each appearance and each use of the switch ends in initData, which sets the
 * widgets from the linked state instead of trusting the switch. The account name is read at once
 * and, if it is not there yet, once more by a timer. Reloading the table also rebuilds the footer,
 * so a change of service failure shows up through a reload alone.
 */
#include "sync/SdropboxScreen.h"

#include "core/AppCore.h"
#include "platform/app/Analytics.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Color.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "shared/CellLook.h"
#include "shared/Theme.h"
#include "sync/DropboxSyncHelper.h"
#include "sync/SyncCells.h"

#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

using platform::IndexPath;
using platform::TableView;
using platform::TableViewCell;

namespace {

constexpr int kAccountRowHeight = 44;
constexpr int HeaderHeight = 30;
constexpr int FooterSide = 15;
constexpr int FooterTop = 6;

} // namespace

SdropboxScreen::SdropboxScreen(const SyncContext& sync, int footerHeight, QObject* parent)
    : platform::ViewController(parent)
    , m_sync(sync)
    , m_footerHeight(footerHeight)
{
    // The failure can change before the view is loaded, when there is no table yet. Having this
    // screen as the connection's context ends the connection with the screen.
    connect(&m_sync.helper, &DropboxSyncHelper::serviceFailureChanged, this, [this] {
        if (m_myTableView)
            m_myTableView->reloadData();
    });
}

// Builds the widgets that initData, doSwitch and the table callbacks use without null checks, so a
// subclass's loadView has to set its view through here.
QWidget* SdropboxScreen::makeView(const QSize& size, QWidget* titleBar)
{
    const Theme& theme = m_sync.screens.theme;
    QWidget* view = SyncCells::makeTableScreen(theme, size, titleBar, &m_myTableView);

    m_firstCell = CellLook::makeCell(theme, "firstCell", QString());
    m_firstCell->setObjectName("firstCell");
    CellLook::applyLook(theme, m_firstCell, false);
    m_firstCell->setSelectionStyle(TableViewCell::SelectionStyle::None);
    m_dropNameLbel = m_firstCell->textLabel();
    m_dropNameLbel->setObjectName("dropNameLbel");
    m_tipActivity = new platform::ActivityIndicatorView(m_firstCell->contentView());
    m_tipActivity->setObjectName("tipActivity");
    // Centres the spinner in the row: a hint 20 high gives (44 - 20) / 2 = 12 from the top. The
    // row height callback returns the same constant, which keeps the two in step.
    m_tipActivity->move(15, (kAccountRowHeight - m_tipActivity->sizeHint().height()) / 2);
    m_dropboxSwich = new platform::Switch;
    m_dropboxSwich->setObjectName("dropboxSwich");
    connect(m_dropboxSwich, &platform::Switch::valueChanged, this, [this] { doSwitch(m_dropboxSwich); });
    m_firstCell->setAccessoryView(m_dropboxSwich);
    // The row lives hidden on the view between reloads.
    m_firstCell->setParent(view);
    m_firstCell->hide();

    m_myTableView->setDataSource(this);
    m_myTableView->setDelegate(this);
    m_myTableView->installEventFilter(this);
    return view;
}

bool SdropboxScreen::eventFilter(QObject* watched, QEvent* event)
{
    // The footer is as high as its text at the table's width: a table laid
    // out at another width (the first layout among them) measures it again.
    if (watched == m_myTableView && event->type() == QEvent::Resize) {
        const auto* resize = static_cast<QResizeEvent*>(event);
        // Wrapping depends on the width alone, so a change from 320x400 to 320x360 reloads
        // nothing.
        if (resize->size().width() != resize->oldSize().width())
            m_myTableView->reloadData();
    }
    return platform::ViewController::eventFilter(watched, event);
}

bool SdropboxScreen::isLinked() const
{
    return m_sync.screens.core.cloud().isLinkDropbox();
}

void SdropboxScreen::viewWillAppear(bool animated)
{
    platform::ViewController::viewWillAppear(animated);
    initData();
}

// Safe to repeat: a name already known is kept and no new read or timer is started for it. Only a
// linked account without a name starts the spinner and reads.
void SdropboxScreen::initData()
{
    // Asking for the view makes sure it is loaded, since the widgets used below exist only after
    // makeView.
    view();
    // The device's part comes before the switch is set, and so also before didSwitchOn when
    // doSwitch runs this refresh.
    willRefresh();
    if (isLinked()) {
        m_dropboxSwich->setOn(true);
        if (m_dropboxName.isEmpty()) {
            m_dropNameLbel->clear();
            m_tipActivity->startAnimating();
            readName();
            // The timer is set only when the immediate read found nothing; otherwise the name is
            // shown right away and the spinner stops.
            if (m_dropboxName.isEmpty())
                m_retry = platform::Timer::scheduled(RetrySeconds, false, [this] { ww(); });
            else
                showName();
        }
    } else {
        // Dropping the waiting retry and the old name together means that a later link, perhaps to
        // another account, starts with a fresh read.
        m_retry.invalidate();
        m_dropboxName.clear();
        m_dropNameLbel->setText(QStringLiteral("Record Service"));
        m_tipActivity->stopAnimating();
        m_dropboxSwich->setOn(false);
    }
    m_myTableView->reloadData();
}

// By the time the timer fires, the account may have been unlinked or the name found by another
// refresh; both cases end here without touching the label. If the name is still missing, showName
// leaves the spinner running and no further timer is set, so the next read waits for a refresh.
void SdropboxScreen::ww()
{
    m_retry.invalidate();
    if (!isLinked() || !m_dropboxName.isEmpty())
        return;
    readName();
    showName();
}

// Leaves the name as it was when there is no account or no info, which is how callers tell that it
// has not arrived: it stays empty.
void SdropboxScreen::readName()
{
    const auto account = m_sync.helper.dropbox_account();
    const auto info = account ? account->info() : std::nullopt;
    // An account without a display name goes by its id.
    if (info)
        m_dropboxName = info->displayName.isEmpty() ? account->userId() : info->displayName;
}

// Empty also when no account is linked, so a failure left in the helper does not replace the
// normal footer note after an unlink. Only an unreachable service adds the sentence about waiting
// changes; other failures show their message alone.
QString SdropboxScreen::serviceProblem() const
{
    const auto account = m_sync.helper.dropbox_account();
    const platform::RecordServiceFailure failure = m_sync.helper.serviceFailure();
    if (!account || !account->isLinked() || failure == platform::RecordServiceFailure::None)
        return {};
    const QString line = platform::RecordServiceFailures::message(failure, account->service());
    return failure == platform::RecordServiceFailure::Unreachable
        ? line + QStringLiteral(" Your changes wait and go when it is back.")
        : line;
}

void SdropboxScreen::showName()
{
    if (m_dropboxName.isEmpty()) {
        m_dropNameLbel->clear();
        m_tipActivity->startAnimating();
    } else {
        m_dropNameLbel->setText(m_dropboxName);
        m_tipActivity->stopAnimating();
    }
}

// The wanted state is read from the switch before the refresh, which overwrites it. If the account
// is not linked by the time initData looks, the switch goes back to off, and neither the event nor
// didSwitchOn follows.
void SdropboxScreen::doSwitch(platform::Switch* sender)
{
    m_sync.helper.linkDropbox(sender->isOn(), this);
    initData();
    // The refresh has set the switch to the linked state.
    if (!m_dropboxSwich->isOn())
        return;
    platform::Analytics::logEvent(QStringLiteral("5_SET_SYNC"));
    didSwitchOn();
}

int SdropboxScreen::numberOfSectionsInTableView(TableView*)
{
    return 1;
}

int SdropboxScreen::tableView_numberOfRowsInSection(TableView*, int)
{
    return 1;
}

// Hands out the same cell on each call, because the label, spinner and switch pointers belong to
// it. The dequeue is called only to take the cell off the queue; its result is not needed.
TableViewCell* SdropboxScreen::tableView_cellForRowAtIndexPath(TableView* tableView, const IndexPath&)
{
    // The row may wait in the reuse queue since the last reload.
    tableView->dequeueReusableCellWithIdentifier(m_firstCell->reuseIdentifier());
    return m_firstCell;
}

int SdropboxScreen::tableView_heightForRowAtIndexPath(TableView*, const IndexPath&)
{
    return kAccountRowHeight;
}

int SdropboxScreen::tableView_heightForHeaderInSection(TableView*, int)
{
    return HeaderHeight;
}

QWidget* SdropboxScreen::tableView_viewForHeaderInSection(TableView*, int)
{
    return CellLook::clearView(320, HeaderHeight);
}

// Both the height and the footer's text come from serviceProblem, so they agree within one reload.
// The normal note uses the fixed height given by the subclass.
int SdropboxScreen::tableView_heightForFooterInSection(TableView* tableView, int)
{
    // A problem with the service may need more lines than the note.
    const QString problem = serviceProblem();
    if (problem.isEmpty())
        return m_footerHeight;
    // The measured width leaves out both side margins, as the footer's layout does: a table 320
    // wide gives 320 - 2 * 15 = 290 for the text.
    const int text = SyncCells::noteHeight(problem, tableView->width() - 2 * FooterSide);
    // With a fixed height of 70, a text 45 high needs 6 + 45 + 6 = 57 and the footer stays at 70;
    // a text 75 high makes it 87.
    return qMax(m_footerHeight, FooterTop + text + FooterTop);
}

QWidget* SdropboxScreen::tableView_viewForFooterInSection(TableView*, int)
{
    // The table drops its footers on reload; each reload gets a new one.
    QWidget* footer = CellLook::clearView(320, m_footerHeight);
    footer->setObjectName("head1View");
    auto* column = new QVBoxLayout(footer);
    column->setContentsMargins(FooterSide, FooterTop, FooterSide, 0);
    const QString problem = serviceProblem();
    const QString text = problem.isEmpty() ? QStringLiteral("Turn on to keep your data in step on every device linked "
                                                            "to your Record Service account.")
                                           : problem;
    QLabel* note = SyncCells::makeNote(text, footer);
    if (!problem.isEmpty()) {
        note->setObjectName("serviceProblemLbel");
        // Replaces the grey that makeNote has set, so this must come after the note is made.
        CellLook::setTextColor(note, platform::Color::rgb(255, 149, 0));
    }
    column->addWidget(note);
    // The stretch takes the spare height below, which keeps the note at the top.
    column->addStretch();
    // A guarded pointer, which turns null by itself when the table deletes this footer.
    m_head1View = footer;
    return footer;
}
