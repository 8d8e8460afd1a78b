/*
 * Lets the user edit the waiting bubble and the hours of human attention in a modal dialog, and
 * returns the result or nothing. The form works on a draft copied from the caller's settings:
 * switches, time buttons and day chips write to it as they change, while the message is read from
 * its field only when the result is asked for. Cancelling leaves the caller's settings as they
 * were, and accepting returns a new value for the caller to use. Times are kept as "HH:mm" text
 * and converted for the time picker.
 */
#include "HumanHoursDialog.h"

#include "ChatLook.h"

#include "ui/ConfirmDialog.h"
#include "ui/FlowLayout.h"
#include "ui/ModalDialog.h"
#include "ui/ThemeStyle.h"
#include "ui/ToggleSwitch.h"
#include "ui/WindowMetrics.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStringList>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The chips in their order, Monday first, with the day numbers they stand for.
const QList<QPair<QString, int>> kDays = {{QStringLiteral("Lun"), 1}, {QStringLiteral("Mar"), 2},
                                          {QStringLiteral("Mié"), 3}, {QStringLiteral("Jue"), 4},
                                          {QStringLiteral("Vie"), 5}, {QStringLiteral("Sáb"), 6},
                                          {QStringLiteral("Dom"), 0}};

// A part that is absent or not a number gives the fallback; spaces around a number are ignored.
// The range is not checked here.
int partOr(const QStringList &parts, int index, int fallback)
{
    bool ok = false;
    const int value = index < parts.size() ? parts[index].trimmed().toInt(&ok) : 0;
    return ok ? value : fallback;
}

// The system's time choice, as a small dialog over the form.
std::optional<QTime> pickTime(QWidget *parent, const QTime &initial)
{
    ModalDialog<ConfirmDialog> dialog(parent, QStringLiteral("Elegí la hora"),
                                      QStringLiteral("Cancelar"), QStringLiteral("Aceptar"),
                                      IconKind::Clock);
    dialog->setObjectName(QStringLiteral("timePicker"));
    auto *edit = new QTimeEdit(initial, dialog.get());
    edit->setObjectName(QStringLiteral("timePickerEdit"));
    edit->setDisplayFormat(QStringLiteral("HH:mm"));
    dialog->addBodyWidget(edit);
    if (!dialog.exec())
        return std::nullopt;
    return edit->time();
}

QWidget *switchRow(ToggleSwitch *toggle, const QString &text, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(text, row);
    label->setWordWrap(true);
    layout->addWidget(label, 1);
    layout->addWidget(toggle);
    return row;
}

// The form of the dialog over its draft.
class HoursForm final : public QWidget
{
public:
    HoursForm(const HumanHoursSettings &current, QWidget *parent)
        : QWidget(parent), m_draft(current)
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(12);
        auto *bubble = new ToggleSwitch(this);
        bubble->setObjectName(QStringLiteral("hoursBubbleSwitch"));
        bubble->setChecked(current.bubbleEnabled);
        layout->addWidget(switchRow(
            bubble, QStringLiteral("Mostrar burbuja cuando haya clientes esperando"), this));
        auto *messageBox = new QWidget(this);
        auto *messageLayout = new QVBoxLayout(messageBox);
        messageLayout->setContentsMargins(0, 0, 0, 0);
        messageLayout->addWidget(new QLabel(QStringLiteral("Mensaje de la burbuja"), messageBox));
        m_message = new QLineEdit(current.bubbleMessage, messageBox);
        m_message->setObjectName(QStringLiteral("hoursBubbleMessage"));
        m_message->setMaxLength(200);
        messageLayout->addWidget(m_message);
        layout->addWidget(messageBox);

        auto *schedule = new ToggleSwitch(this);
        schedule->setObjectName(QStringLiteral("hoursScheduleSwitch"));
        schedule->setChecked(current.humanHoursEnabled);
        layout->addWidget(
            switchRow(schedule, QStringLiteral("Configurar horario de atención humana"), this));
        auto *hours = new QWidget(this);
        auto *hoursLayout = new QVBoxLayout(hours);
        hoursLayout->setContentsMargins(0, 0, 0, 0);
        auto *times = new QHBoxLayout;
        times->addWidget(timeButton(QStringLiteral("hoursFrom"), QStringLiteral("Desde "),
                                    &HumanHoursSettings::startTime, hours));
        times->addWidget(timeButton(QStringLiteral("hoursTo"), QStringLiteral("Hasta "),
                                    &HumanHoursSettings::endTime, hours));
        hoursLayout->addLayout(times);
        hoursLayout->addWidget(new QLabel(QStringLiteral("Días de atención:"), hours));
        auto *chips = new FlowLayout(nullptr, 8);
        for (const auto &day : kDays)
            chips->addWidget(dayChip(day.first, day.second, hours));
        hoursLayout->addLayout(chips);
        layout->addWidget(hours);

