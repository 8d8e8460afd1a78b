#pragma once

#include "ui/Icons.h"

#include <QAbstractListModel>
#include <QColor>
#include <QList>
#include <QListView>
#include <QString>

#include <functional>
#include <optional>

// A coloured tag of a card's header ("EN CARTERA", "VISA CRÉDITO (3c)").
struct HubCardChip
{
    HubCardChip(QString text, QColor color, std::optional<IconKind> icon = std::nullopt)
        : text(std::move(text)), color(color), icon(icon)
    {
    }
    QString text;
    QColor color;
    std::optional<IconKind> icon;
};

struct HubCardLine
{
    enum class Look { Plain, Bold, Muted, Italic, Box };
    HubCardLine(QString text, Look look = Look::Plain, QColor color = {})
        : text(std::move(text)), look(look), color(color)
    {
    }
    QString text;
    Look look;
    QColor color; // a Box's tint
};

// A button drawn on a card; without text it is a round icon button with a tooltip.
struct HubCardButton
{
    HubCardButton(QString id, QString text, IconKind icon, QColor color, bool filled = true,
                  QString toolTip = {})
        : id(std::move(id)),
          text(std::move(text)),
          icon(icon),
          color(color),
          filled(filled),
          toolTip(std::move(toolTip))
    {
    }
    QString id;
    QString text;
    IconKind icon;
    QColor color;
    bool filled;
    QString toolTip;
};

// What one card of the finance hub's lists shows: a round avatar (a letter) or a tinted icon
// box, the header chips, the detail lines, the amount block, a date and the buttons. The wide
// layout keeps the amount, the date and the buttons in a column at the end; the compact one
// puts the amount at the end of the first line and the date and buttons on a row below.
struct HubCard
{
    std::optional<QString> avatar;
    std::optional<IconKind> icon;
    QColor accent;
    QList<HubCardChip> chips;
    QString chipsNote; // a muted text after the chips, on their line
    QList<HubCardLine> lines;
    QString amountCaption;
    QString amount;
    QColor amountColor;
    QString amountNote;
    QString dateText;
    QList<HubCardButton> buttons;
    // Compact: the buttons stay under the amount instead of taking a row below the details.
    bool buttonsBesideWhenCompact = false;
};

// The cards of a list, built on demand from the row.
class HubCardModel final : public QAbstractListModel
{
    Q_OBJECT

public:
    using Builder = std::function<HubCard(int row)>;

    using QAbstractListModel::QAbstractListModel;

    void setCards(int count, Builder builder);
    HubCard card(int row) const { return m_builder(row); }

    int rowCount(const QModelIndex &parent = {}) const override;
    // DisplayRole: every text of the card, one per line, as the user reads it.
    QVariant data(const QModelIndex &index, int role) const override;

private:
    int m_count = 0;
    Builder m_builder;
};

// A list of hub cards; a click on a card's button reports the row and the button's id.
class HubCardList final : public QListView
{
    Q_OBJECT

public:
    explicit HubCardList(const QString &name, QWidget *parent = nullptr);

    HubCardModel *cards() const { return m_model; }
    void setWideLayout(bool wide);
    bool wideLayout() const { return m_wide; }
    // Where the row's button is drawn, in viewport coordinates; empty when it has none.
    QRect buttonRect(int row, const QString &id) const;

Q_SIGNALS:
    void buttonClicked(int row, const QString &id);

private:
    HubCardModel *m_model;
    bool m_wide = true;
};
