#pragma once

#include "ui/SnackBar.h"
#include "ui/StyledTextField.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include <optional>

// Drives a screen the way a user does, from its root widget: finds widgets by objectName
// (a missing one stops the test), types into fields, clicks buttons, and reads the snack bar
// shown over the root.
class WidgetDriver
{
public:
    explicit WidgetDriver(QWidget *root = nullptr) : m_root(root) {}

    void setRoot(QWidget *root) { m_root = root; }

    template<typename T = QWidget> T *find(const QString &name) const
    {
        T *widget = m_root->findChild<T *>(name);
        if (!widget)
            qFatal("no widget %s", qPrintable(name));
        return widget;
    }

    // The line edit of the named field: a StyledTextField's, or a line edit of that name.
    QLineEdit *input(const QString &field) const
    {
        if (auto *styled = m_root->findChild<StyledTextField *>(field))
            return styled->lineEdit();
        return find<QLineEdit>(field);
    }

    // Types after what the field holds, key by key where the keyboard can; other characters
    // are inserted as typed text.
    void type(const QString &field, const QString &text) const
    {
        QLineEdit *edit = input(field);
        for (const QChar c : text) {
            if (c.unicode() < 128)
                QTest::keyClick(edit, c.toLatin1());
            else
                edit->insert(c);
        }
    }

    // Empties the field, then types.
    void retype(const QString &field, const QString &text) const
    {
        input(field)->clear();
        type(field, text);
    }

    void click(const QString &button) const { QTest::mouseClick(find<QAbstractButton>(button), Qt::LeftButton); }

    // The snack bar shown now, if any.
    SnackBar *snackBar() const { return currentSnackBar(m_root); }
    QString snackText() const
    {
        const SnackBar *snack = snackBar();
        return snack ? snack->text() : QString();
    }
    // Its colour: green success, red failure, orange warning; nothing without a snack bar.
    std::optional<SnackKind> snackKind() const
    {
        const SnackBar *snack = snackBar();
        return snack ? std::optional<SnackKind>(snack->kind()) : std::nullopt;
    }

private:
    QWidget *m_root;
};
