#pragma once

#include "BalanceSeries.h"

#include <QWidget>

class QChart;
class QChartView;
class QTabWidget;

// The flexitime balance as bars, green above zero and red below: by day over the chosen month, and
// by month over the twelve months up to it.
class BalanceChart : public QWidget {
    Q_OBJECT

public:
    explicit BalanceChart(QWidget* parent = nullptr);

    void setSeries(const QList<BalanceSeries::Point>& days, const QList<BalanceSeries::Point>& months);

    QChart* monthChart() const;
    QChart* yearChart() const;

private:
    static void fill(QChart* chart, const QList<BalanceSeries::Point>& points, const QStringList& labels);

    QTabWidget* tabs;
    QChartView* monthView;
    QChartView* yearView;
};
