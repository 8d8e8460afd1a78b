#pragma once

#include <QPushButton>

class ProgressSpinner;
class QLabel;

// "G" in a white circle and the label; while busy it is disabled and shows a small progress
// indicator in place of the mark.
class GoogleSignInButton final : public QPushButton
{
    Q_OBJECT

public:
    explicit GoogleSignInButton(const QString &label, QWidget *parent = nullptr);

    void setBusy(bool busy);

private:
    QLabel *m_mark;
    ProgressSpinner *m_spinner;
};
