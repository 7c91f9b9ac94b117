/*
 * Seeds a store whose contents tests can compare as short text. The constructor puts the password
 * in the session, builds a category, a group and item I-1 with a login, a picture and a pin, and
 * saves once at the end. field() and image() add further rows without saving, while
 * storedEntries() reads the stored rows back decrypted and listed() does the same for an editor's
 * working list.
 */
#pragma once

// A store with one item of a user category: fields and pictures with values
// encrypted under the master password in memory, some of them seen by the
// cloud sync (tracked), as the editor finds them.
#include "StoreFixture.h"

#include "core/Sarvex.h"
#include "edit/ItemWorkingCopy.h"

#include <QBuffer>
#include <QImage>

#include <optional>

class EditStore : public StoreFixture
{
public:
    static constexpr const char* password = "correct horse";

    EditStore()
    {
        core().session().setTarnel(password);
        category = addCategory("C-1", "Bank", 1);
        category->setIconName("icon_11.png");
        group = addGroup("G-1", 1);
        // Made before the entries below, since image() and a field() call without an owner attach
        // to this member.
        item = addItem("I-1", category, nullptr, true);
        item->setItemValue(Sarvex::encrypt("Savings", password));
        item->setItemNote(Sarvex::encrypt("the note", password));
        login = field("login", "anna", 0, true);
        picture = image(1, true);
        pin = field("pin", "1234", 2, false);
        context().save();
    }

    std::shared_ptr<Logproperty> field(const QString& name, const QString& value, qint64 orderNum, bool tracked,
                                       const std::shared_ptr<Logitem>& owner = nullptr)
    {
        auto f = addField(owner ? owner : item, name, orderNum, tracked);
        // The uuid follows from the name, so login becomes F-login, and two fields of the same
        // name would share one.
        f->setUuid("F-" + name);
        f->setPropertyValue(Sarvex::encrypt(value, password));
        return f;
    }

    std::shared_ptr<Logimage> image(qint64 orderNum, bool tracked)
    {
        auto p = addImage(item, orderNum, tracked);
        // Named by position: image(1, true) is P-1, and a second picture at the same position
        // would get the same uuid.
        p->setUuid(QStringLiteral("P-%1").arg(orderNum));
        p->setImage(*Sarvex::data_encrypt(jpeg(Qt::red), password));
        return p;
    }

    static QByteArray jpeg(QColor colour)
    {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(colour);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPG");
        return bytes;
    }

    static QString plain(const QString& stored)
    {
        const auto value = Sarvex::decrypt(stored, password);
        // A failed decryption becomes a visible marker in the compared text instead of a read from
        // an empty optional.
        return value ? *value : QStringLiteral("<none>");
    }

    // The stored rows of the item as "uuid:position:value" by position; a
    // picture shows as "picture", a tombstone with a trailing "(deleted)".
    QStringList storedEntries(const QString& itemUuid = "I-1")
    {
        // Fields and pictures come from separate fetches, so both are collected with their
        // position and sorted together. A new store gives F-login:0:anna, P-1:1:picture and
        // F-pin:2:1234.
        std::vector<std::pair<qint64, QString>> rows;
        for (const auto& f : context().fetch<Logproperty>()) {
            if (f->parentUuid() == itemUuid)
                rows.push_back({f->orderNum(), QStringLiteral("%1:%2:%3%4")
                                                   .arg(f->uuid())
                                                   .arg(f->orderNum())
                                                   .arg(plain(f->propertyValue()))
                                                   .arg(f->status() ? " (deleted)" : "")});
        }
        for (const auto& p : context().fetch<Logimage>()) {
            if (p->parentUuid() == itemUuid)
                rows.push_back({p->orderNum(), QStringLiteral("%1:%2:picture%3")
                                                   .arg(p->uuid())
                                                   .arg(p->orderNum())
                                                   .arg(p->status() ? " (deleted)" : "")});
        }
        // Compares positions only; being stable, it keeps a field ahead of a picture at the same
        // position.
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        QStringList out;
        for (const auto& row : rows)
            out << row.second;
        return out;
    }

    // The working list as "uuid:value".
    static QStringList listed(const ItemWorkingCopy& copy)
    {
        // Keeps the working copy's own order and leaves out positions, so a moved row shows only
        // by its place in the list.
        QStringList out;
        for (const ItemEntry& entry : copy.entries()) {
            const auto value = copy.plainValue(entry);
            out << entry->uuid() + ":" + (ItemWorkingCopy::asImage(entry) ? QStringLiteral("picture")
                                                                           : value.value_or("<none>"));
        }
        return out;
    }

    std::shared_ptr<Category_Plinvo> category;
    std::shared_ptr<Group> group;
    std::shared_ptr<Logitem> item;
    std::shared_ptr<Logproperty> login;
    std::shared_ptr<Logimage> picture;
    std::shared_ptr<Logproperty> pin;
};
