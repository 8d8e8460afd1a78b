#pragma once

#include "assist/MiniDiagnostic.h"

#include <QSet>
#include <QString>
#include <QWidget>

#include <functional>

class ToggleSwitch;

// The help centre's tab of guided tours: guide mode, repeating every tour, and the tour of
// each module.
class GuidesTab final : public QWidget
{
    Q_OBJECT

public:
    using PermissionSource = std::function<QSet<QString>()>;

    GuidesTab(std::function<void(int)> selectModule, PermissionSource permissions, DiagnosticSource diagnostic,
              QWidget *parent = nullptr);

private:
    QWidget *moduleCard(int index);

    std::function<void(int)> m_selectModule;
    PermissionSource m_permissions;
    ToggleSwitch *m_guideMode;
};
