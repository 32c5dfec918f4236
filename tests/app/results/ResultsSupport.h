#pragma once
// Shared steps of the tests of the commands that take results out of the window: a started
// window with a small field, a sweep, the menu actions by name.

#include "commands/CommandsSupport.h"
#include "support/FileTestSupport.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <string>
#include <vector>

namespace virelon::test {

class ResultsFixture : public AppFixture {
protected:
    // Started with a field of a few pixels, so a sweep runs few radii.
    TVirelonMainForm& StartedSmall()
    {
        MakeFieldSmall(Started());
        return *form;
    }

    void Sweep() { Find<QPushButton>("CircularStimulusOfVariableRadiusExperimentButton")->click(); }

    void Trigger(const char* actionName)
    {
        QAction* action = form->findChild<QAction*>(QString::fromUtf8(actionName));
        ASSERT_NE(action, nullptr) << actionName;
        action->trigger();
    }

    // The object names of a menu's items, in order.
    // The items the user sees: those of a view that is off are hidden.
    std::vector<std::string> MenuItems(const char* menuName) const
    {
        std::vector<std::string> names;
        if (auto* menu = form->findChild<QMenu*>(QString::fromUtf8(menuName)))
            for (QAction* a : menu->actions())
                if (a->isVisible())
                    names.push_back(a->objectName().toStdString());
        return names;
    }

    std::vector<std::string> FolderNames() const { return test::FolderNames(folder.Path()); }
    std::string Path(const char* name) const { return folder.File(name); }
};

} // namespace virelon::test
