#pragma once

#include <QDialog>
#include <QPointer>

#include <utility>

// A dialog run modally over a screen that another event may remove while it waits (a logout
// arriving from elsewhere, say). It lives on the heap, so the screen can take it along when
// it goes, and exec() then answers no; the caller must not touch the screen after that.
template<typename Dialog>
class ModalDialog
{
public:
    template<typename... Args>
    explicit ModalDialog(Args &&...args) : m_dialog(new Dialog(std::forward<Args>(args)...))
    {}
    ~ModalDialog() { delete m_dialog.data(); }
    ModalDialog(const ModalDialog &) = delete;
    ModalDialog &operator=(const ModalDialog &) = delete;

    Dialog *get() const { return m_dialog.data(); }
    Dialog *operator->() const { return m_dialog.data(); }

    // Accepted, and still there: a dialog destroyed while it waited answers no.
    bool exec()
    {
        const int result = m_dialog->exec();
        return m_dialog && result == QDialog::Accepted;
    }

private:
    QPointer<Dialog> m_dialog;
};
