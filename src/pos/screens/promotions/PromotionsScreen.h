#pragma once

#include "PromotionEditorDialog.h"

#include "app/Outcome.h"

#include <QWidget>

class PromotionRepository;
class QPushButton;
class QToolButton;
class QVBoxLayout;

// The promotions module page: the company's promotions as cards, switched on and off at
// once, deleted after a question, created and edited in the editor. Without
// "promotions.manage" the list shows no buttons and its switches change nothing.
class PromotionsScreen final : public QWidget
{
    Q_OBJECT

public:
    // products: what the editor's product picker lists.
    PromotionsScreen(PromotionRepository &repository, ProductSource products,
                     QWidget *parent = nullptr);

    // Actions of the screen, as its buttons run them.
    void openEditor(const std::optional<Promotion> &promotion);
    void setActive(qint64 id, bool active);
    void askToDelete(const Promotion &promotion);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuild();
    void clearBody();
    void showEmptyState(bool mayManage);
    void afterWrite(const Outcome &outcome);
    void updateNewButton();

    PromotionRepository &m_repository;
    ProductSource m_products;
    QPushButton *m_newButton;
    QToolButton *m_newIconButton;
    QVBoxLayout *m_body;
};
