#pragma once

#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

class Logitem;

// The fills a browser has pending. A handed-over item waits for the next
// finished load, fills it with submit and then waits, as the second step,
// for the load after that, which it fills without submit; a picked item
// is filled at once and waits as the second step. Each pending fill keeps
// the mode it was given and the site it was meant for: it runs only on a
// page of that site (any host of its registrable domain), and a finished
// load of another site drops it.
class FillState
{
public:
    struct Fill
    {
        std::shared_ptr<Logitem> item;
        qint64 mode = 0;
        bool isSubmit = false;
    };

    // The editor's hand-over of item for the page at address; none forgets
    // an earlier hand-over.
    void handOver(const std::shared_ptr<Logitem>& item, qint64 mode, const QUrl& address);
    // A pick from the fill picker, filled at once into the page at address.
    void picked(const std::shared_ptr<Logitem>& item, qint64 mode, const QUrl& address);
    // What the load of page that just finished fills, if anything.
    std::optional<Fill> loadFinished(const QUrl& page);
    // Every pending fill goes (the browser closed).
    void clear();

    std::shared_ptr<Logitem> current_logitem() const { return m_current ? m_current->item : nullptr; }
    std::shared_ptr<Logitem> tempLogItem() const { return m_temp ? m_temp->item : nullptr; }

private:
    struct Pending
    {
        std::shared_ptr<Logitem> item;
        qint64 mode = 0;
        QString site;
    };

    static bool isFor(const Pending& pending, const QUrl& page);

    std::optional<Pending> m_current;
    std::optional<Pending> m_temp;
};
