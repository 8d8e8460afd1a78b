#pragma once

#include "data/Supplier.h"

#include <QSet>
#include <QWidget>

class CardListDelegate;
class QLabel;
class QLineEdit;
class QListView;
class QToolButton;
class SupplierState;
class SuppliersModel;
class TopBar;

// "Directorio de Proveedores": the live suppliers, searched by name or document number, and
// every supplier action (buttons on each card from 900 by 550, else a menu). Writing actions
// and selection need "suppliers.manage"; a right click on a card starts the selection with it.
class SuppliersDirectoryScreen final : public QWidget
{
    Q_OBJECT

public:
    explicit SuppliersDirectoryScreen(SupplierState &state, QWidget *parent = nullptr);

    bool isSelecting() const { return m_selecting; }
    const QSet<qint64> &selectedIds() const { return m_selected; }
    bool isWideLayout() const;
    SuppliersModel *model() const { return m_model; }

    // The card action of that key on the supplier (see supplierCardActions, and "mapa").
    void runAction(const Supplier &supplier, const QString &key);
    void startSelection(std::optional<qint64> firstId);
    void toggleSupplierSelection(qint64 id);
    void selectAllVisibleSuppliers();
    void cancelSelection();
    void confirmDeleteSupplier(const Supplier &supplier);
    void deleteSelectedSuppliers();
    void syncSuppliersFromInventory();
    void openSupplierForm(const std::optional<Supplier> &supplier);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuildBar();
    void reload();
    void refreshMode();
    void refreshDueBadge();
    void showCardMenu(const Supplier &supplier, const QPoint &at);
    bool canManage() const;

    SupplierState &m_state;
    TopBar *m_bar;
    QLineEdit *m_search;
    SuppliersModel *m_model;
    QListView *m_list;
    CardListDelegate *m_delegate;
    QLabel *m_message;
    QToolButton *m_add;
    QToolButton *m_deleteSelected = nullptr;
    QLabel *m_dueBadge = nullptr;
    QList<QWidget *> m_barActions;
    bool m_wide = false;
    bool m_selecting = false;
    QSet<qint64> m_selected;
};
