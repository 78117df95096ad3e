#pragma once

#include "MonthView.h"

#include <QObject>

// The plugin object of the month view's module.
class MonthViewModule : public QObject, public MonthViewPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID MonthViewPlugin_iid)
    Q_INTERFACES(MonthViewPlugin)

public:
    MonthView* create(const Clock& clock, QWidget* parent) const override;
    YearView* createYear(const Clock& clock, QWidget* parent) const override;
};
