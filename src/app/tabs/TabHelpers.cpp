#include "app/tabs/TabHost.h"

#include <QPushButton>

namespace virelon {

QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, int left, int top, int width)
{
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromUtf8(name));
    button->setGeometry(left, top, width, 30);
    return button;
}

void ResetParameters(TabHost& host, std::initializer_list<Param> group)
{
    SetDefaults(host.model(), group);
    for (Param p : group)
        host.Control(p).ShowValue();
    for (Param p : group)
        host.Control(p).SetPositionFromValue();
}

void SetDefaults(Model& m, std::initializer_list<Param> group)
{
    for (Param p : group)
        SetValueOf(m, p, RangeOf(p).Default);
}

} // namespace virelon
