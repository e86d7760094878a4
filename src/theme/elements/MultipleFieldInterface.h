/*
 * Lets callers treat an element as a row of texts reached by index, with the range rule kept in
 * one place. Implementations supply LAST() and the access to a field; clearAll() and
 * verifyFieldRange() build on those. Both bounds are inclusive, so an implementation without
 * fields needs a LAST() below 0.
 */
#pragma once

#include "base/Exception.h"

namespace vendrel::theme {

/// An element made of numbered text fields. An index outside FIRST() to LAST() throws
/// IndexOutOfBoundsException.
class MultipleFieldInterface {
public:
    [[nodiscard]] static int FIRST() { return 0; }
    [[nodiscard]] virtual int LAST() const = 0;
    [[nodiscard]] virtual int SIZE() const = 0;

    [[nodiscard]] virtual QString get(int index) const = 0;
    virtual void set(int index, const QString& text) = 0;
    virtual void setWithoutUndo(int index, const QString& text) = 0;
    virtual void clear(int index) = 0;
    virtual void reset(int index) = 0;

    [[nodiscard]] virtual QString getKey(int index) const = 0;
    [[nodiscard]] virtual QString getLabel(int index) const = 0;
    [[nodiscard]] virtual QString getCategory(int index) const = 0;
    [[nodiscard]] virtual QString getDomain(int index) const = 0;
    [[nodiscard]] virtual bool isDefault(int index) const = 0;
    [[nodiscard]] virtual bool isEditable(int index) const = 0;
    [[nodiscard]] virtual bool isMandatory(int index) const = 0;

    void clearAll()
    {
        // Goes through the virtual clear(), so each field is emptied by the implementation's own
        // rules, undo steps included.
        for (int index = FIRST(); index <= LAST(); ++index)
            clear(index);
    }

    void verifyFieldRange(int index) const
    {
        // With three fields LAST() is 2: index 2 passes, while 3 and -1 throw.
        if (index < FIRST() || index > LAST()) {
            throw base::IndexOutOfBoundsException(QString("Requested %1 Field [%2] is not between [0...%3]")
                                                      .arg(m_kindName)
                                                      .arg(index)
                                                      .arg(LAST()));
        }
    }

protected:
    explicit MultipleFieldInterface(const char* kindName) : m_kindName(kindName) {}
    // Protected and not virtual, so an element cannot be deleted through this interface.
    ~MultipleFieldInterface() = default;

private:
    // Just the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* m_kindName;
};

} // namespace vendrel::theme
