/*
 * Shows and changes the report period held in ReportPeriodState. A click on a segment sets the
 * period directly, while the custom button goes through chooseCustomReportPeriod with the given
 * picker; showPeriod draws the buttons from the held value. It also runs on the state's changed
 * signal, so a period set elsewhere shows up here. The bar keeps only a reference to the state,
 * which must outlive it.
 */
#include "ReportPeriodBar.h"

#include "ReportLook.h"

#include "reports/ReportPeriodState.h"
#include "ui/Icons.h"
#include "ui/Theme.h"
#include "ui/ThemeStyle.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// The day is the one in local time, so the same instant can read differently in another time zone.
QString dayMonth(const DateTime &at)
{
    return at.toLocalQDateTime().date().toString(QStringLiteral("dd/MM"));
}

} // namespace

ReportPeriodBar::ReportPeriodBar(ReportPeriodState &period, CustomLabel label, QWidget *parent,
                                 ReportRangePicker pick)
    : QWidget(parent),
      m_period(period),
      m_label(label),
      m_pick(std::move(pick)),
      m_segments(new QButtonGroup(this)),
      m_custom(new QPushButton)
{
    setObjectName(QStringLiteral("reportPeriodBar"));
    // The row scrolls sideways where the window is narrower than the choices.
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    const std::pair<ReportPeriodKind, QString> kinds[] = {
        {ReportPeriodKind::today, QStringLiteral("Hoy")},
        {ReportPeriodKind::thisWeek, QStringLiteral("Semana")},
        {ReportPeriodKind::thisMonth, QStringLiteral("Mes")},
        {ReportPeriodKind::thisYear, QStringLiteral("Año")},
    };
    // An exclusive group does not let its checked button be unchecked, and a custom period needs
    // all four off.
    m_segments->setExclusive(false);
    for (const auto &[kind, text] : kinds) {
        auto *segment = new QPushButton(text, row);
        segment->setObjectName(QStringLiteral("periodSegment_") + text);
        styleChoiceButton(segment);
        // The kind is the button's id; the click handler casts it back and showPeriod compares
        // with it.
        m_segments->addButton(segment, int(kind));
        layout->addWidget(segment);
    }
    connect(m_segments, &QButtonGroup::idClicked, this, [this](int kind) {
        m_period.set(ReportPeriod{ReportPeriodKind(kind), std::nullopt, std::nullopt});
        // A click on the segment already checked unchecks it; this puts the check back even if set
        // reports no change.
        showPeriod();
    });
    layout->addSpacing(12);
    m_custom->setObjectName(QStringLiteral("periodCustom"));
    m_custom->setIcon(themedIcon(IconKind::Checklist, IconTone::Primary));
    m_custom->setIconSize(QSize(18, 18));
    connect(m_custom, &QPushButton::clicked, this,
            [this] { chooseCustomReportPeriod(this, m_period, m_pick); });
    // The button was created without a parent; adding it to the row's layout gives it one.
    layout->addWidget(m_custom);
    layout->addStretch();
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(row);
    // The height leaves room for the horizontal scroll bar below the row, so it does not cover the
    // buttons when it appears.
    scroll->setFixedHeight(row->sizeHint().height()
                           + scroll->horizontalScrollBar()->sizeHint().height());
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    connect(&m_period, &StateHolderBase::changed, this, &ReportPeriodBar::showPeriod);
    showPeriod();
}

QString ReportPeriodBar::customButtonText(const ReportPeriod &period, CustomLabel label)
{
    if (period.kind != ReportPeriodKind::custom)
        return QStringLiteral("Personalizado");
    const QString dates = dayMonth(reportPeriodStart(period)) + QStringLiteral(" - ")
                          + dayMonth(reportPeriodEnd(period));
    return label == CustomLabel::Dates
               ? dates
               : QStringLiteral("Personalizado (") + dates + QStringLiteral(")");
}

void ReportPeriodBar::showPeriod()
{
    const ReportPeriod &period = m_period.value();
    // setChecked does not emit clicked, so this sets off no new choice. For a custom period no id
    // matches and all segments go off.
    for (QAbstractButton *segment : m_segments->buttons())
        segment->setChecked(m_segments->id(segment) == int(period.kind));
    m_custom->setText(customButtonText(period, m_label));
    const Theme &theme = appliedTheme();
    const bool custom = period.kind == ReportPeriodKind::custom;
    m_custom->setStyleSheet(
        custom ? QStringLiteral("QPushButton { border: 2px solid %1; background: %2; color: %1; }")
                     .arg(cssColor(theme.primary), cssColor(withOpacity(theme.primary, 0.08)))
               : QStringLiteral("QPushButton { border: 1px solid %1; background: transparent; }")
                     .arg(cssColor(theme.outline)));
}
