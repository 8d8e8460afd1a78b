#pragma once

#include "MeliTabPage.h"

#include <QJsonObject>
#include <QList>

#include <QCoroTask>

// "Preguntas": the buyers' questions of the bridge under the chosen filter, the sync with
// Mercado Libre and the answer to one question.
class MeliQuestionsTab final : public MeliTabPage
{
    Q_OBJECT

public:
    MeliQuestionsTab(MeliScreenSession &session, QWidget *parent);

    // sync: the bridge first fetches from Mercado Libre. Nothing while a load runs, nor for a
    // sync while one runs.
    QCoro::Task<> loadMeliQuestions(bool sync = false);
    bool loaded() const { return m_loaded; }
    bool loading() const { return m_loading; }
    bool syncing() const { return m_syncing; }
    int unansweredCount() const { return m_unanswered; }

Q_SIGNALS:
    void unansweredCountChanged(int count);

private:
    void rebuild();
    QWidget *filterRow(QWidget *parent);
    QWidget *questionCard(const QJsonObject &question, QWidget *parent);
    QCoro::Task<> answerQuestionFlow(QJsonObject question);
    void chooseFilter(const QString &filter);

    QList<QJsonObject> m_questions;
    int m_unanswered = 0;
    QString m_filter = QStringLiteral("UNANSWERED");
    bool m_loading = false;
    bool m_syncing = false;
    bool m_loaded = false;
};

// "date_created" as dd/MM HH:mm in the time it was written with; "—" when it is no date.
QString meliQuestionDate(const QString &dateCreated);
