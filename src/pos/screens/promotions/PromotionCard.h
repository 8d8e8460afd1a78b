#pragma once

#include "data/Promotion.h"

#include <QFrame>

#include <functional>

// One promotion in the promotions list: badge, name, rule, what it applies to, status, the
// on/off switch, and the edit and delete buttons when their actions are given.
class PromotionCard final : public QFrame
{
    Q_OBJECT

public:
    struct Actions
    {
        std::function<void()> edit;   // none: no edit button
        std::function<void()> remove; // none: no delete button
        std::function<void(bool active)> setActive;
    };

    PromotionCard(const Promotion &promotion, const QString &scope, Actions actions,
                  QWidget *parent = nullptr);
};
