#pragma once

#include <QFrame>
#include <QPushButton>
#include <QString>

#include <chrono>
#include <functional>

struct CarrierResult;

class ProgressSpinner;
class QLabel;

// A bold grey caption over a group of fields.
QLabel *carrierSectionLabel(const QString &text, QWidget *parent);

// An amber warning or a blue information with its icon.
class CarrierHintBox final : public QFrame
{
public:
    enum class Kind { Warning, Information };
    CarrierHintBox(Kind kind, const QString &text, QWidget *parent);
};

// The result of a save: hidden while the message is empty, else green after a success and
// red after a failure, with a tick or an error icon when asked for.
class CarrierMessageBox final : public QFrame
{
public:
    CarrierMessageBox(bool withIcon, QWidget *parent);
    void show(bool success, const QString &message);
    QString text() const;
    bool success() const { return m_success; }

private:
    QLabel *m_icon = nullptr;
    QLabel *m_text;
    bool m_success = false;
};

// The sheet's full-width save button, with a save icon when asked for: while saving it is
// disabled and shows a small spinner in place of the icon, beside the busy label (alone when
// that is empty).
class CarrierSaveButton final : public QPushButton
{
public:
    CarrierSaveButton(const QString &label, const QString &busyLabel, bool withIcon,
                      QWidget *parent);
    void setSaving(bool saving);

private:
    QString m_label;
    QString m_busyLabel;
    bool m_withIcon;
    ProgressSpinner *m_spinner;
};

// The end of a sheet's save once the cloud answered: a success reloads the carrier list (even
// when the sheet is gone); a sheet still open shows the result and, after a success, calls
// close once the wait is over.
void finishCarrierSave(QWidget *sheet, CarrierSaveButton *save, CarrierMessageBox *message,
                       const CarrierResult &result, std::chrono::milliseconds closeAfter,
                       std::function<void()> close);
