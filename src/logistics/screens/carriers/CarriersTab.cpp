#include "CarriersTab.h"

#include "AddCarrierSheet.h"
#include "CarrierCard.h"
#include "logistics/CarriersState.h"

#include "app/ShellState.h"
#include "ui/Icons.h"
#include "ui/ProgressSpinner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QWidget *centredColumn(QWidget *parent, QVBoxLayout *&column)
{
    auto *view = new QWidget(parent);
    auto *outer = new QVBoxLayout(view);
    outer->addStretch();
    column = new QVBoxLayout;
    column->setSpacing(10);
    outer->addLayout(column);
    outer->addStretch();
    return view;
}

QLabel *centredText(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

} // namespace

CarriersTab::CarriersTab(QWidget *parent)
    : QWidget(parent),
      m_state(CarriersState::instance()),
      m_mayManage(hasPermission(QStringLiteral("shipping.manage")))
{
    setObjectName(QStringLiteral("carriersTab"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    auto *bar = new QHBoxLayout;
    auto *title = new QLabel(QStringLiteral("Carriers de Envío"), this);
    title->setProperty("textRole", QStringLiteral("title"));
    bar->addWidget(title, 1);
    auto *reload = new QToolButton(this);
    reload->setObjectName(QStringLiteral("refreshCarriers"));
    reload->setIcon(themedIcon(IconKind::Sync));
    reload->setToolTip(QStringLiteral("Actualizar"));
    reload->setAutoRaise(true);
    connect(reload, &QToolButton::clicked, &m_state, &CarriersState::invalidate);
    bar->addWidget(reload);
    layout->addLayout(bar);

    m_views = new QStackedWidget(this);
    QVBoxLayout *column = nullptr;
    m_loading = centredColumn(m_views, column);
    column->addWidget(new ProgressSpinner(m_loading), 0, Qt::AlignCenter);
    m_error = errorView();
    m_empty = emptyView();
    auto *scroll = new QScrollArea(m_views);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    m_list = new QWidget(scroll);
    m_list->setObjectName(QStringLiteral("carrierList"));
    m_cards = new QVBoxLayout(m_list);
    m_cards->setContentsMargins(0, 4, 0, 80); // room for the floating button
    m_cards->setSpacing(10);
    scroll->setWidget(m_list);
    for (QWidget *view : {m_loading, m_error, m_empty, static_cast<QWidget *>(scroll)})
        m_views->addWidget(view);
    layout->addWidget(m_views, 1);

    if (m_mayManage) {
        m_add = new QPushButton(themedIcon(IconKind::Add, IconTone::OnPrimary),
                                QStringLiteral("Agregar Carrier"), this);
        m_add->setObjectName(QStringLiteral("addCarrierButton"));
        m_add->setProperty("variant", QStringLiteral("filled"));
        m_add->setMinimumHeight(44);
        connect(m_add, &QPushButton::clicked, this, [this] { openAddCarrierSheet(this); });
    }
    connect(&m_state, &CarriersState::changed, this, &CarriersTab::refresh);
}

QWidget *CarriersTab::errorView()
{
    QVBoxLayout *column = nullptr;
    QWidget *view = centredColumn(m_views, column);
    column->addWidget(new IconView(IconKind::CloudSync, 56, IconTone::Muted, view), 0,
                      Qt::AlignCenter);
    column->addWidget(centredText(QStringLiteral("Error al cargar carriers"), view));
    m_errorText = centredText(QString(), view);
    m_errorText->setObjectName(QStringLiteral("carriersErrorText"));
    m_errorText->setTextFormat(Qt::PlainText);
    m_errorText->setProperty("textRole", QStringLiteral("error"));
    column->addWidget(m_errorText);
    auto *retry = new QPushButton(QStringLiteral("Reintentar"), view);
    retry->setObjectName(QStringLiteral("retryCarriers"));
    connect(retry, &QPushButton::clicked, &m_state, &CarriersState::invalidate);
    column->addWidget(retry, 0, Qt::AlignCenter);
    return view;
}

QWidget *CarriersTab::emptyView()
{
    QVBoxLayout *column = nullptr;
    QWidget *view = centredColumn(m_views, column);
    view->setObjectName(QStringLiteral("carriersEmpty"));
    column->addWidget(new IconView(IconKind::Truck, 64, IconTone::Muted, view), 0, Qt::AlignCenter);
    auto *heading = centredText(QStringLiteral("Sin carriers configurados"), view);
    heading->setProperty("textRole", QStringLiteral("title"));
    column->addWidget(heading);
    auto *line = centredText(
        QStringLiteral("Conectá Correo Argentino, Andreani o un servicio de envío propio para "
                       "automatizar tus guías."),
        view);
    line->setProperty("textRole", QStringLiteral("muted"));
    column->addWidget(line);
    if (m_mayManage) {
        auto *add = new QPushButton(QStringLiteral("+ Agregar Correo Argentino / Carrier"), view);
        add->setObjectName(QStringLiteral("emptyAddCarrier"));
        add->setProperty("variant", QStringLiteral("tonal"));
        connect(add, &QPushButton::clicked, this, [this] { openAddCarrierSheet(this); });
        column->addWidget(add, 0, Qt::AlignCenter);
    }
    return view;
}

void CarriersTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    refresh();
}

void CarriersTab::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeAddButton();
}

void CarriersTab::placeAddButton()
{
    if (!m_add)
        return;
    m_add->adjustSize();
    const QSize size(std::max(m_add->sizeHint().width() + 24, 180), 48);
    m_add->setGeometry(width() - size.width() - 24, height() - size.height() - 24, size.width(),
                       size.height());
    m_add->raise();
}

void CarriersTab::refresh()
{
    switch (m_state.phase()) {
    case CarriersState::Phase::Loading:
        m_views->setCurrentWidget(m_loading);
        break;
    case CarriersState::Phase::Failed:
        m_errorText->setText(m_state.error());
        m_views->setCurrentWidget(m_error);
        break;
    case CarriersState::Phase::Ready: {
        while (QLayoutItem *item = m_cards->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        const QList<ShippingCarrier> carriers = m_state.held().value_or(QList<ShippingCarrier>());
        for (const ShippingCarrier &carrier : carriers)
            m_cards->addWidget(new CarrierCard(carrier, m_mayManage, m_list));
        m_cards->addStretch();
        m_views->setCurrentIndex(carriers.isEmpty() ? m_views->indexOf(m_empty) : 3);
        break;
    }
    }
    placeAddButton();
}
