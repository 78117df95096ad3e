#include "BalanceChart.h"

#include <QBarSet>
#include <QCategoryAxis>
#include <QChartView>
#include <QLocale>
#include <QStackedBarSeries>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QValueAxis>

namespace {
const QColor credit(40, 160, 60);
const QColor debit(200, 40, 40);

QChartView* newView(const QString& name, QWidget* parent)
{
    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setMargins(QMargins(2, 2, 2, 2));
    // The axis's "1,5" Stunden, in German whatever the system speaks.
    chart->setLocale(QLocale(QLocale::German, QLocale::Germany));
    chart->setLocalizeNumbers(true);
    auto* view = new QChartView(chart, parent);
    view->setMinimumSize(260, 180);
    view->setAccessibleName(name);
    // A picture without keys of its own: Tab goes from the page's tab on to the buttons.
    view->setFocusPolicy(Qt::NoFocus);
    return view;
}
} // namespace

BalanceChart::BalanceChart(QWidget* parent)
    : QWidget(parent)
    , tabs(new QTabWidget(this))
    , monthView(newView(tr("Gleitzeitkonto im Monat"), tabs))
    , yearView(newView(tr("Gleitzeitkonto über zwölf Monate"), tabs))
{
    tabs->setObjectName(QStringLiteral("balanceTabs"));
    tabs->setAccessibleName(tr("Gleitzeitkonto"));
    tabs->addTab(monthView, tr("Monat"));
    tabs->addTab(yearView, tr("Zwölf Monate"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs);
}

QChart* BalanceChart::monthChart() const
{
    return monthView->chart();
}

QChart* BalanceChart::yearChart() const
{
    return yearView->chart();
}

void BalanceChart::setSeries(const QList<BalanceSeries::Point>& days, const QList<BalanceSeries::Point>& months)
{
    QStringList dayLabels;
    for (const BalanceSeries::Point& point : days)
        dayLabels << QString::number(point.date.day());
    QStringList monthLabels;
    const QLocale german(QLocale::German);
    // Three letters fit under a bar; the year is that of the chosen month or the one before.
    for (const BalanceSeries::Point& point : months)
        monthLabels << german.standaloneMonthName(point.date.month(), QLocale::ShortFormat).left(3);
    fill(monthChart(), days, dayLabels);
    fill(yearChart(), months, monthLabels);
}

void BalanceChart::fill(QChart* chart, const QList<BalanceSeries::Point>& points, const QStringList& labels)
{
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes())
        chart->removeAxis(axis);

    // Two stacked sets, one of them zero at every point, give each bar the colour of its sign.
    auto* above = new QBarSet(tr("Guthaben"));
    auto* below = new QBarSet(tr("Minus"));
    above->setColor(credit);
    above->setBorderColor(credit);
    below->setColor(debit);
    below->setBorderColor(debit);
    double low = 0;
    double high = 0;
    for (const BalanceSeries::Point& point : points) {
        const double hours = point.future ? 0.0 : double(point.minutes) / 60.0;
        *above << (hours > 0 ? hours : 0.0);
        *below << (hours < 0 ? hours : 0.0);
        low = qMin(low, hours);
        high = qMax(high, hours);
    }
    auto* series = new QStackedBarSeries;
    series->setBarWidth(0.8);
    series->append(above);
    series->append(below);
    chart->addSeries(series);

    // A month's 31 days get a number at every fifth; twelve months each get their name, centred
    // under the bar so that it has the bar's whole width.
    auto* categories = new QCategoryAxis;
    categories->setRange(-0.5, double(points.size()) - 0.5);
    if (labels.size() > 12) {
        categories->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        for (int i = 0; i < labels.size(); ++i) {
            if (i % 5 == 0 || i == labels.size() - 1)
                categories->append(labels.at(i), i);
        }
    } else {
        categories->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
        categories->setStartValue(-0.5);
        for (int i = 0; i < labels.size(); ++i)
            categories->append(labels.at(i), i + 0.5);
    }
    QFont small = categories->labelsFont();
    small.setPointSizeF(7);
    categories->setLabelsFont(small);
    categories->setGridLineVisible(false);
    chart->addAxis(categories, Qt::AlignBottom);
    series->attachAxis(categories);
    auto* values = new QValueAxis;
    values->setRange(low, high > low ? high : low + 1);
    values->applyNiceNumbers();
    // The localised labels need a precision: "%g" alone leaves them empty.
    values->setLabelFormat(QStringLiteral("%.4g"));
    values->setTitleText(tr("Stunden"));
    chart->addAxis(values, Qt::AlignLeft);
    series->attachAxis(values);
}
