/*
 * Generates the getter and setter pairs through which entity classes read and write their values
 * and links by position. Both halves of a pair expand with the same index, so they reach the same
 * slot, but the compiler cannot tell when an index belongs to another attribute. A to-one link is
 * cleared through its own nullptr overload, because T cannot be deduced from nullptr.
 */
#pragma once

// Typed accessors for entity classes deriving from platform::ManagedObject.
// Each names the attribute's index in the entity's attribute list.

#define VK_TEXT(getter, setter, index)                                                                  \
    QString getter() const { return textValue(index); }                                                 \
    void setter(const QString& v) { setValue(index, v.isNull() ? QVariant() : QVariant(v)); }

// Has no null form, unlike the other value setters: passing 0 stores the number 0, not an empty
// QVariant.
#define VK_NUMBER(getter, setter, index)                                                                \
    qint64 getter() const { return numberValue(index); }                                                \
    void setter(qint64 v) { setValue(index, QVariant(v)); }

// An invalid QDateTime, such as a default-constructed one, is stored as an empty QVariant, so
// passing QDateTime() clears the date.
#define VK_DATE(getter, setter, index)                                                                  \
    QDateTime getter() const { return dateValue(index); }                                               \
    void setter(const QDateTime& v) { setValue(index, v.isValid() ? QVariant(v) : QVariant()); }

// Null and empty differ: QByteArray() stores an empty QVariant, while QByteArray("") stores a
// value of zero length.
#define VK_DATA(getter, setter, index)                                                                  \
    QByteArray getter() const { return dataValue(index); }                                              \
    void setter(const QByteArray& v) { setValue(index, v.isNull() ? QVariant() : QVariant(v)); }

// Relation accessors are templates so the partner class may be incomplete here.
#define VK_TO_ONE(getter, setter, Type, index)                                                          \
    template <class T = Type>                                                                           \
    std::shared_ptr<T> getter() const { return toOneAs<T>(index); }                                     \
    template <class T>                                                                                  \
    void setter(const std::shared_ptr<T>& v) { setToOne(index, v); }                                   \
    void setter(std::nullptr_t) { setToOne(index, nullptr); }

// Gives a vector by value and no setter, so adding to or erasing from the result changes no link.
#define VK_TO_MANY(getter, Type, index)                                                                 \
    template <class T = Type>                                                                           \
    std::vector<std::shared_ptr<T>> getter() const { return toManyAs<T>(index); }
