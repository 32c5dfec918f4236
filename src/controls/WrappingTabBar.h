#pragma once
// A tab bar whose captions wrap onto two lines, so that the five long captions of the parameter
// pages all fit the fixed width of the page control without scroll arrows or elided text.

#include <QTabBar>

namespace virelon {

class WrappingTabBar : public QTabBar {
public:
    explicit WrappingTabBar(QWidget* parent = nullptr);

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
    void paintEvent(QPaintEvent* event) override;

private:
    QRect TextRect(int index) const;
};

} // namespace virelon