        // The switches got their values before their signals were connected, so the first
        // visibility is set here. Hiding a part keeps its values: times and days survive switching
        // the schedule off and on.
        messageBox->setVisible(current.bubbleEnabled);
        hours->setVisible(current.humanHoursEnabled);
        connect(bubble, &ToggleSwitch::toggled, this, [this, messageBox](bool on) {
            m_draft.bubbleEnabled = on;
            messageBox->setVisible(on);
        });
        connect(schedule, &ToggleSwitch::toggled, this, [this, hours](bool on) {
            m_draft.humanHoursEnabled = on;
            hours->setVisible(on);
        });
    }

    HumanHoursSettings settings() const
    {
        HumanHoursSettings settings = m_draft;
        const QString message = m_message->text().trimmed();
        // A blank message falls back to the one a default-made settings value has. The field is
        // read even while its switch hides it.
        settings.bubbleMessage = message.isEmpty() ? HumanHoursSettings().bubbleMessage : message;
        return settings;
    }

private:
    // One builder serves both ends of the schedule: `field` names the member of the draft that the
    // button shows and edits.
    QPushButton *timeButton(const QString &name, const QString &prefix,
                            QString HumanHoursSettings::*field, QWidget *parent)
    {
        auto *button = new QPushButton(themedIcon(IconKind::Clock, IconTone::Primary),
                                       prefix + m_draft.*field, parent);
        button->setObjectName(name);
        button->setProperty("variant", QStringLiteral("outlined"));
        // Push buttons in a dialog are auto-default, so without this Enter in the message field
        // could open the time picker.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, button, prefix, field] {
            // The draft is read at each click, so the picker opens on the last choice. Cancelling
            // changes neither the draft nor the label. A stored "9:5" is shown as it is until a
            // choice rewrites it, then as "09:05" if the same time is accepted.
            if (const std::optional<QTime> chosen = pickTime(this, parseTimeText(m_draft.*field))) {
                m_draft.*field = formatTimeText(*chosen);
                button->setText(prefix + m_draft.*field);
            }
        });
        return button;
    }

    QPushButton *dayChip(const QString &label, int day, QWidget *parent)
    {
        auto *chip = new QPushButton(label, parent);
        chip->setObjectName(QStringLiteral("hoursDay_%1").arg(day));
        // This makes the chip checkable, so it must come before setChecked, which has no effect on
        // a button that is not.
        styleChatChip(chip, appliedTheme().primary);
        chip->setChecked(m_draft.days.contains(day));
        connect(chip, &QPushButton::toggled, this, [this, day](bool on) {
            // No day is added twice, and removal takes out every copy. The list keeps the order of
            // the clicks, not of the week: with 1 and 2 chosen, switching 1 off and on gives 2, 1.
            if (on && !m_draft.days.contains(day))
                m_draft.days.append(day);
            else if (!on)
                m_draft.days.removeAll(day);
        });
        return chip;
    }

    HumanHoursSettings m_draft;
    QLineEdit *m_message;
};

} // namespace

QTime parseTimeText(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    // Fallbacks and limits keep the result a valid time: "18" gives 18:00, "abc" gives 09:00 and
    // "25:70" is cut to 23:59.
    return QTime(std::clamp(partOr(parts, 0, 9), 0, 23), std::clamp(partOr(parts, 1, 0), 0, 59));
}

QString formatTimeText(const QTime &time)
{
    // Hours and minutes get two digits each, so nine o'clock is "09:00"; seconds are dropped, and
    // an invalid time gives an empty string.
    return time.toString(QStringLiteral("HH:mm"));
}

std::optional<HumanHoursSettings> openHumanHoursDialog(QWidget *parent,
                                                       const HumanHoursSettings &current)
{
    ModalDialog<ConfirmDialog> dialog(parent, QStringLiteral("Burbuja y horarios de atención"),
                                      QStringLiteral("Cancelar"), QStringLiteral("Guardar"),
                                      IconKind::Clock);
    dialog->setObjectName(QStringLiteral("humanHoursDialog"));
    auto *scroll = new QScrollArea(dialog.get());
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *form = new HoursForm(current, scroll);
    scroll->setWidget(form);
    // The form is 440 wide inside the dialog's margins.
    dialog->setFixedWidth(int(dialogWidth(parent, 440 + 2 * 24)));
    // A form that asks for 300 is given at least that; one that asks for 600 is only promised 420
    // and scrolls if it gets no more. Parts hidden at this point are not counted.
    scroll->setMinimumHeight(std::min(form->sizeHint().height(), 420));
    dialog->addBodyWidget(scroll);
    if (!dialog.exec())
        return std::nullopt;
    return form->settings();
}
