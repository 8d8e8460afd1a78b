#pragma once

#include "data/Client.h"

#include <QTimer>
#include <QWidget>

class ClientCardDelegate;
class ClientDirectoryModel;
class PartnersState;
class QLabel;
class QLineEdit;
class QListView;
class QStackedWidget;
class QToolButton;
class TopBar;

// "Directorio de clientes", the clients module's page: the live clients of clientList found
// by name or document, each opening its profile; with "clients.manage", the new-client button
// and single and bulk soft deletes. Selected clients hidden by the search stay selected and
// are deleted with the others.
class ClientsDirectoryScreen final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kLongPressMs = 600;

    explicit ClientsDirectoryScreen(PartnersState &state, QWidget *parent = nullptr);
    ~ClientsDirectoryScreen() override;

    ClientDirectoryModel &model() const { return *m_model; }
    bool canManage() const;

    // What a tap, a long press and the delete icon of a row do.
    void tapClient(int row);
    void pressClient(int row);
    void confirmDeleteClient(const Client &client);
    void deleteSelectedClients();
    void setSelectionMode(bool on, const QSet<qint64> &selected = {});

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void reload();
    void refresh();
    void refreshBar();

    PartnersState &m_state;
    ClientDirectoryModel *m_model;
    ClientCardDelegate *m_delegate;
    TopBar *m_bar;
    QToolButton *m_massDelete;
    QWidget *m_guide;
    QToolButton *m_selectAll;
    QToolButton *m_cancelSelection;
    QToolButton *m_deleteSelected;
    QLineEdit *m_search;
    QStackedWidget *m_stack;
    QLabel *m_message;
    QListView *m_list;
    QToolButton *m_add;
    QTimer m_pressTimer;
    int m_pressedRow = -1;
    bool m_longPressed = false;
};
