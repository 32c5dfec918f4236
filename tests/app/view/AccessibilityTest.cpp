// What a screen reader finds: every interactive element of the window named and with a role, the
// legend as text, and the picture described in words that follow the picture.

#include "support/AppFixture.h"
#include "support/WindowSteps.h"

#include <QAccessible>
#include <QAccessibleInterface>

#include <algorithm>
#include <vector>

namespace virelon::test {
namespace {

// Walks the live accessibility tree from the main form and checks what its nodes report. Tree
// collects the visible nodes through the recursive Walk, and Interactive picks out those a user
// can operate. Since the tree holds only what is on screen, a test has to start the form and click
// a tab before that page's controls can be found. PictureDescription skips the walk and asks the
// picture directly, so it can be read again after each step.
class Accessibility : public AppFixture {
protected:
    // The interfaces of the window's widgets, depth first; a table's cells are left out.
    static void Walk(QAccessibleInterface* node, std::vector<QAccessibleInterface*>& out)
    {
        // A hidden node ends its whole branch, so controls on tab pages that are not in front
        // never reach the list.
        if (node == nullptr || node->state().invisible)
            return;
        out.push_back(node);
        // The table itself is already in the list here; only its cells are skipped.
        if (node->role() == QAccessible::Table)
            return;
        for (int i = 0; i < node->childCount(); ++i)
            Walk(node->child(i), out);
    }
    std::vector<QAccessibleInterface*> Tree()
    {
        std::vector<QAccessibleInterface*> all;
        // Qt owns these interfaces: don't delete them, and don't keep them past the form's life.
        Walk(QAccessible::queryAccessibleInterface(form.get()), all);
        return all;
    }
    std::string PictureDescription()
    {
        return QAccessible::queryAccessibleInterface(Picture(*form))->text(QAccessible::Description).toStdString();
    }
};

// The listed roles count even when the node can't take focus at the moment; anything else counts
// only if it is focusable.
bool Interactive(const QAccessibleInterface* node)
{
    const QAccessible::State s = node->state();
    switch (node->role()) {
    case QAccessible::PushButton:
    case QAccessible::RadioButton:
    case QAccessible::CheckBox:
    case QAccessible::EditableText:
    case QAccessible::Slider:
    case QAccessible::Table:
    case QAccessible::PageTab:
    case QAccessible::MenuItem: return true;
    default: return s.focusable;
    }
}

TEST_F(Accessibility, EveryInteractiveElementHasANameARoleAndADescription)
{
    Started();
    for (QWidget* page : {Page(*form, "ReceptiveFieldTabSheet"), Page(*form, "StimulusTabSheet"),
                          Page(*form, "CircularStimulusOfVariableRadiusExperimentTabSheet"), Page(*form, "PSTHTabSheet")}) {
        ClickTab(*form, page);
        int interactive = 0;
        for (QAccessibleInterface* node : Tree()) {
            if (!Interactive(node))
                continue;
            ++interactive;
            const QObject* object = node->object();
            // Some accessible children, such as the tabs of a tab bar, have no QObject behind
            // them, so a failure names their parent instead.
            const std::string what = object != nullptr ? std::string(object->metaObject()->className()) + " "
                                                             + object->objectName().toStdString()
                                                       : "a child of " + node->parent()->text(QAccessible::Name).toStdString();
            EXPECT_FALSE(node->text(QAccessible::Name).trimmed().isEmpty()) << what << " has no name";
            EXPECT_NE(node->role(), QAccessible::NoRole) << what;
            // Qt's tab bar reports no description of its own; its tabs are named by their captions.
            if (object != nullptr && object->isWidgetType() && node->role() != QAccessible::PageTabList) {
                EXPECT_FALSE(node->text(QAccessible::Description).isEmpty()) << what << " has no description";
            }
        }
        // Without this, an empty walk would pass, as the checks above run only for nodes found.
        EXPECT_GT(interactive, 5) << "the walk reached the controls";
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(EditOf(*form, Param::RadiusOfStimulus))->text(QAccessible::Name),
              "Size of stimulus");
}

TEST_F(Accessibility, TheLegendReadsAsText)
{
    Started();
    std::vector<QString> names;
    for (QAccessibleInterface* node : Tree())
        names.push_back(node->text(QAccessible::Name));
    // Label and square carry the same text, so a count of 1 means one of them lost its name.
    for (const char* text : {"ON field (green)", "OFF field (red)", "end of field (blue)", "signal ON (yellow)"})
        EXPECT_GE(std::count(names.begin(), names.end(), QString::fromUtf8(text)), 2)
            << text << ": the label and its colour square";
    Find<QAction>("MenuColourBlindSafe")->trigger();
    // The old names must go, or the second walk would be added to the first.
    names.clear();
    for (QAccessibleInterface* node : Tree())
        names.push_back(node->text(QAccessible::Name));
    EXPECT_GE(std::count(names.begin(), names.end(), QStringLiteral("ON field (blue)")), 2);
}

TEST_F(Accessibility, ThePictureIsDescribedAsItIsShown)
{
    Started();
    ClickTab(*form, Page(*form, "ReceptiveFieldTabSheet"));
    // The radii are in picture pixels around the centre (250, 250), so the surround's rim crosses
    // that row at x = 250 + 106 = 356.
    EXPECT_EQ(PictureDescription(), "Receptive field: ON centre to radius 31, OFF surround to radius 106");
    ClickTab(*form, Page(*form, "StimulusTabSheet"));
    EXPECT_EQ(PictureDescription(), "Stimulus: disc of radius 36 at X offset 0, Y offset 30 over the receptive field");
    Picture(*form)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Picture(*form), Qt::Key_Right);
    // One press of Right moves the disc by one pixel, X offset 0 to 1, and leaves radius and Y
    // offset alone.
    EXPECT_EQ(PictureDescription(), "Stimulus: disc of radius 36 at X offset 1, Y offset 30 over the receptive field");
    ClickTab(*form, Page(*form, "PSTHTabSheet"));
    // Only the start is compared; the rest depends on the computed histogram.
    EXPECT_TRUE(PictureDescription().starts_with("PSTH: peak ")) << PictureDescription();
    ClickTab(*form, Page(*form, "CircularStimulusOfVariableRadiusExperimentTabSheet"));
    // Opening the page does not run the experiment by itself.
    EXPECT_EQ(PictureDescription(), "Experiment: not run yet");
}

} // namespace
} // namespace virelon::test
