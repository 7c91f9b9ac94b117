/*
 * Switches a screen between its normal state and a search, driven by the search bar's signals.
 * setActive() changes the state and tells the delegate, textChanged() reloads the results, and
 * both end in updateCovers(), which shows the dimmed view while the bar is empty and the results
 * table while it holds text. Both covers are children of the contents view and lie below the bar.
 */
#include "platform/ui/SearchDisplayController.h"

#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/SearchBar.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"

#include <QEvent>

namespace platform {

void SearchDisplayDelegate::searchDisplayControllerWillBeginSearch(SearchDisplayController*) {}

void SearchDisplayDelegate::searchDisplayControllerWillEndSearch(SearchDisplayController*) {}

// By default each change of the text reloads the results. A delegate that returns false must call
// reloadData() on the results table itself once its results are ready.
bool SearchDisplayDelegate::searchDisplayController_shouldReloadTableForSearchString(SearchDisplayController*,
                                                                                     const QString&)
{
    return true;
}

namespace {

// The dimmed cover; a tap on it ends the search.
class DimmingView : public QWidget
{
public:
    DimmingView(SearchDisplayController* controller, QWidget* parent)
        : QWidget(parent)
        , m_controller(controller)
    {
        setAutoFillBackground(true);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, Color::black(0.6));
        setPalette(palette);
    }

protected:
    void mouseReleaseEvent(QMouseEvent*) override { m_controller->setActive(false, true); }

private:
    SearchDisplayController* m_controller;
};

} // namespace

SearchDisplayController::SearchDisplayController(SearchBar* searchBar, QWidget* contentsView, QObject* parent)
    : QObject(parent)
    , m_searchBar(searchBar)
    , m_contentsView(contentsView)
    , m_dimmingView(new DimmingView(this, contentsView))
    , m_resultsTable(new TableView(TableView::Style::Plain, contentsView))
{
    // Hidden explicitly, since children made before their parent is shown would otherwise appear
    // along with it.
    m_dimmingView->hide();
    m_resultsTable->hide();
    connect(searchBar, &SearchBar::textDidBeginEditing, this, [this] { setActive(true, true); });
    connect(searchBar, &SearchBar::cancelButtonClicked, this, [this] { setActive(false, true); });
    connect(searchBar, &SearchBar::textDidChange, this, &SearchDisplayController::textChanged);
}

void SearchDisplayController::setSearchResultsDataSource(TableViewDataSource* dataSource)
{
    m_resultsTable->setDataSource(dataSource);
}

void SearchDisplayController::setSearchResultsDelegate(TableViewDelegate* delegate)
{
    m_resultsTable->setDelegate(delegate);
}

void SearchDisplayController::setActive(bool active, bool animated)
{
    Q_UNUSED(animated)
    if (active == m_active || !m_searchBar)
        return;
    if (active) {
        if (auto* delegate = m_delegate.get())
            delegate->searchDisplayControllerWillBeginSearch(this);
        // Set before the field takes focus: focus makes the bar emit textDidBeginEditing, which
        // calls setActive(true) again, and that call must find the search active and return. The
        // delegate has been told before this, so it still sees isActive() as false.
        m_active = true;
        m_searchBar->setShowsCancelButton(true);
        m_searchBar->textField()->becomeFirstResponder();
    } else {
        if (auto* delegate = m_delegate.get())
            delegate->searchDisplayControllerWillEndSearch(this);
        // Cleared before the text is emptied, so the change this causes stops at the top of
        // textChanged() and neither asks the delegate nor reloads the table.
        m_active = false;
        m_searchBar->setText(QString());
        m_searchBar->setShowsCancelButton(false);
        m_searchBar->textField()->resignFirstResponder();
    }
    updateCovers();
}

void SearchDisplayController::textChanged(const QString& text)
{
    if (!m_active)
        return;
    // The table gets its place before the reload, so rows are laid out for the size it will have.
    placeCovers();
    auto* delegate = m_delegate.get();
    if (!delegate || delegate->searchDisplayController_shouldReloadTableForSearchString(this, text))
        m_resultsTable->reloadData();
    updateCovers();
}

void SearchDisplayController::placeCovers()
{
    if (!m_contentsView || !m_searchBar)
        return;
    // mapTo() needs the bar to lie somewhere inside the contents view. A bar of height 44 at the
    // top of a view 480 high gives top 44 and covers 436 high.
    const int top = m_searchBar->mapTo(m_contentsView, QPoint(0, m_searchBar->height())).y();
    const QRect below(0, top, m_contentsView->width(), qMax(0, m_contentsView->height() - top));
    m_dimmingView->setGeometry(below);
    m_resultsTable->setGeometry(below);
}

void SearchDisplayController::updateCovers()
{
    const bool hasText = m_searchBar && !m_searchBar->text().isEmpty();
    // Covers are placed when neither shows yet, as at the start of a search; switching between the
    // two keeps their geometry.
    if (m_active && !m_dimmingView->isVisible() && !m_resultsTable->isVisible())
        placeCovers();
    m_dimmingView->setVisible(m_active && !hasText);
    m_resultsTable->setVisible(m_active && hasText);
    if (m_active) {
        m_dimmingView->raise();
        m_resultsTable->raise();
    }
}

} // namespace platform
