#include "app/MainForm.h"

#include <QPushButton>

namespace virelon {

QPushButton* TVirelonMainForm::MakeButton(QWidget* parent, const char* name, const char* caption, int left, int top,
                                          int width)
{
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromUtf8(name));
    button->setGeometry(left, top, width, 30);
    return button;
}

void TVirelonMainForm::AddParameter(Param id, QWidget* tab, int top)
{
    params_[static_cast<int>(id)] = new ParameterControl(RowOf(id), *this, tab, 8, top);
}

} // namespace virelon
