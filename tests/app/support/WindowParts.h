#pragma once
// The window's parts as a user meets them: found by their object names, as the accessibility
// tools and the tooltips find them, never through the window's members.

#include "app/MainForm.h"
#include "controls/ImageView.h"
#include "controls/NumberEdit.h"
#include "controls/ParameterTable.h"
#include "controls/TrackBar.h"

#include "controls/StringGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

namespace virelon::test {

// The window's child named `name`; a missing one fails the test and gives null.
template <class T> T* Named(const QWidget& window, const QString& name)
{
    T* w = window.findChild<T*>(name);
    EXPECT_NE(w, nullptr) << "no component named " << name.toStdString();
    return w;
}

inline ImageView* Picture(const QWidget& window) { return Named<ImageView>(window, QStringLiteral("OutputImage")); }
inline QTabWidget* Pages(const QWidget& window) { return Named<QTabWidget>(window, QStringLiteral("NeuronPageControl")); }
inline QWidget* Page(const QWidget& window, const char* name) { return Named<QWidget>(window, QString::fromUtf8(name)); }
inline QPushButton* Button(const QWidget& window, const char* name)
{
    return Named<QPushButton>(window, QString::fromUtf8(name));
}
// A menu command, by the name of its item.
inline QAction* Action(const QWidget& window, const char* name) { return Named<QAction>(window, QString::fromUtf8(name)); }

// A parameter's edit, track bar and caption.
inline NumberEdit* EditOf(const QWidget& window, Param p)
{
    return Named<NumberEdit>(window, QString::fromUtf8(RowOf(p).EditName));
}
inline TrackBar* BarOf(const QWidget& window, Param p)
{
    return Named<TrackBar>(window, QString::fromUtf8(RowOf(p).Name) + "TrackBar");
}
inline QLabel* LabelOf(const QWidget& window, Param p)
{
    return Named<QLabel>(window, QString::fromUtf8(RowOf(p).EditName) + "_Label");
}

} // namespace virelon::test
