#pragma once

// Typed accessors for entity classes deriving from platform::ManagedObject.
// Each names the attribute's index in the entity's attribute list.

#define VK_TEXT(getter, setter, index)                                                                  \
    QString getter() const { return textValue(index); }                                                 \
    void setter(const QString& v) { setValue(index, v.isNull() ? QVariant() : QVariant(v)); }

#define VK_NUMBER(getter, setter, index)                                                                \
    qint64 getter() const { return numberValue(index); }                                                \
    void setter(qint64 v) { setValue(index, QVariant(v)); }

#define VK_DATE(getter, setter, index)                                                                  \
    QDateTime getter() const { return dateValue(index); }                                               \
    void setter(const QDateTime& v) { setValue(index, v.isValid() ? QVariant(v) : QVariant()); }

#define VK_DATA(getter, setter, index)                                                                  \
    QByteArray getter() const { return dataValue(index); }                                              \
    void setter(const QByteArray& v) { setValue(index, v.isNull() ? QVariant() : QVariant(v)); }

#define VK_TO_ONE(getter, setter, Type, index)                                                          \
    std::shared_ptr<Type> getter() const { return toOneAs<Type>(index); }                               \
    void setter(const std::shared_ptr<Type>& v) { setToOne(index, v); }

#define VK_TO_MANY(getter, Type, index)                                                                 \
    std::vector<std::shared_ptr<Type>> getter() const { return toManyAs<Type>(index); }
